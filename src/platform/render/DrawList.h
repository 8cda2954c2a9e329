#pragma once
// The draws of one view: the frame's draw items that the view sees, grouped
// into batches that share a mesh and a material look (one instanced draw
// each, by the batch numbers DrawGather gave them). Opaque batches come in the order their first item came; what
// blends is sorted back to front, neighbours of one batch merged.
#include <cstdint>
#include <vector>

#include "platform/render/DrawItem.h"
#include "platform/render/RenderView.h"

namespace rw {

struct DrawBatch {
  const DrawItem* sample = nullptr;  // its mesh, material and look stand for the batch
  std::uint32_t first = 0, count = 0;  // a stretch of DrawList::instances()
};

class DrawList {
 public:
  enum class Pass {
    World,        // everything not drawn first-person
    FirstPerson,  // the held gun and hands
    Shadow,       // opaque world items that cast shadows
  };

  void build(const std::vector<DrawItem>& items, const Frustum& frustum, const Vec3& eye, Pass pass);
  void clear();

  const std::vector<DrawBatch>& opaque() const { return opaque_; }
  const std::vector<DrawBatch>& blended() const { return blended_; }
  // Marks on surfaces, drawn after the opaque batches with a depth offset.
  const std::vector<DrawBatch>& decals() const { return decals_; }
  // Indices into the items, batch after batch.
  const std::vector<std::uint32_t>& instances() const { return instances_; }
  int culled() const { return culled_; }
  bool empty() const { return instances_.empty(); }

 private:
  static constexpr std::uint32_t kNoSlot = ~0u;

  std::vector<DrawBatch> opaque_, blended_, decals_;
  std::vector<std::uint32_t> decalItems_, decalBatch_;
  std::vector<std::uint32_t> instances_;
  // Where each of the frame's batch numbers sits in opaque_ or decals_.
  std::vector<std::uint32_t> slotOf_;
  std::vector<std::uint32_t> visible_, itemBatch_, fill_;
  std::vector<std::pair<float, std::uint32_t>> sorted_;
  int culled_ = 0;
};

}  // namespace rw
