/*
 * Fixes the integer values under which map chips, goods, characters, vehicles, events and rewards
 * are known. Numbering starts at -1 for NONE and runs on from 0 without gaps, so a valid value can
 * index an array of MAX_ID elements, while NONE and MAX_ID must be kept out of such an index. The
 * enumerations are scoped and independent: the same name can have different numbers in two of
 * them. Only EnumConverter ties two together, turning a StaffType into a BuffType that is merely
 * declared here.
 */
#pragma once

// The enumerations that table cells and saves store as ints, so their order never changes. Each ends in MAX_ID, the
// number of members, which is also what a table cell of -1 reads as.
namespace merrow {

// Dummy is 0 and PointBoard is 13, so MAX_ID comes to 14: NONE is not counted. A member put in the
// middle would shift the meaning of the ints after it.
enum class ChipCategory {
  NONE = -1,
  Dummy,
  Command,
  Terrain,
  AreaFloor,
  Building,
  Transport,
  Facility,
  Wall,
  Course,
  Pillar,
  Zone,
  Object,
  Rotation,
  PointBoard,
  MAX_ID
};

enum class ChipSubcategory { NONE = -1, Dummy, Attraction, ZoneFacility, Infra, Road, ChipGroup, MAX_ID };

// Finer than ChipCategory and numbered apart from it: Pillar is 30 here but 9 there, so a cast
// from one to the other gives a wrong kind.
enum class ChipType {
  NONE = -1,
  Dummy,
  Command,
  Ground,
  Water,
  EntranceFloor,
  TicketOffice,
  Entrance,
  EntranceRoof,
  Attraction,
  Border,
  Railway,
  BusStop,
  BusStopRoad,
  Parking,
  Station,
  Tree,
  Road,
  Hotel,
  Arcade,
  RopeFence,
  GateEnter,
  GateExit,
  Passage,
  Fence,
  Construction,
  BicycleParking,
  Shop,
  GoKart,
  WaterSlider,
  JetCoaster,
  Pillar,
  SkyCycle,
  ParkTrain,
  Pool,
  Rock,
  HauntedHouse,
  FlowerGarden,
  RestZone,
  SnowZone,
  Maze,
  Stage,
  Parade,
  CoffeeCup,
  Airplane,
  MerryGoRound,
  Tower,
  Pond,
  RockyZone,
  Desert,
  Town,
  SkatingRink,
  SouvenirZone,
  CaveZone,
  Minecart,
  Space,
  GatePillar,
  AttractionEntranceSidewalk,
  AttractionExitSidewalk,
  AttractionEntrance,
  AdventureShip,
  CloudZone,
  PillarGround,
  ToiletZone,
  RestaurantZone,
  StreetLight,
  Castle,
  TowerFence,
  BungeeJump,
  AttractionFence,
  Undeveloped,
  Destroy,
  Submarine,
  Balloon,
  Carpet,
  UFO,
  TrashCan,
  ParasolTable,
  Signboard,
  Clock,
  Bench,
  ZonePassage,
  VelmokunZone,
  PhotoSpot,
  ToiletRoom,
  Sink,
  MascotHouse,
  StaffHouse,
  EntranceExpansion,
  EntranceLight,
  PandacarZone,
  FerrisWheel,
  ParadeCourseGate,
  DrinkingFountain,
  Overpass,
  ChipGroup,
  Trampoline,
  SeasonObj,
  AttractionGate,
  PointBoardBase,
  // The four boards directly follow PointBoardBase, so board n has the value of PointBoardBase
  // plus n.
  PointBoard1,
  PointBoard2,
  PointBoard3,
  PointBoard4,
  RotationTower,
  FlyingSled,
  FlyingBroom,
  FlowerCup,
  FlyingVelmokun,
  Shooting,
  Quoits,
  Slide,
  MazeTower,
  MazeSlide,
  MazeNet,
  MazePond,
  PoolWaterSlider,
  TarzanRope,
  SeasonObjStand,
  ParkMap,
  ParadeGrandstand,
  Monorail,
  Goal,
  StationPassage,
  MAX_ID
};

enum class ChipLayer { NONE = -1, Lower, Middle, Upper, MAX_ID };

enum class CharaCategory { NONE = -1, Customer, Staff, Worker, Mascot, ParadeStaff, SubMascot, MAX_ID };

// Not interchangeable with GoodsType despite the shared names: Crown is 14 here and 9 there.
enum class GoodsCategory {
  NONE = -1,
  Balloon,
  Bag,
  Drink,
  Food,
  Hat,
  HauntedHouseBalloon,
  RockyZoneHat,
  SnowZoneHat,
  DesertHat,
  SpaceZoneBalloon,
  VelmokunZoneBalloon,
  CaveZoneHat,
  CastleHat,
  FlowerGardenHat,
  Crown,
  Star,
  TownHat,
  Reviewer,
  Item,
  MAX_ID
};

// Special0 to Special11 are consecutive, from 14 to 25, so Special n is 14 + n. Popcorn comes
// after them at 26.
enum class GoodsType {
  NONE = -1,
  All,
  Balloon,
  Goods,
  Bag,
  Snack,
  Food,
  Fashion,
  Sweets,
  Apparel,
  Crown,
  Star,
  Camera,
  Character,
  Reviewer,
  Special0,
  Special1,
  Special2,
  Special3,
  Special4,
  Special5,
  Special6,
  Special7,
  Special8,
  Special9,
  Special10,
  Special11,
  Popcorn,
  MAX_ID
};

// NONE (-1) and None (0) are two different values. A value-initialised Gender is None, so a test
// against NONE does not catch it. The other enumerations that have both names work alike.
enum class Gender { NONE = -1, None, Man, Woman, Unknown, MAX_ID };

enum class VehicleType {
  NONE = -1,
  None,
  Attraction,
  ShovelCar,
  Bicycle,
  Car,
  Bus,
  Train,
  PandaCar,
  ParadeFloat,
  Helicopter,
  Bulldozer,
  Monorail,
  MAX_ID
};

enum class RiderDirectionBase { NONE = -1, None, Direction, RotationAngle, Frame, Seat, MAX_ID };

enum class ChipGroupCategory { NONE = -1, None, Passage, Facility, Nature, Zone, OnTheWayHome, MAX_ID };

enum class EventMessageType { NONE = -1, Happy, Sad, Find, Bus, Densha, Skip, Ad, Kouji, Vip, Osusume, Mono, MAX_ID };

enum class AnnualEventType { NONE = -1, Annually, Once, MAX_ID };

enum class AnnualEventCategory {
  NONE = -1,
  SeasonEvent,
  AnnualRanking,
  Ending,
  Draft,
  AnnualConstructionBudget,
  Vip,
  MAX_ID
};

// There is no neutral member at 0: a value-initialised StaffType is SpeedUp, so absence has to be
// written as NONE.
enum class StaffType { NONE = -1, SpeedUp, PriceUp, PointCollect, MAX_ID };

// With Dummy at 0, the number in each point's name equals its value.
enum class PointType { NONE = -1, Dummy, Point1, Point2, Point3, Point4, MAX_ID };

enum class EmotionConditionType { NONE = -1, Speed, Height, MAX_ID };

enum class SpecialPowerType {
  NONE = -1,
  Efficiency,
  Lighting,
  Cost,
  Happiness,
  Repeat,
  Charm,
  Speed,
  Comfort,
  Height,
  Facility,
  Picture,
  Price,
  Parade,
  Stock,
  Range,
  MAX_ID
};

enum class ReviewType { NONE = -1, Attraction, Location, Mascot, Food, Goods, Show, Parade, MAX_ID };

enum class TalkCharaType { NONE = -1, EventChara, Chara, Guest, MAX_ID };

enum class WishTermType { NONE = -1, Exist, Level, Range, Height, Course, Power, MAX_ID };

enum class AttractionType { NONE = -1, Rotation, Coaster, Gokart, Tower, Trampoline, FerrisWheel, Zone, MAX_ID };

enum class RewardType { NONE = -1, Money, Goods, Point, Facility, MAX_ID };

enum class TabCategory { NONE = -1, Facility, Attraction, LargeAttraction, Zone, MAX_ID };

enum class WishType { NONE = -1, Facility, General, MAX_ID };

enum class MailType { NONE = -1, Guest, News, MAX_ID };

// Ordered from worst to best, F being 0 and S being 6, so a greater value is a better rank.
enum class PopularityRank { NONE = -1, F, E, D, C, B, A, S, MAX_ID };

enum class ParadeElementType { NONE = -1, Float, Mascot, Dancer, MAX_ID };

enum class ItemEffectType { NONE = -1, Upkeep, Slot, Popularity, Stock, MAX_ID };

enum class ChipStructureType { NONE = -1, ForTheChip, SubMascotHouse, House, MAX_ID };

enum class RotationWay { NONE = -1, NoRotation, TwoWays, ThreeWays, FourWays, MAX_ID };

// A scoped enumeration declared without a type is stored as int, which makes it complete enough to
// return by value here. Its definition must keep that underlying type.
enum class BuffType;

struct EnumConverter {
  // The buff that a kind of staff gives.
  static constexpr BuffType ToBuffType(StaffType type) {
    // The enumerators are not visible here, so the values are built from bare numbers. They must
    // stay in step with the definition of BuffType.
    constexpr BuffType kNone{0}, kSpeedUp{1}, kPriceUp{2};
    // The numbers differ by one, SpeedUp going from 0 to 1 and PriceUp from 1 to 2, so a cast
    // would not do. PointCollect, NONE and MAX_ID all end as 0.
    return type == StaffType::SpeedUp ? kSpeedUp : type == StaffType::PriceUp ? kPriceUp : kNone;
  }
};

}  // namespace merrow
