#include "content/sandbox/SandboxScene.h"

#include <string>

#include "combat/WeaponSystem.h"
#include "content/MenuBuilder.h"
#include "content/SceneBlocks.h"
#include "content/combat/CombatEffects.h"
#include "content/combat/CombatProps.h"
#include "content/combat/LevelHazards.h"
#include "content/combat/ZombieTemplate.h"
#include "content/guns/ExectiveGuns.h"
#include "content/levels/ExectiveWalk.h"
#include "content/levels/LevelClimbs.h"
#include "content/levels/LevelHud.h"
#include "content/levels/LevelPickups.h"
#include "effects/Lightflicker.h"
#include "effects/ToggleLocationMarker.h"
#include "effects/Twist.h"
#include "level/Spawner.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRendererAccess.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/ScreenMarkerLocation.h"
#include "platform/shooter/CameraRig.h"
#include "player/MouseRotator.h"
#include "player/Movement_2D_Demo.h"
#include "player/SlowMotion.h"
#include "player/playercontroller.h"

namespace rw::content {

namespace {

constexpr Vec3 kStart{0, 0, -8};
constexpr float kShaftDepth = 50;
// The shaft's mouth: x 14 .. 17, z -6 .. -3.
constexpr float kShaftMinX = 14, kShaftMaxX = 17, kShaftMinZ = -6, kShaftMaxZ = -3;
constexpr float kTowerHeight = 6;
// The lean-to west of the start: its roof's underside at 1.6 m, above a
// crouching man (1 m) and below a standing one (2 m).
constexpr Vec3 kShelterCentre{-5, 0, -6};
constexpr float kShelterRoof = 1.6f;

SceneObject& marker(World& world, Transform* parent, const char* words, Vec3 at) {
  SceneObject& o = world.createObject(std::string(words) + "Marker", parent);
  o.transform().setPosition(at);
  auto& location = o.addComponent<ScreenMarkerLocation>();
  location.displayTexts = {words};
  location.showOffScreen = false;
  location.color = {1, 0.72f, 0.2f, 1};
  return o;
}

// The yard at dusk: its ground with the shaft's mouth left open, a wall at
// the far side, a lamp that flickers and a fan that turns.
void buildYard(World& world, Transform* yard) {
  auto& env = world.createObject("Dusk", yard).addComponent<Environment>();
  env.applyTimeOfDay(18.2f, 25);
  env.fogDensity = 0.018f;
  const Material ground = surface("SandboxConcrete", {0.34f, 0.33f, 0.31f, 1});
  // Four slabs round the shaft's mouth, their tops at 0.
  solidBlock(world, yard, "GroundWest", {(-30 + kShaftMinX) / 2, -0.5f, 0}, {kShaftMinX + 30, 1, 60}, ground);
  solidBlock(world, yard, "GroundEast", {(kShaftMaxX + 30) / 2, -0.5f, 0}, {30 - kShaftMaxX, 1, 60}, ground);
  const float midX = (kShaftMinX + kShaftMaxX) / 2, width = kShaftMaxX - kShaftMinX;
  solidBlock(world, yard, "GroundSouth", {midX, -0.5f, (-30 + kShaftMinZ) / 2}, {width, 1, kShaftMinZ + 30}, ground);
  solidBlock(world, yard, "GroundNorth", {midX, -0.5f, (kShaftMaxZ + 30) / 2}, {width, 1, 30 - kShaftMaxZ}, ground);
  const Material brick = surface("SandboxBrick", {0.36f, 0.2f, 0.15f, 1});
  solidBlock(world, yard, "FarWall", {0, 2, 24}, {40, 4, 0.6f}, brick);

  SceneObject& lamp = world.createObject("YardLamp", yard);
  lamp.transform().setPosition({-3, 4.2f, 2});
  auto& light = lamp.addComponent<Light>();
  light.kind = Light::Kind::Point;
  light.range = 12;
  light.color = {1, 0.8f, 0.55f, 1};
  lamp.addComponent<Lightflicker>();
  SceneObject& fan = world.createObject("WallFan", yard);
  fan.transform().setPosition({6, 3, 23.6f});
  MeshRendererAccess::addBox(fan, {1.6f, 0.18f, 0.05f}, surface("FanBlade", {0.25f, 0.25f, 0.24f, 1}, 0.5f, 0.8f));
  fan.addComponent<Twist>().twist = 120;
}

// The game's own player, standing alone: no body for zombies, no level.
playercontroller& buildPlayer(World& world) {
  const std::uint32_t blocking = kDefaultQueryMask & ~layerBit(kPlayerLayer) & ~layerBit(kPlayerLeanLayer);
  SceneObject& player = buildPlayerCapsule(world, kStart, blocking);

  SceneObject& camera = world.createObject("MainCamera", &player.transform());
  camera.setTag("MainCamera");
  camera.transform().setLocalPosition({0, 1.75f, 0});
  camera.addComponent<Camera>();
  camera.addComponent<AudioListener>();
  auto& rig = camera.addComponent<CameraRig>();
  rig.body = player.transform();
  // The gun the store names in hand, the launcher carried for the tower's top.
  const ExectiveHands hands = buildExectiveHands(world, camera.transform(), rig, player.transform(), nullptr);
  return buildExectiveWalk(world, {player, camera, hands.switcher.sceneObject(), hands.carried, blocking});
}

// A tower with a leaning ladder up its south face and the launcher on top.
void buildLadderTower(World& world, Transform* yard) {
  const Vec3 centre{-12, kTowerHeight / 2, 6};
  solidBlock(world, yard, "Tower", centre, {4, kTowerHeight, 4}, surface("TowerConcrete", {0.4f, 0.39f, 0.36f, 1}));
  const float face = centre.z - 2;
  buildLadder(world, yard, {.foot = {centre.x, 0, face - 1.6f}, .top = {centre.x, kTowerHeight, face - 0.4f},
                            .towards = {0, 0, -1}});
  buildLauncherPickup(world, yard, {centre.x, kTowerHeight, centre.z + 0.5f});
  SceneObject& blink = marker(world, yard, "LAUNCHER", {centre.x, kTowerHeight + 2, centre.z});
  blink.addComponent<ToggleLocationMarker>().LocationScript = *blink.getComponent<ScreenMarkerLocation>();
}

// A ledge too high to step onto, with an edge climb over its lip.
void buildLedge(World& world, Transform* yard) {
  const Vec3 centre{7, 0.7f, 7};
  solidBlock(world, yard, "Ledge", centre, {5, 1.4f, 3}, surface("LedgeConcrete", {0.43f, 0.41f, 0.37f, 1}));
  const float face = centre.z - 1.5f;
  buildEdgeClimb(world, yard, {.foot = {centre.x, 0, face - 0.45f}, .top = {centre.x, 1.8f, face - 0.45f},
                               .towards = {0, 0, -1}, .width = 3, .aboveTop = 0.2f, .rails = false});
}

// A lean-to whose roof is lower than a standing man: crouch to get under;
// under it there is no head room to stand up again (a jump stays crouched).
void buildLowShelter(World& world, Transform* yard) {
  const Material tin = surface("ShelterTin", {0.3f, 0.26f, 0.22f, 1}, 0.6f, 0.7f);
  const Vec3 centre{kShelterCentre.x, kShelterRoof + 0.15f, kShelterCentre.z};
  solidBlock(world, yard, "ShelterRoof", centre, {3, 0.3f, 4}, tin);
  int i = 0;
  for (float dx : {-1.35f, 1.35f})
    for (float dz : {-1.85f, 1.85f})
      solidBlock(world, yard, "ShelterPost" + std::to_string(++i),
                 {centre.x + dx, kShelterRoof / 2, centre.z + dz}, {0.2f, kShelterRoof, 0.2f}, tin);
  marker(world, yard, "CROUCH", {centre.x, kShelterRoof + 1, centre.z});
}

// The shaft: fifty metres down, a fall of more than two seconds, and a
// ladder up its north wall.
void buildShaft(World& world, Transform* yard) {
  const Material wall = surface("ShaftWall", {0.25f, 0.24f, 0.23f, 1});
  const float midX = (kShaftMinX + kShaftMaxX) / 2, midZ = (kShaftMinZ + kShaftMaxZ) / 2, y = -kShaftDepth / 2;
  solidBlock(world, yard, "ShaftFloor", {midX, -kShaftDepth - 0.5f, midZ}, {4, 1, 4}, wall);
  solidBlock(world, yard, "ShaftWallWest", {kShaftMinX - 0.25f, y, midZ}, {0.5f, kShaftDepth, 3.5f}, wall);
  solidBlock(world, yard, "ShaftWallEast", {kShaftMaxX + 0.25f, y, midZ}, {0.5f, kShaftDepth, 3.5f}, wall);
  solidBlock(world, yard, "ShaftWallSouth", {midX, y, kShaftMinZ - 0.25f}, {3.5f, kShaftDepth, 0.5f}, wall);
  solidBlock(world, yard, "ShaftWallNorth", {midX, y, kShaftMaxZ + 0.25f}, {3.5f, kShaftDepth, 0.5f}, wall);
  buildLadder(world, yard, {.foot = {midX, -kShaftDepth, kShaftMaxZ - 0.5f}, .top = {midX, 0, kShaftMaxZ - 0.5f},
                            .towards = {0, 0, -1}});
  marker(world, yard, "50 M DROP", {midX, 1.2f, midZ});
}

// A searchlight on a post that follows the look within its limits.
void buildSearchlight(World& world, Transform* yard) {
  const Material steel = surface("SearchlightSteel", {0.2f, 0.21f, 0.22f, 1}, 0.4f, 0.8f);
  solidBlock(world, yard, "SearchlightPost", {-6, 1.5f, 10}, {0.25f, 3, 0.25f}, steel);
  SceneObject& head = world.createObject("Searchlight", yard);
  head.transform().setPosition({-6, 3.2f, 10});
  MeshRendererAccess::addCylinder(head, {0.6f, 0.6f, 0.5f}, steel);
  auto& beam = head.addComponent<Light>();
  beam.kind = Light::Kind::Spot;
  beam.range = 30;
  beam.spotAngle = 24;
  beam.intensity = 5;
  beam.color = {0.85f, 0.9f, 1, 1};
  beam.shadows = true;
  head.addComponent<MouseRotator>();
}

// The clock: Q held slows it to a quarter, while crates rain from a
// spawner that turns in place.
void buildSlowMotionRain(World& world, Transform* yard) {
  world.createObject("TimeKeeper", yard).addComponent<SlowMotion>();
  SceneObject& rain = world.createObject("CrateRain", yard);
  rain.transform().setPosition({10, 9, 14});
  auto& spawner = rain.addComponent<Spawner>();
  spawner.spawnFrequency = 1.5f;
  spawner.moveAmount = 0;  // it stays where it is, turning
  const SpawnTemplate crate = healthCrateTemplate();
  spawner.templateToSpawn = SpawnTemplate("FallingCrate", [crate](World& w) -> SceneObject& {
    SceneObject& made = crate.instantiate(w, {0, 0, 0}, math::identity());
    w.destroyAfter(made, 10);
    return made;
  });
}

// A board on the far wall with a puck on the 2D physics, run by the
// movement keys; its frame keeps the puck on the board.
void buildDemoBoard(World& world, Transform* yard) {
  const Vec3 centre{0, 2.4f, 23.55f};
  const Vec2 half{3.5f, 1.6f};
  SceneObject& board = world.createObject("DemoBoard", yard);
  board.transform().setPosition(centre);
  MeshRendererAccess::addBox(board, {2 * half.x, 2 * half.y, 0.05f}, surface("Board", {0.08f, 0.12f, 0.1f, 1}, 0.6f));
  SceneObject& frame = world.createObject("DemoBoardFrame", yard);
  frame.addComponent<Rigidbody2D>().bodyType = BodyType::Static;
  const struct {
    Vec2 at, size;
  } edges[] = {{{centre.x, centre.y - half.y}, {2 * half.x, 0.1f}},
               {{centre.x, centre.y + half.y}, {2 * half.x, 0.1f}},
               {{centre.x - half.x, centre.y}, {0.1f, 2 * half.y}},
               {{centre.x + half.x, centre.y}, {0.1f, 2 * half.y}}};
  for (const auto& e : edges) {
    SceneObject& edge = world.createObject("DemoBoardEdge", &frame.transform());
    edge.transform().setPosition({e.at.x, e.at.y, centre.z});
    edge.addComponent<BoxCollider2D>().setSize(e.size);
  }
  SceneObject& puck = world.createObject("DemoPuck", yard);
  puck.transform().setPosition({centre.x, centre.y, centre.z - 0.08f});
  MeshRendererAccess::addSphere(puck, 0.4f, surface("Puck", {0.9f, 0.5f, 0.1f, 1}, 0.5f));
  puck.addComponent<Rigidbody2D>().gravityScale = 0;
  puck.addComponent<CircleCollider2D>().setRadius(0.2f);
  puck.addComponent<Movement_2D_Demo>();
}

// Things to shoot: fuel barrels, crates, a mine, a barricade, a sign.
void buildRange(World& world, Transform* yard) {
  const auto put = [&](const SpawnTemplate& prop, Vec3 at, float yaw = 0) {
    prop.instantiate(world, at, math::euler({0, yaw, 0}), yard);
  };
  put(explosiveBarrelTemplate(), {-9, 0, 16});
  put(explosiveBarrelTemplate(), {-8.2f, 0, 16.3f});
  put(healthCrateTemplate(), {-4, 0.5f, 17});
  put(healthCrateTemplate(), {-2.6f, 0.5f, 17.4f}, 20);
  put(landMineTemplate(), {2, 0, 12});
  put(barricadeTemplate(), {5, 0.6f, 16});
  put(hangingSignTemplate(), {-12, 3.2f, 23.25f}, 180);
}

// What the screen shows: health and pain, the frame rate, what to try.
void buildHud(World& world, playercontroller& pc) {
  MenuBuilder ui(world);
  Transform* canvas = &world.createObject("Canvas").transform();
  buildControllerHealth(ui, canvas, pc);
  ui.caption("HealthCaption", canvas, "Health", {-520, 176});
  buildFrameRateLabel(ui, canvas);
  // Down the right-hand side, one thing to try a line.
  const Color hint{0.85f, 0.85f, 0.8f, 1};
  const char* lines[] = {"SANDBOX",
                         "W A S D walk, right button runs",
                         "C crouches, Space jumps",
                         "jump onto a ladder, hold W",
                         "hold Q: slow motion",
                         "the keys run the puck too",
                         "Escape quits"};
  float y = 200;
  for (const char* line : lines) {
    ui.text(std::string("Help") + std::to_string(int(200 - y) / 22), canvas, line, {470, y}, 14, hint);
    y -= 22;
  }
}

}  // namespace

void buildSandbox(World& world) {
  Transform* yard = &world.createObject("Yard").transform();
  buildYard(world, yard);
  buildCombatPools(world);
  playercontroller& pc = buildPlayer(world);
  buildLadderTower(world, yard);
  buildLedge(world, yard);
  buildLowShelter(world, yard);
  buildShaft(world, yard);
  buildSearchlight(world, yard);
  buildSlowMotionRain(world, yard);
  buildDemoBoard(world, yard);
  buildRange(world, yard);
  buildHud(world, pc);
}

void registerSandboxScene(SceneManager& scenes) { scenes.add(kSandboxIndex, kSandboxName, buildSandbox); }

}  // namespace rw::content
