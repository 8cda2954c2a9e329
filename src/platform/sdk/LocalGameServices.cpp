#include "platform/sdk/LocalGameServices.h"

#include <algorithm>

#include "platform/core/World.h"

namespace rw {

GameServices& GameServices::of(World& world) {
  if (auto* g = world.tryGet<GameServices>()) return *g;
  auto local = std::make_unique<LocalGameServices>();
  LocalGameServices& l = *local;
  world.provide<LocalGameServices>(std::move(local));
  return world.provide<GameServices>(l);
}

void LocalGameServices::reportProgress(const std::string& id, double percent, std::function<void(bool)> done) {
  reports_.push_back(id);
  const bool accepted = signedIn_;
  if (accepted) progress_[id] = std::max(progress_[id], percent);
  pending_.push_back({answerDelayFrames, [done = std::move(done), accepted] {
                        if (done) done(accepted);
                      }});
}

double LocalGameServices::progress(const std::string& id) const {
  auto it = progress_.find(id);
  return it == progress_.end() ? 0.0 : it->second;
}

void LocalGameServices::afterLateUpdate(World&) {
  std::vector<std::function<void()>> due;
  for (auto& p : pending_)
    if (--p.framesLeft <= 0) due.push_back(std::move(p.answer));
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [](const Pending& p) { return p.framesLeft <= 0; }),
                 pending_.end());
  for (auto& fn : due) fn();
}

}  // namespace rw
