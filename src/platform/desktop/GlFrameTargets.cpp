/*
 * Keeps the off-screen framebuffers in step with the drawable's size. resize() can be called every
 * frame: while the size stays the same it returns the earlier verdict, otherwise it frees
 * everything and builds anew. A failed set is kept as well, so the warning comes once per size and
 * not once per frame. Both calls need the GL context current.
 */
#include "platform/desktop/GlFrameTargets.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/desktop/GlTexture.h"

namespace rw {
namespace {

GLuint colorTexture(int w, int h) { return makeTexture(GL_RGBA16F, w, h, GL_RGBA, GL_HALF_FLOAT, GL_LINEAR); }

}  // namespace

bool GlFrameTargets::resize(int width, int height) {
  // A drawable may report a size of zero, and an attachment without pixels would make the
  // framebuffer incomplete.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (sceneFbo_ && width == width_ && height == height_) return ok_;
  release();
  width_ = width;
  height_ = height;
  // 1280 x 720 gives 320 x 180; the lower bound matters for sides under 4 pixels.
  bloomWidth_ = std::max(width / 4, 1);
  bloomHeight_ = std::max(height / 4, 1);

  sceneColor_ = colorTexture(width, height);
  sceneDepth_ = makeTexture(GL_DEPTH_COMPONENT24, width, height, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_NEAREST);
  glGenFramebuffers(1, &sceneFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, sceneDepth_, 0);
  ok_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

  for (int i = 0; i < 2; ++i) {
    bloomColor_[i] = colorTexture(bloomWidth_, bloomHeight_);
    glGenFramebuffers(1, &bloomFbo_[i]);
    glBindFramebuffer(GL_FRAMEBUFFER, bloomFbo_[i]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, bloomColor_[i], 0);
    // One incomplete framebuffer fails the whole set.
    ok_ = ok_ && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!ok_) Log::warning("The driver cannot draw into floating-point pictures; the scene is drawn without them");
  return ok_;
}

void GlFrameTargets::release() {
  if (sceneFbo_) glDeleteFramebuffers(1, &sceneFbo_);
  if (sceneColor_) glDeleteTextures(1, &sceneColor_);
  if (sceneDepth_) glDeleteTextures(1, &sceneDepth_);
  for (int i = 0; i < 2; ++i) {
    if (bloomFbo_[i]) glDeleteFramebuffers(1, &bloomFbo_[i]);
    if (bloomColor_[i]) glDeleteTextures(1, &bloomColor_[i]);
    bloomFbo_[i] = bloomColor_[i] = 0;
  }
  // A zero sceneFbo_ is what makes the next resize() build again, even at the same size.
  sceneFbo_ = sceneColor_ = sceneDepth_ = 0;
  width_ = height_ = 0;
  ok_ = false;
}

}  // namespace rw
