/*
 * Looks both lines up by level number, changing neither unless both lists have an entry for it.
 */
#include "menus/LevelBriefing.h"

#include "platform/ui/Graphic.h"

namespace rw {

void LevelBriefing::ShowLevel(int level) {
  const auto i = static_cast<std::size_t>(level);
  if (level < 0 || i >= Headings.size() || i >= Objectives.size()) return;
  if (Text* t = Heading.get()) t->text = Headings[i];
  if (Text* t = Objective.get()) t->text = Objectives[i];
}

}  // namespace rw
