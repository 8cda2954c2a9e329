#pragma once
// Builds a NavMesh from a level's static triangle soup with Recast, as one
// tile or as a grid of tiles (NavMeshSettings::tileSize).
#include <memory>
#include <string>

#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSettings.h"

namespace rw {

struct NavMeshBuildResult {
  std::shared_ptr<NavMesh> mesh;  // empty when the build failed
  std::string error;              // why it failed, for the log

  explicit operator bool() const { return mesh != nullptr; }
};

class NavMeshBuilder {
 public:
  static NavMeshBuildResult build(const NavGeometry& geometry, const NavMeshSettings& settings = {});
};

}  // namespace rw
