#pragma once
// The level's roster of living zombies. A brain registers when it starts and
// is unregistered when it dies.
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class ZombieBrain;

class HordeRoster final : public Component {
 public:
  void registerNpc(ZombieBrain& brain);
  void unregisterNpc(ZombieBrain& brain);
  bool contains(const ZombieBrain& brain) const;
  // Living registered brains, in registration order.
  std::vector<ZombieBrain*> npcs() const;
  int count() const { return static_cast<int>(npcs().size()); }

 private:
  std::vector<Ref<ZombieBrain>> npcs_;
  // Who is on the roster, so a horde of thousands registers without a
  // search each; an entry whose Ref went empty is a brain since destroyed
  // (its address may be a new brain's).
  std::unordered_map<const ZombieBrain*, Ref<ZombieBrain>> members_;
};

}  // namespace rw
