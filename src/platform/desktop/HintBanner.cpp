/*
 * Keeps one line of help with the time it ends, and works out from the caller's clock how visible
 * it is. Nothing ticks here: show() stores the end time, opacity() derives the fade from it, and
 * text() and draw() both go by opacity(). The `now` values must therefore come from the same
 * clock.
 */
#include "platform/desktop/HintBanner.h"

#include <imgui.h>

#include <algorithm>

namespace rw {

void HintBanner::show(std::string text, double now, double seconds) {
  text_ = std::move(text);
  until_ = seconds > 0 ? now + seconds : 0;
}

const std::string& HintBanner::text(double now) const {
  // The result is a reference, so the empty answer needs a string that outlives the call.
  static const std::string none;
  return opacity(now) > 0 ? text_ : none;
}

float HintBanner::opacity(double now) const {
  if (text_.empty()) return 0;
  if (until_ == 0) return 1;
  // With an end at 10.0, the value is 1 until 9.4, 0.5 at 9.7 and 0 from 10.0 on.
  return float(std::clamp((until_ - now) / kFadeSeconds, 0.0, 1.0));
}

void HintBanner::draw(double now, float screenHeight) const {
  const float alpha = opacity(now);
  if (alpha <= 0) return;
  // The bottom-left corner, under the move stick and the menus' Back
  // buttons: the one place no screen of the game puts anything.
  ImGui::SetNextWindowPos(ImVec2(6, screenHeight - 4), ImGuiCond_Always, ImVec2(0.0f, 1.0f));
  ImGui::SetNextWindowBgAlpha(0.55f * alpha);
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                 ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
  // End() must follow Begin() even when Begin() returns false.
  if (ImGui::Begin("Hint", nullptr, flags)) ImGui::TextUnformatted(text_.c_str());
  ImGui::End();
  ImGui::PopStyleVar();
}

}  // namespace rw
