#pragma once
// World: owns every SceneObject and runs the frame. The frame order lives in
// World::step and nowhere else.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"

namespace rw {

class SceneManager;
class OverlayCanvas;

// A small number for each type, given on its first use: where every World
// keeps that type's service and its lookups, so neither costs a hash.
std::size_t nextTypeSlot();
template <class T>
std::size_t typeSlot() {
  static const std::size_t slot = nextTypeSlot();
  return slot;
}

class World {
 public:
  explicit World(std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The World that static accessors search (the newest one alive).
  static World* current();

  // --- objects -------------------------------------------------------------
  SceneObject& createObject(std::string name = "GameObject", Transform* parent = nullptr);
  // First phase at once (disabled, unlinked, Refs empty); memory at the end of
  // the frame. Destroying twice is harmless.
  void destroy(SceneObject& object);
  void destroy(Component& component);
  void destroy(SceneObject* object) {
    if (object) destroy(*object);
  }
  void destroyAfter(SceneObject& object, float seconds);

  // While a build scope is open, Awake and OnEnable wait until it closes, so a
  // scene or a template can set its editor values first.
  class BuildScope {
   public:
    explicit BuildScope(World& w) : w_(w) { w_.beginBuild(); }
    ~BuildScope() { w_.endBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& w_;
  };
  void beginBuild() { ++building_; }
  void endBuild();
  bool building() const { return building_ > 0; }

  // --- lookups (live objects active in the hierarchy unless said) ---------
  // The first in creation order of the objects. Only the live components
  // of classes that are a T are visited, so looking for one that is not
  // there costs nothing however large the scene.
  template <class T>
  T* findFirst(bool includeInactive = false) const {
    if constexpr (std::is_same_v<T, Transform>) {
      for (const auto& o : objects_)
        if (o->alive() && (includeInactive || o->activeInHierarchy())) return &o->transform();
      return nullptr;
    } else {
      const SceneObject* first = nullptr;
      for (const std::uint32_t kind : kindsOf(typeSlot<T>(), &isA<T>)) {
        for (const Component* c : kinds_[kind].live) {
          const SceneObject& o = c->sceneObject();
          if (!o.alive() || (!includeInactive && !o.activeInHierarchy())) continue;
          if (!first || o.serial_ < first->serial_) first = &o;
        }
      }
      return first ? first->getComponent<T>() : nullptr;
    }
  }
  template <class T>
  std::vector<T*> findAll(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
      if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) continue;
      for (T* t : o->getComponents<T>()) out.push_back(t);
    }
    return out;
  }
  SceneObject* find(std::string_view name, bool includeInactive = false) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  std::vector<SceneObject*> rootObjects() const;
  std::size_t objectCount() const;

  // --- the frame -------------------------------------------------------------
  void step(double realSeconds);
  // The picture, apart from the frame: a window simulates on a fixed step
  // and draws when its display is ready, so a picture may follow several
  // frames or none. Headless runs never draw.
  void draw();
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  SceneManager& scenes() { return *scenes_; }

  void setOverlay(OverlayCanvas* canvas, int passesPerFrame = 1) {
    overlay_ = canvas;
    overlayPasses_ = passesPerFrame;
  }
  void setApplicationPaused(bool paused);
  // The clock of Transform's change stamps.
  std::uint64_t nextPoseStamp() { return ++poseClock_; }
  std::uint64_t poseClock() const { return poseClock_; }
  // Marks this moment of the clock for Transform::changedBelowAt (the
  // physics does, as it takes in the moved transforms) and returns it.
  std::uint64_t markPoses() { return poseMark_ = poseClock_; }
  std::uint64_t poseMark() const { return poseMark_; }
  // How many times an object's layer has changed.
  std::uint64_t layerChanges() const { return layerChanges_; }
  void noteLayerChange() { ++layerChanges_; }
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- services (one per type; outlive scenes; go after every object) ------
  template <class T>
  T& provide(std::unique_ptr<T> service) {
    T& ref = *service;
    registerService(typeSlot<T>(), &ref, systemOf(&ref));
    owned_.push_back(std::shared_ptr<void>(std::move(service)));
    return ref;
  }
  template <class T>
  T& provide(T& external) {
    registerService(typeSlot<T>(), &external, systemOf(&external));
    return external;
  }
  // The service of type T, made (default-constructed) on first use.
  template <class T>
  T& getOrProvide() {
    if (T* existing = tryGet<T>()) return *existing;
    return provide(std::make_unique<T>());
  }
  template <class T>
  T* tryGet() const {
    const std::size_t slot = typeSlot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
  }
  template <class T>
  T& get() const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class SceneManager;

