/*
 * Answers lookups over the park's attractions, runs their recommendations, measures range effects
 * and draws the marks over their gates. The lookups share one scan that stops at the first match.
 * A recommendation starts once the player confirms; it spends a ticket, updates the data row and
 * then sends an event. Rendering reads that same row, so the badge follows it without further
 * bookkeeping. Range checks come down to a distance from the source cell to the attraction's
 * minigate.
 */
#include "park/systems/AttractionSystem.h"

#include "R/Building.h"
#include "R/Icon.h"
#include "framework/data/FastMath.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "framework/text/ScopedMatrix.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/ScopedTranslucency.h"
#include "park/components/SpriteComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/ConstructionSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PopularityRatingData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/util/Format.h"
#include "park/util/LocationUtil.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Brightness.h"
#include "park/world/Camera.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityManager.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/ScopedDrawing.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// Stops at the first match, so the answer is the newest one as long as PeekEntities lists newer
// entities first. An entity without an AttractionComponent is passed over.
template <class Predicate>
AttractionComponent* FindNewest(const EntityManager& entities, Predicate matches) {
  for (const Entity* entity : entities.PeekEntities(EntityType::Attraction)) {
    auto* attraction = entity->GetComponent<AttractionComponent>();
    if (attraction && matches(*attraction)) return attraction;
  }
  return nullptr;
}

int ChipDataIdOf(const AttractionData& attractionData) { return Require(attractionData.GetFacilityData()).chipDataId; }

const FacilityData* WithRangeEffect(const ChipData& chip) {
  const FacilityData* facility = chip.GetFacilityData();
  return facility && facility->HasRangeEffect() ? facility : nullptr;
}

void DrawPopularityFlag(Graphics& g, const AttractionComponent& attraction, const PointF& gate) {
  g.PushDepthOffset(MapChip::CalcDepth(gate));
  const ScopeGuard restore([&] { g.PopDepthOffset(); });
  const ScopedTint tint(g, false, attraction.GetChipData().GetBrightness());
  const int imgId = Require(attraction.GetAttractionData().GetPopularityRatingData()).hataImgId;
  ResourceManagerExtension::DrawSebImg(*R::Building::Res(), g, ToInt(gate.X), ToInt(gate.Y),
                                       R::Building::SEB_OPTION_HATA_00, Time::FrameCount(), imgId);
}

// It breathes, and shrinks as the recommendation runs out.
void DrawRecommendationBadge(Graphics& g, const AttractionComponent& attraction, const PointF& gate) {
  constexpr PointF kPivot{32, 95};
  constexpr float kDepthBehindGate = 10, kDegreesPerStep = 5, kSwell = 0.1f;
  // A remaining rate of 50 gives a size of 0.5. The sine runs from -1 to 1, so breath runs from 0
  // to 1 and stretches the height by up to a tenth: at size 0.5 the vertical scale moves between
  // 0.5 and 0.55, while the width stays at 0.5. At 5 degrees a step, one breath takes 72 steps.
  const float size = attraction.GetAttractionData().RecommendedRemainingTimeRate() / 100.0f;
  const float breath = (FastMath::Sin(Time::FrameCount() * kDegreesPerStep) + 1) * 0.5f;

  if (attraction.GetDirection() == Direction::Up) g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
  g.PushDepthOffset(MapChip::CalcDepth(gate) - kDepthBehindGate);
  // Sets the flip mode to none, not to what it was before, so a caller with a flip of its own must
  // set it again afterwards.
  const ScopeGuard restore([&] {
    g.PopDepthOffset();
    g.SetFlipMode(Graphics::FLIP_NONE);
  });
  const ScopedMatrix scaled(g, Matrix::Scale(size, size * (breath * kSwell + 1), kPivot.X, kPivot.Y));
  ResourceManagerExtension::DrawSebImg(*R::Building::Res(), g, ToInt(gate.X), ToInt(gate.Y), R::Building::SEB_OBJ_1_1,
                                       0, R::Building::IMG_MINIGATE_1_2);
}

}  // namespace

// std::cref keeps the std::function from being copied into the by-value predicate; the scan ends
// before this returns, so the reference stays valid. An empty function throws as soon as there is
// an attraction to test.
AttractionComponent* AttractionSystem::Search(const std::function<bool(const AttractionComponent&)>& matches) const {
  return FindNewest(GetEntityManager(), std::cref(matches));
}

