/*
 * Calls UIManager's lockLevels, then CheckValuess, if there is a UIManager.
 */
#include "menus/LevelsMenu.h"

#include "menus/UIManager.h"

namespace rw {

void LevelsMenu::start() {
  if (UIManager* ui = UIManager::instance()) {
    ui->lockLevels();
    ui->CheckValuess();
  }
}

}  // namespace rw
