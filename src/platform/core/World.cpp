#include "platform/core/World.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/OverlayCanvas.h"
#include "platform/scene/SceneManager.h"

namespace rw {
namespace {
// Every live World, oldest first. A list rather than a link to the one made
// before: Worlds may end in any order, and the current one must never be a
// World that has already gone.
std::vector<World*>& liveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}
}  // namespace

World* World::current() { return liveWorlds().empty() ? nullptr : liveWorlds().back(); }

std::size_t nextTypeSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

World::World(std::uint64_t seed) : random_(seed), routines_(time_), scenes_(std::make_unique<SceneManager>(*this)) {
  liveWorlds().push_back(this);
}

World::~World() {
  // Objects first (their onDestroy may still use services), then services in
  // the reverse order they were provided.
  for (auto& o : objects_)
    if (o->alive() && !o->transform().parent()) destroy(*o);
  flushDestroyed();
  objects_.clear();
  services_.clear();
  systems_.clear();
  while (!owned_.empty()) owned_.pop_back();
  std::vector<World*>& worlds = liveWorlds();
  worlds.erase(std::find(worlds.begin(), worlds.end(), this));
}

void World::registerService(std::size_t typeSlot, void* service, FrameSystem* system) {
  if (services_.size() <= typeSlot) services_.resize(typeSlot + 1, nullptr);
  services_[typeSlot] = service;
  if (system && std::find(systems_.begin(), systems_.end(), system) == systems_.end()) {
    systems_.push_back(system);
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const FrameSystem* a, const FrameSystem* b) { return a->order() < b->order(); });
  }
}

void World::missingService(const char* name) {
  Log::error(std::string("World has no service ") + name);
  std::abort();
}

SceneObject& World::createObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& o = *objects_.back();
  o.serial_ = nextSerial_++;
  if (parent) {
    o.transform().setParent(parent, false);
  }
  return o;
}

void World::registerComponent(Component& c) {
  c.serial_ = nextComponentSerial_++;
  if (c.hooks_ & kHookUpdate) updaters_.push_back(&c);
  if (c.hooks_ & kHookLateUpdate) lateUpdaters_.push_back(&c);
  if (c.hooks_ & kHookFixedUpdate) fixedUpdaters_.push_back(&c);
  if (c.hooks_ & kHookGui) guiDrawers_.push_back(&c);
  indexComponent(c);
  activateComponent(c);
}

void World::indexComponent(Component& c) {
  const auto [it, added] = kindIndex_.try_emplace(std::type_index(typeid(c)), static_cast<std::uint32_t>(kinds_.size()));
  if (added) kinds_.emplace_back();
  c.kind_ = it->second;
  std::vector<Component*>& live = kinds_[c.kind_].live;
  c.kindSlot_ = static_cast<std::uint32_t>(live.size());
  live.push_back(&c);
}

void World::unindexComponent(Component& c) {
  if (c.kind_ >= kinds_.size()) return;  // the Transform, which is never indexed
  std::vector<Component*>& live = kinds_[c.kind_].live;
  if (c.kindSlot_ >= live.size() || live[c.kindSlot_] != &c) return;
  live[c.kindSlot_] = live.back();
  live[c.kindSlot_]->kindSlot_ = c.kindSlot_;
  live.pop_back();
}

const std::vector<std::uint32_t>& World::kindsOf(std::size_t typeSlot, bool (*matches)(const Component&)) const {
  if (lookups_.size() <= typeSlot) lookups_.resize(typeSlot + 1);
  KindLookup& lookup = lookups_[typeSlot];
  // Classes seen since the last lookup, and those that had no live
  // component to check then, are checked on one that lives now.
  for (; lookup.kindsSeen < kinds_.size(); ++lookup.kindsSeen)
    lookup.unchecked.push_back(static_cast<std::uint32_t>(lookup.kindsSeen));
  std::erase_if(lookup.unchecked, [&](std::uint32_t kind) {
    const std::vector<Component*>& live = kinds_[kind].live;
    if (live.empty()) return false;
    if (matches(*live.front())) lookup.matching.push_back(kind);
    return true;
  });
  return lookup.matching;
}

