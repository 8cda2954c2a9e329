#pragma once
// Colour packing and turning of points, shared by the UI's ImGui drawing.
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace rw::draw {

inline ImU32 packed(const Color& c) {
  auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// (x, y) turned about `pivot`, counter-clockwise on a screen whose y grows
// downwards.
inline ImVec2 turn(float x, float y, Vec2 pivot, float cosA, float sinA) {
  const float dx = x - pivot.x, dy = y - pivot.y;
  return ImVec2(pivot.x + dx * cosA + dy * sinA, pivot.y - dx * sinA + dy * cosA);
}

}  // namespace rw::draw
