#pragma once
// Drives a zombie mesh's dissolve through the material value "_Progress"
// (minDissolve / maxDissolve): each half second of a running dissolve lowers
// minDissolve by 5. Bound to a zombie's death in its template.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Renderer;

class DissolveMaterial final : public Component {
 public:
  Ref<Renderer> rend;
  float maxDissolve = 0;
  float minDissolve = 0;

  void _dissolveMaterial();
  float progress() const;

  void start() override;

 private:
  void applyProgress();
  Routine dissolveStep();
};

}  // namespace rw
