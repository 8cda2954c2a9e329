/*
 * Supplies the builders of a level's dressing with materials, placed props, repeatable random
 * numbers and a test for free ground. The constructor makes two switched-off roots under the
 * level, the builders fill them, and finish() switches both on. Prop and mark materials are made
 * on first request and kept for the kit's life. All draws come from one dice, so adding or
 * reordering draws changes whatever is drawn after them.
 */
#include "content/levels/LevelDressingKit.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace rw::content {

namespace {

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The ground the fight needs beyond the spawn points and the start: the
// docks against the near wall and the roofs in its corners (rectangles on
// x and z).
struct Keep {
  float x0, z0, x1, z1;
};
// Docks first, then roofs. The rectangles reach z = -30, past the wall's inner face at -29.5, so
// no strip is left free behind them.
constexpr Keep kKept[] = {{-12.5f, -30, -3.5f, -25}, {3.5f, -30, 12.5f, -25}, {-30, -30, -17.5f, -18.5f}, {17.5f, -30, 30, -18.5f}};
constexpr float kSpawnClearance = 2.5f;
constexpr float kStartClearance = 4.0f;

}  // namespace

// Seen along a prop turned by `yaw`, `along` runs against the prop's own +x: at S the yaw is 0 and
// `along` is -x.
const std::array<WallSide, 4>& wallSides() {
  static const std::array<WallSide, 4> sides = {{
      {{0, 0, kWallInnerFace}, {1, 0, 0}, {0, 0, -1}, 180, 'N'},
      {{0, 0, -kWallInnerFace}, {-1, 0, 0}, {0, 0, 1}, 0, 'S'},
      {{kWallInnerFace, 0, 0}, {0, 0, -1}, {-1, 0, 0}, -90, 'E'},
      {{-kWallInnerFace, 0, 0}, {0, 0, 1}, {1, 0, 0}, 90, 'W'},
  }};
  return sides;
}

// The state wraps at 32 bits. Its top 24 bits are kept, which a float holds exactly, so the
// largest result is 16777215/16777216, still below 1.
float DressingDice::unit() {
  state_ = state_ * 1664525u + 1013904223u;
  return float(state_ >> 8) / 16777216.0f;
}
float DressingDice::range(float low, float high) { return low + (high - low) * unit(); }
// `n` must be at least 1: for 0 this gives -1.
int DressingDice::below(int n) { return std::min(int(unit() * float(n)), n - 1); }

// `look` and `layout` are kept as references, so they must outlive the kit. The same seed and
// variant give the same dice.
DressingKit::DressingKit(World& w, SceneObject& level, const LevelLook& l, const ArenaLayout& a, int seed)
    : world(w), look(l), style(placeStyle(l.place)), layout(a), art(art::ArtLibrary::get()),
      decor(&w.createObject("Dressing", &level.transform()).transform()),
      solid(&w.createObject("DressingSolid", &level.transform()).transform()),
      dice(std::uint32_t(seed) * 7919u + std::uint32_t(l.variant)) {
  decor->sceneObject().setActive(false);
  solid->sceneObject().setActive(false);
}

void DressingKit::finish() {
  decor->sceneObject().setActive(true);
  solid->sceneObject().setActive(true);
}

const Material& DressingKit::material(art::Surface s) {
  Material& m = materials_[std::size_t(s)];
  if (!m) m = art::surfaceMaterial(art, s, look.tint);
  return m;
}

// Makes a new material on each call, since colour and scale differ by caller; keep the result to
// share it.
Material DressingKit::projected(art::Surface s, Color color, float metres) const {
  const art::SurfaceTexture& t = art.surface(s);
  Material m = makeMaterial(std::string(art::surfaceName(s)) + "Projected", times(color, look.tint));
  m->mainTexture = t.albedo;
  m->normalMap = t.normal;
  m->triplanar = true;
  m->textureScale = metres;
  m->roughness = 0.9f;
  return m;
}