  template <class T>
  static FrameSystem* systemOf(T* p) {
    if constexpr (std::is_base_of_v<FrameSystem, T>)
      return p;
    else
      return nullptr;
  }
  // --- the index of live components by class, behind findFirst
  struct ComponentKind {
    std::vector<Component*> live;
  };
  // The classes a lookup by one type may find: those that are one (checked
  // on a live component of the class) and those not yet checked, having
  // had no live component when they were last looked at.
  struct KindLookup {
    std::vector<std::uint32_t> matching, unchecked;
    std::size_t kindsSeen = 0;
  };
  template <class T>
  static bool isA(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
  }
  const std::vector<std::uint32_t>& kindsOf(std::size_t typeSlot, bool (*matches)(const Component&)) const;
  void indexComponent(Component& c);
  void unindexComponent(Component& c);
  void queueStart(Component& c);

  void registerService(std::size_t typeSlot, void* service, FrameSystem* system);
  [[noreturn]] static void missingService(const char* name);

  void registerComponent(Component& c);
  void activateComponent(Component& c);
  void deactivateComponent(Component& c);
  void killObject(SceneObject& o);
  void killComponent(Component& c);
  void queueFlush(SceneObject& o);
  static bool madeLater(const SceneObject* a, const SceneObject* b);
  static bool startsLater(const Component* a, const Component* b);
  void runStarts();
  void rest(Component& c, unsigned hooks);
  void wake(Component& c, unsigned hooks);
  std::vector<Component*>* passListOf(unsigned hook);
  template <class Fn>
  void runPass(const std::vector<Component*>& list, unsigned hook, Fn&& call);
  void flushDestroyed();
  void dropResting();
  void unloadSceneObjects();

  Time time_;
  Random random_;
  RoutineScheduler routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_, guiDrawers_;
  // Components that are active and enabled and have not started, a heap by
  // registration order: only these are looked at for Start, so the inactive
  // parts of a scene (the levels not being played) cost nothing frame after
  // frame.
  std::vector<Component*> pendingStart_;
  std::uint64_t nextComponentSerial_ = 0;
  std::uint64_t poseClock_ = 0;
  std::uint64_t poseMark_ = 0;
  std::uint64_t layerChanges_ = 0;
  std::vector<ComponentKind> kinds_;
  std::unordered_map<std::type_index, std::uint32_t> kindIndex_;
  mutable std::vector<KindLookup> lookups_;  // by the looked-for type's slot
  std::vector<Component*> awakeQueue_;
  std::vector<Component*> scratch_;
  // The pass running now, for a component woken during it: one that comes
  // after the component being called joins this pass, as it would have had
  // it never rested.
  struct RunningPass {
    const std::vector<Component*>* list = nullptr;
    std::uint64_t next = 0;        // serials below this the pass has gone by
    std::uint64_t madeBefore = 0;  // components made during the pass wait
    std::vector<Component*> woken; // a heap by serial
  };
  RunningPass pass_;
  bool restingToDrop_ = false;  // some resting component is still in a list
  // Objects with something dead in them, a heap by creation order: the
  // end-of-frame flush visits only these, in the order they were made.
  std::vector<SceneObject*> flushQueue_;
  bool objectDied_ = false;
  std::uint64_t nextSerial_ = 0;
  int building_ = 0;
  OverlayCanvas* overlay_ = nullptr;
  int overlayPasses_ = 1;
  bool quitRequested_ = false;
  std::vector<void*> services_;  // by type slot
  std::vector<FrameSystem*> systems_;
  std::vector<std::shared_ptr<void>> owned_;
};

template <class T>
T& World::get() const {
  T* p = tryGet<T>();
  if (!p) missingService(typeid(T).name());
  return *p;
}

// The accessor rule of every `instance`: keep the cached one while it lives
// in the current World, otherwise find the first live one in that World's
// loaded scene and cache it. The cache is one static per class, so an
// instance of another World that is still alive is passed over, never handed out.
// A caller that knows its World (a hook raised in it) names it.
template <class T>
T* findCached(Ref<T>& cache, World* w = World::current()) {
  if (T* t = cache.get(); t && &t->world() == w) return t;
  cache = w ? Ref<T>(w->findFirst<T>()) : Ref<T>();
  return cache.get();
}

}  // namespace rw
