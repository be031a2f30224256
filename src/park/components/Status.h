#pragma once

#include "framework/data/ISerializable.h"
#include "park/util/Merrow.h"
#include "park/world/StatusType.h"

namespace merrow {

// One need or mood of a visitor. Changes keep it between 0 and its maximum.
class Status {
 public:
  Status() = default;
  Status(StatusType type, int maxValue, int initValue) : type_(type), maxValue_(maxValue), value_(initValue) {}

  StatusType Type() const { return type_; }
  int MaxValue() const { return maxValue_; }
  int Value() const { return value_; }
  // In percent.
  int RateToMaxValue() const { return DivideOrZero(value_ * 100, maxValue_); }

  // These two answer the new value.
  int AddValue(int v) {
    ChangeValue(value_ + v);
    return value_;
  }
  int SubValue(int v) { return AddValue(-v); }
  void ChangeValue(int v) { value_ = v > maxValue_ ? maxValue_ : v < 0 ? 0 : v; }
  // The value stays as it is, even above the new maximum.
  void ChangeMaxValue(int max) { maxValue_ = max; }

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  StatusType type_{};
  int maxValue_ = 0;
  int value_ = 0;
};

}  // namespace merrow
