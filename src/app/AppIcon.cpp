/*
 * Paints the icon as a stack of flat shapes and soft lights on a square canvas, each laid over
 * what is already there, then turns the result into 8-bit RGBA. Shapes are given in a 256-unit
 * space with y running down, so one set of coordinates serves every size. Fills, strokes and the
 * tile share one supersampling painter and differ only in their coverage test and colour, while
 * lights add to the colour and leave alpha alone. The order of calls matters: the tile must come
 * before any light, and whatever is drawn later hides what lies under it.
 */
#include "app/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rw {
namespace {

struct Point {
  float x, y;
};
struct Rgb {
  float r, g, b;
};

// A canvas in a 256-unit square, sampled 4x4 per pixel for clean edges.
class IconCanvas {
 public:
  explicit IconCanvas(int size) : size_(size), colour_(std::size_t(size) * size, {0, 0, 0}), alpha_(colour_.size(), 0) {}

  // Fills a polygon (even-odd) with a colour at an opacity.
  void fill(const std::vector<Point>& poly, Rgb c, float opacity = 1) {
    paint([&](float x, float y) { return inside(poly, x, y); }, [&](float, float) { return c; }, opacity);
  }
  // A round-cornered square, with a vertical gradient.
  void tile(float inset, float radius, Rgb top, Rgb bottom) {
    paint(
        [&](float x, float y) {
          // A point is measured against the inner square that holds the corner centres. With inset
          // 6 and radius 44 that runs from 50 to 206: (10, 128) is 40 away and inside, while (10,
          // 10) has squared distance 3200 against 1936 and is cut off.
          const float lo = inset + radius, hi = 256 - inset - radius;
          const float dx = std::max({lo - x, 0.0f, x - hi}), dy = std::max({lo - y, 0.0f, y - hi});
          return x >= inset && x <= 256 - inset && y >= inset && y <= 256 - inset && dx * dx + dy * dy <= radius * radius;
        },
        [&](float, float y) { return mix(top, bottom, y / 256); }, 1);
  }
  // A soft round light, strongest at the centre.
  void glow(Point centre, float radius, Rgb c, float strength) {
    for (int py = 0; py < size_; ++py)
      for (int px = 0; px < size_; ++px) {
        // One sample at the pixel's centre is enough, since the light fades to nothing at its rim
        // and has no edge to smooth.
        const float x = (float(px) + 0.5f) * 256 / float(size_), y = (float(py) + 0.5f) * 256 / float(size_);
        const float d = std::hypot(x - centre.x, y - centre.y) / radius;
        if (d >= 1) continue;
        const std::size_t i = std::size_t(py) * std::size_t(size_) + std::size_t(px);
        if (alpha_[i] <= 0) continue;  // light stays on the tile
        // Squared falloff: halfway out, a quarter of the strength is left.
        const float k = strength * (1 - d) * (1 - d);
        // The sum is not limited here; image() clamps it.
        colour_[i] = {colour_[i].r + c.r * k, colour_[i].g + c.g * k, colour_[i].b + c.b * k};
      }
  }
  // A line of `width` units through the points.
  void stroke(const std::vector<Point>& line, float width, Rgb c) {
    paint(
        [&](float x, float y) {
          // Writing i + 1 < size keeps an empty line from wrapping the unsigned count; fewer than
          // two points draw nothing. Measuring distance to each segment gives round ends and
          // joints.
          for (std::size_t i = 0; i + 1 < line.size(); ++i)
            if (distanceToSegment(x, y, line[i], line[i + 1]) <= width / 2) return true;
          return false;
        },
        [&](float, float) { return c; }, 1);
  }

