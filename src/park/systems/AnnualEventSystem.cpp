/*
 * Runs the calendar on each change of hour: every due row plays its opening script, shows the
 * screen of its category, plays its closing script and is marked as executed.
 */
#include "park/systems/AnnualEventSystem.h"

#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/tables/AnnualEventData.h"
#include "park/tables/Data.h"

namespace merrow {
namespace {

bool IsDue(const AnnualEventData& row, int hour) {
  const AppData& app = AppData::GetInstance();
  if (row.season != app.GetSeason() || row.hour != hour) return false;
  // A year of -1 means any year; otherwise the row is due from that year on, so 3 also matches
  // year 4.
  if (row.year != -1 && app.GetYear() < row.year) return false;
  return row.type != AnnualEventType::Once || row.IsFirstTime();
}

void Start(AnnualEventData& row) {
  AppData& app = AppData::GetInstance();
  ParkHost& host = ParkHost::Current();
  app.ExecuteScript(row.IsFirstTime() ? row.firstPreEventScript : row.preEventScript, app.GetSeasonName());
  switch (row.category) {
    // Returning here skips the closing script and SetExecuted below.
    case AnnualEventCategory::SeasonEvent:
      // The rest depends on whether the player holds one.
      return host.OfferSeasonEvents(row.id);
    case AnnualEventCategory::AnnualRanking:
      host.ShowAnnualRanking();
      break;
    case AnnualEventCategory::Draft:
      host.ShowMascotDraft();
      break;
    case AnnualEventCategory::AnnualConstructionBudget:
      host.ShowConstructionBudget();
      break;
    default:
      break;
  }
  app.ExecuteScript(row.IsFirstTime() ? row.firstPostEventScript : row.postEventScript);
  if (row.category == AnnualEventCategory::Ending) app.OnEnding();
  // Marked last, after IsFirstTime has chosen both scripts.
  row.SetExecuted(true);
}

}  // namespace

void AnnualEventSystem::OnHourChanged(const HourChangedEvent& ev) {
  // Several rows due in the same hour start in table order.
  for (AnnualEventData& row : Data::AnnualEvent) {
    if (IsDue(row, ev.Hour)) Start(row);
  }
}

}  // namespace merrow
