/*
 * Builds gloved hands and forearms out of boxes and tubes, added to a mesh the caller owns. Each
 * hand is placed from a grip, a handguard point or a handle's middle, with its boxes set against
 * the held thing's half width where a width is given. It ends by handing a wrist and an elbow to
 * the shared forearm.
 */
#include "content/art/HeldArms.h"

namespace rw::content {

namespace {

// Worn leather gloves and the sleeves of a dark olive field jacket.
const Color kGlove{0.24f, 0.21f, 0.18f, 1};
const Color kKnuckle{0.14f, 0.13f, 0.12f, 1};
const Color kSleeve{0.25f, 0.26f, 0.21f, 1};
const Color kCuff{0.17f, 0.18f, 0.15f, 1};
const Color kSkin{0.62f, 0.46f, 0.37f, 1};

// A frame at the grip: its top at the origin, leaning back by the rake.
struct GripFrame {
  Vec3 top;
  Quat lean;
  // Leans the point first, then moves it to the grip's top: with the default rake of 18 degrees, a
  // point 0.1 below the top ends up about 0.031 further back.
  Vec3 at(const Vec3& local) const { return top + lean * local; }
};

GripFrame frameOf(const Grip& grip) { return {grip.top, math::angleAxis(grip.rakeDegrees, math::kRight)}; }

// A gloved wrist, a band of skin, the jacket's cuff and the forearm to the
// elbow, out of view behind the gun.
void forearm(PartMesh& mesh, const Vec3& wrist, const Vec3& elbow) {
  // The wrist and elbow must differ, or there is no direction to normalise.
  const Vec3 along = glm::normalize(elbow - wrist);
  const Vec3 skin = wrist + along * 0.03f, cuff = wrist + along * 0.045f;
  mesh.tube(wrist - along * 0.012f, skin, 0.026f, 0.027f, 8, kGlove);
  mesh.tube(skin, cuff, 0.027f, 0.028f, 8, kSkin);
  mesh.tube(cuff, cuff + along * 0.025f, 0.039f, 0.04f, 8, kCuff);
  // The sleeve starts 5 mm inside the cuff and is narrower there, 0.036 against 0.039, so no gap
  // shows between them.
  mesh.tube(cuff + along * 0.02f, elbow, 0.036f, 0.047f, 8, kSleeve);
}

}  // namespace

void rightHandOnGrip(PartMesh& mesh, const Grip& grip) {
  const GripFrame f = frameOf(grip);
  const float side = grip.width * 0.5f;
  // Half the palm's 16 mm is added to the grip's side, so its inner face just touches: a 0.03 grip
  // puts the palm from 0.015 to 0.031.
  mesh.box(f.at({side + 0.008f, -0.045f, -0.004f}), {0.016f, 0.08f, 0.07f}, kGlove, f.lean);  // palm
  mesh.box(f.at({0.004f, -0.004f, -0.03f}), {grip.width + 0.022f, 0.022f, 0.032f}, kGlove, f.lean);  // web
  for (int k = 0; k < 3; ++k) {
    const float y = -0.038f - 0.021f * float(k);
    mesh.box(f.at({0.002f, y, 0.026f}), {grip.width + 0.018f, 0.018f, 0.02f}, k == 1 ? kKnuckle : kGlove, f.lean);
    mesh.box(f.at({-(side + 0.006f), y, 0.01f}), {0.012f, 0.017f, 0.028f}, kGlove, f.lean);
  }
  mesh.box(f.at({side + 0.002f, -0.014f, 0.03f}), {0.015f, 0.015f, 0.046f}, kGlove, f.lean);  // trigger finger
  mesh.box(f.at({-(side + 0.008f), -0.008f, 0.006f}), {0.015f, 0.017f, 0.05f}, kGlove, f.lean);  // thumb
  const Vec3 wrist = f.at({0.012f, -0.07f, -0.035f});
  // The elbow's offset is in the gun's frame, not the leaned one, so the arm keeps its direction
  // whatever the rake.
  forearm(mesh, wrist, wrist + Vec3(0.07f, -0.2f, -0.3f));
}

void leftHandUnder(PartMesh& mesh, const Vec3& at, float width) {
  const float side = width * 0.5f;
  mesh.box(at + Vec3(0, -0.011f, 0), {width + 0.012f, 0.016f, 0.078f}, kGlove);  // palm
  for (int k = 0; k < 4; ++k) {
    const float z = -0.027f + 0.018f * float(k);
    mesh.box(at + Vec3(-(side + 0.007f), 0.009f, z), {0.013f, 0.038f, 0.016f}, k == 2 ? kKnuckle : kGlove);
  }
  mesh.box(at + Vec3(side + 0.007f, 0.004f, -0.012f), {0.012f, 0.026f, 0.05f}, kGlove);  // thumb
  const Vec3 wrist = at + Vec3(-0.014f, -0.03f, -0.045f);
  forearm(mesh, wrist, wrist + Vec3(-0.15f, -0.22f, -0.28f));
}

void leftHandOnGrip(PartMesh& mesh, const Grip& grip) {
  const GripFrame f = frameOf(grip);
  const float side = grip.width * 0.5f;
  mesh.box(f.at({-(side + 0.008f), -0.045f, -0.004f}), {0.016f, 0.08f, 0.07f}, kGlove, f.lean);  // palm
  for (int k = 0; k < 4; ++k) {
    // Four fingers start higher than the right hand's three, as none is kept apart for a trigger.
    const float y = -0.018f - 0.02f * float(k);
    mesh.box(f.at({-0.002f, y, 0.026f}), {grip.width + 0.018f, 0.017f, 0.02f}, k == 1 ? kKnuckle : kGlove, f.lean);
    mesh.box(f.at({side + 0.006f, y, 0.01f}), {0.012f, 0.016f, 0.028f}, kGlove, f.lean);
  }
  mesh.box(f.at({side + 0.008f, -0.004f, 0.004f}), {0.015f, 0.017f, 0.05f}, kGlove, f.lean);  // thumb
  const Vec3 wrist = f.at({-0.012f, -0.07f, -0.035f});
  forearm(mesh, wrist, wrist + Vec3(-0.12f, -0.2f, -0.28f));
}

void rightFistOnHandle(PartMesh& mesh, const Vec3& middle, float length) {
  // The length only places the wrist, 1 cm behind the handle's end; the hand itself keeps its
  // size.
  const float back = -length * 0.5f;
  mesh.box(middle + Vec3(0.02f, 0, -0.002f), {0.016f, 0.05f, 0.072f}, kGlove);  // palm
  for (int k = 0; k < 4; ++k) {
    const float z = -0.027f + 0.018f * float(k);
    mesh.box(middle + Vec3(0.001f, -0.022f, z), {0.044f, 0.017f, 0.016f}, k == 1 ? kKnuckle : kGlove);
  }
  mesh.box(middle + Vec3(-0.006f, 0.021f, 0.01f), {0.017f, 0.015f, 0.046f}, kGlove);  // thumb
  mesh.box(middle + Vec3(0.012f, 0.016f, -0.01f), {0.03f, 0.016f, 0.055f}, kGlove);  // back of the hand
  const Vec3 wrist = middle + Vec3(0.012f, -0.006f, back - 0.01f);
  forearm(mesh, wrist, wrist + Vec3(0.08f, -0.22f, -0.3f));
}

}  // namespace rw::content
