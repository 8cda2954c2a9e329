#include "combat/HeldGunMoves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rw {

HeldMove& HeldMove::operator+=(const HeldMove& o) {
  shift += o.shift;
  turn += o.turn;
  magazine += o.magazine;
  magazineShown = magazineShown && o.magazineShown;
  if (!o.offHandOnGun) offHandOnGun = false;
  offHand += o.offHand;
  bolt = std::max(bolt, o.bolt);
  return *this;
}

float rise(float t, float a, float b) {
  const float x = std::clamp((t - a) / (b - a), 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

float bump(float t, float a, float b) {
  if (t <= a || t >= b) return 0;
  return std::sin(std::numbers::pi_v<float> * (t - a) / (b - a));
}

float boltMove(float progress) { return bump(progress, 0, 1); }

namespace {

// The gun turned up and over to show its magazine well, for the middle of
// any reload.
HeldMove tiltForReload(float p) {
  HeldMove m;
  const float tilt = rise(p, 0.0f, 0.12f) * (1 - rise(p, 0.86f, 1.0f));
  m.shift = Vec3(-0.03f, 0.025f, -0.01f) * tilt;
  m.turn = Vec3(-10, -12, 24) * tilt;
  return m;
}

HeldMove magazineSwap(const HeldGunLook& look, float p) {
  HeldMove m = tiltForReload(p);
  const float out = rise(p, 0.14f, 0.3f), in = rise(p, 0.56f, 0.76f);
  m.magazine = look.magazineOut * (p < 0.56f ? out : 1 - in);
  // The hand reaches the magazine, goes away with it and brings the fresh one.
  const float reach = rise(p, 0.05f, 0.14f), home = rise(p, 0.8f, 0.92f);
  m.offHand = (look.offHandToMagazine + m.magazine) * (p < 0.8f ? reach : 1 - home);
  m.bolt = bump(p, 0.84f, 0.93f);
  return m;
}

HeldMove shellPushes(const HeldGunLook& look, float p) {
  HeldMove m = tiltForReload(p);
  const int pushes = std::max(look.shellsPerReload, 1);
  constexpr float kFirst = 0.12f, kLast = 0.82f;
  const float reach = rise(p, 0.04f, kFirst), home = rise(p, kLast, 0.9f);
  float out = 1;  // the shell in hand: 1 down at the hand's lowest, 0 pushed in
  m.magazineShown = false;
  if (p >= kFirst && p < kLast) {
    const float u = std::fmod((p - kFirst) / (kLast - kFirst) * float(pushes), 1.0f);
    out = 0.5f + 0.5f * std::cos(2 * std::numbers::pi_v<float> * u);
    m.magazineShown = u < 0.5f;  // the hand goes back for the next one empty
  }
  m.magazine = look.magazineOut * out;
  m.offHand = (look.offHandToMagazine + m.magazine) * (p < kLast ? reach : 1 - home);
  m.bolt = bump(p, 0.86f, 0.97f);  // the pump racked
  return m;
}

}  // namespace

HeldMove reloadMove(const HeldGunLook& look, float progress) {
  const float p = std::clamp(progress, 0.0f, 1.0f);
  switch (look.reload) {
    case HeldGunLook::Reload::Magazine: return magazineSwap(look, p);
    case HeldGunLook::Reload::Shells: return shellPushes(look, p);
    case HeldGunLook::Reload::None: break;
  }
  return {};
}

HeldMove swingMove(float progress) {
  const float p = std::clamp(progress, 0.0f, 1.0f);
  HeldMove m;
  const float draw = rise(p, 0.0f, 0.25f) * (1 - rise(p, 0.25f, 0.45f));
  const float cut = rise(p, 0.25f, 0.45f) * (1 - rise(p, 0.55f, 1.0f));
  m.shift = Vec3(0.05f, 0.07f, -0.05f) * draw + Vec3(-0.24f, -0.06f, 0.14f) * cut;
  m.turn = Vec3(-25, 25, -35) * draw + Vec3(20, -55, 50) * cut;
  return m;
}

HeldMove throwMove(float progress) {
  const float p = std::clamp(progress, 0.0f, 1.0f);
  HeldMove m;
  const float dip = bump(p, 0.0f, 1.0f);
  m.shift = Vec3(0.04f, -0.07f, -0.03f) * dip;
  m.turn = Vec3(18, 10, -12) * dip;
  // The off hand leaves the gun, comes over from low on the left and follows
  // through forward and down, then is back on the gun.
  m.offHandOnGun = p >= 0.95f;
  const float up = rise(p, 0.0f, 0.3f), through = rise(p, 0.3f, 0.7f), away = rise(p, 0.7f, 0.95f);
  m.offHand = Vec3(-0.22f, -0.3f, 0.1f) * (1 - up) + Vec3(-0.05f, 0.05f, 0.32f) * up * (1 - through) +
              Vec3(0.02f, -0.12f, 0.45f) * through * (1 - away) + Vec3(-0.1f, -0.45f, 0.3f) * away;
  return m;
}

}  // namespace rw
