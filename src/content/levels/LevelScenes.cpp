#include "content/levels/LevelScenes.h"

#include <string>

#include "content/UiBuilder.h"
#include "content/levels/LevelTable.h"
#include "content/levels/StandInZombie.h"
#include "level/GameManager.h"
#include "level/GamePlayTutorial.h"
#include "level/LevelsManager.h"
#include "level/ScoreScript.h"
#include "level/Sound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/render/Renderers.h"
#include "platform/scene/SceneManager.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "services/ShowAd.h"

namespace rw::content {
namespace {

constexpr float kArenaHalf = 30;

void addBox(World& world, Transform* parent, const std::string& name, Vec3 position, Vec3 size, Color color) {
  SceneObject& o = world.createObject(name, parent);
  o.transform().setPosition(position);
  auto& r = o.addComponent<MeshRenderer>();
  r.shape = MeshShape::Box;
  r.size = size;
  r.setMaterial(makeMaterial(name, color));
}

// The arena every level is played in: a floor, walls and cover.
void buildArena(World& world) {
  SceneObject& arena = world.createObject("Arena");
  Transform* t = &arena.transform();
  addBox(world, t, "Floor", {0, -0.5f, 0}, {2 * kArenaHalf, 1, 2 * kArenaHalf}, {0.25f, 0.27f, 0.24f, 1});
  const Color wall{0.35f, 0.33f, 0.3f, 1};
  addBox(world, t, "WallNorth", {0, 2, kArenaHalf}, {2 * kArenaHalf, 4, 1}, wall);
  addBox(world, t, "WallSouth", {0, 2, -kArenaHalf}, {2 * kArenaHalf, 4, 1}, wall);
  addBox(world, t, "WallEast", {kArenaHalf, 2, 0}, {1, 4, 2 * kArenaHalf}, wall);
  addBox(world, t, "WallWest", {-kArenaHalf, 2, 0}, {1, 4, 2 * kArenaHalf}, wall);
  const Color crate{0.45f, 0.32f, 0.18f, 1};
  const Vec3 cover[] = {{-8, 0.75f, 6}, {8, 0.75f, 6}, {0, 0.75f, 12}, {-14, 0.75f, -4}, {14, 0.75f, -4}, {0, 0.75f, -12}};
  int i = 0;
  for (const Vec3& p : cover) addBox(world, t, "Cover" + std::to_string(++i), p, {2.5f, 1.5f, 1.2f}, crate);
  arena.addComponent<NavMeshSurface>();
  SceneObject& sun = world.createObject("Sun", t);
  sun.transform().setEulerAngles({50, -30, 0});
  auto& light = sun.addComponent<Light>();
  light.kind = Light::Kind::Directional;
  light.intensity = 0.9f;
}

// Where the zombies of a wave stand: a ring at the far side of the arena.
Vec3 spawnPoint(int index) {
  const float angle = 0.6f * float(index);
  return {std::sin(angle) * 20.0f, 0, 12.0f + std::cos(angle) * 8.0f};
}

SceneObject& addStandIn(World& world, Transform* parent, int index, int coins) {
  SceneObject& z = world.createObject("Zombie", parent);
  z.setTag("Enemy");
  z.transform().setPosition(spawnPoint(index));
  z.addComponent<StandInZombie>().coinValue = coins;
  auto& body = z.addComponent<SkinnedMeshRenderer>();
  body.setMaterial(makeMaterial("ZombieSkin", {0.35f, 0.5f, 0.3f, 1}));
  return z;
}

SceneObject& buildMissionLevel(World& world, const LevelRow& row) {
  SceneObject& root = world.createObject("Level" + std::to_string(row.number));
  auto& waves = root.addComponent<LevelsManager>();
  waves.ZombieInWave = row.firstWave;
  waves.ZombieWavesPlus = row.waveStep;
  waves._TotalZombie = row.killTarget;
  int spawned = 0;
  for (int w = 1; w <= row.waveCount; ++w) {
    SceneObject& wave = world.createObject("Wave" + std::to_string(w), &root.transform());
    for (int k = 0; k < row.zombiesInWave(w); ++k) addStandIn(world, &wave.transform(), spawned++, row.zombieCoins);
    wave.setActive(false);
    waves.EnemyWaves.push_back(wave);
  }
  root.setActive(false);
  return root;
}

SceneObject& buildSurvival(World& world) {
  SceneObject& root = world.createObject("Survival");
  const SurvivalRow& row = survivalArena();
  // An endless horde: more than a long run can kill, placed in rings.
  for (int k = 0; k < 200; ++k) addStandIn(world, &root.transform(), k, row.zombieCoins);
  root.setActive(false);
  return root;
}

void buildGameScene(World& world) {
  buildArena(world);

  SceneObject& canvas = world.createObject("Canvas");
  Transform* ui = &canvas.transform();

  // Player.
  SceneObject& player = world.createObject("Player");
  player.setTag("Player");
  player.transform().setPosition({0, 1, -20});
  auto& body = player.addComponent<PlayerBody>();
  SceneObject& eyes = world.createObject("MainCamera", &player.transform());
  eyes.setTag("MainCamera");
  eyes.transform().setLocalPosition({0, 0.7f, 0});
  eyes.addComponent<Camera>();
  SceneObject& grenades = world.createObject("GrenadeWeapon", &player.transform());
  auto& grenadeWeapon = grenades.addComponent<FrameworkWeapon>();
  grenadeWeapon.playerObject = player;
  body.crosshair = makeImage(world, "Crosshair", ui, "crosshair", {0, 0}, {24, 24}).sceneObject();
  body.painFade = makeImage(world, "PainFade", ui, "", {0, 0}, {1280, 720}, {0.6f, 0, 0, 0.3f}).sceneObject();
  body.painFade->setActive(false);
  body.hitPointTexts.push_back(makeText(world, "Health", ui, "100", {-560, -320}));
  body.onDied = [] {
    if (GameManager* gm = GameManager::instance()) gm->levelfail();
  };

  // Level controller.
  SceneObject& control = world.createObject("GameManager");
  auto& gm = control.addComponent<GameManager>();
  auto& voice = control.addComponent<AudioSource>();
  voice.clip = makeClip("LevelMusic", 60);
  voice.loop = true;
  control.addComponent<ShowAd>();
  gm.Player = body;
  gm.Playerobject = player;
  gm.GrenadeBehaviour = grenadeWeapon;
  gm.audioClip = {makeClip("WaveSound", 2), makeClip("UnstopableSound", 2), makeClip("Unused", 1),
                  makeClip("MissionComplete", 3)};
  gm.RandomClip = {makeClip("ZombieDeath1", 1), makeClip("ZombieDeath2", 1), makeClip("ZombieDeath3", 1)};

  // HUD.
  SceneObject& hud = makePanel(world, "Controls", ui, true, {1280, 720}, Color::clear());
  gm.TotalZombie = makeText(world, "TotalZombie", &hud.transform(), "0", {520, 320});
  gm.TotalKill = makeText(world, "TotalKill", &hud.transform(), "0", {520, 280});
  gm.TotalKill->sceneObject().setActive(false);
  gm._Grenade = makeText(world, "GrenadeCount", &hud.transform(), "0", {-520, 280});
  gm.TotalGrenade = makeText(world, "TotalGrenade", &hud.transform(), "0", {-460, 280});
  gm._WaveCounter = makeText(world, "WaveCounter", &hud.transform(), "1", {0, 320});
  gm.image = makeImage(world, "HitImage", &hud.transform(), "blood", {0, 0}, {1280, 720}, {1, 0, 0, 0});
  auto& coins = makeText(world, "Coins", &hud.transform(), "0", {520, 240});
  coins.sceneObject().addComponent<ScoreScript>();
  makeButton(world, "pause", &hud.transform(), "II", {600, 320}, [] {
    if (GameManager* g = GameManager::instance()) g->buttons("pause");
  }, {60, 60});
  makeButton(world, "Grenade", &hud.transform(), "Grenade", {560, -200}, [] {
    if (GameManager* g = GameManager::instance()) g->_TotalGrenade();
  }, {120, 60});

  gm.WaveImg = makeImage(world, "WaveImg", ui, "wave_banner", {0, 200}, {400, 80}).sceneObject();
  gm.WaveImg->setActive(false);
  gm._AlertSign = makeImage(world, "AlertSign", ui, "alert", {0, 120}, {120, 120}, Color::red());
  gm._AlertSign->sceneObject().setActive(false);
  gm.FadeImg = makeImage(world, "FadeImg", ui, "", {0, 0}, {1280, 720}, Color::black());
  gm.HealthPlus = makeImage(world, "HealthPlus", ui, "health_plus", {-520, 200}, {64, 64}, Color::green()).sceneObject();
  gm.HealthPlus->setActive(false);

  // Sound switch.
  auto& sound = control.addComponent<Sound>();
  sound.SoundOn = makeButton(world, "SoundOn", &hud.transform(), "Sound on", {-560, 320}, [] {
    if (auto* s = World::current()->findFirst<Sound>()) s->AudioController(true);
  }, {140, 50}).sceneObject();
  sound.SoundOff = makeButton(world, "SoundOff", &hud.transform(), "Sound off", {-560, 320}, [] {
    if (auto* s = World::current()->findFirst<Sound>()) s->AudioController(false);
  }, {140, 50}).sceneObject();

  // Panels, in the controller's order.
  auto press = [](const char* name) {
    return [n = std::string(name)] {
      if (GameManager* g = GameManager::instance()) g->buttons(n);
    };
  };
  SceneObject& backdrop = makePanel(world, "Backdrop", ui);
  SceneObject& success = makePanel(world, "SuccessPanel", ui, true, {600, 400}, {0.1f, 0.3f, 0.1f, 0.9f});
  makeText(world, "SuccessTitle", &success.transform(), "Level complete", {0, 140}, 36);
  gm.RewardText.push_back(makeText(world, "SuccessReward", &success.transform(), "0", {0, 60}, 30));
  makeButton(world, "Next", &success.transform(), "Next", {0, -100}, press("Next"));
  SceneObject& failure = makePanel(world, "FailPanel", ui, true, {600, 400}, {0.35f, 0.05f, 0.05f, 0.9f});
  makeText(world, "FailTitle", &failure.transform(), "You died", {0, 150}, 36);
  gm.RewardText.push_back(makeText(world, "FailReward", &failure.transform(), "0", {0, 90}, 30));
  makeButton(world, "Yes", &failure.transform(), "Revive", {-130, 10}, press("Yes"));
  Button& skip = makeButton(world, "SkipLevel", &failure.transform(), "Skip level", {130, 10}, press("SkipLevel"));
  makeButton(world, "Restart", &failure.transform(), "Restart", {-130, -80}, press("Restart"));
  makeButton(world, "Main", &failure.transform(), "Menu", {130, -80}, press("Main"));
  SceneObject& pause = makePanel(world, "PausePanel", ui, true, {600, 400}, {0.1f, 0.1f, 0.15f, 0.9f});
  makeText(world, "PauseTitle", &pause.transform(), "Paused", {0, 150}, 36);
  gm.RewardText.push_back(makeText(world, "PauseReward", &pause.transform(), "0", {0, 90}, 30));
  makeButton(world, "Resume", &pause.transform(), "Resume", {0, 10}, press("Resume"));
  makeButton(world, "Restart", &pause.transform(), "Restart", {-130, -80}, press("Restart"));
  makeButton(world, "Main", &pause.transform(), "Menu", {130, -80}, press("Main"));
  SceneObject& banner = makePanel(world, "SuccessBanner", ui, true, {600, 120}, {0.1f, 0.4f, 0.1f, 0.8f});
  makeText(world, "BannerText", &banner.transform(), "Mission complete!", {0, 0}, 40);
  // The failure sequence hides this one when the failure panel comes up.
  SceneObject& hint = makePanel(world, "ReviveHint", ui, true, {500, 80});
  makeText(world, "ReviveHintText", &hint.transform(), "Revive to keep your kills", {0, 0}, 24);
  gm.Refrences = {backdrop, success, failure, pause, banner, hint};

  // In-level tutorial.
  auto& tutorial = control.addComponent<GamePlayTutorial>();
  for (int k = 0; k < 4; ++k) {
    tutorial.BlackPanels.push_back(makePanel(world, "TutorialPanel" + std::to_string(k), ui, true, {640, 200}));
    tutorial.Arrows.push_back(makeImage(world, "TutorialArrow" + std::to_string(k), ui, "arrow",
                                        {-200.0f + 130.0f * float(k), -150}, {60, 60}).sceneObject());
  }
  makeButton(world, "next1", &tutorial.BlackPanels[0]->transform(), "Got it", {0, -60}, [] {
    if (auto* t = World::current()->findFirst<GamePlayTutorial>()) t->CheckButton("next1");
  }, {140, 50});
  makeButton(world, "next2", &tutorial.BlackPanels[2]->transform(), "Got it", {0, -60}, [] {
    if (auto* t = World::current()->findFirst<GamePlayTutorial>()) t->CheckButton("next2");
  }, {140, 50});
  gm.SkipLevel = {skip.sceneObject(),
                  makeText(world, "TutorialHint1", ui, "Tap to shoot", {-300, -250}).sceneObject(),
                  makeText(world, "TutorialHint2", ui, "Throw a grenade", {300, -250}).sceneObject()};

  // Level content: every Mission level and the Survival arena, all inactive.
  for (const LevelRow& row : missionLevels()) {
    gm.levels.push_back(buildMissionLevel(world, row));
    gm.ZombieInLevels.push_back(row.killTarget);
    gm.Grenade.push_back(row.grenades);
  }
  gm.Level = buildSurvival(world);
}

}  // namespace

void registerLevelScenes(SceneManager& scenes) { scenes.add(1, "GameScene", buildGameScene); }

}  // namespace rw::content
