#pragma once
// What the last frame drew, for the debug overlay, tests and benchmarks.
namespace rw {

struct RenderStats {
  int drawCalls = 0;     // draws of meshes, lines and particles
  int passDraws = 0;     // the fixed screen-filling draws: sky, bloom, tone curve
  int instances = 0;     // meshes drawn (each part of a body counts)
  int culled = 0;        // items wholly outside the view, not sent
  int lineSegments = 0;
  int billboards = 0;
  int lights = 0;        // the sun and the local lights that lit the frame
  bool hasCamera = false;
  double cpuMilliseconds = 0;  // the renderer's own time on the CPU this frame
};

}  // namespace rw
