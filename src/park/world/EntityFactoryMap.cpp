/*
 * Builds the entities that make up the park's map: chips, buildings, attractions, zones, courses,
 * walls and the things standing on them. CreateMapChip and CreateBuilding make a sprite with its
 * chip row, then AddComponentToChipEntityIfNeeded adds what that row calls for, such as a
 * facility, staff, slots, a turning ride or a spawner. Turning rides look up the attraction at
 * their own cell, so that attraction has to exist before its hub chip is made. Attractions and
 * zones announce themselves with an event once their components are in place.
 */
#include "R/Building.h"
#include "R/Charapart.h"
#include "park/components/AnimationComponent.h"
#include "park/components/AttractionComponent.h"
#include "park/components/BuildingComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ChipObjectComponent.h"
#include "park/components/CourseComponent.h"
#include "park/components/FacilityComponent.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/GroupComponent.h"
#include "park/components/MapChipComponent.h"
#include "park/components/MascotSlotComponent.h"
#include "park/components/ParentComponent.h"
#include "park/components/PointComponent.h"
#include "park/components/QueueComponent.h"
#include "park/components/RideComponent.h"
#include "park/components/RideQueueComponent.h"
#include "park/components/RiderComponent.h"
#include "park/components/RotationComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/SpriteRendererComponent.h"
#include "park/components/StaffSlotComponent.h"
#include "park/components/StockComponent.h"
#include "park/components/TaskComponent.h"
#include "park/components/TreasureComponent.h"
#include "park/components/WallComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/systems/AreaSystem.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/SeasonImageChangeSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CharaData.h"
#include "park/tables/CourseData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/VehicleData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Extensions.h"
#include "park/util/OutlineFinder.h"
#include "park/util/Random.h"
#include "park/world/EntityFactory.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

using CellFlag = EntityFactory::CellFlag;

// Chip types whose cars circle a flat hub. AddTurningRide also demands the Building category
// before it treats one of these as a carousel.
constexpr ChipType kCarouselTypes[] = {
    ChipType::CoffeeCup, ChipType::Airplane,   ChipType::MerryGoRound, ChipType::Balloon,   ChipType::Carpet,
    ChipType::UFO,       ChipType::FlyingSled, ChipType::FlyingBroom,  ChipType::FlowerCup, ChipType::FlyingVelmokun};

// Common start of map chips and buildings. The sheet is chosen by the current season, so the same
// row can yield a different resource id at another time of year.
Ref<Entity> CreateChip(EntityType type, const ChipData& chipData, const Location& location, int frame, int layer) {
  const auto entity = New<Entity>(type, MapChip::ToIsometricView(location));
  const int resId = SeasonImageChangeSystem::GetResId(AppData::GetInstance().GetSeason(), chipData, false);
  entity->AddComponent<SpriteComponent>(resId, chipData.sebId, frame, layer);
  entity->AddComponent<ChipComponent>(chipData, location);
  return entity;
}

// Goods and their stock go together on one owner: the chip itself, or the zone when the facility's
// goods are flagged as shared.
void AddOwnGoods(Entity& e, const FacilityData& facility) {
  e.AddComponent<GoodsSlotComponent>(facility);
  e.AddComponent<StockComponent>();
}

// --- What a chip's row calls for

void MatchAnimation(Entity& e, const ChipData& chipData) {
  // Acts just on a mismatch between row and entity, so a repeated call neither adds a second
  // component nor restarts a running one.
  if (chipData.IsAnimation() == e.HasComponent<AnimationComponent>()) return;
  if (chipData.IsAnimation()) {
    e.AddComponent<AnimationComponent>();
  } else {
    e.RemoveComponent<AnimationComponent>();
  }
}

