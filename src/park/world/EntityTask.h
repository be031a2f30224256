#pragma once

#include "park/util/Easing.h"
#include "park/world/TaskController.h"

namespace merrow {

class BalloonData;
enum class EffectType;

// What a message command announces.
enum class Message { ParadeElementReturned, ReviewerReturned };

// An entity's queue, with one way to add each command. The comments give the layout of the task's ints (I) and floats
// (F) where it is not simply the arguments in their order; an entity argument is the task's Opt.
class EntityTask final : public TaskController {
 public:
  // As a speed: the entity's own.
  static constexpr float kOwnSpeed = kNaN;

  // For loading, after which the owner sets the handler.
  EntityTask() = default;
  EntityTask(Ref<Entity> entity, DoTaskDelegate doTask)
      : TaskController(std::move(doTask)), entity_(std::move(entity)) {}

  Entity& GetEntity() const { return *entity_; }

  // Moving. A cell stands for its centre.

  // In a straight line. F: x, y, h, rapid and three spare.
  Task& AddMove(float x, float y, float h, float rapid = kOwnSpeed);
  Task& AddMove(const PointF& pos, float rapid = kOwnSpeed) { return AddMove(pos.X, pos.Y, pos.H, rapid); }
  Task& AddMove(const Location& loc, float rapid = kOwnSpeed);
  // Over the walking graph. I: lastStop. F: x, y, h.
  Task& AddRoute(float x, float y, float h, bool lastStop);
  Task& AddRoute(const PointF& pos, bool lastStop) { return AddRoute(pos.X, pos.Y, pos.H, lastStop); }
  Task& AddRoute(const Location& location, bool lastStop);
  void AddCourseRoute(int chipDataId) { Push(ID_COURSE_ROUTE, {chipDataId}); }
  // I: during, type. F: the two positions.
  void AddTweenMove(Easing::Type type, const PointF& srcPos, const PointF& dstPos, int during);
  // I: during. F: the two positions.
  void AddJump(const PointF& srcPos, const PointF& dstPos, int during);
  Task& AddDir(Direction dir) { return Push(ID_DIR, {dir.Value()}); }
  Task& AddWait(int wait) { return Push(ID_WAIT, {wait}); }
  void AddReturnExit() { Push(ID_RETURN_EXIT); }
  Task& AddRemove() { return Push(ID_REMOVE); }

  // Facilities and vehicles.

  // I: the building's chip data id, or -1 when it is gone.
  Task& AddQueue(const Ref<Entity>& buildingEntity);
  // I: four spare.
  void AddStay(const Ref<Entity>& building) { Push(ID_STAY, {0, 0, 0, 0}, nullptr, building); }
  // I: one spare, maxUseCount.
  void AddVisitZone(const Ref<Entity>& zone, int maxUseCount) { Push(ID_VISIT_ZONE, {0, maxUseCount}, nullptr, zone); }
  void AddPay(int value) { Push(ID_PAY, {value}); }
  void AddGetOnVehicle(int vehicleDataId) { Push(ID_GET_ON_VEHICLE, {vehicleDataId}); }
  void AddGetOffVehicle() { Push(ID_GET_OFF_VEHICLE); }
  void AddDropOffRider() { Push(ID_DROP_OFF_RIDER); }
  void AddChargeSpawner(const Ref<Entity>& spwanerEntity, int wait, int basicAddNum) {
    Push(ID_CHARGE_SPAWNER, {wait, basicAddNum}, nullptr, spwanerEntity);
  }
  void AddDig(const Location& location) { Push(ID_DIG, {location.Xi, location.Yi}); }

  // Looks.

  // A speech balloon picked by its flags. I: the flags' high half, their low half, length, delay.
  template <class BalloonFlags>
  requires std::is_enum_v<BalloonFlags> || std::is_integral_v<BalloonFlags> Task& AddFukidashi(BalloonFlags flag,
                                                                                               int length, int delay) {
    const auto bits = static_cast<int64_t>(flag);
    return Push(ID_FUKIDASHI, {static_cast<int>(bits >> 32), static_cast<int>(bits), length, delay});
  }
  // A given one. I: the row's id, length, delay.
  Task& AddFukidashi(const BalloonData& balloonData, int length, int delay);
  void AddSeb(int sebId, int frame, int wait) { Push(ID_SEB, {sebId, frame, wait}); }
  void AddImg(int slotId, int imgId) { Push(ID_IMG, {slotId, imgId}); }
  // I: sebId, length, one spare.
  void AddPlayAnimation(int sebId, int length) { Push(ID_PLAY_ANIMATION, {sebId, length, 0}); }
  void AddShow(bool show) { Push(ID_SHOW, {show ? 1 : 0}); }
  // I: one spare, alpha, length.
  void AddAlpha(int alpha, int length) { Push(ID_ALPHA, {0, alpha, length}); }
  // I: one spare.
  void AddFadeIn() { Push(ID_FADE_IN, {0}); }
  void AddFadeOut() { Push(ID_FADE_OUT, {0}); }
  void AddSpin() { Push(ID_SPIN); }
  // I: type, resId, sebId, imgId. F: x, y, h.
  void AddEffect(EffectType type, float x, float y, float h, int resId, int sebId, int imgId) {
    Push(ID_EFFECT, {Ordinal(type), resId, sebId, imgId}, {x, y, h});
  }
  void AddFirework() { Push(ID_FIREWORK); }

  // Dealings with others.

  void AddScatter() { Push(ID_SCATTER); }
  void AddTouchWithGuest(const Ref<Entity>& guestEntity) { Push(ID_TOUCH_WITH_GUEST, nullptr, nullptr, guestEntity); }
  void AddThrowEmotionPoint(const Ref<Entity>& pointBuilding) {
    Push(ID_THROW_EMOTION_POINT, nullptr, nullptr, pointBuilding);
  }
  // I: a number from 1 to 5, drawn now.
  void AddTakePhoto();
  void AddMessage(Message message) { Push(ID_MESSAGE, {Ordinal(message)}); }
  // Hands a command to another entity's queue when its turn comes. I: the command's id, then its ints.
  void AddAddTask(const Ref<Entity>& receiver, TaskId taskId, const List<int>& ints = {});
  // These take a visitor's CustomerComponent::Flags.
  template <class Flags>
  void AddFlagOn(Flags flag) {
    Push(ID_FLAG_ON, {static_cast<int>(flag)});
  }
  template <class Flags>
  void AddFlagOff(Flags flag) {
    Push(ID_FLAG_OFF, {static_cast<int>(flag)});
  }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  // A save tells no ints (null) from an empty array of them.
  Task& Push(TaskId id, Array<int> ints = Array<int>::Empty(), Array<float> floats = nullptr,
             Ref<Entity> entity = nullptr);

  Ref<Entity> entity_;
};

}  // namespace merrow
