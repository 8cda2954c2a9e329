#pragma once
// Draws Dear ImGui's draw lists with OpenGL 3.3: one streamed vertex and
// index buffer, the font atlas as a texture, a scissor per command.
#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlProgram.h"

struct ImDrawData;

namespace rw {

class ImGuiGlRenderer {
 public:
  ImGuiGlRenderer() = default;
  ~ImGuiGlRenderer() = default;
  ImGuiGlRenderer(const ImGuiGlRenderer&) = delete;
  ImGuiGlRenderer& operator=(const ImGuiGlRenderer&) = delete;

  // Needs a current ImGui context with its fonts added, and the GL context.
  bool create();
  void destroy();
  void render(const ImDrawData* data, int framebufferWidth, int framebufferHeight);

 private:
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, fontTexture_ = 0;
};

}  // namespace rw
