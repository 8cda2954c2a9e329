#include "content/levels/LevelScenes.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/HeadShot.h"
#include "combat/IndicatorDamage.h"
#include "content/UiBuilder.h"
#include "content/combat/ExectiveGuns.h"
#include "content/combat/ZombieTemplate.h"
#include "content/levels/AssaultGuns.h"
#include "content/levels/HandGrenade.h"
#include "content/levels/LevelLayout.h"
#include "content/levels/LevelTable.h"
#include "content/levels/SurvivalHorde.h"
#include "content/levels/WaveSpawnPoint.h"
#include "content/sound/SceneSounds.h"
#include "content/sound/SoundLibrary.h"
#include "level/BackKeyPause.h"
#include "level/GameManager.h"
#include "level/GamePlayTutorial.h"
#include "level/LevelsManager.h"
#include "level/ScoreScript.h"
#include "level/Sound.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRendererAccess.h"
#include "platform/scene/SceneManager.h"
#include "platform/shooter/CameraRig.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/HordeSpawner.h"
#include "platform/shooter/PlayerArsenal.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerLocator.h"
#include "platform/shooter/PlayerMover.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "player/PlayerControl.h"
#include "services/ShowAd.h"

namespace rw::content {
namespace {

// What the player's guns and body leave out: the player's own colliders.
constexpr std::uint32_t kPlayerShotMask =
    kDefaultQueryMask & ~layerBit(kPlayerLayer) & ~layerBit(kPlayerLeanLayer);
// The player walks through zombies rather than getting caught on them.
constexpr std::uint32_t kPlayerMoveMask = kPlayerShotMask & ~layerBit(kZombieLayer);

// A static box: seen by the navmesh through its renderer, solid through its collider.
void addBox(World& world, Transform* parent, const std::string& name, Vec3 position, Vec3 size, Color color,
            bool solid = true) {
  SceneObject& o = world.createObject(name, parent);
  o.transform().setPosition(position);
  MeshRendererAccess::addBox(o, size, makeMaterial(name, color));
  if (solid) o.addComponent<BoxCollider>().setSize(size);
}

// The arena's shell, the same in every level: floor and walls.
SceneObject& buildShell(World& world) {
  SceneObject& shell = world.createObject("Arena");
  Transform* t = &shell.transform();
  const float half = kArenaHalf;
  // The ground's collider is the scene's own (see buildGameScene).
  addBox(world, t, "Floor", {0, -0.5f, 0}, {2 * half, 1, 2 * half}, {0.25f, 0.27f, 0.24f, 1}, false);
  const Color wall{0.35f, 0.33f, 0.3f, 1};
  addBox(world, t, "WallNorth", {0, 2, half}, {2 * half, 4, 1}, wall);
  addBox(world, t, "WallSouth", {0, 2, -half}, {2 * half, 4, 1}, wall);
  addBox(world, t, "WallEast", {half, 2, 0}, {1, 4, 2 * half}, wall);
  addBox(world, t, "WallWest", {-half, 2, 0}, {1, 4, 2 * half}, wall);
  return shell;
}

// A level's own part of the arena: its cover and its lights. The navmesh of
// shell and cover is built when the level is switched on, by the object
// after the cover.
void buildCover(World& world, Transform* level, SceneObject& shell, const ArenaLayout& layout) {
  SceneObject& cover = world.createObject("Cover", level);
  Transform* t = &cover.transform();
  int i = 0;
  for (const CoverPiece& c : layout.cover) addBox(world, t, "Cover" + std::to_string(++i), c.centre, c.size, c.color);

  SceneObject& sun = world.createObject("Sun", t);
  sun.transform().setEulerAngles({layout.sunPitch, layout.sunYaw, 0});
  auto& light = sun.addComponent<Light>();
  light.kind = Light::Kind::Directional;
  light.intensity = layout.sunIntensity;
  i = 0;
  for (const Vec3& p : layout.lamps) {
    SceneObject& lamp = world.createObject("Lamp" + std::to_string(++i), t);
    lamp.transform().setPosition(p);
    auto& l = lamp.addComponent<Light>();
    l.kind = Light::Kind::Point;
    l.range = 14;
    l.intensity = 1.2f;
    l.color = layout.lampColor;
  }
  world.createObject("Navigation", level).addComponent<NavMeshSurface>().sources = {Ref<SceneObject>(shell),
                                                                                  Ref<SceneObject>(cover)};
}

// The level's zombies hunt the player on their own.
ZombieOptions zombieOptions(float hitPoints, float attack, int coins, float speed) {
  ZombieOptions o;
  o.hitPoints = hitPoints;
  o.attackDamage = attack;
  o.coins = coins;
  o.hunts = true;
  o.runSpeed = speed;
  return o;
}

SceneObject& addSpawner(World& world, Transform* parent, const std::string& name, Vec3 at,
                        const SpawnTemplate& zombie, int maxAlive, bool huntPlayer) {
  SceneObject& point = world.createObject(name, parent);
  point.transform().setPosition(at);
  point.transform().setEulerAngles({0, 180, 0});  // facing into the arena
  auto& spawner = point.addComponent<HordeSpawner>();
  spawner.zombie = zombie;
  spawner.maxAlive = maxAlive;
  spawner.huntPlayer = huntPlayer;
  return point;
}

SceneObject& buildMissionLevel(World& world, SceneObject& shell, const LevelRow& row) {
  SceneObject& root = world.createObject("Level" + std::to_string(row.number));
  const ArenaLayout layout = missionLayout(row);
  buildCover(world, &root.transform(), shell, layout);
  auto& waves = root.addComponent<LevelsManager>();
  waves.ZombieInWave = row.firstWave;
  waves.ZombieWavesPlus = row.waveStep;
  waves._TotalZombie = row.killTarget;
  const SpawnTemplate zombie = zombieTemplate(zombieOptions(row.zombieHitPoints, row.zombieAttack, row.zombieCoins, row.zombieSpeed));
  const std::size_t points = layout.spawnPoints.size();
  for (int w = 1; w <= row.waveCount; ++w) {
    SceneObject& wave = world.createObject("Wave" + std::to_string(w), &root.transform());
    // The wave's zombies are shared out among the spawn points, starting one
    // further along each wave. They wander where they come in until they
    // see the player, hear his gun or are hurt.
    std::vector<int> share(points, 0);
    for (int k = 0; k < row.zombiesInWave(w); ++k) ++share[(static_cast<std::size_t>(w) + k) % points];
    for (std::size_t p = 0; p < points; ++p) {
      if (share[p] == 0) continue;
      SceneObject& point = addSpawner(world, &wave.transform(), "SpawnPoint" + std::to_string(p + 1),
                                      layout.spawnPoints[p], zombie, share[p], false);
      auto& release = point.addComponent<WaveSpawnPoint>();
      release.zombies = share[p];
    }
    wave.setActive(false);
    waves.EnemyWaves.push_back(wave);
  }
  sound::addAmbience(world, &root.transform(), row.ambience);
  root.setActive(false);
  return root;
}

SceneObject& buildSurvival(World& world, SceneObject& shell) {
  SceneObject& root = world.createObject("Survival");
  const SurvivalRow& row = survivalArena();
  const ArenaLayout layout = survivalLayout(row);
  buildCover(world, &root.transform(), shell, layout);
  auto& horde = root.addComponent<SurvivalHorde>();
  horde.startZombies = row.startZombies;
  horde.respawnSeconds = row.respawnSeconds;
  horde.growSeconds = row.growSeconds;
  horde.maxZombies = row.maxZombies;
  horde.startSpeed = row.zombieSpeed;
  const SpawnTemplate zombie = zombieTemplate(zombieOptions(row.zombieHitPoints, row.zombieAttack, row.zombieCoins, row.zombieSpeed));
  // The endless horde comes straight for the player.
  int p = 0;
  for (const Vec3& at : layout.spawnPoints)
    horde.spawners.emplace_back(
        addSpawner(world, &root.transform(), "SpawnPoint" + std::to_string(++p), at, zombie, row.maxZombies, true)
            .getComponent<HordeSpawner>());
  sound::addAmbience(world, &root.transform(), row.ambience);
  root.setActive(false);
  return root;
}

// A framework gun of the "Assault" set under the player's camera.
FrameworkWeapon& addGun(World& world, Transform* camera, SceneObject& player, const GunFigures& g) {
  SceneObject& o = world.createObject(g.name, camera);
  o.transform().setLocalPosition({0.22f, -0.2f, 0.35f});
  MeshRendererAccess::addBox(o, {0.07f, 0.12f, g.length}, makeMaterial(g.name + "Metal", {0.15f, 0.15f, 0.17f, 1}));
  sound::makePlayerSpeaker(o.addComponent<AudioSource>());
  auto& w = o.addComponent<FrameworkWeapon>();
  w.weaponName = g.name;
  w.playerObject = Ref<SceneObject>(player);
  w.aim = Ref<Transform>(*camera);
  w.hitMask = kPlayerShotMask;
  w.damage = g.damage;
  w.rateOfFire = g.rateOfFire;
  w.semiAutomatic = g.semiAutomatic;
  w.range = g.range;
  w.pellets = g.pellets;
  w.spread = g.spread;
  w.spreadPerShot = g.spreadPerShot;
  w.maxSpread = g.maxSpread;
  w.magazineSize = g.magazine;
  w.infiniteReserve = true;
  w.reloadTime = g.reloadTime;
  w.meleeSwingDelay = g.meleeSwingDelay;
  w.noiseRadius = g.noiseRadius;
  w.fireSound = sound::clip(g.name + "Shot");
  if (g.magazine > 1) w.reloadSound = sound::clip(g.name + "Reload");  // a knife has nothing to reload
  w.dryFireSound = sound::clip("DryFire");
  return w;
}

// A small grey word beside a HUD number.
void hudCaption(World& world, const std::string& name, Transform* parent, const std::string& words, Vec2 at) {
  makeText(world, name, parent, words, at, 16, {0.75f, 0.77f, 0.82f, 1});
}

struct PlayerParts {
  PlayerBody* body = nullptr;
  SceneObject* object = nullptr;
  CameraRig* rig = nullptr;
  Camera* harrowCamera = nullptr;
  SceneObject* kestrel = nullptr;
  FrameworkWeapon* grenades = nullptr;
};

// The player: one body that both control sets share, the "Assault" set
// (the framework camera with the arsenal) and the "Exective" set (the
// game's own guns under a camera of their own, held off until chosen).
PlayerParts buildPlayer(World& world) {
  PlayerParts parts;
  SceneObject& player = world.createObject("Player");
  parts.object = &player;
  player.setTag("Player");
  player.setLayer(kPlayerLayer);
  player.transform().setPosition(kPlayerStart);
  parts.body = &player.addComponent<PlayerBody>();
  auto& cc = player.addComponent<CharacterController>();
  cc.setRadius(0.4f);
  cc.setHeight(2);
  cc.setCenter({0, 1, 0});
  cc.collisionMask = kPlayerMoveMask;
  auto& body = player.addComponent<Rigidbody>();
  body.setKinematic(true);
  body.setUseGravity(false);
  auto& capsule = player.addComponent<CapsuleCollider>();
  capsule.setRadius(0.4f);
  capsule.setHeight(2);
  capsule.setCenter({0, 1, 0});
  auto& mover = player.addComponent<PlayerMover>();
  mover.capsule = Ref<CapsuleCollider>(capsule);
  mover.controller = Ref<CharacterController>(cc);

  // "Assault": the framework's camera, look and arsenal.
  SceneObject& harrow = world.createObject("HarrowCamera", &player.transform());
  harrow.setTag("MainCamera");
  harrow.transform().setLocalPosition({0, kEyeHeight, 0});
  parts.harrowCamera = &harrow.addComponent<Camera>();
  harrow.addComponent<AudioListener>();
  parts.rig = &harrow.addComponent<CameraRig>();
  parts.rig->body = Ref<Transform>(player.transform());
  auto& arsenal = harrow.addComponent<PlayerArsenal>();
  arsenal.body = Ref<PlayerBody>(*parts.body);
  arsenal.startWeapon = kDefaultAssaultWeapon;

  SceneObject& grenade = world.createObject("GrenadeWeapon", &player.transform());
  grenade.transform().setLocalPosition({0, kEyeHeight, 0});
  sound::makePlayerSpeaker(grenade.addComponent<AudioSource>());
  parts.grenades = &grenade.addComponent<FrameworkWeapon>();
  FrameworkWeapon& g = *parts.grenades;
  g.kind = FrameworkWeapon::Kind::Thrown;
  g.weaponName = "Grenade";
  g.playerObject = Ref<SceneObject>(player);
  g.aim = Ref<Transform>(harrow.transform());
  g.thrown = handGrenadeTemplate();
  g.fireSound = sound::clip("GrenadeThrow");
  arsenal.grenadeWeapon = Ref<FrameworkWeapon>(g);

  for (const GunFigures& figures : assaultWeaponOrder()) {
    if (figures.name.empty()) {
      arsenal.weapons.emplace_back();  // a place no shop weapon uses
    } else if (figures.name == "Grenade") {
      arsenal.weapons.emplace_back(g);
    } else {
      arsenal.weapons.emplace_back(addGun(world, &harrow.transform(), player, figures));
    }
  }

  // "Exective": the game's own guns with their switcher.
  SceneObject& kestrel = world.createObject("KestrelCamera", &player.transform());
  parts.kestrel = &kestrel;
  kestrel.setTag("MainCamera");
  kestrel.transform().setLocalPosition({0, kEyeHeight, 0});
  kestrel.addComponent<Camera>();
  kestrel.addComponent<AudioListener>();
  kestrel.addComponent<CameraRig>().body = Ref<Transform>(player.transform());
  buildExectiveWeapons(world, &kestrel.transform());
  kestrel.setActive(false);
  return parts;
}

void buildGameScene(World& world) {
  // The ground every arena stands on, also while no level is switched on.
  SceneObject& ground = world.createObject("Ground");
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<BoxCollider>().setSize({4 * kArenaHalf, 1, 4 * kArenaHalf});
  SceneObject& shell = buildShell(world);
  buildCombatPools(world);

  SceneObject& canvas = world.createObject("Canvas");
  Transform* ui = &canvas.transform();

  const PlayerParts player = buildPlayer(world);
  PlayerBody& body = *player.body;
  body.crosshair = makeImage(world, "Crosshair", ui, "crosshair", {0, 0}, {24, 24}).sceneObject();
  body.painFade = makeImage(world, "PainFade", ui, "", {0, 0}, {1280, 720}, {0.6f, 0, 0, 0.3f}).sceneObject();
  body.painFade->setActive(false);
  sound::addPlayerSounds(world, *player.object, body);
  body.hitPointTexts.push_back(makeText(world, "Health", ui, "100", {-520, 200}));
  hudCaption(world, "HealthCaption", ui, "Health", {-520, 176});
  body.onDied = [] {
    if (GameManager* gm = GameManager::instance()) gm->levelfail();
  };

  // Level controller.
  SceneObject& control = world.createObject("GameManager");
  auto& gm = control.addComponent<GameManager>();
  auto& voice = control.addComponent<AudioSource>();
  voice.clip = sound::clip("LevelMusic");  // stops at the result panel, comes back with a revive
  voice.loop = true;
  voice.playOnAwake = true;
  voice.priority = sound::kMusicPriority;
  control.addComponent<ShowAd>();
  control.addComponent<HordeRoster>();  // every zombie the spawners bring registers here
  gm.Player = body;
  gm.Playerobject = *player.object;
  gm.cameraContol = *player.rig;
  gm.GrenadeBehaviour = *player.grenades;
  player.grenades->onThrown = [] {
    if (GameManager* g = GameManager::instance()) g->_TotalGrenade();
  };
  gm.audioClip = {sound::clip("WaveSound"), sound::clip("UnstopableSound"), nullptr, sound::clip("MissionComplete")};
  gm.RandomClip = {sound::clip("ZombieDeath1"), sound::clip("ZombieDeath2"), sound::clip("ZombieDeath3")};
  // The zombies find the player and his camera rig through the level controller.
  PlayerLocator& locator = PlayerLocator::of(world);
  locator.locate = []() -> PlayerBody* {
    GameManager* g = GameManager::instance();
    return g ? g->Player.get() : nullptr;
  };
  locator.locateCamera = []() -> CameraRig* {
    GameManager* g = GameManager::instance();
    if (!g) return nullptr;
    CameraRig* rig = g->cameraContol.get();
    if (rig && rig->isActiveAndEnabled()) return rig;
    // The "Exective" set looks through a rig of its own.
    if (PlayerBody* body = g->Player.get())
      for (CameraRig* other : body->sceneObject().getComponentsInChildren<CameraRig>())
        if (other->isActiveAndEnabled()) return other;
    return rig;
  };
  locator.refresh();

  // HUD.
  SceneObject& hud = makePanel(world, "Controls", ui, true, {1280, 720}, Color::clear());
  gm.TotalZombie = makeText(world, "TotalZombie", &hud.transform(), "0", {520, 320});
  gm.TotalKill = makeText(world, "TotalKill", &hud.transform(), "0", {520, 280});
  gm.TotalKill->sceneObject().setActive(false);
  hudCaption(world, "TotalKillCaption", &gm.TotalKill->transform(), "Kills", {-80, 0});
  gm._Grenade = makeText(world, "GrenadeCount", &hud.transform(), "0", {-520, 280});
  gm.TotalGrenade = makeText(world, "TotalGrenade", &hud.transform(), "0", {-460, 280});
  gm._WaveCounter = makeText(world, "WaveCounter", &hud.transform(), "1", {0, 320});
  // What the numbers count: zombies (left to kill in a mission, killed in
  // survival), kills, coins, grenades left of all, the wave.
  hudCaption(world, "TotalZombieCaption", &hud.transform(), "Zombies", {440, 320});
  hudCaption(world, "CoinsCaption", &hud.transform(), "Coins", {440, 240});
  hudCaption(world, "GrenadeCaption", &hud.transform(), "Grenades", {-490, 256});
  makeText(world, "GrenadeSlash", &hud.transform(), "/", {-490, 280});
  hudCaption(world, "WaveCaption", &hud.transform(), "Wave", {-48, 320});
  gm.image = makeImage(world, "HitImage", &hud.transform(), "blood", {0, 0}, {1280, 720}, {1, 0, 0, 0});
  auto& coins = makeText(world, "Coins", &hud.transform(), "0", {520, 240});
  coins.sceneObject().addComponent<ScoreScript>();
  makeButton(world, "pause", &hud.transform(), "II", {600, 320}, [] {
    if (GameManager* g = GameManager::instance()) g->buttons("pause");
  }, {60, 60});
  hud.addComponent<BackKeyPause>();  // Escape (the phone's back key) taps it
  // The on-screen grenade button throws; the thrown grenade counts itself.
  Ref<FrameworkWeapon> grenades(*player.grenades);
  makeButton(world, "Grenade", &hud.transform(), "Grenade", {560, -200}, [grenades] {
    if (FrameworkWeapon* g = grenades.get()) g->throwOne();
  }, {120, 60});

  // The two sets' on-screen controls, and the switch between the sets.
  SceneObject& assaultUi = makePanel(world, "AssaultControls", &hud.transform(), true, {1280, 720}, Color::clear());
  makeImage(world, "FireButton", &assaultUi.transform(), "fire", {520, -300}, {110, 110});
  makeImage(world, "ReloadButton", &assaultUi.transform(), "reload", {400, -320}, {70, 70});
  makeImage(world, "MoveStick", &assaultUi.transform(), "stick", {-500, -250}, {160, 160});
  SceneObject& exectiveUi = makePanel(world, "ExectiveControls", &hud.transform(), false, {1280, 720}, Color::clear());
  makeImage(world, "ExectiveFireButton", &exectiveUi.transform(), "fire", {520, -300}, {110, 110});
  makeImage(world, "ExectiveMoveStick", &exectiveUi.transform(), "stick", {-500, -250}, {160, 160});
  auto& controls = world.createObject("PlayerControl").addComponent<PlayerControl>();
  controls.HarrowControl = *player.harrowCamera;
  controls.KestrelControl = *player.kestrel;
  controls.HarrowControlUI = assaultUi;
  controls.KestrelControlUI = exectiveUi;

  gm.WaveImg = makeImage(world, "WaveImg", ui, "wave_banner", {0, 200}, {400, 80}).sceneObject();
  gm.WaveImg->setActive(false);
  gm._AlertSign = makeImage(world, "AlertSign", ui, "alert", {0, 120}, {120, 120}, Color::red());
  gm._AlertSign->sceneObject().setActive(false);
  gm.FadeImg = makeImage(world, "FadeImg", ui, "", {0, 0}, {1280, 720}, Color::black());
  gm.HealthPlus = makeImage(world, "HealthPlus", ui, "health_plus", {-520, 200}, {64, 64}, Color::green()).sceneObject();
  gm.HealthPlus->setActive(false);

  // Combat feedback: the damage arrow and the head-shot banner.
  SceneObject& arrowHolder = world.createObject("DamageIndicator", ui);
  auto& arrow = arrowHolder.addComponent<IndicatorDamage>();
  Image& arrowImage = makeImage(world, "DamageArrow", ui, "damage_arrow", {0, 0}, {80, 200}, {1, 0, 0, 0.8f});
  arrow.indicator = Ref<RectTransform>(arrowImage.sceneObject().getComponent<RectTransform>());
  arrow.player = Ref<Transform>(player.object->transform());
  arrowImage.sceneObject().setActive(false);
  SceneObject& headShotHolder = world.createObject("HeadShot", ui);
  auto& headShot = headShotHolder.addComponent<HeadShot>();
  headShot.headshot = makeImage(world, "HeadShotBanner", ui, "headshot", {0, 150}, {300, 80}).sceneObject();
  headShot.headshot->setActive(false);

  // Sound switch.
  auto& sound = control.addComponent<Sound>();
  sound.SoundOn = makeButton(world, "SoundOn", &hud.transform(), "Sound on", {-560, 320}, [] {
    if (auto* s = World::current()->findFirst<Sound>()) s->AudioController(true);
  }, {140, 50}).sceneObject();
  sound.SoundOff = makeButton(world, "SoundOff", &hud.transform(), "Sound off", {-560, 320}, [] {
    if (auto* s = World::current()->findFirst<Sound>()) s->AudioController(false);
  }, {140, 50}).sceneObject();

  // In-level tutorial: two prompts side by side, each a dark card with its
  // words and its "Got it", a dark plate behind its hint, and two arrows at
  // the controls it explains (the arrow picture points down; turned -90
  // degrees it points left).
  auto& tutorial = control.addComponent<GamePlayTutorial>();
  struct Prompt {
    const char* words;
    Vec2 card, hint;
  };
  const Prompt prompts[2] = {
      {"Move with the left stick or W A S D and look with the mouse. Tap the red button, or the left mouse "
       "button, to shoot.",
       {-320, 60}, {200, -330}},
      {"Tap Grenade, or G, to throw a grenade. The round button, or R, reloads.", {320, 60}, {330, -140}},
  };
  struct Pointer {
    Vec2 at;
    float turn;
  };
  const Pointer pointers[4] = {{{-380, -250}, -90}, {{612, -300}, -90}, {{560, -135}, 0}, {{400, -255}, 0}};
  for (int k = 0; k < 4; ++k) {
    const Prompt& prompt = prompts[k / 2];
    const bool card = k % 2 == 0;
    SceneObject& panel = makePanel(world, "TutorialPanel" + std::to_string(k), ui, true,
                                   card ? Vec2{560, 190} : Vec2{280, 44}, {0, 0, 0, 0.7f});
    panel.getComponent<RectTransform>()->anchoredPosition = card ? prompt.card : prompt.hint;
    if (card) {
      Text& words = makeText(world, "TutorialWords" + std::to_string(k), &panel.transform(), prompt.words, {0, 30}, 22);
      words.sceneObject().getComponent<RectTransform>()->sizeDelta = {520, 100};
    }
    tutorial.BlackPanels.push_back(panel);
    Image& arrow = makeImage(world, "TutorialArrow" + std::to_string(k), ui, "arrow", pointers[k].at, {60, 60});
    arrow.sceneObject().getComponent<RectTransform>()->setRotationZ(pointers[k].turn);
    tutorial.Arrows.push_back(arrow.sceneObject());
  }
  makeButton(world, "next1", &tutorial.BlackPanels[0]->transform(), "Got it", {0, -55}, [] {
    if (auto* t = World::current()->findFirst<GamePlayTutorial>()) t->CheckButton("next1");
  }, {140, 50});
  makeButton(world, "next2", &tutorial.BlackPanels[2]->transform(), "Got it", {0, -55}, [] {
    if (auto* t = World::current()->findFirst<GamePlayTutorial>()) t->CheckButton("next2");
  }, {140, 50});
  Text& shootHint = makeText(world, "TutorialHint1", ui, "Tap to shoot", prompts[0].hint);
  Text& grenadeHint = makeText(world, "TutorialHint2", ui, "Throw a grenade", prompts[1].hint);

  // Panels, in the controller's order.
  auto press = [](const char* name) {
    return [n = std::string(name)] {
      if (GameManager* g = GameManager::instance()) g->buttons(n);
    };
  };
  SceneObject& backdrop = makePanel(world, "Backdrop", ui);
  SceneObject& success = makePanel(world, "SuccessPanel", ui, true, {600, 400}, {0.1f, 0.3f, 0.1f, 0.9f});
  makeText(world, "SuccessTitle", &success.transform(), "Level complete", {0, 140}, 36);
  hudCaption(world, "SuccessRewardCaption", &success.transform(), "Coins this level", {0, 95});
  gm.RewardText.push_back(makeText(world, "SuccessReward", &success.transform(), "0", {0, 60}, 30));
  makeButton(world, "Next", &success.transform(), "Next", {0, -100}, press("Next"));
  SceneObject& failure = makePanel(world, "FailPanel", ui, true, {600, 400}, {0.35f, 0.05f, 0.05f, 0.9f});
  makeText(world, "FailTitle", &failure.transform(), "You died", {0, 150}, 36);
  hudCaption(world, "FailRewardCaption", &failure.transform(), "Coins this level", {0, 122});
  gm.RewardText.push_back(makeText(world, "FailReward", &failure.transform(), "0", {0, 90}, 30));
  makeButton(world, "Yes", &failure.transform(), "Revive", {-130, 10}, press("Yes"));
  Button& skip = makeButton(world, "SkipLevel", &failure.transform(), "Skip level", {130, 10}, press("SkipLevel"));
  makeButton(world, "Restart", &failure.transform(), "Restart", {-130, -80}, press("Restart"));
  makeButton(world, "Main", &failure.transform(), "Menu", {130, -80}, press("Main"));
  SceneObject& pause = makePanel(world, "PausePanel", ui, true, {600, 400}, {0.1f, 0.1f, 0.15f, 0.9f});
  makeText(world, "PauseTitle", &pause.transform(), "Paused", {0, 150}, 36);
  hudCaption(world, "PauseRewardCaption", &pause.transform(), "Coins this level", {0, 122});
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
  gm.SkipLevel = {skip.sceneObject(), shootHint.sceneObject(), grenadeHint.sceneObject()};


  // Level content: every Mission level and the Survival arena, all inactive.
  for (const LevelRow& row : missionLevels()) {
    gm.levels.push_back(buildMissionLevel(world, shell, row));
    gm.ZombieInLevels.push_back(row.killTarget);
    gm.Grenade.push_back(row.grenades);
  }
  gm.Level = buildSurvival(world, shell);
}

}  // namespace

void registerLevelScenes(SceneManager& scenes) { scenes.add(1, "GameScene", buildGameScene); }

}  // namespace rw::content
