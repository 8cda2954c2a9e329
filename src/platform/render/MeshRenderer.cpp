/*
 * Enters plain and skinned mesh renderers in the render scene on enable and withdraws them on
 * disable, the same way for both.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderScene.h"

namespace rw {

void MeshRenderer::onEnable() { joinRenderScene(*this); }
void MeshRenderer::onDisable() { leaveRenderScene(*this); }

void SkinnedMeshRenderer::onEnable() { joinRenderScene(*this); }
void SkinnedMeshRenderer::onDisable() { leaveRenderScene(*this); }

}  // namespace rw
