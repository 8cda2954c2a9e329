#pragma once
// The device's platform services as the game app runs them: the settings
// file, the simulated advertising SDK, the game-services profile and the
// analytics queue, each in its own file. Without this call every service
// still works, on defaults and in memory (tests, bots).
#include <string>

namespace rw {

class World;

struct DeviceServiceFiles {
  std::string settings;      // settings.ini
  std::string gameServices;  // the game-services profile
  std::string analytics;     // the analytics queue
  // The user's folders: settings under $XDG_CONFIG_HOME/rotwave, the data
  // files under $XDG_DATA_HOME/rotwave.
  static DeviceServiceFiles defaults();
};

// Call once, before the first scene loads.
void provideDeviceServices(World& world, const DeviceServiceFiles& files);

class GameSettings;
// The same services on the given settings, with no files at all (a replay:
// it must not read this device's settings nor write its profile).
void provideDeviceServicesInMemory(World& world, GameSettings settings);

}  // namespace rw
