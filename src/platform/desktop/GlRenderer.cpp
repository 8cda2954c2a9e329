/*
 * Runs the frame from camera to window and owns the passes, caches and draw lists it uses. draw()
 * resets the statistics and basic GL state, then either clears the window or hands over to
 * drawView(), which gathers the items once, builds its lists from them and has drawShadows() send
 * the instance data and fill the maps before the scene is drawn. attach() must come first, and
 * detach() must run while the context lives. Between them window_ says there is something to draw
 * on, and ready_ that the passes were built.
 */
#include "platform/desktop/GlRenderer.h"

#include <algorithm>
#include <chrono>

#include "platform/core/World.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/ThreadClock.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameLook.h"
#include "platform/render/PoseBlend.h"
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
  bool ok = scenePass_.build();
  // build() stands left of the && so that later passes are still tried after an earlier one fails,
  // and log their own errors too.
  ok = shadowPass_.build() && ok;
  ok = skyPass_.build() && ok;
  ok = effectsPass_.build() && ok;
  ok = postPass_.build() && ok;
  // A failed build leaves window_ set, so attached() is true and draw() goes on clearing the
  // window.
  ready_ = ok;
  return ready_;
}

void GlRenderer::detach() {
  if (!window_) return;
  meshes_.release();
  textures_.release();
  targets_.release();
  scenePass_.release();
  shadowPass_.release();
  skyPass_.release();
  effectsPass_.release();
  postPass_.release();
  window_ = nullptr;
  ready_ = false;
}

void GlRenderer::sceneUnloading(World&) {
  if (!window_) return;
  meshes_.collect();
  textures_.collect();
}

