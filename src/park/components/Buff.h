#pragma once

#include "park/util/Merrow.h"

namespace merrow {

class Entity;

// The value of PriceUp is a factor in percent, that of PopularityUp a number of points.
enum class BuffType { None, SpeedUp, PriceUp, PopularityUp };

// A bonus that one entity gives another.
class Buff {
 public:
  Buff(BuffType type, int value, Ref<Entity> srcEntity)
      : type_(type), value_(value), srcEntity_(std::move(srcEntity)) {}

  BuffType Type() const { return type_; }
  int Value() const { return value_; }
  // The giver; null when it was gone by the time of a load.
  const Ref<Entity>& SrcEntity() const { return srcEntity_; }

 private:
  friend class BuffComponent;

  BuffType type_;
  int value_;
  Ref<Entity> srcEntity_;
};

}  // namespace merrow