AttractionComponent* AttractionSystem::SearchAttractionAt(const Location& loc) const {
  return FindNewest(GetEntityManager(),
                    [&](const AttractionComponent& each) { return each.GetRect().Contains(loc.Xi, loc.Yi); });
}

AttractionComponent* AttractionSystem::SearchByChipDataId(int chipDataId) const {
  return FindNewest(GetEntityManager(),
                    [&](const AttractionComponent& each) { return each.ChipDataId() == chipDataId; });
}

AttractionComponent* AttractionSystem::TryFindByChipType(ChipType type) const {
  return FindNewest(GetEntityManager(),
                    [&](const AttractionComponent& each) { return each.GetChipData().type == type; });
}

AttractionComponent* AttractionSystem::TryFindByAttractionDataId(int attractionDataId) const {
  // Without this, an id of -1 would match an attraction whose own DataId() is -1.
  if (attractionDataId == -1) return nullptr;
  return FindNewest(GetEntityManager(),
                    [&](const AttractionComponent& each) { return each.DataId() == attractionDataId; });
}

bool AttractionSystem::Exists(int chipDataId) {
  return World::Current().GetSystem<AttractionSystem>().TryFindByChipDataId(chipDataId) != nullptr;
}

// Takes the cell in front of an entrance or an exit. A cell without a chip is not passable, nor is
// a chip that fits none of the cases below.
bool AttractionSystem::IsPassableFrontOfAttractionEntrance(const Location& location) const {
  const Map& map = GetMap();
  const Entity* entity = map.GetChip(location);
  if (!entity) return false;
  const ChipData& chip = ChipRowOf(*entity);
  if (EnumExtension::IsAny(chip.type, {ChipType::Ground, ChipType::EntranceFloor, ChipType::Passage, ChipType::Parade,
                                       ChipType::AttractionFence, ChipType::PandacarZone})) {
    return true;
  }
  if (chip.IsCourse() && !chip.CanPlaceOverpass()) return true;
  // A gate counts as passable just when it lies in the lot and shares its cell with a fence chip.
  return map.LotContains(location) && chip.type == ChipType::AttractionGate &&
         map.GetMapChip(ChipType::AttractionFence, location);
}

void AttractionSystem::Recommend(AttractionData* attractionData) {
  if (!attractionData) return;
  ParkHost& host = ParkHost::Current();
  if (attractionData->IsRecommended()) {
    // The lambda keeps the bare pointer, so the row must outlive the question.
    host.AskYesNo(LT(u"オススメを解除しますか"), [attractionData](bool yes) {
      if (yes) CancelRecommendation(attractionData);
    });
  } else if (Apdat().CheckRecommendTicket()) {
    // This answer needs the system itself, which may be gone by the time the player replies, hence
    // the weak reference tested before use.
    host.ConfirmRecommendation([self = WeakRef(this), attractionData](bool yes) {
      if (yes && self) self->StartRecommendation(*attractionData);
    });
  }
}

// Expects a ticket to be there, which Recommend checks before asking. The row is updated before
// the event goes out, so a listener that reads it sees the new state. The event is sent even if
// the attraction is not on the map; just the toasts depend on that.
void AttractionSystem::StartRecommendation(AttractionData& attractionData) const {
  Apdat().UseRecommendTicket();
  attractionData.OnRecommended();
  if (const AttractionComponent* attraction = TryFindByAttractionDataId(attractionData.id)) {
    // Both toasts start from the same gate; the extra height of 16 lifts the first above the
    // second.
    constexpr PointF kUpperLine{0, 0, 16};
    const PointF gate = MapChip::ToIsometricViewCenter(attraction->MinigateLoc());
    EntityFactory::CreateMiniToast(gate + kUpperLine, MiniToastType::RepeatPlus, 1);
    EntityFactory::CreateMiniToast(gate, MiniToastType::PopularityMultiply,
                                   Define::RECOMMENDED_ATTRACTION_POPULARITY_RATE, MiniToastValueFormat::Percentage);
  }
  SendEvent(AttractionRecommendedEvent{ChipDataIdOf(attractionData)});
}

// A null row, or one that is not recommended, ends here without an event, so callers need no check
// of their own.
void AttractionSystem::CancelRecommendation(AttractionData* attractionData) {
  if (!attractionData || !attractionData->IsRecommended()) return;
  attractionData->OnRecommendedCancel();
  SendEvent(AttractionRecommendationCancelledEvent{ChipDataIdOf(*attractionData)});
}

