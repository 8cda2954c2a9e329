#pragma once
// Component: a piece of behaviour attached to a SceneObject. The World calls
// the hooks below at fixed moments of the frame (see World::step). A hook that
// a class does not override is never called for it.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/routine/Message.h"
#include "platform/routine/Routine.h"

namespace rw {

class World;
class SceneObject;
class Transform;
class Collider;
class Collider2D;
struct Collision;
class OverlayCanvas;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& sceneObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Lifecycle hooks.
  virtual void awake() {}                     // on creation (first activation)
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}                     // before the first frame
  virtual void update() {}                    // every frame
  virtual void lateUpdate() {}                // after every frame's updates
  virtual void fixedUpdate() {}               // every physics step
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onGui(OverlayCanvas&) {}       // overlay pass
  virtual void onApplicationPause(bool) {}    // pause and resume
  virtual void onDestroy() {}

  // Methods reachable by name (delayed calls and named messages). A class
  // that has any overrides this and returns its static table.
  virtual const MessageTable* messages() const { return nullptr; }

  // Timed routines owned by this component; they end with its object.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // Delayed calls by name, in game time.
  void invoke(std::string_view method, float delaySeconds);
  void invokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
  void cancelInvoke();
  void cancelInvoke(std::string_view method);
  bool isInvoking(std::string_view method) const;

  bool destroyed() const { return !alive(); }

  // A component with nothing to do in its update or lateUpdate until
  // something happens to it leaves that pass (`hooks`: kHookUpdate,
  // kHookLateUpdate) and is called again once woken, at its own place in
  // the order. Whatever changes what it would do must wake it.
  void rest(unsigned hooks);
  void wake(unsigned hooks);
  bool resting(unsigned hook) const { return (resting_ & hook) != 0; }

 private:
  friend class SceneObject;
  friend class World;
  friend class RoutineScheduler;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable delivered and not yet undone
  bool ownerActive_ = true;     // the owner's activeInHierarchy, kept here for the hot passes
  bool scheduled_ = false;      // has had a routine or a delayed call: its death must cancel them
  bool startQueued_ = false;    // waits in the World's start queue
  unsigned hooks_ = 0;          // which hooks the class overrides
  unsigned resting_ = 0;        // hooks it has no work for until woken
  unsigned unlisted_ = 0;       // hooks whose pass list it has left while resting
  std::uint64_t serial_ = 0;    // registration order in its World: the order of Start
  std::uint32_t kind_ = 0;      // its class in the World's index of live components
  std::uint32_t kindSlot_ = 0;  // its place in that class's list
};

// Bits of Component::hooks_.
enum HookBits : unsigned {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookFixedUpdate = 1u << 2,
  kHookGui = 1u << 3,
  kHookStart = 1u << 4,
};

template <class T>
constexpr unsigned hookMaskOf() {
  unsigned m = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), decltype(&Component::update)>) m |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), decltype(&Component::lateUpdate)>) m |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), decltype(&Component::fixedUpdate)>) m |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onGui), decltype(&Component::onGui)>) m |= kHookGui;
  if constexpr (!std::is_same_v<decltype(&T::start), decltype(&Component::start)>) m |= kHookStart;
  return m;
}

}  // namespace rw
