/*
 * Assembles the park's characters and vehicles out of components. Each Create method makes an
 * entity of its kind, which joins the current world on construction, and gives it a set of
 * components plus those of its own kind. Characters share AddCharacterBasicComponents, and most of
 * the vehicle methods go through AddVehicleBasicComponents, directly or by a helper. Changes to a
 * sprite, a speed or an image slot come after the shared set, because Require throws while the
 * component is still absent.
 */
#include "R/Chara.h"
#include "R/Charapart.h"
#include "R/Vehicle.h"
#include "park/components/AnimationComponent.h"
#include "park/components/BalloonComponent.h"
#include "park/components/BicycleComponent.h"
#include "park/components/BusComponent.h"
#include "park/components/CarComponent.h"
#include "park/components/CharacterComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/CustomerComponent.h"
#include "park/components/DancerComponent.h"
#include "park/components/EmotionComponent.h"
#include "park/components/HelicopterComponent.h"
#include "park/components/ImageSlotComponent.h"
#include "park/components/MascotComponent.h"
#include "park/components/MonorailComponent.h"
#include "park/components/MultilayerSpriteRendererComponent.h"
#include "park/components/ParadeElementComponent.h"
#include "park/components/QueuerComponent.h"
#include "park/components/RideComponent.h"
#include "park/components/SpeedComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/SpriteRendererComponent.h"
#include "park/components/StaffComponent.h"
#include "park/components/TaskComponent.h"
#include "park/components/TrainComponent.h"
#include "park/components/VehicleComponent.h"
#include "park/components/VipComponent.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/GoodsData.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/StaffData.h"
#include "park/tables/VehicleData.h"
#include "park/tables/VipData.h"
#include "park/util/Extensions.h"
#include "park/world/EntityFactory.h"
#include "park/world/MapChip.h"

