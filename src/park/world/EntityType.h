/*
 * Numbers the kinds of entity, which also index EntityManager's lists by kind; inserting or
 * reordering names shifts the stored values.
 */
#pragma once

namespace merrow {

// The kind of an entity. Saves store these numbers.
enum class EntityType {
  Default,
  MapChip,
  Building,
  Staff,
  Attraction,
  Prize,
  Customer,
  Ride,
  Group,
  Vehicle,
  ObjectChipStaff,
  ParadeElement,
  Quoits,
  Effect,
  Projectile,
  Emotion,
  Mascot,
  Dancer,
  Zone,
  Bus,
  Car,
  Bicycle,
  Train,
  Treasure,
  Scatter,
  Spawner,
  Course,
  Worker,
  Wall,
  Monorail,
  TempChara,
  MiniToast,
  PointIcon,
  Helicopter,
};
using EntityTypes = EntityType;

// A kind added at the end must take Helicopter's place here.
inline constexpr int kEntityTypeCount = static_cast<int>(EntityType::Helicopter) + 1;

}  // namespace merrow
