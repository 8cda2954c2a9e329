#pragma once
// The Survival arena's endless horde: it starts with a few zombies and
// brings another whenever the field holds fewer than it may, at most one
// every `respawnSeconds`, from its spawn points in turn. What the field may
// hold grows by one every `growSeconds`, up to `maxZombies`, so that the
// horde overwhelms the player in the end.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {
class HordeSpawner;
}

namespace rw::content {

class SurvivalHorde final : public Component {
 public:
  std::vector<Ref<HordeSpawner>> spawners;
  int startZombies = 8;
  float respawnSeconds = 1.5f;
  float growSeconds = 8;
  int maxZombies = 80;
  float zombieSpeed = 0;

  int allowed() const;  // how many the field may hold now
  int alive() const;
  int brought() const { return brought_; }

  void onEnable() override;
  void update() override;

 private:
  bool bringOne();
  float elapsed_ = 0;
  float sinceLast_ = 0;
  int brought_ = 0;
  std::size_t next_ = 0;
};

}  // namespace rw::content
