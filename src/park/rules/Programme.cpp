/*
 * Checks and carries out the player's choices of seasonal events and stage shows, through the
 * systems of the current World and through AppData. An event has to be held before its script runs
 * and the calendar is ticked; a show is stored under its season, with -1 once it is taken off.
 */
#include "park/rules/Programme.h"

#include "park/state/AppData.h"
#include "park/systems/PopularitySystem.h"
#include "park/systems/SeasonEventSystem.h"
#include "park/systems/StageSystem.h"
#include "park/tables/AnnualEventData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/ShowData.h"
#include "park/world/World.h"

namespace merrow {

bool CanHoldSeasonEvent(const SeasonEventData& event) {
  return event.GetVenueIds(/*includeNotBuilt=*/false).Length() > 0 && AppData::GetInstance().CheckMoney(event.Cost());
}

bool HoldSeasonEvent(SeasonEventData& event, AnnualEventData& occasion) {
  // A refusal returns before the script runs or the calendar changes.
  if (!World::Current().GetSystem<SeasonEventSystem>().HoldEvent(event)) return false;
  AppData::GetInstance().ExecuteScript(event.preEventScript, event.name);
  occasion.SetExecuted(true);
  return true;
}

bool FitsStage(const ShowData& show) { return StageSystem::CountStages() >= show.minBlockNum; }

ShowChange ToggleShow(const ShowData& show, int season) {
  // This test comes before the fit, so a staged show can be taken off even when it no longer fits.
  if (show.id == ShowData::GetShowId(season)) {
    ShowData::SetShowId(-1, season);
    return ShowChange::TakenOff;
  }
  if (!FitsStage(show)) return ShowChange::Refused;

  ShowData::SetShowId(show.id, season);
  // A choice for another season is only stored.
  if (season == AppData::GetInstance().GetSeason()) StageSystem::ApplyShowSetting(show);
  return ShowChange::Staged;
}

void UpdateStagePopularity() {
  for (const ChipData& chip : Data::Chip) {
    if (chip.type == ChipType::Stage) World::Current().GetSystem<PopularitySystem>().UpdatePopularity(chip.id);
  }
}

}  // namespace merrow
