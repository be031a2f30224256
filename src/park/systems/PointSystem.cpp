/*
 * Fills the gauges of staff houses and point boards with the emotions that hit them, and pays out
 * a point when a gauge is full. An impact event leads to the gauge, whose capacity is worked out
 * afresh from the building or its occupant. The build and staff events decide which type of point
 * a gauge collects, so they have to come before the type matters to an impact.
 */
#include "park/systems/PointSystem.h"

#include "R/Effect.h"
#include "park/components/AttractionComponent.h"
#include "park/components/BuildingComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/EmotionPointComponent.h"
#include "park/components/PointComponent.h"
#include "park/components/ProjectileComponent.h"
#include "park/components/StaffComponent.h"
#include "park/state/AppData.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/StaffSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/StaffData.h"
#include "park/util/Define.h"
#include "park/world/EntityFactory.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr PointF kSparkleOffset{8, 0};

void FillGauge(const Entity& building, const Entity& thrown) {
  PointComponent& gauge = building.Require<PointComponent>();
  const auto& emotion = thrown.Require<EmotionPointComponent>();
  const int rate = Data::Emotion[emotion.EmotionDataId()].GetPointRate(gauge.Type());
  // This emotion gives nothing to a gauge of this type. The gauge stays as it was and no icon
  // appears.
  if (rate <= 0) return;

  // The rate is a percentage and the division drops the fraction: an emotion of 15 at a rate of 50
  // adds 7.
  gauge.SetValue(gauge.Value() + emotion.Value() * rate / 100);
  const int capacity = PointSystem::GetPointCapacity(building);
  if (gauge.Value() < capacity) return;
  // One hit pays one point at most, even if it would fill the gauge more than once.
  AppData::GetInstance().AddPoint(gauge.Type(), 1, true);
  // The surplus is carried over. With a capacity of 50, a gauge at 45 that gains 8 goes to 53,
  // pays a point and keeps 3. The clamp limits the remainder to one full gauge.
  gauge.SetValue(AppData::Clamp(gauge.Value() - capacity, 0, capacity));
  EntityFactory::CreatePointIcon(thrown.Position(), gauge.Type(), 1);
}

// That of the attraction whose board stands on the cell, or null.
const FacilityData* FindBoardOwner(const World& world, const Location& cell) {
  const AttractionComponent* attraction = world.GetSystem<AttractionSystem>().TryFindByLocation(cell);
  return attraction ? attraction->GetChipData().GetFacilityData() : nullptr;
}

}  // namespace

void PointSystem::OnCreate() {
  AddEvent(&PointSystem::OnProjectileImpact);
  AddEvent(&PointSystem::OnChipBuilt);
  AddEvent(&PointSystem::OnStaffDidAdd);
  AddEvent(&PointSystem::OnStaffWillRemove);
}

int PointSystem::GetPointCapacity(const Entity& entity) {
  if (!entity.HasComponent<PointComponent>() || !entity.HasComponent<ChipComponent>()) return 0;
  const ChipData& chip = ChipRowOf(entity);
  if (chip.type == ChipType::PointBoardBase) {
    // A board has no capacity of its own and takes that of the attraction it belongs to, or 0 when
    // there is none.
    const FacilityData* owner = FindBoardOwner(entity.GetWorld(), ChipCellOf(entity));
    return owner ? owner->GetPointCapacity() : 0;
  }
  if (chip.type != ChipType::StaffHouse) return 0;

  const int capacity = Require(chip.GetFacilityData()).GetPointCapacity();
  const Entity* staff = StaffSystem::GetStaffLivingIn(entity);
  if (!staff) return capacity;
  // The abler the collector, the smaller the gauge.
  return capacity + std::max(0, Define::MAX_STAFF_HOUSE_POINT_CAPACITY -
                                    staff->Require<StaffComponent>().GetStaffData().EffectValue());
}

void PointSystem::SetPointType(Entity& entity, PointType type) {
  // Entities without a gauge are passed over.
  if (auto* gauge = entity.GetComponent<PointComponent>()) gauge->SetType(type);
}

void PointSystem::OnProjectileImpact(const ProjectileImpactEvent& ev) {
  Entity& thrown = *ev.Entity;
  // Projectiles of other kinds are left untouched, not even destroyed.
  if (!thrown.HasComponent<EmotionPointComponent>()) return;
  const Ref<Entity> target = thrown.Require<ProjectileComponent>().Target();
  // The target may have been removed while the projectile was in flight.
  if (IsAlive(target) && target->HasComponent<BuildingComponent>() && target->HasComponent<PointComponent>()) {
    FillGauge(*target, thrown);
    SheetEffect{.sheet = R::Effect::SEB_EFFECT_60_60, .imgId = R::Effect::IMG_EFFECT_32}.CreateAt(thrown.Position() +
                                                                                                  kSparkleOffset);
  }
  // Done last, because the gauge and the sparkle still read the projectile's data. It goes even if
  // the target was lost, or it would stay in the world.
  thrown.Destroy();
}

void PointSystem::OnChipBuilt(const ChipBuiltEvent& ev) {
  if (Data::Chip[ev.ChipDataId].type != ChipType::PointBoardBase) return;
  // A board with no attraction on its cell keeps the type it has.
  if (const FacilityData* owner = FindBoardOwner(GetWorld(), ev.CellIndex))
    SetPointType(*ev.Entity, owner->GetPointType());
}

void PointSystem::OnStaffDidAdd(const StaffDidAddEvent& ev) {
  // The collector decides the type, so a house changes it along with its occupant.
  SetPointType(*ev.House, PointType{ev.Staff->Require<StaffComponent>().GetStaffData().pointGroupId});
}

}  // namespace merrow
