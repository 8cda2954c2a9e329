#include "platform/shooter/HordeRoster.h"

#include <algorithm>

#include "platform/shooter/ZombieBrain.h"

namespace rw {

void HordeRoster::registerNpc(ZombieBrain& brain) {
  if (!contains(brain)) npcs_.emplace_back(brain);
}

void HordeRoster::unregisterNpc(ZombieBrain& brain) {
  std::erase_if(npcs_, [&](const Ref<ZombieBrain>& r) { return !r || r.get() == &brain; });
}

bool HordeRoster::contains(const ZombieBrain& brain) const {
  return std::any_of(npcs_.begin(), npcs_.end(), [&](const Ref<ZombieBrain>& r) { return r.get() == &brain; });
}

std::vector<ZombieBrain*> HordeRoster::npcs() const {
  std::vector<ZombieBrain*> out;
  for (const auto& r : npcs_)
    if (ZombieBrain* b = r.get()) out.push_back(b);
  return out;
}

}  // namespace rw
