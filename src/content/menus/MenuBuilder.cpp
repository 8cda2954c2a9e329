/*
 * Forwards each widget request to the matching make function with the builder's world and returns
 * a reference, so callers can go on to set the widget up. Buttons take two steps more: their
 * listeners are attached here, and the button joins the list that buttons() returns.
 */
#include "content/menus/MenuBuilder.h"

#include "content/UiBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw::content {

SceneObject& MenuBuilder::panel(const std::string& name, Transform* parent, bool active, Vec2 size, Color tint) {
  return makePanel(world_, name, parent, active, size, tint);
}

Text& MenuBuilder::text(const std::string& name, Transform* parent, const std::string& value, Vec2 position,
                        int fontSize) {
  return makeText(world_, name, parent, value, position, fontSize);
}

Image& MenuBuilder::image(const std::string& name, Transform* parent, const std::string& sprite, Vec2 position,
                          Vec2 size, Color color) {
  return makeImage(world_, name, parent, sprite, position, size, color);
}

Button& MenuBuilder::button(const std::string& name, Transform* parent, const std::string& label, Vec2 position,
                            std::initializer_list<std::function<void()>> listeners, Vec2 size) {
  Button& b = makeButton(world_, name, parent, label, position, nullptr, size);
  // An empty function is skipped, so a caller may pass an optional callback straight through; the
  // rest are added in list order.
  for (const auto& listener : listeners)
    if (listener) b.onClick.addListener(listener);
  // Every button is remembered, even one left without a listener.
  buttons_.emplace_back(b);
  return b;
}


Slider& MenuBuilder::slider(const std::string& name, Transform* parent, Vec2 position) {
  SceneObject& o = makeWidget(world_, name, parent, position, {260, 18});
  o.addComponent<Image>().color = {0.2f, 0.2f, 0.22f, 1};
  auto& s = o.addComponent<Slider>();
  s.interactable = false;  // a property bar only shows a value
  return s;
}

// Unlike slider(), the caller gives the size and interactable keeps its default.
Scrollbar& MenuBuilder::scrollbar(const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
  SceneObject& o = makeWidget(world_, name, parent, position, size);
  o.addComponent<Image>().color = {0.2f, 0.2f, 0.22f, 1};
  return o.addComponent<Scrollbar>();
}

}  // namespace rw::content
