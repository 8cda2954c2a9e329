#pragma once
// The sky of a level with a look (see Environment): drawn after the opaque
// world, only where nothing was drawn (at the far plane).
#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlProgram.h"
#include "platform/render/FrameLook.h"
#include "platform/render/RenderView.h"

namespace rw {

class GlPostPass;

class GlSkyPass {
 public:
  bool build();
  void release();
  void draw(const RenderView& view, const FrameLook& look, float seconds, const GlPostPass& post, double& driverMs);

 private:
  GlProgram program_;
};

}  // namespace rw
