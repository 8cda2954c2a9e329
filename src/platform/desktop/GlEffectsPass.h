#pragma once
// What is drawn as light and haze over the lit scene, in two draws (what
// blends, then what adds light): line renderers and tracers as camera-facing
// ribbons, hot in their core, crackling when they flicker; particles as
// soft round billboards, smoke and blood lit by the frame's light, fire and
// sparks adding their own.
#include <cstddef>
#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlProgram.h"
#include "platform/render/FrameLook.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderView.h"

namespace rw {

class RenderScene;

class GlEffectsPass {
 public:
  bool build();
  void release();
  void draw(RenderScene& scene, double now, const RenderView& view, const FrameLook& look, const Vec3& fogColor,
            RenderStats& stats);

 private:
  struct Vertex {
    Vec3 position;
    Vec4 color;  // linear
    Vec2 uv;
    Vec2 shape;  // x: 0 a soft disc, 1 a ribbon
  };
  void ribbon(std::vector<Vertex>& out, const Vec3& a, const Vec3& b, float widthA, float widthB, const Vec4& colorA,
              const Vec4& colorB, const Vec3& eye);
  void collectLines(const RenderScene& scene, double now, const Vec3& eye, RenderStats& stats);
  void collectTracers(RenderScene& scene, double now, const Vec3& eye, RenderStats& stats);
  void collectParticles(const RenderScene& scene, const RenderView& view, const FrameLook& look, RenderStats& stats);

  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Vertex> blended_, additive_;
};

}  // namespace rw
