/*
 * Runs a World through a windowed session that nobody watches and turns its pictures into numbers.
 * open() makes the session without sound or vsync, advance() runs frames, and capture() arms the
 * readback just before its last frame. measureRegion() and regionShare() need no session: both
 * turn fractions into a span of pixels and walk it once.
 */
#include "platform/desktop/FrameProbe.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/DesktopLoop.h"

namespace rw {
namespace {

struct PixelSpan {
  int x0, y0, x1, y1;
};

// The span is half-open: x1 and y1 are not read. In a picture 1280 wide, x 0.25 and width 0.5 give
// the columns 320 to 959. Clamping keeps regions that reach outside the picture within its pixels.
PixelSpan spanOf(const RgbaImage& image, const Rect& f) {
  auto clampTo = [](float v, int size) { return std::clamp(int(std::lround(v * float(size))), 0, size); };
  return {clampTo(f.x, image.width), clampTo(f.y, image.height), clampTo(f.x + f.width, image.width),
          clampTo(f.y + f.height, image.height)};
}

float lumaOf(const std::uint8_t* p) { return (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255.0f; }

}  // namespace

std::unique_ptr<FrameProbe> FrameProbe::open(World& world, std::string& error, int width, int height) {
  DesktopOptions options;
  options.sound = false;
  options.vsync = false;
  options.width = width;
  options.height = height;
  options.maxFramesPerSecond = 0;
  auto session = DesktopSession::open(world, options, error, {.hiddenWindow = true});
  // Without a display SDL can still draw off screen, which serves as well.
  if (!session) session = DesktopSession::open(world, options, error, {.hiddenWindow = true, .allowOffscreen = true});
  if (!session) return nullptr;
  std::unique_ptr<FrameProbe> probe(new FrameProbe);
  probe->session_ = std::move(session);
  return probe;
}

void FrameProbe::advance(int frames, double dt) {
  for (int i = 0; i < frames; ++i) session_->frame(dt);
}

RgbaImage FrameProbe::capture(int frames, double dt) {
  // The readback covers one frame only, so the others run first: frames = 3 means two plain frames
  // and one captured. Zero or less still captures one.
  advance(std::max(frames, 1) - 1, dt);
  RgbaImage image;
  session_->captureNextFrame(&image);
  session_->frame(dt);
  return image;
}

RegionLook measureRegion(const RgbaImage& image, const Rect& fractions) {
  RegionLook look;
  const PixelSpan s = spanOf(image, fractions);
  double sum[3] = {0, 0, 0}, luma = 0, luma2 = 0;
  long count = 0;
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1; ++x) {
      const std::uint8_t* p = image.pixels.data() + (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4;
      for (int c = 0; c < 3; ++c) sum[c] += p[c];
      const double l = lumaOf(p);
      luma += l;
      luma2 += l * l;
      ++count;
    }
  // An empty span returns the zeroed look, which avoids dividing by zero below.
  if (!count) return look;
  look.mean = Vec3(float(sum[0]), float(sum[1]), float(sum[2])) / (255.0f * float(count));
  look.luminance = float(luma / double(count));
  // The root of the mean square less the squared mean: half black and half white gives sqrt(0.5 -
  // 0.25) = 0.5. Rounding can push the difference just below zero, hence the max before the root.
  look.spread = float(std::sqrt(std::max(0.0, luma2 / double(count) - (luma / double(count)) * (luma / double(count)))));
  return look;
}

float regionShare(const RgbaImage& image, const Rect& fractions, bool (*pick)(const std::uint8_t*)) {
  const PixelSpan s = spanOf(image, fractions);
  long hits = 0, count = 0;
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1; ++x) {
      hits += pick(image.pixels.data() + (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4);
      ++count;
    }
  return count ? float(hits) / float(count) : 0;
}

}  // namespace rw