void MatchFacility(Entity& e, FacilityData* facility) {
  // An entity that already has the component keeps its serial number. Without this test, each
  // repeated call would use up another number from the facility row.
  if ((facility != nullptr) == e.HasComponent<FacilityComponent>()) return;
  if (facility) {
    e.AddComponent<FacilityComponent>(facility->GetNextSerialNumber());
  } else {
    e.RemoveComponent<FacilityComponent>();
  }
}

// Any panda car will do for a row that names one.
const VehicleData& ChooseCar(int vehicleDataId) {
  const auto isPandaCar = [](const VehicleData& row) { return row.type == VehicleType::PandaCar; };
  const VehicleData& named = Data::Vehicle[vehicleDataId];
  // The Require cannot fail here: the named row is itself a panda car, so the filtered list holds
  // at least that one.
  return isPandaCar(named) ? Require(IListExtension::RandomOrDefault(Data::Vehicle.Where(isPandaCar))) : named;
}

// Places the people, prizes and car that belong to the chip's structure, and gives the chip a
// queue sized by its row. A row without a structure drops the object list instead.
void MatchStructure(Entity& e, const ChipData& chipData, int sebLayer, bool bringsCar) {
  const ChipStructureData* structure = chipData.Structure();
  if (!structure) {
    if (e.HasComponent<ChipObjectComponent>()) e.RemoveComponent<ChipObjectComponent>();
    return;
  }

  if (!e.HasComponent<ChipObjectComponent>()) e.AddComponent<ChipObjectComponent>();
  e.AddComponent<QueueComponent>(chipData.GetQueueNodeNum(), chipData.GetUsageNodeNum());

  using Kind = ChipStructureData::ChipObjectType;
  auto& objects = e.Require<ChipObjectComponent>();
  for (const ChipStructureData::ChipObject& object : structure->Objects) {
    // Staff on a chip facing down stand on the opposite side: an X of 12 becomes -12. Prizes and
    // cars keep their X.
    const bool mirrored = object.Type == Kind::Staff && sebLayer == Direction::Down;
    // Object offsets count from a point one Step.Y further along Y than the chip's own position,
    // with the last number giving the height.
    const PointF position = e.Position() + PointF(0, MapChip::Step.Y) +
                            PointF(mirrored ? -object.Pos.X : object.Pos.X, object.Pos.Y, object.Pos.H);
    const Direction dir = Direction::FromInt(object.Dir);
    if (object.Type == Kind::Staff) {
      // The meaning of DataId depends on the object's type: a character row for staff, a sprite
      // frame for a prize, a vehicle row for a car.
      objects.Add(EntityFactory::CreateChipObjectStaff(Data::Chara[object.DataId], position, dir));
    } else if (object.Type == Kind::Prize) {
      objects.Add(EntityFactory::CreatePrize(position, object.DataId));
    } else if (object.Type == Kind::Vehicle && bringsCar && objects.Length() == 0) {
      // The list must still be empty, so a chip brings at most one car, and a staff member or
      // prize listed earlier keeps it out. The same test stops a repeated call from bringing
      // another car.
      objects.Add(EntityFactory::CreatePandaCar(position, ChooseCar(object.DataId), dir, false));
    }
  }
}

void AddSlots(Entity& e, const ChipData& chipData) {
  if (chipData.type == ChipType::MascotHouse) {
    const ZoneData* zone = chipData.GetZoneData();
    // A mascot house gets its slot only in a zone that names a mascot; -1 means that the zone has
    // none.
    if (zone && zone->mascotDataId != -1) e.AddComponent<MascotSlotComponent>();
  } else if (chipData.type == ChipType::StaffHouse && !chipData.Check(ChipData::FLAG_MASCOT_SPAWN)) {
    // A staff house flagged as a mascot spawn gets no staff slot.
    e.AddComponent<StaffSlotComponent>();
  }
  if (chipData.type == ChipType::PointBoardBase) e.AddComponent<PointComponent>();

  const FacilityData* facility = chipData.GetFacilityData();
  // Shared goods are passed over here because CreateZone puts them on the zone, where its chips
  // have one stock in common.
  if (facility && facility->Check(FacilityData::FLAG_GOODS) && !facility->Check(FacilityData::FLAG_GOODS_SHARED)) {
    AddOwnGoods(e, *facility);
  }
}

