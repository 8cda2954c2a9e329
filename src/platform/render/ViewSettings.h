#pragma once
// How the player wants the world seen: the field of view of the player's
// eyes at rest (aiming narrows it from there). The options screen changes
// it; a camera rig reads it every frame. Kept apart from the scene, so it
// outlives every level.
namespace rw {

struct ViewSettings {
  float fieldOfView = 60;  // degrees, top to bottom
};

}  // namespace rw
