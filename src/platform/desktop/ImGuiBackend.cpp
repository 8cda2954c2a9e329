/*
 * Runs the ImGui context for the desktop window. create() sets up the context, bakes the fonts and
 * then starts the GL renderer. SDL events are gathered in members between frames, newFrame() hands
 * them to ImGui, and render() closes the frame and draws it. At most one frame is open at a time,
 * tracked by frameOpen_.
 */
#include "platform/desktop/ImGuiBackend.h"

#include <imgui.h>

#include <cfloat>
#include <filesystem>

#include "platform/desktop/DesktopWindow.h"

namespace rw {
namespace {

// Sizes the UI font is baked at; text between them is scaled from the next
// larger one, which stays sharp.
constexpr float kBakedSizes[] = {14, 20, 28, 40, 56};

const char* const kSystemFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
};

// ImGui orders buttons left, right, middle, whereas SDL numbers the middle one before the right.
// The result indexes arrays of three, so -1 must be filtered out by the caller.
int buttonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

ImGuiBackend::~ImGuiBackend() { destroy(); }

// May be called again, since it tears down the previous context first. The fonts must be added and
// built before renderer_.create(), which uploads the atlas as a texture. A failure in either step
// goes through destroy(), leaving created() false.
bool ImGuiBackend::create(DesktopWindow& window, const std::string& fontPath) {
  destroy();
  IMGUI_CHECKVERSION();
  window_ = &window;
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the debug window is worth a file
  io.LogFilename = nullptr;
  io.BackendPlatformName = "rotwave_sdl2";
  ImGui::StyleColorsDark();

  // The built-in font first: ImGui's own windows (the debug overlay) use it.
  io.Fonts->AddFontDefault();
  std::string path = fontPath;
  // A path given by the caller is used as it is; the system list is searched only when there is
  // none. The error_code form of exists() reports trouble as false instead of throwing.
  if (path.empty())
    for (const char* candidate : kSystemFonts)
      if (std::error_code ec; std::filesystem::exists(candidate, ec)) {
        path = candidate;
        break;
      }
  if (!path.empty()) {
    ImFontConfig config;
    config.OversampleH = 2;
    for (float size : kBakedSizes)
      if (ImFont* f = io.Fonts->AddFontFromFileTTF(path.c_str(), size, &config)) fonts_.push_back({size, f});
  }
  fontName_ = fonts_.empty() ? "built-in" : std::filesystem::path(path).filename().string();
  // Keeps fontFor() supplied when no file could be loaded: the default font added first stands in
  // for every size.
  if (fonts_.empty()) fonts_.push_back({13, io.Fonts->Fonts[0]});
  if (!io.Fonts->Build()) {
    destroy();
    return false;
  }
  if (!renderer_.create()) {
    destroy();
    return false;
  }
  return true;
}

// Does nothing without a context, so repeated calls are harmless. The renderer goes before the
// context because it still clears the texture id in ImGui's font atlas.
void ImGuiBackend::destroy() {
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  if (frameOpen_) ImGui::EndFrame();
  frameOpen_ = false;
  renderer_.destroy();
  ImGui::DestroyContext(context_);
  context_ = nullptr;
  fonts_.clear();
  window_ = nullptr;
}

// Relies on fonts_ being in ascending order. The half pixel of tolerance lets 20.4 use the 20
// font, while 21 takes 28; anything above 56.5 gets the largest and is scaled up.
ImFont* ImGuiBackend::fontFor(float pixelSize) const {
  for (const auto& [size, font] : fonts_)
    if (size >= pixelSize - 0.5f) return font;
  return fonts_.empty() ? nullptr : fonts_.back().second;
}

void ImGuiBackend::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      mouseX_ = float(e.motion.x);
      mouseY_ = float(e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int i = buttonIndex(e.button.button);
      if (i < 0) break;
      mouseX_ = float(e.button.x);
      mouseY_ = float(e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        held_[i] = true;
        pressedThisFrame_[i] = true;
      } else if (pressedThisFrame_[i]) {
        // The press has not reached ImGui yet. Clearing held_ now would lose the click, so
        // newFrame() does it after reporting the button as down.
        releasePending_[i] = true;
      } else {
        held_[i] = false;
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      wheel_ += float(e.wheel.y);
      break;
    case SDL_WINDOWEVENT:
      // A negative x marks the pointer as unknown until the next motion or button event.
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouseX_ = mouseY_ = -1;
      break;
    default:
      break;
  }
}

// Ignored while a frame is open, so input gathered meanwhile waits for the next one.
void ImGuiBackend::newFrame(float deltaSeconds, bool mouseEnabled) {
  if (!context_ || frameOpen_) return;
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  const float w = float(window_->width()), h = float(window_->height());
  io.DisplaySize = ImVec2(w, h);
  if (w > 0 && h > 0)
    io.DisplayFramebufferScale = ImVec2(float(window_->drawableWidth()) / w, float(window_->drawableHeight()) / h);
  // ImGui requires a positive time step, so a zero one, as when no time has passed, becomes a
  // sixtieth of a second.
  io.DeltaTime = deltaSeconds > 0 ? deltaSeconds : 1.0f / 60.0f;
  const bool knownPointer = mouseEnabled && mouseX_ >= 0;
  // -FLT_MAX is ImGui's own value for no mouse, so nothing is hovered.
  io.MousePos = knownPointer ? ImVec2(mouseX_, mouseY_) : ImVec2(-FLT_MAX, -FLT_MAX);
  for (int i = 0; i < 3; ++i) {
    // For a click that began and ended between two frames, this frame reads true from held_, then
    // the lines below clear it and the next frame reads false.
    io.MouseDown[i] = mouseEnabled && held_[i];
    if (releasePending_[i]) {
      held_[i] = false;  // up next frame
      releasePending_[i] = false;
    }
    pressedThisFrame_[i] = false;
  }
  io.MouseWheel = mouseEnabled ? wheel_ : 0;
  // Cleared even when the mouse is disabled, so old scrolling does not arrive all at once later.
  wheel_ = 0;
  ImGui::NewFrame();
  frameOpen_ = true;
}

void ImGuiBackend::render() {
  if (!context_ || !frameOpen_) return;
  ImGui::SetCurrentContext(context_);
  ImGui::Render();
  frameOpen_ = false;
  renderer_.render(ImGui::GetDrawData(), window_->drawableWidth(), window_->drawableHeight());
}

}  // namespace rw
