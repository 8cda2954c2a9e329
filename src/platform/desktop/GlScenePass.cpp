/*
 * Draws the lit surfaces: items picked by the draw lists are copied as per-instance data into one
 * buffer, and a batch becomes one instanced draw from its stretch of it. prepare() joins the
 * frame's lists end to end and notes where each starts, upload() sends the result, and draw() and
 * drawDecals() find that start by the list's address. The order is therefore prepare, upload,
 * draw, with the same DrawList objects left unchanged in between; a list that was not prepared
 * draws nothing. Texture units 0 and 1 belong to the material, 2 and 3 to the shadow maps.
 */
#include "platform/desktop/GlScenePass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlShaders.h"
#include "platform/desktop/GlTextureCache.h"
#include "platform/desktop/ThreadClock.h"
#include "platform/desktop/GlStream.h"

namespace rw {
namespace {

// The normals' matrix: the inverse transpose of the model's linear part,
// here from its columns' cross products (the cofactors) over the
// determinant, a fraction of a general inverse for every instance.
glm::mat3 normalMatrix(const glm::mat3& m) {
  // A stretch of 2 along x gives cofactors with 1, 2, 2 on the diagonal and a determinant of 2, so
  // normals scale by 0.5, 1, 1 and stay at right angles to the stretched surface.
  const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  const float det = glm::dot(m[0], cofactors[0]);
  // The test only guards the division: a mirrored model keeps its negative sign, while one
  // flattened to no volume has no inverse and falls back to its own matrix.
  return std::abs(det) > 1e-12f ? cofactors * (1.0f / det) : m;
}

}  // namespace

bool GlScenePass::build() {
  if (!program_.build("lit", shaders::kLitVertex, shaders::litFragment())) return false;
  auto u = [&](const char* name) { return program_.uniform(name); };
  // Filled by position, so the names must follow the order of at_'s fields. A uniform the linker
  // dropped gives -1, which the glUniform calls ignore.
  at_ = {u("uViewProjection"), u("uCameraPosition"), u("uAmbientSky"), u("uAmbientGround"), u("uSunDirection"),
         u("uSunColor"), u("uPointCount"), u("uPointPositionRange"), u("uPointColor"), u("uSpotDirectionCos"),
         u("uSpotInner"), u("uFogColor"), u("uFogDensity"), u("uAlbedo"), u("uNormalMap"), u("uHasAlbedo"),
         u("uHasNormalMap"), u("uTriplanar"), u("uUnlit"), u("uTextureScale"), u("uRoughness"), u("uMetallic"),
         u("uNormalStrength"), u("uEmission"), u("uSunShadow"), u("uSpotShadows"), u("uHasSunShadow"),
         u("uSunShadowMatrix"), u("uSunShadowTexel"), u("uSunNormalOffset"), u("uSpotShadowSlot"),
         u("uSpotShadowMatrix"), u("uSpotShadowTexel")};
  glGenBuffers(1, &instanceVbo_);
  return true;
}

void GlScenePass::release() {
  program_.release();
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  instanceVbo_ = 0;
  // The next build() makes a buffer with no storage yet, so the recorded size goes back to zero as
  // well.
  capacity_ = 0;
}

void GlScenePass::prepare(const std::vector<DrawItem>& items, std::initializer_list<const DrawList*> lists) {
  instances_.clear();
  base_.clear();
  for (const DrawList* list : lists) {
    // If the world list has 300 instances, the first-person list after it starts at 300, and a
    // batch there with first 4 begins at instance 304.
    base_[list] = instances_.size();
    for (std::uint32_t i : list->instances()) {
      const DrawItem& item = items[i];
      instances_.push_back({item.model, normalMatrix(glm::mat3(item.model)), item.color, Vec4(item.dissolve, 0, 0, 0)});
    }
  }
}

void GlScenePass::upload() {
  streamTo(GL_ARRAY_BUFFER, instanceVbo_, capacity_, instances_.data(), instances_.size() * sizeof(Instance));
}

void GlScenePass::bindInstances(std::size_t first) {
  // The enables and divisors came with the vertex array (GlMeshCache).
  const GLsizei stride = sizeof(Instance);
  // The batch's start goes into the attribute offsets, so the draw call itself can count instances
  // from zero.
  const std::size_t base = first * sizeof(Instance);
  auto attribute = [&](GLuint location, GLint components, std::size_t offset) {
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offset));
  };
  // A matrix takes one location per column: 4 to 7 for the model, 8 to 10 for the normals. These
  // numbers must agree with the range GlMeshCache enables.
  for (GLuint i = 0; i < 4; ++i) attribute(4 + i, 4, offsetof(Instance, model) + sizeof(Vec4) * i);
  for (GLuint i = 0; i < 3; ++i) attribute(8 + i, 3, offsetof(Instance, normal) + sizeof(Vec3) * i);
  attribute(11, 4, offsetof(Instance, color));
  attribute(12, 4, offsetof(Instance, params));
}

