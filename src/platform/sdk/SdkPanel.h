#pragma once
// A full-screen widget panel that a platform service puts over the game: a
// backdrop that can be tapped, a title, lines of body text and a close
// control. It is made of ordinary widgets on a persistent object, so the
// desktop draws it like any other and a script taps its buttons by name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace rw {

class World;
class SceneObject;
class Text;
class Button;

class SdkPanel {
 public:
  // `rootName` names the panel object (its backdrop button), `closeName` the
  // close control.
  SdkPanel(std::string rootName, std::string closeName);

  // Builds the widgets on first use (again if something destroyed them) and
  // shows them.
  void open(World& world, std::string_view title, const std::vector<std::string>& lines);
  void close();
  bool isOpen() const;

  void setCloseLabel(std::string_view label);
  void setCloseUsable(bool usable);

  SceneObject* root() const;
  Text* title() const;
  Text* body() const;
  Button* closeButton() const;
  Text* closeLabel() const;

  // Taps, as the widgets report them.
  std::function<void()> onCloseTapped;
  std::function<void()> onBackdropTapped;

 private:
  void build(World& world);
  std::string rootName_, closeName_;
  Ref<SceneObject> root_;
  Ref<Text> title_, body_, closeLabel_;
  Ref<Button> close_;
};

}  // namespace rw
