/*
 * Checks that provideDeviceServices() connects adverts, game services and analytics to one
 * settings file and to the files it is given. The test writes the settings, builds a World from
 * them and reads their effect off each service. Once that World is gone, the analytics queue is
 * read back from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/DeviceServices.h"
#include "platform/sdk/GameSettings.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/sdk/SimulatedAdNetwork.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

TEST(DeviceServices, TheAppsServicesReadTheSettingsFileAndKeepTheirOwnFiles) {
  const fs::path dir = fs::temp_directory_path() / ("rotwave_device_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    // The stream closes at the end of this block, so the text is on disk before the World reads
    // it.
    std::ofstream out(dir / "settings.ini");
    out << "[ads]\napp_key = from-the-file\nload_seconds = 0.25\n[services]\nplayer_name = Zed\n";
  }
  const DeviceServiceFiles files{(dir / "settings.ini").string(), (dir / "gs.db").string(),
                                 (dir / "analytics.db").string()};
  {
    World world;
    provideDeviceServices(world, files);
    EXPECT_EQ(GameSettings::of(world).getString("ads.app_key"), "from-the-file");
    // The static casts hold only while provideDeviceServices() supplies these very classes behind
    // the interfaces.
    auto& ads = static_cast<SimulatedAdNetwork&>(AdNetwork::of(world));
    EXPECT_FLOAT_EQ(ads.loadSeconds, 0.25f);
    auto& services = static_cast<LocalGameServices&>(GameServices::of(world));
    EXPECT_TRUE(services.persistent());
    EXPECT_EQ(services.playerName(), "Zed");
    auto& analytics = static_cast<LocalAnalytics&>(AnalyticsService::of(world));
    EXPECT_TRUE(analytics.persistent());
    analytics.customEvent("Play");
    world.step(1.0 / 60);
  }
  std::vector<AnalyticsRecord> records;
  std::string error;
  ASSERT_TRUE(LocalAnalytics::readQueue(files.analytics, records, error)) << error;
  // One customEvent call makes one record, and it outlives the World that queued it.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(fs::exists(files.gameServices));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rw
