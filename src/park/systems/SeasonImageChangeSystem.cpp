/*
 * Maps chips and buildings to the image pack of the season, and works out which atlas pages the
 * park needs now and shortly. A season change is only noted when its event arrives; the next
 * OnUpdate swaps the packs of the whole map and clears the note. The atlas clock is derived from
 * hour, season and closing time, and goes to the atlas manager both from OnUpdate and from the
 * worker that opens a park.
 */
#include "park/systems/SeasonImageChangeSystem.h"

#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "park/components/ComponentSupport.h"
#include "park/components/SpriteComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/systems/ParkSystem.h"
#include "park/tables/ChipData.h"
#include "park/util/Define.h"
#include "park/world/WallType.h"
#include "park/world/World.h"

namespace merrow {

std::span<const int> SeasonImageChangeSystem::GetResIds(int resId) {
  if (resId == R::Res::CHIP) return SeasonChipResIds;
  if (resId == R::Res::BUILDING) return SeasonBuildingResIds;
  return {};
}

int SeasonImageChangeSystem::GetResId(int season, int resId) {
  const std::span<const int> resIds = GetResIds(resId);
  // A pack without seasons leaves before the season is checked, so the season matters only for the
  // two packs that have a table.
  if (resIds.empty()) return -1;
  CheckIndex(season, AppData::SEASON_END);
  return resIds[season];
}

int SeasonImageChangeSystem::GetResId(int season, const ChipData& chipData, bool forceChange) {
  // The -1 means that the row keeps its own pack, either because it lacks the flag or because its
  // pack has no seasons, even when forced.
  const int seasonal =
      forceChange || chipData.Check(ChipData::FLAG_SEASON_CHANGE) ? GetResId(season, chipData.res) : -1;
  return seasonal == -1 ? chipData.res : seasonal;
}

void SeasonImageChangeSystem::ChangeToSeasonalImage(Entity& entity, int season) {
  const ChipData& chip = ChipRowOf(entity);
  // Passing true changes the image even for a row without FLAG_SEASON_CHANGE; kNoSeason puts the
  // row's own pack back.
  entity.Require<SpriteComponent>().SetResId(season == kNoSeason ? chip.res : GetResId(season, chip, true));
  if (season != kNoSeason) Log::Info(Concat(chip.id, u" 季節画像変更"));
}

int SeasonImageChangeSystem::GetImgIdOfUndevelopedWallInPark(int season) {
  return WallType::GetImgIdOfUndevelopedWallInLot(season);
}

AtlasPageTimes SeasonImageChangeSystem::AtlasTimeAt(int hour, int season) {
  return AtlasPageTimes::At(AppData::IsDaylightHour(hour) ? AtlasPageTimes::kDay : AtlasPageTimes::kNight, season);
}

AtlasPageTimes SeasonImageChangeSystem::FirstHoursOfNewPark() {
  return AtlasTimeAt(Define::DAY_START_HOUR, AppData::SEASON_SPRING);
}

SeasonImageChangeSystem::AtlasClock SeasonImageChangeSystem::AtlasClockAt(int hour, int season, int closingHour) {
  const bool isNight = !AppData::IsDaylightHour(hour);
  const AtlasPageTimes now = AtlasTimeAt(hour, season);
  // Starts from the present pages and is only added to, so what is drawn now also counts as needed
  // soon.
  AtlasPageTimes soon = now;
  // With HOUR_NIGHT at 18, say, the night pages would join at 16 and 17; from 18 on they are
  // already in now.
  if (!isNight && hour >= AppData::HOUR_NIGHT - kNightLeadHours) {
    soon = soon.With(AtlasPageTimes::At(AtlasPageTimes::kNight, season));
  }
  // A park closing at 22 adds the next season's day pages from 21. Hours before HOUR_MORNING add
  // none, however early closingHour is.
  if (hour >= AppData::HOUR_MORNING && hour >= closingHour - kSeasonLeadHours) {
    // The remainder takes the last season back to season 0.
    soon = soon.With(AtlasPageTimes::At(AtlasPageTimes::kDay, (season + 1) % AppData::SEASON_END));
  }
  return {now, soon};
}

SeasonImageChangeSystem::AtlasClock SeasonImageChangeSystem::AtlasClockOfPark() {
  return AtlasClockAt(Apdat().GetHour(), Apdat().GetSeason(), ParkSystem::ClosingTime());
}

void SeasonImageChangeSystem::ReadyThePagesOfThePark() {
  try {
    // Read where the park is stepped: a visited park runs on while the pages are made ready.
    const AtlasClock clock = IApplication::RunOnUiThread([] { return AtlasClockOfPark(); });
    ImageAtlasManager::GetInstance().SetClockAndReadyPages(clock.now, clock.soon);
  } catch (const std::exception& error) {
    Log::Error(error);
  }
}

void SeasonImageChangeSystem::OnLoad() {
  // The day-end save may have been made with the change still pending.
  if (ParkSystem::IsBeforeDayStart()) changedSeason_ = Apdat().GetSeason();
}

void SeasonImageChangeSystem::OnSeasonChanged(const SeasonChangedEvent& ev) {
  // If a second change comes before the next update, the later season replaces the earlier one.
  changedSeason_ = ev.Season;
  ParkHost::Current().RefreshMap();
}

void SeasonImageChangeSystem::OnUpdate(int frameCount) {
  // Done before the early return, because the hour moves on in steps without a season change as
  // well.
  const AtlasClock clock = AtlasClockOfPark();
  ImageAtlasManager::GetInstance().SetClock(clock.now, clock.soon);
  if (changedSeason_ == kNoSeason) return;
  for (const EntityType type : {EntityType::MapChip, EntityType::Building}) {
    // Rows that do not follow the seasons are set too, back to their own pack, which also undoes
    // an image forced by ChangeToSeasonalImage.
    for (const Entity* chip : GetEntityManager().PeekEntities(type))
      chip->Require<SpriteComponent>().SetResId(GetResId(changedSeason_, ChipRowOf(*chip)));
  }
  changedSeason_ = kNoSeason;
  // The map may have been drawn since the clock passed midnight.
  ParkHost::Current().RefreshMap();
}

}  // namespace merrow
