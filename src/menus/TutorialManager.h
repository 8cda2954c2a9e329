#pragma once
// Marks the menu's tutorial root; the guidance itself is TrainerMainMenu's.
#include "platform/core/Component.h"

namespace rw {

class TutorialManager final : public Component {};

}  // namespace rw
