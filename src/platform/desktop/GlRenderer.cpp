#include "platform/desktop/GlRenderer.h"

#include <algorithm>
#include <chrono>

#include "platform/core/World.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"

namespace rw {

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
  // GL objects go in detach(), while the context still exists; a renderer
  // outliving its window has nothing left to free.
}

bool GlRenderer::attach(DesktopWindow& window) {
  detach();
  window_ = &window;
  const bool scene = scenePass_.build();
  const bool effects = effectsPass_.build();
  ready_ = scene && effects;
  return ready_;
}

void GlRenderer::detach() {
  if (!window_) return;
  meshes_.release();
  scenePass_.release();
  effectsPass_.release();
  window_ = nullptr;
  ready_ = false;
}

void GlRenderer::sceneUnloading(World&) {
  if (window_) meshes_.collect();
}

void GlRenderer::present(World& world) {
  if (!window_) return;
  const auto started = std::chrono::steady_clock::now();
  stats_ = {};
  draw(world);
  // Meshes that are gone give their buffers back now and then.
  if (++framesSinceCollect_ >= 120) {
    framesSinceCollect_ = 0;
    meshes_.collect();
  }
  stats_.cpuMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void GlRenderer::draw(World& world) {
  const int width = std::max(window_->drawableWidth(), 1), height = std::max(window_->drawableHeight(), 1);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  Camera* camera = Camera::main(world);
  const Color bg = camera ? camera->background : Color{0.02f, 0.02f, 0.03f, 1};
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || !ready_) return;
  stats_.hasCamera = true;

  const RenderScene& scene = RenderScene::of(world);
  const Transform& eye = camera->transform();
  const float nearClip = std::max(camera->nearClip, 1e-3f);
  const float farClip = std::max(camera->farClip, nearClip * 2);
  const float fov = std::clamp(camera->fieldOfView, 1.0f, 179.0f);
  const float aspect = float(width) / float(height);
  const RenderView view = RenderView::perspective(eye.position(), eye.rotation(), fov, aspect, nearClip, farClip);
  const RenderView held = RenderView::perspective(eye.position(), eye.rotation(), fov, aspect, nearClip,
                                                  std::max(kFirstPersonFar, nearClip * 2));

  gather_.gather(scene);
  world_.build(gather_.items(), Frustum(view.viewProjection), view.eye, DrawList::Pass::World);
  firstPerson_.build(gather_.items(), Frustum(held.viewProjection), held.eye, DrawList::Pass::FirstPerson);
  stats_.culled = world_.culled() + firstPerson_.culled();
  scenePass_.upload(gather_.items(), {&world_, &firstPerson_});

  const FrameLights lights = FrameLights::choose(scene, view.eye);
  stats_.lights = lights.count();
  SceneUniforms u;
  u.viewProjection = view.viewProjection;
  u.eye = view.eye;
  u.fogColor = Vec3(bg.r, bg.g, bg.b);
  // Half the light is gone at a third of the far plane, at most 80 units out.
  u.fogDensity = 0.83f / std::min(farClip / 3.0f, 80.0f);
  u.lights = &lights;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // see RenderView::viewMatrix
  glDepthRange(kFirstPersonDepth, 1.0);
  scenePass_.draw(world_, u, false, meshes_, stats_);
  scenePass_.draw(world_, u, true, meshes_, stats_);
  effectsPass_.draw(world, scene, view, u.fogColor, u.fogDensity, stats_);

  if (!firstPerson_.empty()) {
    glDepthRange(0.0, kFirstPersonDepth);
    u.viewProjection = held.viewProjection;
    scenePass_.draw(firstPerson_, u, false, meshes_, stats_);
    scenePass_.draw(firstPerson_, u, true, meshes_, stats_);
  }

  glDepthRange(0.0, 1.0);
  glBindVertexArray(0);
  glUseProgram(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace rw
