/*
 * Reads an entity's components for the rest of the park code, and creates effects through
 * EntityFactory. The first four lookups go through Require and expect the component to be there,
 * while the object lookups accept a chip without one and fall back to an empty list, null or 0.
 * Nothing here keeps state, so each call sees the entity as it is at that moment.
 */
#include "park/components/ComponentSupport.h"

#include <algorithm>

#include "park/components/ChipComponent.h"
#include "park/components/ChipObjectComponent.h"
#include "park/components/EffectType.h"
#include "park/components/ScaleComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/TaskComponent.h"
#include "park/components/TweenComponent.h"
#include "park/state/ParkHost.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/util/Easing.h"
#include "park/world/Entity.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {

ChipData& ChipRowOf(const Entity& chip) { return chip.Require<ChipComponent>().GetChipData(); }

Location ChipCellOf(const Entity& chip) { return chip.Require<ChipComponent>().GetLocation(); }

bool IsChipUnderConstruction(const Entity& chip) { return chip.Require<ChipComponent>().IsUnderConstruction(); }

EntityTask& TasksOf(const Entity& entity) { return entity.Require<TaskComponent>().Controller(); }

List<Ref<Entity>> ObjectsOf(const Entity& chip) {
  const auto* objects = chip.GetComponent<ChipObjectComponent>();
  return objects ? objects->Entities() : List<Ref<Entity>>();
}

Entity* FirstObjectOf(const Entity& chip) {
  const auto* objects = chip.GetComponent<ChipObjectComponent>();
  Entity* first = objects && !objects->Entities().IsEmpty() ? objects->Entities().First().Get() : nullptr;
  // A destroyed first object counts as none, even when later objects in the list are still alive.
  return IsAlive(first) ? first : nullptr;
}

// The smaller alpha wins, so a mark can fade with its piece but not grow brighter: 255 over a
// piece at 100 gives 100, while 60 stays 60. Off the map, or over a cell without a sprite, the
// mark keeps its own alpha.
int AlphaOverTheMap(const PointF& position, int alpha) {
  if (ParkHost::Current().ShowsCharacters()) return alpha;
  const Map* map = World::Current().FindMap();
  const Location cell = MapChip::ToCellLocation(position);
  const Entity* piece = map && map->Contains(cell) ? map->GetChip(cell) : nullptr;
  const auto* sprite = piece ? piece->GetComponent<SpriteComponent>() : nullptr;
  return sprite ? std::min(alpha, sprite->Alpha()) : alpha;
}

int AlphaOfFirstObject(const Entity& chip) {
  const Entity* first = FirstObjectOf(chip);
  // A living first object must have a sprite, since Require is used here.
  return first ? first->Require<SpriteComponent>().Alpha() : 0;
}

Ref<Entity> SheetEffect::CreateAt(const PointF& position) const {
  return EntityFactory::CreateEffect(type, position, Ordinal(sheet.pack), sheet, imgId, frame, life, parent, 0, 0,
                                     EffectEndProcess::DestroyEntity, false, SpriteComponent::kOpaque, trackOffset,
                                     false, anchor);
}

void PlayEffect(const PointF& position, SebId sheet, int imgId) {
  EntityFactory::CreateSebEffect(position, Ordinal(sheet.pack), sheet, imgId, false);
}

// The tween runs the scale from 0 to the given value in 30 steps, and BackOut makes the overshoot.
void PopIn(Entity& entity, float scale) {
  constexpr int kSteps = 30;
  entity.AddComponent<TweenComponent>(TweenComponent::Type::Scale, Easing::Type::BackOut, kSteps, 0.0f, scale);
  entity.AddComponent<ScaleComponent>();
}

}  // namespace merrow
