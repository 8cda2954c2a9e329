#pragma once
// The analytics client: records custom events by name. Recording never
// stalls a frame; the events reach their queue in the background.
#include <cstdint>
#include <string>
#include <string_view>

namespace rw {

class World;

enum class AnalyticsResult { Ok, InvalidName, Unavailable };

// One recorded event: its place in the queue, its name and when it happened
// (device clock, milliseconds since 1970 UTC).
struct AnalyticsRecord {
  std::int64_t id = 0;
  std::string name;
  std::int64_t timeMs = 0;
};

class AnalyticsService {
 public:
  // The World's analytics (one whose queue lives in memory is provided on
  // first use; the app provides one that queues to its own file).
  static AnalyticsService& of(World& world);
  virtual ~AnalyticsService() = default;

  virtual AnalyticsResult customEvent(std::string_view name) = 0;
};

}  // namespace rw
