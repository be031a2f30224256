#pragma once

#include "framework/base/DateTime.h"
#include "framework/base/JObject.h"

namespace velmo {

// A point in time. Numbers are milliseconds since 1970-01-01 UTC.
class JDate : public JObject {
 public:
  static constexpr DateTime UNIX_TIME{};

  // Now.
  JDate();
  explicit JDate(int64_t date) { SetTime(date); }
  explicit JDate(DateTime date) { SetTime(date); }

  int64_t GetTime() const { return date_.UnixMillis(); }
  DateTime GetDateTime() const { return date_; }
  void SetTime(int64_t time) { date_ = UNIX_TIME.AddMillis(time); }
  void SetTime(DateTime time) { date_ = time.ToUniversalTime(); }

  Ref<JDate> Clone() const { return New<JDate>(date_); }
  // Whether it is a JDate of the same instant.
  bool Equals(const Object* obj) const override;

 private:
  DateTime date_;
};

}  // namespace velmo
