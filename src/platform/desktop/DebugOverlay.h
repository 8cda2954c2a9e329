#pragma once
// The F3 overlay: frame rate, frame time, object count and what the renderer
// drew, in a small ImGui window at the bottom, clear of the HUD.
#include <cstddef>
#include <string>

#include "platform/core/Math.h"

namespace rw {

struct DebugInfo {
  double frameSeconds = 0;
  std::size_t objects = 0;
  int drawCalls = 0;
  int instances = 0;
  int lights = 0;
  int shadowMaps = 0;
  double rendererMs = 0;  // the renderer's own CPU time (its submission)
  int widgets = 0;
  bool cursorLocked = false;
  std::string scene;
  std::string gl;
};

class DebugOverlay {
 public:
  void toggle() { visible_ = !visible_; }
  bool visible() const { return visible_; }
  void setVisible(bool on) { visible_ = on; }
  // Needs an open ImGui frame.
  void draw(const DebugInfo& info);
  // Where it was drawn last, in window pixels (empty while hidden).
  Rect lastRect() const { return lastRect_; }

 private:
  bool visible_ = false;
  Rect lastRect_;
  double fps_ = 0;
};

}  // namespace rw
