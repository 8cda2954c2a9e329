#pragma once
// The overlay pass on the desktop: what components draw in onGui goes onto
// ImGui's background draw list, over the 3D scene and the widgets. A texture
// has no picture yet, so it is drawn as its rect in the tint.
#include "platform/core/OverlayCanvas.h"

namespace rw {

class ImGuiBackend;

class ImGuiCanvas final : public OverlayCanvas {
 public:
  explicit ImGuiCanvas(ImGuiBackend& backend) : backend_(backend) {}

  void setScreenSize(float width, float height) {
    width_ = width;
    height_ = height;
  }
  void beginFrame() override { draws_ = 0; }
  float screenWidth() const override { return width_; }
  float screenHeight() const override { return height_; }
  void drawTexture(const Rect& rect, std::string_view texture, const Color& tint = Color::white()) override;
  void drawLabel(const Rect& rect, std::string_view text, const LabelStyle& style = {}) override;

  int drawsThisFrame() const { return draws_; }

 private:
  ImGuiBackend& backend_;
  float width_ = 1280, height_ = 720;
  int draws_ = 0;
};

}  // namespace rw
