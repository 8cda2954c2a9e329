#pragma once
// The daily prize calendar: seven days of rewards, one claim per day. The
// day that may be claimed follows the device clock and the calendar's own
// progress keys ("LastRewardTime", "LastReward"): day 1 first, the next day
// once a day has passed since the last claim, back to day 1 after a missed
// day or after day 7. A clock set back before the last claim grants nothing
// until it has passed a whole day after that claim again.
//
// A claim raises its World's claim-prize event with the day's number,
// counted from 1. The calendar shows itself as a panel of day tiles with a
// claim and a close button.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/sdk/SdkEvent.h"

namespace rw {

class SceneObject;
class World;
class Text;
class Image;
class Button;

struct DailyReward {
  std::string unit;    // what the amount counts ("Cash")
  int reward = 0;
  std::string sprite;  // the tile's picture
};

class DailyRewardCalendar final : public Component {
 public:
  static constexpr int kDays = 7;
  static constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
  // Widget names a script taps.
  static constexpr const char* kPanelName = "DailyRewardPanel";
  static constexpr const char* kClaimName = "DailyRewardClaim";
  static constexpr const char* kCloseName = "DailyRewardClose";

  static Ref<DailyRewardCalendar> GlobalRefrence;
  // The calendar of the loaded scene (its single instance).
  static DailyRewardCalendar* instance();

  // Raised with the claimed day's number (1 to 7), on the main thread, by a
  // calendar of `world`. Each World has its own event; it goes with the World.
  static SdkEvent<int>& onClaimPrize(World& world);

  // Editor values: the rewards, day 1 first, and whether the calendar opens
  // by itself when a prize is waiting.
  std::vector<DailyReward> rewards;
  bool openWhenClaimable = true;

  // The reward of day `day` (entry day - 1); an empty reward outside the list.
  DailyReward GetReward(int day) const;
  // The day that may be claimed now, or 0 when none.
  int claimableDay() const;
  // Seconds until the next prize may be claimed (0 when one may be now).
  std::int64_t secondsUntilClaim() const;
  // Claims today's prize; false (and nothing changes) when none is waiting.
  bool claimPrize();

  void open();
  void close();
  bool isOpen() const;

  void awake() override;
  void start() override;
  void update() override;

 private:
  struct LastClaim {
    bool any = false;
    std::int64_t time = 0;
    int day = 0;
  };
  LastClaim lastClaim() const;
  std::int64_t now() const;
  void build();
  void refresh();

  Ref<SceneObject> panel_;
  std::vector<Ref<Text>> dayTexts_;
  std::vector<Ref<Image>> dayImages_;
  Ref<Text> status_;
  Ref<Button> claim_;
};

}  // namespace rw
