/*
 * Builds the ground, floor and walls once, then sets each level on that shared shell under a root
 * of its own. The shell has to come first, because every level's navigation names it as a source
 * beside the level's cover. A level gets its cover, then its pieces, which are handed the cover
 * found by name, then its spawners, ambience and dressing. One layout feeds all these steps, so
 * they agree on places. Mission levels group their spawners into waves, while Survival hangs them
 * straight on the root.
 */
#include "content/levels/LevelArena.h"

#include <string>
#include <vector>

#include "content/combat/ZombieTemplate.h"
#include "content/levels/LevelDressing.h"
#include "content/levels/LevelLayout.h"
#include "content/levels/LevelPlacement.h"
#include "content/levels/LevelTable.h"
#include "content/sound/SceneSounds.h"
#include "level/LevelsManager.h"
#include "level/SurvivalHorde.h"
#include "level/WaveSpawnPoint.h"
#include "platform/core/World.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRendererAccess.h"
#include "platform/shooter/HordeSpawner.h"

namespace rw::content {

namespace {

// A static box: seen by the navmesh through its renderer, solid through its collider.
void addBox(World& world, Transform* parent, const std::string& name, Vec3 position, Vec3 size, Color color,
            bool solid = true) {
  SceneObject& o = world.createObject(name, parent);
  o.transform().setPosition(position);
  MeshRendererAccess::addBox(o, size, makeMaterial(name, color));
  if (solid) o.addComponent<BoxCollider>().setSize(size);
}

// A level's own part of the arena: its cover. The navmesh of shell and
// cover is built when the level is switched on, by the object after the
// cover.
void buildCover(World& world, Transform* level, SceneObject& shell, const ArenaLayout& layout) {
  SceneObject& cover = world.createObject("Cover", level);
  Transform* t = &cover.transform();
  int i = 0;
  for (const CoverPiece& c : layout.cover) addBox(world, t, "Cover" + std::to_string(++i), c.centre, c.size, c.color);

  world.createObject("Navigation", level).addComponent<NavMeshSurface>().sources = {Ref<SceneObject>(shell),
                                                                                  Ref<SceneObject>(cover)};
}

// A level's root, holding its cover.
SceneObject& levelRoot(World& world, const std::string& name, SceneObject& shell, const ArenaLayout& layout) {
  SceneObject& root = world.createObject(name);
  buildCover(world, &root.transform(), shell, layout);
  return root;
}

// The zombies of a level's row: they hunt the player on their own.
template <class Row>
SpawnTemplate huntingZombie(const Row& row) {
  // A template, so that Mission and Survival rows can both be read through the field names they
  // share. Options not set here keep their defaults.
  ZombieOptions o;
  o.hitPoints = row.zombieHitPoints;
  o.attackDamage = row.zombieAttack;
  o.coins = row.zombieCoins;
  // Set for both kinds of level. Whether the zombies go for the player from the start is chosen
  // separately, by the spawner's huntPlayer.
  o.hunts = true;
  o.runSpeed = row.zombieSpeed;
  return zombieTemplate(o);
}

// Hands back the object and not the spawner, so that a Mission wave can add its WaveSpawnPoint and
// Survival can fetch the HordeSpawner.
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

}  // namespace

SceneObject& buildArenaShell(World& world) {
  SceneObject& ground = world.createObject("Ground");
  // Centred half its thickness down, which puts the top at height 0, level with the floor's. It is
  // twice as wide as the floor each way and so carries on beyond the walls. It is not part of the
  // shell that is returned.
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<BoxCollider>().setSize({4 * kArenaHalf, 1, 4 * kArenaHalf});

  SceneObject& shell = world.createObject("Arena");
  Transform* t = &shell.transform();
  const float half = kArenaHalf;
  // The floor's collider is the ground's.
  addBox(world, t, "Floor", {0, -0.5f, 0}, {2 * half, 1, 2 * half}, {0.25f, 0.27f, 0.24f, 1}, false);
  const Color wall{0.35f, 0.33f, 0.3f, 1};
  // Walls are 4 high and centred at 2, so they stand on the floor. Their middle lies on the
  // arena's edge: being 1 thick, they take half a unit from the inside, and the open space ends at
  // half - 0.5.
  addBox(world, t, "WallNorth", {0, 2, half}, {2 * half, 4, 1}, wall);
  addBox(world, t, "WallSouth", {0, 2, -half}, {2 * half, 4, 1}, wall);
  addBox(world, t, "WallEast", {half, 2, 0}, {1, 4, 2 * half}, wall);
  addBox(world, t, "WallWest", {-half, 2, 0}, {1, 4, 2 * half}, wall);
  return shell;
}

SceneObject& buildMissionLevel(World& world, SceneObject& shell, const LevelRow& row) {
  const ArenaLayout layout = missionLayout(row);
  SceneObject& root = levelRoot(world, "Level" + std::to_string(row.number), shell, layout);
  placeLevelPieces(world, &root.transform(), root.transform().find("Cover"), row.pieces, layout, row.number);
  auto& waves = root.addComponent<LevelsManager>();
  waves.ZombieInWave = row.firstWave;
  waves.ZombieWavesPlus = row.waveStep;
  waves._TotalZombie = row.killTarget;
  const SpawnTemplate zombie = huntingZombie(row);
  // The layout has to give at least one spawn point, as the sharing below takes a remainder by
  // this count.
  const std::size_t points = layout.spawnPoints.size();
  for (int w = 1; w <= row.waveCount; ++w) {
    SceneObject& wave = world.createObject("Wave" + std::to_string(w), &root.transform());
    // The wave's zombies are shared out among the spawn points, starting one
    // further along each wave. They wander where they come in until they
    // see the player, hear his gun or are hurt.
    std::vector<int> share(points, 0);
    // Deals the zombies out one by one. With 4 points and 6 zombies, wave 1 starts at index 1 and
    // visits 1, 2, 3, 0, 1, 2, which gives shares of 1, 2, 2, 1; wave 2 would start at index 2.
    // The shares add up to the wave's number.
    for (int k = 0; k < row.zombiesInWave(w); ++k) ++share[(static_cast<std::size_t>(w) + k) % points];
    for (std::size_t p = 0; p < points; ++p) {
      // A point without a share gets no object, yet the names keep the layout's numbering, so a
      // small wave may have SpawnPoint2 and no SpawnPoint1.
      if (share[p] == 0) continue;
      SceneObject& point = addSpawner(world, &wave.transform(), "SpawnPoint" + std::to_string(p + 1),
                                      layout.spawnPoints[p], zombie, share[p], false);
      // The same share is the spawner's limit of living zombies and the number given to the wave's
      // point, so the limit leaves room for the whole share at once. Keep the two equal.
      point.addComponent<WaveSpawnPoint>().zombies = share[p];
    }
    // Each wave is switched off by itself as well as through the root, so switching the level on
    // does not start them all. The list keeps the order of the waves, Wave1 at index 0.
    wave.setActive(false);
    waves.EnemyWaves.push_back(wave);
  }
  sound::addAmbience(world, &root.transform(), row.ambience);
  dressLevel(world, root, shell, layout, row.look, row.number);
  root.setActive(false);
  return root;
}

SceneObject& buildSurvivalArena(World& world, SceneObject& shell) {
  const SurvivalRow& row = survivalArena();
  const ArenaLayout layout = survivalLayout(row);
  SceneObject& root = levelRoot(world, "Survival", shell, layout);
  placeLevelPieces(world, &root.transform(), root.transform().find("Cover"), row.pieces, layout, 100);
  auto& horde = root.addComponent<SurvivalHorde>();
  horde.startZombies = row.startZombies;
  horde.respawnSeconds = row.respawnSeconds;
  horde.growSeconds = row.growSeconds;
  horde.maxZombies = row.maxZombies;
  horde.startSpeed = row.zombieSpeed;
  const SpawnTemplate zombie = huntingZombie(row);
  // The endless horde comes straight for the player.
  int p = 0;
  // Each spawner is given the arena's full maximum, not a share of it as in a Mission wave. The
  // component fetched here was added by addSpawner just before, so it is there to be found.
  for (const Vec3& at : layout.spawnPoints)
    horde.spawners.emplace_back(
        addSpawner(world, &root.transform(), "SpawnPoint" + std::to_string(++p), at, zombie, row.maxZombies, true)
            .getComponent<HordeSpawner>());
  sound::addAmbience(world, &root.transform(), row.ambience);
  dressLevel(world, root, shell, layout, row.look, 100);
  // Switched off last, once the whole arena hangs under the root, so this one call covers all of
  // it.
  root.setActive(false);
  return root;
}

}  // namespace rw::content
