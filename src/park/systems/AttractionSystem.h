#pragma once

#include "park/components/AttractionComponent.h"
#include "park/world/SystemBase.h"

namespace merrow {

class EntityTask;
class FacilityData;

// The directory of the park's attractions, their recommendations and their ride cycle.
//
// An attraction has a queue of visitors and a list of groups (trains); a group has rides (cars); a ride has seats.
class AttractionSystem : public SystemBase {
 public:
  using Entities = List<Ref<Entity>>;

  // --- Lookups. Each answers the newest match, or null; its entity is `GetEntity()`.
  AttractionComponent* Search(const std::function<bool(const AttractionComponent&)>& matches) const;
  AttractionComponent* TryFind(const std::function<bool(const AttractionComponent&)>& matches) const {
    return Search(matches);
  }
  AttractionComponent* SearchAttractionAt(const Location& loc) const;
  AttractionComponent* TryFindByLocation(const Location& loc) const { return SearchAttractionAt(loc); }
  AttractionComponent* SearchByChipDataId(int chipDataId) const;
  AttractionComponent* TryFindByChipDataId(int chipDataId) const { return SearchByChipDataId(chipDataId); }
  AttractionComponent* TryFindByChipType(ChipType type) const;
  AttractionComponent* TryFindByAttractionDataId(int attractionDataId) const;
  // In the current world.
  static bool Exists(int chipDataId);
  // Those that were not under construction at the last step.
  int AvailableAttractionsNum() const { return availableAttractionsNum_; }
  bool IsPassableFrontOfAttractionEntrance(const Location& location) const;
  // Where an attraction's point board stands, if it has one.
  static Location PointBoardLocation(const AttractionComponent& attraction) {
    return attraction.BottomRightLoc() + Direction::Offset::Left;
  }

  // --- Recommendations
  // Asks the player whether to spend a ticket on it, or whether to withdraw a running recommendation.
  void Recommend(AttractionData* attractionData);
  static void CancelRecommendation(AttractionData* attractionData);

  // --- The reach of a facility's range effect, measured to an attraction's gate
  static bool IsInEffectRange(const FacilityData& srcFacilityData, const Location& srcLocation,
                              const Location& minigateLocation);
  static bool IsInEffectRange(const FacilityData& srcFacilityData, const Location& srcLocation,
                              const Entity& attractionEntity);
  // For an attraction that is only planned, with its bottom-right cell.
  static bool IsInEffectRange(const FacilityData& srcFacilityData, const Location& srcLocation,
                              const ChipData& attractionChipData, const Location& attractionLocation,
                              Direction direction);
  Entities EnumerateAttractionsInEffectRange(const ChipData& srcChipData, const Location& srcLocation) const;
  Entities EnumerateFacilitiesAffectAttraction(const ChipData& attractionChipData, const Location& attractionLocation,
                                               Direction direction) const;

  // --- The lists themselves. An entry may be null, or an entity that is gone.
  static Entities& GetGroups(const Entity& attraction);
  static Entities& GetRides(const Entity& group);
  static Entities& GetRiders(const Entity& ride);
  static Entities& GetRideQueue(const Entity& attraction);
  // The rides of all its groups that still exist, in order.
  static Entities EnumerateRides(const Entity& attraction);

  // --- Boarding
  // Whether waiting for or watching the chip excites a visitor in this step.
  static bool IsExcited(int frameCounter, const ChipData& chipData);
  // Fills the low seats of every ride from the queue, and reports the ride once for each visitor.
  static void TakeInRiders(const Entity& attraction, const std::function<void(Entity& ride)>& onTakedInRider = nullptr);
  static int CalcRidersNum(int queueLength, int capacity) { return std::min(queueLength, capacity); }
  static bool TakeInRider(Entities& rideQueue, Entities& riders, int seatIndex, Entity& ride);
  static bool IsRideSeatEmpty(const Entities& riders, int seatIndex);
  // Removes the head; null when there is none or it is gone.
  static Ref<Entity> TryPopRider(Entities& rideQueue);
  static void SetRiderToSeat(Entities& riders, int seatIndex, Entity& rider) { riders[seatIndex] = &rider; }
  // Tells the rider's stay that its turn has come; false when it is not staying.
  static bool SetRiderTask(const Entity& rider);

  // --- Getting off
  static void DropOffRider(Entity& ride, int seatIndex);
  // These end the stays, and leave the seats as they are.
  static void DropOffRiders(const Entities& riders);
  static void DropOffRiders(const Entity& attraction) {
    for (const Ref<Entity>& ride : EnumerateRides(attraction)) DropOffRiders(GetRiders(*ride));
  }
  static void AbortRiding(const Entity* rider);
  // For a visitor who drives a vehicle of its own round that attraction.
  static void AbortRiding(EntityTask& tasks, const CustomerComponent& customer, const AttractionComponent& attraction);
  static void ReturnQueuingCustomersToExit(const Entity& attraction);

  // --- Changes
  static void DestroyAllRides(const Entity& group);
  static void DestroyAllGroups(const Entity& attraction);
  // For a move: clears the cells, but for those of a course, and removes the attraction. Always true.
  bool DestroyAttraction(Entity& attraction, const List<Location>& locations);
  // Shows the vehicle model that the player has chosen.
  void ApplyVehicleChange(const AttractionData& attractionData) const;

  // Over a gate that no path leads to.
  static void DrawNoLoadMark(Graphics& g, const Location& location);

  void OnCreate() override;
  void OnUpdate(int frameCount) override;
  void OnDynamicRender(Graphics& g) override;

 private:
  void StartRecommendation(AttractionData& attractionData) const;

  static void Seat(Entity& rider, Entities& riders, int seatIndex, Entity& ride);
  void Board(AttractionComponent& attraction) const;
  void BoardRotationTower(const AttractionComponent& attraction) const;
  static void ReleaseAtInterval(AttractionComponent& attraction, int interval);
  static void BoardTrains(const AttractionComponent& attraction);
  static void RemoveEmptyGroups(const Entity& attraction);
  void EvacuateChangedCourse(const AttractionComponent& attraction) const;

  void OnConstructionStarted(const ConstructionStartedEvent& ev);
  void OnAttractionDestroy(const AttractionDestroyEvent& ev);

  HashSet<int> courseChipDataIdQueue_;  // The courses that have changed since the last step.
  int availableAttractionsNum_ = 0;
};

}  // namespace merrow
