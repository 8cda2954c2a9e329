#include "platform/sdk/SimulatedAdNetwork.h"

#include "platform/core/World.h"

namespace rw {

AdNetwork& AdNetwork::of(World& world) {
  if (auto* a = world.tryGet<AdNetwork>()) return *a;
  auto sim = std::make_unique<SimulatedAdNetwork>();
  SimulatedAdNetwork& s = *sim;
  world.provide<SimulatedAdNetwork>(std::move(sim));
  return world.provide<AdNetwork>(s);
}

void SimulatedAdNetwork::loadInterstitial() {
  if (ready_ || loading_) return;
  loading_ = true;
  loadLeft_ = loadSeconds;
}

void SimulatedAdNetwork::showInterstitial() {
  if (!ready_) return;
  ready_ = false;
  ++shown_;
}

void SimulatedAdNetwork::afterLateUpdate(World& world) {
  if (!loading_) return;
  loadLeft_ -= world.time().unscaledDeltaTime();
  if (loadLeft_ > 0) return;
  loading_ = false;
  ready_ = !failLoads;
}

}  // namespace rw
