#include "menus/LevelTile.h"

#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Selectable.h"

namespace rw {

void LevelTile::lateUpdate() {
  const Button* tile = Tile.get();
  if (SceneObject* lock = Locked.get(); lock && tile) lock->setActive(!tile->interactable);
  // "UnlockLevels" counts the levels cleared in order, from level 1.
  if (SceneObject* mark = Cleared.get())
    mark->setActive(Level >= 1 && Level <= world().get<ProgressStore>().getInt("UnlockLevels", 0));
}

}  // namespace rw
