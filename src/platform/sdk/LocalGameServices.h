#pragma once
// A local game-services profile: signed in or not, with achievement progress
// answered a few frames after each report.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/sdk/GameServices.h"

namespace rw {

class LocalGameServices final : public GameServices, public FrameSystem {
 public:
  bool isSignedIn() const override { return signedIn_; }
  void reportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override;

  void setSignedIn(bool on) { signedIn_ = on; }
  double progress(const std::string& achievementId) const;
  // Every report in order, accepted or not.
  const std::vector<std::string>& reports() const { return reports_; }

  void afterLateUpdate(World& world) override;
  int answerDelayFrames = 3;

 private:
  struct Pending {
    int framesLeft;
    std::function<void()> answer;
  };
  bool signedIn_ = false;
  std::map<std::string, double> progress_;
  std::vector<std::string> reports_;
  std::vector<Pending> pending_;
};

}  // namespace rw
