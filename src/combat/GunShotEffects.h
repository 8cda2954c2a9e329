#pragma once
// What a player sees of the shots of the gun in his hands, where the hands
// hold it (GunViewModel): a muzzle flash that lights what is near and a
// spent case spat from the ejection port for each shot of a gun whose
// firing code spawns none itself, a tracer from the muzzle to where each
// round went, the beam drawn glowing and crackling from the emitter, and
// the flame burning (and lighting its surroundings) while it does.
#include <array>

#include "combat/HeldGunLook.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class FlamThrower;
class GunViewModel;
struct ShotReport;

class GunShotEffects final : public Component {
 public:
  Ref<GunViewModel> view;
  SpawnTemplate muzzleFlash;
  std::array<SpawnTemplate, 4> casings;  // by HeldGunLook::Casing
  // A spent case leaves the port with an impulse along its +X between the
  // two figures, and spins about its own x and y up to `spitTorque`.
  Vec2 spitForce{0.018f, 0.03f};
  float spitTorque = 0.00002f;
  float tracerSpeed = 350;  // metres a second a streak runs at
  float beamGlow = 3.5f;
  float beamFlicker = 0.35f;
  Color flameLight{1, 0.55f, 0.2f, 1};

  int tracersFired() const { return tracers_; }

  void start() override;
  void lateUpdate() override;

 private:
  void spitCasing(HeldGunLook::Casing kind);
  void tracer(const ShotReport& shot);
  void dressBeam();
  void burnFlame();
  float noise();

  std::uint32_t state_ = 0x9E3779B9u;  // its own scatter: never the game's dice
  int tracers_ = 0;
  Ref<FlamThrower> lastFlamer_;  // the one burning
};

}  // namespace rw
