/*
 * Passes a component's requests on to its owner and to the World, which keeps the routines,
 * delayed calls and hook passes. Most methods reach the World through owner_, so they need a
 * component that is already attached; isActiveAndEnabled checks for that itself.
 */
#include "platform/core/Component.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace rw {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && alive() && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on || !alive()) return;
  // The flag changes before the World is told, so code run by that call already sees the new
  // state.
  enabled_ = on;
  if (on)
    world().activateComponent(*this);
  else
    world().deactivateComponent(*this);
}

// On a destroyed component, rest and wake do nothing.
void Component::rest(unsigned hooks) {
  if (alive()) world().rest(*this, hooks);
}
void Component::wake(unsigned hooks) {
  if (alive()) world().wake(*this, hooks);
}

RoutineId Component::startRoutine(Routine routine) { return world().routines().start(*this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { world().routines().stop(id); }
void Component::stopAllRoutines() { world().routines().stopAll(*this); }

void Component::invoke(std::string_view method, float delaySeconds) {
  world().routines().invoke(*this, std::string(method), delaySeconds);
}
void Component::invokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
  world().routines().invoke(*this, std::string(method), delaySeconds, repeatSeconds);
}
void Component::cancelInvoke() { world().routines().cancelInvoke(*this); }
void Component::cancelInvoke(std::string_view method) { world().routines().cancelInvoke(*this, method); }
bool Component::isInvoking(std::string_view method) const { return world().routines().isInvoking(*this, method); }

}  // namespace rw
