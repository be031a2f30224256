/*
 * Stores a pointer's samples in time order and works out a speed only when asked. Add trims by the
 * newest sample, so SpeedAt must still pick the samples that fit its own moment.
 */
#include "platform/PointerTrail.h"

#include <algorithm>

namespace velmo {

void PointerTrail::Add(float x, float y, int64_t atMillis) {
  // A window's times never go back; one that did would bend the stretch, so it counts as now.
  if (!samples_.empty()) atMillis = std::max(atMillis, samples_.back().atMillis);
  samples_.push_back({x, y, atMillis});
  while (samples_.size() > kMostSamples || samples_.front().atMillis < atMillis - kSpanMillis) samples_.pop_front();
}

PointerTrail::Speed PointerTrail::SpeedAt(int64_t atMillis) const {
  const auto inStretch = [&](const Sample& sample) {
    return sample.atMillis >= atMillis - kSpanMillis && sample.atMillis <= atMillis;
  };
  const auto oldest = std::ranges::find_if(samples_, inStretch);
  const auto newest = std::ranges::find_if(samples_.rbegin(), samples_.rend(), inStretch);
  if (oldest == samples_.end() || &*oldest == &*newest) return {};

  // The lower limit also prevents a division by zero: 10 units in 5 ms count as 33 ms, about 303
  // units a second and not 2000.
  const int64_t millis = std::max(newest->atMillis - oldest->atMillis, kShortestMillis);
  const float perSecond = 1000.0f / static_cast<float>(millis);
  return {(newest->x - oldest->x) * perSecond, (newest->y - oldest->y) * perSecond};
}

}  // namespace velmo
