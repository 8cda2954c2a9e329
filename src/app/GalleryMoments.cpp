// The gallery's moments, one row each (see Gallery.h). Add a row for what
// you want people to see; keep its setup short and build the scene with the
// game's own builders.
#include "app/Gallery.h"
#include "app/GalleryCombat.h"
#include "app/GalleryStages.h"
#include "app/GameSession.h"
#include "combat/CharacterDamage.h"
#include "content/art/ZombieBody.h"
#include "content/combat/ZombieTemplate.h"
#include "content/guns/GunCatalogue.h"
#include "content/levels/LevelTable.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sdk/DeviceClock.h"
#include "platform/shooter/HitZone.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/EventSystem.h"

namespace rw {
namespace {

void yard(GalleryStage& stage, YardOptions::Time time, const CameraShot& shot, int zombies) {
  YardOptions options;
  options.time = time;
  buildYard(stage.world(), options);
  placeStandIns(stage.world(), zombies, {0, 0, 7}, 1.6f);
  placeCamera(stage.world(), shot.position, shot.target, shot.fieldOfView);
}

// A zombie of the game on the yard, wearing look `look` of the deck, its
// health bar put away for the picture.
SceneObject& zombie(World& world, const Vec3& at, float yaw, int look, content::ZombieOptions options = {}) {
  options.look = look;
  SceneObject& z = content::zombieTemplate(options).instantiate(world, at, math::euler(0, yaw, 0));
  z.transform().find("HealthBar")->sceneObject().setActive(false);
  return z;
}

// Zombies of five looks coming for a spot by the camera at `speed`.
void horde(GalleryStage& stage, float speed, const CameraShot& shot) {
  World& world = stage.world();
  YardOptions options;
  options.lamps = false;
  buildYard(world, options);
  SceneObject& bait = world.createObject("Bait");
  bait.transform().setPosition({1, 0, 1.5f});
  content::ZombieOptions o;
  o.hunts = true;
  o.runSpeed = speed;
  const Vec3 starts[] = {{1.4f, 0, 7}, {2.8f, 0, 8.2f}, {0.9f, 0, 9.4f}, {2.1f, 0, 10.8f}, {3.6f, 0, 10}};
  for (int i = 0; i < 5; ++i) {
    SceneObject& z = zombie(world, starts[i], 180, i * 3, o);
    z.getComponent<ZombieBrain>()->target = Ref<Transform>(bait.transform());
  }
  placeCamera(world, shot.position, shot.target, shot.fieldOfView);
}

// Where the close shots look from, and where their zombie stands.
const Vec3 kCloseEye{0.3f, 1.45f, 1.9f};
const Vec3 kCloseSpot{1.8f, 0, 5.5f};

// The first look of the deck with both arms and a jaw.
int wholeLook() {
  const auto& deck = content::zombieLooks();
  for (std::size_t i = 0; i < deck.size(); ++i)
    if (!deck[i].missingJaw && deck[i].missingArm == 0) return static_cast<int>(i);
  return 0;
}

// One zombie close to the camera in a clear corner of the yard, half
// turned, on ground that bodies fall on (the yard's own is only drawn).
SceneObject& closeZombie(GalleryStage& stage, bool dissolves = false) {
  World& world = stage.world();
  buildYard(world);
  SceneObject& ground = world.createObject("GroundBody");
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<BoxCollider>().setSize({40, 1, 40});
  content::ZombieOptions o;
  o.deadReplacement = !dissolves;
  SceneObject& z = zombie(world, kCloseSpot, 245, wholeLook(), o);
  placeCamera(world, kCloseEye, kCloseSpot + Vec3(-0.2f, 0.9f, 0), 45);
  return z;
}

// The shot that kills it comes from the camera.
Vec3 fromCamera() { return glm::normalize(kCloseSpot + Vec3(0, 1.2f, 0) - kCloseEye); }

// A level as its player first sees it, the tutorial's hints already read.
void playLevel(GalleryStage& stage, const char* mode, int level) {
  ProgressStore& store = stage.game().store();
  store.setString("Mode", mode);
  store.setInt("level", level);
  store.setString("NextLevel1", "Click");
  store.setString("NextLevel2", "Click");
  stage.loadScene("2");
}

// A menu scene with its buttons pressed as a player would, by name: a
// returning player's, who has taken his survivor and today's prize, so
// neither card opens over the picture.
void menuMoment(GalleryStage& stage, const char* scene, std::initializer_list<const char*> presses) {
  ProgressStore& store = stage.game().store();
  store.setString("SelectPlayer", "Select");
  store.setString("LastRewardTime", std::to_string(DeviceClock::of(stage.world()).nowSeconds()));
  store.setInt("LastReward", 1);
  stage.loadScene(scene);
  for (const char* name : presses) EventSystem::click(stage.world(), name);
}

// The first frame of every Mission level, and of the Survival arena.
void addLevels(std::vector<GalleryMoment>& moments) {
  for (const content::LevelRow& row : content::missionLevels()) {
    const int n = row.number;
    moments.push_back({"level-" + std::to_string(n),
                       "Mission level " + std::to_string(n) + ": " + content::placeName(row.look.place) + " at " +
                           std::to_string(int(row.look.hour)) + " o'clock, its first frame",
                       [n](GalleryStage& s) { playLevel(s, "MissionMode", n); }, 2});
  }
  moments.push_back({"survival", "the Survival arena, its first frame",
                     [](GalleryStage& s) { playLevel(s, "SurvivalMode", 0); }, 2});
}

// A level seen from a fixed place rather than through the player's eyes,
// by a player who has seen the tutorial.
void missionLevelFrom(GalleryStage& stage, int level, const CameraShot& shot) {
  playLevel(stage, "MissionMode", level);
  stage.holdCamera(shot);
}

// Every gun in hand, at rest and on the frame it fires.
void addGunMoments(std::vector<GalleryMoment>& moments) {
  for (const content::GunRow& gun : content::gunCatalogue()) {
    const std::string name = gun.name;
    moments.push_back({"gun-" + name, "the " + std::string(gun.label) + " in hand, at rest",
                       [&gun](GalleryStage& s) { gunMoment(s, gun, false, 60); }, 60});
    moments.push_back({"gun-" + name + "-firing", "the " + std::string(gun.label) + " on the frame it fires",
                       [&gun](GalleryStage& s) { gunMoment(s, gun, true, 60); }, 60});
  }
}

}  // namespace

const std::vector<GalleryMoment>& galleryMoments() {
  static const std::vector<GalleryMoment> moments = [] {
    std::vector<GalleryMoment> table = {
      {"yard-afternoon", "the renderer's yard in the afternoon: textures, sun, sky, fog, a crowd of stand-ins",
       [](GalleryStage& s) { yard(s, YardOptions::Time::Afternoon, {{3.5f, 1.9f, -3}, {-0.5f, 1.1f, 8}}, 12); }},
      {"yard-dusk", "the yard at dusk, its two spot lights on",
       [](GalleryStage& s) { yard(s, YardOptions::Time::Dusk, {{-6, 2.4f, -8}, {1, 1, 7}}, 9); }},
      {"yard-night", "the yard at night under the moon, lit by its lamps",
       [](GalleryStage& s) { yard(s, YardOptions::Time::Night, {{3, 1.8f, -6}, {-1, 1.2f, 8}}, 9); }},
      {"main-menu", "the main menu", [](GalleryStage& s) { s.loadScene("MainMenu"); }, 20},
      {"level-grid", "the main menu's level grid: numbers, locks, cleared marks",
       [](GalleryStage& s) {
         s.game().store().setInt("UnlockLevels", 3);
         menuMoment(s, "MainMenu", {"PlayButton", "MissionMode"});
       }, 20},
      {"briefing", "level 3's briefing: the objective and the reward",
       [](GalleryStage& s) {
         s.game().store().setInt("UnlockLevels", 3);
         menuMoment(s, "MainMenu", {"PlayButton", "MissionMode", "Level3"});
       }, 20},
      {"options", "the options screen, its keys", [](GalleryStage& s) { menuMoment(s, "MainMenu", {"OptionsButton", "OptionsTabKeys"}); }, 20},
      {"showroom", "the trainer's showroom turning the AK-47",
       [](GalleryStage& s) { menuMoment(s, "TrainerMenu", {"TrainerGuns", "GunAK47"}); }, 40},
      {"level-15-roofs", "Mission level 15: a roof with its ladder in a near corner, barrels and crates",
       [](GalleryStage& s) { missionLevelFrom(s, 15, {{-8, 2.6f, -14}, {-19, 1.6f, -23.5f}, 65}); }, 60},
      {"level-14-docks", "Mission level 14: the loading docks by the near wall and their edge climbs",
       [](GalleryStage& s) { missionLevelFrom(s, 14, {{0, 2.2f, -17}, {-4, 0.8f, -26}, 70}); }, 60},
      {"sandbox", "the sandbox: the tower's ladder, the ledge, the searchlight, the board and the range",
       [](GalleryStage& s) {
         s.loadScene("Sandbox");
         s.holdCamera({{4, 3.5f, -12}, {-2, 2, 12}, 70});
       },
       60},
      {"level-20-props", "Mission level 20 from its near wall: cover, barricades, fuel barrels, crates, mines",
       [](GalleryStage& s) { missionLevelFrom(s, 20, {{0, 4.5f, -28}, {0, 0, 4}, 70}); }, 60},
      {"zombies-deck", "eight zombies of the deck, standing: heights, builds, skin tones, torn clothes, a missing jaw or arm",
       [](GalleryStage& s) {
         YardOptions options;
         options.lamps = false;
         buildYard(s.world(), options);
         for (int i = 0; i < 8; ++i) zombie(s.world(), {0.7f + 0.55f * float(i), 0, 6.6f + 0.45f * float(i % 2)}, 180 + 12.0f * float(i % 3 - 1), i);
         placeCamera(s.world(), {2.6f, 1.3f, 1.6f}, {2.6f, 0.95f, 6.8f}, 50);
       }},
      {"zombies-shamble", "a wave shambling in at level 1's crowd speed, feet planted", [](GalleryStage& s) { horde(s, 2.2f, {{-0.8f, 1.6f, 0.5f}, {2, 1, 8}, 55}); }, 100},
      {"zombies-charge", "the same wave running at level 25's speed", [](GalleryStage& s) { horde(s, 4.6f, {{-0.8f, 1.6f, 0.5f}, {2, 1, 8}, 55}); }, 45},
      {"zombie-swing", "a zombie's swing at the moment its blow lands",
       [](GalleryStage& s) { closeZombie(s).getComponent<Animator>()->setTrigger("Attack"); }, 30},
      {"zombie-dying", "a zombie shot through the chest, falling on its jointed limbs",
       [](GalleryStage& s) {
         closeZombie(s).getComponent<CharacterDamage>()->ApplyDamage(500, fromCamera(), kCloseEye, nullptr, true, false);
       }, 22},
      {"zombie-head-shot", "a head shot: the head comes off and the body drops",
       [](GalleryStage& s) {
         closeZombie(s).transform().find("Head")->sceneObject().getComponent<HitZone>()->ApplyDamage(
             500, fromCamera(), kCloseEye, nullptr, true, false);
       }, 16},
      {"zombie-dissolve", "a zombie that stays where it fell, dissolving",
       [](GalleryStage& s) {
         closeZombie(s, true).getComponent<CharacterDamage>()->ApplyDamage(500, fromCamera(), kCloseEye, nullptr, true, false);
       }, 240},
      {"explosion", "a grenade's blast in the yard at night: fireball, smoke, debris, its flash on the walls",
       [](GalleryStage& s) { blastMoment(s, 40); }, 40},
      {"head-shot", "a zombie shot in the head: the marker, the banner, the blood",
       [](GalleryStage& s) { headShotMoment(s, 40); }, 40},
    };
    addGunMoments(table);
    addLevels(table);
    return table;
  }();
  return moments;
}

}  // namespace rw
