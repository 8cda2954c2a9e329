// The framework set's long guns, each from its side-view outline: the MP5's
// round receiver and curved magazine, the AK's wood and banana magazine, the
// pump gun's tubes, the M4's flat top and rails, the SCAR's tan polymer and
// angular stock.
#include "content/art/GunModels.h"
#include "content/art/GunSketch.h"
#include "content/art/HeldArms.h"

namespace rw::content {

using namespace gun_paint;

namespace {

// Builds the MP5 by adding shapes to the sketch's separate parts (metal, matte, magazine, bolt),
// posing both arms on them, filling in the look's offsets and handing over the result of finish().
// The other four builders follow the same order, and finish() comes last because its return value
// is the finished look. In gun space z runs towards the muzzle and y runs up. A box takes its
// centre and its full size, so a height of 0.03 reaches 0.015 above and below the centre.
HeldGunLook makeMP5() {
  GunSketch s("MP5", 501);
  // Round receiver, cocking tube over the barrel, slim tapered handguard.
  s.metal.tube({0, 0.045f, -0.15f}, {0, 0.045f, 0.2f}, 0.022f, 0.022f, 8, kGunmetal);
  s.metal.tube({0, 0.068f, 0.1f}, {0, 0.068f, 0.27f}, 0.009f, 0.009f, 8, kBlued);
  s.metal.box({-0.014f, 0.068f, 0.215f}, {0.016f, 0.008f, 0.012f}, kWorn);  // cocking handle
  s.metal.tube({0, 0.045f, 0.2f}, {0, 0.045f, 0.33f}, 0.009f, 0.009f, 8, kBlued);
  s.metal.tube({0, 0.045f, 0.3f}, {0, 0.045f, 0.34f}, 0.012f, 0.012f, 8, kGunmetal);  // three-lug muzzle
  // Drum rear sight and hooded front sight.
  s.metal.tube({0, 0.078f, -0.112f}, {0, 0.078f, -0.088f}, 0.013f, 0.013f, 8, kGunmetal);
  s.metal.box({0, 0.068f, -0.1f}, {0.022f, 0.012f, 0.03f}, kGunmetal);
  s.metal.box({-0.011f, 0.082f, 0.19f}, {0.004f, 0.03f, 0.02f}, kGunmetal);
  s.metal.box({0.011f, 0.082f, 0.19f}, {0.004f, 0.03f, 0.02f}, kGunmetal);
  s.metal.box({0, 0.08f, 0.19f}, {0.003f, 0.016f, 0.004f}, kWorn);
  s.metal.box({0, 0.068f, 0.19f}, {0.026f, 0.01f, 0.024f}, kGunmetal);
  // Retractable stock: two rails to a butt pad.
  s.metal.tube({-0.014f, 0.05f, -0.15f}, {-0.014f, 0.05f, -0.31f}, 0.004f, 0.004f, 6, kBlued);
  s.metal.tube({0.014f, 0.05f, -0.15f}, {0.014f, 0.05f, -0.31f}, 0.004f, 0.004f, 6, kBlued);
  // Profile points are (z, y) pairs in side view, and the last number is the full width across x.
  // The pad's front face is at z = -0.3 while the stock rails run on to -0.31, so the rails end
  // inside the pad and leave no gap.
  s.metal.profile({{-0.3f, 0.075f}, {-0.3f, -0.02f}, {-0.32f, -0.03f}, {-0.325f, 0.075f}}, 0.034f, kGunmetal);
  s.metal.box({0, 0.012f, 0.065f}, {0.032f, 0.03f, 0.05f}, kGunmetal);  // magazine well
  // Trigger guard and trigger.
  s.metal.box({0, -0.032f, 0.02f}, {0.012f, 0.006f, 0.05f}, kGunmetal);
  s.metal.box({0, -0.016f, 0.043f}, {0.012f, 0.032f, 0.006f}, kGunmetal);
  s.metal.box({0, -0.01f, 0.02f}, {0.005f, 0.016f, 0.006f}, kWorn);
  // Polymer trigger group, grip and handguard.
  s.matte.profile({{-0.06f, 0.026f}, {-0.06f, 0.0f}, {0.0f, -0.004f}, {0.045f, -0.004f}, {0.045f, 0.026f}}, 0.036f,
                  kPolymer);
  s.matte.profile({{-0.04f, 0.0f}, {-0.002f, 0.0f}, {-0.035f, -0.1f}, {-0.075f, -0.094f}}, 0.03f, kPolymer);
  s.matte.profile({{0.1f, 0.03f}, {0.1f, 0.006f}, {0.125f, -0.01f}, {0.205f, -0.004f}, {0.205f, 0.03f}}, 0.048f,
                  kPolymer);
  // A curved 30-round magazine.
  s.magazine.band({{{0.05f, 0.02f}, {0.082f, 0.02f}},
                   {{0.056f, -0.04f}, {0.09f, -0.04f}},
                   {{0.07f, -0.095f}, {0.106f, -0.095f}},
                   {{0.092f, -0.145f}, {0.13f, -0.138f}}},
                  0.022f, kGunmetal);
  // The plate is centred at z = 0.111, halfway between the magazine's bottom corners at 0.092 and
  // 0.13. The front corner is 0.007 higher than the rear one, so the plate is turned by -8 degrees
  // to lift its front edge in the same direction.
  s.magazine.box({0, -0.143f, 0.111f}, {0.026f, 0.01f, 0.042f}, kWorn, math::angleAxis(-8, math::kRight));  // floor plate
  // Kept in the bolt part, apart from the fixed receiver. Its outer face is at 0.021 + 0.003 =
  // 0.024, which is also the x of the ejection port below.
  s.bolt.box({0.021f, 0.05f, 0.03f}, {0.006f, 0.014f, 0.03f}, kWorn);  // the bolt seen in the port

  // The 18 degrees follows the grip's rake: its front edge goes back 0.033 over a drop of 0.1,
  // about 18 degrees. The 0.03 equals the grip's width. Reshape the grip and these numbers need to
  // follow.
  rightHandOnGrip(s.rightArm, {{0, -0.002f, -0.02f}, 18, 0.03f});
  // The point lies just under the handguard, whose lower edge is at about y = -0.007 at z = 0.16,
  // and the second number is close to its width of 0.048.
  s.offHandUnder({0, -0.008f, 0.16f}, 0.046f);

  // All five guns use this same hip position, so a change to one alone makes it sit differently
  // from the rest.
  s.look.hip = {0.135f, -0.14f, 0.37f};
  // The height 0.082 is the centre of the front sight's hood, so moving the sights means changing
  // it too.
  s.look.aim = aimedAt(0.082f, 0.19f);
  // On the barrel's axis and 0.005 ahead of the metal, which ends at z = 0.34. The other guns keep
  // the same 0.005 lead, so a longer barrel needs its muzzle point moved with it.
  s.look.muzzle = {0, 0.045f, 0.345f};
  s.look.ejectionPort = {0.024f, 0.05f, 0.03f};
  // An offset from the off hand's hold, not a position. Added to (0, -0.008, 0.16) it gives
  // (-0.01, -0.138, 0.11), right at the magazine's floor plate. If the hold moves, this has to
  // change by the opposite amount.
  s.look.offHandToMagazine = {-0.01f, -0.13f, -0.05f};
  s.look.magazineOut = {0.02f, -0.32f, 0.06f};
  s.look.kickBack = 0.018f;
  s.look.kickPitch = 2.2f;
  return s.finish();
}

// Builds the AK with the stock, grip and handguards in the matte part, so the wood is kept apart
// from the metal's finish.
HeldGunLook makeAK47() {
  GunSketch s("AK47", 502);
  // Stamped receiver under a ribbed dust cover; gas tube over the barrel.
  s.metal.profile({{-0.13f, 0.066f}, {-0.13f, 0.012f}, {0.17f, 0.012f}, {0.17f, 0.052f}, {0.15f, 0.066f}}, 0.036f,
                  kGunmetal);
  s.metal.box({0, 0.071f, 0.01f}, {0.03f, 0.01f, 0.27f}, kBlued);
  // The ribs are sunk slightly into the dust cover: its top is at 0.076 and they span 0.0755 to
  // 0.0785. The overlap avoids coplanar faces, which would flicker.
  for (int i = 0; i < 4; ++i) s.metal.box({0, 0.077f, -0.1f + 0.05f * float(i)}, {0.026f, 0.003f, 0.012f}, kWorn);
  s.metal.box({0.019f, 0.04f, 0.03f}, {0.004f, 0.012f, 0.13f}, kBlued);  // safety lever
  s.metal.box({0, 0.074f, 0.18f}, {0.026f, 0.02f, 0.04f}, kGunmetal);    // rear sight block
  // The sight leaf rests on the block, whose top is 0.074 + 0.01 = 0.084. Its highest point, 0.087
  // at the rear, is the height passed to aimedAt below.
  s.metal.profile({{0.16f, 0.084f}, {0.2f, 0.084f}, {0.2f, 0.086f}, {0.16f, 0.087f}}, 0.012f, kWorn);
  s.metal.tube({0, 0.04f, 0.17f}, {0, 0.04f, 0.53f}, 0.009f, 0.009f, 8, kBlued);
  s.metal.tube({0, 0.071f, 0.17f}, {0, 0.071f, 0.39f}, 0.01f, 0.01f, 8, kGunmetal);
  s.metal.box({0, 0.058f, 0.385f}, {0.024f, 0.04f, 0.03f}, kGunmetal);  // gas block
  s.metal.tube({0, 0.04f, 0.52f}, {0, 0.04f, 0.565f}, 0.012f, 0.012f, 8, kGunmetal);  // slant brake
  s.metal.profile({{0.49f, 0.05f}, {0.52f, 0.05f}, {0.508f, 0.088f}, {0.502f, 0.088f}}, 0.006f, kGunmetal);  // front post
  s.metal.box({-0.011f, 0.072f, 0.505f}, {0.004f, 0.03f, 0.014f}, kGunmetal);
  s.metal.box({0.011f, 0.072f, 0.505f}, {0.004f, 0.03f, 0.014f}, kGunmetal);
  s.metal.box({0, -0.03f, 0.02f}, {0.012f, 0.006f, 0.06f}, kGunmetal);  // trigger guard
  s.metal.box({0, -0.012f, 0.048f}, {0.012f, 0.036f, 0.006f}, kGunmetal);
  s.metal.box({0, -0.008f, 0.022f}, {0.005f, 0.016f, 0.006f}, kWorn);
  s.metal.box({0, -0.003f, -0.525f}, {0.036f, 0.135f, 0.01f}, kGunmetal);  // butt plate
  // Oiled wood: stock, pistol grip, both handguards.
  s.matte.profile({{-0.13f, 0.062f}, {-0.13f, 0.018f}, {-0.52f, -0.072f}, {-0.52f, 0.058f}, {-0.48f, 0.061f}}, 0.038f,
                  kWood);
  s.matte.profile({{-0.042f, 0.012f}, {0.0f, 0.012f}, {-0.028f, -0.1f}, {-0.068f, -0.096f}}, 0.03f, kWood);
  s.matte.profile({{0.18f, 0.058f}, {0.18f, 0.004f}, {0.2f, -0.006f}, {0.33f, -0.004f}, {0.35f, 0.02f}, {0.35f, 0.058f}},
                  0.05f, kWood);
  s.matte.tube({0, 0.072f, 0.185f}, {0, 0.072f, 0.33f}, 0.016f, 0.015f, 8, kWood);
  // The banana magazine.
  s.magazine.band({{{0.035f, 0.014f}, {0.086f, 0.014f}},
                   {{0.044f, -0.05f}, {0.097f, -0.05f}},
                   {{0.068f, -0.112f}, {0.123f, -0.106f}},
                   {{0.108f, -0.168f}, {0.164f, -0.157f}},
                   {{0.152f, -0.21f}, {0.21f, -0.194f}}},
                  0.027f, kGunmetal);
  // Since y is negative, subtracting y * 0.55 moves the lower ribs forward: z is 0.0865, 0.1195
  // and 0.1525. At 0.029 wide against the magazine's 0.027, each rib stands 0.001 proud on both
  // sides.
  for (float y : {-0.03f, -0.09f, -0.15f}) s.magazine.box({0, y, 0.07f - y * 0.55f}, {0.029f, 0.006f, 0.05f}, kWorn);
  // The stem and the knob on the next line overlap in x (0.019 to 0.031 and 0.027 to 0.037). Both
  // belong in the bolt part, or the handle would come apart when the bolt moves.
  s.bolt.box({0.025f, 0.055f, 0.095f}, {0.012f, 0.01f, 0.026f}, kWorn);  // charging handle
  s.bolt.box({0.032f, 0.055f, 0.105f}, {0.01f, 0.014f, 0.014f}, kGunmetal);

  rightHandOnGrip(s.rightArm, {{0, 0.008f, -0.02f}, 20, 0.03f});
  s.offHandUnder({0, -0.006f, 0.27f}, 0.05f);

  s.look.hip = {0.135f, -0.14f, 0.37f};
  s.look.aim = aimedAt(0.087f, 0.2f);
  s.look.muzzle = {0, 0.04f, 0.57f};
  s.look.ejectionPort = {0.022f, 0.05f, 0.06f};
  // From the hold at (0, -0.006, 0.27) this leads to (-0.01, -0.156, 0.12), near the foot of the
  // curved magazine.
  s.look.offHandToMagazine = {-0.01f, -0.15f, -0.15f};
  s.look.magazineOut = {0.03f, -0.36f, 0.1f};
  s.look.kickBack = 0.024f;
  s.look.kickPitch = 3.0f;
  return s.finish();
}

// Builds the pump gun, which uses the common parts differently: the bolt part is the pump, and the
// magazine part is a single loose shell. The look's reload, casing and hand settings have to agree
// with that.
HeldGunLook makeShotgun() {
  GunSketch s("ShotGun", 503);
  // Receiver, barrel over the magazine tube, a bead at the muzzle.
  s.metal.profile({{-0.1f, 0.062f}, {-0.1f, 0.006f}, {0.1f, 0.006f}, {0.1f, 0.062f}, {0.09f, 0.07f}, {-0.09f, 0.07f}},
                  0.038f, kBlued);
  s.metal.box({0.02f, 0.045f, 0.02f}, {0.003f, 0.022f, 0.07f}, kGunmetal);  // ejection port
  s.metal.tube({0, 0.05f, 0.1f}, {0, 0.05f, 0.62f}, 0.012f, 0.012f, 8, kBlued);
  s.metal.tube({0, 0.022f, 0.1f}, {0, 0.022f, 0.52f}, 0.011f, 0.011f, 8, kGunmetal);
  s.metal.box({0, 0.036f, 0.51f}, {0.014f, 0.03f, 0.02f}, kGunmetal);  // barrel clamp
  s.metal.box({0, 0.064f, 0.6f}, {0.004f, 0.004f, 0.004f}, kBrass);
  s.metal.box({0, -0.026f, -0.005f}, {0.012f, 0.006f, 0.07f}, kGunmetal);  // trigger guard
  s.metal.box({0, -0.01f, 0.03f}, {0.012f, 0.032f, 0.006f}, kGunmetal);
  s.metal.box({0, -0.006f, 0.0f}, {0.005f, 0.016f, 0.006f}, kWorn);
  // Polymer stock with its rubber pad.
  s.matte.profile({{-0.1f, 0.058f}, {-0.1f, 0.008f}, {-0.15f, -0.05f}, {-0.46f, -0.075f}, {-0.46f, 0.052f}}, 0.038f,
                  kPolymer);
  s.matte.box({0, -0.01f, -0.47f}, {0.04f, 0.13f, 0.022f}, shade(kPolymer, 0.6f));
  // The pump, grooved, rides the bolt bone.
  s.bolt.tube({0, 0.022f, 0.2f}, {0, 0.022f, 0.36f}, 0.023f, 0.023f, 8, kPolymer);
  // Five darker bands, from z = 0.22 to 0.342, stay within the pump's 0.2 to 0.36. Their radius is
  // 0.0015 larger than the pump's, so they show on its surface instead of being buried in it.
  for (int i = 0; i < 5; ++i)
    s.bolt.tube({0, 0.022f, 0.22f + 0.028f * float(i)}, {0, 0.022f, 0.23f + 0.028f * float(i)}, 0.0245f, 0.0245f, 8,
                shade(kPolymer, 0.6f));
  // The bolt part is polymer here, not steel, so it takes the matte look.
  s.boltLook = kMatteLook;
  // A shell in the hand, at the loading port under the receiver.
  s.magazine.tube({0, 0.0f, 0.0f}, {0, 0.0f, 0.058f}, 0.0105f, 0.0105f, 8, {0.45f, 0.06f, 0.04f, 1});
  s.magazine.tube({0, 0.0f, -0.008f}, {0, 0.0f, 0.0f}, 0.011f, 0.011f, 8, kBrass);

  // The hand holds the neck of the stock instead of a separate pistol grip. The neck's underside
  // goes back 0.05 while dropping 0.058, about 40 degrees, hence the much steeper angle than on
  // the other guns.
  rightHandOnGrip(s.rightArm, {{0, 0.0f, -0.09f}, 40, 0.032f});
  s.offHandUnder({0, -0.003f, 0.28f}, 0.048f);

  s.look.hip = {0.135f, -0.14f, 0.37f};
  // The bead is centred at 0.064 and is 0.004 high, so 0.066 is its top.
  s.look.aim = aimedAt(0.066f, 0.22f);
  s.look.muzzle = {0, 0.05f, 0.625f};
  s.look.ejectionPort = {0.022f, 0.045f, 0.02f};
  s.look.casing = HeldGunLook::Casing::Shotgun;
  s.look.reload = HeldGunLook::Reload::Shells;
  // The off hand holds the pump, so it has to travel with the bolt part; otherwise the pump would
  // slide through the fingers.
  s.look.offHandOnBolt = true;
  // From the hold at z = 0.28 this brings the hand back to z = 0.04, within the length of the
  // shell, which spans -0.008 to 0.058.
  s.look.offHandToMagazine = {0, -0.008f, -0.24f};
  s.look.magazineOut = {-0.03f, -0.16f, -0.05f};
  s.look.shellsPerReload = 4;
  s.look.kickBack = 0.055f;
  s.look.kickPitch = 9;
  s.look.kickReturn = 9;
  // Drawn back by 0.085, the pump's rear end goes from z = 0.2 to 0.115, still clear of the
  // receiver's front at 0.1. A longer travel or pump has to keep that gap.
  s.look.boltTravel = 0.085f;
  s.look.boltSeconds = 0.55f;
  return s.finish();
}

// Builds the M4, the one gun here with a glowing part: the red dot, which also sets its aiming
// height.
HeldGunLook makeM4() {
  GunSketch s("M4", 504);
  // Flat-top upper with its rail, a red dot, quad-rail handguard, A-frame post.
  s.metal.profile({{-0.1f, 0.068f}, {-0.1f, 0.03f}, {0.16f, 0.03f}, {0.16f, 0.068f}}, 0.032f, kGunmetal);
  s.metal.profile({{-0.08f, 0.03f}, {-0.08f, 0.004f}, {0.1f, 0.004f}, {0.1f, 0.03f}}, 0.03f, kGunmetal);  // lower
  s.metal.box({0, 0.073f, 0.14f}, {0.022f, 0.008f, 0.46f}, kGunmetal);
  // The 22 teeth run from z = -0.08 to 0.361, inside the rail's -0.09 to 0.37. Changing the count
  // or the 0.021 pitch means checking that the last tooth still lands on the rail.
  for (int i = 0; i < 22; ++i) s.metal.box({0, 0.078f, -0.08f + 0.021f * float(i)}, {0.024f, 0.004f, 0.007f}, kBlued);
  s.metal.tube({0, 0.045f, -0.1f}, {0, 0.045f, -0.29f}, 0.015f, 0.015f, 8, kGunmetal);  // buffer tube
  s.metal.tube({0, 0.045f, 0.16f}, {0, 0.045f, 0.37f}, 0.027f, 0.027f, 8, kBlued);        // quad rail
  for (int i = 0; i < 9; ++i)
    s.metal.ring({0, 0.045f, 0.175f + 0.022f * float(i)}, math::kForward, 0.028f, 0.004f, 0.008f, 4, kGunmetal);
  s.metal.tube({0, 0.045f, 0.37f}, {0, 0.045f, 0.55f}, 0.008f, 0.008f, 8, kBlued);
  s.metal.tube({0, 0.045f, 0.54f}, {0, 0.045f, 0.59f}, 0.011f, 0.011f, 8, kGunmetal);  // flash hider
  s.metal.profile({{0.37f, 0.05f}, {0.41f, 0.05f}, {0.396f, 0.1f}, {0.384f, 0.1f}}, 0.01f, kGunmetal);
  s.metal.tube({0, 0.1f, -0.04f}, {0, 0.1f, 0.04f}, 0.02f, 0.02f, 12, kGunmetal);  // the red dot's tube
  s.metal.box({0, 0.082f, 0.0f}, {0.02f, 0.01f, 0.05f}, kGunmetal);
  s.metal.box({0.024f, 0.1f, 0.0f}, {0.008f, 0.012f, 0.016f}, kWorn);  // its knob
  s.metal.box({0.0f, -0.028f, 0.025f}, {0.012f, 0.006f, 0.06f}, kGunmetal);  // trigger guard
  s.metal.box({0, -0.008f, 0.025f}, {0.005f, 0.016f, 0.006f}, kWorn);
  s.metal.box({0.02f, 0.05f, 0.03f}, {0.004f, 0.02f, 0.06f}, kBlued);  // port cover
  s.metal.tube({0.02f, 0.06f, -0.06f}, {0.034f, 0.06f, -0.06f}, 0.006f, 0.006f, 6, kGunmetal);  // forward assist
  s.metal.box({0, 0.018f, 0.055f}, {0.034f, 0.03f, 0.06f}, kGunmetal);  // magazine well
  // Sits on the sight tube's axis, just inside its front end at z = 0.04. The vertex colour is
  // white so that the red comes from glowColor alone.
  s.glowing.box({0, 0.1f, 0.034f}, {0.003f, 0.003f, 0.002f}, Color::white());  // the dot
  // Collapsible polymer stock and grip.
  s.matte.profile({{-0.21f, 0.068f}, {-0.21f, 0.02f}, {-0.35f, -0.03f}, {-0.365f, -0.025f}, {-0.365f, 0.075f},
                   {-0.33f, 0.078f}},
                  0.04f, kPolymer);
  s.matte.profile({{-0.042f, 0.006f}, {0.0f, 0.006f}, {-0.026f, -0.1f}, {-0.066f, -0.094f}}, 0.03f, kPolymer);
  s.magazine.band({{{0.028f, 0.02f}, {0.082f, 0.02f}},
                   {{0.033f, -0.07f}, {0.088f, -0.07f}},
                   {{0.047f, -0.155f}, {0.101f, -0.152f}}},
                  0.024f, kBlued);
  s.bolt.box({0, 0.068f, -0.098f}, {0.04f, 0.008f, 0.014f}, kWorn);  // charging handle
  s.glowColor = {1, 0.08f, 0.05f, 1};
  s.glowIntensity = 6;

  rightHandOnGrip(s.rightArm, {{0, 0.004f, -0.02f}, 20, 0.03f});
  // The height 0.017 is the handguard's axis at 0.045 less the rings' radius of 0.028, so the palm
  // meets the rings and not the thinner tube within them.
  s.offHandUnder({0, 0.017f, 0.27f}, 0.058f);

  s.look.hip = {0.135f, -0.14f, 0.37f};
  // The same 0.1 as the height of the dot and its tube, and of the front post's tip; they must
  // move together.
  s.look.aim = aimedAt(0.1f, 0.2f);
  s.look.muzzle = {0, 0.045f, 0.595f};
  s.look.ejectionPort = {0.022f, 0.05f, 0.03f};
  s.look.offHandToMagazine = {-0.01f, -0.15f, -0.15f};
  s.look.magazineOut = {0.02f, -0.34f, 0.06f};
  s.look.kickBack = 0.02f;
  s.look.kickPitch = 2.6f;
  return s.finish();
}

// Builds the SCAR, whose tan upper goes in the metal part while the lower and the stock go in the
// matte part, so one colour gets two finishes.
HeldGunLook makeScar() {
  GunSketch s("ScarL", 505);
  // The long tan upper with its full-length rail, side rails ahead, irons.
  s.metal.profile({{-0.12f, 0.072f}, {-0.12f, 0.025f}, {0.26f, 0.025f}, {0.26f, 0.062f}, {0.24f, 0.072f}}, 0.042f,
                  kTan);
  s.metal.box({0, 0.076f, 0.07f}, {0.022f, 0.008f, 0.36f}, kGunmetal);
  for (int i = 0; i < 17; ++i) s.metal.box({0, 0.081f, -0.1f + 0.021f * float(i)}, {0.024f, 0.004f, 0.007f}, kBlued);
  // Each side rail spans 0.020 to 0.028 from the centre and the upper's side is at 0.021, so the
  // rails are rooted 0.001 deep and stand 0.007 proud.
  for (float x : {-0.024f, 0.024f}) s.metal.box({x, 0.045f, 0.2f}, {0.008f, 0.012f, 0.1f}, kGunmetal);
  s.metal.box({0, 0.092f, -0.09f}, {0.02f, 0.024f, 0.012f}, kGunmetal);  // rear sight
  s.metal.box({0, 0.092f, 0.24f}, {0.016f, 0.026f, 0.01f}, kGunmetal);  // front sight
  s.metal.tube({0, 0.045f, 0.26f}, {0, 0.045f, 0.42f}, 0.009f, 0.009f, 8, kBlued);
  s.metal.tube({0, 0.045f, 0.4f}, {0, 0.045f, 0.45f}, 0.012f, 0.012f, 6, kGunmetal);
  s.metal.box({0, 0.03f, 0.27f}, {0.026f, 0.03f, 0.03f}, kGunmetal);  // gas block
  s.metal.box({0.0f, -0.028f, 0.025f}, {0.012f, 0.006f, 0.06f}, kPolymer);
  s.metal.box({0, -0.008f, 0.025f}, {0.005f, 0.016f, 0.006f}, kWorn);
  // Tan polymer lower and folding stock, a black grip.
  s.matte.profile({{-0.1f, 0.026f}, {-0.1f, 0.003f}, {0.1f, 0.003f}, {0.1f, 0.026f}}, 0.036f, kTan);
  s.matte.profile({{-0.12f, 0.07f}, {-0.12f, 0.0f}, {-0.2f, -0.015f}, {-0.37f, -0.042f}, {-0.385f, -0.03f},
                   {-0.385f, 0.07f}},
                  0.044f, kTan);
  s.matte.box({0, 0.078f, -0.27f}, {0.036f, 0.02f, 0.13f}, shade(kTan, 0.8f));  // cheek riser
  s.matte.box({0, 0.02f, -0.39f}, {0.046f, 0.12f, 0.014f}, kPolymer);            // butt pad
  s.matte.profile({{-0.042f, 0.004f}, {0.0f, 0.004f}, {-0.026f, -0.1f}, {-0.066f, -0.094f}}, 0.03f, kPolymer);
  s.matte.box({0, 0.015f, 0.055f}, {0.036f, 0.026f, 0.065f}, kTan);  // magazine well
  // The same outline and width as the M4's magazine, in another colour.
  s.magazine.band({{{0.028f, 0.02f}, {0.082f, 0.02f}},
                   {{0.033f, -0.07f}, {0.088f, -0.07f}},
                   {{0.047f, -0.155f}, {0.101f, -0.152f}}},
                  0.024f, kPolymer);
  // This magazine is polymer, so it takes the matte look, unlike the metal-coloured magazines
  // above.
  s.magazineLook = kMatteLook;
  s.bolt.box({-0.03f, 0.052f, 0.13f}, {0.014f, 0.012f, 0.02f}, kGunmetal);  // the reciprocating handle

  rightHandOnGrip(s.rightArm, {{0, 0.002f, -0.02f}, 20, 0.03f});
  s.offHandUnder({0, 0.022f, 0.2f}, 0.054f);

  s.look.hip = {0.135f, -0.14f, 0.37f};
  s.look.aim = aimedAt(0.097f, 0.21f);
  s.look.muzzle = {0, 0.045f, 0.455f};
  s.look.ejectionPort = {0.023f, 0.05f, 0.04f};
  // The hold is 0.07 further back than the M4's, so the backward reach is 0.07 shorter; both hands
  // arrive at z = 0.12.
  s.look.offHandToMagazine = {-0.01f, -0.15f, -0.08f};
  s.look.magazineOut = {0.02f, -0.34f, 0.06f};
  s.look.kickBack = 0.026f;
  s.look.kickPitch = 3.2f;
  s.look.boltTravel = 0.06f;
  return s.finish();
}

}  // namespace

// The gun is built on the first call and kept until the program ends, so later calls cost almost
// nothing. The language makes the initialisation of a local static happen once, even if several
// threads make the first call together.
const HeldGunLook& ak47Art() {
  static const HeldGunLook art = makeAK47();
  return art;
}

const HeldGunLook& shotgunArt() {
  static const HeldGunLook art = makeShotgun();
  return art;
}

// Callers share one const object by reference; anything that needs to alter a look has to work on
// its own copy.
const HeldGunLook& m4Art() {
  static const HeldGunLook art = makeM4();
  return art;
}

const HeldGunLook& scarArt() {
  static const HeldGunLook art = makeScar();
  return art;
}

// Each accessor has its own static, so the guns can be asked for in any order and one that is
// never requested is never built.
const HeldGunLook& mp5Art() {
  static const HeldGunLook art = makeMP5();
  return art;
}

}  // namespace rw::content
