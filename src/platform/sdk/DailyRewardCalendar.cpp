/*
 * Decides from two stored keys and the device clock which prize day may be claimed, and shows the
 * result on a panel. lastClaim() reads the keys, claimableDay() turns them into a day number, and
 * the panel, the claim button and claimPrize() go by that number. The panel is built once in
 * awake() and kept through Refs; refresh() rewrites its texts, colours and pictures from the
 * current state, so no claim state is cached in the component.
 */
#include "platform/sdk/DailyRewardCalendar.h"

#include <charconv>

#include "platform/core/World.h"
#include "platform/sdk/DeviceClock.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw {

Ref<DailyRewardCalendar> DailyRewardCalendar::GlobalRefrence;

DailyRewardCalendar* DailyRewardCalendar::instance() { return findCached(GlobalRefrence); }

namespace {
// Gives the event a type of its own, since the World is asked for it by type.
struct ClaimPrizeEvent {
  SdkEvent<int> event;
};
}  // namespace

SdkEvent<int>& DailyRewardCalendar::onClaimPrize(World& world) {
  return world.getOrProvide<ClaimPrizeEvent>().event;
}

DailyReward DailyRewardCalendar::GetReward(int day) const {
  // Day 0, which claimableDay() returns for no prize, also gets the empty reward.
  if (day < 1 || day > static_cast<int>(rewards.size())) return {};
  return rewards[static_cast<std::size_t>(day - 1)];
}

std::int64_t DailyRewardCalendar::now() const { return DeviceClock::of(world()).nowSeconds(); }

DailyRewardCalendar::LastClaim DailyRewardCalendar::lastClaim() const {
  const ProgressStore& store = world().get<ProgressStore>();
  LastClaim last;
  if (!store.hasKey("LastRewardTime")) return last;
  const std::string text = store.getString("LastRewardTime");
  std::int64_t time = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), time);
  // An unreadable time counts as a claim just now: a damaged key must not
  // hand out a prize.
  last.any = true;
  // The whole text must be a number that fits: "12x" parses as 12 but stops at the x, so the
  // current time is used instead.
  last.time = ec == std::errc() && end == text.data() + text.size() ? time : now();
  last.day = store.getInt("LastReward", 0);
  return last;
}

// Works on elapsed seconds, not calendar dates. After a claim of day 3, 86399 seconds give 0,
// 86400 give day 4, and 172800 or more give day 1. A stored day outside 1 to 6, which includes a
// finished week, also leads to day 1.
int DailyRewardCalendar::claimableDay() const {
  const LastClaim last = lastClaim();
  if (!last.any) return 1;
  const std::int64_t elapsed = now() - last.time;
  if (elapsed < kDaySeconds) return 0;  // today's prize is taken (or the clock went back)
  if (elapsed >= 2 * kDaySeconds) return 1;  // a day was missed: the week starts again
  return last.day >= 1 && last.day < kDays ? last.day + 1 : 1;
}

std::int64_t DailyRewardCalendar::secondsUntilClaim() const {
  const LastClaim last = lastClaim();
  if (!last.any) return 0;
  // With the clock set back the wait grows beyond a day: a claim at 1000000 read at 999000 leaves
  // 87400 seconds.
  const std::int64_t left = last.time + kDaySeconds - now();
  return left > 0 ? left : 0;
}

bool DailyRewardCalendar::claimPrize() {
  // Worked out afresh here rather than taken from the panel, so a press on an outdated button
  // claims nothing.
  const int day = claimableDay();
  if (day == 0) return false;
  // The claim is stored before anyone hears of it, so nothing can claim twice.
  ProgressStore& store = world().get<ProgressStore>();
  store.setString("LastRewardTime", std::to_string(now()));
  store.setInt("LastReward", day);
  // The panel is updated before the event is raised, so handlers find it already showing the
  // claim.
  refresh();
  onClaimPrize(world()).raise(day);
  return true;
}

void DailyRewardCalendar::awake() { build(); }

void DailyRewardCalendar::start() {
  if (openWhenClaimable && claimableDay() != 0) open();
  refresh();
}

void DailyRewardCalendar::update() {
  // The countdown changes with the clock, so an open panel is rewritten on each update. A closed
  // one can go stale because open() refreshes it.
  if (isOpen()) refresh();
}

void DailyRewardCalendar::open() {
  if (SceneObject* p = panel_.get()) p->setActive(true);
  refresh();
}

void DailyRewardCalendar::close() {
  if (SceneObject* p = panel_.get()) p->setActive(false);
}

