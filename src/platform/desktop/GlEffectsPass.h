#pragma once
// Lines as camera-facing ribbons and playing particle effects as soft
// billboards, all in one unlit draw after the lit meshes.
#include <cstddef>
#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlProgram.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderView.h"

namespace rw {

class RenderScene;
class World;

class GlEffectsPass {
 public:
  bool build();
  void release();
  void draw(World& world, const RenderScene& scene, const RenderView& view, const Vec3& fogColor, float fogDensity,
            RenderStats& stats);

 private:
  struct Vertex {
    Vec3 position;
    Vec4 color;
    Vec2 uv;
  };
  void collectLines(const RenderScene& scene, const Vec3& eye, RenderStats& stats);
  void collectParticles(World& world, const RenderScene& scene, const Vec3& right, const Vec3& up, RenderStats& stats);

  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace rw