void World::queueStart(Component& c) {
  if (c.started_ || c.startQueued_ || !c.enabled_) return;
  c.startQueued_ = true;
  pendingStart_.push_back(&c);
  std::push_heap(pendingStart_.begin(), pendingStart_.end(), startsLater);
}

void World::activateComponent(Component& c) {
  if (!c.alive() || !c.owner_->activeInHierarchy()) return;
  queueStart(c);
  if (building_ > 0) {
    awakeQueue_.push_back(&c);
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
  if (c.alive() && c.enabled_ && !c.enabledCalled_ && c.owner_->activeInHierarchy()) {
    c.enabledCalled_ = true;
    c.onEnable();
  }
}

void World::deactivateComponent(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.onDisable();
}

void World::endBuild() {
  if (building_ == 0 || --building_ > 0) return;
  std::vector<Component*> queue;
  queue.swap(awakeQueue_);
  for (Component* c : queue) activateComponent(*c);
}

void World::killComponent(Component& c) {
  if (!c.alive()) return;
  deactivateComponent(c);
  // Most components never schedule anything; only those that did are looked for.
  if (c.scheduled_) routines_.dropOwner(c);
  c.markDead();
  unindexComponent(c);
  queueFlush(c.sceneObject());
}

bool World::madeLater(const SceneObject* a, const SceneObject* b) { return a->serial_ > b->serial_; }

void World::queueFlush(SceneObject& o) {
  if (o.flushQueued_) return;
  o.flushQueued_ = true;
  flushQueue_.push_back(&o);
  std::push_heap(flushQueue_.begin(), flushQueue_.end(), madeLater);
}

void World::killObject(SceneObject& o) {
  if (!o.alive()) return;
  const std::vector<Transform*> children = o.transform().children();
  for (Transform* child : children) killObject(child->sceneObject());
  for (std::size_t i = 0; i < o.components_.size(); ++i) killComponent(*o.components_[i]);
  o.markDead();
  objectDied_ = true;
  queueFlush(o);
}

void World::destroy(SceneObject& object) {
  if (!object.alive()) return;
  object.transform().detachFromParent();
  killObject(object);
}

void World::destroy(Component& component) {
  if (&component == &component.sceneObject().transform()) {
    Log::warning("A Transform cannot be destroyed on its own; destroy its object");
    return;
  }
  killComponent(component);
}

void World::destroyAfter(SceneObject& object, float seconds) {
  Ref<SceneObject> ref(object);
  routines_.after(Ref<Object>(ref.get()), seconds, [this, ref] {
    if (SceneObject* o = ref.get()) destroy(*o);
  });
}

void World::flushDestroyed() {
  if (flushQueue_.empty()) return;
  // Only objects with something dead in them are visited, oldest first;
  // one that onDestroy kills joins the queue in its place.
  std::vector<SceneObject*> visited;
  while (!flushQueue_.empty()) {
    std::pop_heap(flushQueue_.begin(), flushQueue_.end(), madeLater);
    SceneObject& o = *flushQueue_.back();
    flushQueue_.pop_back();
    o.flushQueued_ = false;  // later deaths in it queue it again
    visited.push_back(&o);
    for (std::size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (!c.alive() && c.awoken_ && &c != o.transform_) {
        c.awoken_ = false;  // onDestroy once
        c.onDestroy();
      }
    }
  }
  auto dead = [](const Component* c) { return !c->alive(); };
  for (auto* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_, &guiDrawers_, &awakeQueue_})
    list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
  if (std::erase_if(pendingStart_, dead) > 0) std::make_heap(pendingStart_.begin(), pendingStart_.end(), startsLater);
  for (SceneObject* o : visited) {
    if (!o->alive()) continue;  // goes whole below
    auto& cs = o->components_;
    cs.erase(std::remove_if(cs.begin(), cs.end(), [](const auto& c) { return !c->alive(); }), cs.end());
  }
  if (!objectDied_) return;
  objectDied_ = false;
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->alive(); }),
                 objects_.end());
}

