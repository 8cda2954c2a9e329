/*
 * Enters a light in the render scene on enable and withdraws it on disable.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderScene.h"

namespace rw {

void Light::onEnable() { joinRenderScene(*this); }
void Light::onDisable() { leaveRenderScene(*this); }

}  // namespace rw