void GlScenePass::setUniforms(const SceneUniforms& u) {
  glUniformMatrix4fv(at_.viewProjection, 1, GL_FALSE, glm::value_ptr(u.viewProjection));
  glUniform3fv(at_.cameraPosition, 1, glm::value_ptr(u.eye));
  const FrameLook& l = *u.look;
  glUniform3fv(at_.fogColor, 1, glm::value_ptr(u.fogColor));
  glUniform1f(at_.fogDensity, l.fogDensity);
  glUniform3fv(at_.ambientSky, 1, glm::value_ptr(l.ambientSky));
  glUniform3fv(at_.ambientGround, 1, glm::value_ptr(l.ambientGround));
  glUniform3fv(at_.sunDirection, 1, glm::value_ptr(l.sunDirection));
  glUniform3fv(at_.sunColor, 1, glm::value_ptr(l.sunColor));
  constexpr int kMax = FrameLook::kMaxLocal;
  Vec4 positionRange[kMax]{}, spot[kMax]{};
  Vec3 colors[kMax]{};
  float inner[kMax]{};
  GLint slot[kMax];
  const ShadowBinding& shadows = *u.shadows;
  const int count = std::min<int>(int(l.local.size()), kMax);
  // -1 marks a light without a shadow map, since 0 is a real slot. The unused tail needs it too,
  // because the whole array is sent.
  for (int i = 0; i < kMax; ++i) slot[i] = -1;
  for (int i = 0; i < count; ++i) {
    const LocalLight& p = l.local[std::size_t(i)];
    positionRange[i] = Vec4(p.position, p.range);
    colors[i] = p.color;
    spot[i] = Vec4(p.direction, p.cosOuter);
    inner[i] = p.cosInner;
    // A slot counts only if drawShadows() marked it this frame, so with shadows switched off the
    // lights keep their -1.
    if (p.shadowMap >= 0 && p.shadowMap < FrameLook::kMaxSpotShadows && shadows.spot[p.shadowMap]) slot[i] = p.shadowMap;
  }
  glUniform1iv(at_.spotShadowSlot, kMax, slot);
  glUniformMatrix4fv(at_.spotShadowMatrix, FrameLook::kMaxSpotShadows, GL_FALSE, glm::value_ptr(shadows.spotMatrix[0]));
  glUniform2fv(at_.spotShadowTexel, 1, glm::value_ptr(shadows.spotTexel));
  glUniform1i(at_.hasSunShadow, shadows.sun);
  glUniformMatrix4fv(at_.sunShadowMatrix, 1, GL_FALSE, glm::value_ptr(shadows.sunMatrix));
  glUniform1f(at_.sunShadowTexel, shadows.sunTexel);
  glUniform1f(at_.sunNormalOffset, shadows.sunNormalOffset);
  // Samplers take unit numbers, not texture names. Units 2 and 3 are apart from the material's, so
  // setMaterial() can change textures between batches and leave the maps bound.
  glUniform1i(at_.sunShadow, 2);
  glUniform1i(at_.spotShadows, 3);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, shadows.sunMap);
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, shadows.spotAtlas);
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(at_.pointCount, count);
  glUniform4fv(at_.pointPositionRange, kMax, glm::value_ptr(positionRange[0]));
  glUniform3fv(at_.pointColor, kMax, glm::value_ptr(colors[0]));
  glUniform4fv(at_.spotDirectionCos, kMax, glm::value_ptr(spot[0]));
  glUniform1fv(at_.spotInner, kMax, inner);
  glUniform1i(at_.albedo, 0);
  glUniform1i(at_.normalMap, 1);
}

