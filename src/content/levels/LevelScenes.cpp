#include "content/levels/LevelScenes.h"

#include "content/MenuBuilder.h"
#include "content/combat/CombatEffects.h"
#include "content/combat/SurfaceImpacts.h"
#include "content/levels/LevelArena.h"
#include "content/levels/LevelHud.h"
#include "content/levels/LevelPanels.h"
#include "content/levels/LevelPlayer.h"
#include "content/levels/LevelTable.h"
#include "content/sound/SceneSounds.h"
#include "content/sound/SoundLibrary.h"
#include "level/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/shooter/CameraRig.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerLocator.h"
#include "services/ShowAd.h"

namespace rw::content {
namespace {

// The level controller, its music and its adverts, wired to the player:
// the player's death and each thrown grenade go to it, and the zombies find
// the player and his camera rig through it.
GameManager& buildLevelController(World& world, const PlayerParts& player) {
  SceneObject& control = world.createObject("GameManager");
  auto& gm = control.addComponent<GameManager>();
  auto& voice = control.addComponent<AudioSource>();
  voice.clip = sound::clip("LevelMusic");  // stops at the result panel, comes back with a revive
  voice.loop = true;
  voice.playOnAwake = true;
  voice.priority = sound::kMusicPriority;
  control.addComponent<ShowAd>();
  control.addComponent<HordeRoster>();  // every zombie the spawners bring registers here
  gm.Player = *player.body;
  gm.Playerobject = *player.object;
  gm.cameraContol = *player.rig;
  gm.GrenadeBehaviour = *player.grenades;
  gm.audioClip = {sound::clip("WaveSound"), sound::clip("UnstopableSound"), nullptr, sound::clip("MissionComplete")};
  gm.RandomClip = {sound::clip("ZombieDeath1"), sound::clip("ZombieDeath2"), sound::clip("ZombieDeath3")};

  player.body->onDied = call(gm, [](GameManager& g) { g.levelfail(); });
  player.grenades->onThrown = call(gm, [](GameManager& g) { g._TotalGrenade(); });
  const Ref<GameManager> controller(gm);
  PlayerLocator& locator = PlayerLocator::of(world);
  locator.locate = [controller]() -> PlayerBody* { return controller ? controller->Player.get() : nullptr; };
  locator.locateCamera = [controller]() -> CameraRig* {
    if (!controller) return nullptr;
    CameraRig* rig = controller->cameraContol.get();
    if (rig && rig->isActiveAndEnabled()) return rig;
    // The "Exective" set looks through a rig of its own.
    if (PlayerBody* body = controller->Player.get())
      for (CameraRig* other : body->sceneObject().getComponentsInChildren<CameraRig>())
        if (other->isActiveAndEnabled()) return other;
    return rig;
  };
  locator.refresh();
  return gm;
}

// Every Mission level and the Survival arena, all switched off: the
// controller switches on the one the store names.
void buildLevels(World& world, SceneObject& shell, GameManager& gm) {
  for (const LevelRow& row : missionLevels()) {
    gm.levels.push_back(buildMissionLevel(world, shell, row));
    gm.ZombieInLevels.push_back(row.killTarget);
    gm.Grenade.push_back(row.grenades);
  }
  gm.Level = buildSurvivalArena(world, shell);
}

void buildGameScene(World& world) {
  SceneObject& shell = buildArenaShell(world);
  buildCombatPools(world);
  buildShotImpacts(world);
  MenuBuilder ui(world);
  Transform* canvas = &world.createObject("Canvas").transform();

  const PlayerParts player = buildPlayer(world);
  buildPlayerHud(ui, canvas, *player.body);
  GameManager& gm = buildLevelController(world, player);
  buildLevelHud(ui, canvas, gm, player);
  const auto tutorialHints = buildTutorial(ui, canvas, gm);
  buildResultPanels(ui, canvas, gm, tutorialHints);
  buildLevels(world, shell, gm);
}

}  // namespace

void registerLevelScenes(SceneManager& scenes) { scenes.add(1, "GameScene", buildGameScene); }

}  // namespace rw::content
