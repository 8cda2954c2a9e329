/*
 * Renders casters into depth textures from the lights' points of view, for the lit shader to
 * compare against. After build(), a frame runs prepare() and upload() first, then drawSun(), and
 * beginSpots() ahead of the drawSpot() calls. prepare() packs all lists into one array and
 * remembers where each begins; the draws find their part by the list's address, so they must be
 * given the same, unchanged DrawList objects.
 */
#include "platform/desktop/GlShadowPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlShaders.h"
#include "platform/desktop/GlStream.h"
#include "platform/desktop/GlTexture.h"
#include "platform/desktop/ThreadClock.h"

namespace rw {
namespace {

GLuint depthMap(int width, int height) {
  // Compared in the sampler, filtered 2x2 by the hardware.
  const GLuint t = makeTexture(GL_DEPTH_COMPONENT24, width, height, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, t);
  // A sampler2DShadow needs compare mode on. A lookup then returns the share of texels whose
  // stored depth is not nearer than the reference, from 0 (shadowed) to 1 (lit).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  return t;
}

GLuint depthFramebuffer(GLuint map) {
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
  // There is no colour attachment, and OpenGL 3.3 calls the framebuffer incomplete if its draw or
  // read buffer still names one. Both settings are stored in the framebuffer object, so once is
  // enough.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return fbo;
}

}  // namespace

bool GlShadowPass::build() {
  if (!program_.build("shadow", shaders::kShadowVertex, shaders::shadowFragment())) return false;
  viewProjection_ = program_.uniform("uViewProjection");
  sunMap_ = depthMap(kSunMapSize, kSunMapSize);
  sunFbo_ = depthFramebuffer(sunMap_);
  spotAtlas_ = depthMap(kSpotTileSize * FrameLook::kMaxSpotShadows, kSpotTileSize);
  spotFbo_ = depthFramebuffer(spotAtlas_);
  glGenBuffers(1, &instanceVbo_);
  return true;
}

void GlShadowPass::release() {
  program_.release();
  for (GLuint* t : {&sunMap_, &spotAtlas_})
    if (*t) glDeleteTextures(1, t), *t = 0;
  for (GLuint* f : {&sunFbo_, &spotFbo_})
    if (*f) glDeleteFramebuffers(1, f), *f = 0;
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  instanceVbo_ = 0;
  // The next buffer starts empty, so the old size must not be carried over to it.
  capacity_ = 0;
}

void GlShadowPass::prepare(const std::vector<DrawItem>& items, std::initializer_list<const DrawList*> lists) {
  instances_.clear();
  base_.clear();
  for (const DrawList* list : lists) {
    // Lists of 5 and 3 instances get bases 0 and 5; a batch with first = 2 in the second list then
    // starts at instance 7.
    base_[list] = instances_.size();
    for (std::uint32_t i : list->instances()) instances_.push_back({items[i].model, Vec4(items[i].dissolve, 0, 0, 0)});
  }
}

void GlShadowPass::upload() {
  streamTo(GL_ARRAY_BUFFER, instanceVbo_, capacity_, instances_.data(), instances_.size() * sizeof(Instance));
}

void GlShadowPass::draw(const DrawList& casters, const glm::mat4& viewProjection, GlMeshCache& meshes,
                        RenderStats& stats) {
  const auto base = base_.find(&casters);
  // A list that was not given to prepare() has no data in the buffer and draws nothing.
  if (base == base_.end() || casters.opaque().empty()) return;
  glUseProgram(program_.id());
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const GLsizei stride = sizeof(Instance);
  for (const DrawBatch& b : casters.opaque()) {
    const GpuMesh* mesh = meshes.get(*b.sample->mesh);
    if (!mesh) continue;
    glBindVertexArray(mesh->vao);
    // Every instance attribute stays enabled on the vertex array (see
    // GlMeshCache): those this program does not read are pointed at this
    // buffer's own data too, so no enabled array reaches past it.
    const std::size_t first = (base->second + b.first) * sizeof(Instance);
    // OpenGL 3.3 has no base instance for instanced draws, so the attribute pointers move to the
    // batch's first instance instead. They are vertex array state, hence set again for each batch.
    auto attribute = [&](GLuint location, GLint components, std::size_t offset) {
      glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(first + offset));
    };
    for (GLuint i = 0; i < 4; ++i) attribute(4 + i, 4, offsetof(Instance, model) + sizeof(Vec4) * i);
    for (GLuint i = 0; i < 3; ++i) attribute(8 + i, 3, offsetof(Instance, model) + sizeof(Vec4) * i);
    attribute(11, 4, offsetof(Instance, params));
    attribute(12, 4, offsetof(Instance, params));
    timedDraw(stats.driverMilliseconds, [&] {
      glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(b.count));
    });
    ++stats.drawCalls;
    ++stats.shadowDraws;
  }
  glBindVertexArray(0);
}

void GlShadowPass::draw(const DrawList& casters, const ShadowView& view, GLuint framebuffer, int x, int size,
                        GlMeshCache& meshes, RenderStats& stats) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Geometry is clipped to the view volume, which maps onto this square, so a tile's casters can't
  // spill into its neighbour.
  glViewport(x, 0, size, size);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both faces, pushed back by their slope: thin walls still cast, and lit
  // faces do not shadow themselves.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.6f, 3.0f);
  draw(casters, view.view.viewProjection, meshes, stats);
  // Left on, the offset would also shift the depth of later passes. The framebuffer, viewport and
  // disabled culling do stay as set here, so the next pass must set its own.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlShadowPass::drawSun(const DrawList& casters, const ShadowView& view, GlMeshCache& meshes, RenderStats& stats) {
  // A switch of target and its clear are the driver's work, as a draw is.
  timedDraw(stats.driverMilliseconds, [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, sunFbo_);
    // glClear obeys the depth mask: if an earlier pass had left it off, the old depths would
    // remain.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  });
  draw(casters, view, sunFbo_, 0, kSunMapSize, meshes, stats);
}

void GlShadowPass::beginSpots(RenderStats& stats) {
  timedDraw(stats.driverMilliseconds, [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, spotFbo_);
    glViewport(0, 0, kSpotTileSize * FrameLook::kMaxSpotShadows, kSpotTileSize);
    glDepthMask(GL_TRUE);
    // The clear ignores the viewport and wipes all tiles at once, which is why drawSpot() does not
    // clear.
    glClear(GL_DEPTH_BUFFER_BIT);
  });
}

void GlShadowPass::drawSpot(int slot, const DrawList& casters, const ShadowView& view, GlMeshCache& meshes,
                            RenderStats& stats) {
  // Slot 1 starts at x = 1024. The slot must lie in 0..kMaxSpotShadows - 1 to stay inside the
  // atlas.
  draw(casters, view, spotFbo_, slot * kSpotTileSize, kSpotTileSize, meshes, stats);
}

}  // namespace rw
