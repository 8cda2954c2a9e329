// What the framework set holds besides its long guns: a polymer pistol with
// its slide, a fighting knife, and a fragmentation grenade.
#include "content/art/GunModels.h"
#include "content/art/GunSketch.h"
#include "content/art/HeldArms.h"

namespace rw::content {

using namespace gun_paint;

namespace {

// A frag grenade's body around `centre`: the egg, its fuze, spoon and pin.
void grenadeBody(PartMesh& mesh, const Vec3& centre) {
  // Three olive tubes stack into the egg, meeting at y -0.018 and 0.012, so a change to either
  // height has to be made in both tubes that share it.
  const Color drab = shade(kOlive, 0.9f);
  mesh.tube(centre + Vec3(0, -0.034f, 0), centre + Vec3(0, -0.018f, 0), 0.016f, 0.029f, 8, drab);
  mesh.tube(centre + Vec3(0, -0.018f, 0), centre + Vec3(0, 0.012f, 0), 0.031f, 0.031f, 8, drab);
  mesh.tube(centre + Vec3(0, 0.012f, 0), centre + Vec3(0, 0.03f, 0), 0.029f, 0.015f, 8, drab);
  mesh.tube(centre + Vec3(0, 0.03f, 0), centre + Vec3(0, 0.046f, 0), 0.011f, 0.01f, 6, kSteel);  // fuze
  mesh.box(centre + Vec3(0, 0.045f, 0.018f), {0.014f, 0.006f, 0.03f}, kSteel);                   // spoon top
  mesh.box(centre + Vec3(0, 0.01f, 0.034f), {0.012f, 0.06f, 0.005f}, kSteel,
           math::angleAxis(-12, math::kRight));  // spoon down the side
  mesh.ring(centre + Vec3(-0.018f, 0.04f, 0), math::kRight, 0.009f, 0.002f, 0.002f, 6, kBrass);  // the pin's ring
}

// Each part goes into the sketch mesh it moves or shades with, then the look's numbers are set,
// and finish() comes last because it hands back the result. Profile points read as (distance along
// the gun, height).
HeldGunLook makePistol() {
  GunSketch s("Pistol", 506);
  // The slide rides the bolt bone; sights on it.
  s.bolt.profile({{-0.045f, 0.056f}, {-0.045f, 0.02f}, {0.15f, 0.02f}, {0.15f, 0.05f}, {0.14f, 0.056f}}, 0.026f,
                 kGunmetal);
  // Five ribs from z -0.035 to -0.007. At 0.027 wide they stand just proud of the 0.026 slide; any
  // narrower and they would sink into it.
  for (int i = 0; i < 5; ++i)
    s.bolt.box({0, 0.038f, -0.035f + 0.007f * float(i)}, {0.027f, 0.03f, 0.003f}, kBlued);  // serrations
  // This pair leaves a gap at x 0 for the front post to show through. The 0.064 given to aimedAt
  // below sits at the height of these posts, so move them together.
  s.bolt.box({-0.008f, 0.061f, -0.035f}, {0.006f, 0.01f, 0.008f}, kGunmetal);
  s.bolt.box({0.008f, 0.061f, -0.035f}, {0.006f, 0.01f, 0.008f}, kGunmetal);
  s.bolt.box({0, 0.06f, 0.14f}, {0.004f, 0.01f, 0.006f}, kWorn);
  // The barrel is in the metal mesh, not the bolt's, so it does not travel with the slide. It ends
  // at z 0.153, just past the slide's front at 0.15.
  s.metal.tube({0, 0.04f, 0.14f}, {0, 0.04f, 0.153f}, 0.0065f, 0.0065f, 8, kBlued);
  // Polymer frame, trigger guard and raked grip.
  s.matte.profile({{-0.04f, 0.02f}, {-0.04f, 0.004f}, {0.15f, 0.006f}, {0.15f, 0.02f}}, 0.024f, kPolymer);
  s.matte.box({0, -0.022f, 0.045f}, {0.014f, 0.007f, 0.06f}, kPolymer);
  s.matte.box({0, -0.008f, 0.074f}, {0.014f, 0.03f, 0.007f}, kPolymer);
  s.matte.box({0, -0.006f, 0.04f}, {0.005f, 0.016f, 0.006f}, kGunmetal);
  // The grip's front edge runs back 0.024 while dropping 0.098, a rake of about 14 degrees, the
  // same figure both hands are given below.
  s.matte.profile({{-0.028f, 0.006f}, {0.02f, 0.006f}, {-0.004f, -0.092f}, {-0.046f, -0.088f}}, 0.029f, kPolymer);
  // Only the base plate is modelled, centred under the grip's lower end.
  s.magazine.box({0, -0.094f, -0.026f}, {0.03f, 0.008f, 0.042f}, kPolymer, math::angleAxis(12, math::kRight));  // base plate
  s.magazineLook = kMatteLook;

  rightHandOnGrip(s.rightArm, {{0, 0.004f, 0.0f}, 14, 0.029f});
  s.offHandOn({{0, -0.022f, 0.016f}, 14, 0.05f});

  s.look.hip = {0.08f, -0.12f, 0.36f};
  s.look.aim = aimedAt(0.064f, 0.26f);
  // Just beyond the barrel's end and on its axis, so it must follow if the barrel is moved or
  // lengthened.
  s.look.muzzle = {0, 0.04f, 0.155f};
  s.look.ejectionPort = {0.016f, 0.05f, 0.06f};
  s.look.casing = HeldGunLook::Casing::Pistol;
  s.look.offHandToMagazine = {-0.02f, -0.09f, -0.04f};
  s.look.magazineOut = {0, -0.2f, 0};
  s.look.kickBack = 0.02f;
  s.look.kickPitch = 6;
  s.look.boltTravel = 0.032f;
  s.look.boltSeconds = 0.09f;
  return s.finish();
}

HeldGunLook makeKnife() {
  GunSketch s("Knife", 507);
  // Blade edge down, a darker fuller, the guard and a ribbed handle.
  s.metal.profile({{0.0f, 0.013f}, {0.0f, -0.012f}, {0.16f, -0.009f}, {0.2f, 0.006f}, {0.17f, 0.013f}}, 0.004f, kSteel);
  // Slightly thicker than the 0.004 blade, so the dark strip shows on both faces instead of being
  // buried.
  s.metal.box({0, 0.005f, 0.08f}, {0.0045f, 0.004f, 0.12f}, shade(kSteel, 0.5f));
  s.metal.box({0, 0, -0.002f}, {0.014f, 0.05f, 0.008f}, kGunmetal);
  s.matte.tube({0, 0, -0.11f}, {0, 0, -0.004f}, 0.013f, 0.014f, 8, kPolymer);
  for (int i = 0; i < 4; ++i)
    s.matte.tube({0, 0, -0.09f + 0.022f * float(i)}, {0, 0, -0.084f + 0.022f * float(i)}, 0.0145f, 0.0145f, 8,
                 shade(kPolymer, 0.6f));
  s.metal.tube({0, 0, -0.122f}, {0, 0, -0.108f}, 0.011f, 0.015f, 8, kGunmetal);
  rightFistOnHandle(s.rightArm, {0, 0, -0.055f}, 0.11f);

  s.look.hip = {0.16f, -0.15f, 0.3f};
  s.look.aim = {0.1f, -0.12f, 0.32f};
  s.look.restTurn = {-8, -18, -25};
  // The blade's tip, which the profile above puts at z 0.2.
  s.look.muzzle = {0, 0, 0.2f};
  s.look.action = HeldGunLook::Action::Swing;
  s.look.reload = HeldGunLook::Reload::None;
  s.look.casing = HeldGunLook::Casing::None;
  return s.finish();
}

HeldGunLook makeGrenade() {
  GunSketch s("Grenade", 508);
  grenadeBody(s.metal, {0.0f, 0.0f, 0.01f});
  rightFistOnHandle(s.rightArm, {0.0f, -0.004f, -0.012f}, 0.05f);
  s.look.hip = {0.12f, -0.11f, 0.28f};
  s.look.aim = {0.1f, -0.09f, 0.3f};
  s.look.restTurn = {-10, -10, 0};
  s.look.reload = HeldGunLook::Reload::None;
  s.look.casing = HeldGunLook::Casing::None;
  return s.finish();
}

}  // namespace

// The look is built on the first call and kept for the life of the program, so the reference stays
// valid and later calls cost almost nothing. The knife and grenade below work the same way.
const HeldGunLook& pistolArt() {
  static const HeldGunLook art = makePistol();
  return art;
}

const HeldGunLook& knifeArt() {
  static const HeldGunLook art = makeKnife();
  return art;
}

const HeldGunLook& grenadeArt() {
  static const HeldGunLook art = makeGrenade();
  return art;
}

// The grenade on its own, without an arm, centred on the origin. It shares grenadeBody with the
// held one, so a change there alters both.
MeshHandle grenadeMesh() {
  static const MeshHandle mesh = [] {
    PartMesh m("Grenade", 509);
    grenadeBody(m, Vec3(0));
    return m.build();
  }();
  return mesh;
}

}  // namespace rw::content
