/*
 * Chooses, frame by frame, which sounding clips get one of the backend's voices, and with what
 * gain, pitch and pan. begin gives each started clip its own id; present advances the clocks,
 * scores what the listener would hear, and turns the result into stop, update and start calls.
 * voiced_ carries the state between frames: it holds the ids last handed to the current backend,
 * so the backend may only be swapped after silenceAllVoices. Sources and listeners are held as
 * plain pointers and must be removed before they die.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace rw {
namespace {

// The finite test comes first because std::clamp would let a NaN through.
float sanitisedVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

// Inverse distance, clamped: full volume within minDistance, half at twice
// that, and no quieter past maxDistance (OpenAL's clamped inverse model).
float distanceGain(float distance, float minDistance, float maxDistance) {
  const float near = std::max(minDistance, 1e-3f);
  // The upper bound is raised to near because std::clamp needs its bounds in order. With distances
  // 2 and 10, a sound at 4 gets 2/4 = 0.5 and one at 50 gets 2/10 = 0.2.
  const float d = std::clamp(distance, near, std::max(maxDistance, near));
  return near / d;
}

// A lower number matters more: 0 weighs 1, 128 about 0.5, and 256 still 1/257, so an audible sound
// never scores zero for its priority alone.
float priorityWeight(int priority) { return static_cast<float>(257 - std::clamp(priority, 0, 256)) / 257.0f; }

// A sound that has a voice keeps it against one only a little more
// important, so two close sounds do not trade a voice every frame.
constexpr float kKeepVoiceBonus = 1.25f;

}  // namespace

AudioSystem::AudioSystem() : backend_(&recorder_) {}

AudioSystem::~AudioSystem() { silenceAllVoices(); }

AudioSystem& AudioSystem::of(World& world) { return world.getOrProvide<AudioSystem>(); }

void AudioSystem::setListenerPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  backend_->setPaused(paused);
}

void AudioSystem::setMuted(bool muted) { muted_ = muted; }

void AudioSystem::setMasterVolume(float volume) { master_ = sanitisedVolume(volume); }

float AudioSystem::channelVolume(AudioChannel channel) const {
  return channel == AudioChannel::Music ? music_ : effects_;
}

void AudioSystem::setChannelVolume(AudioChannel channel, float volume) {
  (channel == AudioChannel::Music ? music_ : effects_) = sanitisedVolume(volume);
}

void AudioSystem::silenceAllVoices() {
  for (VoiceId id : voiced_) backend_->stopVoice(id);
  voiced_.clear();
}

void AudioSystem::setBackend(AudioBackend* backend) {
  AudioBackend* next = backend ? backend : &recorder_;
  if (next == backend_) return;
  silenceAllVoices();  // the next pass gives the new device what still sounds
  backend_ = next;
  // setListenerPaused passes on changes only, so a new backend has to be told the present state
  // here.
  backend_->setPaused(paused_);
}

int AudioSystem::timesPlayed(const std::string& clipName) const {
  const auto it = tallies_.find(clipName);
  return it == tallies_.end() ? 0 : it->second.plays;
}

int AudioSystem::soundsPlaying() const {
  int n = 0;
  for (const AudioSource* s : sources_) n += (s->isPlaying() ? 1 : 0) + s->oneShotsSounding();
  return n;
}

AudioSource::Sounding AudioSystem::begin(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot) {
  Tally& tally = tallies_[clip->name];
  ++tally.plays;
  recent_.push_back({source.name(), clip->name, oneShot, source.world().time().frameCount()});
  if (recent_.size() > kRecentPlays) recent_.pop_front();

  // Never the same variation twice in a row.
  int variation = 0;
  if (const int n = clip->variationCount(); n > 1) {
    // Draws from one variation fewer and steps over the last one. With four variations and 1
    // played last, the draws 0, 1, 2 become 0, 2, 3.
    variation = random_.range(0, tally.lastVariation >= 0 ? n - 1 : n);
    if (tally.lastVariation >= 0 && variation >= tally.lastVariation) ++variation;
  }
  tally.lastVariation = variation;
  const float jitter = clip->pitchJitter > 0 ? 1 + clip->pitchJitter * (2 * random_.value() - 1) : 1.0f;
  return AudioSource::Sounding{clip, nextId_++, variation, jitter, std::isfinite(volumeScale) ? volumeScale : 1.0f};
}

void AudioSystem::add(AudioSource* s) {
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::remove(AudioSource* s) { sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end()); }

void AudioSystem::addListener(AudioListener* l) {
  // Removing first avoids a duplicate and moves a listener added again to the back, the one
  // listenerParams hears through.
  removeListener(l);
  listeners_.push_back(l);
}

void AudioSystem::removeListener(AudioListener* l) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

ListenerParams AudioSystem::listenerParams(Vec3& right) const {
  ListenerParams p;
  right = math::kRight;
  if (!listeners_.empty()) {
    const Transform& t = listeners_.back()->transform();
    p.position = t.position();
    p.forward = t.forward();
    p.up = t.up();
    right = t.right();
  }
  // Muting acts on the listener's gain and not on the voices' own, so scores are unaffected and
  // sounds keep their voices while muted.
  p.gain = muted_ ? 0.0f : master_;
  return p;
}

void AudioSystem::present(World& world) {
  if (!paused_) {
    const float dt = world.time().unscaledDeltaTime();
    // A copy, so that a source added or removed during advance does not invalidate this loop's
    // iterators.
    const auto sources = sources_;
    for (AudioSource* s : sources) s->advance(dt);
  }
  Vec3 right;
  const ListenerParams listener = listenerParams(right);
  backend_->setListener(listener);

  struct Candidate {
    // Points into the source's own storage, so no sound may be added or dropped between here and
    // the end of present.
    const AudioSource::Sounding* sound;
    VoiceParams params;
    float score;
  };
  std::vector<Candidate> candidates;
  for (const AudioSource* s : sources_) {
    const auto consider = [&](const AudioSource::Sounding& sound, bool loops) {
      VoiceParams p;
      p.spatial = s->spatial;
      p.position = s->transform().position();
      p.gain = std::max(0.0f, s->volume) * sound.volumeScale * channelVolume(sound.clip->channel);
      p.pitch = std::clamp(std::abs(s->pitch) * sound.pitchFactor, 0.05f, 8.0f);
      p.loop = loops;
      p.minDistance = s->minDistance;
      p.maxDistance = s->maxDistance;
      if (p.spatial) {
        const Vec3 toSound = p.position - listener.position;
        const float d = glm::length(toSound);
        p.distanceGain = distanceGain(d, p.minDistance, p.maxDistance);
        // The cosine of the angle to the listener's right: 1 is fully right, -1 fully left. Almost
        // on top of the listener there is no usable direction, so the sound sits in the centre.
        p.pan = d > 1e-4f ? std::clamp(glm::dot(toSound / d, right), -1.0f, 1.0f) : 0.0f;
      }
      const float heard = p.gain * p.distanceGain;
      if (heard <= 0) return;  // a silenced channel takes no voice
      float score = heard * priorityWeight(s->priority);
      // A held sound at 0.4 counts as 0.5, so a newcomer must beat 0.5 to take its voice.
      if (voiced_.count(sound.id)) score *= kKeepVoiceBonus;
      candidates.push_back({&sound, p, score});
    };
    // A paused source holds back only its main sound; its one-shots still compete.
    if (s->main_ && !s->paused_) consider(*s->main_, s->loop);
    for (const AudioSource::Sounding& o : s->oneShots_) consider(o, false);
  }

  const std::size_t limit = static_cast<std::size_t>(std::max(0, backend_->voiceLimit()));
  if (candidates.size() > limit) {
    // Only who is among the best matters, not their order, so a partial partition replaces a full
    // sort.
    std::nth_element(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(limit), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    candidates.resize(limit);
  }
  std::unordered_set<VoiceId> voiced;
  voiced.reserve(candidates.size());
  for (const Candidate& c : candidates) voiced.insert(c.sound->id);
  // Stops come before starts, so that the voices they free can be taken by the new sounds.
  for (VoiceId id : voiced_)
    if (!voiced.count(id)) backend_->stopVoice(id);
  for (const Candidate& c : candidates) {
    if (voiced_.count(c.sound->id))
      backend_->updateVoice(c.sound->id, c.params);
    else
      backend_->startVoice(c.sound->id, c.sound->clip, c.sound->variation, c.sound->elapsed, c.params);
  }
  voiced_ = std::move(voiced);
}

}  // namespace rw
