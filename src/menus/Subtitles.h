#pragma once
// Subtitles for the spoken lines of a scene: when a clip with words starts
// (the showroom's cheers), its words show on the line for a while, if the
// options ask for subtitles.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Text;

class Subtitles final : public Component {
 public:
  struct Line {
    std::string clip;   // the clip's name
    std::string words;  // what it says
  };
  // Editor values.
  std::vector<Line> Lines;
  Ref<Text> Shown;
  float Seconds = 2.5f;  // real time

  void lateUpdate() override;

 private:
  double until_ = -1;
  std::vector<int> played_;  // each line's plays at the last look, -1 before the first
};

}  // namespace rw
