#include "player/RecoilCamera.h"

namespace rw {

void RecoilCamera::dorecoil(float amount) {
  lastKick = amount;
  ++kicks;
}

const MessageTable* RecoilCamera::messages() const {
  static const MessageTable table{{"dorecoil", bindMessage(&RecoilCamera::dorecoil)}};
  return &table;
}

}  // namespace rw
