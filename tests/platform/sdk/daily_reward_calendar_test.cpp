/*
 * Drives the seven-day reward calendar in a World whose device clock is set by hand, so days pass
 * without waiting. The fixture puts an in-memory store and a claim listener into that World first;
 * a test then makes the calendar, moves the clock, asks which day is claimable and claims it.
 * Results are read from three sides: the return values, the list of claims heard, and the keys the
 * calendar wrote to the store.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/sdk/DailyRewardCalendar.h"
#include "platform/sdk/DeviceClock.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace rw {
namespace {

constexpr std::int64_t kDay = DailyRewardCalendar::kDaySeconds;
constexpr std::int64_t kStart = 1'800'000'000;  // device clock, seconds

class CalendarTest : public ::testing::Test {
 protected:
  CalendarTest() {
    world.provide<ProgressStore>(*store);
    clock().setSeconds(kStart);
    DailyRewardCalendar::onClaimPrize(world).subscribe([this](int day) { claims.push_back(day); });
  }
  DeviceClock& clock() { return DeviceClock::of(world); }
  DailyRewardCalendar& makeCalendar() {
    // The scope lives until the function returns, so the rewards are pushed while it is still
    // open.
    World::BuildScope scope(world);
    auto& c = world.createObject("DailyRewards").addComponent<DailyRewardCalendar>();
    // Day d pays d * 100 with sprite cash_d, so a lookup shows which day it came from: day 7 gives
    // 700 and "cash_7".
    for (int d = 1; d <= 7; ++d) c.rewards.push_back({"Cash", d * 100, "cash_" + std::to_string(d)});
    return c;
  }
  void at(std::int64_t secondsAfterStart) { clock().setSeconds(kStart + secondsAfterStart); }

  // Declared before world, so the store handed to the World by reference is destroyed after it.
  std::unique_ptr<ProgressStore> store = ProgressStore::inMemory();
  World world;
  std::vector<int> claims;
};

TEST_F(CalendarTest, DaysFollowTheClockThroughTheWeekAndStartAgain) {
  DailyRewardCalendar& c = makeCalendar();
  EXPECT_EQ(c.claimableDay(), 1);
  for (int day = 1; day <= 7; ++day) {
    // Each claim comes exactly kDay after the one before, which shows that one full day is enough
    // and not a second more is needed.
    at((day - 1) * kDay + 60);
    ASSERT_EQ(c.claimableDay(), day);
    ASSERT_TRUE(c.claimPrize());
    EXPECT_EQ(c.claimableDay(), 0) << "one claim a day";
    EXPECT_FALSE(c.claimPrize());
  }
  // Only the clock moves here and nothing is claimed, so the stored time checked below is still
  // that of day 7, at 6 * kDay + 60.
  at(7 * kDay + 60);
  EXPECT_EQ(c.claimableDay(), 1) << "after day 7 the week starts again";
  EXPECT_EQ(claims, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(store->getInt("LastReward"), 7);
  EXPECT_EQ(store->getString("LastRewardTime"), std::to_string(kStart + 6 * kDay + 60));
}

TEST_F(CalendarTest, AMissedDayStartsTheWeekAgain) {
  DailyRewardCalendar& c = makeCalendar();
  c.claimPrize();
  at(kDay);
  c.claimPrize();
  // The last claim was at kDay, so two full days have passed; the streak that stood at day 2 gives
  // day 1 and not day 3.
  at(kDay + 2 * kDay);
  EXPECT_EQ(c.claimableDay(), 1);
}

TEST_F(CalendarTest, SettingTheClockBackNeverGrantsASecondPrize) {
  DailyRewardCalendar& c = makeCalendar();
  at(5 * kDay);  // forward, claim ...
  ASSERT_TRUE(c.claimPrize());
  for (std::int64_t back : {std::int64_t(-1), -kDay, -3 * kDay, -10 * kDay}) {
    at(5 * kDay + back);  // ... and back again
    EXPECT_EQ(c.claimableDay(), 0) << back;
    EXPECT_FALSE(c.claimPrize());
  }
  // The loop left the clock ten days before the claim, so the wait is longer than an ordinary day.
  EXPECT_GT(c.secondsUntilClaim(), kDay);
  // The refused claims left the stored time alone: 6 * kDay is one day after the claim at 5 *
  // kDay, so day 2 is due.
  at(6 * kDay);
  EXPECT_EQ(c.claimableDay(), 2) << "a whole day after the claim";
  EXPECT_EQ(claims, (std::vector<int>{1}));
}

TEST_F(CalendarTest, ADamagedClaimTimeGrantsNothing) {
  // Both keys are in the store before the calendar is made. An unreadable time gives neither day
  // 4, which would follow the stored 3, nor a fresh day 1.
  store->setString("LastRewardTime", "garbage");
  store->setInt("LastReward", 3);
  DailyRewardCalendar& c = makeCalendar();
  EXPECT_EQ(c.claimableDay(), 0);
}

TEST_F(CalendarTest, RewardsAreLookedUpByDayNumberAndThePanelClaims) {
  DailyRewardCalendar& c = makeCalendar();
  EXPECT_EQ(c.GetReward(1).reward, 100);
  EXPECT_EQ(c.GetReward(7).sprite, "cash_7");
  // Days count from 1, so 0 and 8 lie just outside the list and yield an empty reward.
  EXPECT_EQ(c.GetReward(0).reward, 0);
  EXPECT_EQ(c.GetReward(8).unit, "");
  EXPECT_EQ(DailyRewardCalendar::instance(), &c);

  world.step(1.0 / 60);
  ASSERT_TRUE(c.isOpen()) << "a waiting prize opens the calendar";
  EXPECT_EQ(world.find("DailyRewardDay1")->getComponent<Text>()->text, "Day 1\n100 Cash");
  ASSERT_TRUE(EventSystem::click(world, DailyRewardCalendar::kClaimName));
  EXPECT_EQ(claims, (std::vector<int>{1}));
  EXPECT_EQ(EventSystem::findButton(world, DailyRewardCalendar::kClaimName), nullptr) << "nothing more to claim";
  ASSERT_TRUE(EventSystem::click(world, DailyRewardCalendar::kCloseName));
  EXPECT_FALSE(c.isOpen());
}

TEST_F(CalendarTest, AClaimIsHeardOnlyInItsOwnWorld) {
  DailyRewardCalendar& here = makeCalendar();
  std::unique_ptr<ProgressStore> otherStore = ProgressStore::inMemory();
  World other;
  other.provide<ProgressStore>(*otherStore);
  DeviceClock::of(other).setSeconds(kStart);
  std::vector<int> otherClaims;
  DailyRewardCalendar::onClaimPrize(other).subscribe([&](int day) { otherClaims.push_back(day); });
  // This calendar is given no rewards, and its claim still succeeds and is announced.
  DailyRewardCalendar& there = other.createObject("DailyRewards").addComponent<DailyRewardCalendar>();

  ASSERT_TRUE(here.claimPrize());
  EXPECT_EQ(claims, (std::vector<int>{1}));
  EXPECT_TRUE(otherClaims.empty());
  ASSERT_TRUE(there.claimPrize()) << "the other World keeps its own calendar keys";
  EXPECT_EQ(otherClaims, (std::vector<int>{1}));
  EXPECT_EQ(claims, (std::vector<int>{1}));
}

}  // namespace
}  // namespace rw
