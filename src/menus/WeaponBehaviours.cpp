#include "menus/WeaponBehaviours.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "menus/ButtonPress.h"
#include "menus/TrainerMainMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "services/CashMath.h"

namespace rw {
namespace {

// The shortest decimal that reads back as the same float: 75 as "75",
// 7.5 as "7.5".
std::string percent(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr) + "%";
}

std::string unlockKey(int gun) { return "WeaponIsUnlock" + std::to_string(gun); }

bool valid(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// Judged in 64 bits: a negative price from the editor must not wrap.
bool canAfford(int coins, int price) { return std::int64_t(coins) - price >= 0; }

}  // namespace

void WeaponBehaviours::awake() {
  ProgressStore& store = world().get<ProgressStore>();
  CurrentIndex = store.getInt("CurrentSelectedGun", 0);
  store.setString(unlockKey(0), "UnLocked");
  UpdateStatus();
}

bool WeaponBehaviours::owned(int gun) const { return world().get<ProgressStore>().hasKey(unlockKey(gun)); }

void WeaponBehaviours::UpdateStatus() {
  // The balance shows on arrival and after every change (a purchase ends
  // here too), not only once a purchase has been tried.
  UpdateCoins();
  // A gun index outside the editor's tables stops the update where it
  // would read past them.
  for (const auto& gun : WeaponArray) showObject(gun, false);
  if (!valid(CurrentIndex, WeaponArray.size())) return;
  showObject(WeaponArray[static_cast<std::size_t>(CurrentIndex)], true);
  if (!valid(CurrentIndex, Specs.size())) return;
  const Spec& figures = Specs[static_cast<std::size_t>(CurrentIndex)];
  if (Power) Power->setFillAmount(figures.Fill);
  if (_Power) _Power->text = percent(figures.Power);
  if (_Range) _Range->text = percent(figures.Range);
  if (_Magazine) _Magazine->text = percent(figures.Magazine);
  if (_Reload) _Reload->text = percent(figures.Reload);
  if (owned(CurrentIndex)) {
    showObject(SelectButton, true);
    showObject(BuyButton, false);
    showObject(BuyNotAvailableYet, false);
  } else {
    CheckBuyAvailbility();
  }
}

void WeaponBehaviours::CustomGunSelect(int value) {
  CurrentIndex = value;
  UpdateStatus();
}

void WeaponBehaviours::Next() {
  CurrentIndex = valid(CurrentIndex + 1, WeaponArray.size()) ? CurrentIndex + 1 : 0;
  UpdateStatus();
}

void WeaponBehaviours::Previous() {
  // The row is at least seven guns long; going back from the first lands on
  // the seventh.
  CurrentIndex = CurrentIndex > 0 ? CurrentIndex - 1 : 6;
  UpdateStatus();
}

void WeaponBehaviours::CheckBuyAvailbility() {
  ProgressStore& store = world().get<ProgressStore>();
  if (store.hasKey("CanBuyGuns")) {
    showObject(SelectButton, false);
    showObject(BuyButton, true);
  } else {
    // Shown afresh, so whatever the sign plays when it appears restarts.
    showObject(BuyNotAvailableYet, false);
    showObject(BuyNotAvailableYet, true);
  }
  // While the trainer's buying steps are pending, any locked gun may be bought.
  if (!store.hasKey("SecondTimeDone")) {
    showObject(BuyNotAvailableYet, false);
    showObject(SelectButton, false);
    showObject(BuyButton, true);
  }
  if (store.hasKey("BuySniper")) {
    showObject(BuyNotAvailableYet, false);
    showObject(SelectButton, false);
    showObject(BuyButton, true);
  }
}

void WeaponBehaviours::SaveGun() { world().get<ProgressStore>().setInt("CurrentSelectedGun", CurrentIndex); }

void WeaponBehaviours::DisplayGunPrice() {
  if (!valid(CurrentIndex, Prices.size()) || !BuyPopUpPriceText) return;
  BuyPopUpPriceText->text =
      "Do You Want To Buy This Gun For " + std::to_string(Prices[static_cast<std::size_t>(CurrentIndex)]);
}

void WeaponBehaviours::UpdateCoins() {
  const int coins = world().get<ProgressStore>().getInt("Coins", kShownCoinsDefault);
  for (const auto& t : Coin_Texts)
    if (t) t->text = std::to_string(coins);
}

bool WeaponBehaviours::CheckBuyAvailability(int Price) {
  // Refreshed before the deduction as well; the purchase's own update
  // then shows the new balance.
  UpdateCoins();
  ProgressStore& store = world().get<ProgressStore>();
  const int coins = store.getInt("Coins", 0);
  if (!canAfford(coins, Price)) return false;
  store.setInt("Coins", saturatingSub(coins, Price));
  return true;
}

void WeaponBehaviours::BuyPopUp() {
  if (!valid(CurrentIndex, Prices.size())) return;
  if (!canAfford(world().get<ProgressStore>().getInt("Coins", 0), Prices[static_cast<std::size_t>(CurrentIndex)])) {
    showObject(NotEnough, false);
    showObject(NotEnough, true);
    return;
  }
  DisplayGunPrice();
  showObject(PopUp, true);
  showObject(WeaponParent, false);
}

void WeaponBehaviours::BuyGun() {
  if (!valid(CurrentIndex, Prices.size())) return;
  // A gun already owned costs nothing more: confirming it again only repeats
  // what the purchase does.
  if (!owned(CurrentIndex) && !CheckBuyAvailability(Prices[static_cast<std::size_t>(CurrentIndex)])) {
    showObject(NotEnough, true);
    return;
  }
  world().get<ProgressStore>().setString(unlockKey(CurrentIndex), "UnLocked");
  UpdateStatus();
  showObject(WeaponParent, true);
  showObject(PopUp, false);
  if (CurrentIndex == 4) {
    if (TrainerMainMenu* trainer = TrainerMainMenu::Instance()) trainer->GunBought();
    SaveGun();
    Log::info("m4 unlock");
    if (Mission) runClickAction(*Mission);
    playOnce(ThatsBeauty);
  }
  if (CurrentIndex == 5) {
    ProgressStore& store = world().get<ProgressStore>();
    store.deleteKey("BuySniper");
    if (TrainerMainMenu* trainer = TrainerMainMenu::Instance()) trainer->CheckStatus();
    store.setString("TrainingDone", "Ok");
    playOnce(Solid);
    SaveGun();
    if (Mission) runClickAction(*Mission);
  }
}

void WeaponBehaviours::playOnce(const AudioClip& clip) {
  if (!clip) return;
  if (AudioSource* source = sceneObject().getComponent<AudioSource>()) source->playOneShot(clip);
}

}  // namespace rw
