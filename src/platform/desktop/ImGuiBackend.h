#pragma once
// Dear ImGui on the desktop window: the context, the fonts the UI is drawn
// with, the mouse fed from SDL events, and drawing at the end of the frame.
// The game's widgets are only drawn through ImGui's draw lists (their clicks
// are handled by UiPointer); ImGui's own windows serve the debug overlay.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/ImGuiGlRenderer.h"

struct ImFont;
struct ImGuiContext;

namespace rw {

class DesktopWindow;

class ImGuiBackend {
 public:
  ImGuiBackend() = default;
  ~ImGuiBackend();
  ImGuiBackend(const ImGuiBackend&) = delete;
  ImGuiBackend& operator=(const ImGuiBackend&) = delete;

  // `fontPath` empty: the first of a few usual system fonts, else ImGui's
  // built-in pixel font. Needs the window's GL context current.
  bool create(DesktopWindow& window, const std::string& fontPath);
  void destroy();
  bool created() const { return context_ != nullptr; }

  void handleEvent(const SDL_Event& event);
  void newFrame(float deltaSeconds, bool mouseEnabled);
  bool frameOpen() const { return frameOpen_; }
  // Ends the frame and draws it over what the window holds.
  void render();

  // The baked font that draws `pixelSize` text best.
  ImFont* fontFor(float pixelSize) const;
  const std::string& fontName() const { return fontName_; }

 private:
  DesktopWindow* window_ = nullptr;
  ImGuiContext* context_ = nullptr;
  ImGuiGlRenderer renderer_;
  std::vector<std::pair<float, ImFont*>> fonts_;
  std::string fontName_;
  bool frameOpen_ = false;
  // Mouse buttons: held, and released since the frame began after being
  // pressed in it (kept down for that one frame so a quick click counts).
  bool held_[3] = {false, false, false};
  bool pressedThisFrame_[3] = {false, false, false};
  bool releasePending_[3] = {false, false, false};
  float wheel_ = 0;
  float mouseX_ = -1, mouseY_ = -1;
};

}  // namespace rw
