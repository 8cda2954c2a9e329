/*
 * Runs an interstitial through load, ready, pending and showing, with flags that afterLateUpdate
 * moves on once per call. Public calls change flags or queue events and never raise one directly,
 * so a caller gets no event from inside its own call. The queue is emptied at the end of
 * afterLateUpdate, after the state has moved, so handlers see the new state. Loading and showing
 * are tracked apart, so the next advert can load while one is on screen.
 */
#include "platform/sdk/SimulatedAdNetwork.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/sdk/GameSettings.h"

namespace rw {

AdNetwork& AdNetwork::of(World& world) {
  if (auto* a = world.tryGet<AdNetwork>()) return *a;
  auto sim = std::make_unique<SimulatedAdNetwork>(GameSettings::of(world));
  // The reference is taken before the move empties the pointer. The same object is then provided
  // under both types.
  SimulatedAdNetwork& s = *sim;
  world.provide<SimulatedAdNetwork>(std::move(sim));
  return world.provide<AdNetwork>(s);
}

SimulatedAdNetwork::SimulatedAdNetwork() : panel_(kPanelName, kCloseName) {
  panel_.onCloseTapped = [this] { closeAdvert(); };
  panel_.onBackdropTapped = [this] {
    if (showing_) post([this] { events_.InterstitialAdClickedEvent.raise(); });
  };
}

SimulatedAdNetwork::SimulatedAdNetwork(const GameSettings& settings) : SimulatedAdNetwork() {
  loadSeconds = static_cast<float>(settings.getNumber("ads.load_seconds", loadSeconds));
  failLoads = settings.getBool("ads.fail_loads", failLoads);
  closeDelaySeconds = static_cast<float>(settings.getNumber("ads.close_delay_seconds", closeDelaySeconds));
  autoCloseSeconds = static_cast<float>(settings.getNumber("ads.auto_close_seconds", autoCloseSeconds));
}

bool SimulatedAdNetwork::validateIntegration() {
  validated_ = true;
  return true;
}

void SimulatedAdNetwork::init(const std::string& appKey) {
  appKey_ = appKey;
  initialised_ = true;
}

void SimulatedAdNetwork::loadInterstitial() {
  // Counted before the checks, so refused and repeated requests count too.
  ++loadRequests_;
  if (ready_ || loading_) return;  // one advert at a time
  if (!initialised_ || appKey_.empty()) {
    // A missing init is reported ahead of an empty key. The error is captured by value because it
    // is delivered after this call has returned.
    const AdError error = !initialised_ ? AdError{kNotInitialised, "The SDK is not initialised"}
                                        : AdError{kInvalidAppKey, "Invalid application key"};
    post([this, error] { events_.InterstitialAdLoadFailedEvent.raise(error); });
    return;
  }
  loading_ = true;
  loadLeft_ = loadSeconds;
}

void SimulatedAdNetwork::showInterstitial() {
  if (!ready_) {
    post([this] { events_.InterstitialAdShowFailedEvent.raise(AdError{kNoAdToShow, "No ads to show"}); });
    return;
  }
  // The advert is used up at once, so a second call in the same frame fails with kNoAdToShow.
  ready_ = false;
  ++shown_;
  showPending_ = true;  // the panel goes up at the SDK's place in the frame
}

void SimulatedAdNetwork::onApplicationPause(bool isPaused) {
  paused_ = isPaused;
  pauseNotifications_.push_back(isPaused);
}

void SimulatedAdNetwork::closeAdvert() {
  // This guard gives one closed event per advert, however many of the close control, the timer and
  // outside callers ask for it. An advert still pending is not affected.
  if (!showing_) return;
  showing_ = false;
  panel_.close();
  post([this] { events_.InterstitialAdClosedEvent.raise(); });
}

void SimulatedAdNetwork::openPanel(World& world) {
  panel_.open(world, "Advertisement", {"Rotwave Zombie Survival Pack", "Tap to learn more"});
  // Must be reset before the close control is refreshed, or the last advert's time would make it
  // usable at once.
  shownFor_ = 0;
  showing_ = true;
  refreshCloseControl();
  post([this] {
    events_.InterstitialAdOpenedEvent.raise();
    events_.InterstitialAdShowSucceededEvent.raise();
  });
}

void SimulatedAdNetwork::refreshCloseControl() {
  // Until the close control works it counts the seconds down.
  const bool usable = shownFor_ >= closeDelaySeconds;
  panel_.setCloseUsable(usable);
  // Rounded up, so with a delay of 3 the label reads "3" at 0.4 seconds and "1" at 2.5. It cannot
  // read "0" while the control is unusable.
  panel_.setCloseLabel(usable ? "X" : std::to_string(static_cast<int>(std::ceil(closeDelaySeconds - shownFor_))));
}

void SimulatedAdNetwork::afterLateUpdate(World& world) {
  // A paused application gets no SDK time: nothing loads or counts down.
  const double dt = paused_ ? 0.0 : world.time().unscaledDeltaTime();
  // The frame that opens the panel adds nothing to its time on screen; counting starts with the
  // next one.
  if (showPending_) {
    showPending_ = false;
    openPanel(world);
  } else if (showing_) {
    shownFor_ += dt;
    if (!panel_.isOpen() && panel_.root()) {
      closeAdvert();  // something else hid the panel: the advert is over
    } else {
      refreshCloseControl();
      if (autoCloseSeconds > 0 && shownFor_ >= autoCloseSeconds) closeAdvert();
    }
  }
  if (loading_) {
    loadLeft_ -= dt;
    if (loadLeft_ <= 0) {
      loading_ = false;
      if (failLoads) {
        post([this] { events_.InterstitialAdLoadFailedEvent.raise(AdError{kNoFill, "No fill"}); });
      } else {
        // Set before the event goes out, so a handler can show the advert straight away; its panel
        // then opens on the next frame.
        ready_ = true;
        post([this] { events_.InterstitialAdReadyEvent.raise(); });
      }
    }
  }
  deliver();
}

void SimulatedAdNetwork::deliver() {
  // Handlers may call the SDK again; what they post waits for the next frame.
  std::vector<std::function<void()>> due;
  // Swapping first lets handlers post without growing the vector that the loop is walking.
  due.swap(outbox_);
  for (auto& d : due) d();
}

}  // namespace rw
