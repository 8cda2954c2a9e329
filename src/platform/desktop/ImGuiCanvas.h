#pragma once
// The overlay pass on the desktop. What components draw in onGui is kept
// (the pass runs once per simulated frame, and the window may simulate
// several frames per picture, or none) and painted onto ImGui's background
// draw list when the picture is made, over the 3D scene and the widgets. A
// texture has no picture yet, so it is drawn as its rect in the tint.
#include <string>
#include <vector>

#include "platform/core/OverlayCanvas.h"

namespace rw {

class ImGuiBackend;
struct WidgetBox;

class ImGuiCanvas final : public OverlayCanvas {
 public:
  explicit ImGuiCanvas(ImGuiBackend& backend) : backend_(backend) {}

  void setScreenSize(float width, float height) {
    width_ = width;
    height_ = height;
  }
  // The pass starts over: what the last frame drew is what the picture shows.
  void beginFrame() override { draws_.clear(); }
  float screenWidth() const override { return width_; }
  float screenHeight() const override { return height_; }
  void drawTexture(const Rect& rect, std::string_view texture, const Color& tint = Color::white()) override;
  void drawLabel(const Rect& rect, std::string_view text, const LabelStyle& style = {}) override;
  void drawTurned(const Rect& rect, std::string_view texture, const Color& tint, float degrees) override;
  // The HUD's words and buttons among these widgets are what the overlay
  // keeps clear of in the frames that follow.
  void keepClearOf(const std::vector<WidgetBox>& boxes);

  // Onto the open ImGui frame.
  void paint() const;
  int drawsThisFrame() const { return static_cast<int>(draws_.size()); }

 private:
  struct Draw {
    bool label;
    Rect rect;
    std::string text;
    Color color;
    LabelStyle style;
    float degrees = 0;
  };
  ImGuiBackend& backend_;
  float width_ = 1280, height_ = 720;
  std::vector<Draw> draws_;
};

}  // namespace rw
