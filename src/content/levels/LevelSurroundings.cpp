// What stands beyond the arena's walls and over it: the fronts of the
// buildings round it (their windows lit at night), towers far off, a roof
// of trusses over a warehouse, rails along a roof's parapets, a sign that
// turns on its pole.
#include <string>

#include "content/levels/LevelDressingKit.h"
#include "effects/Twist.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

namespace rw::content {

namespace {

using art::Prop;

float widthOf(Prop front) {
  switch (front) {
    case Prop::TownhouseFront: return 12;
    case Prop::BlockFront: return 16;
    case Prop::WarehouseFront: return 20;
    case Prop::Container: return 6.4f;
    case Prop::WaterTank: return 7;
    case Prop::Tower: return 14;
    default: return 10;
  }
}

// The lit windows that go with a front, if it has any.
bool windowsOf(Prop front, Prop& lights) {
  switch (front) {
    case Prop::TownhouseFront: lights = Prop::TownhouseLights; return true;
    case Prop::BlockFront: lights = Prop::BlockLights; return true;
    case Prop::Tower: lights = Prop::TowerLights; return true;
    default: return false;
  }
}

// Shipping containers come in the colours of their lines, faded.
Color containerColor(DressingDice& dice) {
  static const Color kLines[] = {{0.55f, 0.16f, 0.1f, 1}, {0.14f, 0.26f, 0.42f, 1}, {0.2f, 0.34f, 0.22f, 1},
                                 {0.5f, 0.5f, 0.48f, 1},  {0.62f, 0.42f, 0.12f, 1}};
  return kLines[dice.below(int(std::size(kLines)))];
}

void standFront(DressingKit& kit, const WallSide& side, Prop front, float along, float back, const Material* lit) {
  const Vec3 at = side.middle + side.along * along - side.inward * back;
  const float yaw = side.yaw + kit.dice.range(-2, 2);
  if (front == Prop::Container) {
    const Color c = containerColor(kit.dice);
    kit.place(front, at, yaw + 90, c);
    if (kit.dice.unit() < 0.6f) kit.place(front, at + Vec3(0, 2.6f, 0), yaw + 90 + kit.dice.range(-4, 4), containerColor(kit.dice));
    return;
  }
  const Vec3 raised = front == Prop::WaterTank ? at + Vec3(0, kWallHeight, 0) : at;  // on the neighbour's roof
  SceneObject& building = kit.place(front, raised, yaw);
  // Tall and far buildings would put the whole arena in their shade at a
  // low sun (and cost the shadow map most of its room): only the low ones
  // near the walls cast a shadow.
  const Mesh& mesh = *building.getComponent<MeshRenderer>()->asset;
  building.getComponent<MeshRenderer>()->castShadows = mesh.boundsMax.y < 16 && back < 8;
  Prop lights;
  if (lit && windowsOf(front, lights)) {
    SceneObject& glow = kit.place(lights, raised, yaw);
    glow.getComponent<MeshRenderer>()->setMaterial(*lit);
    glow.getComponent<MeshRenderer>()->castShadows = false;
  }
}

// Fronts side by side round the arena, a street's width or a yard's beyond
// its walls.
void buildFronts(DressingKit& kit, const Material* lit) {
  const auto& fronts = kit.style.fronts;
  int next = kit.dice.below(int(fronts.size()));
  for (const WallSide& side : wallSides()) {
    float along = -40 + kit.dice.range(0, 4);
    while (along < 40) {
      const Prop front = fronts[std::size_t(next++ % int(fronts.size()))];
      const float width = widthOf(front);
      standFront(kit, side, front, along + width * 0.5f, 2.5f + kit.dice.range(0, 3), lit);
      along += width + kit.dice.range(0.2f, 2.5f);
    }
  }
}

// Far towers on every side, over the fronts, into the fog.
void buildSkyline(DressingKit& kit, const Material* lit) {
  for (const WallSide& side : wallSides())
    for (int i = 0; i < 3; ++i)
      standFront(kit, side, kit.style.skyline, kit.dice.range(-50, 50), kit.dice.range(28, 48), lit);
}

void buildTrusses(DressingKit& kit) {
  for (int i = 0; i < 6; ++i) kit.place(Prop::RoofTruss, {0, 7.2f, -25 + 10.0f * float(i)}, 0);
}

void buildWallRails(DressingKit& kit) {
  for (const WallSide& side : wallSides())
    for (int i = 0; i < 10; ++i)
      kit.placeFlat(Prop::Railing, side.middle - side.inward * 0.5f + side.along * (-27.0f + 6.0f * float(i)) + Vec3(0, kWallHeight, 0),
                side.yaw);
}

// A sign on a pole beyond the far wall, turning slowly above it.
void buildTurningSign(DressingKit& kit) {
  const Vec3 at(kit.dice.range(-12, 12), 0, kWallInnerFace + 4);
  kit.place(Prop::SignPole, at, 0);
  SceneObject& board = kit.place(Prop::SignBoard, at + Vec3(0, 7.1f, 0), 0, kit.look.paint);
  board.transform().setEulerAngles({-90, 0, 0});  // its turning axis (forward) upright
  board.addComponent<Twist>().twist = 25;
}

// Turbine vents on the parapets of a roof, spinning in the wind.
void buildRoofVents(DressingKit& kit) {
  for (const WallSide& side : wallSides()) {
    if (side.name == 'S') continue;
    for (float along : {-16.0f, 9.0f}) {
      const Vec3 at = side.middle - side.inward * 0.5f + side.along * (along + kit.dice.range(-3, 3)) + Vec3(0, kWallHeight, 0);
      kit.place(Prop::RoofVent, at, 0);
      SceneObject& head = kit.place(Prop::VentHead, at + Vec3(0, 0.9f, 0), 0);
      head.transform().setEulerAngles({-90, 0, 0});
      head.addComponent<Twist>().twist = kit.dice.range(60, 140);
    }
  }
}

}  // namespace

void buildSurroundings(DressingKit& kit) {
  const Material windows = kit.glow("LitWindows", {1.0f, 0.78f, 0.5f, 1}, 1.3f);
  const Material* lit = kit.look.lampsLit() ? &windows : nullptr;
  buildFronts(kit, lit);
  buildSkyline(kit, lit);
  if (kit.style.trusses) buildTrusses(kit);
  if (kit.style.wallRails) buildWallRails(kit);
  if (kit.style.turningSign) buildTurningSign(kit);
  if (kit.style.place == Place::Rooftop) buildRoofVents(kit);
}

}  // namespace rw::content
