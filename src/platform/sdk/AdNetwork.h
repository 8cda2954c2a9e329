#pragma once
// The advertising SDK as the game sees it: interstitial adverts that load in
// the background and show when ready. The World holds one; its state (the
// loaded advert) outlives scenes.
#include <string>

namespace rw {

class World;

class AdNetwork {
 public:
  // The World's advertising SDK (a simulated one is provided on first use).
  static AdNetwork& of(World& world);
  virtual ~AdNetwork() = default;

  virtual void loadInterstitial() = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual void showInterstitial() = 0;
  // How many adverts have been shown (for tests and the summary line).
  virtual int interstitialsShown() const = 0;
};

}  // namespace rw
