/*
 * Turns ImGui's draw data into OpenGL calls. create() builds the shader, the vertex layout and the
 * font texture, whose GL name is stored in ImGui's atlas and comes back through each command's
 * texture id. render() then streams one draw list at a time into the shared buffers and issues its
 * commands in order, which matters because later ones blend over earlier ones.
 */
#include "platform/desktop/ImGuiGlRenderer.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>

namespace rw {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The atlas is white with its shape in alpha, so the product gives glyphs the vertex colour. Solid
// shapes sample a white spot of the same atlas and need no second shader.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace

bool ImGuiGlRenderer::create() {
  if (!program_.build("imgui", kVertex, kFragment)) return false;
  ImGuiIO& io = ImGui::GetIO();
  io.BackendRendererName = "rotwave_gl3";
  // Tells ImGui that commands may carry a vertex offset, so a list can pass 65,536 vertices even
  // with 16-bit indices. render() must keep applying VtxOffset for this to hold.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  // The vertex array has to be bound first: it records the index buffer binding and, at each
  // attribute pointer call, the vertex buffer bound then.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  // Colours are four packed bytes; GL_TRUE scales them so that 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);

  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  glGenTextures(1, &fontTexture_);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Unpack settings are global GL state, and other uploads may have changed them. The rows here
  // are packed with four bytes per pixel, so an alignment of 4 adds no padding.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glBindTexture(GL_TEXTURE_2D, 0);
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(fontTexture_)));
  return true;
}

// Names are zeroed after deletion, so a second call deletes nothing. The atlas id is cleared only
// if an ImGui context is still current, so that it does not go on naming a deleted texture.
void ImGuiGlRenderer::destroy() {
  if (fontTexture_) {
    glDeleteTextures(1, &fontTexture_);
    if (ImGui::GetCurrentContext()) ImGui::GetIO().Fonts->SetTexID(nullptr);
  }
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ebo_) glDeleteBuffers(1, &ebo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  vao_ = vbo_ = ebo_ = fontTexture_ = 0;
  program_.release();
}

void ImGuiGlRenderer::render(const ImDrawData* data, int fbWidth, int fbHeight) {
  if (!data || !program_.valid() || fbWidth <= 0 || fbHeight <= 0 || data->DisplaySize.x <= 0) return;
  // Converts ImGui's units to framebuffer pixels: a 1280 wide display on a 2560 wide framebuffer
  // gives 2.
  const ImVec2 scale(float(fbWidth) / data->DisplaySize.x, float(fbHeight) / data->DisplaySize.y);

  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own factors so that an opaque target stays opaque: drawing 0.5 over 1 gives 0.5
  // + 0.5 * 1 = 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glViewport(0, 0, fbWidth, fbHeight);

  const float l = data->DisplayPos.x, r = data->DisplayPos.x + data->DisplaySize.x;
  const float t = data->DisplayPos.y, b = data->DisplayPos.y + data->DisplaySize.y;
  // Each row here is a column to GL, which is why the offsets stand last and no transpose is asked
  // for. ImGui's y runs downwards, so the top must map to +1: at 1280 by 720 from origin 0, the
  // point (0, 0) becomes (-1, 1) and (1280, 720) becomes (1, -1).
  const float projection[4][4] = {
      {2.0f / (r - l), 0, 0, 0},
      {0, 2.0f / (t - b), 0, 0},
      {0, 0, -1, 0},
      {(r + l) / (l - r), (t + b) / (b - t), 0, 1},
  };
  glUseProgram(program_.id());
  glUniform1i(program_.uniform("uTexture"), 0);
  glUniformMatrix4fv(program_.uniform("uProjection"), 1, GL_FALSE, &projection[0][0]);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);

  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    // Both buffers are given new storage for each list, so draws already issued keep the data they
    // were given.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list->VtxBuffer.Size) * GLsizeiptr(sizeof(ImDrawVert)),
                 list->VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list->IdxBuffer.Size) * GLsizeiptr(sizeof(ImDrawIdx)),
                 list->IdxBuffer.Data, GL_STREAM_DRAW);
    for (int c = 0; c < list->CmdBuffer.Size; ++c) {
      const ImDrawCmd& cmd = list->CmdBuffer[c];
      if (cmd.UserCallback) {
        // The reset value is a marker and not a real function, so it must not be called. Here it
        // is simply passed over.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
        continue;
      }
      // Clip rectangles are in ImGui's units with y downwards. At scale 2 in a framebuffer 1440
      // high, a clip from y 100 to 150 becomes rows 200 to 300, so the scissor starts at 1440 -
      // 300 = 1140 and is 100 high.
      const float x0 = (cmd.ClipRect.x - data->DisplayPos.x) * scale.x;
      const float y0 = (cmd.ClipRect.y - data->DisplayPos.y) * scale.y;
      const float x1 = (cmd.ClipRect.z - data->DisplayPos.x) * scale.x;
      const float y1 = (cmd.ClipRect.w - data->DisplayPos.y) * scale.y;
      // An empty clip shows nothing, and glScissor rejects negative sizes.
      if (x1 <= x0 || y1 <= y0) continue;
      // GL counts scissor rows from the bottom.
      glScissor(GLint(x0), GLint(float(fbHeight) - y1), GLsizei(x1 - x0), GLsizei(y1 - y0));
      glBindTexture(GL_TEXTURE_2D, GLuint(reinterpret_cast<std::intptr_t>(cmd.GetTexID())));
      // IdxOffset counts indices but GL wants a byte offset, hence the multiplication. VtxOffset
      // is added to each index as it is read.
      glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(cmd.ElemCount), indexType,
                               reinterpret_cast<void*>(std::intptr_t(cmd.IdxOffset * sizeof(ImDrawIdx))),
                               GLint(cmd.VtxOffset));
    }
  }
  // Scissoring and blending are switched off again, but culling and depth testing stay disabled,
  // so a pass that follows and needs them must enable them itself.
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace rw
