/*
 * Builds the options panel and wires it to the OptionsMenu component that sits on it. The tabs and
 * their pages come first, because the option rows and the key bindings are then placed on those
 * pages. Widgets report clicks and drags to the component by option name or action, and the
 * component gets references to the widgets in lists. Those lists are matched by position, so the
 * order in which they are filled matters.
 */
#include "content/menus/OptionsScreen.h"

#include <cctype>
#include <string>

#include "content/MenuBuilder.h"
#include "menus/OptionsMenu.h"
#include "menus/PlayerOptions.h"
#include "platform/core/World.h"
#include "platform/input/ControlSettings.h"
#include "platform/sdk/GameSettings.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw::content {
namespace {

// A tab's place here is its number for ShowTab and menu.Pages, and each row's OptionTab value is
// cast to the same number, so the two orders must agree.
constexpr const char* kTabs[] = {"Controls", "Keys", "Video", "Sound", "Interface"};
constexpr Color kLabel{0.8f, 0.82f, 0.86f, 1};
// Rows run downwards: the third option on a page stands at 150 - 2 * 62 = 26.
constexpr float kRowTop = 150, kRowStep = 62, kKeyRowStep = 36;

std::string capitalised(const char* word) {
  std::string s = word;
  // The cast matters because toupper is undefined for a negative char. "fire" becomes "Fire"; an
  // empty word stays empty.
  if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

// One option's row: its words on the left, its control on the right.
void buildRow(MenuBuilder& ui, Transform* page, OptionsMenu& menu, const OptionRow& row, float y) {
  const std::string name = row.object;
  ui.text(name + "Label", page, row.label, {-290, y}, 24, kLabel, 440);
  if (row.kind == OptionKind::Slider) {
    const SettingSpec* limits = GameSettings::find(row.setting);
    ui.button(name + "Down", page, "-", {30, y}, {call(menu, [name](OptionsMenu& m) { m.Step(name, -1); })}, {50, 46});
    Slider& slider = ui.dragSlider(name, page, {220, y}, {280, 22}, float(limits->low), float(limits->high));
    // This listener receives the new value, which call() cannot pass on, so the Ref is held and
    // checked by hand.
    slider.onValueChanged.addListener([target = Ref<OptionsMenu>(menu), name](float v) {
      if (OptionsMenu* m = target.get()) m->SetFromSlider(name, v);
    });
    ui.button(name + "Up", page, "+", {410, y}, {call(menu, [name](OptionsMenu& m) { m.Step(name, 1); })}, {50, 46});
    menu.Values.emplace_back(ui.text(name + "Value", page, "", {520, y}, 24, Color::white(), 120));
    menu.Sliders.emplace_back(slider);
    return;
  }
  Button& b = ui.button(name, page, "", {220, y}, {call(menu, [name](OptionsMenu& m) { m.Next(name); })}, {330, 46});
  // The button's own label, a child named after it, shows the option's value, so this kind of row
  // needs no separate text.
  Transform* label = b.transform().find(name + "Label");
  menu.Values.emplace_back(label->sceneObject().getComponent<Text>());
  // An empty entry keeps Sliders in step with Values, so one index finds both for a row.
  menu.Sliders.emplace_back();
}

// The bindings: an action a row, its keyboard and mouse keys, its
// controller buttons; a press of either waits for the new one.
void buildKeys(MenuBuilder& ui, Transform* page, OptionsMenu& menu) {
  const float top = 175;
  ui.caption("KeysActionHeader", page, "Action", {-380, top});
  ui.caption("KeysKeyboardHeader", page, "Keyboard and mouse", {20, top});
  ui.caption("KeysControllerHeader", page, "Controller", {360, top});
  // The headers take the top line; the first action stands one step below, at 175 - 36 = 139.
  float y = top - kKeyRowStep;
  for (const BindableAction& a : ControlSettings::actions()) {
    // Object names are built from the setting, while Rebind is given the action.
    const std::string action = a.action, suffix = capitalised(a.setting);
    ui.text("Key" + suffix + "Action", page, a.label, {-380, y}, 20, kLabel, 300);
    Button& key = ui.button("Key" + suffix, page, "", {20, y},
                            {call(menu, [action](OptionsMenu& m) { m.Rebind(action, InputDevice::KeyboardMouse); })},
                            {360, 32});
    Button& pad = ui.button("Pad" + suffix, page, "", {360, y},
                            {call(menu, [action](OptionsMenu& m) { m.Rebind(action, InputDevice::Controller); })},
                            {240, 32});
    for (Button* b : {&key, &pad})
      b->transform().find(b->name() + "Label")->sceneObject().getComponent<Text>()->fontSize = 18;
    // Both lists grow by one entry per action, so the same index in each belongs to the same
    // action.
    menu.KeyTexts.emplace_back(key.transform().find(key.name() + "Label")->sceneObject().getComponent<Text>());
    menu.PadTexts.emplace_back(pad.transform().find(pad.name() + "Label")->sceneObject().getComponent<Text>());
    y -= kKeyRowStep;
  }
}

}  // namespace

SceneObject& buildOptionsScreen(MenuBuilder& ui, Transform* parent, const char* name, std::function<void()> back) {
  SceneObject& panel = ui.panel(name, parent, true, kFullScreen, {0.04f, 0.05f, 0.06f, 0.97f});
  Transform* p = &panel.transform();
  auto& menu = panel.addComponent<OptionsMenu>();
  ui.text("OptionsTitle", p, "Options", {0, 300}, 40, Color::white(), 600);
  for (int t = 0; t < int(std::size(kTabs)); ++t) {
    // Five tabs, 210 apart from -420 to 420, are centred on the panel.
    Button& tabButton = ui.button(std::string("OptionsTab") + kTabs[t], p, kTabs[t], {-420.0f + 210.0f * float(t), 235},
                                  {call(menu, [t](OptionsMenu& m) { m.ShowTab(t); })}, {190, 46});
    menu.TabFaces.emplace_back(tabButton.sceneObject().getComponent<Image>());
    SceneObject& page = ui.panel(std::string("Options") + kTabs[t] + "Page", p, t == 0, kFullScreen, Color::clear());
    menu.Pages.emplace_back(page);
  }
  // Rows are counted per tab, so each page fills from its top even if the table mixes tabs: a
  // tab's first row gets 150, its second 88.
  int shown[std::size(kTabs)] = {};
  for (const OptionRow& row : optionRows()) {
    const int tab = static_cast<int>(row.tab);
    buildRow(ui, &menu.Pages[std::size_t(tab)]->transform(), menu, row, kRowTop - kRowStep * float(shown[tab]++));
  }
  Transform* keys = &menu.Pages[std::size_t(OptionTab::Keys)]->transform();
  buildKeys(ui, keys, menu);
  ui.button("ResetControls", keys, "Reset the controls", {470, -300},
            {call(menu, [](OptionsMenu& m) { m.ResetControls(); })}, {280, 50});
  // This text is a child of the panel and not of a page, so switching pages does not hide it.
  menu.Message = ui.text("OptionsMessage", p, "", {0, -250}, 20, {1.0f, 0.85f, 0.3f, 1}, 1000);
  const Ref<SceneObject> self(panel);
  menu.BackButton = ui.button("OptionsBack", p, "Back", {-520, -300},
            {[self] {
               if (SceneObject* o = self.get()) o->setActive(false);
             },
             std::move(back)},
            {160, 50});
  // Hidden only once all the lists are filled; whoever opens the screen has to activate the panel.
  panel.setActive(false);
  return panel;
}

}  // namespace rw::content
