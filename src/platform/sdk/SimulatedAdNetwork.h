#pragma once
// A local stand-in for the advertising SDK. A requested interstitial is ready
// after a short load time (or fails, when the settings say so); showing it
// opens a full-screen advert panel whose close control works after a few
// seconds; an advert nobody closes goes by itself. Every event is queued and
// delivered at the SDK's place in the frame, on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/SdkPanel.h"

namespace rw {

class GameSettings;

class SimulatedAdNetwork final : public AdNetwork, public FrameSystem {
 public:
  // Error codes the simulated SDK reports.
  static constexpr int kNotInitialised = 510;
  static constexpr int kInvalidAppKey = 501;
  static constexpr int kNoFill = 508;
  static constexpr int kNoAdToShow = 509;

  // Panel object names a script taps.
  static constexpr const char* kPanelName = "AdvertPanel";
  static constexpr const char* kCloseName = "AdvertClose";

  SimulatedAdNetwork();
  // Reads the "ads." settings (load time, failing loads, close timing).
  explicit SimulatedAdNetwork(const GameSettings& settings);

  bool validateIntegration() override;
  void init(const std::string& appKey) override;
  void loadInterstitial() override;
  bool isInterstitialReady() const override { return ready_; }
  void showInterstitial() override;
  void onApplicationPause(bool isPaused) override;
  AdEvents& events() override { return events_; }
  int interstitialsShown() const override { return shown_; }

  // Queues a call for the SDK's next delivery point (how the SDK raises any
  // event, including the rewarded and banner ones it has no adverts for).
  void post(std::function<void()> delivery) { outbox_.push_back(std::move(delivery)); }

  // The advert on screen: closes it as its close control would.
  void closeAdvert();
  bool advertShowing() const { return showing_; }
  SdkPanel& panel() { return panel_; }

  bool initialised() const { return initialised_; }
  bool paused() const { return paused_; }
  // Every pause notification in order (true paused, false resumed).
  const std::vector<bool>& pauseNotifications() const { return pauseNotifications_; }
  // Every call of loadInterstitial, also those that found one loading.
  int loadRequests() const { return loadRequests_; }
  bool loading() const { return loading_; }

  void afterLateUpdate(World& world) override;

  float loadSeconds = 1.0f;        // real seconds until a requested advert is ready
  bool failLoads = false;          // every load ends in InterstitialAdLoadFailedEvent
  float closeDelaySeconds = 3.0f;  // the close control works after this long
  float autoCloseSeconds = 5.0f;   // 0: the advert stays until it is closed

 private:
  void openPanel(World& world);
  void refreshCloseControl();
  void deliver();

  AdEvents events_;
  SdkPanel panel_;
  std::vector<std::function<void()>> outbox_;
  std::vector<bool> pauseNotifications_;
  std::string appKey_;  // kept for the SDK only; never logged
  bool validated_ = false;
  bool initialised_ = false;
  bool paused_ = false;
  bool loading_ = false;
  bool ready_ = false;
  bool showPending_ = false;  // shown, panel not yet on screen
  bool showing_ = false;
  double loadLeft_ = 0;
  double shownFor_ = 0;
  int loadRequests_ = 0;
  int shown_ = 0;
};

}  // namespace rw
