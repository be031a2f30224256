#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

// The tint of the time of day, in which the map is drawn.
class DiffuseColorSystem : public SystemBase {
 public:
  static constexpr int DURATION = 3600;  // Of a blend between two colours, in seconds.
  static constexpr int COLOR_MORNING = 0;
  static constexpr int COLOR_DAYTIME = 1;
  static constexpr int COLOR_EVENING = 2;
  static constexpr int COLOR_NIGHT = 3;

  // As of the last step.
  static int Color() { return color_; }
  // Works it out from the clock. It changes in steps.
  static int GetTimeZoneColors();

  // The park may be drawn before its first step.
  void OnInit() override { GetTimeZoneColors(); }
  void OnUpdate(int frameCount) override;

 private:
  static inline int color_ = 0;
  int oldColor_ = 0;
};

}  // namespace merrow
