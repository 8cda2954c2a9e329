#pragma once
// The gun showroom: browse a row of guns, see each one's figures, buy locked
// guns with "Coins" and mark the one shown as selected. Buying gun 4 and gun
// 5 advances the menu trainer.
#include <vector>

#include "menus/ShowroomGunFigures.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;
class Text;
class Image;
class Button;

class WeaponBehaviours final : public Component {
 public:
  Ref<SceneObject> WeaponParent;  // the stage, hidden while the pop-up is open
  std::vector<int> Prices;        // coins, by gun index
  std::vector<Ref<SceneObject>> WeaponArray;
  Ref<SceneObject> SelectButton;
  Ref<SceneObject> BuyButton;
  Ref<SceneObject> BuyNotAvailableYet;
  Ref<Text> GunPrice, GunPrice2;
  Ref<Text> BuyPopUpPriceText;
  Ref<SceneObject> NotEnough;
  Ref<SceneObject> PopUp;
  int CurrentIndex = 0;
  std::vector<Ref<Text>> Coin_Texts;
  Ref<Button> Mission;  // clicked for the player after the trainer's purchases
  std::vector<Spec> Specs;
  Ref<Image> Power;
  Ref<Text> _Power, _Range, _Magazine, _Reload;
  AudioClip Solid;        // after buying gun 5
  AudioClip ThatsBeauty;  // after buying gun 4

  // The coins the balance shows before any level has written "Coins".
  static constexpr int kShownCoinsDefault = 500;

  void awake() override;

  void UpdateStatus();
  void CustomGunSelect(int value);
  void Next();
  void Previous();
  void CheckBuyAvailbility();
  void SaveGun();
  void DisplayGunPrice();
  void UpdateCoins();
  bool CheckBuyAvailability(int Price);
  void BuyPopUp();
  void BuyGun();

  bool owned(int gun) const;

 private:
  void playOnce(const AudioClip& clip);
};

}  // namespace rw
