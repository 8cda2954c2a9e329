#pragma once
// The advertising SDK as the game sees it: interstitial adverts that load in
// the background and show when ready, and the events the SDK raises for
// interstitials, rewarded videos and banners. The World holds one; its state
// (initialisation, the loaded advert, the subscribed handlers) outlives scenes.
#include <string>

#include "platform/sdk/SdkEvent.h"

namespace rw {

class World;

// Why a load or a show failed.
struct AdError {
  int code = 0;
  std::string description;
};

// A rewarded-video placement and what it rewards.
struct AdPlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

// Every event the SDK raises, always on the main thread.
struct AdEvents {
  SdkEvent<> RewardedVideoAdOpenedEvent;
  SdkEvent<> RewardedVideoAdClosedEvent;
  SdkEvent<bool> RewardedVideoAvailabilityChangedEvent;
  SdkEvent<> RewardedVideoAdStartedEvent;
  SdkEvent<> RewardedVideoAdEndedEvent;
  SdkEvent<const AdPlacement&> RewardedVideoAdRewardedEvent;
  SdkEvent<const AdError&> RewardedVideoAdShowFailedEvent;
  SdkEvent<const AdPlacement&> RewardedVideoAdClickedEvent;
  SdkEvent<const std::string&> RewardedVideoAdOpenedDemandOnlyEvent;
  SdkEvent<const std::string&> RewardedVideoAdClosedDemandOnlyEvent;
  SdkEvent<const std::string&> RewardedVideoAdLoadedDemandOnlyEvent;
  SdkEvent<const std::string&> RewardedVideoAdRewardedDemandOnlyEvent;
  SdkEvent<const std::string&, const AdError&> RewardedVideoAdShowFailedDemandOnlyEvent;
  SdkEvent<const std::string&> RewardedVideoAdClickedDemandOnlyEvent;
  SdkEvent<const std::string&, const AdError&> RewardedVideoAdLoadFailedDemandOnlyEvent;
  SdkEvent<> InterstitialAdReadyEvent;
  SdkEvent<const AdError&> InterstitialAdLoadFailedEvent;
  SdkEvent<> InterstitialAdShowSucceededEvent;
  SdkEvent<const AdError&> InterstitialAdShowFailedEvent;
  SdkEvent<> InterstitialAdClickedEvent;
  SdkEvent<> InterstitialAdOpenedEvent;
  SdkEvent<> InterstitialAdClosedEvent;
  SdkEvent<const std::string&> InterstitialAdReadyDemandOnlyEvent;
  SdkEvent<const std::string&, const AdError&> InterstitialAdLoadFailedDemandOnlyEvent;
  SdkEvent<const std::string&, const AdError&> InterstitialAdShowFailedDemandOnlyEvent;
  SdkEvent<const std::string&> InterstitialAdClickedDemandOnlyEvent;
  SdkEvent<const std::string&> InterstitialAdOpenedDemandOnlyEvent;
  SdkEvent<const std::string&> InterstitialAdClosedDemandOnlyEvent;
  SdkEvent<> BannerAdLoadedEvent;
  SdkEvent<const AdError&> BannerAdLoadFailedEvent;
  SdkEvent<> BannerAdClickedEvent;
  SdkEvent<> BannerAdScreenPresentedEvent;
  SdkEvent<> BannerAdScreenDismissedEvent;
  SdkEvent<> BannerAdLeftApplicationEvent;
};

class AdNetwork {
 public:
  // The World's advertising SDK (a simulated one with the default settings
  // is provided on first use).
  static AdNetwork& of(World& world);
  virtual ~AdNetwork() = default;

  // Checks that the SDK is set up; true when it is.
  virtual bool validateIntegration() = 0;
  // Starts the SDK with the application key; may be called again.
  virtual void init(const std::string& appKey) = 0;
  virtual void loadInterstitial() = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual void showInterstitial() = 0;
  virtual void onApplicationPause(bool isPaused) = 0;
  virtual AdEvents& events() = 0;

  // How many adverts have been shown (for tests and the summary line).
  virtual int interstitialsShown() const = 0;
};

}  // namespace rw
