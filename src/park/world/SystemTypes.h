#pragma once

#include "park/util/Merrow.h"
#include "park/world/TypeList.h"

// Every system and how often it is updated. A class's place in the list is its id, and the order of every pass over the
// systems, the save included.
// clang-format off
#define MERROW_SYSTEM_TYPES(X) \
  X(EventSystem, OncePerFrame) \
  X(FacilitySystem, OncePerFrame) \
  X(StaffSystem, EveryStep) \
  X(MascotSystem, EveryStep) \
  X(GoodsSystem, EveryStep) \
  X(AttractionSystem, EveryStep) \
  X(BuffSystem, EveryStep) \
  X(ButtonSystem, EveryStep) \
  X(ParadeSystem, EveryStep) \
  X(ParkSystem, OncePerFrame) \
  X(PopupSystem, EveryStep) \
  X(StageSystem, EveryStep) \
  X(PointSystem, EveryStep) \
  X(ZoneSystem, OncePerFrame) \
  X(TreasureSystem, EveryStep) \
  X(CourseSystem, EveryStep) \
  X(PopularitySystem, EveryStep) \
  X(ConstructionSystem, EveryStep) \
  X(SeasonImageChangeSystem, OncePerFrame) \
  X(CellLabelingSystem, OncePerFrame) \
  X(SeasonEventSystem, EveryStep) \
  X(AnnualEventSystem, OncePerFrame) \
  X(WishSystem, EveryStep) \
  X(CharaSystem, EveryStep) \
  X(RotationSystem, EveryStep) \
  X(SurroundingAreaSystem, EveryStep) \
  X(VehicleSystem, EveryStep) \
  X(WorkerSystem, EveryStep) \
  X(DiffuseColorSystem, EveryStep) \
  X(WallSystem, EveryStep) \
  X(AreaSystem, EveryStep) \
  X(EmotionSystem, EveryStep) \
  X(NaturePointSystem, EveryStep) \
  X(CollisionSystem, EveryStep) \
  X(VipSystem, EveryStep)
// clang-format on

namespace merrow {

#define MERROW_ROW(Class, rate) class Class;
MERROW_SYSTEM_TYPES(MERROW_ROW)
#undef MERROW_ROW

// At double speed a frame has two steps.
enum class UpdateRate { EveryStep, OncePerFrame };

// By system id.
#define MERROW_ROW(Class, rate) UpdateRate::rate,
inline constexpr UpdateRate kSystemUpdateRates[] = {MERROW_SYSTEM_TYPES(MERROW_ROW)};
#undef MERROW_ROW
inline constexpr int kSystemCount = std::size(kSystemUpdateRates);

// The id of a system class. Any other class does not compile.
#define MERROW_ROW(Class, rate) , Class
template <class T>
inline constexpr int kSystemId = PlaceInList<T MERROW_SYSTEM_TYPES(MERROW_ROW)>();
#undef MERROW_ROW

}  // namespace merrow
