#pragma once

#include "framework/data/Location.h"
#include "park/util/EnumData.h"
#include "park/util/Merrow.h"
#include "park/world/TypeList.h"

namespace velmo {
class TouchEvent;
}

// What travels on the event bus: plain values, made with braces, as in `HourChangedEvent{hour}`.
namespace merrow {

class Entity;

// The park screen is about to leave a state.
struct GameStateChangingEvent {
  int OldState = 0;
  int NewState = 0;
};

// The park screen has entered a state.
struct GameStateChangedEvent {
  int OldState = 0;
  int NewState = 0;
};

// A touch that the park screen accepted, before it is dispatched.
struct MyTouchEvent {
  Ref<velmo::TouchEvent> TouchEvent;
};

// A touch on a map button.
struct TouchButtonEvent {
  int EventType = 0;
  int ButtonId = 0;
  Array<int> Args;
};

// A touch-down or click on the map, in view units.
struct TouchCameraEvent {
  int EventType = 0;
  Point Position;
  // A press of the select key, aimed at the cell under the map's marker rather than at what is drawn at a point.
  bool AtMarker = false;
};

// A drag on the map, in view units.
struct DragCameraEvent {
  int EventType = 0;
  Point Position;
};

// The clock has entered an hour, 0 to 23.
struct HourChangedEvent {
  int Hour = 0;
};

// The clock has reached minute 0 or 30.
struct Every30MinutesEvent {
  int Hour = 0;
  int Minute = 0;
};

// The clock has reached minute 0, 15, 30 or 45.
struct Every15MinutesEvent {
  int Hour = 0;
  int Minute = 0;
};

// A day has ended, and with it a season.
struct SeasonChangedEvent {
  int Season = 0;
};

// A character has shown an emotion.
struct EmotedEvent {
  int Emotion = 0;
};

// A visitor has set off for the exit.
struct ReturnedEvent {
  int ReturnReasonDataId = 0;
  velmo::Location Location;
};

// A map chip or building has been placed; its cell is complete.
struct ChipBuiltEvent {
  int ChipDataId = 0;
  Location CellIndex;
  Ref<merrow::Entity> Entity;
};

// Nothing sends this at present.
struct ChipDidCreateEvent {
  Ref<merrow::Entity> Entity;
  int ChipDataId = 0;
  Location CellIndex;
};

// A map chip has turned into another, or changed its layer. It is in neither of the map's indices meanwhile.
struct ChipChangedEvent {
  Ref<merrow::Entity> Entity;
  Location CellIndex;
  int OldChipDataId = 0;
  int NewChipDataId = 0;
  int OldSebLayer = 0;
  int NewSebLayer = 0;
};

// A building is about to be destroyed. It is off the map but still has its components.
struct ChipDestroyEvent {
  Ref<merrow::Entity> Entity;
  Location CellIndex;
  int ChipDataId = 0;
};

// The player has asked to develop land.
struct WorkerCalledEvent {
  static constexpr bool kSentWithoutValue = true;
};

// A worker has been sent to dig.
struct DevelopStartedEvent {
  static constexpr bool kSentWithoutValue = true;
};

// The worker has nothing left to dig.
struct DevelopCompletedEvent {
  static constexpr bool kSentWithoutValue = true;
};

// A zone has been made; the location is its front cell.
struct ZoneCreatedEvent {
  int ChipDataId = 0;
  velmo::Location Location;
  Ref<merrow::Entity> Entity;
};

// Nothing sends this at present.
struct ZoneBuiltEvent {
  int ChipDataId = 0;
};

// A zone is about to be destroyed.
struct ZoneDestroyEvent {
  int ChipDataId = 0;
  velmo::Location Location;
};

// Nothing sends this at present.
struct TowerLiftEvent {
  int ChipDataId = 0;
  velmo::Location Location;
  bool Up = false;
};

// A course has been closed again over new cells after a demolition.
struct CourseChipBuildEvent {
  int ChipDataId = 0;
  Array<Location> Locations;
};

// Nothing sends this at present.
struct CourseCreatedEvent {
  int ChipDataId = 0;
};

// One cell of a course has moved a step up or down.
struct CourseLiftEvent {
  int ChipDataId = 0;
  velmo::Location Location;
  bool Up = false;
  bool ChangeAllHeights = false;
};

// A whole course has been demolished.
struct CourseDestroyEvent {
  int ChipDataId = 0;
};

// An attraction's entity has been made.
struct AttractionCreatedEvent {
  int ChipDataId = 0;
  velmo::Location Location;
  Ref<merrow::Entity> Entity;
};

// An attraction's entity is about to be destroyed.
struct AttractionDestroyEvent {
  int ChipDataId = 0;
  velmo::Location Location;
};

// The player has recommended an attraction.
struct AttractionRecommendedEvent {
  int ChipDataId = 0;
};

// A recommendation has been withdrawn.
struct AttractionRecommendationCancelledEvent {
  int ChipDataId = 0;
};

// A construction work has begun.
struct ConstructionStartedEvent {
  int ChipDataId = 0;
};

// A construction work has ended; the location is its front-most cell.
struct ConstructionCompletedEvent {
  int ChipDataId = 0;
  velmo::Location Location;
  Array<velmo::Location> Locations;
  bool IsReplace = false;
};

// The walking areas have been labelled anew.
struct CellLabelChangedEvent {
  List<Location> LabelChangedLocations;
};

// Nothing sends this at present.
struct FenceLiftEvent {
  int ChipDataId = 0;
  Location Loc;
  bool Up = false;
};

// A script has released a menu.
struct MenuReleasedEvent {
  int MenuDataId = 0;
};

// The park's rank has risen.
struct RankupEvent {
  int NewRank = 0;
};

// A zone has got its mascot.
struct MascotCreatedEvent {
  int ZoneDataId = 0;
};

// A mascot has gained a level.
struct MascotDidLevelUpEvent {
  int ZoneDataId = 0;
  int MascotDataId = 0;
};

// A visitor has walked into another cell.
struct CustomerCellChangedEvent {
  Ref<merrow::Entity> Entity;
  Location OldLocation;
  Location NewLocation;
};

// A visitor has passed the entrance.
struct CustomerDidEnterParkEvent {
  Ref<Entity> CustomerEntity;
};

// A visitor has used the facility it wished for.
struct CustomerDidUseFacilityEvent {
  int CharaDataId = 0;
  int FacilityDataId = 0;
};

// A visitor has joined the audience of the stage.
struct CustomerDidEnterStageEvent {
  Ref<Entity> Customer;
};

// A visitor is about to leave the audience.
struct CustomerWillExitStageEvent {
  Ref<Entity> Customer;
};

// A projectile has ended its flight.
struct ProjectileImpactEvent {
  Ref<merrow::Entity> Entity;
};

// The stage has taken a new show setting.
struct ShowDidApplyEvent {};

// A member of staff has moved into a house.
struct StaffDidAddEvent {
  Ref<Entity> Staff;
  Ref<Entity> House;
};

// A member of staff is about to leave a house.
struct StaffWillRemoveEvent {
  Ref<Entity> StaffEntity;
  Ref<Entity> House;
};

// A character has come back to the park.
struct SecondVisitEvent {
  int CharaDataId = 0;
};

// A fever has begun in an area.
struct FeverDidStartEvent {
  int AreaDataId = 0;
  bool IsPromotional = false;
};

// An area's fever has run out.
struct FeverDidEndEvent {
  int AreaDataId = 0;
  bool IsPromotional = false;
};

// A chip's step count has been set.
struct HeightChangedEvent {
  int ChipDataId = 0;
  bool SkipConstruction = false;
};

// A parade element has moved into another cell.
struct ParadeCellChangedEvent {
  Location OldLocation;
  Location NewLocation;
};

// A parade element is back at the gate.
struct ParadeElementReturnedEvent {
  Ref<merrow::Entity> Entity;
};

// The parade has taken a new setting.
struct ParadeSettingApplyedEvent {};

// A reviewer has left the park.
struct ReviewerReturnedEvent {
  Ref<merrow::Entity> Entity;
};

// A special power has a new rank.
struct SpecialRankedUpEvent {
  int ResearchDataId = 0;
  SpecialPowerType Type{};
  int Rank = 0;
};

// Goods have gained a level.
struct GoodsDidLevelUpEvent {
  int GoodsDataId = 0;
};

// An item has been used on a shop.
struct ShopItemUsedEvent {
  int ShopDataId = 0;
  int GoodsDataId = 0;
};

// A visitor has no way out of its cell.
struct RescueRequestEvent {
  Ref<Entity> Caller;
};

// The number that keys an event type on the bus. Any other type does not compile.
template <class T>
inline constexpr int kEventTypeId = PlaceInList<
    T, GameStateChangingEvent, GameStateChangedEvent, MyTouchEvent, TouchButtonEvent, TouchCameraEvent, DragCameraEvent,
    HourChangedEvent, Every30MinutesEvent, Every15MinutesEvent, SeasonChangedEvent, EmotedEvent, ReturnedEvent,
    ChipBuiltEvent, ChipDidCreateEvent, ChipChangedEvent, ChipDestroyEvent, WorkerCalledEvent, DevelopStartedEvent,
    DevelopCompletedEvent, ZoneCreatedEvent, ZoneBuiltEvent, ZoneDestroyEvent, TowerLiftEvent, CourseChipBuildEvent,
    CourseCreatedEvent, CourseLiftEvent, CourseDestroyEvent, AttractionCreatedEvent, AttractionDestroyEvent,
    AttractionRecommendedEvent, AttractionRecommendationCancelledEvent, ConstructionStartedEvent,
    ConstructionCompletedEvent, CellLabelChangedEvent, FenceLiftEvent, MenuReleasedEvent, RankupEvent,
    MascotCreatedEvent, MascotDidLevelUpEvent, CustomerCellChangedEvent, CustomerDidEnterParkEvent,
    CustomerDidUseFacilityEvent, CustomerDidEnterStageEvent, CustomerWillExitStageEvent, ProjectileImpactEvent,
    ShowDidApplyEvent, StaffDidAddEvent, StaffWillRemoveEvent, SecondVisitEvent, FeverDidStartEvent, FeverDidEndEvent,
    HeightChangedEvent, ParadeCellChangedEvent, ParadeElementReturnedEvent, ParadeSettingApplyedEvent,
    ReviewerReturnedEvent, SpecialRankedUpEvent, GoodsDidLevelUpEvent, ShopItemUsedEvent, RescueRequestEvent>();
inline constexpr int kEventTypeCount = kEventTypeId<RescueRequestEvent> + 1;

}  // namespace merrow
