#pragma once
// Turns the render scene's meshes and skinned meshes into draw items, once a
// frame, for every view to cull and batch:
//  - a MeshRenderer with an `asset` draws it in its object's local units;
//    otherwise its `shape` fills `size` around the object's origin (Custom:
//    its own triangles, made into a mesh the first time and again only when
//    their counts change, kept while the renderer lives);
//  - a SkinnedMeshRenderer with a `model` draws part p at
//    objectWorld * bonePose[p.bone] * p.offset, skipping parts on bones set
//    in `hiddenBones`; without a model it is a stand-in shape of `size`
//    standing on its origin;
//  - the colour is the material's colour times its "_TintColor" times the
//    renderer's `tint`; a colour with no alpha draws nothing;
//  - the first material's "_Progress" (1 whole, falling to 0) dissolves the
//    whole renderer, every part of a body at once;
//  - a Decal is a quad in its object's XZ plane, `size` across, blending
//    over what is below it.
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/DrawItem.h"

namespace rw {

class MeshRenderer;
class PoseBlend;
class RenderScene;
class Renderer;

class DrawGather {
 public:
  // With a PoseBlend, objects stand where the picture shows them.
  void gather(const RenderScene& scene, const PoseBlend* poses = nullptr);
  const std::vector<DrawItem>& items() const { return items_; }
  // Custom meshes made and kept (one per live renderer that has drawn).
  std::size_t customMeshCount() const { return custom_.size(); }
  // The frame's distinct batch keys (the items' batch numbers run below it).
  std::size_t batchCount() const { return keyBatch_.size(); }

  // The colour a material gives (its colour times its "_TintColor").
  static Color materialColor(const MaterialData* material);

 private:
  struct Look {
    const MaterialData* material = nullptr;
    const MaterialLook* look = &MaterialLook::plain();
    Vec4 color{1};
  };
  // What a material gives this frame: its colour and its looks as drawn
  // as it says, faded (alpha under one) and as a decal, each made when first asked.
  struct MaterialEntry {
    Color color;
    const MaterialLook* looks[3] = {nullptr, nullptr, nullptr};
  };
  struct CustomEntry {
    Ref<MeshRenderer> owner;
    std::size_t vertexCount = 0, indexCount = 0;
    MeshHandle mesh;
  };
  Look lookOf(const Renderer& renderer, std::size_t materialIndex, bool decal = false);
  // The frame's one copy of the look this material gives.
  const MaterialLook* internLook(MaterialEntry& entry, const MaterialData* material, float alpha, bool decal);
  // The new item, or null when there is nothing to draw.
  DrawItem* add(const MeshHandle* mesh, const Look& look, const glm::mat4& model, const Renderer& renderer,
                float dissolve);
  const MeshHandle* customMesh(MeshRenderer& renderer);
  void dropDeadCustomMeshes();
  // Numbers the items' batch keys, once a frame. Looks are shared, so a
  // key is a mesh, a look pointer and two flags: cheap to hash per item.
  void numberBatches();

  // What decides an item's batch within a frame.
  struct BatchKey {
    std::uint64_t mesh;
    const MaterialLook* look;
    std::uint32_t flags;  // double-sided, decal
    friend bool operator==(const BatchKey&, const BatchKey&) = default;
  };
  struct BatchKeyHash {
    std::size_t operator()(const BatchKey& k) const;
  };
  MaterialEntry& entryOf(const MaterialData* material);

  std::vector<DrawItem> items_;
  std::vector<glm::mat4> boneWorld_;  // the body being gathered: its bones in the world
  std::unordered_map<std::uint64_t, CustomEntry> custom_;
  // The frame's distinct looks (a deque: items point into it as it grows),
  // found by value and, faster, by the material that gave them.
  std::deque<MaterialLook> looks_;
  std::unordered_map<MaterialLook, const MaterialLook*, MaterialLookHash> lookByValue_;
  std::unordered_map<const MaterialData*, MaterialEntry> materials_;
  std::unordered_map<BatchKey, std::uint32_t, BatchKeyHash> keyBatch_;
};

}  // namespace rw
