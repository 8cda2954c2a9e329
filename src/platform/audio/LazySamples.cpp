#include "platform/audio/LazySamples.h"


namespace rw {

LazySamples::LazySamples(int variations, Make make, std::vector<std::size_t> declaredSamples)
    : count_(variations > 0 ? variations : 0), make_(std::move(make)), slots_(new Slot[static_cast<std::size_t>(count_)]) {
  for (std::size_t v = 0; v < declaredSamples.size() && v < static_cast<std::size_t>(count_); ++v)
    slots_[v].declared = declaredSamples[v];
}

const std::vector<std::int16_t>& LazySamples::samples(int variation) const {
  Slot& slot = slots_[static_cast<std::size_t>(variation)];
  std::call_once(slot.once, [&] {
    slot.pcm = make_(variation);
    // A declared length is what the game has timed the sound by: the samples
    // keep to it. A maker that disagrees is a mistake in the content, counted
    // for its tests (not logged: this may run on any thread, and the log is
    // the main thread's).
    if (slot.declared != 0 && slot.pcm.size() != slot.declared) {
      mismatches_.fetch_add(1, std::memory_order_relaxed);
      slot.pcm.resize(slot.declared, 0);
    }
    slot.done.store(true, std::memory_order_release);
  });
  return slot.pcm;
}

bool LazySamples::made(int variation) const {
  return slots_[static_cast<std::size_t>(variation)].done.load(std::memory_order_acquire);
}

std::size_t LazySamples::sampleCount(int variation) const {
  const Slot& slot = slots_[static_cast<std::size_t>(variation)];
  if (slot.declared != 0) return slot.declared;
  return samples(variation).size();
}

std::size_t LazySamples::bytesMade() const {
  std::size_t total = 0;
  for (int v = 0; v < count_; ++v)
    if (made(v)) total += slots_[static_cast<std::size_t>(v)].pcm.size() * sizeof(std::int16_t);
  return total;
}

}  // namespace rw