Material DressingKit::glow(const std::string& name, Color color, float intensity) {
  Material m = makeMaterial(name, {0.1f, 0.1f, 0.1f, 1});
  m->emission = color;
  m->emissionIntensity = intensity;
  return m;
}

// Unlike material(), leaves out the look's tint.
const Material& DressingKit::mark(art::Mark k) {
  Material& m = marks_[std::size_t(k)];
  if (!m) {
    m = makeMaterial(std::string(art::markName(k)) + "Mark");
    m->mainTexture = art.mark(k);
    m->blend = MaterialData::Blend::Alpha;
    m->roughness = k == art::Mark::Blood || k == art::Mark::Oil ? 0.3f : 0.9f;  // wet marks shine
  }
  return m;
}

// Does not record the spot: call take() if later clearOfPlay() tests should avoid this prop.
SceneObject& DressingKit::place(art::Prop prop, Vec3 at, float yaw, Color tint, bool isSolid) {
  SceneObject& o = world.createObject(art::propName(prop), isSolid ? solid : decor);
  o.transform().setPosition(at);
  o.transform().setEulerAngles({0, yaw, 0});
  auto& r = o.addComponent<MeshRenderer>();
  r.asset = art.mesh(prop);
  r.setMaterial(material(art::propSurface(prop)));
  r.tint = tint;
  if (isSolid) {
    const Mesh& m = *r.asset;
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(m.boundsMax - m.boundsMin);
    // A mesh's origin need not be its middle: bounds from y 0 to 2 give height 2 and centre 1.
    box.setCenter((m.boundsMax + m.boundsMin) * 0.5f);
  }
  return o;
}

SceneObject& DressingKit::placeFlat(art::Prop prop, Vec3 at, float yaw, Color tint) {
  SceneObject& o = place(prop, at, yaw, tint);
  o.getComponent<MeshRenderer>()->castShadows = false;
  return o;
}

SceneObject& DressingKit::slab(const std::string& name, Vec3 centre, Vec3 size, const Material& m) {
  SceneObject& o = world.createObject(name, decor);
  o.transform().setPosition(centre);
  auto& r = o.addComponent<MeshRenderer>();
  r.size = size;
  r.setMaterial(m);
  r.castShadows = false;
  return o;
}

// The result's y holds the z extent, as clearOfPlay() expects.
Vec2 DressingKit::footprintOf(art::Prop prop) const {
  const Mesh& m = *art.mesh(prop);
  return {m.boundsMax.x - m.boundsMin.x, m.boundsMax.z - m.boundsMin.z};
}

// Height is ignored, so a prop hung high is refused like one on the ground.
bool DressingKit::clearOfPlay(Vec3 at, Vec2 footprint, float yaw) const {
  // The footprint's box on the ground, turned; a circle round it is enough.
  const float c = std::abs(std::cos(glm::radians(yaw))), s = std::abs(std::sin(glm::radians(yaw)));
  // A 4 by 1 footprint turned by 90 degrees gives halves of 0.5 and 2.
  const Vec2 half(0.5f * (footprint.x * c + footprint.y * s), 0.5f * (footprint.x * s + footprint.y * c));
  // Distance from a point to the box's edge, 0 inside it: 3 beyond in x and 4 in z gives 5.
  auto gap = [&](const Vec3& p) {
    const float dx = std::max(std::abs(p.x - at.x) - half.x, 0.0f), dz = std::max(std::abs(p.z - at.z) - half.y, 0.0f);
    return std::hypot(dx, dz);
  };
  for (const Vec3& spawn : layout.spawnPoints)
    if (gap(spawn) < kSpawnClearance) return false;
  if (gap(kPlayerStart) < kStartClearance) return false;
  // The radius runs from the taken spot's centre, so it must cover that prop's own extent too.
  for (const Taken& t : taken_)
    if (gap(t.at) < t.radius) return false;
  // Both axes must overlap to refuse; edges that just touch pass.
  for (const Keep& k : kKept)
    if (at.x + half.x > k.x0 && at.x - half.x < k.x1 && at.z + half.y > k.z0 && at.z - half.y < k.z1) return false;
  return true;
}

}  // namespace rw::content
