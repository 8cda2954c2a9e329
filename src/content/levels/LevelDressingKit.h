#pragma once
// What the parts of a level's dressing share while they build it: the
// level's look and its place's style, its materials (made once per level,
// tinted by the look's palette), the two roots props go under, and a
// placement that keeps props off the ground the fight needs.
//
// Under `decor` go things that are only seen (facades, marks, what hangs on
// the walls); under `solid` things in the way, each with a box collider of
// its mesh's bounds, which the level's navmesh also walks round.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "content/levels/LevelLayout.h"
#include "content/levels/LevelLook.h"
#include "content/levels/LevelPlaces.h"
#include "platform/render/Material.h"

namespace rw {
class SceneObject;
class Transform;
class World;
}  // namespace rw

namespace rw::content {

// One of the arena's four walls, seen from inside: a point on its inner
// face, the way along it, the way into the arena, and the yaw that turns a
// prop's front (+z) away from the wall.
struct WallSide {
  Vec3 middle;
  Vec3 along;
  Vec3 inward;
  float yaw;
  char name;  // N, S, E, W
};
const std::array<WallSide, 4>& wallSides();
inline constexpr float kWallInnerFace = 29.5f;
inline constexpr float kWallHeight = 4.0f;

// A level's own dice: the dressing must not move with the game's seed.
class DressingDice {
 public:
  explicit DressingDice(std::uint32_t seed) : state_(seed * 2654435761u + 0x2545F491u) {}
  float unit();                        // [0, 1)
  float range(float low, float high);  // [low, high)
  int below(int n);                    // [0, n)

 private:
  std::uint32_t state_;
};

class DressingKit {
 public:
  // The roots stay switched off while the dressing is built (so every
  // component wakes with its values set) and come on with finish().
  DressingKit(World& world, SceneObject& level, const LevelLook& look, const ArenaLayout& layout, int seed);
  void finish();

  World& world;
  const LevelLook& look;
  const PlaceStyle& style;
  const ArenaLayout& layout;
  const art::ArtLibrary& art;
  Transform* decor;
  Transform* solid;
  DressingDice dice;

  // The level's material for props of a surface (textures tiled in metres
  // along their faces), and for plain shapes (projected in world space).
  const Material& material(art::Surface surface);
  Material projected(art::Surface surface, Color color, float metres) const;
  // Something that glows: lamp glass, lit windows, embers.
  Material glow(const std::string& name, Color color, float intensity);
  const Material& mark(art::Mark mark);

  // A prop at `at` turned by `yaw` degrees, only seen or solid.
  SceneObject& place(art::Prop prop, Vec3 at, float yaw, Color tint = Color::white(), bool isSolid = false);
  // The same for what lies flat on the ground or a wall (pipes, shutters,
  // rubble, rails): its shadow would not be missed, and each kind of caster
  // costs every shadow map a draw.
  SceneObject& placeFlat(art::Prop prop, Vec3 at, float yaw, Color tint = Color::white());
  // A plain box (pavements, kerbs): only seen, casting no shadow.
  SceneObject& slab(const std::string& name, Vec3 centre, Vec3 size, const Material& material);

  // Whether a prop of `footprint` (its x and z extent) at `at` turned by
  // `yaw` keeps clear of the spawn points, the player's start, the
  // places the level's climbs and docks take, and of what has been taken.
  bool clearOfPlay(Vec3 at, Vec2 footprint, float yaw) const;
  void take(Vec3 at, float radius) { taken_.push_back({at, radius}); }
  // The footprint of a prop's mesh (x and z extent), unturned.
  Vec2 footprintOf(art::Prop prop) const;

 private:
  std::array<Material, art::kSurfaceCount> materials_;
  std::array<Material, art::kMarkCount> marks_;
  struct Taken {
    Vec3 at;
    float radius;
  };
  std::vector<Taken> taken_;
};

// The parts of the dressing, each in its own file.
void dressCover(DressingKit& kit, SceneObject& level);
void buildSurroundings(DressingKit& kit);
void buildWallProps(DressingKit& kit);
void buildLights(DressingKit& kit);
void buildFloorMarks(DressingKit& kit);

}  // namespace rw::content
