#pragma once
// Small pieces that scenes are built of: a surface's material by its
// colour and how it takes light, a solid block (seen, solid, and walked on
// by a navmesh built from it), and the level dresser's own dice.
#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace rw {
class SceneObject;
class Transform;
class World;
}  // namespace rw

namespace rw::content {

Material surface(std::string name, Color color, float roughness = 0.9f, float metallic = 0);

SceneObject& solidBlock(World& world, Transform* parent, const std::string& name, Vec3 centre, Vec3 size,
                        const Material& material);

// A small generator of the content's own: where a level's things stand
// must not move with the game's seed.
struct LayoutDice {
  std::uint32_t state;
  std::uint32_t next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  float unit() { return float(next() % 10000) / 10000.0f; }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

}  // namespace rw::content
