#pragma once
// The options screen: a page per tab of the player's options (PlayerOptions)
// and one for the key bindings. Every change reaches the game at once and
// goes to the settings file at once (a slider's drag a moment after it
// rests); a binding is changed by pressing the new key or button, and a
// clash with another action is resolved and said.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/InputDevice.h"

namespace rw {

class SceneObject;
class Text;
class Image;
class Slider;
class Button;
struct OptionRow;
struct BindableAction;

class OptionsMenu final : public Component {
 public:
  // A slider's drag is written this long after it stops.
  static constexpr double kSliderSaveSeconds = 0.25;

  // Editor values: the pages by tab (OptionTab), each option's value text
  // and slider by its row of optionRows() (a slider only for a slider row),
  // each bindable action's two binding texts, and the line that tells what
  // happened.
  std::vector<Ref<SceneObject>> Pages;
  std::vector<Ref<Image>> TabFaces;  // the tab buttons' faces, the open one lit
  std::vector<Ref<Text>> Values;
  std::vector<Ref<Slider>> Sliders;
  std::vector<Ref<Text>> KeyTexts;
  std::vector<Ref<Text>> PadTexts;
  Ref<Text> Message;
  Ref<Button> BackButton;  // what the back key presses

  void ShowTab(int tab);
  // A slider row one step down (-1) or up (+1).
  void Step(const std::string& object, int direction);
  void SetFromSlider(const std::string& object, float value);
  // A toggle switched, a choice moved on to the next.
  void Next(const std::string& object);
  // Waits for the next key (or controller button) pressed for the action.
  void Rebind(const std::string& action, InputDevice device);
  void ResetControls();
  bool capturing() const { return !capture_.empty(); }

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void change(const OptionRow& row, const std::string& value, bool saveNow = true);
  void storeBinding(const BindableAction& action, InputDevice device);
  void say(const std::string& words);
  void save();
  void refresh();
  void capture();

  std::string capture_;  // the action waiting for its key, empty for none
  InputDevice captureDevice_ = InputDevice::KeyboardMouse;
  std::int64_t captureFrame_ = -1;
  bool refreshing_ = false;
  bool unsaved_ = false;
  double lastChange_ = 0;
};

}  // namespace rw