// --- Rides that turn

AttractionComponent& AttractionUnder(const Entity& hub) {
  // Finds the attraction by the cell under the hub. Require makes its presence a precondition.
  return Require(
      hub.GetWorld().GetSystem<AttractionSystem>().SearchAttractionAt(MapChip::ToCellLocation(hub.Position())));
}

// Creates the ride and enters it in the attraction's group, then returns its component so that the
// caller can fill it with cars.
RideComponent& AddRide(const AttractionComponent& attraction) {
  const Ref<Entity> ride = EntityFactory::CreateRide();
  attraction.Require<GroupComponent>().Entities().Add(ride);
  return ride->Require<RideComponent>();
}

// In whole degrees, so the last gap may be wider.
float AngleOfCar(int index, int carsNum) { return static_cast<float>(360 / carsNum * index); }

// The hub turns and is the parent; the car stores its own radius and starting angle. The position
// passed in must match that radius and angle, or the car would start away from its place on the
// circle.
Ref<Entity> CreateTurningCar(Entity& hub, const VehicleData& vehicle, const PointF& position, int frame, int radius,
                             float angle) {
  const Ref<Entity> car = EntityFactory::CreateVehicle(vehicle, position, frame, Direction::Up, false, false);
  car->AddComponent<RotationComponent>(radius, angle);
  car->AddComponent<ParentComponent>(Ref(&hub));
  car->AddComponent<RiderComponent>(vehicle.capacity);
  return car;
}

void AddFerrisWheel(Entity& hub, const ChipData& chipData) {
  // Offset of the wheel's axle from the hub chip. It must be the same in the rotation component
  // and in the cars' positions.
  constexpr PointF kPivot(18, -60, MapChip::Step.Y + 80);
  constexpr int kSpeedRate = 50;
  constexpr int kRadius = 76;

  const AttractionComponent& attraction = AttractionUnder(hub);
  hub.AddComponent<RotationComponent>(kPivot, RotationAxis::X, kSpeedRate);
  const VehicleData& vehicle = Require(Require(chipData.GetAttractionData()).CurrentVehicleData());
  RideComponent& ride = AddRide(attraction);
  for (int i = 0; i < vehicle.carsNum; ++i) {
    // With 8 cars the step is 45 degrees. With 7 it is 51, so the last car sits at 306 and leaves
    // a gap of 54.
    const float angle = AngleOfCar(i, vehicle.carsNum);
    const float across = FastMath::Cos(angle) * kRadius;
    // The wheel stands upright along a slanting ground line, where Y changes by half of X in the
    // opposite sense. At 0 degrees the offset is (76, -38, 0), at 90 degrees (0, 0, 76).
    const PointF offset(across, across * -0.5f, FastMath::Sin(angle) * kRadius);
    // The remainder gives neighbouring cars frames 0 and 1 in turn.
    ride.Entities().Add(CreateTurningCar(hub, vehicle, hub.Position() + kPivot + offset, i % 2, kRadius, angle));
  }
}

// Unlike the wheel, the carousel lies flat, and it takes its vehicle, speed and pivot height from
// the attraction found at its cell instead of from the chip row.
void AddCarousel(Entity& hub) {
  constexpr int kRadius = 19;

  const AttractionComponent& attraction = AttractionUnder(hub);
  const AttractionData& attractionData = attraction.GetAttractionData();
  const VehicleData& vehicle = Require(attractionData.CurrentVehicleData());
  // Despite its name, vehicleOffsetY is used as a height.
  const PointF pivot(0, 0, attractionData.vehicleOffsetY);
  hub.AddComponent<RotationComponent>(pivot, RotationAxis::H, vehicle.speed);
  const PointF center = MapChip::ToSnappedIsometricViewCenter(hub.Position()) + pivot;
  RideComponent& ride = AddRide(attraction);
  for (int i = 0; i < vehicle.carsNum; ++i) {
    const float angle = AngleOfCar(i, vehicle.carsNum);
    // X is doubled to draw a flat circle in the isometric view: the first car starts at (38, 0),
    // one at 90 degrees at (0, 19).
    const PointF offset(FastMath::Cos(angle) * kRadius * 2, FastMath::Sin(angle) * kRadius, 0);
    ride.Entities().Add(CreateTurningCar(hub, vehicle, center + offset, 0, kRadius, angle));
  }
}

