#pragma once
// One showroom gun's figures: the power gauge's fill and four percentages.
// The showroom keeps them under the name Spec.
#include <string>

namespace rw {

struct ShowroomGunFigures {
  std::string Name;
  float Fill = 0;  // 0 to 1
  float Power = 0;
  float Range = 0;
  float Magazine = 0;
  float Reload = 0;
};
using Spec = ShowroomGunFigures;

}  // namespace rw
