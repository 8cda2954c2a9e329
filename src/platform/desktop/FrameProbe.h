#pragma once
// A hidden window that draws a World and hands its frames back, for tests
// that check what a player would see and for the gallery: build a scene,
// step a few frames, read the picture back, measure a region of it.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/PngWriter.h"

namespace rw {

class World;

class FrameProbe {
 public:
  // Null with `error` set where no window can be opened (no display).
  static std::unique_ptr<FrameProbe> open(World& world, std::string& error, int width = 1280, int height = 720);

  // Runs `frames` frames of `dt` seconds and returns the last one's picture.
  RgbaImage capture(int frames = 1, double dt = 1.0 / 60.0);
  void advance(int frames, double dt = 1.0 / 60.0);
  DesktopSession& session() { return *session_; }

 private:
  std::unique_ptr<DesktopSession> session_;
};

// What a region of a picture looks like. Regions are in fractions of the
// picture (x and y from the top left, 0..1), so a test reads the same at
// any window size.
struct RegionLook {
  Vec3 mean{0};          // mean colour, 0..1 per channel
  float luminance = 0;   // mean perceived brightness, 0..1
  float spread = 0;      // standard deviation of the brightness
};
RegionLook measureRegion(const RgbaImage& image, const Rect& fractions);
// The share of the region's pixels for which `pick` holds.
float regionShare(const RgbaImage& image, const Rect& fractions, bool (*pick)(const std::uint8_t* rgba));

}  // namespace rw
