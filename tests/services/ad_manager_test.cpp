/*
 * Checks the advert layer against a simulated network. AdManager initialises the network with the
 * application key from the settings, asks for an interstitial, and logs the events it has
 * subscribed to; the closed event also makes it ask for the next advert. ShowAd only shows one
 * that is ready. The tests drive this by stepping time past the simulated delays or by raising the
 * network's events directly, then read the log and the network's counters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/EngineVersion.h"
#include "platform/sdk/GameSettings.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "services/AdManager.h"
#include "services/ShowAd.h"
#include "support/TestWorld.h"

namespace rw {
namespace {

// The settings are provided in the constructor, before a test can add a manager, because the key
// is needed when the manager starts. The short delays set here are what the run times in the tests
// are chosen against.
class AdManagerTest : public ::testing::Test {
 protected:
  AdManagerTest() {
    GameSettings settings;
    settings.set("ads.app_key", "test-app-key-4242");
    // A load takes half a second, so the tests run 0.6 s when they want an advert ready.
    settings.set("ads.load_seconds", "0.5");
    // The close button appears two seconds after the advert opens; the tests wait 2.1 s for it.
    settings.set("ads.close_delay_seconds", "2");
    settings.set("ads.auto_close_seconds", "0");
    t.world().provide(std::make_unique<GameSettings>(settings));
  }
  // The cast is unchecked, so it holds only while the test world's advert network is the simulated
  // one.
  SimulatedAdNetwork& sdk() { return static_cast<SimulatedAdNetwork&>(AdNetwork::of(t.world())); }
  AdManager& addManager(const char* name = "AdManager") {
    return t.world().createObject(name).addComponent<AdManager>();
  }
  // Returns the log lines that contain the text anywhere, so an empty result shows that it was not
  // logged even as part of a longer line.
  std::vector<std::string> linesWith(const std::string& part) {
    std::vector<std::string> out;
    for (const auto& l : t.log().lines())
      if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
  }
  test::TestWorld t;
};

TEST_F(AdManagerTest, StartUpLogsInOrderInitialisesWithTheSettingAndLoadsOnce) {
  addManager();
  t.frames(1);
  // The order matters: the integration check and the version line come before init. The version
  // follows the word "version" with no space between them.
  const std::vector<std::string> expected = {"tessel-script: Adwell.Agent.validateIntegration",
                                             std::string("tessel-script: tessel version") + kEngineVersion,
                                             "tessel-script: Adwell.Agent.init"};
  // The copy below reads three elements from the start, so a shorter log has to end the test here.
  ASSERT_GE(t.log().lines().size(), 3u);
  EXPECT_EQ(std::vector<std::string>(t.log().lines().begin(), t.log().lines().begin() + 3), expected);
  EXPECT_TRUE(sdk().initialised());
  // Start-up asks for one advert by itself; nothing has been shown or closed yet.
  EXPECT_EQ(sdk().loadRequests(), 1);
  t.run(0.6);
  EXPECT_TRUE(sdk().isInterstitialReady());
  EXPECT_TRUE(t.log().contains("tessel-script: I got InterstitialAdReadyEvent"));
  EXPECT_TRUE(linesWith("test-app-key-4242").empty()) << "the application key must never be logged";
}

TEST_F(AdManagerTest, ClosingAnAdvertLoadsTheNextOnePerRegisteredHandler) {
  addManager();
  t.world().createObject("Ads").addComponent<ShowAd>();
  t.run(0.6);
  ASSERT_TRUE(sdk().isInterstitialReady());

  // Goes through ShowAd, the way the game asks for an advert, and not straight to the network.
  t.world().findFirst<ShowAd>()->reklamGoster();
  t.frames(1);
  EXPECT_TRUE(sdk().advertShowing());
  EXPECT_EQ(sdk().interstitialsShown(), 1);
  EXPECT_TRUE(t.log().contains("tessel-script: I got InterstitialAdOpenedEvent"));
  EXPECT_TRUE(t.log().contains("tessel-script: I got InterstitialAdShowSucceededEvent"));
  // The close control waits its delay before it works.
  EXPECT_EQ(EventSystem::findButton(t.world(), SimulatedAdNetwork::kCloseName), nullptr);
  t.run(2.1);
  // Taken just before the click, so the load made at start-up is not counted as the one that
  // closing causes.
  const int before = sdk().loadRequests();
  ASSERT_TRUE(t.click(SimulatedAdNetwork::kCloseName));
  t.frames(1);
  EXPECT_FALSE(sdk().advertShowing());
  EXPECT_EQ(t.log().count("tessel-script: I got InterstitialAdClosedEvent"), 1);
  EXPECT_EQ(sdk().loadRequests(), before + 1);
  // The request made on closing needs its own half second before the advert is ready.
  t.run(0.6);
  EXPECT_TRUE(sdk().isInterstitialReady()) << "the next advert is loaded";
}

// Handlers are added for each manager and not shared, so with two managers one event is handled
// twice. For the closed event that means two load requests, which is why a second manager in a
// scene changes the behaviour and not just the log.
TEST_F(AdManagerTest, EveryEnableAddsAnotherSetOfHandlers) {
  addManager("First");
  addManager("Second");
  t.run(0.6);
  EXPECT_EQ(t.log().count("tessel-script: I got InterstitialAdReadyEvent"), 2);
  sdk().showInterstitial();
  t.frames(1);
  const int before = sdk().loadRequests();
  // Closes the advert on the network itself, so the test does not have to wait for the close
  // button.
  sdk().closeAdvert();
  t.frames(1);
  EXPECT_EQ(t.log().count("tessel-script: I got InterstitialAdClosedEvent"), 2);
  EXPECT_EQ(sdk().loadRequests(), before + 2);
}

TEST_F(AdManagerTest, ShowAdWithNothingReadyDoesNothing) {
  // There is no manager here, so nobody initialises the network or requests a load, and the call
  // finds nothing ready.
  t.world().createObject("Ads").addComponent<ShowAd>().reklamGoster();
  t.frames(2);
  EXPECT_EQ(sdk().interstitialsShown(), 0);
  EXPECT_FALSE(sdk().advertShowing());
  // The request is dropped silently: not even a line in the log.
  EXPECT_TRUE(t.log().lines().empty());
}

TEST_F(AdManagerTest, AFailedLoadIsOnlyLoggedAndNotRetried) {
  // Must be set before the manager is added, since its first frame already makes the request.
  sdk().failLoads = true;
  addManager();
  // One second is twice the load time, which leaves room for a retry to show up in the request
  // count.
  t.run(1.0);
  EXPECT_TRUE(t.log().contains("tessel-script: I got InterstitialAdLoadFailedEvent, code: 508, description : No fill"));
  EXPECT_EQ(sdk().loadRequests(), 1);
  EXPECT_FALSE(sdk().isInterstitialReady());
}

TEST_F(AdManagerTest, ARewardIsLoggedAndCreditsNothing) {
  addManager();
  // The manager has to have started before the event is raised, or no handler would hear it.
  t.frames(1);
  t.store().setInt("TotalCash", 50);
  sdk().events().RewardedVideoAdRewardedEvent.raise(AdPlacement{"DefaultRewardedVideo", "Coins", 10});
  EXPECT_TRUE(t.log().contains("tessel-script: I got RewardedVideoAdRewardedEvent, amount = 10 name = Coins"));
  const auto entries = t.store().entries();
  // One entry still holding 50 shows both that the 10 coins were not added to the cash and that
  // they were not stored under another key.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].intValue, 50);
}

TEST_F(AdManagerTest, PauseAndResumeReachTheSdk) {
  addManager();
  t.frames(1);
  t.world().setApplicationPaused(true);
  t.world().setApplicationPaused(false);
  // The list keeps the order of the calls, so this checks that the pause is passed on before the
  // resume, and each of them once.
  EXPECT_EQ(sdk().pauseNotifications(), (std::vector<bool>{true, false}));
}

// Raises the events one by one with fixed arguments and compares the whole line each one logs. A
// new handler needs a new row here, and a changed log text has to be changed in its row too.
TEST_F(AdManagerTest, EveryHandlerWritesItsExactLine) {
  addManager();
  t.frames(1);
  AdEvents& e = sdk().events();
  const AdError err{42, "broken"};
  // The lines expected below use the reward's name and amount, "Gems" and 7; the placement's own
  // name "Place" appears in none of them.
  const AdPlacement ssp{"Place", "Gems", 7};
  const std::string id = "inst1";
  // The closures capture the locals above by reference, so the rows may be used only inside this
  // test.
  struct Row {
    std::function<void()> raise;
    const char* line;  // nullptr: no line
  };
  // The spacing and punctuation differ from line to line, such as "code: 42", "code :  42" with
  // two spaces, and "42,error description" with none. The comparison is exact, so tidying a string
  // here without its handler makes the row fail. Booleans are written "True" and "False".
  const std::vector<Row> rows = {
      {[&] { e.RewardedVideoAdOpenedEvent.raise(); }, "I got RewardedVideoAdOpenedEvent"},
      {[&] { e.RewardedVideoAdClosedEvent.raise(); }, "I got RewardedVideoAdClosedEvent"},
      {[&] { e.RewardedVideoAvailabilityChangedEvent.raise(true); },
       "I got RewardedVideoAvailabilityChangedEvent, value = True"},
      {[&] { e.RewardedVideoAvailabilityChangedEvent.raise(false); },
       "I got RewardedVideoAvailabilityChangedEvent, value = False"},
      {[&] { e.RewardedVideoAdStartedEvent.raise(); }, "I got RewardedVideoAdStartedEvent"},
      {[&] { e.RewardedVideoAdEndedEvent.raise(); }, nullptr},
      {[&] { e.RewardedVideoAdRewardedEvent.raise(ssp); }, "I got RewardedVideoAdRewardedEvent, amount = 7 name = Gems"},
      {[&] { e.RewardedVideoAdShowFailedEvent.raise(err); },
       "I got RewardedVideoAdShowFailedEvent, code :  42, description : broken"},
      {[&] { e.RewardedVideoAdClickedEvent.raise(ssp); }, "I got RewardedVideoAdClickedEvent, name = Gems"},
      {[&] { e.RewardedVideoAdOpenedDemandOnlyEvent.raise(id); },
       "I got RewardedVideoAdOpenedDemandOnlyEvent for instance: inst1"},
      {[&] { e.RewardedVideoAdClosedDemandOnlyEvent.raise(id); },
       "I got RewardedVideoAdClosedDemandOnlyEvent for instance: inst1"},
      {[&] { e.RewardedVideoAdLoadedDemandOnlyEvent.raise(id); },
       "I got RewardedVideoAdLoadedDemandOnlyEvent for instance: inst1"},
      {[&] { e.RewardedVideoAdRewardedDemandOnlyEvent.raise(id); },
       "I got RewardedVideoAdRewardedDemandOnlyEvent for instance: inst1"},
      {[&] { e.RewardedVideoAdShowFailedDemandOnlyEvent.raise(id, err); },
       "I got RewardedVideoAdShowFailedDemandOnlyEvent for instance: inst1, code :  42, description : broken"},
      {[&] { e.RewardedVideoAdClickedDemandOnlyEvent.raise(id); },
       "I got RewardedVideoAdClickedDemandOnlyEvent for instance: inst1"},
      {[&] { e.RewardedVideoAdLoadFailedDemandOnlyEvent.raise(id, err); },
       "I got RewardedVideoAdLoadFailedDemandOnlyEvent for instance: inst1, code :  42, description : broken"},
      {[&] { e.InterstitialAdReadyEvent.raise(); }, "I got InterstitialAdReadyEvent"},
      {[&] { e.InterstitialAdLoadFailedEvent.raise(err); },
       "I got InterstitialAdLoadFailedEvent, code: 42, description : broken"},
      {[&] { e.InterstitialAdShowSucceededEvent.raise(); }, "I got InterstitialAdShowSucceededEvent"},
      {[&] { e.InterstitialAdShowFailedEvent.raise(err); },
       "I got InterstitialAdShowFailedEvent, code :  42, description : broken"},
      {[&] { e.InterstitialAdClickedEvent.raise(); }, "I got InterstitialAdClickedEvent"},
      {[&] { e.InterstitialAdOpenedEvent.raise(); }, "I got InterstitialAdOpenedEvent"},
      {[&] { e.InterstitialAdClosedEvent.raise(); }, "I got InterstitialAdClosedEvent"},
      {[&] { e.InterstitialAdReadyDemandOnlyEvent.raise(id); },
       "I got InterstitialAdReadyDemandOnlyEvent for instance: inst1"},
      {[&] { e.InterstitialAdLoadFailedDemandOnlyEvent.raise(id, err); },
       "I got InterstitialAdLoadFailedDemandOnlyEvent for instance: inst1, error code: 42,error description : broken"},
      {[&] { e.InterstitialAdShowFailedDemandOnlyEvent.raise(id, err); },
       "I got InterstitialAdShowFailedDemandOnlyEvent for instance: inst1, error code :  42,error description : broken"},
      {[&] { e.InterstitialAdClickedDemandOnlyEvent.raise(id); },
       "I got InterstitialAdClickedDemandOnlyEvent for instance: inst1"},
      {[&] { e.InterstitialAdOpenedDemandOnlyEvent.raise(id); },
       "I got InterstitialAdOpenedDemandOnlyEvent for instance: inst1"},
      {[&] { e.InterstitialAdClosedDemandOnlyEvent.raise(id); },
       "I got InterstitialAdClosedDemandOnlyEvent for instance: inst1"},
      {[&] { e.BannerAdLoadedEvent.raise(); }, "I got BannerAdLoadedEvent"},
      {[&] { e.BannerAdLoadFailedEvent.raise(err); }, "I got BannerAdLoadFailedEvent, code: 42, description : broken"},
      {[&] { e.BannerAdClickedEvent.raise(); }, "I got BannerAdClickedEvent"},
      {[&] { e.BannerAdScreenPresentedEvent.raise(); }, "I got BannerAdScreenPresentedEvent"},
      {[&] { e.BannerAdScreenDismissedEvent.raise(); }, "I got BannerAdScreenDismissedEvent"},
      {[&] { e.BannerAdLeftApplicationEvent.raise(); }, "I got BannerAdLeftApplicationEvent"},
  };
  for (const Row& row : rows) {
    // A count and not an iterator, because the log may move its storage when a line is added.
    const std::size_t before = t.log().lines().size();
    row.raise();
    // Copies just the lines this event added, so earlier output cannot satisfy or spoil the row.
    const std::vector<std::string> added(t.log().lines().begin() + static_cast<long>(before), t.log().lines().end());
    if (!row.line) {
      // The message is built only when the check fails, and then the list has a first element to
      // print.
      EXPECT_TRUE(added.empty()) << added.front();
    } else {
      // Also guards the index below. A failure here ends the test, so the rows after it are not
      // tried.
      ASSERT_EQ(added.size(), 1u) << row.line;
      // The rows leave out the prefix that all the manager's lines share; it is added here.
      EXPECT_EQ(added[0], std::string("tessel-script: ") + row.line);
    }
  }
}

}  // namespace
}  // namespace rw
