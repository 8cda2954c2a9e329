// The trainer menu scene: MenuManager's panels, the gun showroom paid with
// "Coins" and the first-run guide TrainerMainMenu. A MainMenu here stores the
// mode and level that the level scene reads.
//
// Panels, numbered by depth along the back path (MenuManager.Refrences):
//   0 TrainerHome   2 TrainerLevels      4 TrainerObjectives  6 TrainerRewards
//   1 TrainerModes  3 TrainerLevelInfo   5 TrainerLoading     7 Showroom
//
// The trainer presses gun buttons by their place in TrainerMainMenu.Guns:
// entry 6 is the M4 (showroom gun 4, the gun-buying step) and entry 3 the
// sniper (showroom gun 5, the sniper step).
#include <iterator>
#include <string>
#include <vector>

#include "content/menus/MenuBuilder.h"
#include "content/sound/SceneSounds.h"
#include "content/sound/SoundLibrary.h"
#include "content/menus/MenuScenes.h"
#include "menus/CloseButton.h"
#include "menus/GunsImg.h"
#include "menus/MainMenu.h"
#include "menus/MenuManager.h"
#include "menus/PanelDeactive.h"
#include "menus/Scaler.h"
#include "menus/TrainerMainMenu.h"
#include "menus/TutorialManager.h"
#include "menus/WeaponBehaviour.h"
#include "menus/WeaponBehaviours.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "services/AnalyticsManager.h"

