/*
 * Turns one list of component classes into forward declarations, a table of names and pass flags,
 * and a compile-time type id for each class. The list is a macro that applies its argument X to
 * each row, and each use below defines MERROW_ROW in the shape it needs, expands the list and
 * undefines it again. Because the table and the ids come from the same rows, the id of a class is
 * also its index in the table. Removing or moving a row shifts the ids of other classes.
 */
#pragma once

#include "park/util/Merrow.h"
#include "park/world/TypeList.h"

// Every component class and the passes that visit it. A class's place in the list is its type id, which fixes the order
// of the passes and of the save, so new classes go at the end.
// clang-format off
#define MERROW_COMPONENT_TYPES(X) \
  X(TaskComponent, kUpdatePass | kDynamicPass) \
  X(AttractionComponent, kDynamicPass) \
  X(BalloonComponent, kUpdatePass | kDynamicPass) \
  X(BicycleComponent, kUpdatePass) \
  X(BuffComponent, kNoPass) \
  X(BuildingComponent, kNoPass) \
  X(BusComponent, kUpdatePass) \
  X(CarComponent, kUpdatePass) \
  X(CharacterComponent, kUpdatePass) \
  X(ChipComponent, kDynamicPass | kStaticPass) \
  X(ChipObjectComponent, kNoPass) \
  X(WallComponent, kDynamicPass | kStaticPass) \
  X(CourseComponent, kDynamicPass) \
  X(CustomerComponent, kUpdatePass | kDynamicPass) \
  X(DancerComponent, kUpdatePass) \
  X(EffectComponent, kUpdatePass | kDynamicPass) \
  X(EmotionComponent, kNoPass) \
  X(EmotionPointComponent, kNoPass) \
  X(FacilityComponent, kNoPass) \
  X(GoodsSlotComponent, kNoPass) \
  X(GroupComponent, kNoPass) \
  X(ImageSlotComponent, kNoPass) \
  X(MapChipComponent, kNoPass) \
  X(MascotComponent, kUpdatePass) \
  X(MascotSlotComponent, kNoPass) \
  X(ParadeElementComponent, kUpdatePass) \
  X(ParentComponent, kNoPass) \
  X(PointComponent, kNoPass) \
  X(ProjectileComponent, kUpdatePass) \
  X(QueueComponent, kNoPass) \
  X(QueuerComponent, kDynamicPass) \
  X(RideComponent, kNoPass) \
  X(RideQueueComponent, kNoPass) \
  X(RiderComponent, kNoPass) \
  X(RigidbodyComponent, kUpdatePass) \
  X(RotationComponent, kNoPass) \
  X(ScatterComponent, kUpdatePass) \
  X(SpawnerComponent, kUpdatePass | kDynamicPass) \
  X(SpeedComponent, kNoPass) \
  X(StaffComponent, kUpdatePass) \
  X(StaffSlotComponent, kNoPass) \
  X(WorkerComponent, kUpdatePass) \
  X(TrainComponent, kUpdatePass) \
  X(TreasureComponent, kUpdatePass | kDynamicPass) \
  X(VehicleComponent, kUpdatePass) \
  X(ZoneComponent, kUpdatePass | kDynamicPass) \
  X(ScaleComponent, kNoPass) \
  X(TweenComponent, kUpdatePass) \
  X(AnimationComponent, kUpdatePass) \
  X(SpriteComponent, kNoPass) \
  X(SpriteRendererComponent, kDynamicPass) \
  X(MultilayerSpriteRendererComponent, kDynamicPass) \
  X(ColliderComponent, kUpdatePass) \
  X(MonorailComponent, kUpdatePass) \
  X(MiniToastComponent, kUpdatePass | kDynamicPass) \
  X(VipComponent, kNoPass) \
  X(StockComponent, kNoPass) \
  X(PointIconComponent, kUpdatePass | kDynamicPass) \
  X(HelicopterComponent, kUpdatePass)
// clang-format on

namespace merrow {

// These declarations let the ids below name each class without including its header. The passes
// are dropped here.
#define MERROW_ROW(Class, passes) class Class;
MERROW_COMPONENT_TYPES(MERROW_ROW)
#undef MERROW_ROW

enum ComponentPass { kNoPass = 0, kUpdatePass = 1, kDynamicPass = 2, kStaticPass = 4 };

struct ComponentType {
  const char* name;
  // ComponentPass flags joined with |, each a bit of its own, so a class can be in several passes:
  // ChipComponent holds 2 | 4 = 6.
  int passes;
};

// By type id.
#define MERROW_ROW(Class, passes) {#Class, passes},
// #Class makes the class name a string literal, so renaming a class in the list changes its name
// here too.
inline constexpr ComponentType kComponentTypes[] = {MERROW_COMPONENT_TYPES(MERROW_ROW)};
#undef MERROW_ROW
inline constexpr int kComponentTypeCount = std::size(kComponentTypes);

// The type id of a component class. Any other class does not compile.
#define MERROW_ROW(Class, passes) , Class
// Each row begins with the comma because T comes first: the arguments read T, TaskComponent,
// AttractionComponent and so on, which gives those two the ids 0 and 1.
template <class T>
inline constexpr int kComponentTypeId = PlaceInList<T MERROW_COMPONENT_TYPES(MERROW_ROW)>();
#undef MERROW_ROW

}  // namespace merrow
