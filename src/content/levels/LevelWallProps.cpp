// What stands along the arena's walls and hangs on them: the place's clutter
// (cars, skips, pallets, racks ...) in a strip against the walls, where it
// takes no ground the fight needs; shutters, pipes and fans on the walls'
// faces; kerbs and paving along a street; rubble in the corners.
#include <algorithm>
#include <cmath>

#include "content/levels/LevelDressingKit.h"
#include "effects/Twist.h"
#include "platform/core/World.h"

namespace rw::content {

namespace {

using art::Prop;

constexpr float kEnd = 27.5f;  // how far along a wall from its middle things may stand

// Where the level's hanging signs go (the levels' own props): nothing is
// fixed to the walls' faces there.
bool nearSignSpot(const WallSide& side, float along) {
  static constexpr float kNorth[] = {-14, 14, 4};
  static constexpr float kSides[] = {6, -8};
  if (side.name == 'N')
    return std::any_of(std::begin(kNorth), std::end(kNorth), [&](float x) { return std::abs(side.along.x * along - x) < 1.6f; });
  if (side.name == 'E' || side.name == 'W')
    return std::any_of(std::begin(kSides), std::end(kSides), [&](float z) { return std::abs(side.along.z * along - z) < 1.6f; });
  return false;
}

// The clutter of one wall, side by side from one end to the other with a
// gap between, its long side against the wall.
void lineWall(DressingKit& kit, const WallSide& side, int& next) {
  const auto& clutter = kit.style.clutter;
  float along = -kEnd + kit.dice.range(0, 2);
  while (along < kEnd) {
    const Prop prop = clutter[std::size_t(next % int(clutter.size()))];
    const Vec2 footprint = kit.footprintOf(prop);
    const bool turn = footprint.y > footprint.x;  // long side along the wall
    const float length = turn ? footprint.y : footprint.x, depth = turn ? footprint.x : footprint.y;
    const float middle = along + length * 0.5f;
    if (middle + length * 0.5f > kEnd) break;
    const Vec3 at = side.middle + side.along * middle + side.inward * (depth * 0.5f + kit.dice.range(0.05f, 0.25f));
    const float yaw = side.yaw + (turn ? 90.0f : 0.0f) + kit.dice.range(-4, 4);
    if (kit.clearOfPlay(at, footprint, yaw) && kit.dice.unit() < 0.75f) {
      const bool painted = art::propSurface(prop) == art::Surface::PaintedMetal && prop != Prop::TyreStack;
      Color tint = painted ? kit.look.paint : Color::white();
      if (painted) tint = {tint.r * kit.dice.range(0.7f, 1.2f), tint.g * kit.dice.range(0.7f, 1.2f), tint.b * kit.dice.range(0.7f, 1.2f), 1};
      kit.place(prop, at, yaw, tint, true);
      ++next;
    }
    along += length + kit.dice.range(0.6f, 3.0f);
  }
}

// Shutters at the foot of a wall, pipes along it, fans up on it.
void faceWall(DressingKit& kit, const WallSide& side) {
  const auto& faces = kit.style.wallFaces;
  float along = -kEnd + kit.dice.range(1, 5);
  while (along < kEnd - 3) {
    const Prop prop = faces[std::size_t(kit.dice.below(int(faces.size())))];
    const float length = prop == Prop::PipeRun ? 6 : (prop == Prop::Shutter ? 3.3f : 1.2f);
    const float middle = along + length * 0.5f;
    const Vec3 foot = side.middle + side.along * middle;
    const float height = prop == Prop::Shutter ? 0.0f : (prop == Prop::PipeRun ? 2.2f : 2.3f);
    if (!nearSignSpot(side, middle) && kit.clearOfPlay(foot + side.inward * 0.5f, {length, 0.4f}, side.yaw)) {
      SceneObject& o = kit.placeFlat(prop, foot + Vec3(0, height, 0), side.yaw, prop == Prop::Shutter ? kit.look.paint : Color::white());
      if (prop == Prop::FanHousing) {
        SceneObject& blades = kit.placeFlat(Prop::FanBlades, o.transform().position() + side.inward * 0.05f, side.yaw);
        blades.addComponent<Twist>().twist = kit.dice.range(90, 240);
      }
    }
    along += length + kit.dice.range(2.0f, 7.0f);
  }
}

// A street's pavements: paving and a kerb along the walls but the near one.
void buildPavements(DressingKit& kit) {
  const Material paving = kit.projected(art::Surface::Tiles, {0.72f, 0.7f, 0.66f, 1}, 4);
  const Material kerb = kit.projected(art::Surface::Concrete, {0.8f, 0.8f, 0.78f, 1}, 2);
  for (const WallSide& side : wallSides()) {
    if (side.name == 'S') continue;
    const Vec3 span = glm::abs(side.along) * (2 * kWallInnerFace) + glm::abs(side.inward) * 2.6f;
    kit.slab("Pavement", side.middle + side.inward * 1.3f + Vec3(0, 0.02f, 0), span + Vec3(0, 0.04f, 0), paving);
    const Vec3 edge = glm::abs(side.along) * (2 * kWallInnerFace) + glm::abs(side.inward) * 0.22f;
    kit.slab("Kerb", side.middle + side.inward * 2.7f + Vec3(0, 0.05f, 0), edge + Vec3(0, 0.1f, 0), kerb);
  }
}

// Rubble where the walls meet and at a few feet of them: low enough to walk over.
void scatterRubble(DressingKit& kit) {
  for (int i = 0; i < 5; ++i) {
    const WallSide& side = wallSides()[std::size_t(kit.dice.below(4))];
    const Vec3 at = side.middle + side.along * kit.dice.range(-26, 26) + side.inward * kit.dice.range(0.6f, 2.0f);
    if (kit.clearOfPlay(at, {1.6f, 1.6f}, 0)) kit.placeFlat(Prop::Debris, at, kit.dice.range(0, 360));
  }
}

}  // namespace

void buildWallProps(DressingKit& kit) {
  if (kit.style.pavements) buildPavements(kit);
  int next = kit.dice.below(int(kit.style.clutter.size()));
  for (const WallSide& side : wallSides()) {
    lineWall(kit, side, next);
    faceWall(kit, side);
  }
  scatterRubble(kit);
}

}  // namespace rw::content
