/*
 * Looks up a material's named properties, with a fallback for names that were never set: the
 * caller's value for floats, the base colour for colours.
 */
#include "platform/render/Material.h"

namespace rw {

float MaterialData::getFloat(std::string_view property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

Color MaterialData::getColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? color : it->second;
}

bool MaterialData::hasProperty(std::string_view property) const {
  // Sees only names set through setFloat() or setColor(), not plain fields such as `roughness`.
  return floats_.count(property) || colors_.count(property);
}

}  // namespace rw
