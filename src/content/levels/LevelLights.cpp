// The level's own lights beside the sun or moon: lamp posts along a street
// or a deck, work lights on tripods in a yard or on a roof, lamps hung from
// a warehouse's trusses (lit after dark, one of them failing), and fires in
// drums, which flicker day and night. Lamps cast shadows; the renderer
// gives its shadow maps to the two nearest.
#include <cmath>
#include <initializer_list>

#include <glm/geometric.hpp>

#include "content/levels/LevelDressingKit.h"
#include "effects/Lightflicker.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace rw::content {

namespace {

using art::Prop;

Light& addSpot(SceneObject& o, const Color& color, float intensity, float range, float angle) {
  auto& l = o.addComponent<Light>();
  l.kind = Light::Kind::Spot;
  l.color = color;
  l.intensity = intensity;
  l.range = range;
  l.spotAngle = angle;
  l.shadows = true;
  return l;
}

// The glass of a lamp: glowing while it is lit, dull grey glass by day.
void lampGlass(DressingKit& kit, Prop glass, Vec3 at, float yaw, bool lit, const Material& glow) {
  SceneObject& g = kit.place(glass, at, yaw, lit ? Color::white() : Color{0.5f, 0.5f, 0.5f, 1});
  if (lit) g.getComponent<MeshRenderer>()->setMaterial(glow);
  g.getComponent<MeshRenderer>()->castShadows = false;
}

// One lamp in `count` fails: it flickers between nearly out and too bright.
void maybeFailing(SceneObject& lamp, float brightness, int& failing) {
  if (failing-- != 0) return;
  auto& flicker = lamp.addComponent<Lightflicker>();
  flicker.minFlickerIntensity = brightness * 0.05f;
  flicker.maxFlickerIntensity = brightness * 1.3f;
}

// Places in the middle where the cover's grid leaves room between its
// cells: lights there reach the ground near the player's start too.
constexpr Vec3 kIslands[] = {{-12, 0, -9}, {12, 0, 3}, {-12, 0, 15}};

// Tries a few places near `along` on a side; the first that keeps clear of
// play, or none.
bool standAt(DressingKit& kit, const WallSide& side, float along, float inward, Vec2 footprint, Vec3& at) {
  for (float shift : {0.0f, 2.5f, -2.5f, 5.0f, -5.0f}) {
    at = side.middle + side.along * (along + shift) + side.inward * inward;
    if (kit.clearOfPlay(at, footprint, side.yaw)) return true;
  }
  return false;
}

// A lamp post with its arm out along `facing`, its light under its head.
void lampPost(DressingKit& kit, Vec3 at, float yaw, Vec3 facing, bool lit, const Material& glow, int& failing) {
  const float brightness = 9.0f;
  kit.take(at, 0.8f);
  const Color paint{0.25f, 0.27f, 0.26f, 1};
  kit.place(Prop::LampPost, at, yaw, paint, true);
  kit.place(Prop::LampHead, at, yaw, paint);
  lampGlass(kit, Prop::LampGlass, at, yaw, lit, glow);
  SceneObject& lamp = kit.world.createObject("StreetLamp", kit.decor);
  lamp.transform().setPosition(at + facing * 1.2f + Vec3(0, 5.75f, 0));
  lamp.transform().setForward(Vec3(0, -1, 0) + facing * 0.25f);
  addSpot(lamp, kit.style.lampColor, lit ? brightness : 0.0f, 16, 115);
  if (lit) maybeFailing(lamp, brightness, failing);
}

// Lamps along the kerbs, and on islands in the middle where the cover's
// grid leaves room between its cells.
void buildStreetLamps(DressingKit& kit, bool lit, const Material& glow) {
  int failing = lit ? kit.dice.below(6) : -1;
  for (const WallSide& side : wallSides()) {
    if (side.name == 'S') continue;
    for (float along : {-16.0f, 2.0f, 18.0f}) {
      Vec3 at;
      if (standAt(kit, side, along + kit.dice.range(-1, 1), 2.5f, {0.4f, 0.4f}, at))
        lampPost(kit, at, side.yaw, side.inward, lit, glow, failing);
    }
  }
  for (const Vec3 at : kIslands) {
    const Vec3 facing(at.x < 0 ? 1.0f : -1.0f, 0, 0);
    if (kit.clearOfPlay(at, {0.4f, 0.4f}, 0)) lampPost(kit, at, at.x < 0 ? 90.0f : -90.0f, facing, lit, glow, failing);
  }
}

// A floodlight on a tripod at `at`, turned by `yaw`, aimed along `facing`.
void workLight(DressingKit& kit, Vec3 at, float yaw, Vec3 facing, bool lit, const Material& glow) {
  kit.take(at, 1.2f);
  kit.place(Prop::WorkLight, at, yaw, Color::white(), true);
  lampGlass(kit, Prop::FloodGlass, at, yaw, lit, glow);
  SceneObject& lamp = kit.world.createObject("WorkLight", kit.decor);
  lamp.transform().setPosition(at + facing * 0.3f + Vec3(0, 2.2f, 0));
  lamp.transform().setForward(facing - Vec3(0, 0.45f, 0));
  addSpot(lamp, kit.style.lampColor, lit ? 12.0f : 2.0f, 28, 75);
}

void buildWorkLights(DressingKit& kit, bool lit, const Material& glow) {
  for (const WallSide& side : wallSides()) {
    if (side.name == 'S') continue;
    Vec3 at;
    if (standAt(kit, side, kit.dice.range(-10, 10), 1.0f, {1.2f, 1.2f}, at)) workLight(kit, at, side.yaw, side.inward, lit, glow);
  }
  for (const Vec3 at : {kIslands[0], kIslands[1]}) {
    const Vec3 facing = glm::normalize(Vec3(-at.x, 0, 6 - at.z));  // towards the middle
    if (kit.clearOfPlay(at, {1.2f, 1.2f}, 0)) workLight(kit, at, glm::degrees(std::atan2(facing.x, facing.z)), facing, lit, glow);
  }
}

void buildHangingLamps(DressingKit& kit, bool lit, const Material& glow) {
  const float brightness = lit ? 8.0f : 2.5f;
  int failing = kit.dice.below(4);
  for (const Vec3 at : {Vec3(-10, 7.2f, -5), Vec3(10, 7.2f, -5), Vec3(-10, 7.2f, 15), Vec3(10, 7.2f, 15), Vec3(0, 7.2f, -15), Vec3(0, 7.2f, 5)}) {
    const Vec3 shade = at - Vec3(0, 0.7f, 0);
    kit.place(Prop::HangingLamp, shade, 0, {0.3f, 0.34f, 0.3f, 1});
    lampGlass(kit, Prop::ShadeGlass, shade, 0, true, glow);
    SceneObject& lamp = kit.world.createObject("HangingLamp", kit.decor);
    lamp.transform().setPosition(shade - Vec3(0, 0.3f, 0));
    lamp.transform().setForward({0, -1, 0.02f});
    addSpot(lamp, kit.style.lampColor, brightness, 15, 120);
    maybeFailing(lamp, brightness, failing);
  }
}

// A fire in a drum: flames, embers, a restless orange light.
void burnBarrel(DressingKit& kit, Vec3 at) {
  kit.take(at, 1.0f);
  kit.place(Prop::BurnBarrel, at, kit.dice.range(0, 360), Color::white(), true);
  SceneObject& fire = kit.world.createObject("BarrelFire", kit.decor);
  fire.transform().setPosition(at + Vec3(0, 1.05f, 0));
  auto& light = fire.addComponent<Light>();
  light.kind = Light::Kind::Point;
  light.color = {1.0f, 0.5f, 0.18f, 1};
  light.range = 9;
  light.intensity = 2.5f;
  auto& flicker = fire.addComponent<Lightflicker>();
  flicker.minFlickerIntensity = 1.5f;
  flicker.maxFlickerIntensity = 3.5f;
  auto& flames = fire.addComponent<ParticleEffect>();
  flames.loop = true;
  flames.rate = 28;
  flames.emitOnPlay = 10;
  flames.spread = 20;
  flames.speedMin = 0.6f;
  flames.speedMax = 1.3f;
  flames.lifeMin = 0.35f;
  flames.lifeMax = 0.7f;
  flames.startSize = 0.32f;
  flames.endSize = 0.08f;
  flames.startColor = {1.0f, 0.55f, 0.18f, 1};
  flames.endColor = Color{0.6f, 0.1f, 0.02f, 0};
  flames.additive = true;
  flames.seed = 7;
}

void buildFires(DressingKit& kit) {
  const int count = kit.look.lampsLit() ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    const WallSide& side = wallSides()[std::size_t(i % 2 == 0 ? 0 : 2 + kit.dice.below(2))];
    Vec3 at;
    if (standAt(kit, side, kit.dice.range(-22, 22), 1.2f, {0.8f, 0.8f}, at)) burnBarrel(kit, at);
  }
}

}  // namespace

void buildLights(DressingKit& kit) {
  const bool lit = kit.look.lampsLit();
  const Material glow = kit.glow("LampGlass", kit.style.lampColor, 3.5f);
  switch (kit.style.lamps) {
    case PlaceLamps::StreetLamps: buildStreetLamps(kit, lit, glow); break;
    case PlaceLamps::WorkLights: buildWorkLights(kit, lit, glow); break;
    case PlaceLamps::HangingLamps: buildHangingLamps(kit, lit, glow); break;
  }
  buildFires(kit);
}

}  // namespace rw::content
