#pragma once
// A local stand-in for the advertising SDK: a load becomes ready after a short
// time; showing it consumes it.
#include "platform/core/FrameSystem.h"
#include "platform/sdk/AdNetwork.h"

namespace rw {

class SimulatedAdNetwork final : public AdNetwork, public FrameSystem {
 public:
  void loadInterstitial() override;
  bool isInterstitialReady() const override { return ready_; }
  void showInterstitial() override;
  int interstitialsShown() const override { return shown_; }

  void afterLateUpdate(World& world) override;

  float loadSeconds = 1.0f;  // real seconds until a requested advert is ready
  bool failLoads = false;

 private:
  bool loading_ = false;
  bool ready_ = false;
  double loadLeft_ = 0;
  int shown_ = 0;
};

}  // namespace rw
