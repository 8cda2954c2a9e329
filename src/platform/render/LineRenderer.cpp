/*
 * Enters a line in the render scene on enable and withdraws it on disable.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/RenderScene.h"

namespace rw {

void LineRenderer::onEnable() { joinRenderScene(*this); }
void LineRenderer::onDisable() { leaveRenderScene(*this); }

}  // namespace rw
