/*
 * Derives a facility's name, kind, research progress and effect on visitors from linked table
 * rows, and counts builds and uses. The chip row mostly settles what kind of thing it is, while
 * the research row supplies the name, top level and special-power stars. Stars become effect
 * values in one method, which the recovery and decrease values draw on. The first build and first
 * use lead to ExecuteScript, which hands the script to AppData behind a camera move.
 */
#include "framework/data/StringUtil.h"
#include "park/state/AppData.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MailData.h"
#include "park/tables/MascotData.h"
#include "park/tables/PopularityRatingData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/tables/WishTextData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/util/Random.h"
#include "park/world/StatusType.h"

namespace merrow {

// Names and lists

String FacilityData::Name() const {
  // The research row's name wins over orgName, and the mascot mark is replaced in whichever is
  // used. Without a mascot row the text is returned as it is.
  const String& name = researchId >= 0 ? Data::Research[researchId].Name : orgName;
  const MascotData* mascot = Data::Mascot.Find(mascotId);
  return mascot ? StringUtil::Replace(name, u"<m>", mascot->Name) : name;
}

bool FacilityData::IsUnique() const {
  // The listed types are settled before research is looked at, so an entrance is not unique even
  // with research. What is not unique gets a number from GetSerialName.
  switch (Data::Chip[chipDataId].type) {
    case ChipType::Entrance:
    case ChipType::EntranceExpansion:
    case ChipType::Overpass:
    case ChipType::ParadeGrandstand:
      return false;
    case ChipType::ParadeCourseGate:
      return true;
    default:
      return researchId >= 0;
  }
}

bool FacilityData::IsChipGroupCommand() const {
  const ChipData& chip = Data::Chip[chipDataId];
  return chip.category == ChipCategory::Command && chip.type == ChipType::ChipGroup;
}

bool FacilityData::IsBuildSelect() const {
  return researchId >= 0 && Data::Chip[chipDataId].type != ChipType::Destroy && !IsChipGroupCommand();
}

bool FacilityData::hasInformationForm() const {
  const ChipData& chip = Data::Chip[chipDataId];
  return chip.subcategory == ChipSubcategory::Attraction || chip.category == ChipCategory::Zone || chip.IsParade();
}

bool FacilityData::CanUsed() const {
  const ChipData& chip = Data::Chip[chipDataId];
  if (chip.category == ChipCategory::Zone) return true;
  if (chip.category == ChipCategory::Facility && chip.Check(ChipData::FLAG_AVAILABLE_FACILITY)) return true;
  // A chip already accepted by the facility test above does not get this far, so the unavailable
  // flag has no say over it.
  if (chip.subcategory == ChipSubcategory::ZoneFacility) return !Check(FLAG_UNAVAILABLE_ZONE_FACIITY);
  return chip.subcategory == ChipSubcategory::Attraction;
}

bool FacilityData::CheckNew() const {
  if (!IsChipGroupCommand()) return isNew();
  return std::ranges::any_of(Data::ChipGroup[chipGroupId].chipIds, [](int memberChipId) {
    const FacilityData* member = Data::Chip[memberChipId].GetFacilityData();
    // A member counts only when it is both found and new; chips without a facility are skipped.
    return member && member->isFound() && member->isNew();
  });
}

bool FacilityData::IsSouvenirZoneFacility() const {
  return Data::Chip[chipDataId].type == ChipType::Shop && zoneId == Define::SOUVENIR_ZONE_DATA_ID;
}

int FacilityData::GetObjStock() const {
  // The first group that lists the chip decides, so row order matters for a chip in several
  // groups.
  const ChipGroupData* group = Data::ChipGroup.FindFirst(
      [&](const ChipGroupData& row) { return row.chipIds && row.chipIds.Contains(chipDataId); });
  if (!group || EnumExtension::IsAny(group->category, {ChipGroupCategory::Passage, ChipGroupCategory::Nature}))
    return -1;
  // The floor of 0 keeps a shortage apart from the special result -1: a Stock of 5 with 7 standing
  // gives 0, not -2.
  return std::max(0, Stock - BuildNum);
}

// Research

bool FacilityData::IsUnlocked() const { return researchId < 0 || Data::Research[researchId].isUnlocked(); }

bool FacilityData::CanResearch() const {
  const ResearchData* research = GetResearchData();
  // A maxLevel of 0 or 1 passes here, but IsResearchCompleted is true for it, so CanResearchNow
  // still says no.
  return research && research->isUnlocked() && research->maxLevel >= 0;
}

bool FacilityData::IsResearchCompleted() const {
  const ResearchData* research = GetResearchData();
  if (!research || research->maxLevel <= 1) return true;
  if (Level < research->maxLevel) return false;
  // At the top level, each listed subject must also have its full stars. Research without subjects
  // is complete on level alone.
  return !research->subjectIds || std::ranges::all_of(research->subjectIds, [&](int subjectId) {
    const SubjectData& subject = Data::Subject[subjectId];
    return research->GetSpecial(subject.powerId) >= subject.maxStars;
  });
}

TabCategory FacilityData::GetTabCategory() const {
  const ResearchData* research = GetResearchData();
  return research ? research->tabCategory : TabCategory::NONE;
}

int FacilityData::GetSpecial(SpecialPowerType type) const {
  const ResearchData* research = GetResearchData();
  return research ? research->GetSpecial(type) : 0;
}

int FacilityData::GetSpecialEffectValue(SpecialPowerType type) const {
  // Most powers have no stars, and that is quicker to learn than their subject.
  const int stars = GetSpecial(type);
  // The research row cannot be null here, since GetSpecial gives 0 without one.
  const SubjectData* subject = stars > 0 ? GetResearchData()->GetSubjectByType(type) : nullptr;
  // Stars count from 1 and the values from 0, so three stars read index 2.
  return subject ? IListExtension::GetValueOrDefault(subject->effectValues, stars - 1) : 0;
}

// What it does for visitors

int FacilityData::GetStatusRecoveryValue(int statusType, const List<int>& goodsDataIds) const {
  int value = statusRecoveryValues[statusType];
  // Goods are added before the happiness rates below, so those rates scale them as well. An id
  // listed twice counts twice.
  for (const int goodsId : goodsDataIds) value += Data::Goods[goodsId].GetStatusRecoveryValue(statusType);

  if (statusType == StatusType::Photo) return value + GetSpecialEffectValue(SpecialPowerType::Picture);
  if (statusType != StatusType::Happiness) return value;

  // Happiness is scaled in two steps, each dropping its fraction: 50 with an effect of 20 becomes
  // 60, and an attraction's rate of 150 makes that 90.
  value = value * (100 + GetSpecialEffectValue(SpecialPowerType::Happiness)) / 100;
  const AttractionData* attraction = Data::Chip[chipDataId].GetAttractionData();
  return attraction ? value * Require(attraction->GetPopularityRatingData()).happinessRecoveryUpRate / 100 : value;
}

int FacilityData::GetStatusDecreaseValue(int statusType) const {
  const int value = statusDecreaseValues[statusType];
  if (statusType != StatusType::Sickness) return value;
  // Comfort takes a percentage off sickness only: an effect of 30 turns 10 into 7.
  return (100 - GetSpecialEffectValue(SpecialPowerType::Comfort)) * value / 100;
}

int FacilityData::GetEmotionValue() const {
  // With one level there is nothing to ease along, and a use gives any value of the range.
  const bool hasOneLevel = GetMaxLevel() < 2;
  // Each call draws afresh, so asking twice for the same use may give two different values.
  if (hasOneLevel) return math::Random::Rand(minEmotionValue, maxEmotionValue);
  return EaseByLevel(minEmotionValue, maxEmotionValue);
}

// Counting

void FacilityData::AddBuiltCount() {
  // The old count is tested while the new one is stored, so TotalBuiltCount is already 1 when the
  // script starts. The count is saved, so loading a park does not bring the script back.
  if (TotalBuiltCount++ != 0) return;
  new_ = false;
  ExecuteScript(builtScript);
}

void FacilityData::AddUseCount(int charaId) {
  // Runs before the counters go up, so TotalUseCount is still 0 during the first-use steps, unlike
  // in AddBuiltCount.
  if (TotalUseCount == 0) OnFirstUse(charaId);
  ++DailyUseCount;
  ++AnnualUseCount;
  ++TotalUseCount;
}

void FacilityData::OnFirstUse(int charaId) const {
  MailData* letter =
      Data::Mail.FindFirst([&](const MailData& mail) { return mail.type == MailType::Guest && mail.facilityId == id; });
  // Set before the script starts, so that a script step using this letter finds the visitor as its
  // sender.
  if (letter) letter->SenderCharaId = charaId;
  ExecuteScript(usedScript);
  WishTextData::PostIfAny(postTextId, {charaId, id});
}

void FacilityData::ExecuteScript(const ScriptLines& script) const {
  // An empty script returns before the camera lines are added, so the view does not move for
  // nothing.
  if (script.IsNullOrEmpty()) return;
  constexpr int kCameraFrames = 30;
  // The wait lasts as long as the camera move, 30 frames, so the script's own first line comes
  // after the facility is in view. The lines go into a new list, leaving the table's script
  // unchanged.
  List<ScriptLine> lines{{Ordinal(ScriptCommand::CameraToFacility), id, kCameraFrames},
                         {Ordinal(ScriptCommand::Wait), kCameraFrames}};
  lines.AddRange(script);
  AppData::GetInstance().ExecuteScript(lines.ToArray());
}

}  // namespace merrow
