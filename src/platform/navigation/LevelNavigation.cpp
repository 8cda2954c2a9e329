/*
 * Builds a level's navmesh from its scene objects and steps the agents on it.
 * NavMeshSurface::awake() picks the root objects and calls build(), which has collect() turn their
 * renderers and links into plain geometry, hands that to NavMeshBuilder and wraps the result in a
 * new DetourNavigation. Until a build succeeds, and again after one fails, there is no navigation
 * and fixedStep() does nothing.
 */
#include "platform/navigation/LevelNavigation.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/navigation/DetourNavigation.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/render/Renderers.h"

namespace rw {

LevelNavigation& LevelNavigation::of(World& world) {
  return world.getOrProvide<LevelNavigation>();
}

namespace {
// A box of `size` (in the object's local units) around `offset` from its origin.
void addOrientedBox(NavGeometry& g, const Transform& t, const Vec3& size, const Vec3& offset = Vec3(0)) {
  const Vec3 h = size * 0.5f;
  Vec3 c[8];
  // The bits of i pick the side on each axis: 5 is binary 101, so corner 5 lies at +x, -y, +z. The
  // faces table relies on this numbering.
  for (int i = 0; i < 8; ++i)
    c[i] = t.transformPoint(offset + Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
  const Vec3 centre = t.transformPoint(offset);
  // Faces as corner quads; each split in two triangles wound outwards.
  const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& f : faces) {
    const Vec3 faceCentre = (c[f[0]] + c[f[1]] + c[f[2]] + c[f[3]]) * 0.25f;
    const Vec3 outward = faceCentre - centre;
    g.addTriangleFacing(c[f[0]], c[f[1]], c[f[2]], outward);
    g.addTriangleFacing(c[f[0]], c[f[2]], c[f[3]], outward);
  }
}

void collect(NavGeometry& g, const SceneObject& o) {
  // An inactive object ends the walk here, so its children are left out too.
  if (!o.activeInHierarchy()) return;
  if (auto* r = o.getComponent<MeshRenderer>()) {
    if (r->asset) {
      // A generated mesh stands in the box of its bounds.
      const Mesh& m = *r->asset;
      addOrientedBox(g, o.transform(), m.boundsMax - m.boundsMin, (m.boundsMax + m.boundsMin) * 0.5f);
    } else if (r->shape == RenderShape::Box) {
      addOrientedBox(g, o.transform(), r->size * o.transform().lossyScale());
    } else if (r->shape == RenderShape::Plane) {
      // Half the scaled size: a plane of 10 by 10 at scale 1, centred on x 2 and z 3, gives a
      // floor from -3 to 7 in x and from -2 to 8 in z.
      const Vec3 s = r->size * o.transform().lossyScale() * 0.5f;
      const Vec3 p = o.transform().position();
      g.addFloor(p.x - s.x, p.z - s.z, p.x + s.x, p.z + s.z, p.y);
    }
  }
  if (auto* link = o.getComponent<NavMeshLink>(); link && link->enabled() && link->end)
    g.links.push_back({o.transform().position(), link->end->position(), link->radius, link->bothWays});
  for (const Transform* child : o.transform().children()) collect(g, child->sceneObject());
}
}  // namespace

bool LevelNavigation::build(const SceneObject& root, const NavMeshSettings& settings) {
  return build({&root}, root.name(), settings);
}

bool LevelNavigation::build(const std::vector<const SceneObject*>& roots, const std::string& levelName,
                            const NavMeshSettings& settings) {
  const auto t0 = std::chrono::steady_clock::now();
  NavGeometry geometry;
  for (const SceneObject* root : roots) collect(geometry, *root);
  NavMeshBuildResult result = NavMeshBuilder::build(geometry, settings);
  // Taken before the result is looked at, so a failed build has its time recorded too; it covers
  // collecting as well as building.
  buildMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  if (!result) {
    Log::error("The navmesh of " + levelName + " could not be built: " + result.error);
    // The navigation of an earlier build goes too, along with its agents.
    navigation_.reset();
    return false;
  }
  navigation_ = std::make_unique<DetourNavigation>(std::move(result.mesh));
  return true;
}

void LevelNavigation::fixedStep(World&, float dt) {
  if (navigation_) navigation_->update(dt);
}

void NavMeshSurface::awake() {
  if (sources.empty()) {
    LevelNavigation::of(world()).build(sceneObject(), settings);
    return;
  }
  std::vector<const SceneObject*> roots;
  // A source whose object is gone is skipped, since build() follows each pointer it is given.
  for (const auto& source : sources)
    if (const SceneObject* root = source.get()) roots.push_back(root);
  LevelNavigation::of(world()).build(roots, sceneObject().transform().root().sceneObject().name(), settings);
}

}  // namespace rw
