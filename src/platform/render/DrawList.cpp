#include "platform/render/DrawList.h"

#include <algorithm>

namespace rw {
namespace {

bool wanted(const DrawItem& item, DrawList::Pass pass) {
  switch (pass) {
    case DrawList::Pass::World: return !item.firstPerson;
    case DrawList::Pass::FirstPerson: return item.firstPerson;
    case DrawList::Pass::Shadow: return item.castShadows && !item.firstPerson && !item.blended() && !item.decal;
  }
  return false;
}

}  // namespace

void DrawList::clear() {
  opaque_.clear();
  blended_.clear();
  decals_.clear();
  decalItems_.clear();
  decalBatch_.clear();
  instances_.clear();
  visible_.clear();
  itemBatch_.clear();
  sorted_.clear();
  culled_ = 0;
}

void DrawList::build(const std::vector<DrawItem>& items, const Frustum& frustum, const Vec3& eye, Pass pass) {
  clear();

  // Opaque items: which batch each joins, then one stretch per batch.
  for (std::uint32_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (!wanted(item, pass)) continue;
    if (item.radius >= 0 && !frustum.sees(item.centre, item.radius)) {
      ++culled_;
      continue;
    }
    if (item.blended() && !item.decal) {
      const Vec3 d = item.centre - eye;
      sorted_.push_back({glm::dot(d, d), i});
      continue;
    }
    // Opaque items and decals: each joins the batch of its number (a
    // decal's number is never an opaque item's: the key holds the flag).
    const bool decal = item.decal;
    auto& batches = decal ? decals_ : opaque_;
    if (item.batch >= slotOf_.size()) slotOf_.resize(std::size_t(item.batch) + 1, kNoSlot);
    std::uint32_t& slot = slotOf_[item.batch];
    if (slot == kNoSlot) {
      slot = std::uint32_t(batches.size());
      batches.push_back({&item, 0, 0});
    }
    ++batches[slot].count;
    (decal ? decalItems_ : visible_).push_back(i);
    (decal ? decalBatch_ : itemBatch_).push_back(slot);
  }
  // Only the numbers this view used are set; put them back for the next.
  for (const DrawBatch& b : opaque_) slotOf_[b.sample->batch] = kNoSlot;
  for (const DrawBatch& b : decals_) slotOf_[b.sample->batch] = kNoSlot;
  std::uint32_t at = 0;
  fill_.assign(opaque_.size(), 0);
  for (std::size_t b = 0; b < opaque_.size(); ++b) {
    opaque_[b].first = at;
    fill_[b] = at;
    at += opaque_[b].count;
  }
  for (std::size_t b = 0; b < decals_.size(); ++b) {
    decals_[b].first = at;
    at += decals_[b].count;
  }
  instances_.resize(at);
  for (std::size_t k = 0; k < visible_.size(); ++k) instances_[fill_[itemBatch_[k]]++] = visible_[k];
  fill_.assign(decals_.size(), 0);
  for (std::size_t b = 0; b < decals_.size(); ++b) fill_[b] = decals_[b].first;
  for (std::size_t k = 0; k < decalItems_.size(); ++k) instances_[fill_[decalBatch_[k]]++] = decalItems_[k];

  // What blends: farthest first; neighbours that share a batch key draw together.
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [distance, i] : sorted_) {
    const DrawItem& item = items[i];
    if (!blended_.empty()) {
      if (blended_.back().sample->batch == item.batch) {
        ++blended_.back().count;
        instances_.push_back(i);
        continue;
      }
    }
    blended_.push_back({&item, std::uint32_t(instances_.size()), 1});
    instances_.push_back(i);
  }
}

}  // namespace rw
