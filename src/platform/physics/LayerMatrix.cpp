/*
 * Keeps one 32-bit word per layer and writes each pair into both rows, so a lookup gives the same
 * answer from either side.
 */
#include "platform/physics/LayerMatrix.h"

namespace rw {

namespace {
bool validLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

LayerMatrix::LayerMatrix() { rows_.fill(0xFFFFFFFFu); }

void LayerMatrix::setCollides(int a, int b, bool collide) {
  if (!validLayer(a) || !validLayer(b)) return;
  const std::uint32_t bitA = 1u << a;
  const std::uint32_t bitB = 1u << b;
  if (collide) {
    rows_[a] |= bitB;
    rows_[b] |= bitA;
  } else {
    rows_[a] &= ~bitB;
    rows_[b] &= ~bitA;
  }
}

bool LayerMatrix::collides(int a, int b) const {
  // Outside 0 to 31 nothing collides, and the shift stays within the word.
  if (!validLayer(a) || !validLayer(b)) return false;
  return (rows_[a] >> b) & 1u;
}

std::uint32_t LayerMatrix::row(int layer) const { return validLayer(layer) ? rows_[layer] : 0u; }

}  // namespace rw
