/*
 * Merges the geometry of several scene objects into one set, builds a navmesh from it on waking
 * and hands the mesh to the world's navigation. `parts` and `settings` have to be filled before
 * awake() runs, since nothing here builds again later.
 */
#include "content/levels/ArenaNavigation.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/navigation/DetourNavigation.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace rw::content {

void ArenaNavigation::awake() {
  NavGeometry all;
  for (const auto& part : parts) {
    if (!part) continue;
    const NavGeometry g = LevelNavigation::gather(*part);
    // A part's indices count from its own first vertex, so they shift by what is already merged:
    // after a part of 8 vertices, index 0 of the next becomes 8. The count is taken before the
    // insert.
    const auto base = static_cast<std::uint32_t>(all.vertices.size());
    all.vertices.insert(all.vertices.end(), g.vertices.begin(), g.vertices.end());
    for (std::uint32_t i : g.indices) all.indices.push_back(base + i);
  }
  NavMeshBuildResult result = NavMeshBuilder::build(all, settings);
  if (!result) {
    Log::error("The navmesh of " + sceneObject().transform().root().sceneObject().name() +
               " could not be built: " + result.error);
    return;
  }
  LevelNavigation::of(world()).use(std::make_unique<DetourNavigation>(std::move(result.mesh)));
}

}  // namespace rw::content