namespace rw::content {
namespace {

enum Panel { kHome, kModes, kLevels, kLevelInfo, kObjectives, kLoading, kRewards, kShowroom, kPanels };

// The trainer's levels: 1 and 2 open build indices 1 and 2, levels 3 to 5
// open index 3; all three hold the level scene.
constexpr int kTrainerLevels = 5;

struct ShowroomGun {
  const char* name;
  int price;
  Spec figures;
};
const ShowroomGun kShowroomGunTable[] = {
    {"Pistol", 0, {"Pistol", 0.25f, 25, 30, 40, 90}},
    {"Uzi", 150, {"Uzi", 0.35f, 35, 35, 60, 80}},
    {"Shotgun", 250, {"Shotgun", 0.6f, 75, 20, 25, 45}},
    {"AK47", 400, {"AK47", 0.55f, 55, 60, 50, 60}},
    {"M4", 300, {"M4", 0.5f, 50, 65, 55, 70}},
    {"Sniper", 500, {"Sniper", 0.9f, 95, 100, 15, 30}},
    {"Minigun", 900, {"Minigun", 0.8f, 70, 50, 100, 7.5f}},
};
constexpr int kShowroomGuns = static_cast<int>(std::size(kShowroomGunTable));
// TrainerMainMenu.Guns, by showroom gun index: entry 3 the sniper, 6 the M4.
constexpr int kGunsOrder[kShowroomGuns] = {0, 1, 2, 5, 3, 6, 4};

auto show(MenuManager& m, int panel) {
  return call(m, [panel](MenuManager& u) { u.EnablePanel(panel); });
}
auto depth(MenuManager& m, int value) {
  return call(m, [value](MenuManager& u) { u.SetManualActivePanel(value); });
}
auto back(MenuManager& m) {
  return call(m, [](MenuManager& u) { u.Back(); });
}
std::function<void()> setActive(SceneObject& object, bool on) {
  Ref<SceneObject> target(object);
  return [target, on] {
    if (SceneObject* o = target.get()) o->setActive(on);
  };
}

SceneObject& hint(MenuBuilder& ui, Transform* root, const std::string& name, const std::string& text, Vec2 at) {
  SceneObject& o = ui.text(name, root, text, at, 26).sceneObject();
  o.setActive(false);
  return o;
}

}  // namespace

void buildTrainerMenu(World& world) {
  MenuBuilder ui(world);

  SceneObject& canvas = world.createObject("TrainerCanvas");
  canvas.addComponent<Scaler>();
  Transform* root = &canvas.transform();
  Image& background = ui.image("TrainerBackground", root, "menu_background", {0, 0}, {1280, 720});

  SceneObject& controller = world.createObject("TrainerController");
  auto& manager = controller.addComponent<MenuManager>();
  auto& voice = controller.addComponent<AudioSource>();
  manager.ClickSource = voice;
  manager.ClickSound = sound::clip("Click");
  sound::addMusic(world, nullptr, "MenuMusic");
  manager.LockLevel = false;  // the trainer's levels are all open
  auto& menu = controller.addComponent<MainMenu>();
  controller.addComponent<TutorialManager>();

  // The gun stage: the showroom's guns, hidden while its pop-up is open and
  // whenever the back key goes back.
  SceneObject& models = world.createObject("WeaponModels");
  manager.Weapons = models;

  const char* names[kPanels] = {"TrainerHome",       "TrainerModes",   "TrainerLevels",  "TrainerLevelInfo",
                                "TrainerObjectives", "TrainerLoading", "TrainerRewards", "Showroom"};
  SceneObject* panels[kPanels];
  for (int i = 0; i < kPanels; ++i) {
    panels[i] = &ui.panel(names[i], root, i == kHome, {1280, 720}, Color::clear());
    manager.Refrences.emplace_back(*panels[i]);
  }

  SceneObject& showroomObject = world.createObject("ShowroomController");
  auto& showroom = showroomObject.addComponent<WeaponBehaviours>();
  showroomObject.addComponent<AudioSource>();
  showroom.WeaponParent = models;
  showroom.Solid = sound::clip("Solid");
  showroom.ThatsBeauty = sound::clip("ThatsBeauty");

  // 0: home.
  Transform* home = &panels[kHome]->transform();
  ui.text("TrainerTitle", home, "Training ground", {0, 260}, 48);
  ui.button("TrainerPlay", home, "Play", {0, 100}, {show(manager, kModes), call(manager, [](MenuManager& u) {
                                                       u.PanelIncrement();
                                                     })});
  ui.button("TrainerGuns", home, "Showroom", {0, 10},
            {show(manager, kShowroom), depth(manager, 1), setActive(models, true)});
  ui.button("BackToMainMenu", home, "Main menu", {0, -80}, {[w = &world] {
              w->scenes().loadScene(scene::kMainMenuName);
            }});
  SceneObject& pictures = world.createObject("HomeGunPictures", home);
  auto& firstPicture = pictures.addComponent<WeaponBehaviour>();
  for (int i = 0; i < kShowroomGuns; ++i) {
    Image& picture = ui.image(std::string("HomeGun") + kShowroomGunTable[i].name, &pictures.transform(),
                              std::string("gun_") + kShowroomGunTable[i].name, {0, -220}, {300, 120});
    picture.sceneObject().addComponent<GunsImg>();
    picture.sceneObject().setActive(false);
    firstPicture.WeaponImage.emplace_back(picture.sceneObject());
  }
  firstPicture.CurrentWeapon = 0;

  // 1: modes. The mission button is the one the trainer locks and the one
  // the showroom presses after its trainer purchases.
  Transform* modes = &panels[kModes]->transform();
  Button& mission = ui.button("MissionButton", modes, "Missions", {-180, 40},
                              {call(menu, [](MainMenu& mm) { mm.SelectMode(); }), show(manager, kLevels),
                               depth(manager, kLevels)},
                              {300, 120});
  ui.button("SurvivalChallenge", modes, "Challenge", {180, 40},
            {call(menu, [](MainMenu& mm) { mm.SelectMode(); }),
             call(menu, [](MainMenu& mm) { mm.SetSceneLoad(scene::kLoading - 1); }),
             call(menu, [](MainMenu& mm) { mm.SceneLoad_(); })},
            {300, 120});
  ui.button("ModesBack", modes, "Back", {-520, -300}, {back(manager)}, {160, 50});

  // 2: levels. A level button's name is its number: SetLevelInfo reads it.
  Transform* levels = &panels[kLevels]->transform();
  ui.text("TrainerLevelsTitle", levels, "Missions", {0, 260}, 40);
  for (int n = 1; n <= kTrainerLevels; ++n) {
    Button& b = ui.button(std::to_string(n), levels, "Mission " + std::to_string(n),
                          {-480.0f + 240.0f * float(n - 1), 60},
                          {call(menu, [n](MainMenu& mm) { mm.levels(n); }),
                           call(manager, [](MenuManager& u) { u.SetLevelInfo(); })},
                          {200, 100});
    manager.Levels.emplace_back(b.sceneObject());
  }
  ui.button("LevelsBack", levels, "Back", {-520, -300}, {back(manager)}, {160, 50});

  // 3: level information and the confirmation.
  Transform* info = &panels[kLevelInfo]->transform();
  manager.ObjectiveTarget = ui.text("ObjectiveTarget", info, "Kill every zombie of the mission", {0, 150}, 28);
  ui.button("StartLevel", info, "Start", {0, -60}, {call(manager, [](MenuManager& u) { u.SelectLevel(); })});
  ui.button("InfoBack", info, "Back", {-520, -300}, {back(manager)}, {160, 50});

  ui.text("ObjectivesText", &panels[kObjectives]->transform(), "Objectives", {0, 0}, 36);
  ui.text("TrainerLoadingText", &panels[kLoading]->transform(), "Loading...", {0, 0}, 40);
  ui.text("RewardsText", &panels[kRewards]->transform(), "Rewards", {0, 0}, 36);

  // 7: the showroom.
  Transform* room = &panels[kShowroom]->transform();
  ui.text("ShowroomTitle", room, "Showroom", {0, 300}, 40);
  for (int i = 0; i < kShowroomGuns; ++i) {
    SceneObject& gun = world.createObject(std::string("ShowroomGun") + kShowroomGunTable[i].name, &models.transform());
    gun.addComponent<GunsImg>();
    showroom.WeaponArray.emplace_back(gun);
    showroom.Prices.push_back(kShowroomGunTable[i].price);
    showroom.Specs.push_back(kShowroomGunTable[i].figures);
  }
  std::vector<Ref<Button>> gunButtons;
  for (int i = 0; i < kShowroomGuns; ++i)
    gunButtons.emplace_back(ui.button(std::string("Gun") + kShowroomGunTable[i].name, room, kShowroomGunTable[i].name,
                                      {-540.0f + 150.0f * float(i), 220},
                                      {call(showroom, [i](WeaponBehaviours& s) { s.CustomGunSelect(i); })},
                                      {140, 60}));
  ui.button("ShowroomPrevious", room, "<", {-300, 0}, {call(showroom, [](WeaponBehaviours& s) { s.Previous(); })},
            {80, 80});
  ui.button("ShowroomNext", room, ">", {300, 0}, {call(showroom, [](WeaponBehaviours& s) { s.Next(); })}, {80, 80});
  showroom.Power = ui.image("PowerGauge", room, "power_gauge", {0, -100}, {300, 20}, Color::yellow());
  showroom._Power = ui.text("PowerValue", room, "", {-300, -150}, 22);
  showroom._Range = ui.text("RangeValue", room, "", {-100, -150}, 22);
  showroom._Magazine = ui.text("MagazineValue", room, "", {100, -150}, 22);
  showroom._Reload = ui.text("ReloadValue", room, "", {300, -150}, 22);
  showroom.GunPrice = ui.text("GunPriceText", room, "", {0, -190}, 22);
  showroom.GunPrice2 = ui.text("GunPriceText2", room, "", {0, -215}, 18);
  showroom.Coin_Texts.emplace_back(ui.text("ShowroomCoins", room, "", {520, 320}, 26));
  showroom.SelectButton = ui.button("SelectGun", room, "Select", {0, -260},
                                    {call(showroom, [](WeaponBehaviours& s) { s.SaveGun(); })})
                              .sceneObject();
  showroom.BuyButton = ui.button("BuyGun", room, "Buy", {0, -260},
                                 {call(showroom, [](WeaponBehaviours& s) { s.BuyPopUp(); })})
                           .sceneObject();
  showroom.BuyNotAvailableYet = ui.text("BuyNotAvailable", room, "Not available yet", {0, -260}, 24).sceneObject();
  ui.button("ShowroomBack", room, "Back", {-520, -300}, {back(manager), setActive(models, false)}, {160, 50});

  SceneObject& notEnough = ui.panel("NotEnoughCoins", room, false, {420, 180}, {0.3f, 0.05f, 0.05f, 0.95f});
  ui.text("NotEnoughCoinsText", &notEnough.transform(), "Not enough coins", {0, 30}, 28);
  auto& hideNotEnough = notEnough.addComponent<PanelDeactive>();
  Button& ok = ui.button("NotEnoughCoinsOk", &notEnough.transform(), "OK", {0, -50},
                         {call(hideNotEnough, [](PanelDeactive& p) { p.Exit(); })}, {140, 50});
  notEnough.addComponent<CloseButton>().Ref = ok.sceneObject();
  showroom.NotEnough = notEnough;

  SceneObject& popUp = ui.panel("BuyPopUp", root, false, {640, 260}, {0.08f, 0.08f, 0.1f, 0.97f});
  showroom.BuyPopUpPriceText = ui.text("BuyPopUpText", &popUp.transform(), "", {0, 50}, 26);
  ui.button("ConfirmBuy", &popUp.transform(), "Buy", {-120, -60},
            {call(showroom, [](WeaponBehaviours& s) { s.BuyGun(); })}, {180, 60});
  auto& hidePopUp = popUp.addComponent<PanelDeactive>();
  ui.button("CancelBuy", &popUp.transform(), "Cancel", {120, -60},
            {call(hidePopUp, [](PanelDeactive& p) { p.Exit(); }), setActive(models, true)}, {180, 60});
  showroom.PopUp = popUp;
  showroom.Mission = mission;
  models.setActive(false);  // the stage shows with the showroom

  // The guide: its five groups, the buttons it locks and presses.
  auto& trainer = controller.addComponent<TrainerMainMenu>();
  trainer.Show_01 = true;
  trainer.Show_02 = true;
  trainer.ObjectsToEnable_01 = {hint(ui, root, "WelcomeHint", "Welcome! Tap Play to pick a mission.", {0, -330}),
                                hint(ui, root, "WelcomeArrow", "v", {0, 160})};
  trainer.ObjectsToEnable_02 = {hint(ui, root, "BuyGunHint", "Buy the M4 in the showroom.", {0, -330}),
                                hint(ui, root, "BuyGunArrow", "v", {0, 70})};
  trainer.ObjectsToEnable_03 = {hint(ui, root, "ChallengeHint", "Try the challenge mode.", {0, -330})};
  trainer.MissionButton = mission;
  trainer.BgImage = background;
  trainer.DisbaleColor = {0.45f, 0.45f, 0.45f, 1};
  trainer.ObjectsToEnable_04 = {hint(ui, root, "SniperHint", "Now buy the sniper.", {0, -330})};
  for (int i = 0; i < kShowroomGuns; ++i) trainer.Guns.push_back(gunButtons[static_cast<std::size_t>(kGunsOrder[i])]);
  trainer.WeaponModels = models;
  trainer.Generic_Missions_05 = {hint(ui, root, "GenericMissions", "New missions are waiting.", {0, -330})};

  controller.addComponent<AnalyticsManager>().Buttons = ui.buttons();
}

}  // namespace rw::content
