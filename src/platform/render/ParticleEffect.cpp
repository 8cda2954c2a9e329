/*
 * Emits, moves and ages particles on the CPU and works out where and in what colour each is drawn.
 * Playing resets the clock that simulate() advances; the rate, the bursts and direct requests all
 * end in spawn(), which applies the cap and draws from the effect's own random source. Movement
 * runs before emission, so a new particle is first moved in the next step.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "platform/core/World.h"
#include "platform/render/RenderScene.h"

namespace rw {

void ParticleEffect::onEnable() { joinRenderScene(*this); }
void ParticleEffect::onDisable() { leaveRenderScene(*this); }

// Seeded at the first draw, so `seed` must be set before then. Playing again carries on the
// sequence instead of restarting it.
Random& ParticleEffect::random() {
  if (!seeded_) {
    seeded_ = true;
    random_.setSeed(seed ? seed : 0x5EED0000ull + sceneObject().serial());
  }
  return random_;
}

void ParticleEffect::play() {
  playing_ = true;
  elapsed_ = 0;
  // Clears the fraction left from an earlier play; particles still flying are kept.
  owed_ = 0;
  nextBurst_ = 0;
  ++plays_;
  for (int i = 0; i < emitOnPlay; ++i) spawn();
}

void ParticleEffect::stop() {
  playing_ = false;
  particles_.clear();
}

void ParticleEffect::emit(int count) {
  emitted_ += count;
  for (int i = 0; i < count; ++i) spawn();
}

void ParticleEffect::spawn() {
  // At the cap the new particle is dropped before any random number is drawn.
  if (int(particles_.size()) >= maxParticles) return;
  Random& r = random();
  // A direction within the cone: uniform over the cap's area.
  const float cosSpread = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
  // Equal slices of z cover equal areas of a sphere, so an even z spreads directions evenly. A
  // spread of 60 degrees gives a cosine of 0.5 and z from 0.5 to 1.
  const float z = 1 - r.value() * (1 - cosSpread);
  const float around = r.value() * 6.2831853f;
  const float side = std::sqrt(std::max(0.0f, 1 - z * z));
  const Vec3 local(side * std::cos(around), side * std::sin(around), z);
  // A direction of almost no length cannot be normalised, so it falls back to up.
  const Vec3 axis = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vec3(0, 1, 0);
  const Quat toAxis = glm::rotation(Vec3(0, 0, 1), axis);
  Vec3 dir = toAxis * local;
  Particle p;
  // Otherwise position and velocity stay in the object's frame, and drawnPosition() applies the
  // transform.
  if (worldSpace) {
    dir = transform().rotation() * dir;
    p.position = transform().position();
  }
  p.velocity = dir * r.range(speedMin, std::max(speedMin, speedMax));
  p.life = r.range(std::max(lifeMin, 0.01f), std::max(lifeMin, lifeMax));
  p.spin = r.value() * 6.2831853f;
  p.tone = r.range(0.8f, 1.2f);
  particles_.push_back(p);
}

void ParticleEffect::simulate(float dt) {
  if (dt > 0) {
    // Exponential decay gives the same slowing however the time is cut into steps: two of 0.01 s
    // equal one of 0.02 s.
    const float slow = std::exp(-std::max(drag, 0.0f) * dt);
    const Vec3 fall(0, -9.81f * gravity * dt, 0);
    for (Particle& p : particles_) {
      p.age += dt;
      p.velocity = p.velocity * slow + fall;
      p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
  }
  // Comes after the movement, so particles live on once emission has ended.
  if (!playing_) return;
  elapsed_ += dt;
  // At rate 10 a step of 0.25 s owes 2.5: two spawn now and 0.5 carries over.
  owed_ += std::max(rate, 0.0f) * dt;
  while (owed_ >= 1) {
    owed_ -= 1;
    spawn();
  }
  // Expects `bursts` sorted by time, as an early one listed behind a later one waits for it.
  while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= elapsed_) {
    for (int i = 0; i < bursts[nextBurst_].count; ++i) spawn();
    ++nextBurst_;
  }
  if (elapsed_ >= duration) {
    if (loop) {
      elapsed_ = 0;
      nextBurst_ = 0;
    } else {
      playing_ = false;
    }
  }
}

void ParticleEffect::update() {
  if (!playing_ && particles_.empty()) return;
  simulate(world().time().deltaTime());
}

Vec3 ParticleEffect::drawnPosition(const Particle& p) const {
  return worldSpace ? p.position : transform().position() + transform().rotation() * p.position;
}

Color ParticleEffect::colorAt(const Particle& p) const {
  const float t = std::clamp(p.t(), 0.0f, 1.0f);
  const Color end = endColor.value_or(Color{startColor.r, startColor.g, startColor.b, 0});
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  // Tone scales the colour but not the alpha, so it does not alter the fade.
  return {mix(startColor.r, end.r) * p.tone, mix(startColor.g, end.g) * p.tone, mix(startColor.b, end.b) * p.tone,
          mix(startColor.a, end.a)};
}

}  // namespace rw
