#pragma once
// The arena's shell (its floor and walls) is shared by every level; this
// dresses it in the look of the level it belongs to when that level is
// switched on: each renderer's material, and the ground's surface tag that
// footsteps and hits read (dirt sounds like dirt).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace rw {
class MeshRenderer;
class SceneObject;
}  // namespace rw

namespace rw::content {

class ShellSkin final : public Component {
 public:
  struct Skin {
    Ref<MeshRenderer> renderer;
    Material material;
  };
  std::vector<Skin> skins;
  Ref<SceneObject> ground;
  std::string groundTag = "Untagged";

  void onEnable() override;
};

}  // namespace rw::content
