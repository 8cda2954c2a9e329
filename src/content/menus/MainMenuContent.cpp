// The main menu scene (build index 0): the UIManager panels, the mode and
// level choice, the level grid, the weapon shop and the armory, the daily
// prize, the game-services panel, the exit panel, the advertising start-up
// and analytics on every button.
//
// Panels, numbered by depth along the back path (UIManager.Refrences):
//   0 HomePanel            2 LevelSelectionPanel   4 ShopPanel          6 GameServicesPanel   8 ArmoryPanel
//   1 ModePanel            3 LevelInfoPanel        5 DailyPrizePanel    7 ExitPanel           9 OptionsPanel
#include <string>

#include "content/guns/GunCatalogue.h"
#include "content/levels/LevelTable.h"
#include "content/MenuBuilder.h"
#include "content/menus/MenuScenes.h"
#include "content/menus/OptionsScreen.h"
#include "content/menus/ShopScreen.h"
#include "content/menus/SurvivorChoice.h"
#include "content/sound/SceneSounds.h"
#include "content/sound/SoundLibrary.h"
#include "menus/CloseButton.h"
#include "menus/LevelBriefing.h"
#include "menus/LevelTile.h"
#include "menus/LevelsMenu.h"
#include "menus/MainMenu.h"
#include "menus/Scaler.h"
#include "menus/ShopMenu.h"
#include "menus/UIManager.h"
#include "menus/WeaponSelection.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/DailyRewardCalendar.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/IntegrationDailyRewards.h"
#include "services/PlayServicesManager.h"

