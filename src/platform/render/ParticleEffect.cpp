#include "platform/render/ParticleEffect.h"

#include "platform/core/World.h"
#include "platform/render/RenderScene.h"

namespace rw {

void ParticleEffect::play() {
  playing_ = true;
  elapsed_ = 0;
  ++plays_;
}

void ParticleEffect::onEnable() { joinRenderScene(*this); }
void ParticleEffect::onDisable() { leaveRenderScene(*this); }

void ParticleEffect::update() {
  if (!playing_ || loop) return;
  elapsed_ += world().time().deltaTime();
  if (elapsed_ >= duration) playing_ = false;
}

}  // namespace rw
