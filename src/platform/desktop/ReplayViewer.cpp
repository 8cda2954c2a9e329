/*
 * Turns key and mouse events into a pause state, a speed and the free camera's angles, and moves
 * that camera once a picture. handleEvent() only stores state; update() makes the pose from it and
 * hands it to PoseBlend, which keeps it until toggleFreeCamera() clears it.
 */
#include "platform/desktop/ReplayViewer.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace rw {

void ReplayViewer::handleEvent(const SDL_Event& e, World& world) {
  switch (e.type) {
    case SDL_KEYDOWN:
      // Without this a held Space or F would flip back and forth.
      if (e.key.repeat) break;
      switch (e.key.keysym.sym) {
        case SDLK_SPACE: paused_ = !paused_; break;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
        // The speed can be changed during a pause too, and holds on resuming. Halving from 1 goes
        // 0.5, 0.25 and then stays.
        case SDLK_LEFTBRACKET: speed_ = std::max(kSlowest, speed_ / 2); break;
        case SDLK_EQUALS:
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
        case SDLK_RIGHTBRACKET: speed_ = std::min(kFastest, speed_ * 2); break;
        case SDLK_f: toggleFreeCamera(world); break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_RIGHT) looking_ = e.type == SDL_MOUSEBUTTONDOWN;
      break;
    case SDL_MOUSEMOTION:
      if (free_ && looking_) {
        yaw_ += float(e.motion.xrel) * kLookPerPixel;
        // Ten pixels turn the view by 2 degrees. Stopping at 89 keeps it from tipping over past
        // straight up or down.
        pitch_ = std::clamp(pitch_ + float(e.motion.yrel) * kLookPerPixel, -89.0f, 89.0f);
      }
      break;
    default:
      break;
  }
}

void ReplayViewer::toggleFreeCamera(World& world) {
  free_ = !free_;
  if (!free_) {
    PoseBlend::of(world).setFreeCamera(std::nullopt);
    return;
  }
  // It sets off from where the game's camera is.
  if (Camera* camera = Camera::main(world)) {
    // With no main camera this is skipped and the flight starts from the last position and angles.
    const PoseBlend::Pose eye = viewPose(world, camera->transform());
    position_ = eye.position;
    const Vec3 angles = math::eulerAngles(eye.rotation);
    // Brings the angle into the range the clamp uses: 350 becomes -10. Left at 350, the first
    // mouse move would throw it to 89.
    pitch_ = angles.x > 180 ? angles.x - 360 : angles.x;
    yaw_ = angles.y;
  }
  looking_ = false;
}

void ReplayViewer::update(World& world, double realSeconds) {
  if (!free_) return;
  const Quat facing = math::euler(pitch_, yaw_, 0);
  // Scancodes are places on the keyboard, so these keys keep their layout whatever their labels,
  // unlike F above.
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  Vec3 move{0, 0, 0};
  if (keys[SDL_SCANCODE_W]) move += math::kForward;
  if (keys[SDL_SCANCODE_S]) move -= math::kForward;
  if (keys[SDL_SCANCODE_D]) move += math::kRight;
  if (keys[SDL_SCANCODE_A]) move -= math::kRight;
  Vec3 lift{0, 0, 0};
  if (keys[SDL_SCANCODE_E]) lift += math::kUp;
  if (keys[SDL_SCANCODE_Q]) lift -= math::kUp;
  const float fast = keys[SDL_SCANCODE_LSHIFT] || keys[SDL_SCANCODE_RSHIFT] ? 3.0f : 1.0f;
  // Only `move` turns with the view; `lift` stays vertical. W with Shift for 0.1 seconds goes 6 *
  // 3 * 0.1 = 1.8 units, paused or not.
  position_ += (facing * move + lift) * (kFlySpeed * fast * float(realSeconds));
  PoseBlend::of(world).setFreeCamera(PoseBlend::Pose{position_, facing});
}

std::string ReplayViewer::status() const {
  char line[160];
  std::snprintf(line, sizeof line, "Replay %s%gx  -  Space %s, -/+ speed, F %s", paused_ ? "paused at " : "", speed_,
                paused_ ? "plays" : "pauses", free_ ? "back to the game's view (W A S D, Q E, right mouse to look)" : "free camera");
  return line;
}

}  // namespace rw
