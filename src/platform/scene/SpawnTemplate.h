#pragma once
// A stored object template that can be instantiated at a position and
// rotation. The builder makes the object tree and sets its editor values;
// Awake and OnEnable run when the copy is complete and placed.
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace rw {

class World;
class SceneObject;
class Transform;

class SpawnTemplate {
 public:
  using Builder = std::function<SceneObject&(World&)>;
  SpawnTemplate() = default;
  SpawnTemplate(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  explicit operator bool() const { return static_cast<bool>(builder_); }
  const std::string& name() const { return name_; }
  SceneObject& instantiate(World& world, const Vec3& position, const Quat& rotation,
                           Transform* parent = nullptr) const;

 private:
  std::string name_;
  Builder builder_;
};

}  // namespace rw
