#pragma once
// A tracked location of the screen markers: while the component is enabled,
// the overlay pass draws a marker over its object as the main camera sees it,
// with its display texts beneath. A location off the screen (or behind the
// camera) is drawn at the nearest screen edge, in its direction.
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
  float iconSize = 32;
  float edgeMargin = 24;  // pixels kept free at the screen edge
  int fontSize = 14;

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

  void onGui(OverlayCanvas& canvas) override;
};

}  // namespace rw
