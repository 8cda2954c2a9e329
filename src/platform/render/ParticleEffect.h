#pragma once
// A particle effect: plays for its duration (or until stopped when looping).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderList.h"

namespace rw {

class ParticleEffect final : public Component, public RenderListEntry {
 public:
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  Color startColor = Color::white();
  void play();
  void stop() { playing_ = false; }
  void emit(int count) { emitted_ += count; }
  bool isPlaying() const { return playing_; }
  int emitted() const { return emitted_; }
  int timesPlayed() const { return plays_; }

  void awake() override {
    if (playOnAwake) play();
  }
  void update() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0;
  int emitted_ = 0;
  int plays_ = 0;
};

}  // namespace rw
