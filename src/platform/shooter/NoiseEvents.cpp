/*
 * Keeps a short queue of noises in order of report, numbered by a rising serial. Reporting appends
 * and prunes; hearing leaves the queue alone and moves the caller's own serial forward.
 */
#include "platform/shooter/NoiseEvents.h"

#include <glm/geometric.hpp>

#include "platform/core/World.h"

namespace rw {

NoiseEvents& NoiseEvents::of(World& world) {
  return world.getOrProvide<NoiseEvents>();
}

void NoiseEvents::forget(double now) {
  // The front is the oldest, so pruning stops at the first noise that is recent enough.
  while (!noises_.empty() && (noises_.size() > kCapacity || noises_.front().time + kMemorySeconds < now))
    noises_.pop_front();
}

void NoiseEvents::report(const Vec3& position, float radius, Transform* source, double time) {
  // `!(radius > 0)` also turns away NaN.
  if (!(radius > 0)) return;
  noises_.push_back({++serial_, position, radius, time, Ref<Transform>(source)});
  forget(time);
}

std::optional<Noise> NoiseEvents::hear(const Vec3& listener, std::uint64_t& lastSerial, double now) const {
  if (lastSerial >= serial_) return std::nullopt;
  std::optional<Noise> heard;
  for (auto it = noises_.rbegin(); it != noises_.rend() && it->serial > lastSerial; ++it) {
    if (it->time + kMemorySeconds < now) break;
    if (glm::distance(listener, it->position) <= it->radius) {
      heard = *it;
      break;
    }
  }
  // Moves up even when nothing was in range: a listener that walks closer afterwards does not hear
  // a noise it has already passed over.
  lastSerial = serial_;
  return heard;
}

void reportNoise(World& world, const Vec3& position, float radius, Transform* source) {
  NoiseEvents::of(world).report(position, radius, source, world.time().time());
}

}  // namespace rw
