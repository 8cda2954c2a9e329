#pragma once
// Starts the advertising SDK with the application key, keeps one
// interstitial loaded and writes every SDK event to the debug log. Rewarded
// and banner events are only logged: the game shows neither and credits no
// reward.
#include <string>

#include "platform/core/Component.h"

namespace rw {

struct AdError;
struct AdPlacement;

class AdManager final : public Component {
 public:
  // The SDK's application key. Left empty in the scene, it is taken from the
  // settings file ("ads.app_key") on creation, so no key lives in the code.
  std::string appKey;

  void awake() override;
  void start() override;
  // Every enable adds one more set of handlers; none is ever removed, so a
  // second AdManager (or a second enable) makes each event run twice.
  void onEnable() override;
  void onApplicationPause(bool isPaused) override;

  // The handlers, in the order they are subscribed.
  static void RewardedVideoAdOpenedEvent();
  static void RewardedVideoAdClosedEvent();
  static void RewardedVideoAvailabilityChangedEvent(bool canShowAd);
  static void RewardedVideoAdStartedEvent();
  static void RewardedVideoAdEndedEvent();
  static void RewardedVideoAdRewardedEvent(const AdPlacement& ssp);
  static void RewardedVideoAdShowFailedEvent(const AdError& error);
  static void RewardedVideoAdClickedEvent(const AdPlacement& ssp);
  static void RewardedVideoAdOpenedDemandOnlyEvent(const std::string& instanceId);
  static void RewardedVideoAdClosedDemandOnlyEvent(const std::string& instanceId);
  static void RewardedVideoAdLoadedDemandOnlyEvent(const std::string& instanceId);
  static void RewardedVideoAdRewardedDemandOnlyEvent(const std::string& instanceId);
  static void RewardedVideoAdShowFailedDemandOnlyEvent(const std::string& instanceId, const AdError& error);
  static void RewardedVideoAdClickedDemandOnlyEvent(const std::string& instanceId);
  static void RewardedVideoAdLoadFailedDemandOnlyEvent(const std::string& instanceId, const AdError& error);
  static void InterstitialAdReadyEvent();
  static void InterstitialAdLoadFailedEvent(const AdError& error);
  static void InterstitialAdShowSucceededEvent();
  static void InterstitialAdShowFailedEvent(const AdError& error);
  static void InterstitialAdClickedEvent();
  static void InterstitialAdOpenedEvent();
  // Also asks the SDK for the next interstitial.
  static void InterstitialAdClosedEvent(World& world);
  static void InterstitialAdReadyDemandOnlyEvent(const std::string& instanceId);
  static void InterstitialAdLoadFailedDemandOnlyEvent(const std::string& instanceId, const AdError& error);
  static void InterstitialAdShowFailedDemandOnlyEvent(const std::string& instanceId, const AdError& error);
  static void InterstitialAdClickedDemandOnlyEvent(const std::string& instanceId);
  static void InterstitialAdOpenedDemandOnlyEvent(const std::string& instanceId);
  static void InterstitialAdClosedDemandOnlyEvent(const std::string& instanceId);
  static void BannerAdLoadedEvent();
  static void BannerAdLoadFailedEvent(const AdError& error);
  static void BannerAdClickedEvent();
  static void BannerAdScreenPresentedEvent();
  static void BannerAdScreenDismissedEvent();
  static void BannerAdLeftApplicationEvent();
};

}  // namespace rw
