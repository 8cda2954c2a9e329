/*
 * Shows an interstitial at once if one is ready; otherwise does nothing.
 */
#include "services/ShowAd.h"

#include "platform/core/World.h"
#include "platform/sdk/AdNetwork.h"

namespace rw {

void ShowAd::reklamGoster() {
  AdNetwork& ads = AdNetwork::of(world());
  if (ads.isInterstitialReady()) ads.showInterstitial();
}

}  // namespace rw
