/*
 * Answers ground queries on a Detour navmesh: nearest point, path, reachability and random points
 * spread by area. The constructor takes over the mesh, prepares one query and one filter, then
 * builds the running area table that randomPoint draws from. nearestPoly is the entry step:
 * findPath snaps both ends with it before searching, and reachable judges what findPath returns.
 * Path searches share the query's node pool even though the methods are const, so two searches on
 * one NavMesh must not overlap in time.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include <glm/geometric.hpp>

namespace rw {
namespace {

// Search nodes of the shared query: enough for a path across a large arena.
constexpr int kQueryNodes = 4096;
// Sizes the stack array in findPath; a longer polygon path is cut there and comes back as
// incomplete.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;

// Detour can be built with 64-bit refs, which nearestPoly would truncate when it hands them out.
static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "NavMesh keeps polygon refs as unsigned int");

}  // namespace

void NavMesh::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

// The mesh is owned from the first initializer on, so it is freed even if the query setup throws.
// The snap box grows with the agent: radius 0.5 and height 2 give half extents of 2, 2 and 2.
NavMesh::NavMesh(dtNavMesh* mesh, const NavMeshSettings& settings, const NavMeshStats& stats)
    : mesh_(mesh),
      query_(dtAllocNavMeshQuery()),
      filter_(std::make_unique<dtQueryFilter>()),
      settings_(settings),
      stats_(stats),
      queryExtent_(settings.agentRadius * 4.0f, settings.agentHeight, settings.agentRadius * 4.0f) {
  // Init fails only when its node pool cannot be allocated: out of memory.
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) throw std::bad_alloc();
  filter_->setIncludeFlags(kWalkableFlag);
  filter_->setExcludeFlags(0);
  indexPolygonAreas();
}

NavMesh::~NavMesh() = default;

// Stores running totals, not single areas: polygons of 3, 1 and 4 become 3, 4 and 8, the ascending
// order that randomPoint's binary search needs.
void NavMesh::indexPolygonAreas() {
  float total = 0.0f;
  const dtNavMesh& mesh = *mesh_;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    // Tile slots without a header hold no polygons.
    if (!tile || !tile->header) continue;
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      if (poly.getType() != DT_POLYTYPE_GROUND || !(poly.flags & kWalkableFlag)) continue;
      float area = 0.0f;
      const float* first = &tile->verts[poly.verts[0] * 3];
      for (int v = 2; v < poly.vertCount; ++v) {
        // Fans the convex polygon out from its first vertex. dtTriArea2D gives twice the area on
        // the ground plane; the factor cancels because picks are scaled by the same total.
        area += std::fabs(dtTriArea2D(first, &tile->verts[poly.verts[v - 1] * 3], &tile->verts[poly.verts[v] * 3]));
      }
      if (area <= 0.0f) continue;
      total += area;
      polyAreas_.push_back({base | static_cast<dtPolyRef>(p), total});
    }
  }
}

bool NavMesh::nearestPoly(const glm::vec3& point, const glm::vec3& halfExtent, unsigned int& ref, glm::vec3& onMesh) const {
  dtPolyRef found = 0;
  float nearest[3];
  const dtStatus status = query_->findNearestPoly(&point.x, &halfExtent.x, filter_.get(), &found, nearest);
  // Detour reports success with a zero ref when the box holds no matching polygon, so both are
  // checked; the outputs stay untouched on failure.
  if (dtStatusFailed(status) || found == 0) return false;
  ref = found;
  onMesh = {nearest[0], nearest[1], nearest[2]};
  return true;
}

std::optional<glm::vec3> NavMesh::nearestPoint(const glm::vec3& point, const glm::vec3& halfExtent) const {
  unsigned int ref = 0;
  glm::vec3 onMesh;
  if (!nearestPoly(point, halfExtent, ref, onMesh)) return std::nullopt;
  return onMesh;
}

NavPath NavMesh::findPath(const glm::vec3& from, const glm::vec3& to) const {
  NavPath path;
  unsigned int startRef = 0, endRef = 0;
  glm::vec3 start, end;
  if (!nearestPoly(from, queryExtent_, startRef, start) || !nearestPoly(to, queryExtent_, endRef, end)) return path;

  dtPolyRef polys[kMaxPathPolys];
  int polyCount = 0;
  const dtStatus status =
      query_->findPath(startRef, endRef, &start.x, &end.x, filter_.get(), polys, &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return path;

  // A search that ran out of nodes or room, or stopped short of the end
  // polygon, leads only to the point nearest the goal.
  path.complete = polys[polyCount - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT) &&
                  !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
  glm::vec3 goal = end;
  if (!path.complete) query_->closestPointOnPoly(polys[polyCount - 1], &end.x, &goal.x, nullptr);

  float corners[kMaxCorners * 3];
  int cornerCount = 0;
  if (dtStatusFailed(query_->findStraightPath(&start.x, &goal.x, polys, polyCount, corners, nullptr, nullptr,
                                              &cornerCount, kMaxCorners, 0))) {
    path.complete = false;
    return path;
  }
  path.corners.reserve(cornerCount);
  for (int i = 0; i < cornerCount; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
  return path;
}

bool NavMesh::reachable(const glm::vec3& from, const glm::vec3& to, float tolerance) const {
  const NavPath path = findPath(from, to);
  // Distance is taken in 3D to the unsnapped `to`, so a goal 1.5 above its ground point fails a
  // tolerance of 1 even with a complete path.
  return path.complete && !path.corners.empty() && glm::distance(path.corners.back(), to) <= tolerance;
}

std::optional<glm::vec3> NavMesh::randomPoint(const std::function<float()>& random) const {
  if (polyAreas_.empty()) return std::nullopt;
  // With totals 3, 4 and 8, a draw of 0.45 gives 3.6 and selects the second polygon.
  const float pick = unitInterval(random) * polyAreas_.back().cumulativeArea;
  auto it = std::upper_bound(polyAreas_.begin(), polyAreas_.end(), pick,
                             [](float value, const PolyArea& entry) { return value < entry.cumulativeArea; });
  // A pick equal to the total has no larger entry; the last polygon takes it.
  if (it == polyAreas_.end()) it = std::prev(polyAreas_.end());

  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusFailed(mesh_->getTileAndPolyByRef(it->ref, &tile, &poly))) return std::nullopt;
  float verts[DT_VERTS_PER_POLYGON * 3];
  float areas[DT_VERTS_PER_POLYGON];
  for (int v = 0; v < poly->vertCount; ++v) std::memcpy(&verts[v * 3], &tile->verts[poly->verts[v] * 3], sizeof(float) * 3);
  const float s = unitInterval(random);
  const float t = unitInterval(random);
  glm::vec3 point;
  dtRandomPointInConvexPoly(verts, poly->vertCount, areas, s, t, &point.x);
  float height = point.y;
  // The flat polygon only approximates the ground, so the height comes from the detail surface, or
  // stays interpolated if that lookup fails.
  if (dtStatusSucceed(query_->getPolyHeight(it->ref, &point.x, &height))) point.y = height;
  return point;
}

}  // namespace rw
