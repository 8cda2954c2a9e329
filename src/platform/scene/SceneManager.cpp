/*
 * Keeps the build table sorted by index and turns load requests into scene switches. A request
 * looks up an entry and leaves just its index in pending_; applyPending() later empties that slot
 * and makes the switch, while loadNow() switches on the spot. Background loads wait in async_,
 * where advanceAsync() raises their progress and, once they may activate, puts their index in the
 * same slot, so both kinds of request end in applyPending().
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace rw {

void SceneManager::add(int buildIndex, std::string name, SceneBuilder build) {
  // An entry that shares either the index or the name goes, so one call can remove two: with 1
  // "Menu" and 2 "Game" stored, adding 1 "Game" leaves just the new entry.
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&](const SceneEntry& e) { return e.buildIndex == buildIndex || e.name == name; }),
                 entries_.end());
  entries_.push_back(SceneEntry{buildIndex, std::move(name), std::move(build)});
  std::sort(entries_.begin(), entries_.end(),
            [](const SceneEntry& a, const SceneEntry& b) { return a.buildIndex < b.buildIndex; });
}

const SceneEntry* SceneManager::byIndex(int buildIndex) const {
  for (const auto& e : entries_)
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

const SceneEntry* SceneManager::byName(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

// The scene a load asks for, or null with the reason in the log.
const SceneEntry* SceneManager::require(int buildIndex) const {
  const SceneEntry* e = byIndex(buildIndex);
  if (!e) Log::error("Scene with build index " + std::to_string(buildIndex) + " is not in the build table");
  return e;
}

const SceneEntry* SceneManager::require(std::string_view name) const {
  const SceneEntry* e = byName(name);
  if (!e) Log::error("Scene '" + std::string(name) + "' is not in the build table");
  return e;
}

bool SceneManager::loadScene(int buildIndex) { return request(require(buildIndex)); }

bool SceneManager::loadScene(std::string_view name) { return request(require(name)); }

bool SceneManager::request(const SceneEntry* entry) {
  if (!entry) return false;
  // The index is kept rather than the pointer, which a later add() could invalidate. A second
  // request before the switch replaces the first.
  pending_ = entry->buildIndex;
  return true;
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(int buildIndex) { return startAsync(require(buildIndex)); }

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(std::string_view name) { return startAsync(require(name)); }

std::shared_ptr<AsyncLoad> SceneManager::startAsync(const SceneEntry* entry) {
  auto op = std::make_shared<AsyncLoad>();
  if (!entry) return op;
  op->buildIndex_ = entry->buildIndex;
  async_.push_back(op);
  return op;
}

void SceneManager::reloadCurrent() {
  if (activeIndex_ >= 0) pending_ = activeIndex_;
}

bool SceneManager::loadNow(int buildIndex) { return switchTo(require(buildIndex)); }

bool SceneManager::loadNow(std::string_view name) { return switchTo(require(name)); }

bool SceneManager::switchTo(const SceneEntry* entry) {
  if (!entry) return false;
  switchTo(*entry);
  return true;
}

void SceneManager::switchTo(const SceneEntry& entry) {
  const SceneEntry copy = entry;  // the builder may touch the table
  world_.unloadSceneObjects();
  activeName_ = copy.name;
  activeIndex_ = copy.buildIndex;
  World::BuildScope scope(world_);
  copy.build(world_);
}

void SceneManager::applyPending() {
  if (!pending_) return;
  const int index = *pending_;
  // Emptied before the builder runs, so that a load requested while the new scene is being built
  // stays for the next call.
  pending_.reset();
  if (const SceneEntry* e = byIndex(index)) switchTo(*e);
  for (auto& op : async_)
    if (op->buildIndex_ == index && op->progress_ >= 0.9f && op->allowSceneActivation) {
      op->progress_ = 1;
      op->done_ = true;
    }
  async_.erase(std::remove_if(async_.begin(), async_.end(), [](const auto& op) { return op->done_; }), async_.end());
}

void SceneManager::advanceAsync() {
  // A background load takes a few frames, as a real one would.
  for (auto& op : async_) {
    // From 0 the steps are 0.3, 0.6 and 0.9, so the third call can already request the switch. If
    // another load holds pending_, this one waits at 0.9.
    if (op->progress_ < 0.9f) op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
    if (op->progress_ >= 0.9f && op->allowSceneActivation && !pending_) pending_ = op->buildIndex_;
  }
}

}  // namespace rw