void AddTowerCabin(const Entity& tower, const ChipData& chipData) {
  const VehicleData& vehicle = Require(Require(chipData.GetAttractionData()).CurrentVehicleData());
  RideComponent& ride = AddRide(AttractionUnder(tower));
  // The one cabin starts at the centre of the tower's cell. It gets neither a rotation nor a
  // parent, since it does not circle a hub.
  const PointF center = MapChip::ToSnappedIsometricViewCenter(tower.Position());
  const Ref<Entity> cabin = EntityFactory::CreateVehicle(vehicle, center, 0, Direction::Up, true, false);
  cabin->AddComponent<RiderComponent>(vehicle.capacity);
  ride.Entities().Add(cabin);
}

void AddTurningRide(Entity& e, const ChipData& chipData, int sebFrame) {
  if (chipData.type == ChipType::FerrisWheel) {
    AddFerrisWheel(e, chipData);
  } else if (chipData.category == ChipCategory::Building && std::ranges::count(kCarouselTypes, chipData.type) > 0) {
    // The hub becomes the parent of its cars, so this runs once per carousel chip and builds one
    // full ring for it.
    AddCarousel(e);
  } else if (chipData.type == ChipType::RotationTower && sebFrame == 0) {
    // Tower chips with any other frame add no cabin.
    AddTowerCabin(e, chipData);
  }
}

// --- Spawners

void AddEndlessSpawner(Entity& e, SpawnerType type, int interval, int remainingNum, int frame) {
  // The lifetime is fixed as infinite, while remainingNum decides how many arrivals are left. The
  // last argument is the count from which the interval starts.
  e.AddComponent<SpawnerComponent>(type, interval, SpawnerComponent::InfinityLifetime, remainingNum,
                                   SpawnerComponent::Flags::None, frame);
}

// It lets out only those whom the traffic has brought.
void AddVisitorSpawner(Entity& e) {
  constexpr int kInterval = 10;
  // Starts with nobody left to let out and a count of 9 out of 10, one step short of the interval.
  AddEndlessSpawner(e, SpawnerType::Human, kInterval, 0, kInterval - 1);
}

void AddTrafficSpawner(Entity& e, SpawnerType type, int minInterval, int maxInterval) {
  constexpr int kHeadStartPercent = 90;
  // The area's own range, if there is one, replaces the limits passed in. The chip must already
  // have its position, since that is what finds the area.
  const int interval = Random::Rand(EntityFactory::GetSpawnIntervalRange(e.Position(), minInterval, maxInterval));
  // The count starts at nine tenths of the interval, so the first arrival comes early: an interval
  // of 600 starts at 540. The division drops fractions, so 755 starts at 679.
  AddEndlessSpawner(e, type, interval, SpawnerComponent::InfinityRemainingNum, interval * kHeadStartPercent / 100);
}