bool DailyRewardCalendar::isOpen() const {
  const SceneObject* p = panel_.get();
  return p && p->activeSelf();
}

void DailyRewardCalendar::build() {
  World& w = world();
  World::BuildScope scope(w);
  // A modal pop-up: a shade over the whole screen dims and holds back
  // whatever lies beneath (the menu's buttons too), the card sits on it.
  SceneObject& panel = w.createObject(kPanelName, &transform());
  const Screen& screen = Screen::of(w);
  panel.addComponent<RectTransform>().sizeDelta = {screen.width, screen.height};
  panel.addComponent<Image>().color = {0, 0, 0, 0.7f};
  SceneObject& card = w.createObject("DailyRewardCard", &panel.transform());
  card.addComponent<RectTransform>().sizeDelta = {900, 420};
  card.addComponent<Image>().color = {0.08f, 0.08f, 0.1f, 0.97f};
  for (int day = 1; day <= kDays; ++day) {
    SceneObject& tile = w.createObject("DailyRewardDay" + std::to_string(day), &panel.transform());
    auto& rect = tile.addComponent<RectTransform>();
    // Tiles are spread evenly about the centre: day 1 at -375, day 4 at 0, day 7 at 375. A width
    // of 110 in steps of 125 leaves gaps of 15.
    rect.anchoredPosition = {-375.0f + 125.0f * float(day - 1), 40};
    rect.sizeDelta = {110, 160};
    auto& image = tile.addComponent<Image>();
    auto& text = tile.addComponent<Text>();
    text.fontSize = 18;
    // Pushed in day order, because refresh() finds the widgets of a day at index day - 1.
    dayImages_.push_back(Ref<Image>(image));
    dayTexts_.push_back(Ref<Text>(text));
  }
  SceneObject& status = w.createObject("DailyRewardStatus", &panel.transform());
  status.addComponent<RectTransform>().anchoredPosition = {0, -90};
  status_ = Ref<Text>(status.addComponent<Text>());

  // The button handlers hold a Ref instead of a bare this, so a press after the calendar is gone
  // does nothing.
  Ref<DailyRewardCalendar> self(this);
  SceneObject& claim = w.createObject(kClaimName, &panel.transform());
  auto& claimRect = claim.addComponent<RectTransform>();
  claimRect.anchoredPosition = {0, -160};
  claimRect.sizeDelta = {180, 56};
  auto& claimButton = claim.addComponent<Button>();
  claimButton.onClick.addListener([self] {
    if (DailyRewardCalendar* c = self.get()) c->claimPrize();
  });
  claim.addComponent<Text>().text = "Claim";
  claim_ = Ref<Button>(claimButton);

  SceneObject& closeObject = w.createObject(kCloseName, &panel.transform());
  auto& closeRect = closeObject.addComponent<RectTransform>();
  closeRect.anchoredPosition = {410, 170};
  closeRect.sizeDelta = {56, 56};
  closeObject.addComponent<Button>().onClick.addListener([self] {
    if (DailyRewardCalendar* c = self.get()) c->close();
  });
  closeObject.addComponent<Text>().text = "X";

  // Built hidden; start() then opens it if a prize is waiting and openWhenClaimable is set.
  panel.setActive(false);
  panel_ = panel.ref();
}

void DailyRewardCalendar::refresh() {
  const int claimable = claimableDay();
  for (int day = 1; day <= kDays; ++day) {
    const DailyReward reward = GetReward(day);
    if (Text* t = dayTexts_.size() >= std::size_t(day) ? dayTexts_[std::size_t(day - 1)].get() : nullptr) {
      t->text = "Day " + std::to_string(day) + "\n" + std::to_string(reward.reward) + " " + reward.unit;
      t->color = day == claimable ? Color::yellow() : Color::white();
    }
    if (Image* i = dayImages_.size() >= std::size_t(day) ? dayImages_[std::size_t(day - 1)].get() : nullptr)
      i->sprite = reward.sprite;
  }
  if (Button* b = claim_.get()) b->interactable = claimable != 0;
  if (Text* s = status_.get()) {
    if (claimable != 0) {
      s->text = "Day " + std::to_string(claimable) + " is waiting";
    } else {
      const std::int64_t left = secondsUntilClaim();
      // Whole minutes, rounded down: 5000 seconds read "1h 23m", and the last 59 seconds read "0h
      // 0m".
      s->text = "Next prize in " + std::to_string(left / 3600) + "h " + std::to_string(left % 3600 / 60) + "m";
    }
  }
}

}  // namespace rw
