#pragma once

#include <span>

#include "framework/graphics/AtlasPageTimes.h"
#include "park/state/Res.h"
#include "park/world/SystemBase.h"

namespace merrow {

class ChipData;

// Chooses the pack that a chip draws from in each season, and switches the whole map once after a change of season.
// It tells the atlas pages, each step, which seasons and hours can be drawn now and soon.
class SeasonImageChangeSystem : public SystemBase {
 public:
  static constexpr int kNoSeason = -1;
  // How long before dusk the night's pictures are made ready, and before the park closes, after which the night is
  // skipped into the next season's morning, the next season's: game hours, half a minute each by day.
  static constexpr int kNightLeadHours = 2;
  static constexpr int kSeasonLeadHours = 1;
  static constexpr std::array SeasonBuildingResIds{R::Res::BUILDING_SPRING, R::Res::BUILDING_SUMMER,
                                                   R::Res::BUILDING_AUTUMN, R::Res::BUILDING_WINTER};
  static constexpr std::array SeasonChipResIds{R::Res::CHIP_SPRING, R::Res::CHIP_SUMMER, R::Res::CHIP_AUTUMN,
                                               R::Res::CHIP_WINTER};

  // The seasons of a base pack: empty, and -1, for a pack that has none.
  static std::span<const int> GetResIds(int resId);
  static int GetResId(int season, int resId);
  // The row's own pack, unless it follows the seasons or is forced to.
  static int GetResId(int season, const ChipData& chipData, bool forceChange = false);

  static void ChangeToSeasonalImage(Entity& entity, int season);
  static void ChangeToNormalImage(Entity& entity) { ChangeToSeasonalImage(entity, kNoSeason); }
  static int GetImgIdOfUndevelopedWallInPark(int season);

  // What the map can draw at `hour` of `season`, and what it can draw soon, in a park that closes at `closingHour`.
  struct AtlasClock {
    AtlasPageTimes now;
    AtlasPageTimes soon;
  };
  static AtlasClock AtlasClockAt(int hour, int season, int closingHour);
  // That of the open park, at its present hour and season.
  static AtlasClock AtlasClockOfPark();
  // From the worker that has just opened a park, while a screen still stands in front of it: the park's first frame
  // draws the pages of its hour and season, which the start leaves undecoded unless a new park's first hours draw
  // them, or which have let their pixels go while unseen. They are made ready meanwhile, so that the first frame does
  // not stand still for them; whatever is still missing then, the first frame decodes.
  static void ReadyThePagesOfThePark();
  // What the map can draw at `hour` of `season`.
  static AtlasPageTimes AtlasTimeAt(int hour, int season);
  // What a new park draws in its first hours, from the start of its first day, in spring.
  static AtlasPageTimes FirstHoursOfNewPark();

  // Hooks that need no work, since every season's packs stay loaded and fences follow the season by themselves.
  static void LoadSeasonResource(int season, int resId) {}
  static void DisposeSeasonResource(int season, int resId) {}
  static void LoadSeasonResources(int season) {}
  static void DisposeSeasonResources(int season) {}
  static void UpdateSeasonResources(int season) {}
  static void ChangeImgIdOfUndevelopedWallsInPark(const Location& cell, int season) {}
  static void ChangeAllLayerImages(Entity& building, int imgId) {}

  void OnLoad() override;
  void OnInit() override { AddEvent(&SeasonImageChangeSystem::OnSeasonChanged); }
  void OnUpdate(int frameCount) override;

 private:
  void OnSeasonChanged(const SeasonChangedEvent& ev);

  int changedSeason_ = kNoSeason;
};

}  // namespace merrow
