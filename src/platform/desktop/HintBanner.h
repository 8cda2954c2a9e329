#pragma once
// A short line of help in the bottom-left corner of the window ("Esc pauses
// and frees the mouse"), shown for a few seconds and then faded out, or held
// while a state lasts (the replay's controls).
#include <string>

namespace rw {

class HintBanner {
 public:
  static constexpr double kFadeSeconds = 0.6;

  // Shows `text` for `seconds` of real time from `now`; 0 holds it until
  // the next show() or clear().
  void show(std::string text, double now, double seconds);
  void clear() { text_.clear(); }
  // The text on screen at `now` (empty once it has gone).
  const std::string& text(double now) const;
  // 1 while shown, falling to 0 over the last kFadeSeconds.
  float opacity(double now) const;
  void draw(double now, float screenHeight) const;  // needs an open ImGui frame

 private:
  std::string text_;
  double until_ = 0;  // 0: held
};

}  // namespace rw
