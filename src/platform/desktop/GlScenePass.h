#pragma once
// Draws batches of lit meshes: the world and the first-person models. All of
// a frame's instances go up in one buffer before anything draws (a software
// driver stalls when a buffer still in use is written again); each draw
// reads its own stretch of it.
#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlProgram.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameLook.h"
#include "platform/render/RenderStats.h"

namespace rw {

class GlMeshCache;
class GlTextureCache;

// The frame's shadow maps as the lit shader reads them.
struct ShadowBinding {
  bool sun = false;
  GLuint sunMap = 0, spotAtlas = 0;  // depth textures, compared when sampled
  glm::mat4 sunMatrix{1.0f};
  float sunTexel = 0;         // one texel in the map's 0..1
  float sunNormalOffset = 0;  // world units along the normal, against acne
  bool spot[FrameLook::kMaxSpotShadows] = {};
  glm::mat4 spotMatrix[FrameLook::kMaxSpotShadows];
  Vec2 spotTexel{0};
};

struct SceneUniforms {
  glm::mat4 viewProjection{1.0f};
  Vec3 eye{0};
  const FrameLook* look = nullptr;
  Vec3 fogColor{0};  // as it goes into the picture (before the tone curve)
  const ShadowBinding* shadows = nullptr;
};

class GlScenePass {
 public:
  bool build();
  void release();

  // Fills the instance data of the lists (CPU only), then sends it.
  void prepare(const std::vector<DrawItem>& items, std::initializer_list<const DrawList*> lists);
  void upload();
  // The list's opaque batches, or those that blend (back to front).
  void draw(const DrawList& list, const SceneUniforms& uniforms, bool blended, GlMeshCache& meshes,
            GlTextureCache& textures, RenderStats& stats);
  // The list's decals, over the opaque world they lie on.
  void drawDecals(const DrawList& list, const SceneUniforms& uniforms, GlMeshCache& meshes, GlTextureCache& textures,
                  RenderStats& stats);

 private:
  struct Instance {
    glm::mat4 model;
    glm::mat3 normal;
    Vec4 color;
    Vec4 params;
  };
  void setUniforms(const SceneUniforms& u);
  void setMaterial(const DrawItem& sample, GlTextureCache& textures);
  void drawBatches(const std::vector<DrawBatch>& batches, std::size_t base, bool blended, GlMeshCache& meshes,
                   GlTextureCache& textures, RenderStats& stats);
  void bindInstances(std::size_t first);

  GlProgram program_;
  struct Locations {
    GLint viewProjection, cameraPosition, ambientSky, ambientGround, sunDirection, sunColor, pointCount,
        pointPositionRange, pointColor, spotDirectionCos, spotInner, fogColor, fogDensity;
    GLint albedo, normalMap, hasAlbedo, hasNormalMap, triplanar, unlit, textureScale, roughness, metallic,
        normalStrength, emission;
    GLint sunShadow, spotShadows, hasSunShadow, sunShadowMatrix, sunShadowTexel, sunNormalOffset, spotShadowSlot,
        spotShadowMatrix, spotShadowTexel;
  } at_{};
  GLuint instanceVbo_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Instance> instances_;
  std::unordered_map<const DrawList*, std::size_t> base_;
};

}  // namespace rw