void AddRideSpawner(Entity& e, const ChipData& chipData) {
  constexpr int kStepsPerCar = 30;
  constexpr int kStepsBetweenTrains = 60;
  const AttractionData* attraction = chipData.GetAttractionData();
  const VehicleData* vehicle = attraction ? attraction->CurrentVehicleData() : nullptr;
  // Only linked vehicles are sent out by a spawner. A course without a current vehicle gets none
  // either.
  if (!vehicle || !vehicle->Check(VehicleData::FLAG_LINK)) return;
  // Longer trains need more time: 5 cars give 5 * 30 + 60 = 210 steps between departures.
  AddEndlessSpawner(e, SpawnerType::Ride, vehicle->carsNum * kStepsPerCar + kStepsBetweenTrains,
                    SpawnerComponent::InfinityRemainingNum, 0);
}

// Picks at most one spawner, and the first matching test wins. A new kind therefore has to be
// placed with care, as an earlier match hides all the later ones.
void AddSpawner(Entity& e, const ChipData& chipData, int sebFrame, int sebLayer, CellFlag flags) {
  // Layers of a monorail's sheet.
  constexpr std::array kMonorailPlatformLayers{10, 11};
  constexpr std::array kMonorailDepotLayers{12, 13};
  // The least and the most steps between two arrivals of each kind of traffic.
  constexpr int kTrainInterval = 600;
  constexpr int kMinBicycleInterval = 750, kMaxBicycleInterval = 900;
  constexpr int kMinCarInterval = 900, kMaxCarInterval = 1500;
  constexpr int kBusInterval = 300;
  constexpr int kMonorailInterval = 600;

  // Flags can be combined on one cell, so a single bit is tested instead of comparing the whole
  // value.
  const auto has = [flags](CellFlag flag) { return (Ordinal(flags) & Ordinal(flag)) != 0; };
  // Lane chips of a car or bicycle park send out no traffic of that kind, but they still go on to
  // the later tests, such as the one for buses.
  const bool isLane = IntExtension::IsAny(sebFrame, SpawnerComponent::kParkingLaneFrames);
  const bool isMonorail = chipData.type == ChipType::Monorail;

  // A chip above the lower layer fails this test even with the flag set, and may still match one
  // further down.
  if (has(CellFlag::HumanAppear) && chipData.IsLowerLayer()) {
    AddVisitorSpawner(e);
  } else if (has(CellFlag::TrainAppear)) {
    // Equal limits make the interval fixed, unless the area supplies its own range.
    AddTrafficSpawner(e, SpawnerType::Train, kTrainInterval, kTrainInterval);
  } else if (chipData.type == ChipType::BicycleParking && !isLane) {
    AddTrafficSpawner(e, SpawnerType::Bicycle, kMinBicycleInterval, kMaxBicycleInterval);
  } else if (chipData.type == ChipType::Parking && !isLane) {
    AddTrafficSpawner(e, SpawnerType::Car, kMinCarInterval, kMaxCarInterval);
  } else if (has(CellFlag::BusAppear)) {
    AddTrafficSpawner(e, SpawnerType::Bus, kBusInterval, kBusInterval);
  } else if (chipData.IsCourse() && CourseData::IsStartGate(sebLayer)) {
    // Once a start gate is matched, the choice ends here, even if AddRideSpawner declines to add
    // anything.
    AddRideSpawner(e, chipData);
  } else if (isMonorail && IntExtension::IsAny(sebLayer, kMonorailPlatformLayers)) {
    AddVisitorSpawner(e);
  } else if (isMonorail && IntExtension::IsAny(sebLayer, kMonorailDepotLayers)) {
    AddTrafficSpawner(e, SpawnerType::Monorail, kMonorailInterval, kMonorailInterval);
  }
}

}  // namespace

// Differs from CreateBuilding just in the entity type and the marker component, so a change to one
// usually belongs in the other as well.
Ref<Entity> EntityFactory::CreateMapChip(const ChipData& chipData, const Location& location, int sebFrame, int sebLayer,
                                         CellFlag flag, bool isCommand, bool isReplace) {
  const Ref<Entity> e = CreateChip(EntityType::MapChip, chipData, location, sebFrame, sebLayer);
  e->AddComponent<MapChipComponent>();
  AddComponentToChipEntityIfNeeded(*e, chipData, sebFrame, sebLayer, flag, isCommand, isReplace);
  return e;
}

