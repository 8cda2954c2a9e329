#pragma once
// Small stages for looking at the renderer and measuring it: a yard with a
// look of its own (ground and walls in the levels' surfaces, crates and
// barrels, a sky, lamps), and stand-in bodies of fifteen
// rigid parts on fifteen bones that shamble in place. The game's own
// zombies, guns and levels have their own builders; these stay small.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RigidModel.h"

namespace rw {

class World;
class SkinnedMeshRenderer;

// Fifteen parts (pelvis, chest, head, three per arm, three per leg), each its
// own mesh, so a crowd of one variant draws in fifteen batches.
RigidModelHandle standInBody(int variant = 0);
constexpr int kStandInBones = 15;

// Writes a shambling walk into its object's SkinnedMeshRenderer every frame.
class StandInWalk final : public Component {
 public:
  float phase = 0;
  float stridesPerSecond = 0.9f;
  void update() override;
  // The pose at a point of the stride (0..1), one matrix per bone.
  static void pose(float stride, std::vector<glm::mat4>& bones);
};

struct YardOptions {
  enum class Time { Afternoon, Dusk, Night } time = Time::Afternoon;
  bool lamps = true;          // two spot lights over the yard, casting shadows
  float size = 40;            // the ground's side
};

// The yard and its look; the camera is the caller's.
void buildYard(World& world, const YardOptions& options = {});
// `count` stand-ins in rows around `centre`, facing -Z, each tinted and
// phased differently (repeatably, from `seed`).
void placeStandIns(World& world, int count, const Vec3& centre, float spacing, std::uint64_t seed = 7);
// A camera tagged "MainCamera" at `position` looking at `target`.
void placeCamera(World& world, const Vec3& position, const Vec3& target, float fieldOfView = 60);

}  // namespace rw
