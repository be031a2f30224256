#pragma once

#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"

namespace merrow {

// The mark beside today's guest count once it has passed the best day so far.
struct NewRecordBadge {
  // The very first day has nothing to beat.
  static bool IsEarned() {
    const AppData& apdat = AppData::GetInstance();
    return (apdat.GetYear() != 0 || apdat.GetSeason() != 0) && apdat.CheckSaveFlag(GameFlag::BestDailyVisitors);
  }

  // 0 to 2 pixels, a step every five frames.
  static constexpr int Bob(int frame) { return frame / 5 % 3; }
};

}  // namespace merrow
