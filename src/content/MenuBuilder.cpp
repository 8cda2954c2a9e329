/*
 * Builds menu widgets by layering components on one common base: widget makes the object, sets its
 * layer and gives it a RectTransform, and the other methods add an image, text or control on top.
 * They return references to what they made, so the caller can go on adjusting it. Buttons are also
 * recorded in the builder as they are made.
 */
#include "content/MenuBuilder.h"

#include "content/sound/SoundLibrary.h"
#include "menus/ButtonClickSound.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw::content {

namespace {
constexpr int kUiLayer = 5;
constexpr Color kWidgetGrey{0.2f, 0.2f, 0.22f, 1};
}  // namespace

SceneObject& MenuBuilder::widget(const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
  SceneObject& o = world_.createObject(name, parent);
  o.setLayer(kUiLayer);
  auto& rt = o.addComponent<RectTransform>();
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return o;
}

SceneObject& MenuBuilder::panel(const std::string& name, Transform* parent, bool active, Vec2 size, Color tint) {
  SceneObject& o = widget(name, parent, {0, 0}, size);
  // A fully transparent tint skips the Image, leaving the panel as a plain parent for its
  // children.
  if (tint.a > 0) o.addComponent<Image>().color = tint;
  o.setActive(active);
  return o;
}

Text& MenuBuilder::text(const std::string& name, Transform* parent, const std::string& value, Vec2 position,
                        int fontSize, Color color, float width) {
  // The box is 16 units taller than the font size, so a 24 point text gets a height of 40.
  SceneObject& o = widget(name, parent, position, {width, float(fontSize) + 16});
  auto& t = o.addComponent<Text>();
  t.text = value;
  t.fontSize = fontSize;
  t.color = color;
  return t;
}

Text& MenuBuilder::caption(const std::string& name, Transform* parent, const std::string& words, Vec2 position) {
  // Leaves the width at its default of 300, so a longer caption wraps.
  return text(name, parent, words, position, 16, {0.75f, 0.77f, 0.82f, 1});
}

Image& MenuBuilder::image(const std::string& name, Transform* parent, const std::string& sprite, Vec2 position,
                          Vec2 size, Color color) {
  SceneObject& o = widget(name, parent, position, size);
  auto& img = o.addComponent<Image>();
  img.sprite = sprite;
  img.color = color;
  return img;
}

Button& MenuBuilder::button(const std::string& name, Transform* parent, const std::string& label, Vec2 position,
                            std::initializer_list<std::function<void()>> listeners, Vec2 size) {
  SceneObject& o = widget(name, parent, position, size);
  o.addComponent<Image>().color = {0.15f, 0.15f, 0.18f, 0.9f};
  auto& b = o.addComponent<Button>();
  // Empty functions are skipped, so a caller may pass one where a button has nothing to do.
  for (const auto& listener : listeners)
    if (listener) b.onClick.addListener(listener);
  // Added after the caller's listeners, so the click sound comes last. It captures the world's
  // address and not the builder, so the button still works once the builder is gone, but the world
  // must outlive the button.
  b.onClick.addListener([w = &world_] { ButtonClickSound::pressed(*w, sound::clip("UiClick")); });
  // The label is a child of the button, so it moves and hides with it.
  text(name + "Label", &o.transform(), label, {0, 0}, 22);
  buttons_.emplace_back(b);
  return b;
}

Slider& MenuBuilder::slider(const std::string& name, Transform* parent, Vec2 position) {
  SceneObject& o = widget(name, parent, position, {260, 18});
  o.addComponent<Image>().color = kWidgetGrey;
  auto& s = o.addComponent<Slider>();
  s.interactable = false;  // a property bar only shows a value
  return s;
}

Slider& MenuBuilder::dragSlider(const std::string& name, Transform* parent, Vec2 position, Vec2 size, float low,
                                float high) {
  SceneObject& o = widget(name, parent, position, size);
  // Unlike slider, this leaves interactable alone and adds no background image.
  auto& s = o.addComponent<Slider>();
  s.minValue = low;
  s.maxValue = high;
  return s;
}

Scrollbar& MenuBuilder::scrollbar(const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
  SceneObject& o = widget(name, parent, position, size);
  o.addComponent<Image>().color = kWidgetGrey;
  return o.addComponent<Scrollbar>();
}

}  // namespace rw::content
