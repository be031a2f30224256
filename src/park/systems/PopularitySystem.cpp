/*
 * Keeps the popularity of each facility kind, of its placed pieces and of the whole park up to
 * date. Kinds are marked when something about them changes, and the next update recalculates the
 * marked ones and then the park's total. A kind's number is made in two steps: a raw value from
 * its base and bonuses, then a final one with the season and recommendation rates. Closing, a
 * missing way or unfinished work makes the raw value zero. The same calculation can be run with
 * flags to ask for a number without storing it.
 */
#include "park/systems/PopularitySystem.h"

#include "R/Num.h"
#include "framework/base/Log.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/FacilityComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/CellLabelingSystem.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/GoodsSystem.h"
#include "park/systems/PopularityFlags.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PopularityRatingData.h"
#include "park/util/DebugOption.h"
#include "park/util/Define.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/ConstructionBase.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/ScopedDrawing.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// The parade's gate and grandstands have no popularity of their own.
bool SharesParadePopularity(const ChipData& chip) {
  return chip.type == ChipType::ParadeCourseGate || chip.IsParadeGrandstand();
}

}  // namespace

// Use this row, not the part's own, when calculating: the gate and the grandstands are looked up
// as the parade course.
ChipData& PopularitySystem::RatedChip(int chipDataId) {
  return Data::Chip[SharesParadePopularity(Data::Chip[chipDataId]) ? Define::PARADE_COURSE_CHIP_DATA_ID : chipDataId];
}

void PopularitySystem::OnUpdate(int frameCount) {
  // With nothing marked, the stored numbers still hold and the walk over the map is saved.
  if (chipDataIds_.IsEmpty()) return;
  List<int> ids = chipDataIds_.ToList();
  // Zones last, so that they see the new values of their facilities.
  ids.SortBy([](int id) { return Data::Chip[id].IsZone(); });
  for (const int id : ids) UpdatePopularity(id);
  // Needs the final numbers of the marked kinds, so it follows the loop.
  UpdateParkPopularity();
  chipDataIds_.Clear();
}

// Does not wait for the next frame. Other kinds that are already marked are brought up to date in
// the same run.
void PopularitySystem::UpdateEntirePopularity(int chipDataId) {
  Mark(chipDataId);
  Update(0);
}

void PopularitySystem::UpdatePopularity(int chipDataId) {
  const ChipData& chip = Data::Chip[chipDataId];
  if (!chip.GetFacilityData()) return;
  // Parade parts get no calculation of their own here. Their number is written when the parade is
  // updated, but their placed pieces are still refreshed below.
  if (!SharesParadePopularity(chip)) {
    const int old = chip.Popularity();
    chip.SetRawPopularity(CalcRawPopularity(chipDataId));
    // Works from the raw value just stored, so the order of the two lines matters.
    chip.SetPopularity(CalcFinalPopularity(chipDataId, chip.RawPopularity()));
    if (chip.Popularity() != old) LogChange(chip, old);
  }

  List<int> affectedIds{chipDataId};
  if (chip.IsParade()) {
    for (const int partId : {Define::PARADE_GRANDSTAND_CHIP_DATA_ID, Define::PARADE_COURSE_GATE_CHIP_DATA_ID}) {
      const ChipData& part = Data::Chip[partId];
      const int old = part.Popularity();
      // Copies the finished number, rates included, so that the parts match the parade exactly.
      part.SetPopularity(chip.Popularity());
      LogChange(part, old);
      affectedIds.Add(partId);
    }
  }
  if (chip.type == ChipType::SouvenirZone) {
    for (const FacilityData& facility : Data::Facility) {
      // Facilities in the souvenir zone have their pieces refreshed along with the zone.
      if (facility.IsSouvenirZoneFacility()) affectedIds.Add(facility.chipDataId);
    }
  }
  for (const int id : affectedIds) UpdateFacilitiesPopularity(id);

  if (AttractionData* attraction = chip.GetAttractionData())
    attraction->SetPopularityRank(EvalPopularityRank(chip.Popularity()));
}

void PopularitySystem::UpdateFacilitiesPopularity(int chipDataId) const {
  for (const Ref<Entity>& piece : GetMap().EnumerateChipEntitiesByDataId(chipDataId)) {
    // A piece gets a value worked out for itself, which may differ from that of its kind. Pieces
    // without the component hold no number.
    if (auto* facility = piece->GetComponent<FacilityComponent>())
      facility->SetPopularity(GoodsSystem::CalcPopularity(*piece));
  }
}

// Each kind that the player has built counts once.
List<const ChipData*> PopularitySystem::ParkTotalChips() const {
  const Map& map = GetMap();
  const auto isInLot = [&](const Ref<Entity>& piece) { return map.LotContains(ChipCellOf(*piece)); };
  List<const ChipData*> chips;
  for (const ChipData& chip : Data::Chip) {
    // Leaves out kinds that can stand outside the lot and those that cannot be destroyed.
    if (!chip.GetFacilityData() || !chip.CanPlaceInLotOnly() || chip.Check(ChipData::FLAG_NO_DESTROY)) continue;
    // One piece inside the lot is enough, so three copies of a facility worth 100 add 100 to the
    // park and not 300.
    if (map.EnumerateChipEntitiesByDataId(chip.id).Any(isInLot)) chips.Add(&chip);
  }
  return chips;
}

