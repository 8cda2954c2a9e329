#pragma once
// Draws the shadow maps: the sun's (one square map fitted to the view, see
// ShadowViews) and the shadowed spot lights' (tiles of one atlas), depth
// only, with a slope-scaled offset against acne. Casters are the frame's
// opaque world items that cast shadows, culled per map.
#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlProgram.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameLook.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ShadowViews.h"

namespace rw {

class GlMeshCache;

class GlShadowPass {
 public:
  static constexpr int kSunMapSize = 2048;
  static constexpr int kSpotTileSize = 1024;  // the atlas holds kMaxSpotShadows tiles side by side

  bool build();
  void release();

  // Fills the instance data of the lists (CPU only), then sends it.
  void prepare(const std::vector<DrawItem>& items, std::initializer_list<const DrawList*> lists);
  void upload();

  void drawSun(const DrawList& casters, const ShadowView& view, GlMeshCache& meshes, RenderStats& stats);
  // Clears the atlas (once a frame, before the first tile).
  void beginSpots(RenderStats& stats);
  void drawSpot(int slot, const DrawList& casters, const ShadowView& view, GlMeshCache& meshes, RenderStats& stats);

  GLuint sunMap() const { return sunMap_; }
  GLuint spotAtlas() const { return spotAtlas_; }
  // Where a spot's tile sits in the atlas, in its 0..1 coordinates.
  static Vec2 tileOffset(int slot) { return {float(slot) / float(FrameLook::kMaxSpotShadows), 0}; }
  static Vec2 tileScale() { return {1.0f / float(FrameLook::kMaxSpotShadows), 1}; }

 private:
  struct Instance {
    glm::mat4 model;
    Vec4 params;
  };
  void draw(const DrawList& casters, const glm::mat4& viewProjection, GlMeshCache& meshes, RenderStats& stats);
  // Into a `size`-square tile at `x` of a depth framebuffer.
  void draw(const DrawList& casters, const ShadowView& view, GLuint framebuffer, int x, int size, GlMeshCache& meshes,
            RenderStats& stats);

  GlProgram program_;
  GLint viewProjection_ = -1;
  GLuint sunMap_ = 0, sunFbo_ = 0, spotAtlas_ = 0, spotFbo_ = 0;
  GLuint instanceVbo_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Instance> instances_;
  std::unordered_map<const DrawList*, std::size_t> base_;
};

}  // namespace rw
