// The desktop pieces that are plain code: the PNG encoder and the stand-in
// sound synthesiser.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/desktop/PngWriter.h"
#include "platform/desktop/ToneSynth.h"

namespace rw {
namespace {

// Reads back the stored deflate blocks the encoder writes.
std::vector<std::uint8_t> inflateStored(const std::vector<std::uint8_t>& z) {
  std::vector<std::uint8_t> out;
  std::size_t p = 2;
  while (true) {
    const bool last = z.at(p) & 1;
    const std::size_t n = z.at(p + 1) | (std::size_t(z.at(p + 2)) << 8);
    const std::size_t nComplement = z.at(p + 3) | (std::size_t(z.at(p + 4)) << 8);
    EXPECT_EQ(n ^ 0xFFFF, nComplement);
    out.insert(out.end(), z.begin() + std::ptrdiff_t(p + 5), z.begin() + std::ptrdiff_t(p + 5 + n));
    p += 5 + n;
    if (last) break;
  }
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : out) {
    a = (a + byte) % 65521u;
    b = (b + a) % 65521u;
  }
  const std::uint32_t stored = (std::uint32_t(z[p]) << 24) | (z[p + 1] << 16) | (z[p + 2] << 8) | z[p + 3];
  EXPECT_EQ(stored, (b << 16) | a);
  return out;
}

std::uint32_t be32(const std::vector<std::uint8_t>& d, std::size_t p) {
  return (std::uint32_t(d[p]) << 24) | (std::uint32_t(d[p + 1]) << 16) | (std::uint32_t(d[p + 2]) << 8) | d[p + 3];
}

TEST(PngWriter, PixelsSurviveInScanlinesAcrossSeveralBlocks) {
  RgbaImage image;
  image.width = 150;  // 150 x 120 x 4 bytes: more than one 64 KiB block
  image.height = 120;
  for (int i = 0; i < image.width * image.height; ++i)
    image.pixels.insert(image.pixels.end(), {std::uint8_t(i), std::uint8_t(i >> 8), 7, 255});
  const std::vector<std::uint8_t> png = PngWriter::encode(image);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
  EXPECT_EQ(be32(png, 16), 150u);
  EXPECT_EQ(be32(png, 20), 120u);

  std::size_t p = 8;
  std::vector<std::uint8_t> idat;
  std::vector<std::string> order;
  while (p < png.size()) {
    const std::uint32_t len = be32(png, p);
    order.emplace_back(reinterpret_cast<const char*>(&png[p + 4]), 4);
    if (order.back() == "IDAT") idat.insert(idat.end(), png.begin() + std::ptrdiff_t(p + 8), png.begin() + std::ptrdiff_t(p + 8 + len));
    p += 12 + len;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  const std::vector<std::uint8_t> raw = inflateStored(idat);
  ASSERT_EQ(raw.size(), std::size_t(120) * (1 + 150 * 4));
  const std::size_t row = 1 + 150 * 4;
  EXPECT_EQ(raw[row * 2], 0);  // filter byte
  EXPECT_EQ(std::memcmp(&raw[row * 2 + 1], &image.pixels[2 * 150 * 4], 150 * 4), 0);

  EXPECT_TRUE(PngWriter::encode(RgbaImage{}).empty());
  EXPECT_FALSE(PngWriter::write(image, "/nonexistent-dir/x.png"));
}

TEST(ToneSynth, GunfireAndExplosionsAreNoiseAndEveryClipKeepsItsNote) {
  using K = ToneSynth::Kind;
  const std::pair<const char*, K> cases[] = {
      {"PistolShot", K::Shot},         {"FireSound", K::Shot},     {"ShotgunBlast", K::Explosion},
      {"GrenadeExplosion", K::Explosion}, {"ZombieDeath1", K::Tone}, {"LevelMusic", K::Tone},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(ToneSynth::kindOf(name), kind) << name;
  const float a = ToneSynth::pitchOf("WaveSound");
  EXPECT_EQ(a, ToneSynth::pitchOf("WaveSound"));
  EXPECT_GE(a, 220);
  EXPECT_LE(a, 880);
}

TEST(ToneSynth, StopEndsTheMainClipButLetsOneShotsRingAndVoicesEnd) {
  ToneSynth synth(8000);
  synth.start(1, "LevelMusic", {60, 1, 1, true, false});
  synth.start(1, "PistolShot", {1, 1, 1, false, true});
  synth.start(2, "ZombieDeath1", {1, 1, 1, false, false});
  synth.stop(1);
  EXPECT_EQ(synth.activeVoices(), 2);
  std::vector<float> out(8000 * 2, 0.0f);
  synth.mix(out.data(), 8000, 2);  // one second: every voice is done
  float loudest = 0;
  for (float v : out) loudest = std::max(loudest, std::abs(v));
  EXPECT_GT(loudest, 0.01f);
  EXPECT_LE(loudest, 1.0f);
  EXPECT_EQ(synth.activeVoices(), 0);
  synth.start(3, "Silent", {1, 0, 1, false, false});  // volume 0
  EXPECT_EQ(synth.activeVoices(), 0);
}

}  // namespace
}  // namespace rw
