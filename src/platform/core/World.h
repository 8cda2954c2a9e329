#pragma once
// World: owns every SceneObject and runs the frame. The frame order lives in
// World::step and nowhere else.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
  template <class T>
  T* findFirst(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) continue;
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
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
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- services (one per type; outlive scenes; go after every object) ------
  template <class T>
  T& provide(std::unique_ptr<T> service) {
    T& ref = *service;
    registerService(std::type_index(typeid(T)), &ref, systemOf(&ref));
    owned_.push_back(std::shared_ptr<void>(std::move(service)));
    return ref;
  }
  template <class T>
  T& provide(T& external) {
    registerService(std::type_index(typeid(T)), &external, systemOf(&external));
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
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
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
  void registerService(std::type_index type, void* service, FrameSystem* system);
  [[noreturn]] static void missingService(const char* name);

  void registerComponent(Component& c);
  void activateComponent(Component& c);
  void deactivateComponent(Component& c);
  void killObject(SceneObject& o);
  void killComponent(Component& c);
  void queueFlush(SceneObject& o);
  static bool madeLater(const SceneObject* a, const SceneObject* b);
  void runStarts();
  template <class Fn>
  void runPass(const std::vector<Component*>& list, Fn&& call);
  void flushDestroyed();
  void unloadSceneObjects();

  Time time_;
  Random random_;
  RoutineScheduler routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_, guiDrawers_, pendingStart_;
  std::vector<Component*> awakeQueue_;
  std::vector<Component*> scratch_;
  // Objects with something dead in them, a heap by creation order: the
  // end-of-frame flush visits only these, in the order they were made.
  std::vector<SceneObject*> flushQueue_;
  bool objectDied_ = false;
  std::uint64_t nextSerial_ = 0;
  int building_ = 0;
  OverlayCanvas* overlay_ = nullptr;
  int overlayPasses_ = 1;
  bool quitRequested_ = false;
  std::unordered_map<std::type_index, void*> services_;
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
