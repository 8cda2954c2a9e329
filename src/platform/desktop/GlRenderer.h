#pragma once
// Draws the render scene with OpenGL from Camera::main. The frame, in order:
//  1. gather: every mesh and body part of the render scene as a draw item,
//     and the frame's look (lights, fog, sky, exposure), in headless code;
//  2. cull and batch per view (DrawList): the world, the first-person models;
//  3. one upload of every instance of the frame;
//  4. the shadow maps: the sun's, fitted to the view, and those of the
//     nearest spot lights that ask for one (GlShadowPass);
//  5. into a floating-point picture, in linear light: the world's opaque
//     batches, the sky where nothing was drawn, what blends (back to front),
//     then lines and particles;
//  6. the first-person models, in a depth range of their own (nearer than
//     anything in the world) with the camera's own near plane, so a gun
//     held against a wall never sinks into it;
//  7. bloom, exposure and the film curve onto the screen (GlPostPass).
// See DrawGather for what each renderer amounts to, FrameLook and
// Environment for the light. Draw calls: one per (mesh, material look) and
// pass; two for all lines and particles; a handful for sky and post.
#include <memory>

#include "platform/core/FrameSystem.h"
#include "platform/desktop/GlEffectsPass.h"
#include "platform/desktop/GlFrameTargets.h"
#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlPostPass.h"
#include "platform/desktop/GlScenePass.h"
#include "platform/desktop/GlShadowPass.h"
#include "platform/desktop/GlSkyPass.h"
#include "platform/desktop/GlTextureCache.h"
#include "platform/render/DrawGather.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderStats.h"

namespace rw {

class Camera;
class DesktopWindow;

class GlRenderer final : public FrameSystem {
 public:
  static constexpr int kOrder = 1000;  // after the game's own present work
  // The share of the depth range the first-person models draw in.
  static constexpr float kFirstPersonDepth = 0.1f;
  static constexpr float kFirstPersonFar = 50;
  // How far out from the camera the sun's shadows reach (fog hides the rest).
  static constexpr float kSunShadowDistance = 40;
  using Stats = RenderStats;

  GlRenderer();
  ~GlRenderer() override;

  int order() const override { return kOrder; }
  // Needs the window's GL context current. False (logged) when a shader does
  // not build; the renderer then only clears the screen.
  bool attach(DesktopWindow& window);
  // Frees every GL object; call while the context still lives.
  void detach();
  bool attached() const { return window_ != nullptr; }

  void draw(World& world) override;
  void sceneUnloading(World&) override;

  const Stats& stats() const { return stats_; }
  // Shadows on or off (the video settings); on by default.
  void setShadows(bool on) { shadows_ = on; }
  bool shadows() const { return shadows_; }
  // Custom meshes made and kept (one per live renderer that has drawn).
  std::size_t customMeshCount() const { return gather_.customMeshCount(); }

 private:
  void drawView(World& world, Camera& camera, int width, int height);
  // Works out and draws this frame's shadow maps; what the lit shader needs
  // to read them goes into `binding`.
  void drawShadows(const FrameLook& look, const RenderView& view, float fov, float aspect, float nearClip,
                   float farClip, ShadowBinding& binding);

  DesktopWindow* window_ = nullptr;
  bool ready_ = false;
  GlMeshCache meshes_;
  GlTextureCache textures_;
  GlFrameTargets targets_;
  GlScenePass scenePass_;
  GlShadowPass shadowPass_;
  GlSkyPass skyPass_;
  GlEffectsPass effectsPass_;
  GlPostPass postPass_;
  DrawGather gather_;
  DrawList world_, firstPerson_, sunCasters_;
  DrawList spotCasters_[FrameLook::kMaxSpotShadows];
  bool shadows_ = true;
  int framesSinceCollect_ = 0;
  Stats stats_;
};

}  // namespace rw
