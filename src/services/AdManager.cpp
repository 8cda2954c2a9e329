/*
 * Connects the ad network to the log and keeps interstitials coming: awake settles the app key,
 * onEnable hands the handlers to the network, and start initialises it and asks for the first
 * interstitial. From then on the network drives everything through static handlers, which at most
 * write a log line, except that closing an interstitial also requests the next. The handlers have
 * to be subscribed before init for early events to be seen, which holds as long as onEnable runs
 * before start.
 */
#include "services/AdManager.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/core/EngineVersion.h"
#include "platform/sdk/GameSettings.h"

namespace rw {
namespace {

// Spells the flag as a word, where std::to_string would give 1 or 0.
const char* boolText(bool value) { return value ? "True" : "False"; }

// The handlers log through here, so their lines share one prefix with those of start and can be
// filtered together.
void got(const std::string& rest) { Log::info("tessel-script: I got " + rest); }

// The caller supplies both labels because their wording and spacing differ between events. Code 5
// with the labels ", code: " and ", description : " gives ", code: 5, description : " and then the
// network's text.
std::string errorText(const char* codeLabel, const AdError& error, const char* descriptionLabel) {
  return codeLabel + std::to_string(error.code) + descriptionLabel + error.description;
}

}  // namespace

void AdManager::awake() {
  // A key set on the component wins, and the setting is read only when that one is empty. It has
  // to happen before start, which passes the key on.
  if (appKey.empty()) appKey = GameSettings::of(world()).getString("ads.app_key");
}

void AdManager::start() {
  AdNetwork& ads = AdNetwork::of(world());
  Log::info("tessel-script: Adwell.Agent.validateIntegration");
  // Nothing is read back from this check, so init follows whatever it finds.
  ads.validateIntegration();
  Log::info(std::string("tessel-script: tessel version") + kEngineVersion);
  Log::info("tessel-script: Adwell.Agent.init");
  // The load request comes after init, so it reaches a network that already has its key.
  ads.init(appKey);
  ads.loadInterstitial();
}

void AdManager::onEnable() {
  // The handlers hold the World only: the SDK keeps them after this scene.
  World& w = world();
  // Taken by reference, so the subscriptions land in the network's own events and not in a copy.
  AdEvents& e = AdNetwork::of(w).events();
  // Static members are passed as plain function pointers, so no AdManager is held and an event can
  // still arrive after this component is gone.
  e.RewardedVideoAdOpenedEvent.subscribe(&RewardedVideoAdOpenedEvent);
  e.RewardedVideoAdClosedEvent.subscribe(&RewardedVideoAdClosedEvent);
  e.RewardedVideoAvailabilityChangedEvent.subscribe(&RewardedVideoAvailabilityChangedEvent);
  e.RewardedVideoAdStartedEvent.subscribe(&RewardedVideoAdStartedEvent);
  e.RewardedVideoAdEndedEvent.subscribe(&RewardedVideoAdEndedEvent);
  e.RewardedVideoAdRewardedEvent.subscribe(&RewardedVideoAdRewardedEvent);
  e.RewardedVideoAdShowFailedEvent.subscribe(&RewardedVideoAdShowFailedEvent);
  e.RewardedVideoAdClickedEvent.subscribe(&RewardedVideoAdClickedEvent);
  // The DemandOnly handlers receive an instance id, which tells the log lines of several ad
  // instances apart.
  e.RewardedVideoAdOpenedDemandOnlyEvent.subscribe(&RewardedVideoAdOpenedDemandOnlyEvent);
  e.RewardedVideoAdClosedDemandOnlyEvent.subscribe(&RewardedVideoAdClosedDemandOnlyEvent);
  e.RewardedVideoAdLoadedDemandOnlyEvent.subscribe(&RewardedVideoAdLoadedDemandOnlyEvent);
  e.RewardedVideoAdRewardedDemandOnlyEvent.subscribe(&RewardedVideoAdRewardedDemandOnlyEvent);
  e.RewardedVideoAdShowFailedDemandOnlyEvent.subscribe(&RewardedVideoAdShowFailedDemandOnlyEvent);
  e.RewardedVideoAdClickedDemandOnlyEvent.subscribe(&RewardedVideoAdClickedDemandOnlyEvent);
  e.RewardedVideoAdLoadFailedDemandOnlyEvent.subscribe(&RewardedVideoAdLoadFailedDemandOnlyEvent);
  e.InterstitialAdReadyEvent.subscribe(&InterstitialAdReadyEvent);
  e.InterstitialAdLoadFailedEvent.subscribe(&InterstitialAdLoadFailedEvent);
  e.InterstitialAdShowSucceededEvent.subscribe(&InterstitialAdShowSucceededEvent);
  e.InterstitialAdShowFailedEvent.subscribe(&InterstitialAdShowFailedEvent);
  e.InterstitialAdClickedEvent.subscribe(&InterstitialAdClickedEvent);
  e.InterstitialAdOpenedEvent.subscribe(&InterstitialAdOpenedEvent);
  // This handler needs the World to reach the network again. The lambda captures w by reference
  // and not this, so the World, but not the component, has to outlive the subscription.
  e.InterstitialAdClosedEvent.subscribe([&w] { InterstitialAdClosedEvent(w); });
  e.InterstitialAdReadyDemandOnlyEvent.subscribe(&InterstitialAdReadyDemandOnlyEvent);
  e.InterstitialAdLoadFailedDemandOnlyEvent.subscribe(&InterstitialAdLoadFailedDemandOnlyEvent);
  e.InterstitialAdShowFailedDemandOnlyEvent.subscribe(&InterstitialAdShowFailedDemandOnlyEvent);
  e.InterstitialAdClickedDemandOnlyEvent.subscribe(&InterstitialAdClickedDemandOnlyEvent);
  e.InterstitialAdOpenedDemandOnlyEvent.subscribe(&InterstitialAdOpenedDemandOnlyEvent);
  e.InterstitialAdClosedDemandOnlyEvent.subscribe(&InterstitialAdClosedDemandOnlyEvent);
  e.BannerAdLoadedEvent.subscribe(&BannerAdLoadedEvent);
  e.BannerAdLoadFailedEvent.subscribe(&BannerAdLoadFailedEvent);
  e.BannerAdClickedEvent.subscribe(&BannerAdClickedEvent);
  e.BannerAdScreenPresentedEvent.subscribe(&BannerAdScreenPresentedEvent);
  e.BannerAdScreenDismissedEvent.subscribe(&BannerAdScreenDismissedEvent);
  e.BannerAdLeftApplicationEvent.subscribe(&BannerAdLeftApplicationEvent);
}

// Both the pause and the resume are passed on, told apart by the flag.
void AdManager::onApplicationPause(bool isPaused) { AdNetwork::of(world()).onApplicationPause(isPaused); }

// --- rewarded video ----------------------------------------------------------

void AdManager::RewardedVideoAdOpenedEvent() { got("RewardedVideoAdOpenedEvent"); }
void AdManager::RewardedVideoAdClosedEvent() { got("RewardedVideoAdClosedEvent"); }
// The flag is logged and not kept, so nothing here can tell later whether a video is available.
void AdManager::RewardedVideoAvailabilityChangedEvent(bool canShowAd) {
  got(std::string("RewardedVideoAvailabilityChangedEvent, value = ") + boolText(canShowAd));
}
void AdManager::RewardedVideoAdStartedEvent() { got("RewardedVideoAdStartedEvent"); }
// Leaves no line, so a log without an ended entry does not mean that the video was cut short.
void AdManager::RewardedVideoAdEndedEvent() {}
// Logs the reward without crediting anything. An amount of 50 named coins reads "amount = 50 name
// = coins".
void AdManager::RewardedVideoAdRewardedEvent(const AdPlacement& ssp) {
  got("RewardedVideoAdRewardedEvent, amount = " + std::to_string(ssp.rewardAmount) + " name = " + ssp.rewardName);
}
// The code label has a space before its colon and two after it, while some other failures are
// spelled differently, so one search text does not find them all.
void AdManager::RewardedVideoAdShowFailedEvent(const AdError& error) {
  got("RewardedVideoAdShowFailedEvent" + errorText(", code :  ", error, ", description : "));
}
void AdManager::RewardedVideoAdClickedEvent(const AdPlacement& ssp) {
  got("RewardedVideoAdClickedEvent, name = " + ssp.rewardName);
}
void AdManager::RewardedVideoAdOpenedDemandOnlyEvent(const std::string& instanceId) {
  got("RewardedVideoAdOpenedDemandOnlyEvent for instance: " + instanceId);
}
void AdManager::RewardedVideoAdClosedDemandOnlyEvent(const std::string& instanceId) {
  got("RewardedVideoAdClosedDemandOnlyEvent for instance: " + instanceId);
}
void AdManager::RewardedVideoAdLoadedDemandOnlyEvent(const std::string& instanceId) {
  got("RewardedVideoAdLoadedDemandOnlyEvent for instance: " + instanceId);
}
void AdManager::RewardedVideoAdRewardedDemandOnlyEvent(const std::string& instanceId) {
  got("RewardedVideoAdRewardedDemandOnlyEvent for instance: " + instanceId);
}
// The instance id comes before the error, so a line reads "for instance: 7, code :  3, description
// : " and then the text.
void AdManager::RewardedVideoAdShowFailedDemandOnlyEvent(const std::string& instanceId, const AdError& error) {
  got("RewardedVideoAdShowFailedDemandOnlyEvent for instance: " + instanceId +
      errorText(", code :  ", error, ", description : "));
}
void AdManager::RewardedVideoAdClickedDemandOnlyEvent(const std::string& instanceId) {
  got("RewardedVideoAdClickedDemandOnlyEvent for instance: " + instanceId);
}
void AdManager::RewardedVideoAdLoadFailedDemandOnlyEvent(const std::string& instanceId, const AdError& error) {
  got("RewardedVideoAdLoadFailedDemandOnlyEvent for instance: " + instanceId +
      errorText(", code :  ", error, ", description : "));
}

// --- interstitial ------------------------------------------------------------

void AdManager::InterstitialAdReadyEvent() { got("InterstitialAdReadyEvent"); }
// A failed load is logged without a new attempt; the next request comes from a closed interstitial
// or another start.
void AdManager::InterstitialAdLoadFailedEvent(const AdError& error) {
  got("InterstitialAdLoadFailedEvent" + errorText(", code: ", error, ", description : "));
}
void AdManager::InterstitialAdShowSucceededEvent() { got("InterstitialAdShowSucceededEvent"); }
// Unlike a close, a failed show requests no new interstitial.
void AdManager::InterstitialAdShowFailedEvent(const AdError& error) {
  got("InterstitialAdShowFailedEvent" + errorText(", code :  ", error, ", description : "));
}
void AdManager::InterstitialAdClickedEvent() { got("InterstitialAdClickedEvent"); }
void AdManager::InterstitialAdOpenedEvent() { got("InterstitialAdOpenedEvent"); }
// Static like the other handlers, so the World comes in as an argument. An interstitial is used up
// once shown, and asking for the next one right at the close gives it the longest time to load.
void AdManager::InterstitialAdClosedEvent(World& world) {
  got("InterstitialAdClosedEvent");
  AdNetwork::of(world).loadInterstitial();
}
void AdManager::InterstitialAdReadyDemandOnlyEvent(const std::string& instanceId) {
  got("InterstitialAdReadyDemandOnlyEvent for instance: " + instanceId);
}
// The labels here say "error code" and "error description", with no space after the second comma,
// unlike the handler without an instance.
void AdManager::InterstitialAdLoadFailedDemandOnlyEvent(const std::string& instanceId, const AdError& error) {
  got("InterstitialAdLoadFailedDemandOnlyEvent for instance: " + instanceId +
      errorText(", error code: ", error, ",error description : "));
}
void AdManager::InterstitialAdShowFailedDemandOnlyEvent(const std::string& instanceId, const AdError& error) {
  got("InterstitialAdShowFailedDemandOnlyEvent for instance: " + instanceId +
      errorText(", error code :  ", error, ",error description : "));
}
void AdManager::InterstitialAdClickedDemandOnlyEvent(const std::string& instanceId) {
  got("InterstitialAdClickedDemandOnlyEvent for instance: " + instanceId);
}
void AdManager::InterstitialAdOpenedDemandOnlyEvent(const std::string& instanceId) {
  got("InterstitialAdOpenedDemandOnlyEvent for instance: " + instanceId);
}
// Only logs, so closing an ad of this kind does not load its instance again, as the plain
// interstitial's close does.
void AdManager::InterstitialAdClosedDemandOnlyEvent(const std::string& instanceId) {
  got("InterstitialAdClosedDemandOnlyEvent for instance: " + instanceId);
}

// --- banner ------------------------------------------------------------------

void AdManager::BannerAdLoadedEvent() { got("BannerAdLoadedEvent"); }
// Only a record of the failure: this class neither requests banners nor retries them.
void AdManager::BannerAdLoadFailedEvent(const AdError& error) {
  got("BannerAdLoadFailedEvent" + errorText(", code: ", error, ", description : "));
}
void AdManager::BannerAdClickedEvent() { got("BannerAdClickedEvent"); }
void AdManager::BannerAdScreenPresentedEvent() { got("BannerAdScreenPresentedEvent"); }
void AdManager::BannerAdScreenDismissedEvent() { got("BannerAdScreenDismissedEvent"); }
// Only logged; a pause of the application is handled separately, in onApplicationPause.
void AdManager::BannerAdLeftApplicationEvent() { got("BannerAdLeftApplicationEvent"); }

}  // namespace rw
