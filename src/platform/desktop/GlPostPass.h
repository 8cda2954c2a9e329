#pragma once
// From the scene in linear light to the screen: the bright parts are taken
// at a quarter size and blurred (the glow of muzzle flashes, beams, the sun),
// added back, exposed, tone-mapped with a film curve and written as sRGB,
// with a touch of vignette when the level has a look of its own.
#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlProgram.h"

namespace rw {

class GlFrameTargets;

struct PostSettings {
  float exposure = 1;
  float bloomStrength = 0.5f;
  float bloomThreshold = 1.0f;  // linear light above which things glow
  float vignette = 0;
  float saturation = 1;  // under one drains the colour (a level's grade)
};

class GlPostPass {
 public:
  bool build();
  void release();
  // Reads the targets' scene picture, draws into the framebuffer bound as
  // `screen` at its size; the time inside its draws adds to `driverMs`.
  void draw(GlFrameTargets& targets, GLuint screen, int width, int height, const PostSettings& settings,
            double& driverMs);
  // Binds the empty vertex array a screen-filling triangle draws from.
  void bindFullscreen() const { glBindVertexArray(emptyVao_); }

 private:
  GlProgram bright_, blur_, toneMap_;
  GLuint emptyVao_ = 0;
};

}  // namespace rw
