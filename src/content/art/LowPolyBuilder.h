#pragma once
// Builds faceted low-poly meshes: every face flat-shaded with its own
// colour, shaded a little by a seeded grain so large faces read as grimy
// rather than plastic. Shapes are tubes of elliptic rings (limbs, torso,
// skull) and single faces; a ring's points can be jittered for torn hems.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace rw::content {

// One cross-section of a tube: an ellipse of radii (x, z) around `centre`,
// its points optionally pushed along the tube by `jitter` (a torn edge).
struct Ring {
  Vec3 centre{0};
  float radiusX = 0.1f;
  float radiusZ = 0.1f;
  float jitter = 0;
};

class LowPolyBuilder {
 public:
  LowPolyBuilder(std::string name, std::uint32_t seed);

  // Grain: each face's colour is darkened by up to this share.
  float grain = 0.1f;

  void triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color);
  void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color);
  // A tube of `sides` faces round from each ring to the next, in order along
  // its length; rings[i]'s colour is colours[i] (the last one repeats). The
  // ends are capped unless told otherwise. `skip` leaves out faces whose
  // grain falls below it (holes in torn cloth).
  void tube(const std::vector<Ring>& rings, int sides, const std::vector<Color>& colours, bool capStart = true,
            bool capEnd = true, float skip = 0);
  // Recolours every face whose middle lies within `radius` of `centre`
  // (a wound, a stain, an eye socket), grained like the rest.
  void paint(const Vec3& centre, float radius, const Color& color);
  // Moves every point by `offset` (place a part on its bone).
  void translate(const Vec3& offset);

  MeshHandle build();

 private:
  float nextGrain();
  Color grained(const Color& c);
  std::vector<Vec3> ringPoints(const Ring& ring, int sides);

  Mesh mesh_;
  std::uint32_t state_;
};

}  // namespace rw::content
