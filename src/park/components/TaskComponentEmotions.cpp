/*
 * Turns what a visitor lives through into gauges, points and visible reactions. AddEmotion fills
 * one gauge per emotion; a full one yields a point and calls Emote, which can show an icon, a
 * balloon, a face and an effect. For favorite emotions the gain also counts down Happiness, and
 * reaching the bottom marks the customer as happy. The points gathered are later thrown to a
 * board. Emotion ids double as indexes into the gauge list, so the two must keep the same order.
 */
#include <algorithm>

#include "R/Charapart.h"
#include "R/Effect.h"
#include "R/Icon.h"
#include "park/components/Animation.h"
#include "park/components/AnimationComponent.h"
#include "park/components/BuildingComponent.h"
#include "park/components/CharacterComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/CustomerFlags.h"
#include "park/components/EffectComponent.h"
#include "park/components/EmotionComponent.h"
#include "park/components/ImageSlotId.h"
#include "park/components/PointComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/Status.h"
#include "park/components/TaskComponent.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/SeasonEventSystem.h"
#include "park/systems/SeasonPointApplicationService.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EffectGroupData.h"
#include "park/tables/EmotionData.h"
#include "park/tables/ScatterData.h"
#include "park/tables/WishTextData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/util/Random.h"
#include "park/world/Camera.h"
#include "park/world/Entity.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityTask.h"
#include "park/world/EventManager.h"
#include "park/world/SeasonPoint.h"
#include "park/world/StatusType.h"
#include "park/world/Task.h"
#include "park/world/World.h"