namespace merrow {
namespace {

constexpr int kClear = 0;

// When several rows have the type, the first in the table is used. A table without one makes
// Require throw.
const GoodsData& FirstGoods(GoodsType type) {
  return Require(Data::Goods.FindFirst([type](const GoodsData& row) { return row.type == type; }));
}

const VehicleData& FirstVehicle(VehicleType type) {
  return Require(Data::Vehicle.FindFirst([type](const VehicleData& row) { return row.type == type; }));
}

// A waitingSebId of -1 means that there is no separate waiting sheet, so the ordinary one serves
// for standing too.
int StandingSheet(const VehicleData& vehicle) {
  return vehicle.waitingSebId == -1 ? vehicle.sebId : vehicle.waitingSebId;
}

// The others are steered by their rider.
bool HasTaskQueue(VehicleType type) {
  using enum VehicleType;
  return EnumExtension::IsAny(type, {Attraction, Bicycle, Car, Bus, Train, ParadeFloat, Helicopter, Monorail});
}

void Equip(const Entity& worker, WorkerComponent::Equipment equipment) {
  using Equipment = WorkerComponent::Equipment;
  // The worker must already have its basic components, since both the slots and the sprite are
  // required here. Equipment not named below changes nothing.
  auto& slots = worker.Require<ImageSlotComponent>();
  if (equipment == Equipment::Rammer) {
    slots.SetImg(ImageSlotId::Gadget, R::Charapart::IMG_RAMMER_00);
  } else if (equipment == Equipment::ShovelCar || equipment == Equipment::Bulldozer) {
    const VehicleData& machine =
        FirstVehicle(equipment == Equipment::ShovelCar ? VehicleType::ShovelCar : VehicleType::Bulldozer);
    // A machine changes the worker's own sheet to the machine's and puts the machine's picture in
    // the Vehicle slot. The body and headgear slots keep what they had.
    worker.Require<SpriteComponent>().SetSebId(machine.sebId);
    slots.SetImg(ImageSlotId::Vehicle, machine.imgId);
  }
}

// Traffic faces its way by the sprite's layer. What parks starts clear and fades in.
Ref<Entity> CreateParked(EntityType type, const VehicleData& vehicle, const PointF& position, int frame,
                         Direction dir) {
  const auto e = New<Entity>(type, position);
  // The shared set adds the direction to the sheet number, and Up adds 0. Passing Up therefore
  // keeps the plain sheet, and the real direction goes to the layer instead. With a sheet of 40,
  // Right would have picked 41.
  EntityFactory::AddVehicleBasicComponents(*e, vehicle, frame, Direction::Up, true, false);
  e->Require<SpriteComponent>().SetLayer(dir);
  e->Require<SpriteComponent>().SetAlpha(kClear);
  return e;
}

void AddTransitComponents(Entity& e, const VehicleData& vehicle, int frame, Direction dir, bool show) {
  EntityFactory::AddVehicleBasicComponents(e, vehicle, frame, dir, show, false);
  // Replaces the sheet that the shared set chose, which was the standing sheet plus the direction.
  // From here on the direction is told by the layer alone, so both calls are needed together.
  e.Require<SpriteComponent>().SetSebId(vehicle.sebId);
  e.Require<SpriteComponent>().SetLayer(dir);
}

}  // namespace

// --- Characters

void EntityFactory::AddCharacterBasicComponents(Entity& e, const CharaData& charaData, Direction dir) {
  // The goods row is looked up for reviewers only, so other characters can be made without it.
  const int headgear = charaData.IsReviewer() ? FirstGoods(GoodsType::Reviewer).imgId : ImageSlotComponent::kNoImage;
  const bool fadesIn = charaData.category == CharaCategory::Customer;
  // A character's direction picks its sheet, while frame and layer start at 0. Right, the default,
  // gives sheet 1. Customers start with an alpha of 0, and the other categories start opaque.
  e.AddComponent<SpriteComponent>(R::Chara::kId, dir, 0, 0, fadesIn ? kClear : SpriteComponent::kOpaque);
  e.AddComponent<AnimationComponent>();
  // The entity must not have image slots yet, because AddComponent gives null for a second
  // component of a class and the result is used at once.
  const auto slots = e.AddComponent<ImageSlotComponent>(kImageSlotCount);
  slots->SetImg(ImageSlotId::Body, charaData.imgId);
  slots->SetImg(ImageSlotId::Headgear, headgear);
  e.AddComponent<MultilayerSpriteRendererComponent>();
  e.AddComponent<TaskComponent>();
  e.AddComponent<CharacterComponent>(charaData);
  e.AddComponent<SpeedComponent>(charaData.Speed(), false);
  e.AddComponent<BalloonComponent>();
}

Ref<Entity> EntityFactory::CreateCustomer(const CharaData& charaData, const PointF& position) {
  const auto e = New<Entity>(EntityType::Customer, position);
  AddCharacterBasicComponents(*e, charaData);
  e->AddComponent<CustomerComponent>(charaData);
  e->AddComponent<EmotionComponent>(charaData.maxEmotionValue);
  e->AddComponent<QueuerComponent>();
  return e;
}

Ref<Entity> EntityFactory::CreateVip(const VipData& vipData, const ChipData& targetChipData, const PointF& position) {
  const Ref<Entity> e = CreateCustomer(Require(vipData.GetCharaData()), position);
  e->AddComponent<VipComponent>(vipData, targetChipData);

  auto& customer = e->Require<CustomerComponent>();
  customer.FlagOn(CustomerFlags::IsVip);
  Status& happiness = customer.Statuses()[StatusType::Happiness];
  // The maximum is changed first, because the next line reads it back to set the value.
  happiness.ChangeMaxValue(vipData.CalcInitHappiness());
  happiness.ChangeValue(happiness.MaxValue());

  // The slot comes from the goods row, so the crown replaces whatever the customer's basic set put
  // in that slot.
  const GoodsData& crown = FirstGoods(GoodsType::Crown);
  e->Require<ImageSlotComponent>().SetImg(crown.GetImageSlotId(), crown.imgId);
  return e;
}

Ref<Entity> EntityFactory::CreateStaff(const StaffData& staffData, const Ref<Entity>& house) {
  // The house must be a live chip entity: its cell decides where the staff member appears, and
  // Require throws if it has no ChipComponent.
  const Location cell = house->Require<ChipComponent>().GetLocation();
  const auto e = New<Entity>(EntityType::Staff, MapChip::ToIsometricViewCenter(cell));
  // Added before the shared set, so it comes ahead of the sprite and the rest when the entity's
  // components are enumerated.
  e->AddComponent<StaffComponent>(staffData, house);
  AddCharacterBasicComponents(*e, Data::Chara[staffData.charaId]);
  return e;
}

Ref<Entity> EntityFactory::CreateChipObjectStaff(const CharaData& charaData, const PointF& position, Direction dir) {
  const auto e = New<Entity>(EntityType::ObjectChipStaff, position);
  // The direction is needed twice: here for the entity itself, and in the call below to pick the
  // sheet.
  e->SetDir(dir);
  AddCharacterBasicComponents(*e, charaData, dir);
  return e;
}

Ref<Entity> EntityFactory::CreateMascot(const CharaData& charaData, const PointF& position, const Ref<Entity>& house,
                                        bool isStage) {
  const auto e = New<Entity>(EntityType::Mascot, position);
  e->AddComponent<MascotComponent>(house, isStage);
  AddCharacterBasicComponents(*e, charaData);
  return e;
}

Ref<Entity> EntityFactory::CreateDancer(const CharaData& charaData, const PointF& position, Direction dir, bool isStage,
                                        bool isSeasonEvent) {
  const auto e = New<Entity>(EntityType::Dancer, position);
  e->SetDir(dir);
  e->AddComponent<DancerComponent>(isStage, isSeasonEvent);
  AddCharacterBasicComponents(*e, charaData);
  return e;
}

Ref<Entity> EntityFactory::CreateWorker(const CharaData& charaData, const PointF& position, List<Location> locations,
                                        WorkerComponent::Equipment equipment) {
  const auto e = New<Entity>(EntityType::Worker, position);
  e->SetDir(Direction::Right);
  e->AddComponent<WorkerComponent>(std::move(locations), equipment);
  AddCharacterBasicComponents(*e, charaData);
  // Has to follow the basic components, which supply the slots and the sprite that it changes.
  Equip(*e, equipment);
  return e;
}

Ref<Entity> EntityFactory::CreateTempChara(const CharaData& charaData, const PointF& position, int frameLength,
                                           const BalloonData& balloonData) {
  const auto e = New<Entity>(EntityType::TempChara, position);
  AddCharacterBasicComponents(*e, charaData);
  // The queue is the whole life of this character, so the order matters: it fades in, speaks,
  // waits, fades out and is removed. The balloon and the wait get the same frameLength.
  EntityTask& tasks = e->Require<TaskComponent>().Controller();
  tasks.AddFadeIn();
  tasks.AddFukidashi(balloonData, frameLength, 0);
  tasks.AddWait(frameLength);
  tasks.AddFadeOut();
  tasks.AddRemove();
  return e;
}

Ref<Entity> EntityFactory::CreateParadeElement(const ParadeElementData& paradeElementData, const PointF& position) {
  const auto e = New<Entity>(EntityType::ParadeElement, position);
  e->AddComponent<ParadeElementComponent>(paradeElementData);
  // The type decides which table elementId points into: vehicles for a float, characters for
  // everything else. A mascot is a character with one more component.
  if (paradeElementData.type == ParadeElementType::Float) {
    AddVehicleBasicComponents(*e, Data::Vehicle[paradeElementData.elementId], 0, Direction::Right, true, false);
  } else {
    if (paradeElementData.type == ParadeElementType::Mascot) e->AddComponent<MascotComponent>();
    AddCharacterBasicComponents(*e, Data::Chara[paradeElementData.elementId]);
    // Characters of a parade all get the parade's speed in place of their own, while a float keeps
    // the speed of its vehicle row.
    e->Require<SpeedComponent>().ChangeBaseValue(ParadeElementData::Speed);
  }
  // Both branches have added a sprite by now. Without this line a float, or a character that is
  // not a customer, would show at full alpha from the start.
  e->Require<SpriteComponent>().SetAlpha(kClear);
  return e;
}

// --- Vehicles

void EntityFactory::AddVehicleBasicComponents(Entity& e, const VehicleData& vehicleData, int frame, Direction dir,
                                              bool show, bool syncSpeed) {
  e.SetVisible(show);
  // The sheets for the directions follow one another. With a waitingSebId of -1, a sebId of 12 and
  // Right, which is 1, the sheet is 13.
  const int sheet = StandingSheet(vehicleData) + dir;
  e.AddComponent<SpriteComponent>(vehicleData.waitingSebRes, sheet, frame, 0);
  // A wheel draws its own gondolas, between its two rims.
  if (sheet != R::Vehicle::SEB_GONDOLA_00) e.AddComponent<SpriteRendererComponent>(vehicleData.imgId);
  e.AddComponent<SpeedComponent>(vehicleData.Speed(), syncSpeed);
  if (vehicleData.IsAnimation()) e.AddComponent<AnimationComponent>();
  // The sprite and the speed are added for all vehicles, but the task queue only for the listed
  // types, so code that requires a TaskComponent must know the type.
  if (HasTaskQueue(vehicleData.type)) e.AddComponent<TaskComponent>();
  e.AddComponent<VehicleComponent>(vehicleData);
}

Ref<Entity> EntityFactory::CreateRide() {
  const auto e = New<Entity>(EntityType::Ride, PointF());
  // A ride has no sprite and stays at the origin; this component is all it is given.
  e->AddComponent<RideComponent>();
  return e;
}

Ref<Entity> EntityFactory::CreateVehicle(const VehicleData& vehicleData, const PointF& position, int frame,
                                         Direction dir, bool show, bool syncSpeed, bool /*shouldBreak*/) {
  const auto e = New<Entity>(EntityType::Vehicle, position);
  AddVehicleBasicComponents(*e, vehicleData, frame, dir, show, syncSpeed);
  return e;
}

Ref<Entity> EntityFactory::CreatePandaCar(const PointF& pos, const VehicleData& vehicleData, Direction dir, bool show) {
  const auto e = New<Entity>(EntityType::Vehicle, PointF());
  e->SetPosition(pos);
  // Built without the shared set, so it has no SpeedComponent. The direction goes to the layer and
  // is not added to the sheet, and a hidden car is one with an alpha of 0, while its visible flag
  // stays set.
  e->AddComponent<SpriteComponent>(vehicleData.waitingSebRes, StandingSheet(vehicleData), 0, dir,
                                   show ? SpriteComponent::kOpaque : kClear);
  e->AddComponent<SpriteRendererComponent>(vehicleData.imgId);
  e->AddComponent<TaskComponent>();
  e->AddComponent<VehicleComponent>(vehicleData);
  return e;
}

Ref<Entity> EntityFactory::CreateCar(const VehicleData& vehicleData, const PointF& position, int sebFrame,
                                     Direction dir, int stayTime) {
  // The helper leaves the car at an alpha of 0, so it can't be seen until something raises that.
  const Ref<Entity> e = CreateParked(EntityType::Car, vehicleData, position, sebFrame, dir);
  e->AddComponent<CarComponent>(stayTime);
  return e;
}

Ref<Entity> EntityFactory::CreateBicycle(const VehicleData& vehicleData, const PointF& position, Direction dir,
                                         int stayTime) {
  const Ref<Entity> e = CreateParked(EntityType::Bicycle, vehicleData, position, 0, dir);
  e->AddComponent<BicycleComponent>(stayTime);
  return e;
}

Ref<Entity> EntityFactory::CreateBus(const VehicleData& vehicleData, const PointF& position, Direction dir) {
  const auto e = New<Entity>(EntityType::Bus, position);
  AddTransitComponents(*e, vehicleData, 0, dir, true);
  e->AddComponent<BusComponent>();
  return e;
}

Ref<Entity> EntityFactory::CreateTrain(const VehicleData& vehicleData, const PointF& position, Direction dir, int frame,
                                       int carNumber) {
  const auto e = New<Entity>(EntityType::Train, position);
  // The entity's direction and the sprite's layer are separate, and the helper below sets only the
  // layer.
  e->SetDir(dir);
  AddTransitComponents(*e, vehicleData, frame, dir, true);
  e->AddComponent<TrainComponent>(carNumber);
  return e;
}

Ref<Entity> EntityFactory::CreateMonorail(const VehicleData& vehicleData, const PointF& position, Direction dir,
                                          int frame) {
  const auto e = New<Entity>(EntityType::Monorail, position);
  e->SetDir(dir);
  // Starts hidden through the visible flag, with its alpha untouched, so SetVisible is what brings
  // it into view.
  AddTransitComponents(*e, vehicleData, frame, dir, false);
  e->AddComponent<MonorailComponent>();
  return e;
}

Ref<Entity> EntityFactory::CreateHelicopter(const PointF& position, const PointF& destination) {
  const auto e = New<Entity>(EntityType::Helicopter, position);
  // The caller gives no vehicle row: the first helicopter in the table is used. That type is among
  // those with a task queue.
  AddVehicleBasicComponents(*e, FirstVehicle(VehicleType::Helicopter), 0, Direction::Right, true, false);
  e->AddComponent<HelicopterComponent>(destination);
  return e;
}

}  // namespace merrow
