#pragma once

#include <span>

#include "framework/data/Location.h"
#include "park/components/ActionRecorder.h"
#include "park/components/CustomerFlags.h"
#include "park/components/StatusCollection.h"
#include "park/util/EnumData.h"
#include "park/world/Component.h"

namespace merrow {

class AttractionComponent;
class CharaData;
class ChipData;
class EntityTask;
class ReturnReasonData;
class ZoneComponent;

// A visitor: its needs, what it is doing, and the decisions that fill its task queue whenever that runs empty.
class CustomerComponent : public Component {
 public:
  using Flags = CustomerFlags;
  using ChipDataIds = List<int>;
  using Entities = List<Entity*>;

  static constexpr ChipType TrashCanTypes[] = {ChipType::TrashCan};
  static constexpr ChipType BenchTypes[] = {ChipType::Bench, ChipType::ParasolTable};
  static constexpr ChipType RestaurantTypes[] = {ChipType::RestaurantZone};

  CustomerComponent();
  explicit CustomerComponent(const CharaData& charaData);

  // --- Flags
  // Whether any of these is set.
  bool HasFlag(Flags flags) const { return (flag_ & Ordinal(flags)) != 0; }
  void FlagOn(Flags flags) { flag_ |= Ordinal(flags); }
  void FlagOff(Flags flags) { flag_ &= ~Ordinal(flags); }
  bool HasTicket() const { return HasFlag(Flags::HasTicket); }
  bool IsInPark() const { return HasFlag(Flags::IsInPark); }
  bool HasTrash() const { return HasFlag(Flags::HasTrash); }
  bool HasFood() const { return HasFlag(Flags::HasFood); }
  bool OnVehicle() const { return HasFlag(Flags::OnVehicle); }
  bool IsInZone() const { return HasFlag(Flags::IsInZone); }
  bool IsInRestaurant() const { return HasFlag(Flags::IsInRestaurant); }
  bool IsInStage() const { return HasFlag(Flags::IsInStage); }
  bool ShouldReturn() const { return HasFlag(Flags::ShouldReturn); }
  bool TakePhoto() const { return HasFlag(Flags::TakePhoto); }
  bool OnPandaCar() const { return HasFlag(Flags::OnPandaCar); }
  bool IsHungry() const { return HasFlag(Flags::IsHungry); }
  bool IsThirsty() const { return HasFlag(Flags::IsThirsty); }
  bool IsTired() const { return HasFlag(Flags::IsTired); }
  bool IsToilet() const { return HasFlag(Flags::IsToilet); }
  bool IsSick() const { return HasFlag(Flags::IsSick); }
  bool IsHappy() const { return HasFlag(Flags::IsHappy); }
  bool IsEmotionCollectLocked() const { return HasFlag(Flags::IsEmotionCollectLocked); }
  bool IsVip() const { return HasFlag(Flags::IsVip); }
  bool OnGround() const { return HasFlag(Flags::OnGround); }
  // Whether the cell that it stands in now is bare ground, with neither a path nor a building on it.
  bool StandsOnBareGround() const;
  bool IsSkipping() const { return HasFlag(Flags::IsSkipping); }
  bool IsFine() const { return HasFlag(Flags::IsFine); }
  bool CanUseSameFacility() const { return HasFlag(Flags::CanUseSameFacility); }

  // --- State. The ids are -1 for none.
  StatusCollection& Statuses() { return statuses_; }
  const StatusCollection& Statuses() const { return statuses_; }
  ActionRecorder& GetActionRecorder() { return actionRecorder_; }
  const ActionRecorder& GetActionRecorder() const { return actionRecorder_; }
  // The panda car that it rides.
  int VehicleDataId() const { return vehicleDataId_; }
  void SetVehicleDataId(int id) { vehicleDataId_ = id; }
  // The attraction or zone that it is heading for or visiting.
  int AttractionChipDataId() const { return attractionChipDataId_; }
  void SetAttractionChipDataId(int id) { attractionChipDataId_ = id; }
  int GoodsDataId() const { return goodsDataId_; }
  void SetGoodsDataId(int id) { goodsDataId_ = id; }
  int StayingChipDataId() const { return stayingChipDataId_; }
  void SetStayingChipDataId(int id) { stayingChipDataId_ = id; }
  // The building that it queues for or stays at.
  const Ref<Entity>& TargetBuild() const { return targetBuild_; }
  void SetTargetBuild(Ref<Entity> building) { targetBuild_ = std::move(building); }
  int ReturnReason() const { return returnReason_; }
  int LoopCounter() const { return loopCounter_; }

  // Whether a place is for its gender.
  bool Suits(const ChipData& chipData) const;

  // --- What happens to a visitor
  void ReturnHome(int reason);
  // Remembers a facility or zone that it has just used.
  void OnFacilityUsed(const ChipData& chipData);
  void OnStatusChanged();
  // Each of these four ends the visit there and puts the visitor down inside an entrance.
  void OnAttractionConstructionStarted() { LeaveAttraction(); }
  void OnAttractionDestroy() { LeaveAttraction(); }
  void OnZoneConstructionStarted() { LeaveZone(); }
  void OnZoneDestroy() { LeaveZone(); }
  // Undo what a stay or a zone visit has done to the visitor, and send a VIP home. The task queue is left alone.
  void AbandonStay();
  void AbandonZoneVisit();

