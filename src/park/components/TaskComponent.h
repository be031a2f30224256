#pragma once

#include "framework/data/Location.h"
#include "framework/data/PointF.h"
#include "park/components/Animation.h"
#include "park/components/ImageSlotId.h"
#include "park/state/RecordType.h"
#include "park/tables/BalloonData.h"
#include "park/world/Component.h"
#include "park/world/EntityTask.h"
#include "park/world/StatusType.h"

namespace merrow {

class CharaData;
class ChipData;
class GoodsData;
class ScatterData;

// The task interpreter: owns an entity's queue of commands and carries out the one at its head, a step at a time.
//
// A routine is called once a step while its command is at the head, and answers whether the command has finished. One
// that adds children is called again, a frame further on, when they are done.
class TaskComponent : public Component {
 public:
  using BalloonFlags = BalloonData::BalloonFlags;
  using DoEntityTask = bool (TaskComponent::*)(Task& task);

  // The ints of a STAY command, through which rides, shows and mascots talk to a staying visitor.
  static constexpr int kStayRideOver = 0;  // 1 once it has been dropped off. Some stays keep their own state here.
  static constexpr int kStayPhase = 1;     // 1 once it has been seated or greeted; a StagePhase at a stage.
  static constexpr int kStayHandled = 2;   // 1 once the stay has reacted to that.
  // A show ends by setting kStageCheering, or kStageLeaving when it is broken off, together with a Frame of 0.
  enum StagePhase { kStageArriving, kStageWatching, kStageCheering, kStageLeaving };

  // As a balloon's rate: the fuller the park, the rarer.
  static constexpr int kAutomaticRate = -1;
  static constexpr int kBalloonLength = 22;
  // As the speed of a move.
  static constexpr float kAtOnce = 0;

  EntityTask& Controller() const { return *controller_; }

  // A command without a routine never finishes.
  bool DoTask(Task& task);
  static DoEntityTask GetTaskMethod(TaskId id);

  // --- Looks. A sheet stands for its animation; -1 keeps the sheet or the frame, and Unknown the facing.
  void SetAnimation(int sebId, Direction dir = Direction::Unknown, int frame = 0);
  void SetAnimation(Animation animation, Direction dir = Direction::Unknown, int frame = 0) {
    SetAnimation(ToSebId(animation), dir, frame);
  }
  void SetSeb(int sebId, int frame) { SetAnimation(sebId, Direction::Unknown, frame); }
  void SetSeb(Animation animation, int frame = 0) { SetSeb(ToSebId(animation), frame); }
  void SetImg(ImageSlotId id, int imgId);
  // Turns the animation too.
  void SetDir(Direction dir);
  void SetAlpha(int alpha);
  // Shows a balloon with a chance of `rate` percent.
  void SetFukidashi(BalloonFlags flag, int length = kBalloonLength, int delay = 0, int rate = kAutomaticRate);

  // --- Visitors
  // Takes a visitor out of the line or the use place of its target building, and forgets that building.
  static void ClearQueue(Entity& entity);
  void GetOffVehicle();
  // Whether the building is gone, or it or the zone under it is being built.
  bool ShouldAbortStay(const Entity* building) const;
  bool ShouldAbortVisitZone(const Entity* zone) const;
  static DoEntityTask GetStayTaskMethod(const Entity& chip);
  void PayMoney(int value, RecordType recordType);
  void BuyGoods();
  void ApplyFacilityStatusToCustomer(const ChipData& chipData, StatusType statusType, const List<int>& goodsIds = {});

  // --- Emotions. Happiness counts down: a visitor is happy once it reaches 0.
  void AddEmotion(int emotionDataId, int value, bool popIcon = true, bool balloon = true);
  void AddEmotion(const ScatterData& scatterData);
  void AddHappiness(int value);
  void BeHappy(CustomerComponent& customer);
  void Emote(int emotionDataId, bool popIcon, bool balloon, float iconScale);
  void CreateEmotionEffect();
  void ThrowEmotionPoint(const Ref<Entity>& pointBuilding);

  // --- Performers
  void ScatterAround(int dataId, int num, int offsetH = kScatterHeight, int speed = kScatterSpeed,
                     int radius = kScatterRadius);
  // At somebody in the audience of the stage.
  void ThrowScatterToCustomer();
  void ThrowScatter(int scatterDataId, const PointF& destination, int offsetH, const Ref<Entity>& target);

