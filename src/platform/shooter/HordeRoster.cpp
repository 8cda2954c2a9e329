/*
 * Keeps each brain in a list for the order and in a map for quick lookup; registering and
 * unregistering must change both.
 */
#include "platform/shooter/HordeRoster.h"

#include <algorithm>

#include "platform/shooter/ZombieBrain.h"

namespace rw {

void HordeRoster::registerNpc(ZombieBrain& brain) {
  if (contains(brain)) return;
  npcs_.emplace_back(brain);
  members_[&brain] = Ref<ZombieBrain>(brain);
}

void HordeRoster::unregisterNpc(ZombieBrain& brain) {
  members_.erase(&brain);
  // Also sweeps out brains destroyed without unregistering, whose handles are empty.
  std::erase_if(npcs_, [&](const Ref<ZombieBrain>& r) { return !r || r.get() == &brain; });
}

bool HordeRoster::contains(const ZombieBrain& brain) const {
  auto it = members_.find(&brain);
  // Finding the address is not enough: the handle must still lead to this very brain.
  return it != members_.end() && it->second.get() == &brain;
}

std::vector<ZombieBrain*> HordeRoster::npcs() const {
  std::vector<ZombieBrain*> out;
  for (const auto& r : npcs_)
    if (ZombieBrain* b = r.get()) out.push_back(b);
  return out;
}

}  // namespace rw
