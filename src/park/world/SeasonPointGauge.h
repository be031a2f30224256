#pragma once

#include "park/world/SeasonPoint.h"

namespace velmo {
class Graphics;
}

namespace merrow {

// The pot in the corner of the view, which holds the points of a seasonal event.
class SeasonPointGauge {
 public:
  SeasonPointGauge() = default;
  // The maximum is stored, but caps nothing.
  explicit SeasonPointGauge(SeasonPoint max);

  int Value() const { return value_.Value(); }
  void AddPoint(SeasonPoint point) { value_ = SeasonPoint(Value() + point.Value()); }
  void Reset() { value_ = SeasonPoint(); }

  // The pot's bottom-left corner on screen.
  Point Position() const;
  // Only while an event is held.
  void Draw(Graphics& g) const;

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  SeasonPoint max_;
  SeasonPoint value_;
};

}  // namespace merrow
