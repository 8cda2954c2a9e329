// The game's own guns: a rail gun of twin rails in copper coils over a power
// cell, a beam gun with heat sinks and a lens that glows as it heats, a
// flame thrower on two rusty fuel tanks, and a shoulder launcher.
#include "content/art/GunModels.h"
#include "content/art/GunSketch.h"
#include "content/art/HeldArms.h"

namespace rw::content {

using namespace gun_paint;

namespace {

// Fills the sketch's separate meshes, then poses the hands, then sets the figures in look, with
// finish() last. Profile points are pairs of z (along the barrel) and y (height), extruded across
// x; box sizes are full widths about a centre. Hands, sights and muzzle are plain numbers, so
// moving a part means moving the figures that match it.
HeldGunLook makeRailGun() {
  GunSketch s("RailGun", 601);
  // The body, then the twin rails with a glowing channel between them.
  s.metal.profile({{-0.14f, 0.082f}, {-0.14f, 0.0f}, {0.12f, 0.0f}, {0.16f, 0.03f}, {0.16f, 0.082f}}, 0.052f, kBlued);
  // The rails span y 0.060 to 0.072 and 0.010 to 0.022, leaving a gap of 0.038 in which the
  // glowing box, 0.024 high, touches neither.
  s.metal.box({0, 0.066f, 0.33f}, {0.014f, 0.012f, 0.38f}, kSteel);
  s.metal.box({0, 0.016f, 0.33f}, {0.014f, 0.012f, 0.38f}, kSteel);
  s.metal.box({0, 0.041f, 0.52f}, {0.03f, 0.07f, 0.02f}, kGunmetal);  // the rails' end cap
  s.metal.box({0, 0.041f, 0.15f}, {0.03f, 0.07f, 0.02f}, kGunmetal);
  for (int i = 0; i < 4; ++i)
    s.metal.ring({0, 0.041f, 0.2f + 0.085f * float(i)}, math::kForward, 0.036f, 0.01f, 0.024f, 8, kCopper);
  s.glowing.box({0, 0.041f, 0.33f}, {0.004f, 0.024f, 0.36f}, Color::white());
  // A scope on two mounts, its lenses lit.
  s.metal.tube({0, 0.12f, -0.1f}, {0, 0.12f, 0.08f}, 0.018f, 0.018f, 8, kGunmetal);
  s.metal.tube({0, 0.12f, 0.06f}, {0, 0.12f, 0.1f}, 0.022f, 0.022f, 8, kGunmetal);
  // The mounts run from y 0.082, the top of the body, to 0.106, a little into the scope's tube, so
  // no gap shows.
  for (float z : {-0.06f, 0.04f}) s.metal.box({0, 0.094f, z}, {0.016f, 0.024f, 0.016f}, kBlued);
  s.glowing.tube({0, 0.12f, 0.1f}, {0, 0.12f, 0.102f}, 0.017f, 0.017f, 8, {0.6f, 0.6f, 0.6f, 1});
  // Skeleton stock, grip and guard.
  s.metal.profile({{-0.14f, 0.07f}, {-0.14f, 0.05f}, {-0.36f, 0.045f}, {-0.36f, 0.07f}}, 0.016f, kGunmetal);
  s.metal.profile({{-0.14f, 0.02f}, {-0.14f, 0.0f}, {-0.34f, -0.05f}, {-0.36f, -0.04f}}, 0.016f, kGunmetal);
  s.matte.box({0, 0.01f, -0.37f}, {0.045f, 0.13f, 0.02f}, kPolymer);
  s.matte.profile({{-0.04f, 0.002f}, {0.002f, 0.002f}, {-0.026f, -0.1f}, {-0.068f, -0.094f}}, 0.032f, kPolymer);
  s.metal.box({0, -0.03f, 0.03f}, {0.012f, 0.006f, 0.06f}, kGunmetal);
  // The trigger hangs from the body's underside at y 0 down to -0.016, clear of the guard bar,
  // whose top is at -0.027.
  s.metal.box({0, -0.008f, 0.028f}, {0.005f, 0.016f, 0.006f}, kWorn);
  // The power cell, fed from under the body, and the hatch it charges through.
  s.magazine.box({0, -0.03f, -0.07f}, {0.038f, 0.07f, 0.05f}, kGunmetal);
  // Wider than the cell by 0.001 a side but shorter front to back, so the coloured stripe shows on
  // the sides and stays buried at the ends.
  s.magazine.box({0.0f, -0.03f, -0.07f}, {0.04f, 0.012f, 0.046f}, {0.2f, 0.55f, 0.6f, 1});
  s.bolt.box({0.03f, 0.05f, 0.05f}, {0.008f, 0.03f, 0.05f}, kSteel);  // the breech hatch
  s.glowColor = {0.3f, 0.85f, 1.0f, 1};
  s.glowIntensity = 3;

  // The last figure, 0.032, repeats the width of the grip profile; keep the two equal.
  rightHandOnGrip(s.rightArm, {{0, 0.0f, -0.02f}, 20, 0.032f});
  s.offHandUnder({0, -0.004f, 0.085f}, 0.054f);

  s.look.hip = {0.15f, -0.16f, 0.44f};
  // 0.12 is the height of the scope's axis.
  s.look.aim = aimedAt(0.12f, 0.2f);
  s.look.tracerColor = {0.35f, 0.85f, 1, 1};
  s.look.tracerWidth = 0.06f;
  // On the axis of the glowing channel, 0.005 ahead of the end cap's front at z 0.53.
  s.look.muzzle = {0, 0.041f, 0.535f};
  // The middle of the hatch's outer face: 0.03 plus half its width of 0.008 is x 0.034.
  s.look.ejectionPort = {0.034f, 0.05f, 0.05f};
  s.look.ejectDirection = {1, 0.8f, 0.1f};
  s.look.offHandToMagazine = {-0.02f, -0.05f, -0.15f};
  s.look.magazineOut = {0.0f, -0.26f, -0.06f};
  s.look.boltTravel = 0.02f;
  s.look.boltSeconds = 0.2f;
  return s.finish();
}

HeldGunLook makeBeamGun() {
  GunSketch s("BeamGun", 602);
  const Color hull = shade(kOlive, 0.55f);
  s.matte.profile({{-0.12f, 0.07f}, {-0.12f, 0.0f}, {0.06f, -0.012f}, {0.18f, 0.02f}, {0.2f, 0.058f}, {0.18f, 0.08f},
                   {-0.08f, 0.086f}},
                  0.056f, hull);
  // Six fins, 0.028 apart from z -0.03 to 0.11. At 0.07 wide they overhang the 0.056 hull by 0.007
  // a side.
  for (int i = 0; i < 6; ++i) s.metal.box({0, 0.092f, -0.03f + 0.028f * float(i)}, {0.07f, 0.014f, 0.006f}, kSteel);
  for (float x : {-0.032f, 0.032f}) {
    s.metal.tube({x, 0.025f, -0.06f}, {x, 0.025f, 0.15f}, 0.009f, 0.009f, 8, kGunmetal);
    // x * 1.3 carries the strip from the pipe's centre to just past its outer face (0.0416 against
    // 0.041) and keeps the sign, so the two sides mirror.
    s.glowing.box({x * 1.3f, 0.025f, 0.045f}, {0.002f, 0.004f, 0.17f}, Color::white());
  }
  // The emitter, its focusing rings and the lens.
  s.metal.tube({0, 0.04f, 0.19f}, {0, 0.04f, 0.28f}, 0.024f, 0.03f, 10, kGunmetal);
  s.metal.ring({0, 0.04f, 0.23f}, math::kForward, 0.032f, 0.006f, 0.01f, 10, kCopper);
  s.metal.ring({0, 0.04f, 0.27f}, math::kForward, 0.036f, 0.006f, 0.01f, 10, kCopper);
  s.glowing.tube({0, 0.04f, 0.28f}, {0, 0.04f, 0.284f}, 0.022f, 0.022f, 10, Color::white());
  s.metal.box({0, 0.1f, -0.07f}, {0.012f, 0.018f, 0.012f}, kGunmetal);  // sight notch
  s.metal.box({0, 0.097f, 0.15f}, {0.006f, 0.014f, 0.006f}, kWorn);
  s.matte.profile({{-0.04f, 0.002f}, {0.002f, 0.002f}, {-0.026f, -0.1f}, {-0.068f, -0.094f}}, 0.032f, kPolymer);
  s.matte.profile({{-0.12f, 0.06f}, {-0.12f, 0.01f}, {-0.26f, -0.02f}, {-0.28f, 0.0f}, {-0.28f, 0.065f}}, 0.045f, hull);
  s.metal.box({0, -0.03f, 0.03f}, {0.012f, 0.006f, 0.06f}, kGunmetal);
  s.metal.box({0, -0.008f, 0.028f}, {0.005f, 0.016f, 0.006f}, kWorn);
  s.glowColor = {1.0f, 0.12f, 0.06f, 1};
  s.glowIntensity = 2.5f;

  rightHandOnGrip(s.rightArm, {{0, 0.0f, -0.02f}, 20, 0.032f});
  s.offHandUnder({0, -0.01f, 0.12f}, 0.058f);

  s.look.hip = {0.15f, -0.16f, 0.44f};
  // 0.105 is just above the top of the front sight, at 0.104.
  s.look.aim = aimedAt(0.105f, 0.22f);
  s.look.muzzle = {0, 0.04f, 0.29f};
  // This gun fills neither the magazine nor the bolt mesh, so there is no part to move in a
  // reload.
  s.look.reload = HeldGunLook::Reload::None;
  s.look.casing = HeldGunLook::Casing::None;
  return s.finish();
}

HeldGunLook makeFlameGun() {
  GunSketch s("FlameGun", 603);
  // Nozzle in a perforated shroud, a brass tip and a pilot light under it.
  s.metal.profile({{-0.1f, 0.07f}, {-0.1f, 0.005f}, {0.1f, 0.005f}, {0.1f, 0.07f}}, 0.04f, kGunmetal);
  s.metal.tube({0, 0.045f, 0.1f}, {0, 0.045f, 0.44f}, 0.018f, 0.015f, 8, kBlued);
  s.metal.tube({0, 0.045f, 0.14f}, {0, 0.045f, 0.36f}, 0.03f, 0.03f, 8, kGunmetal);
  // The rings sit at z 0.16 to 0.35, within the shroud's 0.14 to 0.36, and stand 0.003 proud of
  // it.
  for (int i = 0; i < 6; ++i)
    s.metal.ring({0, 0.045f, 0.16f + 0.038f * float(i)}, math::kForward, 0.031f, 0.004f, 0.006f, 8, kBlued);
  s.metal.tube({0, 0.045f, 0.44f}, {0, 0.045f, 0.47f}, 0.016f, 0.012f, 8, kBrass);
  s.metal.tube({0, 0.02f, 0.4f}, {0, 0.02f, 0.465f}, 0.005f, 0.005f, 6, kBrass);
  s.glowing.box({0, 0.02f, 0.47f}, {0.008f, 0.008f, 0.01f}, Color::white());
  // Two fuel tanks under it, a gauge, and the hose up to the valve.
  for (float x : {-0.03f, 0.03f}) {
    s.matte.tube({x, -0.035f, -0.16f}, {x, -0.035f, 0.1f}, 0.026f, 0.026f, 10, kRust);
    s.metal.tube({x, -0.035f, 0.1f}, {x, -0.035f, 0.12f}, 0.02f, 0.014f, 10, kBrass);
    // tube() takes the back end first, so this rear cap widens from 0.014 to 0.02 while the front
    // one narrows.
    s.metal.tube({x, -0.035f, -0.18f}, {x, -0.035f, -0.16f}, 0.014f, 0.02f, 10, kBrass);
  }
  s.metal.box({0, -0.035f, -0.03f}, {0.09f, 0.012f, 0.02f}, kGunmetal);  // the strap between the tanks
  s.metal.tube({0.045f, 0.08f, -0.05f}, {0.045f, 0.08f, -0.04f}, 0.016f, 0.016f, 10, kBrass);
  s.glowing.tube({0.045f, 0.08f, -0.0405f}, {0.045f, 0.08f, -0.04f}, 0.013f, 0.013f, 10, {0.5f, 0.5f, 0.5f, 1});
  // Four spans, each a pair of points on the hose's two edges, give three straight pieces; the
  // last argument shifts them sideways to x 0.03.
  s.matte.band({{{-0.17f, -0.01f}, {-0.17f, -0.03f}},
                {{-0.2f, 0.03f}, {-0.185f, 0.0f}},
                {{-0.14f, 0.085f}, {-0.13f, 0.06f}},
                {{-0.06f, 0.09f}, {-0.06f, 0.07f}}},
               0.018f, kPolymer, 0.03f);
  s.matte.profile({{-0.04f, 0.004f}, {0.0f, 0.004f}, {-0.026f, -0.1f}, {-0.066f, -0.094f}}, 0.03f, kPolymer);
  s.matte.profile({{0.22f, 0.02f}, {0.25f, 0.02f}, {0.245f, -0.08f}, {0.215f, -0.08f}}, 0.03f, kPolymer);  // front grip
  s.metal.box({0, -0.028f, 0.03f}, {0.012f, 0.006f, 0.06f}, kGunmetal);
  s.metal.box({0, -0.008f, 0.028f}, {0.005f, 0.016f, 0.006f}, kWorn);
  s.metal.box({0, 0.085f, 0.1f}, {0.01f, 0.02f, 0.01f}, kGunmetal);
  s.glowColor = {0.35f, 0.55f, 1.0f, 1};
  s.glowIntensity = 3;

  rightHandOnGrip(s.rightArm, {{0, 0.0f, -0.02f}, 20, 0.03f});
  // 0.232 is 0.012 ahead of the front grip's rear top corner at z 0.22, and 0.03 is that grip's
  // width.
  s.offHandOn({{0, 0.015f, 0.232f}, 4, 0.03f});

  s.look.hip = {0.15f, -0.16f, 0.42f};
  // 0.095 is the top of the sight block: 0.085 plus half of 0.02.
  s.look.aim = aimedAt(0.095f, 0.24f);
  s.look.muzzle = {0, 0.045f, 0.48f};
  s.look.reload = HeldGunLook::Reload::None;
  s.look.casing = HeldGunLook::Casing::None;
  return s.finish();
}

HeldGunLook makeLauncher() {
  GunSketch s("Launcher", 604);
  // The tube with its flared ends, an optic on the left, two grips.
  s.matte.tube({0, 0.07f, -0.36f}, {0, 0.07f, 0.42f}, 0.055f, 0.055f, 10, kOlive);
  s.matte.tube({0, 0.07f, -0.42f}, {0, 0.07f, -0.36f}, 0.07f, 0.056f, 10, shade(kOlive, 0.8f));
  s.matte.tube({0, 0.07f, 0.42f}, {0, 0.07f, 0.47f}, 0.056f, 0.064f, 10, shade(kOlive, 0.8f));
  for (float z : {-0.2f, 0.1f, 0.3f}) s.metal.ring({0, 0.07f, z}, math::kForward, 0.057f, 0.006f, 0.02f, 10, kGunmetal);
  s.metal.box({-0.07f, 0.12f, 0.0f}, {0.035f, 0.045f, 0.09f}, kGunmetal);
  s.glowing.box({-0.07f, 0.12f, 0.046f}, {0.02f, 0.02f, 0.002f}, {0.5f, 0.5f, 0.5f, 1});
  // The grip tops at y 0.02 reach past the tube's underside at 0.015, so they join it without a
  // gap.
  s.matte.profile({{-0.04f, 0.02f}, {0.002f, 0.02f}, {-0.026f, -0.09f}, {-0.066f, -0.084f}}, 0.032f, kPolymer);
  s.matte.profile({{0.16f, 0.02f}, {0.19f, 0.02f}, {0.185f, -0.08f}, {0.155f, -0.08f}}, 0.03f, kPolymer);
  s.metal.box({0, -0.012f, 0.03f}, {0.012f, 0.006f, 0.06f}, kGunmetal);
  // The rocket's nose, out of the tube's mouth.
  s.magazine.tube({0, 0.07f, 0.44f}, {0, 0.07f, 0.52f}, 0.045f, 0.012f, 10, shade(kOlive, 0.6f));
  // The rocket is drawn in the magazine mesh, so offHandToMagazine and magazineOut below are about
  // the rocket. Its nose ends at z 0.52, 0.05 beyond the tube's mouth.
  s.magazine.tube({0, 0.07f, 0.42f}, {0, 0.07f, 0.44f}, 0.045f, 0.045f, 10, kBrass);
  s.glowColor = {1.0f, 0.35f, 0.1f, 1};

  rightHandOnGrip(s.rightArm, {{0, 0.018f, -0.02f}, 20, 0.032f});
  s.offHandOn({{0, 0.015f, 0.172f}, 4, 0.03f});

  s.look.hip = {0.18f, -0.17f, 0.34f};
  // Written out, not taken from aimedAt, as the optic sits to the left: -0.12 cancels its height
  // of 0.12, and 0.06 nearly cancels its x of -0.07.
  s.look.aim = {0.06f, -0.12f, 0.26f};
  s.look.muzzle = {0, 0.07f, 0.48f};
  s.look.casing = HeldGunLook::Casing::None;
  s.look.offHandToMagazine = {0, 0.05f, 0.3f};
  s.look.magazineOut = {0, -0.3f, 0.35f};
  s.look.kickBack = 0.06f;
  s.look.kickPitch = 8;
  s.look.kickReturn = 7;
  return s.finish();
}

}  // namespace

// Built on the first call and kept until the process ends, so the reference stays good; the three
// accessors below work the same way.
const HeldGunLook& railGunArt() {
  static const HeldGunLook art = makeRailGun();
  return art;
}

const HeldGunLook& beamGunArt() {
  static const HeldGunLook art = makeBeamGun();
  return art;
}

const HeldGunLook& flameGunArt() {
  static const HeldGunLook art = makeFlameGun();
  return art;
}

const HeldGunLook& launcherArt() {
  static const HeldGunLook art = makeLauncher();
  return art;
}

}  // namespace rw::content
