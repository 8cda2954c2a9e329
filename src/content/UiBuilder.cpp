/*
 * Creates UI objects in steps: makeWidget makes the object and its rectangle, and the other
 * helpers start from it and add their graphics. A button also calls makeText for its label, as a
 * child of its own object. The helpers return references, so a builder can go on adjusting what it
 * got.
 */
#include "content/UiBuilder.h"

#include "content/sound/SoundLibrary.h"
#include "menus/ButtonClickSound.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw::content {
SceneObject& makeWidget(World& world, const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
  SceneObject& o = world.createObject(name, parent);
  o.setLayer(5);  // the UI layer
  auto& rt = o.addComponent<RectTransform>();
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return o;
}

SceneObject& makePanel(World& world, const std::string& name, Transform* parent, bool active, Vec2 size, Color tint) {
  SceneObject& o = makeWidget(world, name, parent, {0, 0}, size);
  // An alpha of 0 leaves the panel without an Image, a bare container for its children.
  if (tint.a > 0) o.addComponent<Image>().color = tint;
  o.setActive(active);
  return o;
}

Text& makeText(World& world, const std::string& name, Transform* parent, const std::string& text, Vec2 position,
               int fontSize, Color color) {
  // The box is 300 wide whatever the text, and 16 taller than the font size: 24 gives 40.
  SceneObject& o = makeWidget(world, name, parent, position, {300, float(fontSize) + 16});
  auto& t = o.addComponent<Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  return t;
}

Image& makeImage(World& world, const std::string& name, Transform* parent, const std::string& sprite, Vec2 position,
                 Vec2 size, Color color) {
  SceneObject& o = makeWidget(world, name, parent, position, size);
  auto& img = o.addComponent<Image>();
  img.sprite = sprite;
  img.color = color;
  return img;
}

Button& makeButton(World& world, const std::string& name, Transform* parent, const std::string& label,
                   Vec2 position, std::function<void()> onClick, Vec2 size) {
  SceneObject& o = makeWidget(world, name, parent, position, size);
  o.addComponent<Image>().color = {0.15f, 0.15f, 0.18f, 0.9f};
  auto& b = o.addComponent<Button>();
  // An empty function is not added, since calling an empty std::function throws.
  if (onClick) b.onClick.addListener(std::move(onClick));
  // The world is captured by reference, so it must outlive the button.
  b.onClick.addListener([&world] { ButtonClickSound::pressed(world, sound::clip("UiClick")); });
  makeText(world, name + "Label", &o.transform(), label, {0, 0}, 22);
  return b;
}

}  // namespace rw::content
