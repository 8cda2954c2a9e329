/*
 * Follows a daily prize from the claim to the stored cash and on to the menu text. The fixture
 * wires a calendar, a text, the menu manager and the integration component in one world; tests
 * claim through the calendar or call the integration directly with a day number, then step game
 * time past the refresh delay. The cash is stored at once, while the text changes later. The last
 * test checks the capped addition by itself.
 */
#include <gtest/gtest.h>

#include <limits>

#include "menus/UIManager.h"
#include "platform/sdk/DailyRewardCalendar.h"
#include "platform/sdk/DeviceClock.h"
#include "platform/ui/Graphic.h"
#include "services/CashMath.h"
#include "services/IntegrationDailyRewards.h"
#include "support/TestWorld.h"

namespace rw {
namespace {

// The main menu's daily prize: the calendar, the cash text of the menu and
// the component that turns a claimed prize into cash.
class DailyPrizeTest : public ::testing::Test {
 protected:
  DailyPrizeTest() {
    World& w = t.world();
    DeviceClock::of(w).setSeconds(1'800'000'000);
    // Stays open until the constructor returns, so the rewards and RewardText are in place before
    // the components' creation steps run.
    World::BuildScope scope(w);
    calendar = &w.createObject("DailyRewards").addComponent<DailyRewardCalendar>();
    // Days count from 1 in the claim call: day 1 pays 100, day 2 pays 250 and day 7 pays 2500.
    calendar->rewards = {{"Cash", 100, ""}, {"Cash", 250, ""}, {"Cash", 500, ""}, {"Cash", 750, ""},
                         {"Cash", 1000, ""}, {"Cash", 1500, ""}, {"Cash", 2500, ""}};
    cashText = &w.createObject("Cash").addComponent<Text>();
    // The menu's own creation steps are not under test; only its cash text.
    ui = &w.createObject("UIManager").addComponent<UIManager>();
    ui->RewardText = Ref<Text>(cashText);
    integration = &w.createObject("DailyRewardsIntegration").addComponent<IntegrationDailyRewards>();
  }
  test::TestWorld t;
  DailyRewardCalendar* calendar = nullptr;
  Text* cashText = nullptr;
  UIManager* ui = nullptr;
  IntegrationDailyRewards* integration = nullptr;
};

TEST_F(DailyPrizeTest, AClaimAddsTheDaysRewardAndTheMenuShowsItLater) {
  t.frames(1);
  // A marker text, so an early refresh would be noticed.
  cashText->text = "before";
  ASSERT_TRUE(calendar->claimPrize());
  EXPECT_EQ(t.store().getInt("TotalCash"), 100);
  EXPECT_TRUE(t.log().contains("Cash"));
  EXPECT_TRUE(t.log().contains("100"));
  EXPECT_TRUE(t.log().contains("TotalCash100"));
  // The two runs bracket the delay: no refresh by 2.4 s, done by 2.6 s.
  t.run(2.4);
  EXPECT_EQ(cashText->text, "before");
  t.run(0.2);
  EXPECT_EQ(cashText->text, "100");
}

TEST_F(DailyPrizeTest, TwoClaimsInsideTheDelayAddBothAndRefreshTwice) {
  t.store().setInt("TotalCash", 40);
  t.frames(1);
  integration->OnClaimPrizeDailyRewards(2);
  t.run(1.0);
  integration->OnClaimPrizeDailyRewards(3);
  EXPECT_EQ(t.store().getInt("TotalCash"), 40 + 250 + 500);
  // Now 2.6 s after the first claim but 1.6 s after the second, so just the first refresh has run.
  // It already shows both prizes: 40 + 250 + 500 = 790.
  t.run(1.6);
  EXPECT_EQ(cashText->text, "790") << "each refresh shows the balance at that moment";
  t.store().setInt("TotalCash", 1);  // a purchase in between
  // At 3.6 s the second refresh is due too, and it reads the store again instead of showing a sum
  // remembered from the claim.
  t.run(1.0);
  EXPECT_EQ(cashText->text, "1");
}

TEST_F(DailyPrizeTest, AClaimWhileDisabledChangesNothing) {
  t.frames(1);
  integration->setEnabled(false);
  // The calendar still accepts the claim, but no cash key is written, not even a zero.
  ASSERT_TRUE(calendar->claimPrize());
  t.run(3);
  EXPECT_FALSE(t.store().hasKey("TotalCash"));
  integration->setEnabled(true);
  integration->OnClaimPrizeDailyRewards(1);
  // A balance of 100 and not 200 shows that enabling the component does not pay the missed prize
  // afterwards.
  EXPECT_EQ(t.store().getInt("TotalCash"), 100);
}

TEST_F(DailyPrizeTest, CashStopsAtTheLargestBalanceInsteadOfWrapping) {
  const int max = std::numeric_limits<int>::max();
  // Day 1 pays 100 with room for 50, so the sum is capped; the day 7 claim then starts from the
  // cap itself.
  t.store().setInt("TotalCash", max - 50);
  t.frames(1);
  integration->OnClaimPrizeDailyRewards(1);
  EXPECT_EQ(t.store().getInt("TotalCash"), max);
  EXPECT_TRUE(t.log().contains("TotalCash" + std::to_string(max)));
  integration->OnClaimPrizeDailyRewards(7);
  EXPECT_EQ(t.store().getInt("TotalCash"), max);
}

TEST(CashMath, SaturatingAdd) {
  const int max = std::numeric_limits<int>::max();
  const int min = std::numeric_limits<int>::min();
  struct Case {
    int balance, amount, sum;
  };
  // Adding 5 to max - 5 lands exactly on the limit and 6 passes it by one. The last case mixes
  // signs, which cannot overflow: 2147483647 - 2147483648 = -1.
  for (const Case& c : {Case{0, 100, 100}, Case{max, 1, max}, Case{max - 5, 5, max}, Case{max - 5, 6, max},
                        Case{min, -1, min}, Case{-10, 25, 15}, Case{max, min, -1}}) {
    EXPECT_EQ(saturatingAdd(c.balance, c.amount), c.sum) << c.balance << " + " << c.amount;
  }
}

}  // namespace
}  // namespace rw