namespace rw::content {
namespace {

enum Panel {
  kHome, kMode, kLevelSelection, kLevelInfo, kShop, kDailyPrize, kGameServices, kExit, kArmory, kOptions, kPanels
};

// The play step opens the loading screen, which opens the level scene.
constexpr int kPlayTarget = scene::kLoading - 1;

auto back(UIManager& m) {
  return call(m, [](UIManager& u) { u.Back(); });
}
auto show(UIManager& m, int panel) {
  return call(m, [panel](UIManager& u) { u.EnablePanels(panel); });
}
auto depth(UIManager& m, int value) {
  return call(m, [value](UIManager& u) { u.SetManualpanelActive(value); });
}
auto deeper(UIManager& m) {
  return call(m, [](UIManager& u) { u.PanelIncreament(); });
}
auto click(UIManager& m) {
  return call(m, [](UIManager& u) { u.OnClick(); });
}

void buildHome(MenuBuilder& ui, Transform* p, UIManager& m, DailyRewardCalendar& calendar) {
  ui.text("HomeTitle", p, "ROTWAVE", {0, 250}, 64);
  ui.button("PlayButton", p, "Play", {0, 120}, {click(m), show(m, kMode), deeper(m)});
  // Panels opened from the first one count as one deep: back returns here.
  ui.button("HomeShopButton", p, "Weapon shop", {0, 40}, {click(m), show(m, kShop), depth(m, 1)});
  ui.button("ArmoryButton", p, "Armory", {0, -40}, {click(m), show(m, kArmory), depth(m, 1)});
  ui.button("DailyButton", p, "Daily prize", {-300, -130},
            {click(m), show(m, kDailyPrize), depth(m, 1),
             call(calendar, [](DailyRewardCalendar& c) { c.open(); })});
  ui.button("ServicesButton", p, "Game services", {0, -130}, {click(m), show(m, kGameServices), depth(m, 1)});
  ui.button("TrainerButton", p, "Training", {300, -130}, {click(m), [w = &ui.world()] {
                                                            w->scenes().loadScene(scene::kTrainerMenuName);
                                                          }});
  ui.button("OptionsButton", p, "Options", {0, -205}, {click(m), show(m, kOptions), depth(m, 1)});
  ui.button("ExitButton", p, "Exit", {0, -290}, {click(m), back(m)});
}

void buildModes(MenuBuilder& ui, Transform* p, UIManager& m, MainMenu& menu) {
  ui.text("ModeTitle", p, "Choose a mode", {0, 250}, 40);
  ui.button("MissionMode", p, "Mission", {-180, 40},
            {click(m), call(menu, [](MainMenu& mm) { mm.SelectMode(); }), show(m, kLevelSelection), depth(m, 2)},
            {300, 120});
  ui.button("SurvivalMode", p, "Survival", {180, 40},
            {click(m), call(menu, [](MainMenu& mm) { mm.SelectMode(); }),
             call(menu, [](MainMenu& mm) { mm.SetSceneLoad(kPlayTarget); }),
             call(menu, [](MainMenu& mm) { mm.SceneLoad_(); })},
            {300, 120});
  ui.button("ModeBack", p, "Back", {-520, -300}, {click(m), back(m)}, {160, 50});
}

// The grid's look: numbers on open tiles, a lock and a dim number on locked
// ones, a mark on cleared ones.
constexpr Color kLockedGrey{0.85f, 0.87f, 0.92f, 1};  // greyed again as part of a locked button

void buildLevelTile(MenuBuilder& ui, Button& button, int n) {
  Transform* b = &button.transform();
  const std::string name = "Level" + std::to_string(n);
  if (Transform* label = b->find(name + "Label")) label->sceneObject().getComponent<Text>()->fontSize = 34;
  auto& tile = button.sceneObject().addComponent<LevelTile>();
  tile.Level = n;
  tile.Tile = button;
  SceneObject& locked = ui.widget(name + "Locked", b, {0, 0}, {130, 90});
  ui.image(name + "Padlock", &locked.transform(), "padlock", {0, 12}, {34, 34}, kLockedGrey);
  ui.text(name + "LockedNumber", &locked.transform(), std::to_string(n), {0, -26}, 20, kLockedGrey, 120);
  locked.setActive(false);
  tile.Locked = locked;
  Image& mark = ui.image(name + "Cleared", b, "badge_cleared", {48, 28}, {26, 26});
  mark.sceneObject().setActive(false);
  tile.Cleared = mark.sceneObject();
}

void buildLevelGrid(MenuBuilder& ui, SceneObject& panel, UIManager& m, MainMenu& menu, LevelBriefing& briefing) {
  Transform* p = &panel.transform();
  panel.addComponent<LevelsMenu>();
  ui.text("LevelSelectionTitle", p, "Choose a level", {0, 300}, 40, Color::white(), 600);
  m.scrolbar = ui.scrollbar("LevelScroll", p, {600, 0}, {20, 560});
  const int count = missionLevelCount();
  m.levelsvalue.push_back(0);  // entry 0: no level chosen yet
  for (int n = 1; n <= count; ++n) {
    const Vec2 at{-480.0f + 160.0f * float((n - 1) % 7), 200.0f - 110.0f * float((n - 1) / 7)};
    Button& b = ui.button("Level" + std::to_string(n), p, std::to_string(n), at,
                          {click(m), call(menu, [n](MainMenu& mm) { mm.levels(n); }),
                           call(briefing, [n](LevelBriefing& lb) { lb.ShowLevel(n); }), show(m, kLevelInfo),
                           depth(m, 3)},
                          {130, 90});
    buildLevelTile(ui, b, n);
    m.levelsvalue.push_back(count > 1 ? float(n - 1) / float(count - 1) : 0.0f);
    // Level 1 is open from the start, so it has no grid entry; the entry of
    // level n + 1 opens once n levels are won.
    if (n == 1) continue;
    Transform* label = b.transform().find("Level" + std::to_string(n) + "Label");
    m.LevelsText.emplace_back(label ? &label->sceneObject() : nullptr);
    m.LevelsLock.emplace_back(b.sceneObject());
  }
  Button& all = ui.button("UnlockAllLevels", p, "Open all levels", {360, -300},
                          {click(m), call(m, [](UIManager& u) { u.UnlockAllLevels(); }),
                           call(m, [](UIManager& u) { u.DisableLevelsBtn(); })},
                          {260, 50});
  m.AllLevelUnlock = all;
  ui.button("LevelsBack", p, "Back", {-520, -300}, {click(m), back(m)}, {160, 50});
}

// What a level asks of the player, in the briefing's words.
std::string objective(const LevelRow& row) {
  std::string words = "Kill " + std::to_string(row.killTarget) + " zombies";
  if (row.waveCount > 1) words += " in " + std::to_string(row.waveCount) + " waves";
  return words;
}

void buildLevelInfo(MenuBuilder& ui, SceneObject& panel, UIManager& m, MainMenu& menu, LevelBriefing& briefing) {
  Transform* p = &panel.transform();
  constexpr Color kGrey{0.75f, 0.77f, 0.82f, 1};
  ui.text("LevelInfoTitle", p, "Mission briefing", {0, 270}, 30, kGrey, 600);
  briefing.Heading = ui.text("LevelInfoLevel", p, "", {0, 200}, 56, Color::white(), 600);
  briefing.Objective = ui.text("LevelInfoObjective", p, "", {0, 120}, 32, Color::white(), 900);
  m.Grenade = ui.text("Grenade", p, "", {0, 60}, 26, kGrey, 600);
  m.Cash = ui.text("Cash", p, "", {0, 20}, 26, {1.0f, 0.82f, 0.3f, 1}, 600);
  // The confirmation picks the scene afresh: a menu opened by a level's
  // "Next" has not seen a mode button, and the mode is still stored.
  ui.button("Play", p, "Start", {0, -80},
            {call(m, [](UIManager& u) { u.OnClick2(); }),
             call(menu, [](MainMenu& mm) { mm.SetSceneLoad(kPlayTarget); }),
             call(menu, [](MainMenu& mm) { mm.SceneLoad_(); })});
  ui.button("ShopButton", p, "Weapon shop", {0, -170}, {click(m), show(m, kShop), deeper(m)});
  ui.button("InfoBack", p, "Back", {-520, -300}, {click(m), back(m)}, {160, 50});
  // Every table has an entry 0 for "no level", so a level number indexes it.
  m.Grenadetext.emplace_back();
  m.Cashtext.emplace_back();
  briefing.Headings.emplace_back();
  briefing.Objectives.emplace_back();
  for (const LevelRow& row : missionLevels()) {
    m.Grenadetext.push_back("Grenades: " + std::to_string(row.grenades));
    m.Cashtext.push_back("Reward: " + std::to_string(row.killTarget * row.zombieCoins) + " coins");
    briefing.Headings.push_back("Level " + std::to_string(row.number));
    briefing.Objectives.push_back(objective(row));
  }
}

void buildShop(MenuBuilder& ui, Transform* p, UIManager& m, ShopMenu& shop) {
  ui.text("ShopTitle", p, "Weapon shop", {0, 300}, 40);
  buildShopScreen(ui, p, shop, "");
  // The selected gun: a badge in its own button's top corner, so no row
  // of buttons can be read as its owner.
  int i = 0;
  for (const GunRow* gun : shopGuns()) {
    Image& badge = ui.image(std::string("Selected") + gun->name, p, "badge_selected",
                            shopGunButtonPosition(i++) + Vec2{46, 21}, {24, 24});
    badge.sceneObject().setActive(false);
    shop.LevelsGuns.emplace_back(badge.sceneObject());
  }
  Button& all = ui.button("UnlockAllWeapons", p, "Unlock all guns", {-330, -200},
                          {click(m), call(shop, [](ShopMenu& s) { s.UnlockAllWeapon(); }),
                           call(m, [](UIManager& u) { u.DisableWeaponBtn(); })},
                          {260, 50});
  m.AllWeaponUnlock = all;
  ui.button("ShopBack", p, "Back", {-520, -300}, {click(m), back(m)}, {160, 50});
}

void buildArmory(MenuBuilder& ui, Transform* p, UIManager& m, WeaponSelection& armory) {
  ui.text("ArmoryTitle", p, "Armory", {0, 300}, 40);
  buildShopScreen(ui, p, armory, "Armory");
  Button& equip = ui.button("Equip", p, "Equip", {280, -320}, {click(m), back(m)}, {200, 50});
  equip.sceneObject().setActive(false);
  armory.Equip = equip;
  ui.button("ArmoryBack", p, "Back", {-520, -300}, {click(m), back(m)}, {160, 50});
}

// The prize calendar opens over this panel; the panel's own close control
// appears a moment after it, so a tap meant for the calendar does not close
// both.
void buildDailyPrize(MenuBuilder& ui, SceneObject& panel, UIManager& m, DailyRewardCalendar& calendar) {
  Transform* p = &panel.transform();
  ui.text("DailyPrizeTitle", p, "Daily prize", {0, 300}, 40);
  ui.text("DailyPrizeText", p, "Come back every day for a bigger prize.", {0, 250}, 24);
  Button& close = ui.button("DailyClose", p, "Close", {0, -300},
                            {click(m), call(calendar, [](DailyRewardCalendar& c) { c.close(); }), back(m)},
                            {160, 50});
  panel.addComponent<CloseButton>().Ref = close.sceneObject();
}

void buildGameServices(MenuBuilder& ui, Transform* p, UIManager& m, PlayServicesManager& services) {
  ui.text("GameServicesTitle", p, "Game services", {0, 250}, 40);
  Button& in = ui.button("SignIn", p, "Sign in", {0, 120},
                         {click(m), call(services, [](PlayServicesManager& s) { s.SignIn(); })});
  Button& out = ui.button("SignOut", p, "Sign out", {0, 120},
                          {click(m), call(services, [](PlayServicesManager& s) { s.SignOut(); })});
  Button& achievements = ui.button("Achievements", p, "Achievements", {0, 20},
                                   {click(m), call(services, [](PlayServicesManager& s) { s.ShowAchievementsUI(); })});
  Button& board = ui.button("Leaderboard", p, "Leaderboard", {0, -80},
                            {click(m), call(services, [](PlayServicesManager& s) { s.ShowLeaderboardUICareer(); })});
  services.SignInButton = in.sceneObject();
  services.SignOutButton = out.sceneObject();
  services.Achievement = achievements;
  services.LeaderBoard = board;
  ui.button("ServicesBack", p, "Back", {-520, -300}, {click(m), back(m)}, {160, 50});
}

void buildExit(MenuBuilder& ui, Transform* p, UIManager& m, MainMenu& menu) {
  ui.text("ExitQuestion", p, "Leave the game?", {0, 100}, 36);
  ui.button("Quit", p, "Quit", {-140, -40}, {click(m), call(menu, [](MainMenu& mm) { mm.OnClickAction(); })});
  ui.button("Stay", p, "Stay", {140, -40}, {click(m), show(m, kHome)});
}

}  // namespace

void buildMainMenu(World& world) {
  MenuBuilder ui(world);

  SceneObject& canvas = world.createObject("Canvas");
  canvas.addComponent<Scaler>();
  Transform* root = &canvas.transform();

  SceneObject& controller = world.createObject("MenuController");
  auto& manager = controller.addComponent<UIManager>();
  auto& voice = controller.addComponent<AudioSource>();
  voice.playOnAwake = false;
  manager.ClickSound = sound::clip("Click");
  manager.ClickSound2 = sound::clip("ClickPlay");
  sound::addMusic(world, nullptr, "MenuMusic");
  auto& menu = controller.addComponent<MainMenu>();
  controller.addComponent<AdManager>();  // the key comes from the settings file
  auto& services = controller.addComponent<PlayServicesManager>();

  ui.panel("MenuBackground", root, true, {1280, 720}, {0.04f, 0.05f, 0.05f, 1});

  const char* names[kPanels - 1] = {"HomePanel",     "ModePanel",        "LevelSelectionPanel",
                                    "LevelInfoPanel", "ShopPanel",        "DailyPrizePanel",
                                    "GameServicesPanel", "ExitPanel",     "ArmoryPanel"};
  SceneObject* panels[kPanels];
  for (int i = 0; i < kOptions; ++i) panels[i] = &ui.panel(names[i], root, i == kHome);
  panels[kOptions] = &buildOptionsScreen(ui, root, "OptionsPanel", back(manager));
  for (SceneObject* panel : panels) manager.Refrences.emplace_back(*panel);
  // The shop screens' components sit on their panels: they start when their
  // panel first shows.
  auto& shop = panels[kShop]->addComponent<ShopMenu>();
  auto& armory = panels[kArmory]->addComponent<WeaponSelection>();
  // The player's cash, over the panels' shade (the calendar still covers it).
  ui.image("TotalCashCoin", root, "coin", {470, 320}, {30, 30});
  manager.RewardText = ui.text("TotalCash", root, "0", {560, 320}, 28);

  // The daily prize: the calendar (over every panel, opening by itself when
  // a prize waits) and the component that turns a claimed prize into cash.
  SceneObject& daily = world.createObject("DailyRewards", root);
  auto& calendar = daily.addComponent<DailyRewardCalendar>();
  calendar.rewards = {{"Cash", 100, "prize_cash_1"}, {"Cash", 150, "prize_cash_2"}, {"Cash", 200, "prize_cash_3"},
                      {"Cash", 300, "prize_cash_4"}, {"Cash", 400, "prize_cash_5"}, {"Cash", 600, "prize_cash_6"},
                      {"Cash", 1000, "prize_cash_7"}};
  controller.addComponent<IntegrationDailyRewards>();

  buildHome(ui, &panels[kHome]->transform(), manager, calendar);
  buildModes(ui, &panels[kMode]->transform(), manager, menu);
  auto& briefing = panels[kLevelInfo]->addComponent<LevelBriefing>();
  buildLevelGrid(ui, *panels[kLevelSelection], manager, menu, briefing);
  buildLevelInfo(ui, *panels[kLevelInfo], manager, menu, briefing);
  buildShop(ui, &panels[kShop]->transform(), manager, shop);
  buildDailyPrize(ui, *panels[kDailyPrize], manager, calendar);
  buildGameServices(ui, &panels[kGameServices]->transform(), manager, services);
  buildExit(ui, &panels[kExit]->transform(), manager, menu);
  buildArmory(ui, &panels[kArmory]->transform(), manager, armory);
  buildSurvivorChoice(ui, root, &panels[kHome]->transform());

  // One analytics event per press of any of the menu's buttons.
  controller.addComponent<AnalyticsManager>().Buttons = ui.buttons();
}

}  // namespace rw::content
