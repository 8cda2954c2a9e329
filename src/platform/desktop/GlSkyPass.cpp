/*
 * Paints the sky with one screen-covering triangle on the far plane, leaving pixels with nearer
 * depth alone. It writes no depth itself, so whatever is drawn later can still cover it.
 */
#include "platform/desktop/GlSkyPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/desktop/GlPostPass.h"
#include "platform/desktop/GlShaders.h"
#include "platform/desktop/ThreadClock.h"

namespace rw {

bool GlSkyPass::build() { return program_.build("sky", shaders::kFullscreenVertex, shaders::kSkyFragment); }

void GlSkyPass::release() { program_.release(); }

void GlSkyPass::draw(const RenderView& view, const FrameLook& look, float seconds, const GlPostPass& post,
                     double& driverMs) {
  if (!look.sky || !program_.valid()) return;
  glEnable(GL_DEPTH_TEST);
  // The triangle's depth equals the usual cleared value of 1, which GL_LESS would reject.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_.id());
  auto u = [&](const char* name) { return program_.uniform(name); };
  // The shader unprojects a near and a far point per pixel and takes their difference as the view
  // ray, which cancels the camera's position.
  const glm::mat4 inverse = glm::inverse(view.viewProjection);
  glUniformMatrix4fv(u("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(u("uZenith"), 1, glm::value_ptr(look.skyZenith));
  glUniform3fv(u("uHorizon"), 1, glm::value_ptr(look.skyHorizon));
  glUniform3fv(u("uGround"), 1, glm::value_ptr(look.skyGround));
  glUniform3fv(u("uFogColor"), 1, glm::value_ptr(look.fogColor));
  glUniform1f(u("uFogDensity"), look.fogDensity);
  glUniform3fv(u("uSunDirection"), 1, glm::value_ptr(look.sunDirection));
  glUniform3fv(u("uSunColor"), 1, glm::value_ptr(look.sunColor));
  // The look gives the size in degrees, the shader compares angles in radians.
  glUniform1f(u("uSunSize"), glm::radians(look.sunSize));
  glUniform1i(u("uMoon"), look.moon ? 1 : 0);
  glUniform1f(u("uStars"), look.stars);
  glUniform1f(u("uClouds"), look.clouds);
  glUniform3fv(u("uCloudColor"), 1, glm::value_ptr(look.cloudColor));
  glUniform1f(u("uTime"), seconds);
  post.bindFullscreen();
  timedDraw(driverMs, [] { glDrawArrays(GL_TRIANGLES, 0, 3); });
  // Depth writes go back on, or the next depth clear would do nothing.
  glDepthMask(GL_TRUE);
}

}  // namespace rw
