#pragma once
// Scenes by build index and by name. A scene is a function that builds its
// objects and sets their editor values. A load requested during a frame takes
// effect at the start of the next one, so the rest of the frame still runs in
// the old scene.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class World;

using SceneBuilder = std::function<void(World&)>;

struct SceneEntry {
  int buildIndex;
  std::string name;
  SceneBuilder build;
};

// A load in the background: progress runs to 0.9 while loading; the scene
// switches when activation is allowed, after which it reads 1 and done.
class AsyncLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  int buildIndex_ = -1;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  void add(int buildIndex, std::string name, SceneBuilder build);
  const SceneEntry* byIndex(int buildIndex) const;
  const SceneEntry* byName(std::string_view name) const;
  const std::vector<SceneEntry>& entries() const { return entries_; }

  // Requests; false (and a logged error) for a scene not in the build table.
  bool loadScene(int buildIndex);
  bool loadScene(std::string_view name);
  std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
  void reloadCurrent();
  // Loads at once, outside a frame (start-up and tests).
  bool loadNow(int buildIndex);
  bool loadNow(std::string_view name);

  const std::string& activeSceneName() const { return activeName_; }
  int activeSceneIndex() const { return activeIndex_; }
  bool loadPending() const { return pending_.has_value(); }

  // Called by World::step.
  void applyPending();
  void advanceAsync();

 private:
  const SceneEntry* require(int buildIndex) const;
  const SceneEntry* require(std::string_view name) const;
  bool request(const SceneEntry* entry);
  std::shared_ptr<AsyncLoad> startAsync(const SceneEntry* entry);
  bool switchTo(const SceneEntry* entry);
  void switchTo(const SceneEntry& entry);
  World& world_;
  std::vector<SceneEntry> entries_;
  std::optional<int> pending_;
  std::vector<std::shared_ptr<AsyncLoad>> async_;
  std::string activeName_;
  int activeIndex_ = -1;
};

}  // namespace rw