Ref<Entity> EntityFactory::CreateBuilding(const ChipData& chipData, const Location& location, int sebFrame,
                                          int sebLayer, CellFlag flag, bool isCommand, bool isReplace) {
  const Ref<Entity> e = CreateChip(EntityType::Building, chipData, location, sebFrame, sebLayer);
  e->AddComponent<BuildingComponent>();
  AddComponentToChipEntityIfNeeded(*e, chipData, sebFrame, sebLayer, flag, isCommand, isReplace);
  return e;
}

// Brings an entity into line with its chip row. Animation, facility and spawner are checked
// against what the entity already has before anything is added.
void EntityFactory::AddComponentToChipEntityIfNeeded(Entity& e, const ChipData& chipData, int sebFrame, int sebLayer,
                                                     CellFlag flag, bool isCommand, bool isReplace) {
  MatchAnimation(e, chipData);
  // Undeveloped ground may be animated but gets nothing else: no facility, slots, ride or spawner.
  if (chipData.IsUndeveloped()) return;

  MatchFacility(e, chipData.GetFacilityData());
  if (chipData.IsEntrance()) e.AddComponent<TaskComponent>();
  // A car comes along just when the chip is placed by a command and is not a replacement; other
  // calls still place the staff and prizes.
  MatchStructure(e, chipData, sebLayer, isCommand && !isReplace);
  AddSlots(e, chipData);
  AddTurningRide(e, chipData, sebFrame);
  // A spawner that is already present is left alone, so its count and remaining number carry on.
  if (!e.HasComponent<SpawnerComponent>()) AddSpawner(e, chipData, sebFrame, sebLayer, flag);
}

Ref<Entity> EntityFactory::CreateAttraction(const AttractionData& attractionData, const Location& bottomRight,
                                            Direction direction, const BuildArgs& args) {
  // The entity itself sits at the origin; its place on the map is kept in the AttractionComponent.
  const auto e = New<Entity>(EntityType::Attraction, PointF());
  const auto attraction = e->AddComponent<AttractionComponent>(attractionData, bottomRight, direction, args);
  e->AddComponent<GroupComponent>();
  e->AddComponent<RideQueueComponent>();
  // Sent last, so that receivers find the group and the ride queue already in place.
  EventManager::Send(AttractionCreatedEvent{attraction->ChipDataId(), attraction->Loc(), e});
  return e;
}

Ref<Entity> EntityFactory::CreateZone(const ChipData& chipData, const Location& location, const BuildArgs& args) {
  using Block = ZoneComponent::Block;
  List<Ref<Block>> blocks;
  // Starts below any real cell, so the first argument always replaces it. With no arguments, this
  // value is what the event carries.
  Location front(INT32_MIN, INT32_MIN);
  for (const BuildCommandData::Arg& arg : args) {
    const Location cell = location + arg.Offset;
    // Cells whose chip is not a zone chip add no block, though they still take part in the choice
    // of front below.
    if (Data::Chip[arg.ChipDataId].IsZone()) blocks.Add(New<Block>(cell, Block::TypeFromSebLayer(arg.SebLayer)));
    if (front.Xi < cell.Xi || front.Yi < cell.Yi) front = cell;
  }

  const auto e = New<Entity>(EntityType::Zone, PointF());
  e->AddComponent<ZoneComponent>(e->GetWorld().GetMap(), chipData, blocks);
  const FacilityData* facility = chipData.GetFacilityData();
  // The zone holds the stock that AddSlots withholds from the single chips.
  if (facility && facility->Check(FacilityData::FLAG_GOODS_SHARED)) AddOwnGoods(*e, *facility);
  EventManager::Send(ZoneCreatedEvent{chipData.id, front, e});
  return e;
}

