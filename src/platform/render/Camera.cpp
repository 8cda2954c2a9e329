/*
 * Enters and leaves the render scene with the component, and finds the main camera there, or null
 * without a scene.
 */
#include "platform/render/Camera.h"

#include "platform/core/World.h"
#include "platform/render/RenderScene.h"

namespace rw {

Camera* Camera::main(World& world) {
  const RenderScene* scene = RenderScene::find(world);
  return scene ? scene->mainCamera() : nullptr;
}

void Camera::onEnable() { joinRenderScene(*this); }
void Camera::onDisable() { leaveRenderScene(*this); }

}  // namespace rw
