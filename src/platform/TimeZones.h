#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmo {

// The tz database and the machine's own zone. Offsets are milliseconds east of UTC. Usable from any thread.
class TimeZones {
 public:
  virtual ~TimeZones() = default;

  static TimeZones& Current();
  // Null brings the machine's zone back.
  static void Install(std::unique_ptr<TimeZones> zones);

  // The machine's zone, such as "Asia/Tokyo"; nothing when it cannot be told.
  virtual std::optional<std::u16string> DefaultId() const;
  // Today's offset without daylight saving; nothing for an unknown zone.
  std::optional<int> RawOffset(const std::u16string& id) const;
  // The offset without daylight saving that held at an instant; nothing for an unknown zone.
  std::optional<int> RawOffsetAt(const std::u16string& id, int64_t utcMillis) const;
  // What to add to an instant to get the time on the user's wall, daylight saving included.
  int LocalOffsetAt(int64_t utcMillis) const;
  std::vector<std::u16string> AllIds() const;
};

// A machine that stands in a chosen zone.
class FixedTimeZones : public TimeZones {
 public:
  explicit FixedTimeZones(std::optional<std::u16string> defaultId) : defaultId_(std::move(defaultId)) {}

  std::optional<std::u16string> DefaultId() const override { return defaultId_; }

 private:
  std::optional<std::u16string> defaultId_;
};

}  // namespace velmo
