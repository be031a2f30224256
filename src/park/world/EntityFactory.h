#pragma once

#include <utility>

#include "park/components/EffectType.h"
#include "park/components/MiniToastComponent.h"
#include "park/components/SpawnerComponent.h"
#include "park/components/WorkerComponent.h"
#include "park/tables/BuildCommandData.h"
#include "park/util/EnumData.h"
#include "park/world/Entity.h"
#include "park/world/MapTemplate.h"
#include "park/world/WallType.h"

namespace merrow {

class AttractionData;
class BalloonData;
class CharaData;
class ChipData;
class EmotionData;
class ParadeElementData;
class ScatterData;
class StaffData;
class TreasureData;
class VehicleData;
class VipData;

// The one place where park objects are assembled. Everything it makes is live in the current world at once. A row that
// a kind needs and the tables lack throws.
class EntityFactory {
 public:
  using BuildArgs = List<BuildCommandData::Arg>;
  using CellFlag = mapdata::MapChip::Flag;

  EntityFactory() = delete;

  // --- The map. To put these on it, go through Map.

  static Ref<Entity> CreateMapChip(const ChipData& chipData, const Location& location, int sebFrame, int sebLayer,
                                   CellFlag flag = CellFlag::None, bool isCommand = false, bool isReplace = false);
  static Ref<Entity> CreateBuilding(const ChipData& chipData, const Location& location, int sebFrame, int sebLayer,
                                    CellFlag flag = CellFlag::None, bool isCommand = false, bool isReplace = false);
  // Gives a chip what its row calls for: queues, figures, slots, ride cars and spawners.
  static void AddComponentToChipEntityIfNeeded(Entity& e, const ChipData& chipData, int sebFrame, int sebLayer,
                                               CellFlag flag, bool isCommand, bool isReplace);
  // The first two announce themselves on the event bus. A course must have a start gate among its pieces.
  static Ref<Entity> CreateAttraction(const AttractionData& attractionData, const Location& bottomRight,
                                      Direction direction, const BuildArgs& args);
  static Ref<Entity> CreateZone(const ChipData& chipData, const Location& location, const BuildArgs& args);
  static Ref<Entity> CreateCourse(const ChipData& chipData, const Location& location, const BuildArgs& args);
  static Ref<Entity> CreateWall(WallType type, Direction::Bits dirBit, const Location& location);
  static Ref<Entity> CreateTreasure(const TreasureData& treasureData, const PointF& position);
  static Ref<Entity> CreatePrize(const PointF& position, int frame);
  static Ref<Entity> CreateSpawner(SpawnerType type, const PointF& position, int inverval, int lifeTime,
                                   int remainingNum, SpawnerComponent::Flags flag, int frame);
  // That of the area at the position, or else the default.
  static std::pair<int, int> GetSpawnIntervalRange(const PointF& pos, int defaultMin, int defaultMax);

  // --- Characters

  static void AddCharacterBasicComponents(Entity& e, const CharaData& charaData, Direction dir = Direction::Right);
  static Ref<Entity> CreateCustomer(const CharaData& charaData, const PointF& position);
  static Ref<Entity> CreateVip(const VipData& vipData, const ChipData& targetChipData, const PointF& position);
  static Ref<Entity> CreateStaff(const StaffData& staffData, const Ref<Entity>& house);
  static Ref<Entity> CreateChipObjectStaff(const CharaData& charaData, const PointF& position, Direction dir);
  static Ref<Entity> CreateMascot(const CharaData& charaData, const PointF& position, const Ref<Entity>& house,
                                  bool isStage);
  static Ref<Entity> CreateDancer(const CharaData& charaData, const PointF& position, Direction dir, bool isStage,
                                  bool isSeasonEvent);
  static Ref<Entity> CreateWorker(const CharaData& charaData, const PointF& position, List<Location> locations,
                                  WorkerComponent::Equipment equipment);
  // Somebody who appears, says one thing and goes.
  static Ref<Entity> CreateTempChara(const CharaData& charaData, const PointF& position, int frameLength,
                                     const BalloonData& balloonData);
  static Ref<Entity> CreateParadeElement(const ParadeElementData& paradeElementData, const PointF& position);

  // --- Vehicles

  static void AddVehicleBasicComponents(Entity& e, const VehicleData& vehicleData, int frame, Direction dir, bool show,
                                        bool syncSpeed);
  static Ref<Entity> CreateRide();
  static Ref<Entity> CreateVehicle(const VehicleData& vehicleData, const PointF& position, int frame, Direction dir,
                                   bool show, bool syncSpeed, bool shouldBreak = false);
  static Ref<Entity> CreatePandaCar(const PointF& pos, const VehicleData& vehicleData, Direction dir, bool show);
  static Ref<Entity> CreateCar(const VehicleData& vehicleData, const PointF& position, int sebFrame, Direction dir,
                               int stayTime);
  static Ref<Entity> CreateBicycle(const VehicleData& vehicleData, const PointF& position, Direction dir, int stayTime);
  static Ref<Entity> CreateBus(const VehicleData& vehicleData, const PointF& position, Direction dir);
  static Ref<Entity> CreateTrain(const VehicleData& vehicleData, const PointF& position, Direction dir, int frame,
                                 int carNumber);
  static Ref<Entity> CreateMonorail(const VehicleData& vehicleData, const PointF& position, Direction dir, int frame);
  static Ref<Entity> CreateHelicopter(const PointF& position, const PointF& destination);

  // --- Effects

  // A `frame` of -1 animates the sheet, a `resId` of -1 has no sprite, and an `imgId` of -1 is the sheet's own picture.
  static Ref<Entity> CreateEffect(EffectType type, const PointF& position, int resId, int sebId, int imgId, int frame,
                                  int life, const Ref<Entity>& parent = nullptr, int option1 = 0, int option2 = 0,
                                  EffectEndProcess endProcess = EffectEndProcess::DestroyEntity,
                                  bool updateAlways = false, int alpha = 255, const PointF& trackOffset = {},
                                  bool addOne = false, int anchor = 17);
  // Plays a sheet once.
  static Ref<Entity> CreateSebEffect(const PointF& position, int resId, int sebId, int imgId, bool addOne = false);
  static Ref<Entity> CreateSebEffect(const Location& location, int resId, int sebId, int imgId);
  // `frame` is one of Define's EFFECT_TEXT_ values.
  static Ref<Entity> CreateTextEffect(const Ref<Entity>& parent, int frame);
  static Ref<Entity> CreateMoneyEffect(const PointF& position, int value);
  static Ref<Entity> CreateFireworkEffect(const PointF& position);
  static Ref<Entity> CreateEmotionPoint(const EmotionData& emotionData, int emotionPoint, const PointF& from,
                                        const PointF& to, int delay, const Ref<Entity>& pointBuildingEntity);
  static Ref<Entity> CreateMiniToast(const PointF& position, MiniToastType type, int value,
                                     MiniToastValueFormat format = MiniToastValueFormat::Normal);
  static Ref<Entity> CreatePointIcon(const PointF& position, PointType type, int value);
  static Ref<Entity> CreateScatter(const ScatterData& scatterData, const PointF& position, int speed, int radius);
};

}  // namespace merrow