void PopularitySystem::UpdateParkPopularity() {
  int total = 0;
  for (const ChipData* chip : ParkTotalChips()) total += chip->Popularity();
  S::Int(SAVEI_POPULARITY) = total;
  for (const SaveInt best : {SAVEI_YEARLY_POPULARITY, SAVEI_BEST_POPULARITY})
    S::Int(best) = std::max(S::Int(best), total);
  // The cached supplement was measured against the old numbers and would no longer fit the new
  // total.
  closingPopularity_.reset();
  if (DebugOption::ShowPartialLog.Enabled()) Log::Print(Concat(u"[PopularitySystem] 遊園地の人気更新 ", total));
}

// Finds how much the park's total lacks because facilities are about to close or have closed.
int PopularitySystem::CalcClosingPopularity() const {
  int missing = 0;
  for (const ChipData* chip : ParkTotalChips()) {
    if (ValidateBefore30MinutesOfClosing(*chip))
      missing += std::max(CalcPopularity(chip->id, PopularityFlags::IgnoreClosingTime) - chip->Popularity(), 0);
  }
  return missing;
}

// Adds back what closing takes away, so the displayed number does not sink in the evening. The
// stored popularity is not touched.
int PopularitySystem::ShownParkPopularity() const {
  const int minute = S::Time() / AppData::kSecondsPerMinute;
  // The supplement depends on the clock and is costly to collect, so it is kept for one game
  // minute or until the park's total is updated.
  if (!closingPopularity_ || closingPopularityMinute_ != minute) {
    closingPopularity_ = CalcClosingPopularity();
    closingPopularityMinute_ = minute;
  }
  return Apdat().GetPopularity() + *closingPopularity_;
}

// Call it after the new value is stored, because that value is read from the row.
void PopularitySystem::LogChange(const ChipData& chipData, int oldPopularity) {
  if (DebugOption::ShowPartialLog.Disabled()) return;
  Log::Print(
      Concat(u"[PopularitySystem] 人気更新 ", chipData.Name(), u": ", oldPopularity, u" -> ", chipData.Popularity()));
}

int PopularitySystem::CalcRawPopularity(int chipDataId, PopularityFlags flag, int season) const {
  const ChipData& chip = Data::Chip[chipDataId];
  // Zero here means "not usable now". CalcFinalPopularity lets it through as zero instead of
  // raising it to the initial popularity.
  if (!HasFlag(flag, PopularityFlags::IgnoreClosingTime) && ValidateBefore30MinutesOfClosing(chip)) return 0;
  if (!HasFlag(flag, PopularityFlags::IgnoreWayConnection) && !ValidateWayConnection(chipDataId)) return 0;
  // Other kinds of chip are not checked for construction.
  if (!HasFlag(flag, PopularityFlags::IgnoreConstruction) && (chip.IsAttraction() || chip.IsZone())) {
    const ConstructionBase* work = GetSystem<ConstructionSystem>().FindConstruction(chipDataId);
    if (work && !work->IsCompleted()) return 0;
  }

  const int base = Require(chip.GetFacilityData()).initPopularity;
  int raw = base;
  for (const Bonus& bonus : CalcBonuses(chip, season)) raw += bonus.value;
  // Bonuses may be negative but cannot push the value below the base: 50 with +20 and -40 makes 30
  // and is returned as 50.
  return std::max(raw, base);
}

int PopularitySystem::CalcFinalPopularity(int chipDataId, int rawPopularity, int season) {
  // Must come before the lower limit at the end, which would otherwise give a closed facility its
  // initial popularity.
  if (rawPopularity < 1) return 0;
  const ChipData& chip = Data::Chip[chipDataId];
  const FacilityData& facility = Require(chip.GetFacilityData());
  // A negative season means the current one. Each percentage step drops its fraction: a raw 55 at
  // a season rate of 90 becomes 49, and a recommendation rate of 120 then makes it 58. Without the
  // recommendation, an initial popularity of 50 would lift the 49 to 50.
  int popularity = rawPopularity * facility.seasonPopularityRates[season < 0 ? Apdat().GetSeason() : season] / 100;
  const AttractionData* attraction = chip.GetAttractionData();
  if (attraction && attraction->IsRecommended())
    popularity = popularity * Define::RECOMMENDED_ATTRACTION_POPULARITY_RATE / 100;
  return std::max(popularity, facility.initPopularity);
}

// Answers what the popularity would be under the given flags and season, and stores nothing.
int PopularitySystem::CalcPopularity(int chipDataId, PopularityFlags flag, int season) const {
  const int ratedId = RatedChip(chipDataId).id;
  return CalcFinalPopularity(ratedId, CalcRawPopularity(ratedId, flag, season), season);
}

PopularityRank PopularitySystem::EvalPopularityRank(int popularity) {
  const auto* rating =
      Data::PopularityRating.FindLast([&](const PopularityRatingData& row) { return row.minPopularity <= popularity; });
  return rating ? rating->rank : PopularityRank::F;
}