void World::unloadSceneObjects() {
  for (FrameSystem* s : systems_) s->sceneUnloading(*this);
  std::vector<SceneObject*> roots = rootObjects();
  for (SceneObject* o : roots)
    if (!o->persistent()) destroy(*o);
  flushDestroyed();
}

SceneObject* World::find(std::string_view name, bool includeInactive) const {
  for (const auto& o : objects_)
    if (o->alive() && (includeInactive || o->activeInHierarchy()) && o->name() == name) return o.get();
  return nullptr;
}

SceneObject* World::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->alive() && o->activeInHierarchy() && o->tag() == tag) return o.get();
  return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (o->alive() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
  return out;
}

std::vector<SceneObject*> World::rootObjects() const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (o->alive() && !o->transform().parent()) out.push_back(o.get());
  return out;
}

std::size_t World::objectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->alive(); }));
}

void World::setApplicationPaused(bool paused) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    if (!o.alive() || !o.activeInHierarchy()) continue;
    for (std::size_t k = 0; k < o.components_.size(); ++k)
      if (o.components_[k]->isActiveAndEnabled()) o.components_[k]->onApplicationPause(paused);
  }
  for (FrameSystem* s : systems_) s->applicationPaused(*this, paused);
}

bool World::startsLater(const Component* a, const Component* b) { return a->serial_ > b->serial_; }

void World::runStarts() {
  if (pendingStart_.empty()) return;
  // In the order the components were made, as if every one had waited here
  // from the start. One made during the starts, or switched on behind the
  // one starting, waits for the next pass; one switched off leaves the
  // queue and joins again when it is switched on.
  const std::uint64_t madeBefore = nextComponentSerial_;
  std::uint64_t reached = 0;
  std::vector<Component*> later;
  while (!pendingStart_.empty()) {
    std::pop_heap(pendingStart_.begin(), pendingStart_.end(), startsLater);
    Component* c = pendingStart_.back();
    pendingStart_.pop_back();
    if (!c->alive() || c->started_) continue;
    if (c->serial_ >= madeBefore || c->serial_ < reached) {
      later.push_back(c);
      continue;
    }
    reached = c->serial_;
    if (!c->isActiveAndEnabled()) {
      c->startQueued_ = false;
      continue;
    }
    c->started_ = true;
    if (c->hooks_ & kHookStart) c->start();
  }
  for (Component* c : later) {
    pendingStart_.push_back(c);
    std::push_heap(pendingStart_.begin(), pendingStart_.end(), startsLater);
  }
}

std::vector<Component*>* World::passListOf(unsigned hook) {
  if (hook == kHookUpdate) return &updaters_;
  if (hook == kHookLateUpdate) return &lateUpdaters_;
  return nullptr;
}

void World::rest(Component& c, unsigned hooks) {
  hooks &= c.hooks_ & (kHookUpdate | kHookLateUpdate);
  if ((hooks & ~c.resting_) == 0) return;
  c.resting_ |= hooks;
  restingToDrop_ = true;  // it leaves its lists at the end of the frame
}

void World::wake(Component& c, unsigned hooks) {
  hooks &= c.resting_;
  if (hooks == 0) return;
  c.resting_ &= ~hooks;
  for (const unsigned hook : {unsigned(kHookUpdate), unsigned(kHookLateUpdate)}) {
    if (!(hooks & hook & c.unlisted_)) continue;  // still listed: the flag alone was enough
    c.unlisted_ &= ~hook;
    std::vector<Component*>& list = *passListOf(hook);
    // The lists keep registration order, the order of the pass.
    list.insert(std::lower_bound(list.begin(), list.end(), &c,
                                 [](const Component* a, const Component* b) { return a->serial_ < b->serial_; }),
                &c);
    if (pass_.list == &list && c.serial_ >= pass_.next && c.serial_ < pass_.madeBefore) {
      pass_.woken.push_back(&c);
      std::push_heap(pass_.woken.begin(), pass_.woken.end(), startsLater);
    }
  }
}

