#pragma once
// What the last frame drew, for the debug overlay, tests and benchmarks.
namespace rw {

struct RenderStats {
  int drawCalls = 0;     // draws of meshes, lines and particles
  int shadowDraws = 0;   // of the draw calls, those into shadow maps
  int shadowMaps = 0;    // maps drawn this frame (the sun's, spots')
  int passDraws = 0;     // the fixed screen-filling draws: sky, bloom, tone curve
  int instances = 0;     // meshes drawn (each part of a body counts)
  int culled = 0;        // items wholly outside the view, not sent
  int lineSegments = 0;
  int billboards = 0;
  int lights = 0;        // the sun and the local lights that lit the frame
  bool hasCamera = false;
  // The renderer's own time on the CPU this frame (the thread's CPU time, so
  // waiting for the driver is not counted; a software driver's vertex work
  // on this thread is), of which the part before any GL call (gathering,
  // culling, batching, instance data); and the wall time it took.
  double cpuMilliseconds = 0;
  double prepareMilliseconds = 0;
  double wallMilliseconds = 0;
  // Of the CPU time, the part inside the draw calls: with a software driver
  // that is its shading and rasterising set-up (a GPU's work), with a GPU
  // next to nothing. What is left is the renderer's own submission.
  double driverMilliseconds = 0;
  double submitMilliseconds() const { return cpuMilliseconds - driverMilliseconds; }
};

}  // namespace rw
