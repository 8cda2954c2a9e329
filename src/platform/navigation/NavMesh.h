#pragma once
// A level's navigation mesh and the point and path queries the game asks of
// it. Built by NavMeshBuilder; shared by the level's crowd. Queries reuse one
// Detour query object, so a NavMesh is for the main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/navigation/NavMeshSettings.h"
#include "platform/navigation/NavTypes.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace rw {

struct NavMeshStats {
  int tiles = 0;
  int polygons = 0;
  int vertices = 0;
  double buildMilliseconds = 0.0;
};

class NavMesh {
 public:
  // Polygon flag every walkable polygon carries; the query filter asks for it.
  static constexpr unsigned short kWalkableFlag = 0x01;
  // How near the end of a complete path must come to the asked point for
  // reachable(): a little more than an agent's radius, the width of the
  // margin the build keeps clear along walls.
  static constexpr float kReachTolerance = 0.5f;

  // Takes ownership of a finished Detour mesh.
  NavMesh(dtNavMesh* mesh, const NavMeshSettings& settings, const NavMeshStats& stats);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The point of the mesh nearest to `point` inside the box point +- halfExtent.
  std::optional<glm::vec3> nearestPoint(const glm::vec3& point, const glm::vec3& halfExtent) const;
  std::optional<glm::vec3> nearestPoint(const glm::vec3& point) const { return nearestPoint(point, queryExtent_); }

  // Straight path corners from `from` to `to` (both snapped to the mesh with
  // the query extent). Empty when either end is off the mesh.
  NavPath findPath(const glm::vec3& from, const glm::vec3& to) const;

  // True when a complete path from `from` ends within `tolerance` of `to`.
  bool reachable(const glm::vec3& from, const glm::vec3& to, float tolerance = kReachTolerance) const;

  // A point spread evenly over the mesh's area, drawn from `random`, which
  // returns values in [0, 1) (the engine's seeded source). Empty on an empty mesh.
  std::optional<glm::vec3> randomPoint(const std::function<float()>& random) const;

  // Half extents of the box searched when a point is snapped to the mesh.
  const glm::vec3& queryExtent() const { return queryExtent_; }
  void setQueryExtent(const glm::vec3& halfExtent) { queryExtent_ = halfExtent; }

  const NavMeshSettings& settings() const { return settings_; }
  const NavMeshStats& stats() const { return stats_; }

  // Detour's view, for the crowd built on this mesh.
  // Snaps `point` to the mesh: the nearest polygon and the point on it.
  bool nearestPoly(const glm::vec3& point, const glm::vec3& halfExtent, unsigned int& ref, glm::vec3& onMesh) const;
  dtNavMesh& detourMesh() const { return *mesh_; }
  dtNavMeshQuery& detourQuery() const { return *query_; }
  const dtQueryFilter& detourFilter() const { return *filter_; }

 private:
  struct PolyArea {
    unsigned int ref;
    float cumulativeArea;
  };
  struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const;
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
  };

  void indexPolygonAreas();

  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::unique_ptr<dtQueryFilter> filter_;
  NavMeshSettings settings_;
  NavMeshStats stats_;
  glm::vec3 queryExtent_;
  std::vector<PolyArea> polyAreas_;  // for randomPoint, in tile and polygon order
};

}  // namespace rw
