/*
 * Drives a simulated advert SDK through a World stepped at 60 frames a second and checks what the
 * game would notice: events, readiness and the advert's panel. The fixture subscribes to the SDK's
 * events and writes each one down as a short text, so a test can compare the whole sequence at
 * once. An advert has to be initialised, loaded and then shown, in that order, and time passes for
 * it only as the world steps. The last test leaves the SDK aside and exercises the event type
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace rw {
namespace {

// A World with the simulated SDK and a record of every event it raised.
class AdNetworkTest : public ::testing::Test {
 protected:
  // The plain pointer is taken before ownership moves to the world. The same object is then
  // offered a second time under its interface, by reference, so code asking for either type
  // reaches one SDK.
  AdNetworkTest() {
    auto owned = std::make_unique<SimulatedAdNetwork>();
    sdk = owned.get();
    world.provide<SimulatedAdNetwork>(std::move(owned));
    world.provide<AdNetwork>(*sdk);
    AdEvents& e = sdk->events();
    e.InterstitialAdReadyEvent.subscribe([this] { seen.push_back("ready"); });
    e.InterstitialAdLoadFailedEvent.subscribe(
        [this](const AdError& err) { seen.push_back("loadFailed " + std::to_string(err.code)); });
    e.InterstitialAdOpenedEvent.subscribe([this] { seen.push_back("opened"); });
    e.InterstitialAdShowSucceededEvent.subscribe([this] { seen.push_back("shown"); });
    e.InterstitialAdShowFailedEvent.subscribe(
        [this](const AdError& err) { seen.push_back("showFailed " + std::to_string(err.code)); });
    e.InterstitialAdClickedEvent.subscribe([this] { seen.push_back("clicked"); });
    e.InterstitialAdClosedEvent.subscribe([this] { seen.push_back("closed"); });
  }
  void run(double seconds) {
    // Adding a half rounds to the nearest frame, so a product that lands just below a whole number
    // does not lose one: 0.9 s is 54 steps and 1.1 s is 66.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.step(1.0 / 60);
  }
  World world;
  SimulatedAdNetwork* sdk = nullptr;
  std::vector<std::string> seen;
};

TEST_F(AdNetworkTest, ALoadIsReadyAfterTheLoadTimeAndEventsWaitForTheFrame) {
  sdk->init("key");
  sdk->loadInterstitial();
  sdk->loadInterstitial();  // one advert at a time
  // Both requests are counted, but the second starts no advert of its own, hence the single
  // "ready" at the end.
  EXPECT_EQ(sdk->loadRequests(), 2);
  run(0.9);
  EXPECT_FALSE(sdk->isInterstitialReady());
  // The load finishes somewhere between 0.9 and 1.1 s, and the margins keep the test from hanging
  // on one exact frame.
  run(0.2);
  EXPECT_TRUE(sdk->isInterstitialReady());
  EXPECT_EQ(seen, (std::vector<std::string>{"ready"}));
}

TEST_F(AdNetworkTest, LoadsFailWithoutInitialisationWithoutAKeyOrWhenTheSettingSaysSo) {
  sdk->loadInterstitial();
  // Gives the failure a frame to be delivered in before the next request is made.
  world.step(1.0 / 60);
  sdk->init("");
  sdk->loadInterstitial();
  world.step(1.0 / 60);
  sdk->init("key");
  sdk->failLoads = true;
  sdk->loadInterstitial();
  run(1.1);
  EXPECT_FALSE(sdk->isInterstitialReady());
  // 510 is a load before any init, and 508 comes from failLoads. Initialising again replaces the
  // earlier attempt, otherwise the last load would not get as far as 508.
  EXPECT_EQ(seen, (std::vector<std::string>{"loadFailed 510", "loadFailed 501", "loadFailed 508"}));
}

TEST_F(AdNetworkTest, ShowingOpensAPanelWhoseCloseControlWorksAfterItsDelay) {
  // Turns off closing by itself, so that only the click further down can end the advert.
  sdk->autoCloseSeconds = 0;
  sdk->init("key");
  sdk->loadInterstitial();
  run(1.1);
  sdk->showInterstitial();
  EXPECT_FALSE(sdk->isInterstitialReady()) << "showing consumes the advert";
  world.step(1.0 / 60);
  ASSERT_TRUE(sdk->panel().isOpen());
  EXPECT_TRUE(sdk->panel().root()->persistent());
  // Until the delay is over the close button cannot be found at all, and its label counts down
  // from 3.
  EXPECT_EQ(EventSystem::findButton(world, SimulatedAdNetwork::kCloseName), nullptr);
  EXPECT_EQ(sdk->panel().closeLabel()->text, "3");
  // A click on the panel itself counts as a click on the advert. The one on the close control does
  // not, so "clicked" appears once below.
  EXPECT_TRUE(EventSystem::click(world, SimulatedAdNetwork::kPanelName));
  run(3.0);
  EXPECT_EQ(sdk->panel().closeLabel()->text, "X");
  ASSERT_TRUE(EventSystem::click(world, SimulatedAdNetwork::kCloseName));
  world.step(1.0 / 60);
  EXPECT_FALSE(sdk->panel().isOpen());
  EXPECT_FALSE(sdk->advertShowing());
  EXPECT_EQ(seen, (std::vector<std::string>{"ready", "opened", "shown", "clicked", "closed"}));
  EXPECT_EQ(sdk->interstitialsShown(), 1);
}

TEST_F(AdNetworkTest, AnAdvertNobodyClosesGoesByItselfAndShowingNothingFails) {
  sdk->init("key");
  // Nothing has been loaded yet, so this reports 509 and opens no advert.
  sdk->showInterstitial();
  world.step(1.0 / 60);
  EXPECT_EQ(seen, (std::vector<std::string>{"showFailed 509"}));
  sdk->loadInterstitial();
  run(1.1);
  sdk->showInterstitial();
  // Left alone with the default setting, the advert is still up after 4.9 s and gone by 5.1 s.
  run(4.9);
  EXPECT_TRUE(sdk->advertShowing());
  run(0.2);
  EXPECT_FALSE(sdk->advertShowing());
  EXPECT_EQ(seen.back(), "closed");
}

TEST_F(AdNetworkTest, APausedApplicationStopsTheSdkClockAndPausesAreRecorded) {
  sdk->init("key");
  sdk->loadInterstitial();
  sdk->onApplicationPause(true);
  // Twice the time a load needs, but the world steps on while the SDK's clock stands still.
  run(2.0);
  EXPECT_FALSE(sdk->isInterstitialReady());
  sdk->onApplicationPause(false);
  // The load still needs its full time from here, as none of the paused 2 s counted.
  run(1.1);
  EXPECT_TRUE(sdk->isInterstitialReady());
  EXPECT_EQ(sdk->pauseNotifications(), (std::vector<bool>{true, false}));
}

TEST_F(AdNetworkTest, HandlersRunInSubscriptionOrderAndNewOnesWaitForTheNextRaise) {
  SdkEvent<int> event;
  std::vector<int> calls;
  event.subscribe([&](int v) {
    calls.push_back(v);
    // Subscribes during a raise, while the handlers are being called. The new handler must wait,
    // or the first raise would also record 10.
    event.subscribe([&](int w) { calls.push_back(w * 10); });
  });
  const auto second = event.subscribe([&](int v) { calls.push_back(v + 1); });
  event.raise(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  event.unsubscribe(second);
  calls.clear();
  event.raise(2);
  // The first handler records 2 and subscribes yet another, then the one added during the first
  // raise records 20. The newest waits in turn, otherwise 20 would appear twice.
  EXPECT_EQ(calls, (std::vector<int>{2, 20}));
}

}  // namespace
}  // namespace rw
