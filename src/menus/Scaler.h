#pragma once
// Marks a canvas that scales with the screen; the layout does the scaling.
#include "platform/core/Component.h"

namespace rw {

class Scaler final : public Component {};

}  // namespace rw
