/*
 * Shares jobs out through one atomic counter, so a thread that finishes early takes the next
 * index.
 */
#include "platform/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace rw {

void parallelFor(std::size_t count, int threads, const std::function<void(std::size_t)>& job) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const unsigned wanted = threads > 0 ? static_cast<unsigned>(threads) : std::min(4u, cores);
  // The caller is one of the workers: 8 threads for 3 jobs start 2 helpers, and a count of 0
  // starts none.
  const std::size_t helpersWanted = std::min<std::size_t>(wanted, std::max<std::size_t>(count, 1)) - 1;
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t j = next++; j < count; j = next++) job(j);
  };
  std::vector<std::thread> helpers;
  for (std::size_t t = 0; t < helpersWanted; ++t) helpers.emplace_back(work);
  work();
  // The helpers use this call's locals by reference, so they must end before it returns.
  for (std::thread& t : helpers) t.join();
}

}  // namespace rw
