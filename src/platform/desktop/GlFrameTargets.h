#pragma once
// The frame's off-screen pictures: the scene in linear light (16-bit float
// colour and a depth texture, the drawable's size) and two quarter-size
// pictures the bloom blurs between. Remade when the drawable's size changes.
#include "platform/desktop/GlApi.h"

namespace rw {

class GlFrameTargets {
 public:
  // False when the driver cannot render to these formats.
  bool resize(int width, int height);
  void release();

  GLuint sceneFramebuffer() const { return sceneFbo_; }
  GLuint sceneColor() const { return sceneColor_; }
  GLuint sceneDepth() const { return sceneDepth_; }
  GLuint bloomFramebuffer(int i) const { return bloomFbo_[i]; }
  GLuint bloomColor(int i) const { return bloomColor_[i]; }
  int width() const { return width_; }
  int height() const { return height_; }
  int bloomWidth() const { return bloomWidth_; }
  int bloomHeight() const { return bloomHeight_; }

 private:
  GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
  GLuint bloomFbo_[2] = {0, 0}, bloomColor_[2] = {0, 0};
  int width_ = 0, height_ = 0, bloomWidth_ = 0, bloomHeight_ = 0;
  bool ok_ = false;
};

}  // namespace rw
