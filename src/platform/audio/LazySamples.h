#pragma once
// The samples of a clip that are made the first time they are needed: each
// variation once, by whichever thread asks first (another thread asking
// meanwhile waits for it). A variation whose length is declared up front
// can be timed without being made; any other is made when its length is
// first asked for. What is made never changes, so the first use may come in
// any order and the clip still sounds the same.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace rw {

class LazySamples {
 public:
  // Interleaved 16-bit frames of one variation.
  using Make = std::function<std::vector<std::int16_t>(int variation)>;
  // `declaredSamples` holds, per variation, the samples (frames times
  // channels) it will have, or 0 where only making it tells.
  LazySamples(int variations, Make make, std::vector<std::size_t> declaredSamples = {});
  LazySamples(const LazySamples&) = delete;
  LazySamples& operator=(const LazySamples&) = delete;

  int count() const { return count_; }
  // The samples, made now if they are not yet.
  const std::vector<std::int16_t>& samples(int variation) const;
  bool made(int variation) const;
  // Samples in the variation, without making it when they are declared.
  std::size_t sampleCount(int variation) const;
  // Samples made so far, in bytes.
  std::size_t bytesMade() const;
  // Takes that came out longer or shorter than declared (and were cut or
  // padded to it): a mistake in whatever makes them.
  int mismatches() const { return mismatches_.load(std::memory_order_relaxed); }

 private:
  struct Slot {
    std::once_flag once;
    std::atomic<bool> done{false};
    std::vector<std::int16_t> pcm;
    std::size_t declared = 0;
  };
  int count_;
  Make make_;
  std::unique_ptr<Slot[]> slots_;
  mutable std::atomic<int> mismatches_{0};
};

}  // namespace rw
