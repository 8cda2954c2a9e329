#pragma once
// A particle effect: plays for its duration (or until stopped when looping),
// emitting particles that the CPU moves every frame of game time (so a paused
// game holds them still) and a backend draws as camera-facing billboards.
// Deterministic: the same effect played the same way scatters the same
// particles (each effect draws from its own random source, never the game's).
//
// Emission: `emitOnPlay` at once when it plays, `rate` per second while it
// plays, `bursts` at given times into the play, `emit(n)` whenever asked.
// Each particle leaves the object's position within `spread` degrees of its
// `direction` (in the object's frame) at a speed in [speedMin, speedMax],
// falls with `gravity` (times 9.81 down), slows with `drag` (per second),
// lives for [lifeMin, lifeMax] seconds and runs from startSize/startColor
// to endSize/endColor over its life. Additive effects add light (fire,
// sparks, muzzle flashes); the rest blend over the scene (smoke, blood, dust)
// and are lit by it.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/render/RenderList.h"

namespace rw {

struct Particle {
  Vec3 position{0};
  Vec3 velocity{0};
  float age = 0;
  float life = 1;
  float spin = 0;  // the billboard's turn, radians
  float tone = 1;  // a little brightness variety, 0.8..1.2
  float t() const { return life > 0 ? age / life : 1; }
};

class ParticleEffect final : public Component, public RenderListEntry {
 public:
  struct Burst {
    float time = 0;  // seconds into the play
    int count = 1;
  };

  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = true;

  int emitOnPlay = 6;
  float rate = 10;
  std::vector<Burst> bursts;
  int maxParticles = 200;

  Vec3 direction{0, 1, 0};
  float spread = 30;
  float speedMin = 0.4f, speedMax = 0.9f;
  float gravity = 0;
  float drag = 0.5f;
  float lifeMin = 0.5f, lifeMax = 0.9f;
  float startSize = 0.24f, endSize = 0.7f;
  Color startColor = Color::white();
  std::optional<Color> endColor;  // unset: the start colour, faded out
  bool additive = false;
  bool worldSpace = true;   // particles stay where they were left when the object moves
  std::uint64_t seed = 0;   // 0: taken from the object's creation order

  void play();
  // Stops emitting and clears what is flying.
  void stop();
  // Stops emitting; what is flying lives out its life.
  void stopEmitting() { playing_ = false; }
  void emit(int count);
  void clear() { particles_.clear(); }

  bool isPlaying() const { return playing_; }
  int emitted() const { return emitted_; }
  int timesPlayed() const { return plays_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Where a particle is drawn (its own position, carried along with the
  // object when the effect is not in world space).
  Vec3 drawnPosition(const Particle& p) const;
  float sizeAt(const Particle& p) const { return startSize + (endSize - startSize) * p.t(); }
  Color colorAt(const Particle& p) const;

  // Moves every particle by `dt` seconds and emits what is due (update()
  // calls it with the frame's game time).
  void simulate(float dt);

  void awake() override {
    if (playOnAwake) play();
  }
  void update() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void spawn();
  Random& random();

  bool playing_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // fractional particles the rate owes
  std::size_t nextBurst_ = 0;
  int emitted_ = 0;
  int plays_ = 0;
  std::vector<Particle> particles_;
  Random random_;
  bool seeded_ = false;
};

}  // namespace rw
