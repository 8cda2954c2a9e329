#pragma once
// Noises zombies can hear: a gun that fires reports where and how far the
// shot carries, and every zombie within that radius notices the player.
// Noises are kept for a moment only; each listener keeps the serial of the
// last noise it has taken, so it hears each noise once and a zombie that
// arrives later does not hear old shots.
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class Transform;
class World;

struct Noise {
  std::uint64_t serial = 0;  // 1 for the first noise of a World, then counting up
  Vec3 position{0, 0, 0};
  float radius = 0;          // heard from within this distance
  double time = 0;           // game time of the report
  Ref<Transform> source;     // who made it; may be empty
};

class NoiseEvents final : public FrameSystem {
 public:
  // How long a noise can still be heard after its report, in game seconds.
  static constexpr double kMemorySeconds = 1.0;
  // At most this many noises are kept; a burst of fire drops the oldest.
  static constexpr std::size_t kCapacity = 64;

  // The World's noises, made on first use.
  static NoiseEvents& of(World& world);

  void report(const Vec3& position, float radius, Transform* source, double time);
  // The newest noise after `lastSerial` that reaches `listener`, or none.
  // `lastSerial` moves up to the newest serial either way.
  std::optional<Noise> hear(const Vec3& listener, std::uint64_t& lastSerial, double now) const;
  // The serial of the newest noise reported (0 before the first).
  std::uint64_t latestSerial() const { return serial_; }
  const std::deque<Noise>& recent() const { return noises_; }

  void sceneUnloading(World&) override { noises_.clear(); }

 private:
  void forget(double now);
  std::deque<Noise> noises_;
  std::uint64_t serial_ = 0;
};

// A gunshot, an explosion, anything loud: zombies within `radius` of
// `position` hear it. Guns call this once per shot. A radius of 0 or less
// (or not a number) is heard by no one.
void reportNoise(World& world, const Vec3& position, float radius, Transform* source = nullptr);

}  // namespace rw