  void OnAdded() override;
  void Update() override { controller_->Update(); }
  void OnDynamicRender(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  static constexpr int kScatterHeight = 10;
  static constexpr int kScatterSpeed = 5;
  static constexpr int kScatterRadius = 1;

  CustomerComponent& Customer() const;
  CharaData& Chara() const;
  // The entity's T, made from the arguments when it has none.
  template <class T, class... Args>
  T& EnsureComponent(Args&&... args) {
    if (!HasComponent<T>()) GetEntity().AddComponent<T>(std::forward<Args>(args)...);
    return Require<T>();
  }
  // The position that starts at that index of a command's floats.
  static PointF PointAt(const Task& task, int first = 0) {
    return {task.F[first], task.F[first + 1], task.F[first + 2]};
  }
  // Calls `add` with the queue; what it adds runs before the current command.
  template <class Add>
  void AddChildren(Add add) {
    controller_->BeginChildren();
    const ScopeGuard end([this] { controller_->EndChildren(); });
    add(*controller_);
  }
  // The same, right behind the current command.
  template <class Add>
  void AddFollowers(Add add) {
    controller_->BeginInsert(1);
    const ScopeGuard end([this] { controller_->EndInsert(); });
    add(*controller_);
  }
  // These claim the next segment of a command's timeline. A pose shows one frame all through it.
  void Pose(Task& task, int steps, Animation animation, int frame = 0);
  void Face(Task& task, int steps, Direction dir);
  static void Pause(Task& task, int steps) { task.FrameChecker.Check(steps); }
  // Whether the command is exactly at the end of the segments claimed so far.
  static bool Now(Task& task) { return task.FrameChecker.Check(0); }
  static bool Over(const Task& task) { return task.FrameChecker.IsFinished(); }
  void SetGadget(int imgId) { SetImg(ImageSlotId::Gadget, imgId); }
  void ClearGadget() { SetGadget(-1); }
  void ShowHand();
  void DrawPath(Graphics& g) const;
  void DrawCommands(Graphics& g) const;

  // TaskComponentMovement.cpp
  bool Move(Task& task);
  bool Route(Task& task);
  bool CourseRoute(Task& task);
  bool TweenMove(Task& task);
  bool Jump(Task& task);
  bool Rotate(Task& task);
  bool ReturnExit(Task& task);
  bool GetOnVehicle(Task& task);
  bool GetOffVehicle(Task& task);
  bool DropOffRider(Task& task);
  void StartWalking();
  void StopWalking();
  // Answers the distance left, which is negative after going too far.
  float StepTowards(const PointF& destination, float rapid);

  // TaskComponentQueue.cpp
  bool Queue(Task& task);
  void ApproachQueue(const Ref<Entity>& building);
  void JoinQueue(QueueComponent& queue);
  void WaitInLine(Task& task, QueueComponent& queue);
  void TakeUsePlace(QueueComponent& queue);
  void WalkToPlaceInLine(const QueueComponent& queue, int index);
  void WalkToPlace(const PointF& position, Direction dir);

  // TaskComponentCommands.cpp
  bool Remove(Task& task);
  bool Wait(Task& task);
  bool AddTask(Task& task);
  bool Pay(Task& task);
  bool Fukidashi(Task& task);
  bool Seb(Task& task);
  bool Img(Task& task);
  bool Effect(Task& task);
  bool Alpha(Task& task);
  bool Show(Task& task);
  bool Firework(Task& task);
  bool SendMessage(Task& task);
  bool FadeIn(Task& task);
  bool FadeOut(Task& task);
  bool Fade(int dstAlpha, Task& task);
  bool ChangeAlpha(Task& task, int dstAlpha, int steps, int edging);
  bool PlayAnimation(Task& task);
  bool FlagOn(Task& task);
  bool FlagOff(Task& task);
  bool ChargeSpawner(Task& task);

  // TaskComponentCast.cpp
  bool Scatter(Task& task);
  bool TouchWithGuest(Task& task);
  bool Dig(Task& task);
  void ScatterOwnGifts();
  bool GreetGuest(const Entity* guest);
  static void AddCameraFlash(EntityTask& tasks, const PointF& at);
  void AddDigging(const Location& cell, const ChipData& ground);
  void DevelopCell(const Location& cell, Entity& chip);

  // TaskComponentEmotions.cpp
  bool ThrowEmotionPoint(Task& task);
  bool TakePhoto(Task& task);
  bool Spin(Task& task);
  bool IsDrivingGoKart() const;
  void AddExcitement(const Task& task, const ChipData& chipData);
  void PostOnce(int textIndex, int postFlag);

  // TaskComponentStay.cpp
  bool Stay(Task& task) { return DoStay(task); }
  bool DoStay(Task& task);
  bool VisitZone(Task& task);
  void AbortStay();
  void FinishStay(const ChipData& chipData);
  void ApplyFacility(const ChipData& chipData);
  void ApplyStatuses(const ChipData& chipData, const List<int>& goodsIds);
  void JudgeVipVisit(const ChipData& chipData);
  void EndZoneVisit();
  bool MayUseInZone(const ChipData& chipData) const;
  void AbortZoneVisit(const Entity* zone);
  // False when there is nowhere to go.
  bool UseNextInZone(Task& task, ZoneComponent& zone);
  void FadeTo(int from, int to);
  void Vanish();
  void Reappear();
  void AddStep(const PointF& offset, float rapid = EntityTask::kOwnSpeed);
  // The figures, prizes or cars of the target building.
  List<Ref<Entity>> TargetObjects() const;
  List<int> TargetGoodsIds() const;

  // TaskComponentStayFacilities.cpp
  bool DoStayFacility(Task& task);
  bool DoStayTicketOffice(Task& task);
  bool DoStayEntrance(Task& task);
  bool DoStayTicketMachine(Task& task);
  bool DoStayTrashCan(Task& task);
  bool DoStayBench(Task& task);
  bool DoStayPhotoSpot(Task& task);
  bool DoStayToilet(Task& task);
  bool DoStaySink(Task& task);
  bool DoStayParkMap(Task& task);
  bool DoStayClock(Task& task);
  bool DoStayDrinkingFountain(Task& task);
  bool DoStayHouse(Task& task);
  bool DoStaySubMascotHouse(Task& task) { return DoStayHouse(task); }
  bool DoStayMascotHouse(Task& task);
  bool Eat(Task& task);
  bool Rest(Task& task);
  static void AddSnapshot(const Entity& photographer);
  bool ReachUp(Task& task, BalloonFlags balloon, int balloonDelay);

  // TaskComponentStayShops.cpp
  bool DoStayShop(Task& task);
  bool DoStayShooting(Task& task);
  bool DoStayQuoits(Task& task);
  void PayAtCounter(Task& task);
  void ReceiveGoods(Task& task);
  void EnjoyPurchase(const Task& task);
  bool TryCosplay(const Task& task);
  void AddCostumeChange(const GoodsData& goods);
  void ThrowQuoit();

  // TaskComponentStayRides.cpp
  bool DoStayTower(Task& task);
  bool DoStayRotationTower(Task& task);
  bool DoStayCourseOrRotationAttraction(Task& task);
  bool DoStayFerrisWheel(Task& task);
  bool DoStayPandacarZone(Task& task);
  bool DoStayStage(Task& task);
  bool DoStayParadeGrandstand(Task& task);
  bool JoinRideQueue(const ChipData& chipData);
  void StartRide(Task& task, const ChipData& chipData);
  bool EndRideIfOver(const Task& task);
  bool WatchStage(const Task& task);
  bool LeaveStage(Task& task);
  bool BoardGondola(const List<Ref<Entity>>& gondolas);

  // TaskComponentStayPlay.cpp
  bool DoStayTrampoline(Task& task);
  bool DoStayBungeeJump(Task& task);
  bool DoStaySlide(Task& task);
  bool DoStayMazeSlide(Task& task);
  bool DoStayMazeNet(Task& task);
  bool DoStayMazeTower(Task& task);
  bool DoStayMazePond(Task& task);
  bool DoStayPoolWaterSlider(Task& task);
  bool DoStayGoal(Task& task);
  void StartBouncing(float bounciness);
  void SlideBy(const PointF& offset, float endHeight, int steps, Easing::Type easing = Easing::Type::CubicInOut);
  void AddCry(BalloonFlags balloon);
  bool Splash(Task& task, const PointF& offset);

  Ref<EntityTask> controller_;
};

}  // namespace merrow
