#pragma once
// The mission briefing's heading (which level) and objective (what it takes
// to win), set when a level button is pressed; the grenade and reward lines
// beside them are UIManager's.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Text;

class LevelBriefing final : public Component {
 public:
  // Editor values, by level number.
  std::vector<std::string> Headings;
  std::vector<std::string> Objectives;
  Ref<Text> Heading;
  Ref<Text> Objective;

  // A level without entries leaves both texts as they were.
  void ShowLevel(int level);
};

}  // namespace rw
