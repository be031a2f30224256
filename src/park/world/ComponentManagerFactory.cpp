/*
 * Expands the one list of component types into three tables indexed by type id: how to create a
 * component, whether its update needs running, and how its array is saved. The class is known only
 * while the tables are built, so the rest of ComponentManager can work with plain type ids. A load
 * goes through CreateComponent, the update pass asks RunsUpdate, and a save calls SerializeArray
 * once for each type.
 */
#include "park/components/AnimationComponent.h"
#include "park/components/AttractionComponent.h"
#include "park/components/BalloonComponent.h"
#include "park/components/BicycleComponent.h"
#include "park/components/BuffComponent.h"
#include "park/components/BuildingComponent.h"
#include "park/components/BusComponent.h"
#include "park/components/CarComponent.h"
#include "park/components/CharacterComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ChipObjectComponent.h"
#include "park/components/ColliderComponent.h"
#include "park/components/CourseComponent.h"
#include "park/components/CustomerComponent.h"
#include "park/components/DancerComponent.h"
#include "park/components/EffectComponent.h"
#include "park/components/EmotionComponent.h"
#include "park/components/EmotionPointComponent.h"
#include "park/components/FacilityComponent.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/GroupComponent.h"
#include "park/components/HelicopterComponent.h"
#include "park/components/ImageSlotComponent.h"
#include "park/components/MapChipComponent.h"
#include "park/components/MascotComponent.h"
#include "park/components/MascotSlotComponent.h"
#include "park/components/MiniToastComponent.h"
#include "park/components/MonorailComponent.h"
#include "park/components/MultilayerSpriteRendererComponent.h"
#include "park/components/ParadeElementComponent.h"
#include "park/components/ParentComponent.h"
#include "park/components/PointComponent.h"
#include "park/components/PointIconComponent.h"
#include "park/components/ProjectileComponent.h"
#include "park/components/QueueComponent.h"
#include "park/components/QueuerComponent.h"
#include "park/components/RideComponent.h"
#include "park/components/RideQueueComponent.h"
#include "park/components/RiderComponent.h"
#include "park/components/RigidbodyComponent.h"
#include "park/components/RotationComponent.h"
#include "park/components/ScaleComponent.h"
#include "park/components/ScatterComponent.h"
#include "park/components/SpawnerComponent.h"
#include "park/components/SpeedComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/SpriteRendererComponent.h"
#include "park/components/StaffComponent.h"
#include "park/components/StaffSlotComponent.h"
#include "park/components/StockComponent.h"
#include "park/components/TaskComponent.h"
#include "park/components/TrainComponent.h"
#include "park/components/TreasureComponent.h"
#include "park/components/TweenComponent.h"
#include "park/components/VehicleComponent.h"
#include "park/components/VipComponent.h"
#include "park/components/WallComponent.h"
#include "park/components/WorkerComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/world/ComponentManager.h"

namespace merrow {
namespace {

// Whether T leaves a hook as Component has it.
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), decltype(&Component::Update)>;
// A pointer to an inherited member has the base's type, so &T::OnDynamicRender is a pointer to a
// member of Component until T or a class between them declares its own. An overloaded name has no
// single type, which makes the concept false, as if T had overridden the hook.
template <class T>
concept InheritsDynamicRender = std::same_as<decltype(&T::OnDynamicRender), decltype(&Component::OnDynamicRender)>;
template <class T>
concept InheritsStaticRender = std::same_as<decltype(&T::OnStaticRender), decltype(&Component::OnStaticRender)>;

template <class T, int Passes>
Ref<Component> Create() {
  // A class that overrides Update but is listed without kUpdatePass stops the build here;
  // otherwise its update would silently be left out of the pass. The reverse is allowed: a class
  // may be listed for a pass and keep the empty hook.
  static_assert((Passes & kUpdatePass) != 0 || InheritsUpdate<T>, "The table of types lacks kUpdatePass.");
  static_assert((Passes & kDynamicPass) != 0 || InheritsDynamicRender<T>, "The table of types lacks kDynamicPass.");
  static_assert((Passes & kStaticPass) != 0 || InheritsStaticRender<T>, "The table of types lacks kStaticPass.");
  return New<T>();
}

#define MERROW_ROW(Class, passes) Create<Class, passes>,
// A row's position is its type id, and saves store the arrays in that order. A load accepts fewer
// types than there are now, so a new class can go at the end, while one inserted earlier would
// make old records be read as another class. Naming Create here also compiles its assertions for
// each listed class.
constexpr Ref<Component> (*kFactories[])() = {MERROW_COMPONENT_TYPES(MERROW_ROW)};
#undef MERROW_ROW

// Whether the update pass has anything to run for a class: a marker whose update is Component's empty one is passed by.
#define MERROW_ROW(Class, passes) !InheritsUpdate<Class>,
// The passes are not needed here, since Create already refuses an overridden Update without
// kUpdatePass. False spares the update pass from copying and walking the whole array.
constexpr bool kRunsUpdate[] = {MERROW_COMPONENT_TYPES(MERROW_ROW)};
#undef MERROW_ROW

// Each array saves its components knowing their class.
#define MERROW_ROW(Class, passes) &ComponentArray::Serialize<Class>,
// Serialize uses the class for the size it prefetches and for its direct call, so the complete
// class must be visible here.
constexpr void (ComponentArray::*kSerializers[])(OutputStream&, OutputStream&) const = {
    MERROW_COMPONENT_TYPES(MERROW_ROW)};
#undef MERROW_ROW

}  // namespace

Ref<Component> ComponentManager::CreateComponent(int typeId) {
  // The table is a plain array, so the index is checked before it is used. The new component has
  // no owner and no place in an array yet; ComponentArray::Deserialize adds it and then reads its
  // fields.
  CheckIndex(typeId, kComponentTypeCount);
  return kFactories[typeId]();
}

bool ComponentManager::RunsUpdate(int typeId) {
  CheckIndex(typeId, kComponentTypeCount);
  return kRunsUpdate[typeId];
}

// The components go straight to the stream, while their owners' slots gather in the second one,
// which Serialize appends after the last type.
void ComponentManager::SerializeArray(int typeId, OutputStream& stream, OutputStream& owners) const {
  CheckIndex(typeId, kComponentTypeCount);
  (componentArrays_[typeId].*kSerializers[typeId])(stream, owners);
}

}  // namespace merrow
