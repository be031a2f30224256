/*
 * Fills the details page from a facility's data and from the buffs on one entity. Start must come
 * first: it finds the facility and chooses the entity, then calls UpdateInfo, which can be called
 * again later to read the figures anew. An id that is not found closes the panel, and Draw shows
 * nothing while there is no facility.
 */
#include "screens/attractions/Parts_BonusInfoSub.h"

#include "framework/data/Config.h"
#include "park/components/AttractionComponent.h"
#include "park/components/BuffComponent.h"
#include "park/components/Status.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/BuffSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/world/Entity.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// Rates are percentages of this: a season at 130 becomes +30, one at 70 becomes -30, and one at
// 100 becomes 0.
constexpr int kUsualRate = 100;

// Null for a chip that is not an attraction's, or when the system knows no attraction for it;
// Start then falls back to the entity it was given.
Entity* FindEntrance(const ChipData* chip) {
  if (!chip || chip->subcategory != ChipSubcategory::Attraction) return nullptr;
  World& world = World::Current();
  const AttractionComponent* attraction = world.GetSystem<AttractionSystem>().TryFindByChipDataId(chip->id);
  return attraction ? world.GetMap().GetBuilding(ChipType::GateEnter, attraction->MinigateLoc()) : nullptr;
}

}  // namespace

void Parts_BonusInfoSub::Start(int facilityId, Entity* facilityEntity) {
  facilityData_ = Data::Facility.Find(facilityId);
  if (!facilityData_) {
    Close();
    return;
  }
  Entity* entrance = FindEntrance(facilityData_->GetChipData());
  priceUpEntity_ = entrance ? entrance : facilityEntity;
  explain_ = DialogData::Get(DialogData::FacilityBonusInfo);
  UpdateInfo();
}

void Parts_BonusInfoSub::UpdateInfo() {
  const FacilityData& facility = Require(facilityData_);
  for (int season = 0; season < std::ssize(seasonValues_); ++season) {
    seasonValues_[season] = facility.seasonPopularityRates[season] - kUsualRate;
  }
  UpdateCastEffect();
  useNums_ = {facility.DailyUseCount, facility.AnnualUseCount, facility.TotalUseCount};
  // The panel shows sizes without a sign, so a decrease and a recovery both come out positive.
  recoveryValues_ = {std::abs(facility.GetStatusRecoveryValue(StatusType::Photo)),
                     std::abs(facility.GetStatusDecreaseValue(StatusType::Sickness)),
                     std::abs(facility.GetStatusRecoveryValue(StatusType::Happiness))};
  canUsed_ = facility.CanUsed();
  const bool isUsedAnyway = Config::DEBUG && !Config::PTW && !canUsed_ && facility.TotalUseCount != 0;
  debugText_ = isUsedAnyway ? LT(u"累計利用回数 <0>", facility.TotalUseCount) : u" ";
}

void Parts_BonusInfoSub::UpdateCastEffect() {
  effectNum_ = effectValue_ = 0;
  const int best = priceUpEntity_ ? BuffSystem::CalcMaxBuffValue(*priceUpEntity_, BuffType::PriceUp) : 0;
  // A missing entity counts as 0 and leaves here too, so the pointer is set on the lines below.
  // Both fields were zeroed first, so no earlier effect remains.
  if (best <= kUsualRate) return;
  effectValue_ = best - kUsualRate;
  const List<Buff>& buffs = Require(priceUpEntity_->GetComponent<BuffComponent>()).Buffs();
  // Every price buff is counted, though the percentage comes from the single value of
  // CalcMaxBuffValue: 130 there gives 30.
  effectNum_ = std::ranges::count(buffs.Span(), BuffType::PriceUp, &Buff::Type);
}

void Parts_BonusInfoSub::Draw(Graphics& g) {
  if (facilityData_) Parts_BonusInfo::Draw(g);
}

}  // namespace merrow
