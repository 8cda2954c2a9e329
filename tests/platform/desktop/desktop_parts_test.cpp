// The desktop pieces that are plain code: shape geometry, the PNG encoder and
// the stand-in sound synthesiser.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/desktop/PngWriter.h"
#include "platform/desktop/ShapeMesh.h"

namespace rw {
namespace {

TEST(ShapeMesh, ClosedShapesFillTheUnitBoxAndFaceOutwards) {
  struct Case {
    const char* name;
    ShapeMesh mesh;
    float height;  // along y
  };
  const Case cases[] = {
      {"box", ShapeMesh::box(), 1},
      {"sphere", ShapeMesh::sphere(), 1},
      {"cylinder", ShapeMesh::cylinder(), 1},
      {"capsule", ShapeMesh::capsule(3), 3},
      {"short capsule is a sphere", ShapeMesh::capsule(0.4f), 1},
  };
  for (const Case& c : cases) {
    const ShapeMesh& m = c.mesh;
    ASSERT_EQ(m.positions.size(), m.normals.size()) << c.name;
    ASSERT_EQ(m.indices.size() % 3, 0u) << c.name;
    Vec3 lo(1e9f), hi(-1e9f);
    for (const Vec3& p : m.positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    EXPECT_NEAR(lo.x, -0.5f, 1e-3f) << c.name;
    EXPECT_NEAR(hi.z, 0.5f, 1e-3f) << c.name;
    EXPECT_NEAR(hi.y - lo.y, c.height, 1e-3f) << c.name;
    // Every triangle winds counter-clockwise seen from outside: its
    // geometric normal agrees with the normals of its corners and points
    // away from the centre.
    int wrong = 0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
      const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], d = m.positions[m.indices[t + 2]];
      const Vec3 n = glm::cross(b - a, d - a);
      if (glm::length(n) < 1e-9f) continue;  // the poles of a sphere
      const Vec3 centre = (a + b + d) / 3.0f;
      wrong += glm::dot(n, m.normals[m.indices[t]]) <= 0 || glm::dot(n, centre) <= 0;
    }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

TEST(ShapeMesh, CustomTrianglesGetFlatNormalsAndBadIndicesAreDropped) {
  MeshData data;
  data.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
  data.indices = {0, 1, 2, 0, 1, 7};
  const ShapeMesh m = ShapeMesh::fromTriangles(data);
  ASSERT_EQ(m.triangleCount(), 1u);
  EXPECT_NEAR(m.normals[0].y, 1, 1e-6f);  // (0,0,1) x (1,0,0) = +Y
}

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

}  // namespace
}  // namespace rw
