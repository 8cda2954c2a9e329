#pragma once
// Turns a claimed daily prize into cash: adds the day's reward to
// "TotalCash" and refreshes the main menu's cash text a moment later.
#include "platform/core/Component.h"
#include "platform/sdk/SdkEvent.h"

namespace rw {

class IntegrationDailyRewards final : public Component {
 public:
  // Listens to the calendar's claim-prize event only while enabled.
  void onEnable() override;
  void onDisable() override;

  void OnClaimPrizeDailyRewards(int day);
  void DailyCashShow();

 private:
  Routine dailyCashShow();
  SdkEvent<int>::Subscription subscription_ = 0;
};

}  // namespace rw
