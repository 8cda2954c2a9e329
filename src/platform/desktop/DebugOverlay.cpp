#include "platform/desktop/DebugOverlay.h"

#include <imgui.h>

namespace rw {

void DebugOverlay::draw(const DebugInfo& info) {
  if (info.frameSeconds > 0) {
    const double fps = 1.0 / info.frameSeconds;
    fps_ = fps_ <= 0 ? fps : fps_ * 0.9 + fps * 0.1;  // steady enough to read
  }
  lastRect_ = {};
  if (!visible_) return;
  // At the bottom, ending just right of the centre: the HUD leaves that
  // free (its corners hold the counters and buttons, the gun's rounds stand
  // further right, the mouse hint in the left corner).
  constexpr float kRightOfCentre = 90;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(display.x * 0.5f + kRightOfCentre, display.y - 8), ImGuiCond_Always, ImVec2(1, 1));
  ImGui::SetNextWindowBgAlpha(0.6f);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                 ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
  if (ImGui::Begin("Debug", nullptr, flags)) {
    ImGui::Text("%.0f fps  %.2f ms", fps_, info.frameSeconds * 1000.0);
    ImGui::Text("objects %zu  widgets %d", info.objects, info.widgets);
    ImGui::Text("draw calls %d  instances %d  lights %d  shadow maps %d", info.drawCalls, info.instances, info.lights,
                info.shadowMaps);
    ImGui::Text("renderer %.2f ms", info.rendererMs);
    ImGui::Text("scene %s  cursor %s", info.scene.c_str(), info.cursorLocked ? "locked" : "free");
    ImGui::TextUnformatted(info.gl.c_str());
    const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    lastRect_ = {at.x, at.y, size.x, size.y};
  }
  ImGui::End();
}

}  // namespace rw
