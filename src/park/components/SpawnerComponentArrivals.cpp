/*
 * Creates what a spawner sends, with one method per SpawnerType behind the switch in Spawn. Most
 * of them pick a vehicle or guest, work out a position from the spawner's own cell, and pass both
 * to EntityFactory. The direction of traffic is read off the map: the row for trains, the frames
 * of the parking chips for cars and bicycles, the sprite's layer for monorails. Update asks
 * CanSpawn first, but Spawn is public, so trains, monorails and rides look up their area or
 * attraction again and create nothing without it.
 */
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/GroupComponent.h"
#include "park/components/RideComponent.h"
#include "park/components/RiderComponent.h"
#include "park/components/SpawnerComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/TrainComponent.h"
#include "park/state/AppData.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/PopupSystem.h"
#include "park/systems/VipReservation.h"
#include "park/systems/VipSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/SnsData.h"
#include "park/tables/VehicleData.h"
#include "park/tables/VipData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/util/Format.h"
#include "park/util/Random.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityFactory.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/Step.h"
#include "park/world/World.h"

namespace merrow {

namespace {

// A train's two ends look different from the cars between them.
constexpr int kTrainHeadFrame = 0;
constexpr int kTrailerFrame = 1;

VehicleData& FirstVehicle(VehicleType type) {
  // Every type asked for here needs at least one row in the vehicle table.
  return Require(Data::Vehicle.FindFirst([&](const VehicleData& row) { return row.type == type; }));
}

VehicleData& RandomVehicle(VehicleType type) {
  return Require(IEnumerableExtension::RandomOrDefault(
      Data::Vehicle.Where([&](const VehicleData& row) { return row.type == type; })));
}

int CountCars(const AreaData& area) {
  // The number of cars grows in a straight line with popularity, from the area's minimum to its
  // maximum.
  return Graph::Easing(area.minCarsNum, area.maxCarsNum, Define::MAX_PARK_POPULARITY,
                       AppData::GetInstance().GetPopularity(), 0);
}

// The frames of a car park's chips tell stalls from lanes, and which way they lie.
template <class Frames = std::initializer_list<int>>
bool ShowsFrame(const Entity* mapChip, const Frames& frames) {
  // A missing chip shows none of the frames, so callers may pass the result of a lookup unchecked.
  return mapChip && IntExtension::IsAny(mapChip->Require<SpriteComponent>().Frame(), frames);
}

CharaData* PopReviewer() {
  List<int>& queue = AppData::GetInstance().ReviewerSpawnQueue_;
  if (queue.IsEmpty()) return nullptr;
  // The id leaves the queue as it is read, so one entry brings one reviewer.
  CharaData& reviewer = Data::Chara[queue.TakeAt(0)];
  if (Config::DEBUG) {
    const SnsData* review = reviewer.SNSReviewData();
    const FacilityData* facility = review ? Data::Facility.Find(review->facilityId) : nullptr;
    Log::Info(Concat(u"[レビュアー出現] ", reviewer.Name(), u' ', facility ? facility->Name() : String()));
  }
  return &reviewer;
}

}  // namespace

void SpawnerComponent::Spawn() {
  switch (type_) {
    case SpawnerType::Human:
      return SpawnHuman();
    case SpawnerType::Train:
      return SpawnTrain();
    case SpawnerType::Car:
      return SpawnCar();
    case SpawnerType::Bus:
      return SpawnBus();
    case SpawnerType::Bicycle:
      return SpawnBicycle();
    case SpawnerType::Ride:
      return SpawnRide();
    case SpawnerType::Firework:
      return SpawnFirework();
    case SpawnerType::Monorail:
      return SpawnMonorail();
  }
}

void SpawnerComponent::SpawnHuman() {
  // A reserved VIP goes first and uses up this arrival. Reviewers and ordinary guests wait for the
  // next one.
  if (const Ref<VipReservation> reservation = GetWorld().GetSystem<VipSystem>().TryPopReservation()) {
    VipData& vip = reservation->GetVipData();
    PopupSystem::AddPopup(LT(u"VIP が到着しました"), Require(vip.GetCharaData()));
    EntityFactory::CreateVip(vip, reservation->TargetChipData(), ChooseArrivalPosition());
    return;
  }
  CharaData* guest = PopReviewer();
  // The weighted draw is made only when no reviewer is queued. It can come back null as well, and
  // then nobody appears.
  if (!guest) guest = ChooseGuestCharaData(FindArea());
  if (guest) EntityFactory::CreateCustomer(*guest, ChooseArrivalPosition());
}

// Whoever gets off on the far platform comes out of the station's entrance.
PointF SpawnerComponent::ChooseArrivalPosition() const {
  // Away from the railway, visitors appear in the middle of the spawner's own cell.
  if (!GetMap().GetMapChip(ChipType::Railway, GetLocation())) return CellCenter();
  return MapChip::ToIsometricViewCenter(Random::Pick(GetMap().StationEntranceSpawnerLocations()));
}

void SpawnerComponent::SpawnTrain() {
  const AreaData* area = FindArea();
  const int row = GetLocation().Yi;
  // Trains enter only from the first or the last row of the map, because that edge decides which
  // way they run.
  if (!area || (row != 0 && row != GetMap().Height() - 1)) return;
  VehicleData& train = FirstVehicle(VehicleType::Train);
  const Direction dir = row == 0 ? Direction::Down : Direction::Up;
  // The offset points against the direction of travel, so car 0 leads and each further car stands
  // one length behind it.
  const PointF spacing = Direction::IsometricOffset::Of(dir.Invert()) * TrainComponent::kCarLength;
  const int cars = CountCars(*area);
  // Heading down, the leading car is nearest to the viewer; heading up, it is the last one. Of
  // four cars going up, car 3 gets the head frame and cars 0 to 2 the trailer frame.
  const int nearestToViewer = dir == Direction::Down ? 0 : cars - 1;
  for (int car = 0; car < cars; ++car) {
    EntityFactory::CreateTrain(train, CellCenter() + spacing * static_cast<float>(car), dir,
                               car == nearestToViewer ? kTrainHeadFrame : kTrailerFrame, car);
  }
}

int SpawnerComponent::DrawStayTime() const {
  constexpr int kGapBeforeNext = 30;
  const AreaData* area = FindArea();
  // Without an area the stay is tied to the interval, so that the place is free before the next
  // arrival: an interval of 200 gives a stay of 170.
  return area ? Random::Rand(area->minStayInterval, area->maxStayInterval) : interval_ - kGapBeforeNext;
}

void SpawnerComponent::SpawnCar() {
  VehicleData& car = RandomVehicle(VehicleType::Car);
  const Entity* stall = GetMap().GetMapChip(GetLocation());
  // The car's frame follows the stall's: 0 and 2 give frame 2, 3 and 7 give frame 1, and anything
  // else, a missing chip included, gives 0.
  const int frame = ShowsFrame(stall, {0, 2}) ? 2 : ShowsFrame(stall, {3, 7}) ? 1 : 0;
  // A car faces the lane when that lies in the next cell down, and otherwise faces up.
  const bool laneBelow = ShowsFrame(GetMap().GetMapChip(GetLocation() + Direction::Offset::Down), kParkingLaneFrames);
  EntityFactory::CreateCar(car, CellCenter(), frame, laneBelow ? Direction::Down : Direction::Up, DrawStayTime());
}

void SpawnerComponent::SpawnBus() {
  EntityFactory::CreateBus(FirstVehicle(VehicleType::Bus), CellCenter(), Direction::Down);
}

void SpawnerComponent::SpawnBicycle() {
  VehicleData& bicycle = RandomVehicle(VehicleType::Bicycle);
  // Unlike a car, a bicycle takes its direction from the frame of its own chip, not from the
  // neighbouring cell.
  const bool facesDown = ShowsFrame(GetMap().GetMapChip(GetLocation()), {0, 6, 7});
  EntityFactory::CreateBicycle(bicycle, CellCenter(), facesDown ? Direction::Down : Direction::Up, DrawStayTime());
}

// The cars wait unseen behind the start gate, so that they pass it evenly spaced.
void SpawnerComponent::SpawnRide() {
  constexpr float kStepsApart = 4;
  constexpr int kLeadIn = 2;
  const ChipData& course = ChipRowOf(GetEntity());
  const auto* attraction = GetWorld().GetSystem<AttractionSystem>().TryFindByChipDataId(course.id);
  if (!attraction) return;
  const AttractionData& attractionData = Require(course.GetAttractionData());
  VehicleData& vehicle = Require(attractionData.CurrentVehicleData());
  const Ref<Entity> ride = EntityFactory::CreateRide();
  // Ownership is nested: the attraction's group lists the ride, and the ride lists its cars.
  attraction->Require<GroupComponent>().Entities().Add(ride);
  for (int i = 0; i < vehicle.carsNum; ++i) {
    // Car i starts (i + 2) * 4 steps of default speed below the spawner and faces up towards it,
    // so the first is 8 steps away, the second 12 and the third 16.
    PointF position = Position() + Direction::IsometricOffset::Down * Define::DEFAULT_MOVE_SPEED * kStepsApart *
                                       static_cast<float>(i + kLeadIn);
    position.H += attractionData.vehicleOffsetY;
    const bool follows = i > 0;
    // The first car always shows the head frame. The others show the trailer frame only if the
    // vehicle is flagged as pulling them.
    const int frame = follows && vehicle.Check(VehicleData::FLAG_PULL) ? kTrailerFrame : kTrainHeadFrame;
    const Ref<Entity> car = EntityFactory::CreateVehicle(vehicle, position, frame, Direction::Up, false, follows, true);
    car->AddComponent<RiderComponent>(vehicle.capacity);
    ride->Require<RideComponent>().Entities().Add(car);
    // SpriteRendererComponent skips a sprite whose alpha is 0, which hides the car until its alpha
    // is raised.
    car->Require<SpriteComponent>().SetAlpha(0);
  }
}

void SpawnerComponent::SpawnFirework() { EntityFactory::CreateFireworkEffect(Position()); }

void SpawnerComponent::SpawnMonorail() {
  constexpr int kUpTrackLayer = 12;
  constexpr float kCarLength = 15;
  const AreaData* area = FindArea();
  if (!area) return;
  VehicleData& monorail = FirstVehicle(VehicleType::Monorail);
  // The sprite's layer tells the two tracks apart, and with them the direction of travel.
  const Direction dir = Require<SpriteComponent>().Layer() == kUpTrackLayer ? Direction::Up : Direction::Down;
  const PointF spacing = Direction::IsometricOffset::Of(dir.Invert()) * kCarLength;
  for (int car = 0, cars = CountCars(*area); car < cars; ++car) {
    // The cars trail behind the first as a train's do, but raised by Step::Above and all with
    // frame 0.
    EntityFactory::CreateMonorail(monorail, CellCenter() + spacing * static_cast<float>(car) + Step::Above, dir, 0);
  }
}

}  // namespace merrow
