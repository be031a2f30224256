#pragma once

#include <array>
#include <optional>

#include "park/systems/PopularityFlags.h"
#include "park/world/SystemBase.h"

namespace merrow {

class ChipData;
class FacilityData;

// The popularity of each kind of facility, of its placed pieces and of the park. Events only mark the kinds that they
// touch, and the next update works those out again. A season of -1 is the current one.
class PopularitySystem : public SystemBase {
 public:
  // --- Storing
  // One kind and what depends on it; the second also renews the park's total.
  void UpdatePopularity(int chipDataId);
  void UpdateEntirePopularity(int chipDataId);

  // --- The formula
  // The base and its bonuses; 0 while the facility is closing, cut off or being built.
  int CalcRawPopularity(int chipDataId, PopularityFlags flag = PopularityFlags::Default, int season = -1) const;
  // Applies the season's rate and a recommendation.
  static int CalcFinalPopularity(int chipDataId, int rawPopularity, int season = -1);
  // Both steps. The parade's gate and grandstands answer for the parade.
  int CalcPopularity(int chipDataId, PopularityFlags flag = PopularityFlags::Default, int season = -1) const;
  int CalcPopularity(int chipDataId, bool ignoreClosingTime) const {
    return CalcPopularity(chipDataId,
                          ignoreClosingTime ? PopularityFlags::IgnoreClosingTime : PopularityFlags::Default);
  }
  // The park's total as the player is shown it. From half an hour before a facility closes its visitors pass it by,
  // and it adds nothing to the total that brings them; here it counts as it would while open.
  int ShownParkPopularity() const;
  static PopularityRank EvalPopularityRank(int popularity);
  // From half an hour before the chip closes until midnight.
  static bool ValidateBefore30MinutesOfClosing(const ChipData& chipData);
  // Whether visitors can walk there.
  bool ValidateWayConnection(int chipDataId) const;

  // --- The bonuses, in the current world. The forms with a measure answer for a planned size.
  static int MaxHeight(const ChipData& chipData);
  static int MeasureRange(const ChipData& chipData);
  static int CalcPopularityByResearch(const ChipData& chipData);
  static int CalcPopularityByHeight(const ChipData& chipData) {
    return CalcPopularityByHeight(chipData, MaxHeight(chipData));
  }
  static int CalcPopularityByHeight(const ChipData& chipData, int height);
  static int CalcPopularityByRange(const ChipData& chipData) {
    return CalcPopularityByRange(chipData, MeasureRange(chipData));
  }
  static int CalcPopularityByRange(const ChipData& chipData, int range);
  static int CalcPopularityByMascot(const ChipData& chipData);
  static int CalcPopularityByShow(const ChipData& chipData);
  static int CalcPopularityByParade(const ChipData& chipData, int season = -1);
  // For their number, plus their own popularity; the second form has the former alone.
  static int CalcPopularityByZoneFacilities(const ChipData& chipData);
  static int CalcPopularityByZoneFacilities(const ChipData& chipData, int facilitiesNum);
  static int CalcPopularityByBuff(const ChipData& chipData);
  static int CalcPopularityByShopItem(const ChipData& chipData);

  // --- Range effects: the buffs that some facilities give the attractions near them
  void AddRangeEffectToAttractions(const ChipData& srcChipData, const Location& srcLocation);
  void AddRangeEffectToAttraction(const FacilityData* srcFacilityData, Entity& srcEntity, Entity& attractionEntity);
  void RemoveRangeEffectFromAttractions(const Entity& srcEntity);

  // For developers: the formula with a chip's numbers in it.
  String GetPopularityDetails(int chipDataId) const;

  void OnCreate() override;
  void OnUpdate(int frameCount) override;
  void OnDynamicRender(Graphics& g) override;

 private:
  struct Bonus {
    const char* name;
    int value;
  };

  static std::array<Bonus, 9> CalcBonuses(const ChipData& chipData, int season);
  // The chip whose popularity this one shares.
  static ChipData& RatedChip(int chipDataId);
  // The first, or null.
  static ChipData* FindMascotHouse(int zoneId);
  static void LogChange(const ChipData& chipData, int oldPopularity);
  void UpdateFacilitiesPopularity(int chipDataId) const;
  // The rows that count towards the park's total, each once.
  List<const ChipData*> ParkTotalChips() const;
  void UpdateParkPopularity();
  // What the facilities in their last half hour would add to the total if they were open.
  int CalcClosingPopularity() const;

  void Mark(int chipDataId) { chipDataIds_.Add(chipDataId); }
  // Also the zone that the facility stands in.
  void MarkWithZone(const ChipData& chipData);
  void MarkMascotHouse(int zoneId);

  void OnCellLabelChanged(const CellLabelChangedEvent& ev);
  void OnChipDestroy(const ChipDestroyEvent& ev);
  void OnConstructionStarted(const ConstructionStartedEvent& ev) { Mark(ev.ChipDataId); }
  void OnConstructionCompleted(const ConstructionCompletedEvent& ev);
  void OnSeasonChanged(const SeasonChangedEvent& ev);
  void OnMascotCreated(const MascotCreatedEvent& ev) { MarkMascotHouse(ev.ZoneDataId); }
  void OnMascotDidLevelUp(const MascotDidLevelUpEvent& ev) { MarkMascotHouse(ev.ZoneDataId); }
  void OnShowDidApply(const ShowDidApplyEvent& ev);
  void OnEvery30Minutes(const Every30MinutesEvent& ev);
  void OnSpecialRankedUp(const SpecialRankedUpEvent& ev);
  void OnParadeSettingApplyed(const ParadeSettingApplyedEvent& ev);
  void OnAttractionRecommended(const AttractionRecommendedEvent& ev) { Mark(ev.ChipDataId); }
  void OnAttractionRecommendationCancelled(const AttractionRecommendationCancelledEvent& ev) { Mark(ev.ChipDataId); }
  void OnAttractionCreated(const AttractionCreatedEvent& ev);
  void OnShopItemUsed(const ShopItemUsedEvent& ev);

  HashSet<int> chipDataIds_;
  // Worked out again when asked in a new minute of the clock or after the total changed, since the paths that it
  // depends on are labelled a little after a park loads.
  mutable std::optional<int> closingPopularity_;
  mutable int closingPopularityMinute_ = -1;
};

}  // namespace merrow
