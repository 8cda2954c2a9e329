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
#include <string>
#include <vector>

#include "content/MenuBuilder.h"
#include "content/guns/ShowroomGuns.h"
#include "content/sound/SceneSounds.h"
#include "content/sound/SoundLibrary.h"
#include "content/menus/MenuScenes.h"
#include "content/menus/ShowroomStage.h"
#include "menus/CloseButton.h"
#include "menus/GunTurntable.h"
#include "menus/GunsImg.h"
#include "menus/MainMenu.h"
#include "menus/MenuManager.h"
#include "menus/PanelDeactive.h"
#include "menus/Scaler.h"
#include "menus/ShowroomScenery.h"
#include "menus/Subtitles.h"
#include "menus/TrainerMainMenu.h"
#include "menus/TutorialManager.h"
#include "menus/WeaponBehaviour.h"
#include "menus/WeaponBehaviours.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "services/AnalyticsManager.h"

namespace rw::content {
namespace {

enum Panel { kHome, kModes, kLevels, kLevelInfo, kObjectives, kLoading, kRewards, kShowroom, kPanels };

// The trainer's levels: 1 and 2 open build indices 1 and 2, levels 3 to 5
// open index 3; all three hold the level scene.
constexpr int kTrainerLevels = 5;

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

// The guide's words sit in a column of slots at the bottom right, one slot
// per step that can show at the same time as another, so two hints never
// cover each other and none runs off the screen.
enum HintSlot { kStepSlot, kChallengeSlot, kSniperSlot, kGenericSlot };
constexpr Vec2 hintAt(HintSlot slot) { return {376, -205.0f - 38.0f * float(slot)}; }

SceneObject& hint(MenuBuilder& ui, Transform* root, const std::string& name, const std::string& words, HintSlot slot) {
  SceneObject& plate = ui.panel(name, root, false, {480, 34}, {0.05f, 0.05f, 0.07f, 0.85f});
  plate.getComponent<RectTransform>()->anchoredPosition = hintAt(slot);
  ui.text(name + "Text", &plate.transform(), words, {0, 0}, 22, {1.0f, 0.85f, 0.3f, 1}, 460);
  return plate;
}

// An arrow of the guide at a control of one panel: it shows only with its
// panel. The picture points down; turned -90 degrees it points left.
SceneObject& pointer(MenuBuilder& ui, Transform* panel, const std::string& name, Vec2 at, float turn) {
  Image& arrow = ui.image(name, panel, "arrow", at, {40, 40});
  arrow.sceneObject().getComponent<RectTransform>()->setRotationZ(turn);
  arrow.sceneObject().setActive(false);
  return arrow.sceneObject();
}

// 0: home, with the first showroom gun's picture.
void buildHome(MenuBuilder& ui, Transform* p, MenuManager& m, SceneObject& models) {
  ui.text("TrainerTitle", p, "Training ground", {0, 260}, 48, Color::white(), 800);
  ui.button("TrainerPlay", p, "Play", {0, 100},
            {show(m, kModes), call(m, [](MenuManager& u) { u.PanelIncrement(); })});
  ui.button("TrainerGuns", p, "Showroom", {0, 10}, {show(m, kShowroom), depth(m, 1), setActive(models, true)});
  ui.button("BackToMainMenu", p, "Main menu", {0, -80},
            {[w = &ui.world()] { w->scenes().loadScene(scene::kMainMenuName); }});
  SceneObject& pictures = ui.world().createObject("HomeGunPictures", p);
  auto& firstPicture = pictures.addComponent<WeaponBehaviour>();
  for (const ShowroomGun& gun : showroomGuns()) {
    Image& picture = ui.image(std::string("HomeGun") + gun.name, &pictures.transform(),
                              std::string("gun_") + gun.name, {0, -220}, {300, 120});
    picture.sceneObject().addComponent<GunsImg>();
    picture.sceneObject().setActive(false);
    firstPicture.WeaponImage.emplace_back(picture.sceneObject());
  }
  firstPicture.CurrentWeapon = 0;
}

// 1: modes. The mission button is the one the trainer locks and the one
// the showroom presses after its trainer purchases.
Button& buildModes(MenuBuilder& ui, Transform* p, MenuManager& m, MainMenu& menu) {
  Button& mission = ui.button("MissionButton", p, "Missions", {-180, 40},
                              {call(menu, [](MainMenu& mm) { mm.SelectMode(); }), show(m, kLevels),
                               depth(m, kLevels)},
                              {300, 120});
  ui.button("SurvivalChallenge", p, "Challenge", {180, 40},
            {call(menu, [](MainMenu& mm) { mm.SelectMode(); }),
             call(menu, [](MainMenu& mm) { mm.SetSceneLoad(scene::kLoading - 1); }),
             call(menu, [](MainMenu& mm) { mm.SceneLoad_(); })},
            {300, 120});
  ui.button("ModesBack", p, "Back", {-520, -300}, {back(m)}, {160, 50});
  return mission;
}

// 2: levels. A level button's name is its number: SetLevelInfo reads it.
void buildLevels(MenuBuilder& ui, Transform* p, MenuManager& m, MainMenu& menu) {
  ui.text("TrainerLevelsTitle", p, "Missions", {0, 260}, 40, Color::white(), 600);
  for (int n = 1; n <= kTrainerLevels; ++n) {
    Button& b = ui.button(std::to_string(n), p, "Mission " + std::to_string(n), {-480.0f + 240.0f * float(n - 1), 60},
                          {call(menu, [n](MainMenu& mm) { mm.levels(n); }),
                           call(m, [](MenuManager& u) { u.SetLevelInfo(); })},
                          {200, 100});
    m.Levels.emplace_back(b.sceneObject());
  }
  ui.button("LevelsBack", p, "Back", {-520, -300}, {back(m)}, {160, 50});
}

// 3: level information and the confirmation.
void buildLevelInfo(MenuBuilder& ui, Transform* p, MenuManager& m) {
  m.ObjectiveTarget = ui.text("ObjectiveTarget", p, "Kill every zombie of the mission", {0, 150}, 28);
  ui.button("StartLevel", p, "Start", {0, -60}, {call(m, [](MenuManager& u) { u.SelectLevel(); })});
  ui.button("InfoBack", p, "Back", {-520, -300}, {back(m)}, {160, 50});
}

// What the stage says of a gun's price.
std::string priceWords(int price) { return price > 0 ? "Price: " + std::to_string(price) + " coins" : "Free"; }

// One gun on the stage: its model turning (its silhouette, while the
// catalogue has no model for it), its name and its price; the showroom
// shows one at a time.
SceneObject& buildStand(MenuBuilder& ui, Transform* stage, const ShowroomGun& gun) {
  const std::string name = std::string("ShowroomGun") + gun.name;
  SceneObject& stand = ui.world().createObject(name, stage);
  stand.addComponent<GunsImg>();
  auto& turntable = stand.addComponent<GunTurntable>();
  if (!standGunModel(ui.world(), stand.transform(), gun.model))
    turntable.Picture =
        ui.image(name + "Picture", &stand.transform(), std::string("gun_") + gun.name, {0, 45}, {440, 180});
  ui.text(name + "Name", &stand.transform(), gun.name, {0, 160}, 36, Color::white(), 500);
  ui.text(name + "Price", &stand.transform(), priceWords(gun.price), {0, -70}, 26, {1.0f, 0.82f, 0.3f, 1}, 500);
  return stand;
}

// 7: the showroom: the guns on the stage, their buttons, the figures and
// the select and buy steps; returns the gun buttons in the order the
// trainer presses them by.
std::vector<Ref<Button>> buildShowroom(MenuBuilder& ui, Transform* p, MenuManager& m, WeaponBehaviours& showroom,
                                       SceneObject& models) {
  ui.text("ShowroomTitle", p, "Showroom", {0, 310}, 36, Color::white(), 600);
  const std::vector<ShowroomGun>& guns = showroomGuns();
  for (const ShowroomGun& gun : guns) {
    showroom.WeaponArray.emplace_back(buildStand(ui, &models.transform(), gun));
    showroom.Prices.push_back(gun.price);
    showroom.Specs.push_back(gun.figures());
  }
  std::vector<Ref<Button>> trainerGuns(guns.size());
  const float firstX = -75.0f * float(guns.size() - 1);
  for (int i = 0; i < static_cast<int>(guns.size()); ++i) {
    const ShowroomGun& gun = guns[static_cast<std::size_t>(i)];
    trainerGuns[static_cast<std::size_t>(gun.trainerEntry)] =
        ui.button(std::string("Gun") + gun.name, p, gun.name, {firstX + 150.0f * float(i), 250},
                  {call(showroom, [i](WeaponBehaviours& s) { s.CustomGunSelect(i); })}, {140, 50});
  }
  ui.button("ShowroomPrevious", p, "<", {-330, 45}, {call(showroom, [](WeaponBehaviours& s) { s.Previous(); })},
            {70, 70});
  ui.button("ShowroomNext", p, ">", {330, 45}, {call(showroom, [](WeaponBehaviours& s) { s.Next(); })}, {70, 70});
  // The figures: the power gauge, then four percentages over their names.
  ui.caption("PowerCaption", p, "Overall", {-210, -104});
  ui.image("PowerGaugeTrack", p, "bar_frame", {30, -104}, {308, 24}, {0.16f, 0.16f, 0.18f, 1});
  showroom.Power = ui.image("PowerGauge", p, "power_gauge", {30, -104}, {300, 18}, Color::yellow());
  constexpr struct {
    const char* name;
    const char* caption;
  } kFigures[] = {{"PowerValue", "Power"}, {"RangeValue", "Range"}, {"MagazineValue", "Magazine"},
                  {"ReloadValue", "Reload"}};
  Ref<Text>* figures[] = {&showroom._Power, &showroom._Range, &showroom._Magazine, &showroom._Reload};
  for (int f = 0; f < 4; ++f) {
    const float x = -240.0f + 160.0f * float(f);
    *figures[f] = ui.text(kFigures[f].name, p, "", {x, -138}, 24, Color::white(), 150);
    ui.caption(std::string(kFigures[f].name) + "Caption", p, kFigures[f].caption, {x, -161});
  }
  showroom.GunPrice = ui.text("GunPriceText", p, "", {0, -190}, 22);
  showroom.GunPrice2 = ui.text("GunPriceText2", p, "", {0, -215}, 18);
  // The coin balance, top right as the main menu's cash.
  ui.image("ShowroomCoinsIcon", p, "coin", {470, 310}, {30, 30});
  showroom.Coin_Texts.emplace_back(ui.text("ShowroomCoins", p, "", {560, 310}, 28, Color::white(), 150));
  showroom.SelectButton =
      ui.button("SelectGun", p, "Select", {0, -260}, {call(showroom, [](WeaponBehaviours& s) { s.SaveGun(); })})
          .sceneObject();
  showroom.BuyButton =
      ui.button("BuyGun", p, "Buy", {0, -260}, {call(showroom, [](WeaponBehaviours& s) { s.BuyPopUp(); })})
          .sceneObject();
  showroom.BuyNotAvailableYet = ui.text("BuyNotAvailable", p, "Not available yet", {0, -260}, 24).sceneObject();
  ui.button("ShowroomBack", p, "Back", {-520, -300}, {back(m), setActive(models, false)}, {160, 50});

  SceneObject& notEnough = ui.panel("NotEnoughCoins", p, false, {420, 180}, {0.3f, 0.05f, 0.05f, 0.95f});
  ui.text("NotEnoughCoinsText", &notEnough.transform(), "Not enough coins", {0, 30}, 28);
  auto& hideNotEnough = notEnough.addComponent<PanelDeactive>();
  Button& ok = ui.button("NotEnoughCoinsOk", &notEnough.transform(), "OK", {0, -50},
                         {call(hideNotEnough, [](PanelDeactive& d) { d.Exit(); })}, {140, 50});
  notEnough.addComponent<CloseButton>().Ref = ok.sceneObject();
  showroom.NotEnough = notEnough;
  return trainerGuns;
}

// The purchase pop-up, over every panel.
void buildBuyPopUp(MenuBuilder& ui, Transform* root, WeaponBehaviours& showroom, SceneObject& models) {
  SceneObject& popUp = ui.panel("BuyPopUp", root, false, {640, 260}, {0.08f, 0.08f, 0.1f, 0.97f});
  showroom.BuyPopUpPriceText = ui.text("BuyPopUpText", &popUp.transform(), "", {0, 50}, 26);
  ui.button("ConfirmBuy", &popUp.transform(), "Buy", {-120, -60},
            {call(showroom, [](WeaponBehaviours& s) { s.BuyGun(); })}, {180, 60});
  auto& hidePopUp = popUp.addComponent<PanelDeactive>();
  ui.button("CancelBuy", &popUp.transform(), "Cancel", {120, -60},
            {call(hidePopUp, [](PanelDeactive& d) { d.Exit(); }), setActive(models, true)}, {180, 60});
  showroom.PopUp = popUp;
}

// The guide's five groups: words in their slots over every panel, and
// arrows on the panels whose controls they point at.
void buildGuideHints(MenuBuilder& ui, Transform* root, Transform* home, TrainerMainMenu& trainer) {
  trainer.ObjectsToEnable_01 = {hint(ui, root, "WelcomeHint", "Welcome! Tap Play to pick a mission.", kStepSlot),
                                pointer(ui, home, "WelcomeArrow", {0, 165}, 0)};
  trainer.ObjectsToEnable_02 = {hint(ui, root, "BuyGunHint", "Buy the M4 in the showroom.", kStepSlot),
                                pointer(ui, home, "BuyGunArrow", {150, 10}, -90)};
  trainer.ObjectsToEnable_03 = {hint(ui, root, "ChallengeHint", "Try the challenge mode.", kChallengeSlot)};
  trainer.ObjectsToEnable_04 = {hint(ui, root, "SniperHint", "Now buy the sniper.", kSniperSlot)};
  trainer.Generic_Missions_05 = {hint(ui, root, "GenericMissions", "New missions are waiting.", kGenericSlot)};
}

}  // namespace

void buildTrainerMenu(World& world) {
  MenuBuilder ui(world);

  SceneObject& canvas = world.createObject("TrainerCanvas");
  canvas.addComponent<Scaler>();
  Transform* root = &canvas.transform();
  Image& background = ui.image("TrainerBackground", root, "menu_background", {0, 0}, kFullScreen);

  SceneObject& controller = world.createObject("TrainerController");
  auto& manager = controller.addComponent<MenuManager>();
  auto& voice = controller.addComponent<AudioSource>();
  manager.ClickSource = voice;
  manager.ClickSound = sound::clip("Click");
  sound::addMusic(world, nullptr, "MenuMusic");
  manager.LockLevel = false;  // the trainer's levels are all open
  auto& menu = controller.addComponent<MainMenu>();
  controller.addComponent<TutorialManager>();

  const char* names[kPanels] = {"TrainerHome",       "TrainerModes",   "TrainerLevels",  "TrainerLevelInfo",
                                "TrainerObjectives", "TrainerLoading", "TrainerRewards", "Showroom"};
  SceneObject* panels[kPanels];
  for (int i = 0; i < kPanels; ++i) {
    panels[i] = &ui.panel(names[i], root, i == kHome, kFullScreen, Color::clear());
    manager.Refrences.emplace_back(*panels[i]);
  }
  // The gun stage: the showroom's guns, hidden while its pop-up is open and
  // whenever the back key goes back. It stands in the showroom, so a step
  // that shows it while another panel is open does not put it over that one.
  SceneObject& models = world.createObject("WeaponModels", &panels[kShowroom]->transform());
  manager.Weapons = models;
  auto& scenery = models.addComponent<ShowroomScenery>();
  scenery.Stage = buildShowroomStage(world);
  scenery.Backdrop = background.sceneObject();

  SceneObject& showroomObject = world.createObject("ShowroomController");
  auto& showroom = showroomObject.addComponent<WeaponBehaviours>();
  showroomObject.addComponent<AudioSource>();
  showroom.WeaponParent = models;
  showroom.Solid = sound::clip("Solid");
  showroom.ThatsBeauty = sound::clip("ThatsBeauty");

  buildHome(ui, &panels[kHome]->transform(), manager, models);
  Button& mission = buildModes(ui, &panels[kModes]->transform(), manager, menu);
  buildLevels(ui, &panels[kLevels]->transform(), manager, menu);
  buildLevelInfo(ui, &panels[kLevelInfo]->transform(), manager);
  ui.text("ObjectivesText", &panels[kObjectives]->transform(), "Objectives", {0, 0}, 36);
  ui.text("TrainerLoadingText", &panels[kLoading]->transform(), "Loading...", {0, 0}, 40);
  ui.text("RewardsText", &panels[kRewards]->transform(), "Rewards", {0, 0}, 36);
  const std::vector<Ref<Button>> trainerGuns =
      buildShowroom(ui, &panels[kShowroom]->transform(), manager, showroom, models);
  buildBuyPopUp(ui, root, showroom, models);
  showroom.Mission = mission;
  models.setActive(false);  // the stage shows with the showroom

  // The guide: its five groups, the buttons it locks and presses.
  auto& trainer = controller.addComponent<TrainerMainMenu>();
  trainer.Show_01 = true;
  trainer.Show_02 = true;
  buildGuideHints(ui, root, &panels[kHome]->transform(), trainer);
  trainer.MissionButton = mission;
  trainer.BgImage = background;
  trainer.DisbaleColor = {0.07f, 0.07f, 0.08f, 1};  // the background darkened
  trainer.Guns = trainerGuns;
  trainer.WeaponModels = models;

  // The showroom's cheers, in words.
  auto& subtitles = world.createObject("Subtitles", root).addComponent<Subtitles>();
  subtitles.Lines = {{"ThatsBeauty", "That's a beauty!"}, {"Solid", "Solid!"}};
  subtitles.Shown = ui.text("SubtitleLine", root, "", {0, -205}, 26, {1, 1, 0.85f, 1}, 280);
  subtitles.Shown->sceneObject().setActive(false);

  controller.addComponent<AnalyticsManager>().Buttons = ui.buttons();
}

}  // namespace rw::content
