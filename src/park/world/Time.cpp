/*
 * Tells the hour of the game's clock and projects a date forward, carrying full days into seasons
 * and seasons into years.
 */
#include "park/world/Time.h"

#include "park/state/AppData.h"

namespace merrow {

int Time::Hour() { return ToHour(S::Time()); }

Time::FutureTime Time::CalcFutureTime(int addTime) {
  const AppData& apdat = AppData::GetInstance();
  FutureTime future{addTime, 0, 0};
  // Without a save, the count starts at time, year and season 0.
  if (apdat.save_) future = {addTime + apdat.GetTime(), apdat.GetYear(), apdat.GetSeason()};
  for (; future.time >= AppData::kSecondsPerDay; future.time -= AppData::kSecondsPerDay) {
    future.season = (future.season + 1) % AppData::SEASON_END;
    if (future.season == 0) ++future.year;
  }
  return future;
}

}  // namespace merrow
