#pragma once
// The mouse on the widgets, as a touch would use them: a press picks the
// topmost widget under the pointer; a Button clicks when the release lands on
// that same button; a Slider or Scrollbar follows the pointer while held.
// The click is a tap (EventSystem::tap), as a script's is.
//
// What takes the pointer: walking from the top of the draw order, the first
// widget under it that is a Button, Slider or Scrollbar, or that shows a
// visible Image or RawImage. A visible image hands the press to the nearest
// Button, Slider or Scrollbar among its parents; otherwise it only blocks
// what lies beneath (a modal panel over the HUD). Text never blocks, so a
// button's label passes the press to its button. A widget that cannot be
// used (not interactable) takes the press and does nothing; one faded out
// (every picture on it at a fade of nothing) lets it through.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/desktop/UiLayout.h"
#include "platform/ui/Selectable.h"

namespace rw {


class UiPointer {
 public:
  // The Selectable a press at `point` goes to (usable or not), or null.
  // `blocked` tells whether some widget took the point at all.
  static Selectable* pick(const std::vector<WidgetBox>& boxes, Vec2 point, bool* blocked = nullptr);

  void press(const std::vector<WidgetBox>& boxes, Vec2 point);
  void move(const std::vector<WidgetBox>& boxes, Vec2 point);
  // Returns true when a button was clicked.
  bool release(const std::vector<WidgetBox>& boxes, Vec2 point);
  void cancel() { pressed_.reset(); }

  // The widget held down now (for drawing it pressed).
  Selectable* pressed() const { return pressed_.get(); }
  // True while the last press landed on some widget (the game's own use of
  // the click may want to know).
  bool overUi() const { return overUi_; }

 private:
  void drag(const std::vector<WidgetBox>& boxes, Vec2 point);
  Ref<Selectable> pressed_;
  bool overUi_ = false;
};

}  // namespace rw
