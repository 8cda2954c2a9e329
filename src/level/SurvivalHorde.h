#pragma once
// The Survival arena's endless horde: it starts with a few zombies and,
// every `respawnSeconds`, brings more from its spawn points in turn: one at
// first, one more each `growSeconds`, never more than `maxZombies` on the
// field at once. Later zombies run faster, `speedUp` more each minute up
// to `topSpeed`: the horde outruns and outnumbers the player in the end.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class HordeSpawner;

class SurvivalHorde final : public Component {
 public:
  std::vector<Ref<HordeSpawner>> spawners;
  int startZombies = 8;
  float respawnSeconds = 1.5f;
  float growSeconds = 8;
  int maxZombies = 80;
  float startSpeed = 2.8f;
  float speedUp = 1;     // running speed added per minute
  float topSpeed = 6;

  int batch() const;  // how many the next bringing brings, room allowing
  float speed() const;  // how fast the next zombie runs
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

}  // namespace rw
