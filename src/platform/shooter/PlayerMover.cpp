#include "platform/shooter/PlayerMover.h"

namespace rw {

void PlayerMover::awake() {}

// TODO(glue): the capsule's height.
float PlayerMover::capsuleHeight() const { return 2.0f; }

}  // namespace rw
