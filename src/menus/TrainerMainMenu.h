#pragma once
// The first-run guide of the trainer menu: five groups of guidance objects
// shown or hidden from flags in the progress store, the panels each step
// needs, and buttons pressed on the player's behalf. Once "TrainingDone" is
// stored, everything stays hidden.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;
class Button;
class Image;

class TrainerMainMenu final : public Component {
 public:
  static Ref<TrainerMainMenu> GlobalRefrence;
  static TrainerMainMenu* Instance();

  std::vector<Ref<SceneObject>> ObjectsToEnable_01;  // first visit
  std::vector<Ref<SceneObject>> ObjectsToEnable_02;  // the gun-buying step
  std::vector<Ref<SceneObject>> ObjectsToEnable_03;  // the challenge-mode step
  Ref<Button> MissionButton;
  Ref<Image> BgImage;
  Color DisbaleColor;
  std::vector<Ref<SceneObject>> ObjectsToEnable_04;  // the sniper step
  std::vector<Ref<Button>> Guns;  // entries 3 and 6 are pressed by the trainer
  Ref<SceneObject> WeaponModels;
  std::vector<Ref<SceneObject>> Generic_Missions_05;
  bool Show_01 = false;
  bool Show_02 = false;

  void start() override;

  void CheckStatus();
  void GunBought();
};

}  // namespace rw
