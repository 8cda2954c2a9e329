/*
 * Models a zombie's rigid body parts in code and assembles them into a fixed deck of 24 looks,
 * handed out by number. The first request for a look runs makeDeck, which passes one Dealer
 * through every makeLook call; each call draws its variations, then hangs shared meshes on the
 * bones of its own skeleton. Meshes, materials and the deck sit in function-local statics, made on
 * first use and kept for the rest of the process. The order of random draws is part of the result:
 * adding, removing or moving one changes the looks dealt after it.
 */
#include "content/art/ZombieBody.h"

#include <memory>

#include "content/art/LowPolyBuilder.h"
#include "content/art/ZombieClips.h"

namespace rw::content {

using namespace bones;

namespace {

// --- palette: dead skin, dirt and dried blood -----------------------------------

const Color kFlesh{0.42f, 0.47f, 0.38f, 1};
const Color kFleshShadow{0.31f, 0.34f, 0.28f, 1};
const Color kBruise{0.40f, 0.36f, 0.42f, 1};
const Color kGore{0.32f, 0.05f, 0.04f, 1};
const Color kBone{0.80f, 0.76f, 0.64f, 1};
const Color kSocket{0.05f, 0.04f, 0.04f, 1};
const Color kHair{0.08f, 0.07f, 0.06f, 1};
const Color kNail{0.25f, 0.22f, 0.16f, 1};
// Cloth is white-ish grime, coloured by its material.
const Color kCloth{0.86f, 0.85f, 0.80f, 1};
const Color kClothDirt{0.58f, 0.55f, 0.47f, 1};
const Color kStain{0.34f, 0.10f, 0.08f, 1};
// White, so the colour and glow come from the eye material.
const Color kEye{1, 1, 1, 1};

constexpr int kLimbSides = 7;  // odd: no two faces mirror each other, limbs read as lumpy

// Serves parts that are a single tube; those needing painted patches, teeth or a second tube drive
// a LowPolyBuilder themselves. A ring is a centre and its half-widths along x and z, with a fourth
// figure given just at torn ends such as hems, fingertips and the arm stump.
MeshHandle tubeMesh(const char* name, std::uint32_t seed, const std::vector<Ring>& rings, int sides,
                    const std::vector<Color>& colours, bool capStart, bool capEnd, float holes = 0) {
  LowPolyBuilder b(name, seed);
  b.tube(rings, sides, colours, capStart, capEnd, holes);
  return b.build();
}

// --- skin ------------------------------------------------------------------------

MeshHandle torso() {
  LowPolyBuilder b("ZombieTorso", 11);
  // From the waist up to the neck, the upper back hunched.
  b.tube({{{0, -0.03f, 0}, 0.150f, 0.105f}, {{0, 0.08f, 0.005f}, 0.155f, 0.110f}, {{0, 0.18f, 0.01f}, 0.185f, 0.120f},
          {{0, 0.25f, -0.01f}, 0.200f, 0.118f}, {{0, 0.30f, -0.02f}, 0.180f, 0.100f}, {{0, 0.335f, -0.015f}, 0.120f, 0.085f},
          {{0, 0.36f, -0.005f}, 0.068f, 0.060f}},
         8, {kFlesh, kFlesh, kFlesh, kFleshShadow}, true, true);
  b.paint({0.07f, 0.15f, 0.12f}, 0.045f, kGore);      // a bite in the belly
  // Painted after the gore because this smaller patch lies mostly inside it; in the other order
  // the gore would cover the bone.
  b.paint({0.09f, 0.17f, 0.13f}, 0.02f, kBone);       // ribs showing through it
  b.paint({-0.12f, 0.25f, -0.08f}, 0.06f, kBruise);
  return b.build();
}

MeshHandle pelvis() {
  return tubeMesh("ZombiePelvis", 12,
                  {{{0, -0.12f, 0}, 0.150f, 0.100f}, {{0, -0.02f, 0}, 0.165f, 0.110f}, {{0, 0.08f, 0}, 0.150f, 0.105f},
                   {{0, 0.14f, 0}, 0.145f, 0.100f}},
                  8, {kFleshShadow, kFlesh}, true, false);
}

// The neck's top is a stump: unseen inside the head, a wound once the head is shot off.
MeshHandle neck() {
  LowPolyBuilder b("ZombieNeck", 13);
  b.tube({{{0, -0.02f, 0}, 0.058f, 0.052f}, {{0, 0.10f, 0.005f}, 0.050f, 0.046f}}, 7, {kFlesh}, false, true);
  b.paint({0, 0.10f, 0.005f}, 0.045f, kGore);
  // Starts at 0.09, inside the neck that ends at 0.10, so its uncapped lower end stays hidden
  // while the tip stands 0.03 above the stump. It follows the gore paint so that the bone keeps
  // its own colour.
  b.tube({{{0, 0.09f, -0.01f}, 0.015f, 0.015f}, {{0, 0.13f, -0.01f}, 0.011f, 0.011f}}, 5, {kBone}, false, true);
  return b.build();
}

// A row of `count` teeth along x from -halfWidth to halfWidth, standing
// `height` high at `y` on the plane z = `front`.
void teeth(LowPolyBuilder& b, float y, float height, float front, float halfWidth, int count) {
  // Each tooth fills the middle 76% of its slot, leaving a 12% gap on both sides, and odd teeth
  // are a fifth shorter. The skull's five teeth over a half-width of 0.03 get slots of 0.012: the
  // first runs from -0.02856 to -0.01944.
  const float w = 2 * halfWidth / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float x0 = -halfWidth + w * (static_cast<float>(i) + 0.12f), x1 = x0 + w * 0.76f;
    const float h = height * (i % 2 ? 0.8f : 1.0f);
    b.quad({x0, y, front}, {x1, y, front}, {x1, y + h, front}, {x0, y + h, front}, kBone);
  }
}

// A long skull with a heavy brow, sunken cheeks and sockets, a rotted
// nose, a lipless mouth of upper teeth, hair in clumps or a torn scalp.
MeshHandle skull(bool hair) {
  // Both variants share the same rings and face; they differ in name, seed and the paint on the
  // scalp. Hair is colour on the skull's own faces, not extra geometry.
  LowPolyBuilder b(hair ? "ZombieSkullHair" : "ZombieSkullBald", hair ? 21 : 22);
  b.tube({{{0, 0.000f, -0.010f}, 0.050f, 0.050f}, {{0, 0.035f, 0.010f}, 0.075f, 0.080f}, {{0, 0.085f, 0.020f}, 0.092f, 0.105f},
          {{0, 0.125f, 0.022f}, 0.098f, 0.112f}, {{0, 0.150f, 0.012f}, 0.097f, 0.108f}, {{0, 0.200f, -0.005f}, 0.090f, 0.104f},
          {{0, 0.245f, -0.015f}, 0.065f, 0.080f}, {{0, 0.265f, -0.020f}, 0.025f, 0.030f}},
         12, {kFleshShadow, kFlesh, kFlesh, kFlesh, kFlesh, kFleshShadow}, true, true);
  // Sockets: the faces round each eye, deep dark; the mouth below the nose.
  b.paint({-0.046f, 0.105f, 0.112f}, 0.024f, kSocket);
  b.paint({0.046f, 0.105f, 0.112f}, 0.024f, kSocket);
  b.paint({0, 0.06f, 0.104f}, 0.03f, kSocket);
  b.paint({0.07f, 0.06f, 0.07f}, 0.025f, kGore);  // a torn cheek
  // The nose, rotted to a dark stub.
  const Color stub{0.28f, 0.2f, 0.17f, 1};
  b.triangle({0, 0.082f, 0.131f}, {-0.013f, 0.079f, 0.116f}, {0, 0.108f, 0.12f}, stub);
  b.triangle({0, 0.082f, 0.131f}, {0, 0.108f, 0.12f}, {0.013f, 0.079f, 0.116f}, stub);
  // The underside takes the socket colour, which makes it read as an open nostril below the
  // lighter stub.
  b.triangle({0, 0.082f, 0.131f}, {0.013f, 0.079f, 0.116f}, {-0.013f, 0.079f, 0.116f}, kSocket);
  teeth(b, 0.047f, 0.014f, 0.106f, 0.03f, 5);
  if (hair) {
    for (const Vec3& clump : {Vec3(0, 0.25f, -0.03f), Vec3(-0.07f, 0.2f, -0.04f), Vec3(0.06f, 0.21f, -0.06f),
                              Vec3(0, 0.19f, -0.1f), Vec3(-0.03f, 0.23f, 0.04f)})
      b.paint(clump, 0.05f, kHair);
  } else {
    b.paint({0.05f, 0.22f, 0.04f}, 0.035f, kGore);
  }
  return b.build();
}

// Modelled in the head bone's frame, since it has no bone of its own and moves stiffly with the
// skull. It is a separate mesh so that a look can leave it out.
MeshHandle jaw() {
  LowPolyBuilder b("ZombieJaw", 23);
  b.tube({{{0, 0.042f, 0.035f}, 0.072f, 0.068f}, {{0, 0.018f, 0.05f}, 0.062f, 0.062f}, {{0, -0.008f, 0.062f}, 0.036f, 0.042f}},
         10, {kFleshShadow, kFleshShadow}, true, true);
  // These reach from 0.030 to 0.043 and the skull's upper row starts at 0.047, so a gap of 0.004
  // remains between the rows. Moving either row means checking the other.
  teeth(b, 0.030f, 0.013f, 0.107f, 0.026f, 4);  // lower teeth
  return b.build();
}

// Two pale eyes deep in the sockets, drawn with the glowing eye material.
MeshHandle eyes() {
  LowPolyBuilder b("ZombieEyes", 24);
  b.grain = 0;
  for (const float x : {-0.046f, 0.046f}) {
    // At this x and y the skull's rings put its surface at a z of about 0.116, so 0.117 sets the
    // quads just in front of it. Reshape the skull there and this depth must follow, or the eyes
    // sink in or float.
    const float s = 0.008f, z = 0.117f, y = 0.105f;
    b.quad({x - s, y - s * 0.7f, z}, {x + s, y - s * 0.7f, z}, {x + s, y + s * 0.7f, z}, {x - s, y + s * 0.7f, z}, kEye);
  }
  return b.build();
}

// One mesh serves both arms without mirroring, so the wound is on the +x side of either arm.
MeshHandle upperArm() {
  LowPolyBuilder b("ZombieUpperArm", 31);
  b.tube({{{0, 0.035f, 0}, 0.038f, 0.042f}, {{0, -0.02f, 0}, 0.058f, 0.060f}, {{0, -0.15f, 0.005f}, 0.053f, 0.056f},
          {{0, -0.29f, 0}, 0.045f, 0.047f}},
         kLimbSides, {kFlesh}, true, true);
  b.paint({0.05f, -0.17f, 0.03f}, 0.04f, kGore);
  return b.build();
}

MeshHandle forearm() {
  LowPolyBuilder b("ZombieForearm", 32);
  b.tube({{{0, 0.01f, 0}, 0.047f, 0.047f}, {{0, -0.12f, 0.005f}, 0.046f, 0.050f}, {{0, -0.26f, 0}, 0.034f, 0.036f}},
         kLimbSides, {kFlesh, kFleshShadow}, true, true);
  b.paint({-0.03f, -0.1f, -0.04f}, 0.04f, kBruise);
  return b.build();
}

// A bony hand ending in torn, clawed fingers.
MeshHandle hand() {
  return tubeMesh("ZombieHand", 33,
                  {{{0, 0.0f, 0}, 0.036f, 0.022f}, {{0, -0.08f, 0.005f}, 0.046f, 0.020f}, {{0, -0.17f, 0.01f}, 0.038f, 0.014f, 0.025f}},
                  6, {kFlesh, kFleshShadow, kNail}, true, true);
}

MeshHandle thigh() {
  return tubeMesh("ZombieThigh", 41,
                  {{{0, 0.02f, 0}, 0.080f, 0.085f}, {{0, -0.2f, 0.005f}, 0.072f, 0.075f}, {{0, -0.39f, 0}, 0.055f, 0.058f}},
                  kLimbSides, {kFlesh}, true, true);
}

MeshHandle shin() {
  LowPolyBuilder b("ZombieShin", 42);
  b.tube({{{0, 0.0f, 0}, 0.056f, 0.058f}, {{0, -0.12f, -0.01f}, 0.055f, 0.060f}, {{0, -0.38f, 0}, 0.038f, 0.040f}},
         kLimbSides, {kFlesh, kFleshShadow}, true, true);
  b.paint({0.02f, -0.2f, 0.05f}, 0.045f, kGore);
  return b.build();
}

// A foot, or the shoe over it: a wedge from the ankle forward to the toes.
MeshHandle foot(const char* name, float grow, const Color& colour) {
  // The bare sole lies at y = -0.08, matching the ankle height at which ZombieClips plants the
  // feet. A positive `grow` widens every ring and lowers the sole by 0.3 of it: 0.0036 for the
  // shoe's 0.012.
  return tubeMesh(name, 43,
                  {{{0, -0.08f - grow * 0.3f, 0.055f}, 0.045f + grow, 0.115f + grow}, {{0, -0.03f, 0.03f}, 0.042f + grow, 0.08f + grow},
                   {{0, 0.01f, 0}, 0.036f + grow, 0.045f + grow}},
                  6, {colour}, true, true);
}

// Takes the upper arm's place on the same bone. The flesh ends at -0.07 and the bone starts inside
// it at -0.06, then sticks out to -0.1.
MeshHandle armStump() {
  LowPolyBuilder b("ZombieArmStump", 34);
  b.tube({{{0, 0.02f, 0}, 0.062f, 0.062f}, {{0, -0.07f, 0}, 0.058f, 0.060f, 0.02f}}, kLimbSides, {kFlesh, kGore}, true, true);
  b.paint({0, -0.07f, 0}, 0.05f, kGore);
  b.tube({{{0, -0.06f, 0}, 0.014f, 0.014f}, {{0, -0.1f, 0.005f}, 0.011f, 0.011f}}, 5, {kBone}, false, true);
  return b.build();
}

// --- cloth: shells a little larger than the skin, torn and stained ------------------

MeshHandle shirt(bool ragged) {
  // Cloth must stay outside the skin it covers: at y = 0.18 the torso measures 0.185 by 0.120 and
  // the shirt 0.199 by 0.134, a clearance of 0.014. Widening the torso without the shirt lets skin
  // poke through.
  LowPolyBuilder b(ragged ? "ShirtRagged" : "ShirtTorn", ragged ? 51 : 52);
  // The ragged shirt ends 0.11 higher than the torn one and so bares the waist.
  const float hem = ragged ? 0.07f : -0.04f;
  b.tube({{{0, hem, 0.0f}, 0.166f, 0.120f, ragged ? 0.05f : 0.04f}, {{0, 0.08f, 0.005f}, 0.170f, 0.124f},
          {{0, 0.18f, 0.01f}, 0.199f, 0.134f}, {{0, 0.26f, -0.01f}, 0.218f, 0.128f}, {{0, 0.315f, -0.02f}, 0.200f, 0.111f},
          {{0, 0.35f, -0.005f}, 0.090f, 0.078f}},
         8, {kClothDirt, kCloth, kCloth, kCloth}, false, false, ragged ? 0.22f : 0.1f);
  // Sits over the bite painted on the torso, so the wound and the stain on the cloth line up.
  b.paint({0.06f, 0.16f, 0.13f}, 0.06f, kStain);
  b.paint({-0.1f, 0.05f, 0.1f}, 0.06f, kClothDirt);
  return b.build();
}

// Split at the elbow because each piece follows one rigid bone. The upper piece alone makes a
// short sleeve: it stops at -0.17 while the arm runs on to -0.29.
MeshHandle sleeve(bool lower) {
  if (lower)
    return tubeMesh("SleeveLower", 54, {{{0, 0.015f, 0}, 0.055f, 0.056f}, {{0, -0.14f, 0.005f}, 0.053f, 0.057f, 0.03f}},
                    kLimbSides, {kCloth, kClothDirt}, false, false, 0.1f);
  return tubeMesh("SleeveUpper", 53,
                  {{{0, 0.045f, 0}, 0.046f, 0.050f}, {{0, -0.02f, 0}, 0.066f, 0.068f}, {{0, -0.17f, 0.005f}, 0.062f, 0.064f, 0.03f}},
                  kLimbSides, {kCloth, kCloth, kClothDirt}, false, false, 0.08f);
}

MeshHandle trousersSeat() {
  return tubeMesh("TrousersSeat", 61,
                  {{{0, -0.14f, 0}, 0.165f, 0.112f}, {{0, -0.02f, 0}, 0.178f, 0.120f}, {{0, 0.09f, 0}, 0.165f, 0.115f},
                   {{0, 0.15f, 0}, 0.158f, 0.110f}},
                  8, {kClothDirt, kCloth}, false, false);
}

// The thigh piece reaches down to -0.41, just past the knee at 0.40, so cloth covers the joint.
// The shin piece stops at -0.33 while the shin goes on to -0.38, leaving skin bare above the foot.
MeshHandle trouserLeg(bool lower) {
  if (lower)
    return tubeMesh("TrouserShin", 63,
                    {{{0, 0.0f, 0}, 0.064f, 0.066f}, {{0, -0.2f, -0.01f}, 0.061f, 0.065f}, {{0, -0.33f, 0}, 0.057f, 0.059f, 0.04f}},
                    kLimbSides, {kCloth, kClothDirt}, false, false, 0.06f);
  LowPolyBuilder b("TrouserThigh", 62);
  b.tube({{{0, 0.03f, 0}, 0.089f, 0.094f}, {{0, -0.2f, 0.005f}, 0.081f, 0.084f}, {{0, -0.41f, 0}, 0.065f, 0.067f}}, kLimbSides,
         {kCloth}, false, false, 0.05f);
  b.paint({0.05f, -0.3f, 0.06f}, 0.06f, kStain);
  return b.build();
}

// --- the shared set, made once -----------------------------------------------------

struct PartMeshes {
  // The content:: prefix is needed because inside the struct a plain `torso` would name the member
  // being initialised, not the function.
  MeshHandle torso = content::torso(), pelvis = content::pelvis(), neck = content::neck();
  MeshHandle skullHair = skull(true), skullBald = skull(false), jaw = content::jaw(), eyes = content::eyes();
  MeshHandle upperArm = content::upperArm(), forearm = content::forearm(), hand = content::hand();
  MeshHandle thigh = content::thigh(), shin = content::shin(), armStump = content::armStump();
  MeshHandle bareFoot = foot("ZombieFoot", 0, kFlesh), shoe = foot("Shoe", 0.012f, kCloth);
  MeshHandle shirtTorn = shirt(false), shirtRagged = shirt(true);
  MeshHandle sleeveUpper = sleeve(false), sleeveLower = sleeve(true);
  MeshHandle seat = trousersSeat(), trouserThigh = trouserLeg(false), trouserShin = trouserLeg(true);
};

// Every mesh is made together on the first call, even those no look ends up using. The language
// runs this initialiser once, also when several threads arrive first.
const PartMeshes& meshes() {
  static const PartMeshes m;
  return m;
}

// --- materials: small palettes, shared by every zombie ------------------------------

Material named(const char* name, Color c) { return makeMaterial(name, c); }

// makeLook picks an index below 5 for this list and below 3 for the trousers, both written as
// plain numbers. A longer palette needs the matching number raised to be used in full; a shorter
// one would be indexed past its end.
const std::vector<Material>& shirtColours() {
  static const std::vector<Material> m = {
      named("ShirtDenim", {0.24f, 0.30f, 0.40f, 1}), named("ShirtDirtyWhite", {0.62f, 0.60f, 0.54f, 1}),
      named("ShirtFlannel", {0.46f, 0.13f, 0.10f, 1}), named("ShirtOlive", {0.30f, 0.33f, 0.20f, 1}),
      named("ShirtCharcoal", {0.14f, 0.14f, 0.15f, 1})};
  return m;
}

const std::vector<Material>& trouserColours() {
  static const std::vector<Material> m = {named("TrousersJeans", {0.17f, 0.21f, 0.31f, 1}),
                                          named("TrousersKhaki", {0.40f, 0.36f, 0.26f, 1}),
                                          named("TrousersBlack", {0.10f, 0.10f, 0.11f, 1})};
  return m;
}

// White, so the painted flesh and the look's tint set the skin's colour and one material can serve
// all tones.
Material skinMaterial() {
  static const Material m = named("ZombieSkin", Color::white());
  return m;
}

Material leatherMaterial() {
  static const Material m = named("ZombieLeather", {0.16f, 0.13f, 0.10f, 1});
  return m;
}

Material eyeMaterial() {
  static const Material m = [] {
    // The emission is set inside the static's initialiser, so the shared material is complete
    // before any look receives it.
    Material e = named("ZombieEyes", {0.85f, 0.80f, 0.45f, 1});
    e->emission = {0.45f, 0.38f, 0.12f, 1};
    return e;
  }();
  return m;
}

// Skin tones as tints: grey-green, sallow, ashen, dark and bruised blue.
const Color kSkinTones[] = {{1.0f, 1.0f, 1.0f, 1}, {1.0f, 0.94f, 0.76f, 1}, {0.86f, 0.86f, 0.88f, 1},
                            {0.64f, 0.58f, 0.52f, 1}, {0.80f, 0.86f, 0.95f, 1}};

// --- one look --------------------------------------------------------------------

struct Dealer {
  // The whole state of the generator, advanced by every draw; copying a Dealer would make both
  // copies repeat the same sequence.
  std::uint32_t state;
  std::uint32_t next() {
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator, which wraps at 2^32, repeat after short periods, so the
    // lowest eight are dropped.
    return state >> 8;
  }
  // Covers 0 to 1 with both ends included, in steps of 1/65535.
  float unit() { return static_cast<float>(next() & 0xFFFF) / 65535.0f; }
  // Gives 0 to n - 1; n must be positive, as a remainder by zero is undefined.
  int pick(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
  bool chance(float p) { return unit() < p; }
};

ZombieLook makeLook(Dealer& dice) {
  const PartMeshes& m = meshes();
  ZombieLook look;
  // Braces evaluate left to right, which fixes the order of the two draws. The first figure falls
  // between 0.955 and 1.035, the second between 0.92 and 1.12.
  look.proportions = {0.955f + 0.08f * dice.unit(), 0.92f + 0.2f * dice.unit()};
  // The proportions must be set before the skeleton is made from them, and the skeleton before the
  // controller, which measures its gaits on it.
  look.skeleton = zombieSkeleton(look.proportions);
  look.controller = zombieController(look.skeleton);
  look.tint = kSkinTones[dice.pick(5)];
  // The order must match ZombieMaterial, since each part refers to its material by index in this
  // list.
  look.materials = {skinMaterial(), shirtColours()[static_cast<std::size_t>(dice.pick(5))],
                    trouserColours()[static_cast<std::size_t>(dice.pick(3))], leatherMaterial(), eyeMaterial()};
  look.missingJaw = dice.chance(0.15f);
  // The side is drawn only when the first chance succeeds, so a look uses a varying number of
  // draws. Changing 0.12 can therefore shift everything dealt later, in this look and the
  // following ones.
  look.missingArm = dice.chance(0.12f) ? (dice.chance(0.5f) ? -1 : 1) : 0;
  const int shirtKind = dice.pick(4);     // bare chest, torn, ragged, torn with long sleeves
  const int tornLeg = dice.chance(0.35f) ? (dice.chance(0.5f) ? -1 : 1) : 0;
  const int bareFoot = dice.chance(0.3f) ? (dice.chance(0.5f) ? -1 : 1) : 0;
  const bool hair = dice.chance(0.6f);

  auto model = std::make_shared<RigidModel>();
  model->name = "Zombie";
  model->boneCount = look.skeleton->boneCount();
  const Proportions p = look.proportions;
  // Scaling each part lets all builds share the same meshes. It uses the proportions the skeleton
  // was made from, so parts and bone spacing grow together.
  const glm::mat4 size = glm::scale(glm::mat4(1.0f), Vec3(p.build, p.height, p.build));
  // Clothes hug the limbs they cover and the eyes sit in the skull: the
  // body under them casts their shadow.
  auto part = [&](const char* bone, const MeshHandle& mesh, int material, bool castShadows = true) {
    model->parts.push_back({look.skeleton->find(bone), mesh, size, material, castShadows});
  };
  part(kHips, m.pelvis, kSkin);
  part(kHips, m.seat, kTrousers, false);
  part(kChest, m.torso, kSkin);
  if (shirtKind > 0) part(kChest, shirtKind == 2 ? m.shirtRagged : m.shirtTorn, kShirt, false);
  part(kNeck, m.neck, kSkin);
  part(kHead, hair ? m.skullHair : m.skullBald, kSkin);
  part(kHead, m.eyes, kEyes, false);
  if (!look.missingJaw) part(kHead, m.jaw, kSkin);
  // Sides are coded as in missingArm, tornLeg and bareFoot, so their 0 for "none" matches neither
  // pass.
  for (const int side : {-1, 1}) {
    const bool left = side < 0;
    // A lost arm also drops its forearm, hand and sleeves, whatever the shirt.
    if (look.missingArm == side) {
      part(left ? kLeftUpperArm : kRightUpperArm, m.armStump, kSkin);
    } else {
      part(left ? kLeftUpperArm : kRightUpperArm, m.upperArm, kSkin);
      part(left ? kLeftForearm : kRightForearm, m.forearm, kSkin);
      part(left ? kLeftHand : kRightHand, m.hand, kSkin);
      if (shirtKind == 1 || shirtKind == 3) part(left ? kLeftUpperArm : kRightUpperArm, m.sleeveUpper, kShirt, false);
      if (shirtKind == 3) part(left ? kLeftForearm : kRightForearm, m.sleeveLower, kShirt, false);
    }
    part(left ? kLeftThigh : kRightThigh, m.thigh, kSkin);
    part(left ? kLeftThigh : kRightThigh, m.trouserThigh, kTrousers, false);
    part(left ? kLeftShin : kRightShin, m.shin, kSkin);
    if (tornLeg != side) part(left ? kLeftShin : kRightShin, m.trouserShin, kTrousers, false);
    // The shoe replaces the foot instead of covering it, so unlike the other clothes it keeps its
    // shadow.
    part(left ? kLeftFoot : kRightFoot, bareFoot == side ? m.bareFoot : m.shoe, bareFoot == side ? kSkin : kLeather);
  }
  look.model = std::move(model);
  return look;
}

std::vector<ZombieLook> makeDeck() {
  // One generator runs through all the looks, so each depends on the draws before it. Lengthening
  // the deck leaves the first 24 as they are, though zombieLook would then deal them in another
  // order.
  Dealer dice{0x5eed2b0du};
  std::vector<ZombieLook> deck;
  for (int i = 0; i < 24; ++i) deck.push_back(makeLook(dice));
  return deck;
}

}  // namespace

const std::vector<ZombieLook>& zombieLooks() {
  static const std::vector<ZombieLook> deck = makeDeck();
  return deck;
}

// Draws 0, 1, 2, 3 and 4 give looks 0, 7, 14, 21 and 4, the last from 28 % 24. A deck whose size
// is a multiple of 7 would break this, reaching only a seventh of its looks. The returned
// reference stays valid until the program's statics are destroyed.
const ZombieLook& zombieLook(std::uint32_t draw) {
  const std::vector<ZombieLook>& deck = zombieLooks();
  // A stride prime to the deck's size visits every look before repeating one.
  return deck[(draw * 7u) % deck.size()];
}

}  // namespace rw::content
