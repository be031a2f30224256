#pragma once

#include "framework/data/Location.h"
#include "framework/data/PointF.h"
#include "park/components/EffectType.h"
#include "park/util/Random.h"
#include "park/util/ResourceId.h"
#include "park/world/Entity.h"

namespace merrow {

class ChipData;
class EntityTask;

// Short ways to what the components of moving things all need.

// These throw when the entity is no chip, or has no task queue.
ChipData& ChipRowOf(const Entity& chip);
Location ChipCellOf(const Entity& chip);
bool IsChipUnderConstruction(const Entity& chip);
EntityTask& TasksOf(const Entity& entity);

// The figures, prizes or cars that stand on a chip. Without a first one, it is null and its alpha is 0.
List<Ref<Entity>> ObjectsOf(const Entity& chip);
Entity* FirstObjectOf(const Entity& chip);
int AlphaOfFirstObject(const Entity& chip);

// How opaque what floats over the map at `position` is drawn, from its own `alpha`. While the player builds, the map
// is drawn faded but for what may be built on, and the people are hidden; a mark left in the park, such as the sparkle
// of a mood that reached its stocks or the point that it gave, fades with the piece of the map under it (the building
// on that cell, or else its ground), so that it does not stand out bright over a faded ride. Elsewhere it is as it is.
int AlphaOverTheMap(const PointF& position, int alpha);

// What the walls of a toilet zone hold, by their sprite layer.
constexpr bool IsSinkLayer(int layer) { return layer == 0; }
constexpr bool IsCubicleLayer(int layer) { return layer == 1 || layer == 3 || layer == 5 || layer == 6; }

inline bool IsAlive(const Entity* entity) { return entity && entity->Exists() && !entity->IsDestroyed(); }
inline bool IsAlive(const Ref<Entity>& entity) { return IsAlive(entity.Get()); }

// Counters of steps start again from 0 before they would overflow.
constexpr int NextFrame(int frame) { return (frame + 1) % INT32_MAX; }

// One item at random, or the default (null) when there is none.
template <class T>
T PickOrDefault(const List<T>& items) {
  return items.IsEmpty() ? T() : Random::Pick(items);
}

// An effect that shows one sheet and destroys itself when its life is over.
struct SheetEffect {
  static constexpr int kAnimated = -1;

  EffectType type = EffectType::Default;
  SebId sheet;
  int imgId = -1;  // -1 for the sheet's own.
  int frame = kAnimated;
  int life = 0;
  Ref<Entity> parent = nullptr;
  PointF trackOffset{};
  int anchor = 17;

  Ref<Entity> CreateAt(const PointF& position) const;
};

// Plays a sheet once.
void PlayEffect(const PointF& position, SebId sheet, int imgId);

// Makes an entity grow from nothing to that scale, with a little overshoot.
void PopIn(Entity& entity, float scale);

}  // namespace merrow
