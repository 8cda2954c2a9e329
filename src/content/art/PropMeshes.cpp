/*
 * Models scenery and cover out of coloured boxes, tapered boxes, prisms and single quads. Each
 * builder function fills a Parts, which turns what it is given into the prop's frame and passes it
 * to a MeshBuilder, and returns the finished mesh; helpers such as drum() and crateParts() add to
 * a Parts so that several props can share a shape. The kProps table ties each Prop to a name, a
 * surface and a builder, and the public lookups go through it. Variation comes from fixed hashes,
 * so a prop looks the same on every build.
 */
#include "content/art/PropMeshes.h"

#include <cmath>
#include <functional>

#include "content/art/NoiseField.h"
#include "platform/render/MeshBuilder.h"

namespace rw::content::art {
namespace {

// Vertex colours multiply the surface's texture and the material's colour.
const Color kPlain{1, 1, 1, 1};
// Greys below one only darken, so the same kDim reads as dark wood on a crate and as dark metal on
// a drum.
const Color kDim{0.62f, 0.62f, 0.62f, 1};
const Color kDark{0.3f, 0.3f, 0.3f, 1};
const Color kSoot{0.16f, 0.15f, 0.14f, 1};
const Color kRubber{0.1f, 0.1f, 0.1f, 1};
const Color kGlass{0.07f, 0.08f, 0.09f, 1};
const Color kChrome{0.85f, 0.85f, 0.88f, 1};
const Color kRust{0.75f, 0.45f, 0.3f, 1};
const Color kCardboard{0.95f, 0.72f, 0.5f, 1};
const Color kSafety{1.0f, 0.55f, 0.15f, 1};
const Color kLit{1, 1, 1, 1};

// Alpha stays as it was: tone(kRubber, 0.4f) gives 0.04 in each colour channel.
Color tone(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Parts placed in a frame that may be turned (a wall built along x, then
// turned to run along z).
class Parts {
 public:
  // Yaw is in degrees, and the frame turns about the origin, not about the prop's middle.
  explicit Parts(const char* name, float yaw = 0) : Parts(name, math::euler(0, yaw, 0)) {}
  Parts(const char* name, const Quat& turn) : b_(name), turn_(turn) {}
  // The piece's own rotation r applies first, about its centre, then the frame's turn. The centre
  // goes through the same turn, so a whole prop swings round as one body.
  Parts& box(Vec3 c, Vec3 size, const Color& color = kPlain, const Quat& r = math::identity()) {
    b_.box(at(c), size, color, turn_ * r);
    return *this;
  }
  // `top` is the size of the top face as shares of the base: {1.2f, 1} flares the piece out by a
  // fifth along x.
  Parts& tapered(Vec3 c, Vec3 size, Vec2 top, const Color& color = kPlain, const Quat& r = math::identity()) {
    b_.taperedBox(at(c), size, top, color, turn_ * r);
    return *this;
  }
  Parts& prism(Vec3 c, float radius, float topRadius, float height, int sides, const Color& color = kPlain,
               const Quat& r = math::identity()) {
    b_.prism(at(c), radius, topRadius, height, sides, color, turn_ * r);
    return *this;
  }
  // A prism lying along x (wheels, pipes, tyres on their side).
  Parts& rod(Vec3 c, float radius, float length, int sides, const Color& color = kPlain) {
    // A prism's height runs along y, so a quarter turn about z lays it along x.
    return prism(c, radius, radius, length, sides, color, math::euler(0, 0, 90));
  }
  Parts& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Color& color = kPlain) {
    b_.quad(at(a), at(b), at(c), at(d), color);
    return *this;
  }
  MeshHandle build() { return b_.build(); }

 private:
  Vec3 at(Vec3 c) const { return turn_ * c; }
  MeshBuilder b_;
  Quat turn_;
};

Quat yawed(float deg) { return math::euler(0, deg, 0); }
Quat tilted(float x, float y = 0, float z = 0) { return math::euler(x, y, z); }

// A drum: staves, two rolling hoops and the rims; `open` cuts the lid off
// and burns the top for a fire.
void drum(Parts& p, Vec3 base, bool open) {
  // Everything is offset from `base`, the middle of the drum's foot. The body runs from 0.01 to
  // 0.99 and the rim from 0.97 to 1.0, wider by 1 cm so that it covers the body's upper edge.
  p.prism(base + Vec3(0, 0.5f, 0), 0.29f, 0.29f, 0.98f, 12);
  for (float y : {0.33f, 0.66f}) p.prism(base + Vec3(0, y, 0), 0.3f, 0.3f, 0.035f, 12, kDim);
  p.prism(base + Vec3(0, 0.985f, 0), 0.3f, 0.3f, 0.03f, 12, kDim);
  if (open) {
    p.prism(base + Vec3(0, 0.96f, 0), 0.27f, 0.27f, 0.02f, 12, kSoot);  // the embers' ash
    for (int i = 0; i < 6; ++i) {
      // 1.047 radians is a sixth of a turn, so six scorch marks go round the drum; the same angle
      // used as yaw turns each one's flat side outwards.
      const float a = float(i) * 1.047f;
      p.box(base + Vec3(0.29f * std::sin(a), 0.82f, 0.29f * std::cos(a)), {0.06f, 0.06f, 0.02f}, kSoot, yawed(glm::degrees(a)));
    }
  } else {
    p.prism(base + Vec3(0.12f, 1.0f, 0.08f), 0.04f, 0.04f, 0.02f, 6, kDim);  // the bung
  }
}

MeshHandle barrel() {
  Parts p("Barrel");
  drum(p, {0, 0, 0}, false);
  return p.build();
}

MeshHandle burnBarrel() {
  Parts p("BurnBarrel");
  drum(p, {0, 0, 0}, true);
  return p.build();
}

// A plank crate: the box, boards standing proud along its edges, a brace
// across two faces. Fills `size` around `centre`.
void crateParts(Parts& p, Vec3 centre, Vec3 size) {
  // For a crate of 1 m the core is 0.88 wide and the edge boards, 0.12 thick, are centred at 0.44,
  // so their outer faces land exactly on the given size. Each side has to be longer than 4 * t, or
  // the rails between the posts would have no length left.
  const Vec3 h = size * 0.5f;
  const float t = 0.06f;  // board thickness
  p.box(centre, size - Vec3(2 * t), kDim);
  for (int sx : {-1, 1})
    for (int sz : {-1, 1}) p.box(centre + Vec3(float(sx) * (h.x - t), 0, float(sz) * (h.z - t)), {2 * t, size.y, 2 * t});
  // Rails are shortened by 4 * t, the width of two posts, so they meet the posts without
  // overlapping them.
  for (int sy : {-1, 1})
    for (int sz : {-1, 1}) p.box(centre + Vec3(0, float(sy) * (h.y - t), float(sz) * (h.z - t)), {size.x - 4 * t, 2 * t, 2 * t});
  for (int sy : {-1, 1})
    for (int sx : {-1, 1}) p.box(centre + Vec3(float(sx) * (h.x - t), float(sy) * (h.y - t), 0), {2 * t, 2 * t, size.z - 4 * t});
  // The brace on the front and back.
  const float diagonal = std::atan2(size.y - 4 * t, size.x - 4 * t);
  // The sign of sz flips the tilt, so both faces show the same slant to someone standing before
  // them. The brace fills the depth between the core's face and the boards' outer face, flush with
  // the boards.
  for (int sz : {-1, 1})
    p.box(centre + Vec3(0, 0, float(sz) * (h.z - t * 0.5f)), {std::hypot(size.x, size.y) - 6 * t, 0.12f, t},
          kPlain, tilted(0, 0, glm::degrees(diagonal) * float(sz)));
}

MeshHandle crate() {
  Parts p("Crate");
  // Lifted by half its height to stand on y = 0.
  crateParts(p, {0, 0.5f, 0}, Vec3(1));
  return p.build();
}

// The front points along +z, and heights are measured from the ground at y = 0.
MeshHandle wreckedCar() {
  Parts p("WreckedCar");
  // Body on flattened tyres, a crumpled bonnet, the glass gone dark.
  p.box({0, 0.56f, 0}, {1.74f, 0.5f, 4.1f});
  p.tapered({0, 0.86f, 1.4f}, {1.66f, 0.12f, 1.25f}, {0.97f, 0.9f}, kPlain, tilted(-4, 0, 3));
  p.box({0, 0.86f, -1.6f}, {1.68f, 0.12f, 0.9f}, kPlain);
  p.tapered({0, 1.12f, -0.25f}, {1.6f, 0.5f, 2.0f}, {0.85f, 0.72f}, kGlass);
  // Sunk 1 cm into the glass, whose top is at 1.37, so no slit opens under the roof.
  p.box({0, 1.385f, -0.3f}, {1.34f, 0.05f, 1.35f}, tone(kPlain, 0.8f));  // the roof
  for (int sx : {-1, 1}) {
    // The front and rear pillars tilt opposite ways, both leaning in towards the roof.
    p.box({float(sx) * 0.74f, 1.12f, 0.62f}, {0.07f, 0.52f, 0.08f}, kPlain, tilted(-35, 0, 0));    // windscreen pillar
    p.box({float(sx) * 0.72f, 1.12f, -0.35f}, {0.07f, 0.5f, 0.1f});                                 // middle pillar
    p.box({float(sx) * 0.74f, 1.12f, -1.13f}, {0.07f, 0.5f, 0.08f}, kPlain, tilted(30, 0, 0));     // rear pillar
    p.box({float(sx) * 0.875f, 0.56f, 0.0f}, {0.02f, 0.03f, 3.6f}, kChrome);                         // trim
    for (int sz : {-1, 1}) {
      // A radius of 0.3 with the centre at 0.27 puts the tyre 3 cm below the ground, which is what
      // makes it look flat.
      p.rod({float(sx) * 0.8f, 0.27f, float(sz) * 1.35f}, 0.3f, 0.26f, 10, kRubber);
      p.rod({float(sx) * 0.91f, 0.27f, float(sz) * 1.35f}, 0.14f, 0.02f, 8, kDim);
    }
  }
  p.box({0, 0.42f, 2.08f}, {1.78f, 0.18f, 0.06f}, kDark);   // bumpers
  p.box({0, 0.42f, -2.08f}, {1.78f, 0.18f, 0.06f}, kDark);
  for (int sx : {-1, 1}) p.box({float(sx) * 0.6f, 0.66f, 2.055f}, {0.3f, 0.12f, 0.02f}, kChrome);
  p.box({-0.5f, 0.62f, 0.2f}, {0.8f, 0.4f, 0.9f}, kSoot);  // a burnt-out seat seen through the glass
  return p.build();
}

void skipParts(Parts& p, Vec3 centre) {
  // Sides slope out to the rim; the rim and two lifting lugs a side.
  p.tapered(centre, {2.0f, 1.4f, 1.1f}, {1.2f, 1.0909f});
  p.quad(centre + Vec3(-1.16f, 0.66f, -0.56f), centre + Vec3(-1.16f, 0.66f, 0.56f), centre + Vec3(1.16f, 0.66f, 0.56f),
         centre + Vec3(1.16f, 0.66f, -0.56f), kSoot);  // the rubbish inside, just below the rim
  for (int sz : {-1, 1}) p.box(centre + Vec3(0, 0.64f, float(sz) * 0.56f), {2.36f, 0.12f, 0.08f}, kDim);
  for (int sx : {-1, 1}) {
    // The end rims are 1.04 long to fit between the side rims, whose inner faces are at 0.52.
    p.box(centre + Vec3(float(sx) * 1.12f, 0.64f, 0), {0.08f, 0.12f, 1.04f}, kDim);
    for (int sz : {-1, 1}) p.box(centre + Vec3(float(sx) * 0.65f, 0.15f, float(sz) * 0.5f), {0.14f, 0.25f, 0.12f}, kDark);
  }
}

MeshHandle skip() {
  Parts p("Skip");
  skipParts(p, {0, 0.7f, 0});
  return p.build();
}

void palletParts(Parts& p, Vec3 base, float yaw) {
  const Quat r = yawed(yaw);
  // The yaw has to turn both the offset and the board; with only one of them turned, the boards
  // would no longer line up as a pallet.
  auto place = [&](Vec3 c, Vec3 size) { p.box(base + r * c, size, kPlain, r); };
  for (float x : {-0.55f, 0.0f, 0.55f}) place({x, 0.07f, 0}, {0.1f, 0.08f, 1.0f});
  // The deck's upper face is at 0.1375, which is why palletStack() can step by 0.14 without
  // pallets cutting into each other.
  for (int i = 0; i < 7; ++i) place({0, 0.125f, -0.45f + 0.15f * float(i)}, {1.2f, 0.025f, 0.1f});
  for (float z : {-0.45f, 0.0f, 0.45f}) place({0, 0.015f, z}, {1.2f, 0.025f, 0.1f});
}

MeshHandle pallet() {
  Parts p("Pallet");
  palletParts(p, {0, 0, 0}, 0);
  return p.build();
}

MeshHandle palletStack() {
  Parts p("PalletStack");
  // Shifts cycle through -0.03, 0 and 0.03. Since 37 leaves 1 when divided by 9, the yaw creeps
  // from -4 to 1 degree up the six pallets.
  for (int i = 0; i < 6; ++i) palletParts(p, {0.03f * float(i % 3) - 0.03f, 0.14f * float(i), 0}, float((i * 37) % 9) - 4);
  return p.build();
}

MeshHandle tyreStack() {
  Parts p("TyreStack");
  for (int i = 0; i < 4; ++i) {
    // Steps of 0.235 for tyres 0.22 thick leave a 1.5 cm gap between them; the small shifts keep
    // the stack from looking machined.
    const Vec3 c(0.04f * float(i % 2), 0.12f + 0.235f * float(i), 0.03f * float(i % 3));
    p.prism(c, 0.36f, 0.36f, 0.22f, 12, kRubber);
    // The prism is solid, so a nearly black disc rising 4.5 mm over its top face stands for the
    // hole.
    p.prism(c + Vec3(0, 0.112f, 0), 0.2f, 0.2f, 0.005f, 10, tone(kRubber, 0.4f));  // the hole, seen from above
  }
  p.prism({0.55f, 0.36f, 0.2f}, 0.36f, 0.36f, 0.22f, 12, kRubber, tilted(0, 20, 78));  // one leaning on the stack
  return p.build();
}

MeshHandle sandbags() {
  Parts p("Sandbags");
  for (int row = 0; row < 4; ++row) {
    const float shift = row % 2 ? 0.3f : 0.0f;
    for (int i = 0; i < 4; ++i) {
      // Even rows lie at -0.9, -0.3, 0.3 and 0.9. Odd rows move by a net 0.15, so the joints do
      // not line up, and their fourth bag would be at 1.05; the test below drops it, leaving
      // three.
      const float x = -0.9f + 0.6f * float(i) + shift - (row % 2 ? 0.15f : 0.0f);
      if (std::abs(x) > 1.0f) continue;
      // Used only as a shade, between 0.92 and 1; the bag's size does not depend on it.
      const float bulge = 0.92f + 0.08f * hashUnit(std::uint32_t(row), std::uint32_t(i), 3u);
      // Bags shrink from 0.7 deep in the lowest row to 0.46 in the top one, so the wall narrows as
      // it rises.
      p.tapered({x, 0.11f + 0.21f * float(row), 0.05f * float(row % 2)}, {0.58f, 0.2f, 0.7f - 0.08f * float(row)}, {0.86f, 0.8f},
                tone(kPlain, bulge), yawed(float((row * 7 + i * 13) % 9) - 4));
    }
  }
  return p.build();
}

MeshHandle meshFence() {
  Parts p("MeshFence");
  for (float x : {-1.5f, 1.5f}) p.prism({x, 1.05f, 0}, 0.04f, 0.04f, 2.1f, 6, kDim);
  for (float y : {0.08f, 1.1f, 2.0f}) p.box({0, y, 0}, {3.0f, 0.04f, 0.04f}, kDim);
  // The count starts at 1 and stops at 14 because the posts stand where 0 and 15 would be. The
  // wires run from 0.08 to 2.0, the heights of the lowest and highest rail.
  for (int i = 1; i < 15; ++i) p.box({-1.5f + 0.2f * float(i), 1.04f, 0}, {0.012f, 1.92f, 0.012f});
  for (int i = 1; i < 10; ++i) p.box({0, 0.08f + 0.2f * float(i), 0}, {3.0f, 0.012f, 0.012f});
  return p.build();
}

MeshHandle plankFence() {
  Parts p("PlankFence");
  for (float x : {-1.45f, 0.0f, 1.45f}) p.box({x, 0.9f, -0.06f}, {0.1f, 1.8f, 0.1f}, kDim);
  for (float y : {0.4f, 1.5f}) p.box({0, y, -0.02f}, {3.0f, 0.1f, 0.04f}, kDim);
  for (int i = 0; i < 14; ++i) {
    if (i == 4 || i == 9) continue;  // boards gone
    // Boards are 1.7 to 1.85 high; using half of h as the centre's height below keeps each foot at
    // y = 0.
    const float h = 1.7f + 0.15f * hashUnit(std::uint32_t(i), 11u);
    // Steps of 0.215 for boards 0.19 wide leave gaps of 2.5 cm. Board 10 hangs 8 degrees askew,
    // turned about its own middle.
    p.box({-1.4f + 0.215f * float(i), h * 0.5f, 0.02f}, {0.19f, h, 0.025f}, tone(kPlain, 0.85f + 0.15f * hashUnit(std::uint32_t(i))),
          tilted(0, 0, i == 10 ? 8.0f : 0.0f));
  }
  return p.build();
}

MeshHandle jerseyBarrier() {
  Parts p("JerseyBarrier");
  // The lower block narrows from 0.6 to 0.36, the depth the upper one starts with, so the sides
  // meet without a step. Changing this share means changing the upper block's size too.
  p.tapered({0, 0.2f, 0}, {3.0f, 0.4f, 0.6f}, {1, 0.6f});
  p.tapered({0, 0.6f, 0}, {3.0f, 0.4f, 0.36f}, {1, 0.65f});
  // The upper block's side slopes by about 9 degrees, so a tilt of 10 lays the strips nearly flat
  // on it.
  p.box({-0.9f, 0.55f, 0.16f}, {0.6f, 0.12f, 0.02f}, kSafety, tilted(-10, 0, 0));
  p.box({0.9f, 0.55f, 0.16f}, {0.6f, 0.12f, 0.02f}, kSafety, tilted(-10, 0, 0));
  return p.build();
}

MeshHandle debris() {
  Parts p("Debris");
  for (int i = 0; i < 9; ++i) {
    // Each property has its own last number in the hash, so place, size, shade and tilt vary
    // independently. A radius drawn evenly from 0 to 0.7 crowds the chunks towards the middle of
    // the heap.
    const float a = hashUnit(std::uint32_t(i), 1u) * 6.283f, r = 0.7f * hashUnit(std::uint32_t(i), 2u);
    const float s = 0.18f + 0.3f * hashUnit(std::uint32_t(i), 3u);
    // The centre is at half the chunk's height of 0.6 * s, so an untilted chunk rests on the
    // ground.
    p.box({r * std::cos(a), s * 0.3f, r * std::sin(a)}, {s * 1.4f, s * 0.6f, s},
          tone(kPlain, 0.7f + 0.3f * hashUnit(std::uint32_t(i), 4u)),
          tilted(20 * hashUnit(std::uint32_t(i), 5u) - 10, glm::degrees(a), 25 * hashUnit(std::uint32_t(i), 6u) - 12));
  }
  for (int i = 0; i < 3; ++i)  // bars bent out of the rubble
    p.box({-0.3f + 0.3f * float(i), 0.2f, 0.1f * float(i)}, {0.02f, 0.02f, 0.9f}, kRust, tilted(-15 - 10 * float(i), 30.0f * float(i), 0));
  return p.build();
}

MeshHandle bin() {
  Parts p("Bin");
  p.tapered({0, 0.52f, 0}, {0.56f, 0.96f, 0.66f}, {1.08f, 1.06f});
  p.box({0, 1.03f, -0.02f}, {0.62f, 0.05f, 0.72f}, kDim, tilted(-6, 0, 0));  // the lid, not quite shut
  p.box({0, 0.98f, -0.38f}, {0.5f, 0.05f, 0.06f}, kDark);                      // the handle
  // Wheels of radius 0.09 centred at 0.09 just touch the ground, while the body starts at 0.04,
  // clear of it.
  for (int sx : {-1, 1}) p.rod({float(sx) * 0.25f, 0.09f, -0.3f}, 0.09f, 0.06f, 8, kRubber);
  return p.build();
}

MeshHandle acUnit() {
  Parts p("AcUnit");
  p.box({0, 0.45f, 0}, {1.2f, 0.9f, 0.8f});
  // Turned by 90 degrees so that the disc's axis runs along z; it stands 1 cm out from the front
  // face at 0.4.
  p.prism({0.18f, 0.45f, 0.405f}, 0.3f, 0.3f, 0.01f, 12, kSoot, tilted(90, 0, 0));  // the fan's grille
  for (int i = 0; i < 5; ++i) p.box({-0.42f, 0.2f + 0.12f * float(i), 0.405f}, {0.22f, 0.03f, 0.01f}, kDark);
  p.box({0, 0.04f, 0}, {1.3f, 0.08f, 0.9f}, kDark);  // the frame it stands on
  return p.build();
}

// Lays out a rack of the given size around `centre`. The seed decides which boxes stand on it, so
// the shelving prop and the cover wall share this code and still look different.
void shelvingParts(Parts& p, Vec3 centre, Vec3 size, std::uint32_t seed) {
  // Uprights at the ends and the middle, three shelves, boxes on them.
  const Vec3 h = size * 0.5f;
  for (float x : {-h.x + 0.05f, 0.0f, h.x - 0.05f})
    for (int sz : {-1, 1}) p.box(centre + Vec3(x, 0, float(sz) * (h.z - 0.04f)), {0.08f, size.y, 0.08f}, kSafety);
  for (int s = 0; s < 3; ++s) {
    // Dividing by 2.6 rather than 2 keeps the top shelf well below the tops of the uprights: on a
    // rack 2.4 high the shelves sit about 0.1, 0.95 and 1.79 above the foot, which leaves space
    // for boxes on the last.
    const float y = -h.y + 0.1f + float(s) * (size.y - 0.2f) / 2.6f;
    p.box(centre + Vec3(0, y, 0), {size.x, 0.06f, size.z}, kDim);
    float x = -h.x + 0.12f;
    // Fills the shelf from its -x end with slots 0.4 to 0.8 wide until half a metre or less is
    // left. A slot is never narrower than 0.4, so the loop ends.
    for (int k = 0; x < h.x - 0.5f; ++k) {
      const float w = 0.4f + 0.4f * hashUnit(seed, std::uint32_t(s), std::uint32_t(k));
      const float bh = 0.25f + 0.35f * hashUnit(seed + 1, std::uint32_t(s), std::uint32_t(k));
      // About a quarter of the slots stay empty, but x still moves on, which leaves a gap on the
      // shelf. The shade depends on the seed and k alone, so boxes with the same slot number match
      // from shelf to shelf.
      if (hashUnit(seed + 2, std::uint32_t(s), std::uint32_t(k)) > 0.25f)
        p.box(centre + Vec3(x + w * 0.5f, y + 0.03f + bh * 0.5f, 0), {w - 0.04f, bh, size.z - 0.2f},
              tone(kCardboard, 0.7f + 0.3f * hashUnit(seed + 3, std::uint32_t(k))));
      x += w;
    }
  }
}

MeshHandle shelving() {
  Parts p("Shelving");
  shelvingParts(p, {0, 1.2f, 0}, {3.0f, 2.4f, 0.9f}, 5);
  return p.build();
}

// The post, lampHead() and lampGlass() are drawn from one origin at the post's foot, so they line
// up when put at the same place.
MeshHandle lampPost() {
  Parts p("LampPost");
  p.prism({0, 0.3f, 0}, 0.16f, 0.13f, 0.6f, 8, kDark);
  p.prism({0, 3.15f, 0}, 0.09f, 0.06f, 5.5f, 8);
  return p.build();
}

MeshHandle lampHead() {
  Parts p("LampHead");
  p.box({0, 5.9f, 0.55f}, {0.06f, 0.06f, 1.2f}, kPlain, tilted(-8, 0, 0));  // the arm
  p.tapered({0, 5.92f, 1.2f}, {0.32f, 0.16f, 0.6f}, {0.7f, 0.8f});
  return p.build();
}

MeshHandle lampGlass() {
  Parts p("LampGlass");
  // Spans 5.82 to 5.84 and touches the underside of the lamp in lampHead(); when one moves, the
  // other has to follow.
  p.box({0, 5.83f, 1.2f}, {0.26f, 0.02f, 0.5f}, kLit);
  return p.build();
}

MeshHandle workLight() {
  Parts p("WorkLight");
  // The three legs share one centre and cross there. The 22 degree tilt spreads each foot about
  // 0.26 from the middle, and a centre at 0.665 keeps the feet just above the ground.
  for (int i = 0; i < 3; ++i) p.box({0, 0.665f, 0}, {0.03f, 1.4f, 0.03f}, kDark, tilted(22, 120.0f * float(i), 0));
  p.prism({0, 1.5f, 0}, 0.025f, 0.025f, 1.4f, 6, kDark);
  p.box({0, 2.25f, 0.05f}, {0.5f, 0.4f, 0.18f}, kSafety, tilted(25, 0, 0));  // the lamp, tipped down
  return p.build();
}

MeshHandle floodGlass() {
  Parts p("FloodGlass");
  // Uses the 25 degree tilt of the lamp in workLight() and is pushed out along it, to about 0.108
  // from the lamp's centre, where the lamp's front face is at 0.09. Changing the lamp's place or
  // tilt means changing this as well.
  p.box({0, 2.21f, 0.15f}, {0.42f, 0.32f, 0.02f}, kLit, tilted(25, 0, 0));
  return p.build();
}

MeshHandle hangingLamp() {
  Parts p("HangingLamp");
  // The origin is where cable and shade meet: the cable goes up 0.7 and the shade down 0.24, with
  // shadeGlass() lying just beneath it.
  p.box({0, 0.35f, 0}, {0.015f, 0.7f, 0.015f}, kDark);      // the cable from the truss
  p.prism({0, -0.12f, 0}, 0.42f, 0.1f, 0.24f, 10);          // the enamel shade
  return p.build();
}

MeshHandle shadeGlass() {
  Parts p("ShadeGlass");
  p.prism({0, -0.25f, 0}, 0.2f, 0.2f, 0.02f, 10, kLit);
  return p.build();
}

MeshHandle fanHousing() {
  Parts p("FanHousing");
  // Centred on the origin, as fanBlades() is. The frame's inner faces are 0.49 from the middle and
  // the blades reach about 0.44, so they clear it, turning between this back plate and the guard
  // at z = 0.1.
  p.box({0, 0, -0.12f}, {1.1f, 1.1f, 0.06f}, kDark);
  for (int sx : {-1, 1}) p.box({float(sx) * 0.52f, 0, 0}, {0.06f, 1.1f, 0.24f});
  for (int sy : {-1, 1}) p.box({0, float(sy) * 0.52f, 0}, {1.1f, 0.06f, 0.24f});
  p.box({0, 0, 0.1f}, {0.98f, 0.02f, 0.02f}, kDim);  // the guard across
  p.box({0, 0, 0.1f}, {0.02f, 0.98f, 0.02f}, kDim);
  return p.build();
}

MeshHandle fanBlades() {
  Parts p("FanBlades");
  p.prism({0, 0, 0}, 0.08f, 0.08f, 0.1f, 8, kDark, tilted(90, 0, 0));
  // The same turn of 72 degrees a step both places a blade and orients it; the 28 degree pitch
  // comes first, about the blade's own length. The inner end is at 0.07, inside the hub's radius
  // of 0.08, so blade and hub join.
  for (int i = 0; i < 5; ++i)
    p.box(math::euler(0, 0, 72.0f * float(i)) * Vec3(0, 0.25f, 0), {0.16f, 0.36f, 0.012f}, kPlain,
          math::euler(0, 0, 72.0f * float(i)) * tilted(0, 28, 0));
  return p.build();
}

MeshHandle signPole() {
  Parts p("SignPole");
  p.prism({0, 3.5f, 0}, 0.12f, 0.1f, 7.0f, 8, kDark);
  p.prism({0, 7.05f, 0}, 0.2f, 0.2f, 0.1f, 8);
  return p.build();
}

// Turners are built lying down, their turning axis along +z (the forward
// that Twist turns about): their object stands them up.
const Quat kLyingDown = math::euler(90, 0, 0);

MeshHandle signBoard() {
  // Coordinates below are written as for an upright board; the frame's turn then carries y over to
  // +z.
  Parts p("SignBoard", kLyingDown);
  p.box({0, 0.9f, 0}, {2.6f, 1.6f, 0.2f});
  // Layers step outwards on each side: the board ends at 0.1, the panel at 0.11 and the bar at
  // 0.115, so no two front faces share a plane and flicker. Both sides are alike, so the sign
  // reads the same from either as it turns.
  p.box({0, 0.9f, 0.105f}, {2.3f, 1.3f, 0.01f}, kSafety);
  p.box({0, 0.9f, -0.105f}, {2.3f, 1.3f, 0.01f}, kSafety);
  p.box({0, 0.9f, 0.11f}, {1.6f, 0.22f, 0.01f}, kDark);  // the words, worn to a bar
  p.box({0, 0.9f, -0.11f}, {1.6f, 0.22f, 0.01f}, kDark);
  return p.build();
}

MeshHandle shutter() {
  Parts p("Shutter");
  p.box({0, 1.3f, 0.06f}, {3.0f, 2.6f, 0.06f});
  // Sits on the curtain's upper edge at 2.6 and reaches 0.3 out from the plane z = 0.
  p.box({0, 2.78f, 0.15f}, {3.2f, 0.36f, 0.3f}, kDim);  // the roller's box
  for (int sx : {-1, 1}) p.box({float(sx) * 1.55f, 1.3f, 0.08f}, {0.1f, 2.6f, 0.14f}, kDark);
  p.box({0, 0.1f, 0.1f}, {3.0f, 0.06f, 0.06f}, kDark);  // the bottom rail
  return p.build();
}

MeshHandle pipeRun() {
  Parts p("PipeRun");
  // The upper pipe is thicker, 0.10 against 0.07, so it is set further out, at 0.18 against 0.14.
  // Both stay clear of the plane z = 0, where the brackets begin.
  for (int k = 0; k < 2; ++k) p.rod({0, 0.0f + 0.22f * float(k), 0.14f + 0.04f * float(k)}, 0.07f + 0.03f * float(k), 6.0f, 8);
  for (int i = 0; i < 4; ++i) p.box({-2.7f + 1.8f * float(i), 0.1f, 0.06f}, {0.06f, 0.5f, 0.12f}, kDark);
  p.rod({-1.2f, 0.0f, 0.14f}, 0.085f, 0.12f, 8, kDim);  // a joint
  return p.build();
}

MeshHandle railing() {
  Parts p("Railing");
  // The end value is included: five posts, from -3 to 3 in steps of 1.5, put one at each end of
  // the rails.
  for (int i = 0; i <= 4; ++i) p.box({-3.0f + 1.5f * float(i), 0.55f, 0}, {0.05f, 1.1f, 0.05f});
  p.box({0, 1.1f, 0}, {6.0f, 0.05f, 0.07f});
  p.box({0, 0.55f, 0}, {6.0f, 0.035f, 0.035f});
  return p.build();
}

MeshHandle container() {
  Parts p("Container");
  // The corner posts below reach 1 cm past these walls, so their faces do not coincide; the door
  // bars mark the +x end only.
  p.box({0, 1.3f, 0}, {6.0f, 2.6f, 2.4f});
  for (int sx : {-1, 1})
    for (int sz : {-1, 1}) p.box({float(sx) * 2.95f, 1.3f, float(sz) * 1.15f}, {0.12f, 2.62f, 0.12f}, kDark);
  for (int i = 0; i < 4; ++i) p.box({3.01f, 1.3f, -0.6f + 0.4f * float(i)}, {0.03f, 2.4f, 0.04f}, kDim);  // door bars
  return p.build();
}

MeshHandle waterTank() {
  Parts p("WaterTank");
  for (int sx : {-1, 1})
    for (int sz : {-1, 1}) p.box({float(sx) * 1.1f, 1.5f, float(sz) * 1.1f}, {0.14f, 3.0f, 0.14f}, kDark);
  p.box({0, 1.5f, 0}, {2.3f, 0.1f, 0.1f}, kDark, tilted(0, 45, 50));
  // Each piece starts where the one under it ends: legs to 3.0, platform to 3.2, tank to 6.0, roof
  // to 6.6. Changing one height means moving everything above it.
  p.prism({0, 3.1f, 0}, 1.4f, 1.4f, 0.2f, 12, kDark);
  p.prism({0, 4.6f, 0}, 1.3f, 1.3f, 2.8f, 12);
  p.prism({0, 6.3f, 0}, 1.36f, 0.1f, 0.6f, 12, kDim);  // the cone roof
  for (int i = 0; i < 3; ++i) p.prism({0, 3.7f + 0.9f * float(i), 0}, 1.33f, 1.33f, 0.05f, 12, kDark);
  return p.build();
}

MeshHandle roofVent() {
  Parts p("RoofVent");
  p.box({0, 0.15f, 0}, {0.7f, 0.3f, 0.7f}, kDim);
  p.prism({0, 0.6f, 0}, 0.18f, 0.18f, 0.6f, 8);
  return p.build();
}

MeshHandle ventHead() {
  Parts p("VentHead", kLyingDown);
  // The vanes stand on a circle of radius 0.22, and the extra 30 degrees slants each one instead
  // of leaving it square to the circle.
  for (int i = 0; i < 8; ++i) p.box(yawed(45.0f * float(i)) * Vec3(0.22f, 0.2f, 0), {0.05f, 0.38f, 0.16f}, kPlain, yawed(45.0f * float(i) + 30));
  p.prism({0, 0.42f, 0}, 0.3f, 0.08f, 0.1f, 8, kDim);
  return p.build();
}

// The windows of a front (its face at z = 0): rows and columns of panes.
struct Windows {
  std::uint32_t building;  // which fixed scatter of them is lit at night
  float width, firstFloor;
  int floors;
  float floorHeight;
  int columns;
  Vec2 pane;
  bool sills;
  // Columns are centred in equal shares of the width: 12 m and 6 columns give -5, -3, -1, 1, 3 and
  // 5. The result is the middle of the pane, so `firstFloor` is the height of the lowest panes'
  // middles.
  Vec3 at(int floor, int column) const {
    return {-width * 0.5f + width / float(columns) * (float(column) + 0.5f), firstFloor + floorHeight * float(floor), 0};
  }
  // A fixed, sparse scatter of lit windows.
  bool lit(int floor, int column) const { return hashUnit(building, std::uint32_t(floor), std::uint32_t(column)) < 0.18f; }
};
// Each of these serves both a front and its lit panes, so changing a number here moves the two
// together.
constexpr Windows kTownhouseWindows{1, 12, 5.2f, 3, 3.0f, 6, {1.0f, 1.5f}, true};
constexpr Windows kBlockWindows{2, 16, 5.0f, 5, 3.0f, 6, {1.8f, 1.3f}, false};
constexpr Windows kTowerWindows{3, 12, 4.0f, 11, 3.1f, 5, {1.2f, 2.2f}, false};

// Each a dark pane in a frame, a sill under it.
void windowGrid(Parts& p, const Windows& w) {
  for (int f = 0; f < w.floors; ++f)
    for (int c = 0; c < w.columns; ++c) {
      const Vec3 at = w.at(f, c);
      p.box(at + Vec3(0, 0, 0.02f), {w.pane.x, w.pane.y, 0.04f}, kGlass);
      // Comes out to 0.055, past the dark pane's 0.04 and the lit pane's 0.05, so the bar still
      // crosses a glowing window.
      p.box(at + Vec3(0, 0, 0.03f), {0.05f, w.pane.y, 0.05f}, kDark);  // the glazing bar
      if (w.sills) p.box(at + Vec3(0, -w.pane.y * 0.5f - 0.05f, 0.08f), {w.pane.x + 0.2f, 0.08f, 0.16f}, kDim);
    }
}

// The panes lit at night, a mesh of their own to be drawn glowing.
MeshHandle litWindows(const char* name, const Windows& w) {
  Parts p(name);
  // Walks the same grid as windowGrid(). About 18 in 100 panes are lit; each lies on the dark
  // pane's face and is 0.1 smaller both ways, leaving a dark border. Swapping floor and column in
  // the hash gives the brightness, 0.6 to 1, a draw of its own wherever the two differ.
  for (int f = 0; f < w.floors; ++f)
    for (int c = 0; c < w.columns; ++c)
      if (w.lit(f, c))
        p.box(w.at(f, c) + Vec3(0, 0, 0.045f), {w.pane.x - 0.1f, w.pane.y - 0.1f, 0.01f},
              tone(kLit, 0.6f + 0.4f * hashUnit(w.building, std::uint32_t(c), std::uint32_t(f))));
  return p.build();
}

MeshHandle townhouseFront() {
  Parts p("TownhouseFront");
  // The wall goes back from z = 0, so the z of panes and trims tells how far they stand out.
  p.box({0, 7, -0.5f}, {12, 14, 1});
  for (float x : {-4.0f, 0.0f, 4.0f}) p.box({x, 7, 0.02f}, {0.08f, 14, 0.06f}, kDim);  // party walls
  windowGrid(p, kTownhouseWindows);
  p.box({0, 14.1f, 0.1f}, {12.2f, 0.3f, 0.4f}, kDim);  // the cornice
  for (float x : {-3.2f, 1.4f, 4.6f}) p.box({x, 14.8f, -0.6f}, {0.6f, 1.2f, 0.6f}, kDim);  // chimneys
  return p.build();
}

MeshHandle blockFront() {
  Parts p("BlockFront");
  p.box({0, 10, -0.5f}, {16, 20, 1});
  windowGrid(p, kBlockWindows);
  // The slabs follow kBlockWindows: they lie at 4.1 plus 3.0 a floor, just under panes whose lower
  // edges are at 4.35 plus the same. Their width of 5 covers columns 2 and 3, which end 2.23
  // either side of the middle.
  for (int f = 0; f < 5; ++f) {  // balconies on the middle pair, one with its rail gone
    p.box({0, 4.1f + 3.0f * float(f), 0.6f}, {5.0f, 0.15f, 1.2f}, kDim);
    if (f != 2) p.box({0, 4.6f + 3.0f * float(f), 1.18f}, {5.0f, 0.9f, 0.05f}, kDark);
  }
  p.box({0, 20.2f, -0.5f}, {16.2f, 0.4f, 1.1f}, kDark);
  return p.build();
}

MeshHandle warehouseFront() {
  Parts p("WarehouseFront");
  p.box({0, 3.5f, -3}, {20, 7, 6});
  // Starts at the wall's top of 7 and keeps its full length while the depth shrinks from 6 to
  // 0.48, which gives two long slopes and a narrow ridge.
  p.tapered({0, 7.8f, -3}, {20, 1.6f, 6}, {1, 0.08f});  // the roof's ridge
  p.box({-4, 5.6f, 0.03f}, {6, 0.8f, 0.06f}, kGlass);    // a strip of high windows, some panes out
  p.box({4, 5.6f, 0.03f}, {6, 0.8f, 0.06f}, kGlass);
  p.box({0, 6.4f, 0.25f}, {20.2f, 0.2f, 0.5f}, kDark);  // the gutter
  return p.build();
}

MeshHandle tower() {
  Parts p("Tower");
  p.box({0, 18, -6}, {12, 36, 12});
  windowGrid(p, kTowerWindows);
  p.box({0, 36.6f, -6}, {8, 1.2f, 8}, kDark);
  // Starts at 37, inside the roof block that ends at 37.2, so the aerial does not float.
  p.prism({2, 39, -6}, 0.06f, 0.04f, 4, 6, kDark);  // an aerial
  return p.build();
}

MeshHandle roofTruss() {
  Parts p("RoofTruss");
  p.box({0, 1.55f, 0}, {60, 0.14f, 0.22f});
  p.box({0, 0.05f, 0}, {60, 0.14f, 0.22f});
  // 31 posts make 30 bays of 2 m, hence the test before the diagonal; the alternating sign makes
  // the diagonals zigzag.
  for (int i = 0; i <= 30; ++i) {
    const float x = -30 + 2.0f * float(i);
    p.box({x, 0.8f, 0}, {0.08f, 1.5f, 0.12f}, kDim);
    if (i < 30) p.box({x + 1, 0.8f, 0}, {0.07f, 2.4f, 0.1f}, kDim, tilted(0, 0, i % 2 ? 52.0f : -52.0f));
  }
  return p.build();
}

// Cover props fill their piece's box, centred on the origin.
MeshHandle coverCrates() {
  Parts p("CoverCrates");
  crateParts(p, {-0.6f, 0, 0}, {1.2f, 1.4f, 1.2f});
  // Lower than its neighbour by 0.2, so its centre drops by 0.1 and both crates stand at -0.7.
  crateParts(p, {0.6f, -0.1f, 0}, {1.2f, 1.2f, 1.2f});
  return p.build();
}

MeshHandle coverSkip() {
  Parts p("CoverSkip");
  skipParts(p, {0, 0, 0});
  return p.build();
}

MeshHandle coverPillar() {
  Parts p("CoverPillar");
  // The shaft ends at 1.4 and the broken top at 1.6; with the foot at -1.6 the piece is 3.2 high
  // about the origin.
  p.box({0, -0.1f, 0}, {1.2f, 3.0f, 1.2f});
  p.tapered({0, 1.5f, 0}, {1.2f, 0.2f, 1.2f}, {0.8f, 0.7f});  // broken off at the top
  for (int sx : {-1, 1})
    for (int sz : {-1, 1}) p.box({float(sx) * 0.4f, 1.5f, float(sz) * 0.4f}, {0.03f, 0.2f, 0.03f}, kRust, tilted(float(sz) * 12, 0, float(sx) * 8));
  p.box({0, -1.45f, 0}, {1.2f, 0.3f, 1.2f}, kDim);  // a dirty foot
  return p.build();
}

MeshHandle coverBrickPillar() {
  Parts p("CoverBrickPillar");
  // The shaft is 5 cm narrower on each side than the capstone and the foot, and the three together
  // span -1.6 to 1.6.
  p.box({0, -0.15f, 0}, {1.1f, 2.9f, 1.1f});
  p.box({0, 1.45f, 0}, {1.2f, 0.3f, 1.2f}, kDim);  // the capstone
  p.box({0, -1.5f, 0}, {1.2f, 0.2f, 1.2f}, kDark);
  return p.build();
}

// A wall along x, `yaw` turning it; `top` gives the height of each of its
// eight columns of blocks (broken walls), `face` adds what stands on it.
MeshHandle wallPiece(const char* name, float yaw, const std::function<void(Parts&)>& build) {
  // The frame's yaw does the turning, so one `build` serves both directions of a wall. It has to
  // run before the mesh is taken.
  Parts p(name, yaw);
  build(p);
  return p.build();
}

void brickWall(Parts& p) {
  // The full height at one end, broken down in steps along it.
  const float tops[8] = {2.2f, 2.2f, 2.05f, 1.9f, 1.95f, 1.6f, 1.7f, 1.35f};
  // Half of each height is added to the foot at -1.1, so the columns differ only at the top: 2.2
  // reaches 1.1 and 1.35 reaches 0.25. Eight columns of 0.5 fill the 4 m.
  for (int i = 0; i < 8; ++i) p.box({-1.75f + 0.5f * float(i), -1.1f + tops[i] * 0.5f, 0}, {0.5f, tops[i], 0.6f});
  p.box({0, -1.05f, 0}, {4.0f, 0.1f, 0.6f}, kDark);
}

void concreteWall(Parts& p) {
  p.box({0, -0.05f, 0}, {4.0f, 2.1f, 0.6f});
  p.box({0, 1.05f, 0}, {4.0f, 0.1f, 0.6f}, kDim);
  // These are 2 cm deeper than the wall, so a joint shows 1 cm proud on both faces.
  for (float x : {-1.0f, 1.0f}) p.box({x, -0.05f, 0}, {0.04f, 2.1f, 0.62f}, kDim);  // the joints between its panels
}

void plankWall(Parts& p) {
  for (float x : {-1.9f, 0.0f, 1.9f}) p.box({x, 0, 0}, {0.2f, 2.2f, 0.6f}, kDark);
  // Boards alternate between z = -0.12 and 0.12, so they reach 0.27 on one side or the other and
  // stay inside the posts, which go out to 0.3.
  for (int i = 0; i < 10; ++i)
    p.box({0, -1.0f + 0.22f * float(i), float(i % 2) * 0.24f - 0.12f}, {3.6f, 0.2f, 0.3f},
          tone(kPlain, 0.75f + 0.25f * hashUnit(std::uint32_t(i), 21u)));
}

void shelvingWall(Parts& p) { shelvingParts(p, {0, 0, 0}, {4.0f, 2.2f, 0.6f}, 9); }

using Builder = MeshHandle (*)();
struct PropRow {
  Prop prop;
  const char* name;
  Surface surface;
  // Takes no arguments, so shapes that need some are wrapped in lambdas in the table below.
  Builder build;
};

// Rows are found by their first field, so their order does not matter, except that the first row
// is the fallback. The array is sized by kPropCount: too many rows do not compile, while too few
// would leave zeroed rows at the end whose builder is null. A new prop needs a row here and, if it
// is a wall with a turned twin, both cases in turnedCover().
const PropRow kProps[kPropCount] = {
    {Prop::Barrel, "Barrel", Surface::PaintedMetal, barrel},
    {Prop::Crate, "Crate", Surface::Wood, crate},
    {Prop::WreckedCar, "WreckedCar", Surface::PaintedMetal, wreckedCar},
    {Prop::Skip, "Skip", Surface::PaintedMetal, skip},
    {Prop::Pallet, "Pallet", Surface::Wood, pallet},
    {Prop::PalletStack, "PalletStack", Surface::Wood, palletStack},
    {Prop::TyreStack, "TyreStack", Surface::PaintedMetal, tyreStack},
    {Prop::Sandbags, "Sandbags", Surface::Dirt, sandbags},
    {Prop::MeshFence, "MeshFence", Surface::RustedMetal, meshFence},
    {Prop::PlankFence, "PlankFence", Surface::Wood, plankFence},
    {Prop::JerseyBarrier, "JerseyBarrier", Surface::Concrete, jerseyBarrier},
    {Prop::Debris, "Debris", Surface::Concrete, debris},
    {Prop::Bin, "Bin", Surface::PaintedMetal, bin},
    {Prop::AcUnit, "AcUnit", Surface::PaintedMetal, acUnit},
    {Prop::Shelving, "Shelving", Surface::PaintedMetal, shelving},
    {Prop::BurnBarrel, "BurnBarrel", Surface::RustedMetal, burnBarrel},
    {Prop::LampPost, "LampPost", Surface::PaintedMetal, lampPost},
    {Prop::LampHead, "LampHead", Surface::PaintedMetal, lampHead},
    {Prop::LampGlass, "LampGlass", Surface::PaintedMetal, lampGlass},
    {Prop::WorkLight, "WorkLight", Surface::PaintedMetal, workLight},
    {Prop::FloodGlass, "FloodGlass", Surface::PaintedMetal, floodGlass},
    {Prop::HangingLamp, "HangingLamp", Surface::PaintedMetal, hangingLamp},
    {Prop::ShadeGlass, "ShadeGlass", Surface::PaintedMetal, shadeGlass},
    {Prop::FanHousing, "FanHousing", Surface::RustedMetal, fanHousing},
    {Prop::FanBlades, "FanBlades", Surface::PaintedMetal, fanBlades},
    {Prop::SignPole, "SignPole", Surface::RustedMetal, signPole},
    {Prop::SignBoard, "SignBoard", Surface::PaintedMetal, signBoard},
    {Prop::Shutter, "Shutter", Surface::Corrugated, shutter},
    {Prop::PipeRun, "PipeRun", Surface::RustedMetal, pipeRun},
    {Prop::Railing, "Railing", Surface::RustedMetal, railing},
    {Prop::Container, "Container", Surface::Corrugated, container},
    {Prop::WaterTank, "WaterTank", Surface::Wood, waterTank},
    {Prop::RoofVent, "RoofVent", Surface::PaintedMetal, roofVent},
    {Prop::VentHead, "VentHead", Surface::PaintedMetal, ventHead},
    {Prop::TownhouseFront, "TownhouseFront", Surface::Brick, townhouseFront},
    {Prop::BlockFront, "BlockFront", Surface::Concrete, blockFront},
    {Prop::WarehouseFront, "WarehouseFront", Surface::Corrugated, warehouseFront},
    {Prop::Tower, "Tower", Surface::Concrete, tower},
    {Prop::TownhouseLights, "TownhouseLights", Surface::PaintedMetal, [] { return litWindows("TownhouseLights", kTownhouseWindows); }},
    {Prop::BlockLights, "BlockLights", Surface::PaintedMetal, [] { return litWindows("BlockLights", kBlockWindows); }},
    {Prop::TowerLights, "TowerLights", Surface::PaintedMetal, [] { return litWindows("TowerLights", kTowerWindows); }},
    {Prop::RoofTruss, "RoofTruss", Surface::RustedMetal, roofTruss},
    {Prop::CoverCrates, "CoverCrates", Surface::Wood, coverCrates},
    {Prop::CoverSkip, "CoverSkip", Surface::PaintedMetal, coverSkip},
    {Prop::CoverPillar, "CoverPillar", Surface::Concrete, coverPillar},
    {Prop::CoverBrickPillar, "CoverBrickPillar", Surface::Brick, coverBrickPillar},
    {Prop::CoverBrickWall, "CoverBrickWall", Surface::Brick, [] { return wallPiece("CoverBrickWall", 0, brickWall); }},
    {Prop::CoverConcreteWall, "CoverConcreteWall", Surface::Concrete, [] { return wallPiece("CoverConcreteWall", 0, concreteWall); }},
    {Prop::CoverPlankWall, "CoverPlankWall", Surface::Wood, [] { return wallPiece("CoverPlankWall", 0, plankWall); }},
    {Prop::CoverShelving, "CoverShelving", Surface::PaintedMetal, [] { return wallPiece("CoverShelving", 0, shelvingWall); }},
    {Prop::CoverBrickWallZ, "CoverBrickWallZ", Surface::Brick, [] { return wallPiece("CoverBrickWallZ", 90, brickWall); }},
    {Prop::CoverConcreteWallZ, "CoverConcreteWallZ", Surface::Concrete, [] { return wallPiece("CoverConcreteWallZ", 90, concreteWall); }},
    {Prop::CoverPlankWallZ, "CoverPlankWallZ", Surface::Wood, [] { return wallPiece("CoverPlankWallZ", 90, plankWall); }},
    {Prop::CoverShelvingZ, "CoverShelvingZ", Surface::PaintedMetal, [] { return wallPiece("CoverShelvingZ", 90, shelvingWall); }},
};

const PropRow& rowOf(Prop prop) {
  for (const PropRow& row : kProps)
    if (row.prop == prop) return row;
  // A prop without a row comes out as the barrel, giving callers a real name, surface and builder
  // instead of nothing.
  return kProps[0];
}

}  // namespace

const char* propName(Prop prop) { return rowOf(prop).name; }
Surface propSurface(Prop prop) { return rowOf(prop).surface; }

// Swaps a wall running along x for its twin along z and back again, so turning twice returns the
// first one. Props without a twin come back unchanged.
Prop turnedCover(Prop prop) {
  switch (prop) {
    case Prop::CoverBrickWall: return Prop::CoverBrickWallZ;
    case Prop::CoverConcreteWall: return Prop::CoverConcreteWallZ;
    case Prop::CoverPlankWall: return Prop::CoverPlankWallZ;
    case Prop::CoverShelving: return Prop::CoverShelvingZ;
    case Prop::CoverBrickWallZ: return Prop::CoverBrickWall;
    case Prop::CoverConcreteWallZ: return Prop::CoverConcreteWall;
    case Prop::CoverPlankWallZ: return Prop::CoverPlankWall;
    case Prop::CoverShelvingZ: return Prop::CoverShelving;
    default: return prop;
  }
}

// Nothing is kept between calls: each one builds the mesh again, with the same result, so a caller
// that needs it often should hold on to the handle.
MeshHandle buildProp(Prop prop) { return rowOf(prop).build(); }

}  // namespace rw::content::art
