#pragma once

#include "framework/base/JObject.h"

namespace velmo {

// A zone that keeps one offset all year.
struct TimeZoneInfo {
  String id;
  int64_t baseUtcOffset = 0;  // Milliseconds.
  String displayName;
  String standardName;
};

// A time zone, without its daylight saving.
class JTimeZone : public JObject {
 public:
  // An id that nobody knows has offset 0; a null or empty one is an ArgumentException.
  explicit JTimeZone(const String& id);

  // Asks the device on every call.
  static Ref<JTimeZone> GetDefault();
  // Null where the constructor would fail.
  static Ref<JTimeZone> GetTimeZone(const String& ID);

  const String& GetID() const { return timezone_.id; }
  // Milliseconds east of UTC.
  int64_t UtcOffset() const { return timezone_.baseUtcOffset; }
  const TimeZoneInfo& GetTimeZoneInfo() const { return timezone_; }
  Ref<JTimeZone> Clone() const { return New<JTimeZone>(GetID()); }
  String ToString() const override { return GetID(); }

 private:
  TimeZoneInfo timezone_;
};

}  // namespace velmo