// The limit is inclusive and the distance adds both axes. With a range of 3, a minigate 2 cells
// across and 1 down is at distance 3 and inside; one 2 across and 2 down is at 4 and outside.
bool AttractionSystem::IsInEffectRange(const FacilityData& srcFacilityData, const Location& srcLocation,
                                       const Location& minigateLocation) {
  return LocationUtil::CalcManhattanDistance(minigateLocation, srcLocation) <= srcFacilityData.rangeEffectRange;
}

bool AttractionSystem::IsInEffectRange(const FacilityData& srcFacilityData, const Location& srcLocation,
                                       const Entity& attractionEntity) {
  return IsInEffectRange(srcFacilityData, srcLocation, attractionEntity.Require<AttractionComponent>().MinigateLoc());
}

bool AttractionSystem::IsInEffectRange(const FacilityData& srcFacilityData, const Location& srcLocation,
                                       const ChipData& attractionChipData, const Location& attractionLocation,
                                       Direction direction) {
  return IsInEffectRange(srcFacilityData, srcLocation,
                         AttractionComponent::GetMinigateLocation(attractionChipData, attractionLocation, direction));
}

AttractionSystem::Entities AttractionSystem::EnumerateAttractionsInEffectRange(const ChipData& srcChipData,
                                                                               const Location& srcLocation) const {
  const FacilityData* source = WithRangeEffect(srcChipData);
  if (!source) return {};
  return GetEntities(EntityType::Attraction).Where([&](const Ref<Entity>& attraction) {
    return IsInEffectRange(*source, srcLocation, *attraction);
  });
}

// The attraction is fixed here and the range comes from each building's own facility row, so two
// buildings at the same distance can give different answers.
AttractionSystem::Entities AttractionSystem::EnumerateFacilitiesAffectAttraction(const ChipData& attractionChipData,
                                                                                 const Location& attractionLocation,
                                                                                 Direction direction) const {
  return GetEntities(EntityType::Building).Where([&](const Ref<Entity>& building) {
    const FacilityData* source = WithRangeEffect(ChipRowOf(*building));
    return source && IsInEffectRange(*source, ChipCellOf(*building), attractionChipData, attractionLocation, direction);
  });
}

void AttractionSystem::OnDynamicRender(Graphics& g) {
  if (ParkHost::Current().ParkState() == ParkHost::STATE_HEAT_MAP) return;
  for (const Entity* entity : GetEntityManager().PeekEntities(EntityType::Attraction)) {
    const auto& attraction = entity->Require<AttractionComponent>();
    const PointF gate = MapChip::ToIsometricViewCenter(attraction.MinigateLoc());
    {
      // The flag and the badge stand over the ride's gate, and fade with it while the map is faded.
      const ScopedTranslucency fade(g, AlphaOverTheMap(gate, SpriteComponent::kOpaque));
      if (GetCamera().Contains(gate, *R::Building::OptionHata00(), Graphics::kTopLeft) &&
          !GetSystem<ConstructionSystem>().IsUnderConstruction(attraction.ChipDataId())) {
        DrawPopularityFlag(g, attraction, gate);
      }
      if (attraction.GetAttractionData().IsRecommended()) DrawRecommendationBadge(g, attraction, gate);
    }
    // The block above has closed, so the fade does not reach these marks. The cell tested is the
    // one in front, while the mark is drawn on the attraction's own entrance or exit.
    if (!IsPassableFrontOfAttractionEntrance(attraction.GetFrontOfEntranceLoc()))
      DrawNoLoadMark(g, attraction.GetEntranceLoc());
    if (!IsPassableFrontOfAttractionEntrance(attraction.GetFrontOfExitLoc()))
      DrawNoLoadMark(g, attraction.GetExitLoc());
  }
}

void AttractionSystem::DrawNoLoadMark(Graphics& g, const Location& location) {
  constexpr int kBobSteps = 15;
  // Integer division makes the mark bob: steps 0 to 14 give an offset of 0, steps 15 to 29 give 1,
  // and step 30 starts again at 0.
  const PointF at = MapChip::ToIsometricView(location) + PointF(0, Time::FrameCount() / kBobSteps % 2);
  Seb& mark = *R::Icon::NoLoadIcon00();
  if (!World::Current().GetCamera().Contains(at, mark, Graphics::kTopLeft)) return;
  const ScopedTopLayer onTop(g);
  mark.Draw(g, at.X, at.Y + MapChip::Step.Y);
}

}  // namespace merrow
