/*
 * Turns each draw call into a plain record, in call order, so a frame's output can be inspected
 * without a screen. beginFrame empties the list, so records last until the next frame begins.
 */
#pragma once
// The headless overlay: keeps what was drawn this frame.
#include <string>
#include <vector>

#include "platform/core/OverlayCanvas.h"

namespace rw {

class RecordingCanvas final : public OverlayCanvas {
 public:
  struct Draw {
    enum class Kind { Texture, Label } kind;
    Rect rect;
    std::string content;  // texture name or label text
    Color color;
    float degrees = 0;  // a turned texture's angle
  };
  RecordingCanvas(float width = 1280, float height = 720) : width_(width), height_(height) {}
  void beginFrame() override { draws_.clear(); }
  float screenWidth() const override { return width_; }
  float screenHeight() const override { return height_; }
  // The name is copied because a string_view does not own its text; the angle stays at its default
  // of 0.
  void drawTexture(const Rect& rect, std::string_view texture, const Color& tint) override {
    draws_.push_back({Draw::Kind::Texture, rect, std::string(texture), tint});
  }
  void drawTurned(const Rect& rect, std::string_view texture, const Color& tint, float degrees) override {
    draws_.push_back({Draw::Kind::Texture, rect, std::string(texture), tint, degrees});
  }
  void drawLabel(const Rect& rect, std::string_view text, const LabelStyle& style) override {
    draws_.push_back({Draw::Kind::Label, rect, std::string(text), style.color});
  }
  // This refers to the live list, which later draws and beginFrame change; labels() returns copies
  // that outlast the frame.
  const std::vector<Draw>& draws() const { return draws_; }
  std::vector<Draw> labels() const {
    std::vector<Draw> out;
    for (const auto& d : draws_)
      if (d.kind == Draw::Kind::Label) out.push_back(d);
    return out;
  }

 private:
  float width_, height_;
  std::vector<Draw> draws_;
};

}  // namespace rw
