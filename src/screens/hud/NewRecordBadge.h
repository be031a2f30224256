#pragma once

#include <optional>

#include "R/Com.h"
#include "framework/data/Rect.h"
#include "framework/graphics/Seb.h"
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

  // Where its picture lies from the point it is drawn at; empty while the pack is not loaded.
  static std::optional<Rect> Picture() {
    const Ref<Seb>& sheet = R::Com::NewRecord();
    const Sprite picture = sheet ? sheet->GetSprite(0, 0) : nullptr;
    if (!picture) return std::nullopt;
    return Rect(picture.X(), picture.Y(), picture.W(), picture.H());
  }

  // 0 to 2 pixels, a step every five frames.
  static constexpr int kHighestBob = 2;
  static constexpr int Bob(int frame) { return frame / 5 % (kHighestBob + 1); }
};

}  // namespace merrow
