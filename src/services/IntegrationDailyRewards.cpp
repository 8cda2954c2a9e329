/*
 * Subscribes to the calendar's claim event; a claim looks up the day's reward, adds it to the
 * stored balance and starts a routine that redraws the cash text. The balance is stored before
 * that routine starts, so the later redraw can find the new total.
 */
#include "services/IntegrationDailyRewards.h"

#include <string>

#include "menus/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/DailyRewardCalendar.h"
#include "platform/store/ProgressStore.h"
#include "services/CashMath.h"

namespace rw {

void IntegrationDailyRewards::onEnable() {
  Ref<IntegrationDailyRewards> self(this);
  subscription_ = DailyRewardCalendar::onClaimPrize(world()).subscribe([self](int day) {
    if (IntegrationDailyRewards* me = self.get()) me->OnClaimPrizeDailyRewards(day);
  });
}

void IntegrationDailyRewards::onDisable() {
  DailyRewardCalendar::onClaimPrize(world()).unsubscribe(subscription_);
  subscription_ = 0;
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
  const DailyRewardCalendar* calendar = DailyRewardCalendar::instance();
  // With no calendar a default-built reward stands in, and the rest of the method still runs.
  const DailyReward reward = calendar ? calendar->GetReward(day) : DailyReward{};
  Log::info(reward.unit);
  Log::info(std::to_string(reward.reward));
  ProgressStore& store = world().get<ProgressStore>();
  // A balance near the top stays at the top rather than wrapping negative.
  const int cash = saturatingAdd(store.getInt("TotalCash", 0), reward.reward);
  store.setInt("TotalCash", cash);
  Log::info("TotalCash" + std::to_string(cash));
  DailyCashShow();
}

void IntegrationDailyRewards::DailyCashShow() { startRoutine(dailyCashShow()); }

Routine IntegrationDailyRewards::dailyCashShow() {
  co_await waitSeconds(2.5);
  // The menu is looked up after the wait, since it may have changed during those 2.5 seconds.
  if (UIManager* ui = UIManager::instance()) ui->showCash();
}

}  // namespace rw
