/*
 * Keeps random draws below 1 and adds up path lengths.
 */
#include "platform/navigation/NavTypes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace rw {

float unitInterval(const std::function<float()>& random) {
  const float value = random();
  // Written negated so that NaN also becomes 0.
  if (!(value >= 0.0f)) return 0.0f;
  return std::min(value, std::nextafter(1.0f, 0.0f));
}

// Zero for fewer than two corners.
float NavPath::length() const {
  float total = 0.0f;
  for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

}  // namespace rw
