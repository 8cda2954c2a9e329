/*
 * Collects curves per bone as channels, then samples them at even steps into an AnimationClip. Key
 * lists become curves too: keys() wraps ease() in a function and hands it to turn(), so baking
 * knows only turns and shifts. Nothing is evaluated before bake(), so whatever a curve refers to
 * must live until then. Baking leaves the builder unchanged, and one builder can give several
 * clips.
 */
#include "platform/anim/ClipBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace rw {

// The skeleton is held by reference and must outlive the builder.
ClipBuilder::ClipBuilder(const Skeleton& skeleton, std::string name, float duration, bool loop, float sampleRate)
    : skeleton_(skeleton), name_(std::move(name)), duration_(duration), loop_(loop), rate_(sampleRate) {}

int ClipBuilder::boneOf(std::string_view name) const {
  const int bone = skeleton_.find(name);
  if (bone < 0) Log::warning("Clip " + name_ + ": the skeleton has no bone " + std::string(name));
  return bone;
}

ClipBuilder& ClipBuilder::keys(std::string_view bone, std::vector<EulerKey> keys) {
  // ease() finds its segment by walking forward through the keys, so they must be in time order.
  std::sort(keys.begin(), keys.end(), [](const EulerKey& a, const EulerKey& b) { return a.time < b.time; });
  // Copied to locals so that the curve holds its own values and does not depend on this builder's
  // address.
  const float duration = duration_;
  const bool loop = loop_;
  return turn(bone, [keys = std::move(keys), duration, loop](float t) {
    return math::euler(ease(keys, t, duration, loop));
  });
}

ClipBuilder& ClipBuilder::turn(std::string_view bone, std::function<Quat(float)> curve) {
  // A name the skeleton lacks is logged by boneOf and the call dropped, while the chain of calls
  // goes on.
  if (const int b = boneOf(bone); b >= 0) channels_.push_back({b, std::move(curve), {}});
  return *this;
}

ClipBuilder& ClipBuilder::shift(std::string_view bone, std::function<Vec3(float)> offset) {
  if (const int b = boneOf(bone); b >= 0) channels_.push_back({b, {}, std::move(offset)});
  return *this;
}

ClipBuilder& ClipBuilder::marker(std::string name, float time) {
  markers_.emplace_back(std::move(name), time);
  return *this;
}

Vec3 ClipBuilder::ease(const std::vector<EulerKey>& keys, float time, float duration, bool loop) {
  if (keys.empty()) return Vec3(0);
  if (keys.size() == 1) return keys.front().degrees;
  const std::size_t n = keys.size();
  // The segment [k, k + 1] holding the time; a looping clip runs from the
  // last key back round to the first.
  std::size_t k = 0;
  while (k + 1 < n && keys[k + 1].time <= time) ++k;
  if (!loop && (time <= keys.front().time || k + 1 >= n)) return time <= keys.front().time ? keys.front().degrees : keys.back().degrees;
  // Looping indices wrap, so with three keys -1 is key 2 and 3 is key 0. Otherwise they stop at
  // the ends, and the end key serves as its own missing neighbour.
  auto at = [&](std::ptrdiff_t i) -> const EulerKey& {
    const auto count = static_cast<std::ptrdiff_t>(n);
    if (loop) return keys[static_cast<std::size_t>(((i % count) + count) % count)];
    return keys[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, count - 1))];
  };
  // Gives wrapped keys a time on the neighbouring lap, so times keep rising across the seam. With
  // keys at 0.2, 0.5 and 0.8 in a 1 second loop, time 0.1 lies between index -1 at -0.2 and index
  // 0 at 0.2, so u is 0.75.
  auto timeOf = [&](std::ptrdiff_t i) {
    const auto count = static_cast<std::ptrdiff_t>(n);
    const float laps = loop ? std::floor(static_cast<float>(i) / static_cast<float>(count)) : 0.0f;
    return at(i).time + laps * duration;
  };
  auto i = static_cast<std::ptrdiff_t>(k);
  if (loop && time < keys.front().time) i = -1;  // before the first key: the wrap from the last
  const float t0 = timeOf(i), t1 = timeOf(i + 1);
  // Two keys at the same time make a segment of no length; u stays 0 there instead of dividing by
  // zero.
  const float u = t1 > t0 ? std::clamp((time - t0) / (t1 - t0), 0.0f, 1.0f) : 0.0f;
  // Catmull-Rom through the neighbours: smooth at every key.
  const Vec3 p0 = at(i - 1).degrees, p1 = at(i).degrees, p2 = at(i + 1).degrees, p3 = at(i + 2).degrees;
  const float u2 = u * u, u3 = u2 * u;
  // Gives p1 at u = 0 and p2 at u = 1. Degrees are eased as plain numbers, so going from 350 to 10
  // turns back through 180.
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

ClipHandle ClipBuilder::bake(bool additive) const {
  auto clip = std::make_shared<AnimationClip>(name_, duration_, loop_, rate_);
  const int frames = clip->frameCount();
  const float step = clip->duration() / static_cast<float>(frames - 1);
  // Each bone is listed once, however many channels it has, because its channels are combined into
  // a single track below.
  std::vector<int> bones;
  for (const Channel& c : channels_)
    if (std::find(bones.begin(), bones.end(), c.bone) == bones.end()) bones.push_back(c.bone);
  for (const int bone : bones) {
    const Bone& rest = skeleton_.bone(bone);
    std::vector<Quat> turns;
    std::vector<Vec3> places;
    bool turned = false, shifted = false;
    for (const Channel& c : channels_) {
      if (c.bone != bone) continue;
      turned = turned || static_cast<bool>(c.turn);
      shifted = shifted || static_cast<bool>(c.shift);
    }
    for (int k = 0; k < frames; ++k) {
      // A looping clip's last key is its first, so the loop closes exactly.
      const float t = loop_ && k == frames - 1 ? 0.0f : static_cast<float>(k) * step;
      // An additive clip starts from no turn, any other from the rest turn, and the channels
      // multiply on in call order.
      Quat q = additive ? Quat(1, 0, 0, 0) : rest.rotation;
      // Shifts add up from zero; the rest position is not included in what is stored.
      Vec3 p(0);
      for (const Channel& c : channels_) {
        if (c.bone != bone) continue;
        if (c.turn) q = q * c.turn(t);
        if (c.shift) p += c.shift(t);
      }
      turns.push_back(glm::normalize(q));
      places.push_back(p);
    }
    // A bone gets a track only for what some channel drives, so one that is only shifted gets no
    // rotations.
    if (turned) clip->setRotations(bone, std::move(turns));
    if (shifted) clip->setPositions(bone, std::move(places));
  }
  for (const auto& [name, time] : markers_) clip->addMarker(name, time);
  return clip;
}

}  // namespace rw
