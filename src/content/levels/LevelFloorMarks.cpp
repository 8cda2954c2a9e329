// Marks on the ground: a street's lane lines and crossing, a deck's parking
// bays, and what the fight has left everywhere (blood, oil, soot, grime).
// Marks are decals: only seen, drawn over the ground with its light.
#include <string>

#include "content/levels/LevelDressingKit.h"
#include "platform/core/World.h"
#include "platform/render/Decal.h"

namespace rw::content {

namespace {

const Color kWhitePaint{0.9f, 0.9f, 0.86f, 1};
const Color kYellowPaint{0.85f, 0.68f, 0.2f, 1};

void mark(DressingKit& kit, art::Mark kind, Vec3 at, Vec2 size, float yaw, Color tint = Color::white()) {
  SceneObject& o = kit.world.createObject(std::string(art::markName(kind)) + "Mark", kit.decor);
  o.transform().setPosition({at.x, 0.005f, at.z});
  o.transform().setEulerAngles({0, yaw, 0});
  auto& d = o.addComponent<Decal>();
  d.size = size;
  d.setMaterial(kit.mark(kind));
  d.tint = tint;
}

void paintLanes(DressingKit& kit) {
  for (float z = -27; z < 27; z += 6) {
    mark(kit, art::Mark::Paint, {0, 0, z + 1.5f}, {0.16f, 3}, 0, kWhitePaint);  // the middle, dashed
    for (float x : {-13.0f, 13.0f}) mark(kit, art::Mark::Paint, {x, 0, z + 1.5f}, {0.14f, 2.5f}, 0, kWhitePaint);
  }
  for (float z = -24; z < 27; z += 8)
    for (float x : {-25.6f, 25.6f}) mark(kit, art::Mark::Paint, {x, 0, z}, {0.14f, 8}, 0, kYellowPaint);  // by the kerbs
  for (float x = -11; x <= 11; x += 1.4f) mark(kit, art::Mark::Paint, {x, 0, 21}, {0.55f, 3.5f}, 0, kWhitePaint);  // a crossing
}

void paintBays(DressingKit& kit) {
  for (const WallSide& side : wallSides()) {
    if (side.name == 'S') continue;
    for (float along = -24; along <= 24; along += 2.7f) {
      const Vec3 at = side.middle + side.along * along + side.inward * 2.6f;
      if (kit.clearOfPlay(at, {0.2f, 0.2f}, 0)) mark(kit, art::Mark::Paint, at, {0.12f, 5}, side.yaw, kWhitePaint);
    }
    for (float along = -20; along <= 20; along += 8)
      mark(kit, art::Mark::Paint, side.middle + side.along * along + side.inward * 5.2f, {8, 0.12f}, side.yaw, kYellowPaint);
  }
}

// What the fight leaves: blood where people fell, oil where cars stood,
// soot where something burned, grime in the corners.
void scatterStains(DressingKit& kit) {
  const float night = kit.look.lampsLit() ? 1.0f : 0.0f;
  for (int i = 0; i < 5 + int(2 * night); ++i)
    mark(kit, art::Mark::Blood, {kit.dice.range(-24, 24), 0, kit.dice.range(-18, 26)}, Vec2(kit.dice.range(0.8f, 2.2f)), kit.dice.range(0, 360));
  for (int i = 0; i < 3; ++i) {
    const WallSide& side = wallSides()[std::size_t(kit.dice.below(4))];
    mark(kit, art::Mark::Oil, side.middle + side.along * kit.dice.range(-24, 24) + side.inward * kit.dice.range(1, 4),
         Vec2(kit.dice.range(1.2f, 2.6f)), kit.dice.range(0, 360));
  }
  for (int i = 0; i < 2; ++i)
    mark(kit, art::Mark::Scorch, {kit.dice.range(-20, 20), 0, kit.dice.range(-10, 24)}, Vec2(kit.dice.range(2, 3.5f)), kit.dice.range(0, 360));
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f})
      mark(kit, art::Mark::Grime, {x * 28, 0, z * 28}, Vec2(kit.dice.range(3, 5)), kit.dice.range(0, 360));
}

}  // namespace

void buildFloorMarks(DressingKit& kit) {
  switch (kit.style.lines) {
    case FloorLines::Lanes: paintLanes(kit); break;
    case FloorLines::Bays: paintBays(kit); break;
    case FloorLines::None: break;
  }
  scatterStains(kit);
}

}  // namespace rw::content