// Collects the course cells and the start gate from the build arguments, then traces the outline
// from that gate and gives it to the course.
Ref<Entity> EntityFactory::CreateCourse(const ChipData& chipData, const Location& location, const BuildArgs& args) {
  HashSet<Location> nodes;
  Location start = Location::Null;
  for (const BuildCommandData::Arg& arg : args) {
    // Other chips built by the same command must not become part of the outline.
    if (!Data::Chip[arg.ChipDataId].IsCourse()) continue;
    nodes.Add(location + arg.Offset);
    // The first gate in argument order becomes the start; later ones count as ordinary cells.
    if (start.IsEmpty() && CourseData::IsStartGate(arg.SebLayer)) start = location + arg.Offset;
  }
  // Checked before the entity is created, so a failed call leaves no half-built course behind.
  if (start.IsEmpty()) throw ArgumentException(Concat(u"The course of chip ", chipData.id, u" has no start gate."));

  using Side = OutlineFinder::StartOffsetType;
  Map& map = World::Current().GetMap();
  // Parades trace from the left side of the start, other courses from the right. The last argument
  // is the number of cells on the map, 1200 for one of 40 by 30.
  const OutlineFinder finder(start, chipData.IsParade() ? Side::Left : Side::Right, nodes, map.Width() * map.Height());
  const auto e = New<Entity>(EntityType::Course, PointF());
  e->AddComponent<CourseComponent>(map, chipData, finder.GetOutline());
  return e;
}

Ref<Entity> EntityFactory::CreateWall(WallType type, Direction::Bits dirBit, const Location& location) {
  // The wall stands at the centre of its cell, and the direction bits tell the component which way
  // it belongs.
  const auto e = New<Entity>(EntityType::Wall, MapChip::ToIsometricViewCenter(location));
  e->AddComponent<WallComponent>(type, dirBit);
  return e;
}

Ref<Entity> EntityFactory::CreateTreasure(const TreasureData& treasureData, const PointF& position) {
  const auto e = New<Entity>(EntityType::Treasure, position);
  e->AddComponent<SpriteComponent>(R::Building::kId, R::Building::SEB_OBJ_1_1_ANIM_2, 0, 0);
  e->AddComponent<SpriteRendererComponent>(R::Building::IMG_TREASURE_CHEST_00);
  e->AddComponent<AnimationComponent>();
  e->AddComponent<TreasureComponent>(treasureData);
  return e;
}

// The frame selects the picture on the prize sheet; MatchStructure passes an object's DataId for
// it.
Ref<Entity> EntityFactory::CreatePrize(const PointF& position, int frame) {
  const auto e = New<Entity>(EntityType::Prize, position);
  e->AddComponent<SpriteComponent>(R::Charapart::kId, R::Charapart::SEB_PRIZE_00, frame, 0);
  e->AddComponent<SpriteRendererComponent>(R::Charapart::IMG_PRIZE_00);
  return e;
}

// Makes a spawner that is an entity of its own, whereas AddSpawner attaches one to a chip.
// Lifetime and flags are open to the caller here.
Ref<Entity> EntityFactory::CreateSpawner(SpawnerType type, const PointF& position, int inverval, int lifeTime,
                                         int remainingNum, SpawnerComponent::Flags flag, int frame) {
  const auto e = New<Entity>(EntityType::Spawner, position);
  e->AddComponent<SpawnerComponent>(type, inverval, lifeTime, remainingNum, flag, frame);
  return e;
}

std::pair<int, int> EntityFactory::GetSpawnIntervalRange(const PointF& pos, int defaultMin, int defaultMax) {
  const AreaData* area = World::Current().GetSystem<AreaSystem>().FindAreaData(MapChip::ToCellLocation(pos));
  // An area's range replaces both defaults together. Outside any area the pair comes back as
  // given, so equal limits such as 600 and 600 stay fixed.
  return area ? area->SpawnIntervalRange() : std::pair(defaultMin, defaultMax);
}

}  // namespace merrow
