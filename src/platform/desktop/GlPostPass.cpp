/*
 * Turns the scene picture into the final image with screen-filling draws of three vertices and no
 * vertex buffer. draw() is a chain: bright parts into bloom picture 0, a sideways blur into
 * picture 1, a downward blur back into 0, then scene and bloom together into `screen`. build()
 * must have succeeded first, and release() has to run while the context lives.
 */
#include "platform/desktop/GlPostPass.h"

#include "platform/desktop/GlFrameTargets.h"
#include "platform/desktop/GlShaders.h"
#include "platform/desktop/ThreadClock.h"

namespace rw {

bool GlPostPass::build() {
  const bool ok = bright_.build("bright", shaders::kFullscreenVertex, shaders::kBrightFragment) &&
                  blur_.build("blur", shaders::kFullscreenVertex, shaders::kBlurFragment) &&
                  toneMap_.build("tone map", shaders::kFullscreenVertex, shaders::kToneMapFragment);
  // The core profile wants some vertex array bound for a draw, even one that reads no attributes.
  glGenVertexArrays(1, &emptyVao_);
  return ok;
}

void GlPostPass::release() {
  bright_.release();
  blur_.release();
  toneMap_.release();
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  emptyVao_ = 0;
}

void GlPostPass::draw(GlFrameTargets& t, GLuint screen, int width, int height, const PostSettings& s,
                      double& driverMs) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  bindFullscreen();
  glActiveTexture(GL_TEXTURE0);

  // Bright parts, a quarter size.
  glBindFramebuffer(GL_FRAMEBUFFER, t.bloomFramebuffer(0));
  glViewport(0, 0, t.bloomWidth(), t.bloomHeight());
  glUseProgram(bright_.id());
  glBindTexture(GL_TEXTURE_2D, t.sceneColor());
  glUniform1i(bright_.uniform("uScene"), 0);
  glUniform2f(bright_.uniform("uTexel"), 1.0f / float(t.width()), 1.0f / float(t.height()));
  glUniform1f(bright_.uniform("uThreshold"), s.bloomThreshold);
  timedDraw(driverMs, [] { glDrawArrays(GL_TRIANGLES, 0, 3); });

  // Blurred across, then down.
  glUseProgram(blur_.id());
  glUniform1i(blur_.uniform("uSource"), 0);
  const GLint step = blur_.uniform("uStep");
  for (int pass = 0; pass < 2; ++pass) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.bloomFramebuffer(1 - pass));
    glBindTexture(GL_TEXTURE_2D, t.bloomColor(pass));
    // With a bloom size of 480 by 270 the step is (1/480, 0) in pass 0 and (0, 1/270) in pass 1:
    // one texel along one axis.
    glUniform2f(step, pass == 0 ? 1.0f / float(t.bloomWidth()) : 0.0f, pass == 1 ? 1.0f / float(t.bloomHeight()) : 0.0f);
    timedDraw(driverMs, [] { glDrawArrays(GL_TRIANGLES, 0, 3); });
  }

  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  glViewport(0, 0, width, height);
  glUseProgram(toneMap_.id());
  glBindTexture(GL_TEXTURE_2D, t.sceneColor());
  glUniform1i(toneMap_.uniform("uScene"), 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, t.bloomColor(0));
  glUniform1i(toneMap_.uniform("uBloom"), 1);
  glUniform1f(toneMap_.uniform("uBloomStrength"), s.bloomStrength);
  glUniform1f(toneMap_.uniform("uExposure"), s.exposure);
  glUniform1f(toneMap_.uniform("uVignette"), s.vignette);
  glUniform1f(toneMap_.uniform("uSaturation"), s.saturation);
  timedDraw(driverMs, [] { glDrawArrays(GL_TRIANGLES, 0, 3); });
  // Both units let go of the pictures, so neither is still bound for reading when the next frame
  // renders into it. Unit 0 is left as the active one.
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDepthMask(GL_TRUE);
}

}  // namespace rw