namespace merrow {

namespace {

constexpr int kMaxIconScale = 3;

// The ride or the zone that a visitor is enjoying, as the id of its group of effect pictures; -1 for none.
int EffectGroupAround(const CustomerComponent& customer) {
  const bool isStaying = customer.StayingChipDataId() != -1;
  if (!isStaying && !customer.IsInZone()) return -1;
  const ChipData* place = Data::Chip.Find(isStaying ? customer.StayingChipDataId() : customer.AttractionChipDataId());
  if (!place) return -1;
  if (const AttractionData* attraction = place->GetAttractionData()) return attraction->effectGroupId;
  // A zone counts while the visitor passes through it; one who stays at a place without an
  // attraction gets none, even if that place is a zone.
  return !isStaying && place->IsZone() ? Require(place->GetZoneData()).effectGroupId : -1;
}

}  // namespace

void TaskComponent::AddEmotion(int emotionDataId, int value, bool popIcon, bool balloon) {
  if (emotionDataId == -1 || value < 1) return;
  const bool isFavorite = Chara().IsFavoriteEmotion(emotionDataId);
  const int rate =
      isFavorite ? Random::Choose(Define::FAVORITE_EMOTION_SATISFACTION_RATIO,
                                  Define::FAVORITE_EMOTION_SATISFACTION_ADD_RATE, Define::FAVORITE_EMOTION_ADD_RATE)
                 : 100;
  const int gain = value * rate / 100;

  Emotion& gauge = Require<EmotionComponent>().Emotions()[emotionDataId];
  gauge.Value += gain;
  // The excess stays in the gauge: 90 of 100 plus 15 leaves 5 and adds one point. A call adds one
  // point at most.
  if (gauge.Value >= gauge.MaxValue) {
    gauge.Value -= gauge.MaxValue;
    ++gauge.Point;
    if (Data::Emotion[emotionDataId].Check(EmotionData::FLAG_SEASON) &&
        GetWorld().GetSystem<SeasonEventSystem>().IsBeingHeld()) {
      AppData::GetInstance().GetSeasonPointApplicationService().Collect(
          EmotionDataId(emotionDataId), SeasonPoint(1), ScreenPosition(GetCamera().ToScreenPosition(Position())));
    }
    // Whole hundreds of the rate size the icon: 100 gives 1, 250 gives 2 and 400 is held at 3.
    Emote(emotionDataId, popIcon, balloon, std::min(rate / 100, kMaxIconScale));
  }
  if (isFavorite) AddHappiness(-gain);
}

void TaskComponent::AddEmotion(const ScatterData& scatterData) {
  AddEmotion(scatterData.emotionId, scatterData.emotionValue);
  // Goes in with the sign from the table, so a negative value brings the customer nearer to being
  // happy.
  AddHappiness(scatterData.happinessValue);
}

void TaskComponent::AddExcitement(const Task& task, const ChipData& chipData) {
  if (AttractionSystem::IsExcited(task.Count, chipData)) AddEmotion(Define::EMOTION_EXCITED, 1);
}

// Happiness is a countdown. BeHappy is called when a change takes it from above 0 to below 1, as
// from 3 by -5. The old value must therefore be read before AddValue, and a countdown already at 0
// does not fire again.
void TaskComponent::AddHappiness(int value) {
  if (value == 0) return;
  Status& countdown = Customer().Statuses()[StatusType::Happiness];
  const int before = countdown.Value();
  if (countdown.AddValue(value) < 1 && before > 0) BeHappy(Customer());
}

void TaskComponent::BeHappy(CustomerComponent& customer) {
  // Guards the daily count: a customer who has the flag is not counted twice, even if the
  // countdown rises and falls again.
  if (customer.IsHappy()) return;
  customer.FlagOn(CustomerFlags::IsHappy);
  Chara().HasBecomeHappyToday = true;
  ++S::Int(SAVEI_DAILY_HAPPY_CUSTOMERS_NUM);
  PostOnce(CharaData::POST_TEXT_BEHAPPY, CharaData::POST_FLAG_BEHAPPY);
}

// postFlag is a bit in the character's row, so the post is held back for that character and not
// just for this entity. A missing text returns before the bit is taken.
void TaskComponent::PostOnce(int textIndex, int postFlag) {
  CharaData& chara = Chara();
  const int textId = IListExtension::GetValueOrDefault(chara.postTextIds, textIndex, -1);
  if (textId < 0 || (chara.TimelinePostFlag & postFlag) != 0) return;
  chara.TimelinePostFlag |= postFlag;
  WishTextData::PostIfAny(textId, {chara.id});
}

void TaskComponent::Emote(int emotionDataId, bool popIcon, bool balloon, float iconScale) {
  constexpr PointF kIconOffset{-8, 0, 40};
  constexpr int kSmile = 173, kFirstScream = 171, kLastScream = 172;  // Faces among the character pictures.
  const EmotionData* emotion = Data::Emotion.Find(emotionDataId);
  if (!emotion) return;
  EventManager::Send(EmotedEvent{emotionDataId});
  if (popIcon) {
    const SheetEffect icon{.sheet = R::Icon::SEB_ICO16X16_EMOTION,
                           .imgId = R::Icon::IMG_ICO16X16_EMOTION,
                           .frame = emotion->iconSebFrame,
                           .life = 60};
    const Ref<Entity> made = icon.CreateAt(Position() + kIconOffset);
    made->Require<EffectComponent>().DrawOver(&GetEntity(), kIconOffset);
    PopIn(*made, iconScale);
  }
  if (balloon) SetFukidashi(emotion->GetBalloonFlag());
  if (emotionDataId == Define::EMOTION_HEALED || emotionDataId == Define::EMOTION_CUTE)
    SetImg(ImageSlotId::Face, kSmile);
  if (emotionDataId == Define::EMOTION_SCREAM) SetImg(ImageSlotId::Face, Random::Rand(kFirstScream, kLastScream));
  // From here on things happen by chance; a reaction that must show each time belongs above this
  // line.
  if (!Random::Hits(Define::EMOTION_EFFECT_RATE)) return;
  CreateEmotionEffect();
  if (IsDrivingGoKart()) AddChildren([](EntityTask& tasks) { tasks.AddSpin(); });
}

void TaskComponent::CreateEmotionEffect() {
  const auto* customer = GetComponent<CustomerComponent>();
  const EffectGroupData* group = customer ? Data::EffectGroup.Find(EffectGroupAround(*customer)) : nullptr;
  if (group && !group->imgIds.IsNullOrEmpty())
    PlayEffect(Position(), R::Effect::SEB_EFF_ZONE_00, Random::Pick(group->imgIds));
}

bool TaskComponent::IsDrivingGoKart() const {
  const auto* customer = GetComponent<CustomerComponent>();
  // The flag alone does not tell a kart from other rides; the sheet on show does.
  return customer && customer->OnVehicle() &&
         AnimationOf(Require<SpriteComponent>().SebId()) == Animation::DrivingGoKart;
}

// A kart's frames are its eight headings, so playing them spins it.
bool TaskComponent::Spin(Task& task) {
  constexpr int kSteps = 30;
  const bool over = task.Frame > kSteps;
  if ((task.Frame == 0 || over) && IsDrivingGoKart()) {
    // Direction updates are off while the animation plays, as both choose the frame; at frame 31
    // the kart goes back to showing its heading.
    Require<CharacterComponent>().SetUpdateDirection(over);
    auto& animation = Require<AnimationComponent>();
    over ? animation.Stop() : animation.Play();
  }
  return over;
}

bool TaskComponent::ThrowEmotionPoint(Task& task) {
  ThrowEmotionPoint(task.Opt);
  return true;
}

void TaskComponent::ThrowEmotionPoint(const Ref<Entity>& pointBuilding) {
  constexpr PointF kFromHead{0, 0, 30};
  constexpr PointF kToBoard{-10, 8, 30};
  constexpr int kStepsBetweenThrows = 10;
  const auto* board = IsAlive(pointBuilding) ? pointBuilding->GetComponent<PointComponent>() : nullptr;
  if (!board || !pointBuilding->HasComponent<BuildingComponent>()) return;
  List<Emotion>& gauges = Require<EmotionComponent>().Emotions();
  int thrown = 0;
  for (int id = 0; id < gauges.Count(); ++id) {
    // Points of an emotion for which the board has no rate stay in their gauge.
    if (gauges[id].Point <= 0 || Data::Emotion[id].GetPointRate(board->Type()) <= 0) continue;
    // The exchange hands over the points and zeroes them in the gauge in one go. Throws leave 10
    // steps apart, at 0, 10 and 20, and gauges that were skipped take up no turn.
    EntityFactory::CreateEmotionPoint(Data::Emotion[id], std::exchange(gauges[id].Point, 0), Position() + kFromHead,
                                      pointBuilding->Position() + kToBoard, kStepsBetweenThrows * thrown++,
                                      pointBuilding);
  }
}

bool TaskComponent::TakePhoto(Task& task) {
  constexpr int kTurnRate = 50, kShutterFrame = 2;
  const int shots = task.Length() == 0 ? 1 : task[0];
  if (Now(task)) SetGadget(Random::Rand(R::Charapart::IMG_CAMERA_SINGLE_LENS_0, R::Charapart::IMG_CAMERA_SMARTPHONE_0));
  // A single shot goes straight to the closing pose; a burst of two takes 2 x (3 + 3) + 5 steps
  // before the closing 10.
  if (shots >= 2) {
    if (Now(task)) SetFukidashi(BalloonFlags::BURST);
    for (int shot = 0; shot < shots; ++shot) {
      // Now(task) comes first, so the dice are rolled once per shot and not on each call.
      if (Now(task) && Random::Hits(kTurnRate)) SetDir(Dir().TurnRight());
      Pose(task, 3, Animation::TakePhoto);
      Pose(task, 3, Animation::TakePhoto, kShutterFrame);
    }
    Pose(task, 5, Animation::TakePhoto);
  }
  Pose(task, 10, Animation::Waiting);
  if (!Over(task)) return false;

  // Reached in the last call alone, so gain, post and daily count come once per task.
  AddEmotion(Define::EMOTION_TAKE_THE_PHOTO, Chara().maxEmotionValue, true, false);
  PostOnce(CharaData::POST_TEXT_PHOTO, CharaData::POST_FLAG_PHOTO);
  ++S::Int(SAVEI_DAILY_TAKEN_PHOTO_CUSTOMERS_NUM);
  return true;
}

}  // namespace merrow
