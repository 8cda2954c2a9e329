#pragma once
// The mark at the crosshair that tells the player a round of his landed on
// a zombie: light ticks for a hit, ringed ones for a head shot, heavy red
// ones for a kill (ringed and red for a kill by a head shot). It shows for a
// moment and fades; a better mark replaces a lesser one while it shows.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Image;
struct ShotReport;

class HitMarker final : public Component {
 public:
  enum class Kind { None = 0, Hit, Head, Kill, HeadKill };
  Ref<Image> marker;        // its sprite and colour follow the kind
  float showSeconds = 0.3f;

  Kind shown() const { return left_ > 0 ? kind_ : Kind::None; }
  // The sprite each kind draws with.
  static const char* spriteOf(Kind kind);

  void start() override;
  void update() override;

 private:
  void onShot(const ShotReport& shot);
  Kind kind_ = Kind::None;
  float left_ = 0;
};

}  // namespace rw