  RgbaImage image() const {
    RgbaImage out;
    out.width = out.height = size_;
    out.pixels.resize(colour_.size() * 4);
    for (std::size_t i = 0; i < colour_.size(); ++i) {
      // Adding 0.5 before the cast rounds to nearest, so 0.5 becomes 128 and 1 stays 255.
      const auto byte = [](float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
      out.pixels[i * 4 + 0] = byte(colour_[i].r);
      out.pixels[i * 4 + 1] = byte(colour_[i].g);
      out.pixels[i * 4 + 2] = byte(colour_[i].b);
      out.pixels[i * 4 + 3] = byte(alpha_[i]);
    }
    return out;
  }

 private:
  static Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
  static bool inside(const std::vector<Point>& poly, float x, float y) {
    bool in = false;
    // Each edge crossed to the right of the point flips the answer. The first test skips
    // horizontal edges, so the division never meets a zero height.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
      if ((poly[i].y > y) != (poly[j].y > y) &&
          x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
        in = !in;
    return in;
  }
  static float distanceToSegment(float x, float y, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    // Clamping keeps the nearest point between the ends; the tiny floor lets two equal points act
    // as a single dot instead of dividing by zero.
    const float t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / std::max(dx * dx + dy * dy, 1e-6f), 0.0f, 1.0f);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
  }
  template <class Inside, class Colour>
  void paint(Inside&& covers, Colour&& colourAt, float opacity) {
    constexpr int kSamples = 4;
    const float unit = 256.0f / float(size_);
    for (int py = 0; py < size_; ++py)
      for (int px = 0; px < size_; ++px) {
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx)
            hits += covers((float(px) + (float(sx) + 0.5f) / kSamples) * unit, (float(py) + (float(sy) + 0.5f) / kSamples) * unit);
        if (!hits) continue;
        // Coverage becomes opacity: 8 of 16 samples hit at full opacity gives 0.5.
        const float a = opacity * float(hits) / float(kSamples * kSamples);
        const std::size_t i = std::size_t(py) * std::size_t(size_) + std::size_t(px);
        const Rgb c = colourAt((float(px) + 0.5f) * unit, (float(py) + 0.5f) * unit);
        colour_[i] = mix(colour_[i], c, a);
        alpha_[i] = alpha_[i] + (1 - alpha_[i]) * a;
      }
  }

  int size_;
  // Must stay declared before alpha_, whose initialiser reads this vector's size.
  std::vector<Rgb> colour_;
  std::vector<float> alpha_;
};

constexpr Rgb kBone{0.62f, 0.67f, 0.55f};   // lit side
constexpr Rgb kFlesh{0.45f, 0.51f, 0.40f};  // turned away
constexpr Rgb kShade{0.29f, 0.34f, 0.27f};  // under the brow and the cheeks
constexpr Rgb kHollow{0.04f, 0.03f, 0.03f};
constexpr Rgb kBlood{0.86f, 0.16f, 0.10f};

}  // namespace

RgbaImage drawAppIcon(int size) {
  // Smaller requests, zero and negative ones included, yield a 16-pixel picture.
  IconCanvas c(std::max(size, 16));
  c.tile(6, 44, {0.10f, 0.11f, 0.13f}, {0.05f, 0.05f, 0.06f});
  c.glow({128, 214}, 150, {0.55f, 0.06f, 0.04f}, 0.55f);

  // The skull in facets, lit from the top left.
  c.fill({{128, 34}, {78, 52}, {58, 98}, {128, 86}}, kBone);
  c.fill({{128, 34}, {178, 52}, {198, 98}, {128, 86}}, kFlesh);
  c.fill({{58, 98}, {62, 140}, {92, 160}, {128, 150}, {128, 86}}, kBone);
  c.fill({{198, 98}, {194, 140}, {164, 160}, {128, 150}, {128, 86}}, kFlesh);
  c.fill({{92, 160}, {98, 192}, {128, 200}, {128, 150}}, kFlesh);
  c.fill({{164, 160}, {158, 192}, {128, 200}, {128, 150}}, kShade);
  c.fill({{62, 140}, {92, 160}, {98, 192}, {80, 176}}, kShade);
  c.fill({{194, 140}, {164, 160}, {158, 192}, {176, 176}}, kShade);
  // A crack down the brow.
  c.stroke({{112, 44}, {118, 62}, {108, 74}, {114, 88}}, 3, kShade);

  // Sockets, each with the red light of something still inside.
  const std::vector<Point> left{{72, 104}, {116, 100}, {112, 132}, {84, 138}};
  const std::vector<Point> right{{140, 100}, {184, 104}, {172, 138}, {144, 132}};
  c.fill(left, kHollow);
  c.fill(right, kHollow);
  // Lit after the hollows are filled, because an opaque fill would paint the glow out.
  c.glow({98, 118}, 20, kBlood, 1.1f);
  c.glow({158, 118}, 20, kBlood, 1.1f);
  c.fill({{128, 140}, {118, 162}, {138, 162}}, kHollow);  // the nose
  // Teeth along the jaw.
  for (int i = 0; i < 5; ++i) {
    // Teeth start at 103, 113 and so on to 143, each 8 wide, leaving gaps of 2.
    const float x = 103 + float(i) * 10;
    c.fill({{x, 172}, {x + 8, 172}, {x + 7, 186}, {x + 1, 186}}, i % 2 ? kFlesh : kBone);
  }

  // The wave: a pulse that jumps once under the skull.
  c.stroke({{22, 222}, {70, 222}, {86, 204}, {100, 238}, {116, 196}, {132, 232}, {146, 214}, {160, 222}, {234, 222}}, 7,
           kBlood);
  return c.image();
}

}  // namespace rw