void GlScenePass::setMaterial(const DrawItem& sample, GlTextureCache& textures) {
  const MaterialLook& look = *sample.look;
  const MaterialData* m = sample.material;
  // Zero means no texture, whether for want of a material or because the cache gave none; the two
  // "has" uniforms pass that on to the shader.
  const GLuint albedo = m ? textures.get(m->mainTexture) : 0;
  const GLuint normal = m ? textures.get(m->normalMap) : 0;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, albedo);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, normal);
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(at_.hasAlbedo, albedo != 0);
  glUniform1i(at_.hasNormalMap, normal != 0);
  glUniform1i(at_.triplanar, look.triplanar);
  glUniform1i(at_.unlit, look.unlit);
  glUniform1f(at_.textureScale, std::max(look.textureScale, 1e-3f));
  glUniform1f(at_.roughness, std::clamp(look.roughness, 0.0f, 1.0f));
  glUniform1f(at_.metallic, std::clamp(look.metallic, 0.0f, 1.0f));
  glUniform1f(at_.normalStrength, look.normalStrength);
  // Made linear before it is scaled, as the intensity multiplies light and the scene is worked out
  // in linear light.
  const Vec3 emission = linearColor(look.emission) * look.emissionIntensity;
  glUniform3fv(at_.emission, 1, glm::value_ptr(emission));
}

void GlScenePass::draw(const DrawList& list, const SceneUniforms& uniforms, bool blended, GlMeshCache& meshes,
                       GlTextureCache& textures, RenderStats& stats) {
  const std::vector<DrawBatch>& batches = blended ? list.blended() : list.opaque();
  const auto base = base_.find(&list);
  if (batches.empty() || !program_.valid() || base == base_.end()) return;
  glUseProgram(program_.id());
  setUniforms(uniforms);
  if (blended) {
    glEnable(GL_BLEND);
    // Blended surfaces are tested against depth but do not write it, so one in front does not hide
    // another drawn after it.
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  drawBatches(batches, base->second, blended, meshes, textures, stats);
}

void GlScenePass::drawDecals(const DrawList& list, const SceneUniforms& uniforms, GlMeshCache& meshes,
                             GlTextureCache& textures, RenderStats& stats) {
  const auto base = base_.find(&list);
  if (list.decals().empty() || !program_.valid() || base == base_.end()) return;
  glUseProgram(program_.id());
  setUniforms(uniforms);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);  // pulled towards the eye: never lost in the wall it marks
  // Passed as blended, so that drawBatches() sets the blend function for the decals.
  drawBatches(list.decals(), base->second, true, meshes, textures, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlScenePass::drawBatches(const std::vector<DrawBatch>& batches, std::size_t base, bool blended,
                              GlMeshCache& meshes, GlTextureCache& textures, RenderStats& stats) {
  // Batches in a row often share a material (a zombie's skin on a dozen
  // meshes) or a face rule: what is already set is not sent again.
  const DrawItem* shown = nullptr;
  // -1 equals neither 0 nor 1, so the first batch sends its state whatever earlier passes left
  // behind.
  int cull = -1, additive = -1;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  for (const DrawBatch& b : batches) {
    const DrawItem& sample = *b.sample;
    const GpuMesh* mesh = meshes.get(*sample.mesh);
    if (!mesh) continue;
    // Material and look are compared by address, so equal settings held in two objects are sent
    // again.
    if (!shown || shown->material != sample.material || shown->look != sample.look) setMaterial(sample, textures);
    shown = &sample;
    const int add = sample.look->blend == MaterialData::Blend::Additive;
    // With a source alpha of 0.25, the ordinary blend keeps 0.75 of what is behind, while the
    // additive one keeps all of it and adds the source on top.
    if (blended && add != additive) glBlendFunc(GL_SRC_ALPHA, add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA), additive = add;
    if (int(!sample.doubleSided) != cull) {
      cull = !sample.doubleSided;
      cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
    glBindVertexArray(mesh->vao);
    bindInstances(base + b.first);
    timedDraw(stats.driverMilliseconds, [&] {
      glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(b.count));
    });
    ++stats.drawCalls;
    stats.instances += int(b.count);
  }
  glBindVertexArray(0);
}

}  // namespace rw
