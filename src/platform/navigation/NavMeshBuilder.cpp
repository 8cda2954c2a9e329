/*
 * Turns a triangle soup into a Detour mesh and hands it to a NavMesh. The input is checked, then
 * copied into flat arrays that all tiles read, and the ground plane is cut into square tiles. Each
 * tile goes through Recast's steps on its own, possibly on another thread, and leaves a data
 * block, nothing or an error in its own slot. The calling thread then adds the blocks to the mesh
 * in slot order. Failures travel as text, and an empty string means success.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace rw {
namespace {

// Recast and Detour objects must go back through their own free functions, not delete. With these
// deleters an early return in a build step releases what was made so far.
struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
struct NavMeshDeleter {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};

// The level's soup in Recast's layout, with each triangle's walkable mark and
// its footprint on the ground plane (to hand each tile only what touches it).
struct Soup {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  std::vector<float> footprints;  // minX, minZ, maxX, maxZ per triangle
  float bmin[3];
  float bmax[3];
};

// Has no destructor: the block in data must be passed to dtFree or handed to a mesh that takes it
// over. It stays null for a tile with nothing walkable and for a failed one.
struct TileData {
  unsigned char* data = nullptr;
  int size = 0;
  int polygons = 0;
  int vertices = 0;
};

// Threads for a tiled build: the machine's cores, a few at most (the
// build is short; more threads cost more to start than they save).
int defaultBuildThreads() {
  constexpr unsigned kMostThreads = 8;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
}

// Smallest power of two not below v: 6 gives 8, and 0 or 1 gives 1.
unsigned int nextPow2(unsigned int v) {
  unsigned int p = 1;
  while (p < v) p <<= 1;
  return p;
}

unsigned int log2Floor(unsigned int v) {
  unsigned int r = 0;
  while (v >>= 1) ++r;
  return r;
}

// Returns the first problem found, or an empty string. makeSoup and the grid arithmetic in build
// rely on these checks and do not repeat them.
std::string validate(const NavGeometry& geometry, const NavMeshSettings& s) {
  if (geometry.indices.empty()) return "no triangles";
  if (geometry.indices.size() % 3 != 0) return "index count is not a multiple of three";
  for (std::uint32_t index : geometry.indices) {
    if (index >= geometry.vertices.size()) return "triangle index past the vertex list";
  }
  for (const glm::vec3& v : geometry.vertices) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return "vertex is not finite";
  }
  for (const NavLink& l : geometry.links) {
    const bool finite = std::isfinite(l.from.x) && std::isfinite(l.from.y) && std::isfinite(l.from.z) &&
                        std::isfinite(l.to.x) && std::isfinite(l.to.y) && std::isfinite(l.to.z);
    if (!finite || !(l.radius > 0.0f)) return "a link's ends are not finite or its radius is not positive";
  }
  // The comparisons are negated so that NaN, for which each of them is false, is refused too.
  if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f)) return "cell size and height must be positive";
  if (!(s.agentRadius >= 0.0f) || !(s.agentHeight > 0.0f) || !(s.maxClimb >= 0.0f)) return "agent size out of range";
  if (s.tileSize < 0) return "tile size is negative";
  return {};
}

Soup makeSoup(const NavGeometry& geometry, const NavMeshSettings& settings, rcContext& ctx) {
  Soup soup;
  soup.verts.reserve(geometry.vertices.size() * 3);
  for (const glm::vec3& v : geometry.vertices) {
    soup.verts.insert(soup.verts.end(), {v.x, v.y, v.z});
  }
  soup.tris.assign(geometry.indices.begin(), geometry.indices.end());
  const int triCount = static_cast<int>(geometry.triangleCount());
  const int vertCount = static_cast<int>(geometry.vertices.size());
  // rcMarkWalkableTriangles writes only the triangles within the slope limit, so the rest must
  // start at zero.
  soup.areas.assign(triCount, 0);
  rcMarkWalkableTriangles(&ctx, settings.maxSlopeDegrees, soup.verts.data(), vertCount, soup.tris.data(), triCount,
                          soup.areas.data());
  rcCalcBounds(soup.verts.data(), vertCount, soup.bmin, soup.bmax);
  soup.footprints.reserve(triCount * 4);
  for (int t = 0; t < triCount; ++t) {
    float minX = INFINITY, minZ = INFINITY, maxX = -INFINITY, maxZ = -INFINITY;
    for (int k = 0; k < 3; ++k) {
      const float* v = &soup.verts[soup.tris[t * 3 + k] * 3];
      minX = std::min(minX, v[0]);
      maxX = std::max(maxX, v[0]);
      minZ = std::min(minZ, v[2]);
      maxZ = std::max(maxZ, v[2]);
    }
    soup.footprints.insert(soup.footprints.end(), {minX, minZ, maxX, maxZ});
  }
  return soup;
}

// The links that start in a tile, in Detour's layout; a tile owns the
// links whose start lies inside it (without its border).
struct TileLinks {
  std::vector<float> verts;  // start and end, three floats each
  std::vector<float> radii;
  std::vector<unsigned short> flags;
  std::vector<unsigned char> areas;
  std::vector<unsigned char> directions;
  std::vector<unsigned int> ids;

  TileLinks(const std::vector<NavLink>& links, const rcConfig& cfg) {
    // The bounds in cfg include the border, so it is taken off again here. The lower edge counts
    // as inside and the upper does not, so a start on the seam between two tiles goes to the
    // higher one.
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    for (std::size_t i = 0; i < links.size(); ++i) {
      const NavLink& l = links[i];
      if (l.from.x < cfg.bmin[0] + border || l.from.x >= cfg.bmax[0] - border || l.from.z < cfg.bmin[2] + border ||
          l.from.z >= cfg.bmax[2] - border)
        continue;
      verts.insert(verts.end(), {l.from.x, l.from.y, l.from.z, l.to.x, l.to.y, l.to.z});
      radii.push_back(l.radius);
      flags.push_back(NavMesh::kWalkableFlag);
      areas.push_back(0);
      directions.push_back(l.bothWays ? DT_OFFMESH_CON_BIDIR : 0);
      // The user id is the link's place in geometry.links, not in this tile's shorter list.
      ids.push_back(static_cast<unsigned int>(i));
    }
  }
  int count() const { return static_cast<int>(radii.size()); }
};

// Voxelises, filters and polygonises one tile; an empty TileData with no
// error means the tile holds nothing walkable.
TileData buildTile(rcContext& ctx, const Soup& soup, const std::vector<NavLink>& links, const rcConfig& cfg, int tileX,
                   int tileY, std::string& error) {
  TileData out;
  // Sets the error and returns an empty tile; the error text is what tells a failure from a tile
  // with nothing to walk on.
  auto fail = [&](const char* step) {
    error = std::string("navmesh build failed at ") + step + " (tile " + std::to_string(tileX) + "," +
            std::to_string(tileY) + ")";
    return TileData{};
  };

  std::vector<int> tileTris;
  const int triCount = static_cast<int>(soup.areas.size());
  for (int t = 0; t < triCount; ++t) {
    const float* f = &soup.footprints[t * 4];
    // Compares footprints with the bounds in x and z, border included. Touching counts: for a tile
    // from -1 to 11 a triangle starting at x = 11 is kept, one starting at 11.5 skipped.
    if (f[2] < cfg.bmin[0] || f[0] > cfg.bmax[0] || f[3] < cfg.bmin[2] || f[1] > cfg.bmax[2]) continue;
    tileTris.push_back(t);
  }
  if (tileTris.empty()) return out;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  tris.reserve(tileTris.size() * 3);
  areas.reserve(tileTris.size());
  for (int t : tileTris) {
    // The indices still point into the whole soup's vertices, which is why the full vertex array
    // goes to the rasteriser below.
    tris.insert(tris.end(), {soup.tris[t * 3], soup.tris[t * 3 + 1], soup.tris[t * 3 + 2]});
    areas.push_back(soup.areas[t]);
  }

  std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    return fail("heightfield");
  }
  const int vertCount = static_cast<int>(soup.verts.size() / 3);
  if (!rcRasterizeTriangles(&ctx, soup.verts.data(), vertCount, tris.data(), areas.data(),
                            static_cast<int>(areas.size()), *solid, cfg.walkableClimb)) {
    return fail("rasterise");
  }
  // Order matters: the first filter makes low obstacles within the climb height walkable again and
  // would undo the ledge filter if it ran after it. The last one clears spans with too little
  // headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    return fail("compact heightfield");
  }
  // The compact field holds all that later steps read, so the voxels' memory is given back early;
  // several tiles may be in work at once.
  solid.reset();
  // Pulls the walkable area back by the agent's radius, so that a path for the agent's centre
  // keeps its body off walls. It must come before the regions, which are grown on what is left.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("erode");
  if (!rcBuildDistanceField(&ctx, *chf)) return fail("distance field");
  if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");

  std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
    return fail("contours");
  }
  if (contours->nconts == 0) return out;
  std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
  if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return fail("polygon mesh");
  std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    return fail("detail mesh");
  }
  if (polys->npolys == 0) return out;

  for (int i = 0; i < polys->npolys; ++i) {
    // Area 0 is the same area the links get. The flag is needed because the query filter asks for
    // it: a polygon left at zero flags would be in the mesh but not found.
    if (polys->areas[i] == RC_WALKABLE_AREA) {
      polys->areas[i] = 0;
      polys->flags[i] = NavMesh::kWalkableFlag;
    }
  }

  // params only borrows pointers into polys, detail and tileLinks, so these must live until
  // dtCreateNavMeshData has copied them into one block.
  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
  params.walkableRadius = static_cast<float>(cfg.walkableRadius) * cfg.cs;
  params.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
  params.tileX = tileX;
  params.tileY = tileY;
  params.tileLayer = 0;
  // Recast has already taken the border off these bounds, unlike cfg.bmin and cfg.bmax.
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  const TileLinks tileLinks(links, cfg);
  if (tileLinks.count() > 0) {
    params.offMeshConVerts = tileLinks.verts.data();
    params.offMeshConRad = tileLinks.radii.data();
    params.offMeshConFlags = tileLinks.flags.data();
    params.offMeshConAreas = tileLinks.areas.data();
    params.offMeshConDir = tileLinks.directions.data();
    params.offMeshConUserID = tileLinks.ids.data();
    params.offMeshConCount = tileLinks.count();
  }
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
    return fail("tile data (too many vertices for one tile? use tiles)");
  }
  out.polygons = polys->npolys;
  out.vertices = polys->nverts;
  return out;
}

}  // namespace

NavMeshBuildResult NavMeshBuilder::build(const NavGeometry& geometry, const NavMeshSettings& settings) {
  const auto started = std::chrono::steady_clock::now();
  NavMeshBuildResult result;
  result.error = validate(geometry, settings);
  if (!result.error.empty()) {
    result.error = "navmesh build refused: " + result.error;
    return result;
  }

  rcContext ctx(false);
  const Soup soup = makeSoup(geometry, settings, ctx);

  rcConfig base{};
  base.cs = settings.cellSize;
  base.ch = settings.cellHeight;
  base.walkableSlopeAngle = settings.maxSlopeDegrees;
  // Height and radius round up and climb rounds down, so the agent in cells is not smaller or
  // better at climbing than asked. The defaults give 18, 4 and 2 cells.
  base.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / base.ch));
  base.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / base.ch));
  base.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / base.cs));
  base.maxEdgeLen = static_cast<int>(settings.maxEdgeLength / base.cs);
  base.maxSimplificationError = settings.maxSimplificationError;
  // Settings give the side of a square, Recast wants its area: 8 becomes 64 cells and 20 becomes
  // 400.
  base.minRegionArea = settings.minRegionSize * settings.minRegionSize;
  base.mergeRegionArea = settings.mergeRegionSize * settings.mergeRegionSize;
  base.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  base.detailSampleDist = settings.detailSampleDistance < 0.9f ? 0.0f : base.cs * settings.detailSampleDistance;
  base.detailSampleMaxError = base.ch * settings.detailSampleMaxError;

  int gridW = 0, gridH = 0;
  rcCalcGridSize(soup.bmin, soup.bmax, base.cs, &gridW, &gridH);
  // Bounds narrower than half a cell come out as 0 cells; at least 1 keeps the divisions by
  // tileCells valid.
  gridW = std::max(gridW, 1);
  gridH = std::max(gridH, 1);
  const bool tiled = settings.tileSize > 0;
  const int tileCells = tiled ? settings.tileSize : std::max(gridW, gridH);
  // Tiles see a margin of their neighbours' cells so erosion and regions
  // agree along the seams; a single tile needs none.
  base.tileSize = tileCells;
  base.borderSize = tiled ? base.walkableRadius + 3 : 0;
  base.width = tileCells + base.borderSize * 2;
  base.height = tileCells + base.borderSize * 2;
  const int tilesX = (gridW + tileCells - 1) / tileCells;
  const int tilesY = (gridH + tileCells - 1) / tileCells;
  const float tileWorld = static_cast<float>(tileCells) * base.cs;

  // A 32-bit polygon reference holds a salt, a tile number and a polygon number. The last two
  // share 22 bits, which leaves the salt the 10 that Detour's init demands. Six tiles round up to
  // 8 and take 3 bits, leaving 19, or 524288 polygons a tile; the cap of 14 leaves 8, or 256.
  const unsigned int tileBits = std::min(log2Floor(nextPow2(static_cast<unsigned int>(tilesX * tilesY))), 14u);
  const unsigned int polyBits = 22u - tileBits;
  dtNavMeshParams meshParams{};
  rcVcopy(meshParams.orig, soup.bmin);
  meshParams.tileWidth = tileWorld;
  meshParams.tileHeight = tileWorld;
  meshParams.maxTiles = 1 << tileBits;
  meshParams.maxPolys = 1 << polyBits;
  if (tilesX * tilesY > meshParams.maxTiles) {
    result.error = "navmesh build refused: too many tiles; raise the tile size";
    return result;
  }

  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&meshParams))) {
    result.error = "navmesh build failed at mesh init";
    return result;
  }

  // Tiles are built apart from each other, on as many threads as help, and
  // joined to the mesh in tile order afterwards: the mesh is the same
  // whatever the number of threads.
  const int tileCount = tilesX * tilesY;
  std::vector<TileData> tiles(static_cast<std::size_t>(tileCount));
  std::vector<std::string> errors(static_cast<std::size_t>(tileCount));
  // Writes only to the slots of its own index and otherwise reads shared data, so the threads need
  // no lock. The vectors have their full size beforehand and do not move.
  auto buildOne = [&](rcContext& context, int index) {
    const int tx = index % tilesX;
    const int ty = index / tilesX;
    rcConfig cfg = base;
    rcVcopy(cfg.bmin, soup.bmin);
    rcVcopy(cfg.bmax, soup.bmax);
    // x and z are narrowed to the tile plus its border; y keeps the level's full height. With
    // tiles of 20 units, a border of 1 and the origin at 0, column 1 spans 19 to 41.
    cfg.bmin[0] = soup.bmin[0] + static_cast<float>(tx) * tileWorld - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[2] = soup.bmin[2] + static_cast<float>(ty) * tileWorld - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmax[0] = soup.bmin[0] + static_cast<float>(tx + 1) * tileWorld + static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmax[2] = soup.bmin[2] + static_cast<float>(ty + 1) * tileWorld + static_cast<float>(cfg.borderSize) * cfg.cs;
    tiles[static_cast<std::size_t>(index)] =
        buildTile(context, soup, geometry.links, cfg, tx, ty, errors[static_cast<std::size_t>(index)]);
  };
  const int threads = std::clamp(settings.buildThreads > 0 ? settings.buildThreads : defaultBuildThreads(), 1,
                                 std::max(tileCount, 1));
  if (threads == 1) {
    for (int i = 0; i < tileCount; ++i) buildOne(ctx, i);
  } else {
    // Each worker takes the next index when it is done with one, so a slow tile does not hold up
    // the others. The atomic increment gives an index to one worker only.
    std::atomic<int> next{0};
    auto work = [&] {
      rcContext context(false);  // Recast's context is not shared between threads
      for (int i = next++; i < tileCount; i = next++) buildOne(context, i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(threads - 1));
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
    // The calling thread works too, hence one helper fewer than threads. The joins must come
    // before the slots are read.
    work();
    for (std::thread& helper : helpers) helper.join();
  }

  NavMeshStats stats;
  // Frees the blocks from slot first on, which the mesh does not own yet. Earlier ones were added
  // with DT_TILE_FREE_DATA and go when the mesh is destroyed.
  auto freeFrom = [&](std::size_t first) {
    for (std::size_t i = first; i < tiles.size(); ++i) dtFree(tiles[i].data);
  };
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    TileData& tile = tiles[i];
    // Checked in slot order, so with several failures the same one is reported however the threads
    // ran.
    if (!errors[i].empty()) {
      result.error = errors[i];
      freeFrom(i);
      return result;
    }
    if (!tile.data) continue;
    if (tile.polygons > meshParams.maxPolys) {
      freeFrom(i);
      result.error = "navmesh build failed: a tile holds too many polygons; lower the tile size";
      return result;
    }
    // The mesh takes the block over only when addTile succeeds; on failure it is still ours, so
    // freeFrom starts at this tile.
    if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      freeFrom(i);
      result.error = "navmesh build failed at adding a tile";
      return result;
    }
    ++stats.tiles;
    stats.polygons += tile.polygons;
    stats.vertices += tile.vertices;
  }
  if (stats.tiles == 0) {
    result.error = "navmesh build found no walkable surface";
    return result;
  }
  stats.buildMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  result.mesh = std::make_shared<NavMesh>(mesh.release(), settings, stats);
  return result;
}

}  // namespace rw
