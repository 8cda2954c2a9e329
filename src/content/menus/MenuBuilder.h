#pragma once
// Widgets for the menu scenes, made as a scene editor would make them, with
// every button remembered so the scene can hand the list to its analytics.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {
class World;
class SceneObject;
class Transform;
class Text;
class Image;
class Button;
class Slider;
class Scrollbar;
namespace content {

// A component's operation as a button listener: it calls through a Ref, so a
// listener that outlives the component does nothing.
template <class T, class Fn>
std::function<void()> call(T& component, Fn fn) {
  Ref<T> target(component);
  return [target, fn] {
    if (T* t = target.get()) fn(*t);
  };
}

class MenuBuilder {
 public:
  explicit MenuBuilder(World& world) : world_(world) {}

  World& world() { return world_; }

  // An inactive panel unless `active`; full screen unless sized.
  SceneObject& panel(const std::string& name, Transform* parent, bool active = false, Vec2 size = {1280, 720},
                     Color tint = {0.05f, 0.06f, 0.08f, 0.92f});
  Text& text(const std::string& name, Transform* parent, const std::string& text, Vec2 position, int fontSize = 24);
  Image& image(const std::string& name, Transform* parent, const std::string& sprite, Vec2 position, Vec2 size,
               Color color = Color::white());
  // Listeners run in the order given, as the scene lists them.
  Button& button(const std::string& name, Transform* parent, const std::string& label, Vec2 position,
                 std::initializer_list<std::function<void()>> listeners, Vec2 size = {220, 60});
  Slider& slider(const std::string& name, Transform* parent, Vec2 position);
  Scrollbar& scrollbar(const std::string& name, Transform* parent, Vec2 position, Vec2 size);

  // Every button made so far, in order.
  const std::vector<Ref<Button>>& buttons() const { return buttons_; }

 private:
  World& world_;
  std::vector<Ref<Button>> buttons_;
};

}  // namespace content
}  // namespace rw
