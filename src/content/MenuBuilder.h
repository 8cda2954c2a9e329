#pragma once
// Widgets for every scene, made as a scene editor would make them: each on
// its own named object on the UI layer with a RectTransform. Every button is
// remembered, so a menu scene can hand the list to its analytics.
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

// A component's operation as a listener: it calls through a Ref, so a
// listener that outlives the component does nothing.
template <class T, class Fn>
std::function<void()> call(T& component, Fn fn) {
  Ref<T> target(component);
  return [target, fn] {
    if (T* t = target.get()) fn(*t);
  };
}

inline constexpr Vec2 kFullScreen{1280, 720};
// The shade behind a menu panel's widgets.
inline constexpr Color kPanelShade{0.05f, 0.06f, 0.08f, 0.92f};

class MenuBuilder {
 public:
  explicit MenuBuilder(World& world) : world_(world) {}

  World& world() { return world_; }

  // A bare widget object.
  SceneObject& widget(const std::string& name, Transform* parent, Vec2 position, Vec2 size);
  // An inactive panel unless `active`; full screen unless sized; a clear
  // tint makes no image.
  SceneObject& panel(const std::string& name, Transform* parent, bool active = false, Vec2 size = kFullScreen,
                     Color tint = kPanelShade);
  // A text in a box `width` wide; longer lines wrap inside it.
  Text& text(const std::string& name, Transform* parent, const std::string& text, Vec2 position, int fontSize = 24,
             Color color = Color::white(), float width = 300);
  // A small grey word beside a number.
  Text& caption(const std::string& name, Transform* parent, const std::string& words, Vec2 position);
  Image& image(const std::string& name, Transform* parent, const std::string& sprite, Vec2 position, Vec2 size,
               Color color = Color::white());
  // A button with a label child; listeners run in the order given, as the
  // scene lists them.
  Button& button(const std::string& name, Transform* parent, const std::string& label, Vec2 position,
                 std::initializer_list<std::function<void()>> listeners, Vec2 size = {220, 60});
  Slider& slider(const std::string& name, Transform* parent, Vec2 position);
  // A slider the player drags, from `low` to `high`.
  Slider& dragSlider(const std::string& name, Transform* parent, Vec2 position, Vec2 size, float low, float high);
  Scrollbar& scrollbar(const std::string& name, Transform* parent, Vec2 position, Vec2 size);

  // Every button made so far, in order.
  const std::vector<Ref<Button>>& buttons() const { return buttons_; }

 private:
  World& world_;
  std::vector<Ref<Button>> buttons_;
};

}  // namespace content
}  // namespace rw
