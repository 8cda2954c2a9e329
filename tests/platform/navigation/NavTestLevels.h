#pragma once
// Small levels the navigation tests walk on.
#include "platform/navigation/NavGeometry.h"

namespace rw::navtest {

// Two 10 x 10 rooms side by side (x 0..10 and 10..20), split by a wall at
// x = 10 with a 2 m door at z 4..6 when open.
inline NavGeometry twoRooms(bool doorOpen) {
  NavGeometry g;
  g.addFloor(0.0f, 0.0f, 20.0f, 10.0f, 0.0f);
  if (doorOpen) {
    g.addBox({9.8f, 0.0f, 0.0f}, {10.2f, 3.0f, 4.0f});
    g.addBox({9.8f, 0.0f, 6.0f}, {10.2f, 3.0f, 10.0f});
  } else {
    g.addBox({9.8f, 0.0f, 0.0f}, {10.2f, 3.0f, 10.0f});
  }
  return g;
}

// A 20 x 20 floor with a 4 x 4 box of the given height in the middle.
inline NavGeometry floorWithBox(float boxHeight) {
  NavGeometry g;
  g.addFloor(0.0f, 0.0f, 20.0f, 20.0f, 0.0f);
  g.addBox({8.0f, 0.0f, 8.0f}, {12.0f, boxHeight, 12.0f});
  return g;
}

inline NavGeometry openFloor(float size) {
  NavGeometry g;
  g.addFloor(0.0f, 0.0f, size, size, 0.0f);
  return g;
}

}  // namespace rw::navtest
