#pragma once
// A tracked location of the screen markers: while the component is enabled,
// the overlay pass draws a marker (an outlined diamond) over its object as
// the main camera sees it, with its display texts on a plate beside it. A
// location off the screen (or behind the camera) becomes an arrow at the
// nearest screen edge pointing its way. Marker and plate stay wholly inside
// the view, clear of the HUD's words and buttons, and fade out as the camera
// comes close.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class Text;

class ScreenMarkerLocation final : public Component {
 public:
  // Lines drawn under the marker; the first one always exists.
  std::vector<std::string> displayTexts{""};
  // An on-screen text that shows the first line wherever the marker is (a
  // label kept on the HUD); none: the line is only drawn under the marker.
  Ref<Text> label;
  std::string icon = "marker_location";
  Color color = Color::white();
  bool showOffScreen = true;
  float iconSize = 32;  // pixels at a view 720 high
  float edgeMargin = 24;  // pixels kept free at the screen edge
  int fontSize = 14;
  bool showDistance = false;  // the metres to go after the first line: "FUEL  24 m"
  // The marker fades from whole at fadeFar metres to nothing at fadeNear:
  // a place the player stands at needs no pointing out.
  float fadeNear = 1.5f;
  float fadeFar = 5.0f;

  const std::string& firstText() const;
  void setFirstText(std::string text);

  struct Placement {
    Vec2 position;  // pixels, origin top left, y down
    bool onScreen;
  };
  // Where the marker goes on a screen of that size, seen by the active camera
  // tagged "MainCamera"; nothing without such a camera, or off screen when
  // `showOffScreen` is not set.
  std::optional<Placement> place(float screenWidth, float screenHeight) const;

  // What the overlay draws for this location this frame.
  struct Look {
    Vec2 point;                // the diamond's centre, or the arrow's
    bool onScreen;             // diamond over the place; else an arrow
    float arrowDegrees;        // the arrow's way, counter-clockwise from screen right
    Rect icon;                 // diamond or arrow, wholly inside the view
    Rect plate;                // the texts' backing, wholly inside the view
    std::vector<std::string> lines;
    float metres;              // from the camera
    float alpha;               // 0..1, the fade near the place
  };
  // Nothing when `place` gives nothing. `keepClear`: screen rects the plate
  // (and an edge arrow) move off where they can.
  std::optional<Look> look(float screenWidth, float screenHeight, const std::vector<Rect>& keepClear = {}) const;
  // The width a line of the plate is given: generous, so the words never
  // leave their plate.
  float lineWidth(const std::string& line, float scale) const;
  // Marker and words grow and shrink with the view's height (720 pixels:
  // as set), within limits, so a small window is not filled by them.
  static float scaleFor(float screenHeight);

  void onGui(OverlayCanvas& canvas) override;
};

}  // namespace rw