  // --- Decisions
  static int GetStartReturnHour();
  // Chooses the next plan, when the task queue is empty.
  void Control();
  // Queues the way to an attraction, a zone or a chip, and its use.
  void SetupTasks(Entity& target);
  void AddVisitZone(int chipDataId);

  // --- Searches. Each answers null when it finds nothing.
  Entity* SearchLocation(StatusType statusType, const ChipDataIds& excluded, bool firstVisit);
  // With `recovery`, the needs may be restored at once, before the visitor has gone there.
  Entity* SearchStopByLocation(int returnReasonId, const ChipDataIds& excluded, bool recovery);
  Entity* ChooseAttractionOrZone(const ChipDataIds& excluded, bool firstVisit);
  Entity* ChooseLocationByStatusType(StatusType statusType, bool includeZoneFacilities, const ChipDataIds& excluded);
  Entity* ChooseLocationInSearchRange(const ChipDataIds& chipDataIds, const ChipDataIds& excluded = {});
  Entities EnumerateLocationsInSearchRange(const ChipDataIds& chipDataIds, const ChipDataIds& excluded,
                                           bool unlimitedRange, bool stopBy);
  // In cells.
  int CalcSearchRange(bool unlimitedRange) const;

  // The places that it has had enough of. An id may repeat.
  ChipDataIds EnumerateExcludeChipDataIds() const;
  static ChipDataIds EnumerateCandidateChipDataIds(StatusType statusType, bool includeZoneFacilities);
  ChipDataIds EnumerateCandidateChipDataIds(std::span<const ChipType> chipTypes) const;
  Entities EnumerateAttractions(const ChipDataIds& excluded) const;
  Entities EnumerateZones(const ChipDataIds& excluded) const;

  Entity* TryFindWishAttraction(const Entities& attractions) const;
  Entity* TryFindReviewAttraction(const Entities& attractions) const;
  Entity* TryFindWishFacility(const Entities& facilities) const;
  Entity* TryFindReviewFacility(const Entities& facilities) const;
  static Entity* EvalPopularity(const Entities& entities);
  static Entity* EvalRandom(const Entities& entities);
  Entity* EvalDistance(const Entities& entities) const;

  void Update() override;
  void OnDynamicRender(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  struct DebugToast {
    String text;
    int age = 0;
  };

  // The flag that shows that a need went unmet, or None.
  static Flags FlagOfNeed(StatusType type);

  EntityTask& Tasks() const;
  CharaData& GetCharaData() const;
  Location Cell() const;
  void SetFlag(Flags flags, bool on) { on ? FlagOn(flags) : FlagOff(flags); }

  void AnimateSkating();
  void OnCellChanged(const Location& cell);
  void AdaptGait(const ChipData& terrain);
  void WearDown(const ChipData& terrain);
  void LeaveAttraction();
  void LeaveZone();
  void FailIfVip();
  void UndoStay();
  void StartOverAtEntrance();

  bool IsCutOff() const;
  // False when no neighbouring cell is joined to the paths.
  bool StepOffObstacle();
  void CallForRescue();
  void PlanPhoto();
  void PlanTicket();
  void PlanEntrance();
  void PlanVipVisit();
  void PlanErrand(std::span<const ChipType> chipTypes, int reasonIfNone);
  std::span<const ChipType> SeatTypes() const;
  void PlanForNeeds();
  Entity* SearchForUrgentNeeds(List<StatusType> needs, const ChipDataIds& excluded);
  Entity* SearchForMildNeeds(const StatusCollection::Needs& needs, const ChipDataIds& excluded);
  void PlanWayHome();
  void PostReturnReason(ReturnReasonData& reason) const;
  void ShowReturnReason(const ReturnReasonData& reason);
  void LogReturn(const ReturnReasonData& reason) const;
  Entity* ChooseAmongNearest(ChipType type, int count) const;
  void QueueAndStay(const Ref<Entity>& building);
  void SetupAttractionTasks(const AttractionComponent& attraction);
  void AddAttractionUse(const AttractionComponent& attraction, const Location& end);
  void AddAttractionExit(const AttractionComponent& attraction, const Location& end);
  void SetupZoneTasks(const ZoneComponent& zone);
  void SetupChipTasks(Entity& chip);

  bool IsUsable(Entity& chip, bool stopBy) const;
  bool IsUsablePart(Entity& chip, ChipType type) const;
  int ReviewFacilityId() const;
  Entity* FindByFacilityId(const Entities& entities, int facilityId, const String& logPrefix) const;
  void Recover(const ReturnReasonData& reason);

  ActionRecorder actionRecorder_;
  StatusCollection statuses_;
  int flag_ = Ordinal(Flags::IsFine);
  int vehicleDataId_ = -1;
  int attractionChipDataId_ = -1;
  int goodsDataId_ = -1;
  int stayingChipDataId_ = -1;
  int lastChipDataId_ = -1;
  Ref<Entity> targetBuild_;
  int returnReason_ = 0;

  // Not saved.
  int loopCounter_;
  // What the last range search met: a candidate, nothing in range, a place already used.
  bool subReturnReasonNone_ = false;
  bool subReturnReasonNoFacility_ = false;
  bool subReturnReasonFacilityUsed_ = false;
  List<DebugToast> toasts_;
};

}  // namespace merrow
