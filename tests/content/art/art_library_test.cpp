// The levels' art as data: made the same from the same seed whatever the
// threads, textures that tile without a seam, normal maps that lean out of
// their surface, marks whose shape is in their alpha, and props that stand
// where their builders say.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "content/art/ArtLibrary.h"

namespace rw::content::art {
namespace {

// The mean difference between two columns (or rows) of a texture's colour.
double lineDifference(const Texture& t, bool columns, int a, int b) {
  double sum = 0;
  const int n = columns ? t.height : t.width;
  for (int i = 0; i < n; ++i) {
    const int xa = columns ? a : i, ya = columns ? i : a, xb = columns ? b : i, yb = columns ? i : b;
    for (int c = 0; c < 3; ++c)
      sum += std::abs(int(t.rgba[(std::size_t(ya) * std::size_t(t.width) + std::size_t(xa)) * 4 + std::size_t(c)]) -
                      int(t.rgba[(std::size_t(yb) * std::size_t(t.width) + std::size_t(xb)) * 4 + std::size_t(c)]));
  }
  return sum / (3.0 * n);
}

TEST(ArtLibrary, TheSameSeedMakesTheSameBytesOnAnyNumberOfThreads) {
  const ArtLibrary one = ArtLibrary::generate(ArtLibrary::kSeed, 1);
  const ArtLibrary four = ArtLibrary::generate(ArtLibrary::kSeed, 4);
  const ArtLibrary other = ArtLibrary::generate(ArtLibrary::kSeed + 1, 4);
  for (int s = 0; s < kSurfaceCount; ++s) {
    const Surface surface = Surface(s);
    EXPECT_EQ(one.surface(surface).albedo->rgba, four.surface(surface).albedo->rgba) << surfaceName(surface);
    EXPECT_EQ(one.surface(surface).normal->rgba, four.surface(surface).normal->rgba) << surfaceName(surface);
    EXPECT_NE(one.surface(surface).albedo->rgba, other.surface(surface).albedo->rgba) << surfaceName(surface);
  }
  for (int m = 0; m < kMarkCount; ++m) EXPECT_EQ(one.mark(Mark(m))->rgba, four.mark(Mark(m))->rgba) << markName(Mark(m));
  for (int p = 0; p < kPropCount; ++p) EXPECT_EQ(one.mesh(Prop(p))->vertices.size(), four.mesh(Prop(p))->vertices.size());
}

// Across the seam (last column to first) a surface changes no more than it
// does somewhere between neighbours inside: laid side by side, its tiles
// join where no one can tell.
TEST(ArtLibrary, SurfacesTileWithoutASeamAndTheirNormalsLeanOutOfThem) {
  const ArtLibrary& art = ArtLibrary::get();
  for (int s = 0; s < kSurfaceCount; ++s) {
    const Texture& t = *art.surface(Surface(s)).albedo;
    for (bool columns : {true, false}) {
      const int last = (columns ? t.width : t.height) - 1;
      double inside = 0;
      for (int i = 0; i < last; ++i) inside = std::max(inside, lineDifference(t, columns, i, i + 1));
      EXPECT_LE(lineDifference(t, columns, last, 0), 1.5 * inside) << surfaceName(Surface(s)) << (columns ? " across" : " down");
    }
    // Blue is the surface's own normal: on average it points out of it.
    const Texture& n = *art.surface(Surface(s)).normal;
    double out = 0;
    for (std::size_t i = 0; i < n.rgba.size(); i += 4) out += n.rgba[i + 2];
    EXPECT_GT(out / double(n.rgba.size() / 4), 220) << surfaceName(Surface(s));
    EXPECT_FALSE(n.srgb);
  }
}

TEST(ArtLibrary, AMarksShapeIsInItsAlphaClearAtTheCornersSolidSomewhereInside) {
  const ArtLibrary& art = ArtLibrary::get();
  for (int m = 0; m < kMarkCount; ++m) {
    const Texture& t = *art.mark(Mark(m));
    const auto alpha = [&](int x, int y) { return int(t.rgba[(std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4 + 3]); };
    if (Mark(m) != Mark::Paint) {
      EXPECT_LT(alpha(0, 0) + alpha(t.width - 1, t.height - 1), 20) << markName(Mark(m));
    }
    int most = 0;
    for (int y = 0; y < t.height; ++y)
      for (int x = 0; x < t.width; ++x) most = std::max(most, alpha(x, y));
    EXPECT_GT(most, 100) << markName(Mark(m));
  }
}

// Props stand on the ground at their origin; cover props fill their piece's
// box round it; the barrel and crate are what the props that play wear.
TEST(ArtLibrary, PropsStandOnTheirOriginAndCoverFillsItsBox) {
  const ArtLibrary& art = ArtLibrary::get();
  struct Cover {
    Prop prop;
    Vec3 size;
  };
  const Cover covers[] = {{Prop::CoverCrates, {2.4f, 1.4f, 1.2f}},      {Prop::CoverSkip, {2.4f, 1.4f, 1.2f}},
                          {Prop::CoverPillar, {1.2f, 3.2f, 1.2f}},      {Prop::CoverBrickPillar, {1.2f, 3.2f, 1.2f}},
                          {Prop::CoverBrickWall, {4, 2.2f, 0.6f}},      {Prop::CoverConcreteWall, {4, 2.2f, 0.6f}},
                          {Prop::CoverPlankWall, {4, 2.2f, 0.6f}},      {Prop::CoverShelving, {4, 2.2f, 0.6f}},
                          {Prop::CoverBrickWallZ, {0.6f, 2.2f, 4}},     {Prop::CoverConcreteWallZ, {0.6f, 2.2f, 4}},
                          {Prop::CoverPlankWallZ, {0.6f, 2.2f, 4}},     {Prop::CoverShelvingZ, {0.6f, 2.2f, 4}}};
  for (const Cover& c : covers) {
    const Mesh& m = *art.mesh(c.prop);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(m.boundsMin[axis], -c.size[axis] * 0.5f, 0.03f) << propName(c.prop) << " axis " << axis;
      EXPECT_NEAR(m.boundsMax[axis], c.size[axis] * 0.5f, 0.03f) << propName(c.prop) << " axis " << axis;
    }
  }
  for (Prop standing : {Prop::Barrel, Prop::Crate, Prop::WreckedCar, Prop::Skip, Prop::LampPost, Prop::WorkLight, Prop::Shelving,
                        Prop::TownhouseFront, Prop::Tower}) {
    const Mesh& m = *art.mesh(standing);
    EXPECT_NEAR(m.boundsMin.y, 0, 0.02f) << propName(standing);
    EXPECT_NEAR(m.boundsMin.x + m.boundsMax.x, 0, 0.1f) << propName(standing);
  }
  EXPECT_EQ(barrelMesh(), art.mesh(Prop::Barrel));
  EXPECT_NEAR(barrelMesh()->boundsMax.y, 1.0f, 0.02f);
  EXPECT_NEAR(crateMesh()->boundsMax.x - crateMesh()->boundsMin.x, 1.0f, 0.02f);
  for (int p = 0; p < kPropCount; ++p) EXPECT_GT(art.mesh(Prop(p))->triangleCount(), 0u) << propName(Prop(p));
}

}  // namespace
}  // namespace rw::content::art
