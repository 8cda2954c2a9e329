#include "platform/render/ParticleEffect.h"

#include "platform/core/World.h"

namespace rw {

void ParticleEffect::play() {
  playing_ = true;
  elapsed_ = 0;
  ++plays_;
}

void ParticleEffect::update() {
  if (!playing_ || loop) return;
  elapsed_ += world().time().deltaTime();
  if (elapsed_ >= duration) playing_ = false;
}

}  // namespace rw
