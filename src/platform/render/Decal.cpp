/*
 * Puts the mark in the render scene while it is enabled.
 */
#include "platform/render/Decal.h"

#include "platform/render/RenderScene.h"

namespace rw {

void Decal::onEnable() { joinRenderScene(*this); }
void Decal::onDisable() { leaveRenderScene(*this); }

}  // namespace rw
