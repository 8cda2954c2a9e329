/*
 * Builds world-space triangles on the CPU each frame and draws them over the scene. draw() empties
 * two vertex lists, has the collectors fill them, joins them into one buffer and issues up to two
 * draws from it. build() must have succeeded first, with the GL context current; release() needs
 * that context too. Nothing is sorted by distance, so blended shapes cover each other in the order
 * they were collected, lines before particles.
 */
#include "platform/desktop/GlEffectsPass.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/SceneObject.h"

#include "platform/desktop/GlShaders.h"
#include "platform/desktop/GlStream.h"
#include "platform/desktop/ThreadClock.h"
#include "platform/render/DrawGather.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderScene.h"

namespace rw {
namespace {

Vec4 linearVec(const Color& c) { return Vec4(linearColor(c), c.a); }

// A repeatable crackle in [0, 1] for a flickering line.
float crackle(double now, int segment, std::uint64_t seed) {
  // Time is cut into steps of 1/30 second, so a value holds for one step and then jumps: 1.00 and
  // 1.03 both give step 30, 1.04 gives step 31. The segment and the seed enter the mix so that
  // points and lines flicker apart from each other.
  std::uint64_t x = std::uint64_t(now * 30.0) * 0x9E3779B97F4A7C15ull + std::uint64_t(segment) * 0xBF58476D1CE4E5B9ull + seed;
  x ^= x >> 31;
  x *= 0xD6E8FEB86659FD93ull;
  x ^= x >> 32;
  return float(x & 0xFFFF) / 65535.0f;
}

}  // namespace

bool GlEffectsPass::build() {
  if (!program_.build("effects", shaders::kEffectVertex, shaders::kEffectFragment)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The locations must match the inputs of the effects vertex shader, and the offsets follow
  // Vertex. The vertex array remembers this layout along with vbo_, so draw() only has to bind it.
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
  // The capacity belongs to the deleted buffer; one made by a later build() starts without
  // storage.
  capacity_ = 0;
}

void GlEffectsPass::ribbon(std::vector<Vertex>& out, const Vec3& a, const Vec3& b, float widthA, float widthB,
                           const Vec4& colorA, const Vec4& colorB, const Vec3& eye) {
  const Vec3 along = b - a;
  // Too short to have a direction. Nothing is added, which callers notice by comparing the list's
  // size before and after.
  if (glm::length(along) < 1e-6f) return;
  // The cross product is at right angles to both the line and the view of its middle, so the
  // ribbon shows its flat side to the eye. With a line along z from 0 to 2 and the eye at (0, 5,
  // 1), the side is the x axis. If the eye lies on the line the product vanishes and the up axis
  // stands in; for a vertical line that vanishes too, leaving the right axis.
  Vec3 side = glm::cross(along, eye - (a + b) * 0.5f);
  if (glm::length(side) < 1e-6f) side = glm::cross(along, math::kUp);
  if (glm::length(side) < 1e-6f) side = math::kRight;
  side = glm::normalize(side);
  const float wa = widthA * 0.5f, wb = widthB * 0.5f;
  // The second uv coordinate runs from 0 to 1 across the width; the first stays at 0.5 along the
  // whole length.
  const Vertex a0{a - side * wa, colorA, {0.5f, 0}, {1, 0}}, a1{a + side * wa, colorA, {0.5f, 1}, {1, 0}};
  const Vertex b0{b - side * wb, colorB, {0.5f, 0}, {1, 0}}, b1{b + side * wb, colorB, {0.5f, 1}, {1, 0}};
  out.insert(out.end(), {a0, b0, b1, a0, b1, a1});
}

void GlEffectsPass::collectLines(const RenderScene& scene, double now, const Vec3& eye, RenderStats& stats) {
  for (const LineRenderer* line : scene.lines()) {
    if (line->positionCount() < 2) continue;
    const MaterialData* m = line->material().get();
    // Glow scales the colour and leaves alpha alone. It may exceed 1; a negative glow counts as 0.
    const Vec4 base = linearVec(DrawGather::materialColor(m)) * Vec4(Vec3(std::max(line->glow, 0.0f)), 1);
    // A line without a material goes to the blended list.
    std::vector<Vertex>& out = m && m->blend == MaterialData::Blend::Additive ? additive_ : blended_;
    const glm::mat4 toWorld = line->useWorldSpace ? glm::mat4(1.0f) : line->transform().localToWorldMatrix();
    const auto& pts = line->points();
    const int n = int(pts.size());
    const float flicker = std::clamp(line->flicker, 0.0f, 1.0f);
    // Width and colour at point i. With flicker 0.5 and a crackle of 0.8, k is 0.6: the colour
    // drops to 60 % and the width to 84 %, while alpha stays. The crackle depends on the point,
    // not the segment, so two segments meeting there agree in width and colour.
    auto at = [&](int i) {
      const float t = float(i) / float(n - 1);
      const float k = flicker > 0 ? 1.0f - flicker * crackle(now, i, line->id()) : 1.0f;
      const float width = (line->startWidth + (line->endWidth - line->startWidth) * t) * (0.6f + 0.4f * k);
      return std::pair<float, Vec4>(width, Vec4(Vec3(base) * k, base.a));
    };
    for (int i = 0; i + 1 < n; ++i) {
      const Vec3 a = Vec3(toWorld * Vec4(pts[std::size_t(i)], 1));
      const Vec3 b = Vec3(toWorld * Vec4(pts[std::size_t(i + 1)], 1));
      const auto [wa, ca] = at(i);
      const auto [wb, cb] = at(i + 1);
      const std::size_t before = out.size();
      ribbon(out, a, b, wa, wb, ca, cb, eye);
      if (out.size() > before) ++stats.lineSegments;
    }
  }
}

void GlEffectsPass::collectTracers(RenderScene& scene, double now, const Vec3& eye, RenderStats& stats) {
  for (const Tracer& t : scene.tracers(now)) {
    // At p = 0.5 the head is at 0.675 of the way and the tail at 0.325. From about p = 0.74 the
    // head rests at the target and the tail at 0.65, and the streak only dims.
    const float p = std::clamp(t.progress(now), 0.0f, 1.0f);
    // A streak a third of the way long, its head running down the line.
    const float head = std::min(1.0f, p * 1.35f), tail = std::max(0.0f, head - 0.35f);
    const Vec3 a = t.from + (t.to - t.from) * tail, b = t.from + (t.to - t.from) * head;
    // Brightness falls from 6 times the colour at the start to 3 times at the end, well above 1 so
    // that it reads as hot. The tail gets 15 % of that and 40 % of the width.
    const Vec4 hot = linearVec(t.color) * Vec4(Vec3(6.0f * (1.0f - 0.5f * p)), 1);
    const std::size_t before = additive_.size();
    ribbon(additive_, a, b, t.width * 0.4f, t.width, Vec4(Vec3(hot) * 0.15f, hot.a), hot, eye);
    if (additive_.size() > before) ++stats.lineSegments;
  }
}

void GlEffectsPass::collectParticles(const RenderScene& scene, const RenderView& view, const FrameLook& look,
                                     RenderStats& stats) {
  // The camera's own axes in world space: every billboard lies parallel to the picture plane,
  // wherever it is in view.
  const Vec3 right = view.rotation * math::kRight, up = view.rotation * math::kUp;
  // Smoke and blood take the frame's light; fire and sparks make their own.
  const Vec3 lit = (look.ambientSky + look.ambientGround) * 0.5f + look.sunColor * 0.35f;
  for (const ParticleEffect* fx : scene.particles()) {
    if (fx->particles().empty()) continue;
    std::vector<Vertex>& out = fx->additive ? additive_ : blended_;
    for (const Particle& p : fx->particles()) {
      const Vec3 centre = fx->drawnPosition(p);
      const float half = std::max(fx->sizeAt(p), 0.0f) * 0.5f;
      Vec4 color = linearVec(fx->colorAt(p));
      if (!fx->additive) color = Vec4(Vec3(color) * lit, color.a);
      // The half-size is folded into the turned axes. With spin 0 and size 2, du is right and dv
      // is up, each one unit long, so the corners lie one unit to either side of the centre.
      const float c = std::cos(p.spin) * half, s = std::sin(p.spin) * half;
      const Vec3 du = right * c + up * s, dv = up * c - right * s;
      const Vertex v0{centre - du - dv, color, {0, 0}, {0, 0}}, v1{centre + du - dv, color, {1, 0}, {0, 0}};
      const Vertex v2{centre + du + dv, color, {1, 1}, {0, 0}}, v3{centre - du + dv, color, {0, 1}, {0, 0}};
      out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
      ++stats.billboards;
    }
  }
}

void GlEffectsPass::draw(RenderScene& scene, double now, const RenderView& view, const FrameLook& look,
                         const Vec3& fogColor, RenderStats& stats) {
  // Clearing keeps the lists' memory, so frames of similar size need no new allocation.
  blended_.clear();
  additive_.clear();
  collectLines(scene, now, view.eye, stats);
  collectTracers(scene, now, view.eye, stats);
  collectParticles(scene, view, look, stats);
  // Leaves before any GL state is touched; the segments and billboards counted so far stay in the
  // stats.
  if ((blended_.empty() && additive_.empty()) || !program_.valid()) return;
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Without depth writes these see-through shapes cannot hide one another. Culling is off because
  // ribbons and billboards have no back side. Culling, blending and the depth mask are not put
  // back here, so whatever draws next must set its own.
  glDepthMask(GL_FALSE);
  glUseProgram(program_.id());
  glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(program_.uniform("uCameraPosition"), 1, glm::value_ptr(view.eye));
  glUniform3fv(program_.uniform("uFogColor"), 1, glm::value_ptr(fogColor));
  glUniform1f(program_.uniform("uFogDensity"), look.fogDensity);
  glBindVertexArray(vao_);
  // One upload for both kinds: what blends first, then what adds light.
  const std::size_t blendedCount = blended_.size();
  // From here blended_ holds both kinds and blendedCount marks the border. With 12 blended and 6
  // additive vertices, the draws cover 0 to 11 and 12 to 17.
  blended_.insert(blended_.end(), additive_.begin(), additive_.end());
  streamTo(GL_ARRAY_BUFFER, vbo_, capacity_, blended_.data(), blended_.size() * sizeof(Vertex));
  if (blendedCount) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    timedDraw(stats.driverMilliseconds, [&] { glDrawArrays(GL_TRIANGLES, 0, GLsizei(blendedCount)); });
    ++stats.drawCalls;
  }
  if (blended_.size() > blendedCount) {
    // Adds the colour, weighted by alpha, without darkening what is behind it.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    timedDraw(stats.driverMilliseconds,
              [&] { glDrawArrays(GL_TRIANGLES, GLint(blendedCount), GLsizei(blended_.size() - blendedCount)); });
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
}

}  // namespace rw
