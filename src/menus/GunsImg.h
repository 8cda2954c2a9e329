#pragma once
// Marks a gun picture of the showroom; it has no behaviour of its own.
#include "platform/core/Component.h"

namespace rw {

class GunsImg final : public Component {};

}  // namespace rw
