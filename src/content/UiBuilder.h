#pragma once
// Small helpers for scene builders: widgets as a scene editor would make
// them, each on its own named object with a RectTransform.
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace rw {
class World;
class SceneObject;
class Transform;
class Text;
class Image;
class Button;
namespace content {

// A bare widget object on the UI layer with its RectTransform.
SceneObject& makeWidget(World& world, const std::string& name, Transform* parent, Vec2 position, Vec2 size);
// A full-screen (or sized) container; active unless said.
SceneObject& makePanel(World& world, const std::string& name, Transform* parent, bool active = true,
                       Vec2 size = {1280, 720}, Color tint = {0, 0, 0, 0.6f});
Text& makeText(World& world, const std::string& name, Transform* parent, const std::string& text, Vec2 position,
               int fontSize = 24, Color color = Color::white());
Image& makeImage(World& world, const std::string& name, Transform* parent, const std::string& sprite, Vec2 position,
                 Vec2 size, Color color = Color::white());
// A button with a label child; `onClick` is wired as the scene would wire it.
Button& makeButton(World& world, const std::string& name, Transform* parent, const std::string& label,
                   Vec2 position, std::function<void()> onClick, Vec2 size = {220, 60});

}  // namespace content
}  // namespace rw