void World::dropResting() {
  if (!restingToDrop_) return;
  restingToDrop_ = false;
  for (const unsigned hook : {unsigned(kHookUpdate), unsigned(kHookLateUpdate)})
    std::erase_if(*passListOf(hook), [hook](Component* c) {
      if (!(c->resting_ & hook)) return false;
      c->unlisted_ |= hook;
      return true;
    });
}

template <class Fn>
void World::runPass(const std::vector<Component*>& list, unsigned hook, Fn&& call) {
  // A snapshot: components added during the pass wait for the next frame,
  // ones destroyed or disabled during it are skipped. One woken during it
  // is called at its place if the pass has not gone by it.
  scratch_.assign(list.begin(), list.end());
  pass_.list = &list;
  pass_.next = 0;
  pass_.madeBefore = nextComponentSerial_;
  pass_.woken.clear();
  auto visit = [&](Component* c) {
    pass_.next = c->serial_ + 1;
    if (c->started_ && c->enabled_ && c->ownerActive_ && c->alive() && !(c->resting_ & hook)) call(*c);
  };
  auto visitWokenBefore = [&](std::uint64_t serial) {
    while (!pass_.woken.empty() && pass_.woken.front()->serial_ < serial) {
      std::pop_heap(pass_.woken.begin(), pass_.woken.end(), startsLater);
      Component* c = pass_.woken.back();
      pass_.woken.pop_back();
      visit(c);
    }
  };
  for (Component* c : scratch_) {
    visitWokenBefore(c->serial_);
    visit(c);
  }
  visitWokenBefore(pass_.madeBefore);
  pass_.list = nullptr;
}

void World::step(double realSeconds) {
  // 1. Input.
  for (FrameSystem* s : systems_) s->sampleInput(*this);
  time_.beginFrame(realSeconds);

  // 2. Scene changes requested during the last frame. What is new starts
  // before its first physics step as well as before its first update.
  scenes_->applyPending();
  runStarts();

  // 3. Physics steps owed to the game clock (none at time scale 0).
  while (time_.fixedStepDue()) {
    time_.advanceFixed();
    time_.setInFixedStep(true);
    runPass(fixedUpdaters_, kHookFixedUpdate, [](Component& c) { c.fixedUpdate(); });
    for (FrameSystem* s : systems_) s->fixedStep(*this, time_.fixedDeltaTime());
    time_.setInFixedStep(false);
  }

  // 4. Start, before a component's first update.
  runStarts();

  // 5. Update.
  runPass(updaters_, kHookUpdate, [](Component& c) { c.update(); });

  // 6. Routines and delayed calls that are due.
  routines_.runDue();

  // 7. LateUpdate.
  runPass(lateUpdaters_, kHookLateUpdate, [](Component& c) { c.lateUpdate(); });
  for (FrameSystem* s : systems_) s->afterLateUpdate(*this);

  // 8. Deferred destruction; components that came to rest leave their lists.
  flushDestroyed();
  dropResting();

  // 9. Presentation, then the overlay pass.
  for (FrameSystem* s : systems_) s->present(*this);
  if (overlay_) {
    overlay_->beginFrame();
    for (int pass = 0; pass < overlayPasses_; ++pass) runPass(guiDrawers_, kHookGui, [this](Component& c) { c.onGui(*overlay_); });
  }

  scenes_->advanceAsync();
  for (FrameSystem* s : systems_) s->frameEnded(*this);
}

void World::draw() {
  for (FrameSystem* s : systems_) s->draw(*this);
}

}  // namespace rw