// True from half an hour before closing onwards, including afterwards, when the difference is
// negative. With closing at 20, 19:29 leaves 31 minutes and gives false, while 19:30 gives true.
bool PopularitySystem::ValidateBefore30MinutesOfClosing(const ChipData& chipData) {
  constexpr int kLastMinutes = 30;
  const int minutesToClosing =
      (chipData.GetClosingTime() - Apdat().GetHour()) * AppData::kMinutesPerHour - Apdat().GetMinute();
  return minutesToClosing <= kLastMinutes;
}

bool PopularitySystem::ValidateWayConnection(int chipDataId) const {
  const ChipData& chip = Data::Chip[chipDataId];
  const auto isConnected = [&labels = GetSystem<CellLabelingSystem>()](const Location& cell) {
    return labels.GetLabelAt(cell) == CellLabelingSystem::kConnected;
  };
  if (chip.category == ChipCategory::Facility && chip.Check(ChipData::FLAG_AVAILABLE_FACILITY)) {
    // One connected piece is enough for the whole kind. With no piece on the map the answer is
    // false, unlike for attractions and zones below.
    return GetMap().EnumerateChipEntitiesByDataId(chipDataId).Any([&](const Ref<Entity>& piece) {
      return isConnected(ChipCellOf(*piece));
    });
  }
  if (chip.subcategory == ChipSubcategory::Attraction) {
    const AttractionComponent* attraction = GetSystem<AttractionSystem>().TryFindByChipDataId(chipDataId);
    // The entrance cell decides, not the cells around it. An attraction that is not built has no
    // way to miss, so it passes.
    return !attraction || isConnected(attraction->MinigateLoc());
  }
  if (chip.category == ChipCategory::Zone) {
    const ZoneComponent* zone = GetSystem<ZoneSystem>().TryFindByChipDataId(chipDataId);
    // A zone counts as connected as soon as one of its cells is.
    return !zone || zone->EnumerateLocations().Any(isConnected);
  }
  return true;
}

String PopularitySystem::GetPopularityDetails(int chipDataId) const {
  const ChipData& chip = Data::Chip[chipDataId];
  // The two tests stand in the same order as in CalcRawPopularity, so the reason given is the one
  // that applies first.
  if (ValidateBefore30MinutesOfClosing(chip)) return u"営業時間終了 人気=0";
  if (!ValidateWayConnection(chipDataId)) return u"道がない 人気=0";

  const FacilityData& facility = Require(chip.GetFacilityData());
  const int season = Apdat().GetSeason();
  // Lists the parts of the calculation, with the rates as percentages, and not the resulting
  // number.
  String text = Concat(u"initPopularity(", facility.initPopularity, u")\n");
  for (const Bonus& bonus : CalcBonuses(chip, season)) {
    if (bonus.value > 0) text += Concat(u"+", bonus.name, u"(", bonus.value, u")");
  }
  text += Concat(u"\n * SeasonRate(", facility.seasonPopularityRates[season], u")");
  const AttractionData* attraction = chip.GetAttractionData();
  if (attraction && attraction->IsRecommended())
    text += Concat(u" * Recommended(", Define::RECOMMENDED_ATTRACTION_POPULARITY_RATE, u")");
  return text;
}

void PopularitySystem::OnDynamicRender(Graphics& g) {
  if (DebugOption::ShowPopularityInfo.Disabled()) return;
  // Held in a variable so that it lasts until the method ends and covers all the numbers drawn
  // below.
  const ScopedTopLayer onTop(g);
  for (const EntityType type : {EntityType::MapChip, EntityType::Building}) {
    for (const Entity* entity : GetEntityManager().PeekEntities(type)) {
      const ChipData& chip = ChipRowOf(*entity);
      if (!chip.GetFacilityData() || chip.IsPassage()) continue;
      const Point at = Point(entity->Position()) + Point(0, MapChip::Step.Y);
      // Skips numbers off the screen. The box of 30 by 12 around the drawing position stands for
      // the space that a number takes.
      if (!GetCamera().Contains(at.X - 15, at.Y - 10, 30, 12)) continue;

      const auto* facility = entity->GetComponent<FacilityComponent>();
      const auto draw = [&](int lift, SebId sheet, ImgId image, int spacing) {
        // The piece's own popularity is preferred to that of its kind, since the two can differ.
        ResourceManagerExtension::DrawNum(*R::Num::Res(), g, facility ? facility->Popularity() : chip.Popularity(),
                                          at.X, at.Y - lift, sheet, image, Graphics::kCentered, spacing, 100, 0, false);
      };
      if (chip.category == ChipCategory::Zone) {
        // Zone cells get small digits at their own position, while other facilities get larger
        // ones raised by 8.
        draw(0, R::Num::SEB_NUM_5X7, R::Num::IMG_NUM_5X7_O, 0);
      } else {
        draw(8, R::Num::SEB_NUM_10X12, R::Num::IMG_NUM_10X12_O, -1);
      }
    }
  }
}

}  // namespace merrow
