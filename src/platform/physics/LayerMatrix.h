#pragma once
// Which of the 32 layers collide with which. Symmetric; every pair collides
// until told otherwise.
#include <array>
#include <cstdint>

namespace rw {

class LayerMatrix {
 public:
  LayerMatrix();

  void setCollides(int a, int b, bool collide);
  bool collides(int a, int b) const;
  // Bit b of the row of layer a is set when a and b collide.
  std::uint32_t row(int layer) const;

 private:
  std::array<std::uint32_t, 32> rows_{};
};

}  // namespace rw
