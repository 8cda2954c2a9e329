#include "platform/desktop/GlEffectsPass.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/World.h"
#include "platform/desktop/GlShaders.h"
#include "platform/desktop/GlStream.h"
#include "platform/render/DrawGather.h"
#include "platform/render/FrameLook.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderScene.h"

namespace rw {
namespace {

Vec4 linearVec(const Color& c) { return Vec4(linearColor(c), c.a); }

// A little hash for the stable scatter of particle billboards.
float scatter(std::uint64_t seed, int i, int axis) {
  std::uint64_t x = seed * 0x9E3779B97F4A7C15ull + std::uint64_t(i) * 0xBF58476D1CE4E5B9ull +
                    std::uint64_t(axis) * 0x94D049BB133111EBull;
  x ^= x >> 31;
  x *= 0xD6E8FEB86659FD93ull;
  x ^= x >> 32;
  return float(x & 0xFFFF) / 65535.0f * 2.0f - 1.0f;
}

}  // namespace

bool GlEffectsPass::build() {
  if (!program_.build("effects", shaders::kEffectVertex, shaders::kEffectFragment)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  auto attribute = [](GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, offsetof(Vertex, position));
  attribute(1, 4, offsetof(Vertex, color));
  attribute(2, 2, offsetof(Vertex, uv));
  attribute(3, 2, offsetof(Vertex, shape));
  glBindVertexArray(0);
  return true;
}

void GlEffectsPass::release() {
  program_.release();
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  vbo_ = vao_ = 0;
  capacity_ = 0;
}

void GlEffectsPass::collectLines(const RenderScene& scene, const Vec3& eye, RenderStats& stats) {
  for (const LineRenderer* line : scene.lines()) {
    if (line->positionCount() < 2) continue;
    const MaterialData* m = line->material().get();
    const Vec4 color = linearVec(DrawGather::materialColor(m));
    std::vector<Vertex>& out = listFor(m && m->blend == MaterialData::Blend::Additive);
    const glm::mat4 toWorld = line->useWorldSpace ? glm::mat4(1.0f) : line->transform().localToWorldMatrix();
    const auto& pts = line->points();
    const int n = int(pts.size());
    for (int i = 0; i + 1 < n; ++i) {
      const Vec3 a = Vec3(toWorld * Vec4(pts[std::size_t(i)], 1));
      const Vec3 b = Vec3(toWorld * Vec4(pts[std::size_t(i + 1)], 1));
      const Vec3 along = b - a;
      if (glm::length(along) < 1e-6f) continue;
      Vec3 side = glm::cross(along, eye - (a + b) * 0.5f);
      if (glm::length(side) < 1e-6f) side = glm::cross(along, math::kUp);
      if (glm::length(side) < 1e-6f) side = math::kRight;
      side = glm::normalize(side);
      const float ta = float(i) / float(n - 1), tb = float(i + 1) / float(n - 1);
      const float wa = 0.5f * (line->startWidth + (line->endWidth - line->startWidth) * ta);
      const float wb = 0.5f * (line->startWidth + (line->endWidth - line->startWidth) * tb);
      const Vertex a0{a - side * wa, color, {0.5f, 0}, {1, 0}}, a1{a + side * wa, color, {0.5f, 1}, {1, 0}};
      const Vertex b0{b - side * wb, color, {0.5f, 0}, {1, 0}}, b1{b + side * wb, color, {0.5f, 1}, {1, 0}};
      out.insert(out.end(), {a0, b0, b1, a0, b1, a1});
      ++stats.lineSegments;
    }
  }
}

void GlEffectsPass::collectParticles(World& world, const RenderScene& scene, const Vec3& right, const Vec3& up,
                                     RenderStats& stats) {
  constexpr int kPuffs = 6;
  const float now = float(world.time().realtimeSinceStartup());
  for (const ParticleEffect* fx : scene.particles()) {
    if (!fx->isPlaying()) continue;
    const Vec3 origin = fx->transform().position();
    const std::uint64_t seed = fx->id();
    for (int i = 0; i < kPuffs; ++i) {
      const float phase = std::fmod(now * 1.5f + float(i) / kPuffs + 0.5f * (scatter(seed, i, 3) + 1), 1.0f);
      const Vec3 drift(scatter(seed, i, 0), 0.6f + 0.4f * scatter(seed, i, 1), scatter(seed, i, 2));
      const Vec3 centre = origin + drift * (phase * 0.8f);
      const float half = 0.12f + phase * 0.3f;
      Vec4 color = linearVec(fx->startColor);
      color.a *= 1.0f - phase;
      const Vec3 r = right * half, u = up * half;
      const Vertex v0{centre - r - u, color, {0, 0}, {0, 0}}, v1{centre + r - u, color, {1, 0}, {0, 0}};
      const Vertex v2{centre + r + u, color, {1, 1}, {0, 0}}, v3{centre - r + u, color, {0, 1}, {0, 0}};
      vertices_.insert(vertices_.end(), {v0, v1, v2, v0, v2, v3});
      ++stats.billboards;
    }
  }
}

void GlEffectsPass::draw(World& world, const RenderScene& scene, const RenderView& view, const Vec3& fogColor,
                         float fogDensity, RenderStats& stats) {
  vertices_.clear();
  additive_.clear();
  collectLines(scene, view.eye, stats);
  collectParticles(world, scene, view.rotation * math::kRight, view.rotation * math::kUp, stats);
  if ((vertices_.empty() && additive_.empty()) || !program_.valid()) return;
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glUseProgram(program_.id());
  glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(program_.uniform("uCameraPosition"), 1, glm::value_ptr(view.eye));
  glUniform3fv(program_.uniform("uFogColor"), 1, glm::value_ptr(fogColor));
  glUniform1f(program_.uniform("uFogDensity"), fogDensity);
  glBindVertexArray(vao_);
  // One upload for both kinds: alpha first, then additive.
  const std::size_t alphaCount = vertices_.size();
  vertices_.insert(vertices_.end(), additive_.begin(), additive_.end());
  streamTo(GL_ARRAY_BUFFER, vbo_, capacity_, vertices_.data(), vertices_.size() * sizeof(Vertex));
  if (alphaCount) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(alphaCount));
    ++stats.drawCalls;
  }
  if (vertices_.size() > alphaCount) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDrawArrays(GL_TRIANGLES, GLint(alphaCount), GLsizei(vertices_.size() - alphaCount));
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
}

}  // namespace rw
