/*
 * Fills a World with its settings, clock, adverts, game services and analytics, backed either by
 * files or by memory. Both functions keep the same order: settings come first because the adverts
 * and game services are constructed from them, and the clock comes before the analytics that reads
 * it.
 */
#include "platform/sdk/DeviceServices.h"

#include "platform/core/World.h"
#include "platform/sdk/DeviceClock.h"
#include "platform/sdk/GameSettings.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/sdk/SimulatedAdNetwork.h"

namespace rw {

DeviceServiceFiles DeviceServiceFiles::defaults() {
  return {GameSettings::defaultPath(), LocalGameServices::defaultPath(), LocalAnalytics::defaultPath()};
}

void provideDeviceServices(World& world, const DeviceServiceFiles& files) {
  const GameSettings& settings = world.provide(std::make_unique<GameSettings>(GameSettings::loadFile(files.settings)));
  // The clock goes first so that it outlives the analytics that reads it.
  DeviceClock& clock = DeviceClock::of(world);

  auto ads = std::make_unique<SimulatedAdNetwork>(settings);
  // The inner call provides the object under its concrete type, the outer one under the interface,
  // so game code can ask for AdNetwork and never name the simulated class. Game services and
  // analytics follow the same pattern.
  world.provide<AdNetwork>(world.provide<SimulatedAdNetwork>(std::move(ads)));

  auto services = LocalGameServices::openFile(files.gameServices, settings);
  world.provide<GameServices>(world.provide<LocalGameServices>(std::move(services)));

  auto analytics = LocalAnalytics::openFile(files.analytics, [&clock] { return clock.nowMilliseconds(); });
  world.provide<AnalyticsService>(world.provide<LocalAnalytics>(std::move(analytics)));
}

void provideDeviceServicesInMemory(World& world, GameSettings given) {
  const GameSettings& settings = world.provide(std::make_unique<GameSettings>(std::move(given)));
  // The analytics callback captures this clock by reference, so the clock must live as long as the
  // callback can run.
  DeviceClock& clock = DeviceClock::of(world);
  auto ads = std::make_unique<SimulatedAdNetwork>(settings);
  world.provide<AdNetwork>(world.provide<SimulatedAdNetwork>(std::move(ads)));
  auto services = std::make_unique<LocalGameServices>(settings);
  world.provide<GameServices>(world.provide<LocalGameServices>(std::move(services)));
  auto analytics = std::make_unique<LocalAnalytics>([&clock] { return clock.nowMilliseconds(); });
  world.provide<AnalyticsService>(world.provide<LocalAnalytics>(std::move(analytics)));
}

}  // namespace rw
