#pragma once
// Builds the level's navmesh when the level is switched on, from the
// arena's shell (floor and walls, shared by every level) and the level's
// own cover. It sits on an object after the cover among the level's
// children, so the cover's boxes are all switched on by the time it wakes.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/navigation/NavMeshSettings.h"

namespace rw::content {

class ArenaNavigation final : public Component {
 public:
  std::vector<Ref<SceneObject>> parts;
  NavMeshSettings settings;
  void awake() override;
};

}  // namespace rw::content