void GlRenderer::draw(World& world) {
  if (!window_) return;
  const auto started = std::chrono::steady_clock::now();
  const double cpuStarted = threadMilliseconds();
  stats_ = {};
  // At least 1 each: a height of 0 would otherwise make the aspect a division by zero.
  const int width = std::max(window_->drawableWidth(), 1), height = std::max(window_->drawableHeight(), 1);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // glClear obeys the scissor and the write masks, so settings left over from earlier drawing
  // could keep parts from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  Camera* camera = Camera::main(world);
  if (!camera || !ready_) {
    // The background goes out as it is, since no film curve runs on this path.
    const Color bg = camera ? camera->background : Color{0.02f, 0.02f, 0.03f, 1};
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    drawView(world, *camera, width, height);
  }
  // Meshes and textures that are gone give their memory back now and then.
  if (++framesSinceCollect_ >= 120) {
    framesSinceCollect_ = 0;
    meshes_.collect();
    textures_.collect();
  }
  stats_.cpuMilliseconds = threadMilliseconds() - cpuStarted;
  stats_.wallMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Expects gather_ to be filled and scenePass_ to be prepared, because it uploads the scene's
// instances along with the casters.
void GlRenderer::drawShadows(const FrameLook& look, const RenderView& view, float fov, float aspect, float nearClip,
                             float farClip, ShadowBinding& binding) {
  const double started = threadMilliseconds();
  binding.sunMap = shadowPass_.sunMap();
  binding.spotAtlas = shadowPass_.spotAtlas();
  const std::vector<DrawItem>& items = gather_.items();
  ShadowView sun;
  binding.sun = shadows_ && look.sunShadows;
  if (binding.sun) {
    sun = ShadowViews::sun(view, fov, aspect, nearClip, std::min(kSunShadowDistance, farClip), look.sunDirection,
                           GlShadowPass::kSunMapSize);
    // Culled from the full item list against the sun's own frustum, not from what the camera sees,
    // so things off screen can still throw shadows into view.
    sunCasters_.build(items, Frustum(sun.view.viewProjection), sun.view.eye, DrawList::Pass::Shadow);
    binding.sunMatrix = sun.toMap;
    binding.sunTexel = 1.0f / float(GlShadowPass::kSunMapSize);
    binding.sunNormalOffset = sun.texelWorld * 1.5f;
  } else {
    // prepare() below takes all three lists whatever is switched on, so last frame's casters must
    // not linger in this one.
    sunCasters_.clear();
  }
  ShadowView spots[FrameLook::kMaxSpotShadows];
  for (DrawList& list : spotCasters_) list.clear();
  if (shadows_) {
    for (const LocalLight& light : look.local) {
      if (light.shadowMap < 0) continue;
      const int slot = light.shadowMap;
      spots[slot] = ShadowViews::spot(light);
      spotCasters_[slot].build(items, Frustum(spots[slot].view.viewProjection), light.position, DrawList::Pass::Shadow);
      binding.spot[slot] = true;
      // The map is drawn with the spot's own view, but read through a matrix moved into the slot's
      // tile of the shared atlas.
      binding.spotMatrix[slot] = ShadowViews::intoTile(spots[slot].toMap, GlShadowPass::tileOffset(slot), GlShadowPass::tileScale());
    }
  }
  // The atlas is a row of two tiles: if a tile were 512 wide, a texel would be 1/1024 across and
  // 1/512 down.
  binding.spotTexel = Vec2(1.0f / float(GlShadowPass::kSpotTileSize * FrameLook::kMaxSpotShadows),
                           1.0f / float(GlShadowPass::kSpotTileSize));
  static_assert(FrameLook::kMaxSpotShadows == 2, "every spot's casters go up with the sun's");
  shadowPass_.prepare(items, {&sunCasters_, &spotCasters_[0], &spotCasters_[1]});
  // Adds to the figure drawView() has already stored; the uploads and map draws below stay out of
  // it.
  stats_.prepareMilliseconds += threadMilliseconds() - started;

  // Everything goes up before anything draws.
  scenePass_.upload();
  shadowPass_.upload();
  if (binding.sun) {
    shadowPass_.drawSun(sunCasters_, sun, meshes_, stats_);
    ++stats_.shadowMaps;
  }
  bool anySpot = false;
  for (int slot = 0; slot < FrameLook::kMaxSpotShadows; ++slot) {
    if (!binding.spot[slot]) continue;
    if (!anySpot) shadowPass_.beginSpots(stats_);
    anySpot = true;
    shadowPass_.drawSpot(slot, spotCasters_[slot], spots[slot], meshes_, stats_);
    ++stats_.shadowMaps;
  }
}

void GlRenderer::drawView(World& world, Camera& camera, int width, int height) {
  stats_.hasCamera = true;
  RenderScene& scene = RenderScene::of(world);
  const PoseBlend* poses = PoseBlend::find(world);
  const PoseBlend::Pose eye = viewPose(world, camera.transform());
  // From a free camera the guns held up to the player's eye are left out.
  const bool heldModels = !(poses && poses->freeCamera());
  // Near stays above zero and far at least twice as far, so the projection cannot collapse: near
  // 0.3 with far 0.1 gives a far of 0.6.
  const float nearClip = std::max(camera.nearClip, 1e-3f);
  const float farClip = std::max(camera.farClip, nearClip * 2);
  const float fov = std::clamp(camera.fieldOfView, 1.0f, 179.0f);
  const float aspect = float(width) / float(height);
  const RenderView view = RenderView::perspective(eye.position, eye.rotation, fov, aspect, nearClip, farClip);
  const RenderView held = RenderView::perspective(eye.position, eye.rotation, fov, aspect, nearClip,
                                                  std::max(kFirstPersonFar, nearClip * 2));

  double prepareStarted = threadMilliseconds();
  const FrameLook look = FrameLook::of(scene, camera, view.eye, world.time().time());
  stats_.lights = look.lightCount();
  gather_.gather(scene, poses);
  // The lists refer to gather_.items() by index, so the items must stay as they are while the
  // passes prepare from them.
  world_.build(gather_.items(), Frustum(view.viewProjection), view.eye, DrawList::Pass::World);
  firstPerson_.build(gather_.items(), Frustum(held.viewProjection), held.eye, DrawList::Pass::FirstPerson);
  stats_.culled = world_.culled() + firstPerson_.culled();
  scenePass_.prepare(gather_.items(), {&world_, &firstPerson_});
  stats_.prepareMilliseconds = threadMilliseconds() - prepareStarted;
  ShadowBinding shadows;
  drawShadows(look, view, fov, aspect, nearClip, farClip, shadows);

  // A plain scene's background (and the fog that runs to it) goes in as the
  // light that the film curve turns back into the camera's colour.
  SceneUniforms u;
  u.viewProjection = view.viewProjection;
  u.eye = view.eye;
  u.look = &look;
  const Vec3 clear = look.sky ? look.fogColor : FrameLook::beforeToneMap(look.background, look.exposure);
  u.fogColor = look.sky ? look.fogColor : clear;
  u.shadows = &shadows;

  // When false, the scene goes straight to the window and the post pass is left out.
  const bool offscreen = targets_.resize(width, height);
  // Turning from the shadow maps to the scene's target: a software driver
  // finishes the maps' rasterising here, so it counts as the driver's work.
  timedDraw(stats_.driverMilliseconds, [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? targets_.sceneFramebuffer() : 0);
    glViewport(0, 0, width, height);
    glClearColor(clear.x, clear.y, clear.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // see RenderView::viewMatrix
  // World depths are squeezed into 0.1 to 1, so 0.5 lands at 0.55. The same depth in the held
  // models' range of 0 to 0.1 lands at 0.05 and wins.
  glDepthRange(kFirstPersonDepth, 1.0);
  scenePass_.draw(world_, u, false, meshes_, textures_, stats_);
  scenePass_.drawDecals(world_, u, meshes_, textures_, stats_);
  if (look.sky) {
    skyPass_.draw(view, look, float(world.time().time()), postPass_, stats_.driverMilliseconds);
    ++stats_.passDraws;
  }
  // Comes after the sky because blended batches write no depth: a sky drawn later would cover them
  // wherever nothing opaque lies behind.
  scenePass_.draw(world_, u, true, meshes_, textures_, stats_);
  effectsPass_.draw(scene, world.time().time(), view, look, u.fogColor, stats_);

  if (heldModels && !firstPerson_.empty()) {
    glDepthRange(0.0, kFirstPersonDepth);
    // Only the matrix changes; the eye, look and shadows stay. scenePass_.draw() sends the
    // uniforms again, which is how the new matrix reaches the shader.
    u.viewProjection = held.viewProjection;
    scenePass_.draw(firstPerson_, u, false, meshes_, textures_, stats_);
    scenePass_.draw(firstPerson_, u, true, meshes_, textures_, stats_);
  }
  // The depth range is lasting context state, so the full one goes back before anything else
  // draws.
  glDepthRange(0.0, 1.0);

  if (offscreen) {
    PostSettings post;
    post.exposure = look.exposure;
    post.vignette = look.sky ? 0.35f : 0.0f;
    post.saturation = look.saturation;
    postPass_.draw(targets_, 0, width, height, post, stats_.driverMilliseconds);
    // One draw for the bright parts, two for the blur and one for the tone map.
    stats_.passDraws += 4;
  }

  glBindVertexArray(0);
  glUseProgram(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace rw
