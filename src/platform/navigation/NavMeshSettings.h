#pragma once
// How a level's navmesh is voxelised and simplified. Distances are in scene
// units; the defaults suit a zombie of human size.
namespace rw {

struct NavMeshSettings {
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float maxClimb = 0.4f;         // highest ledge or step an agent walks up
  float maxSlopeDegrees = 45.0f;
  float cellSize = 0.2f;         // horizontal voxel size; half the radius keeps doors honest
  float cellHeight = 0.1f;

  // Cells along one side of a tile; 0 builds the level as a single tile.
  int tileSize = 0;
  // Threads that build the tiles; 0: as many as the machine has cores, up
  // to a few. The mesh comes out the same however many build it.
  int buildThreads = 0;

  float maxEdgeLength = 12.0f;          // longest polygon border edge
  float maxSimplificationError = 1.3f;  // in cells
  int minRegionSize = 8;                // islands smaller than this square of cells are dropped
  int mergeRegionSize = 20;
  float detailSampleDistance = 6.0f;    // in cells; below 0.9 the detail mesh is skipped
  float detailSampleMaxError = 1.0f;    // in cell heights
};

}  // namespace rw
