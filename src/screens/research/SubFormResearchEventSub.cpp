/*
 * Plays out a research whose outcome is already settled by the isPowerUp argument. One counter,
 * frameCnt_, drives the gauge, sound, ending and closing in Step, and the points' places are
 * worked out from it at each draw. Drawing also feeds back: a point being absorbed raises
 * effectReq_, which the next UpdateFlash turns into a flash. Holding a touch speeds the counter
 * up, and after the end a key or a new touch skips to the close.
 */
#include "screens/research/SubFormResearchEventSub.h"

#include <cmath>
#include <numbers>

#include "R/Icon.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Graph.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/text/ScopedMatrix.h"
#include "park/rules/Research.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PowerData.h"
#include "park/tables/SubjectData.h"
#include "park/util/Random.h"
#include "park/util/SoundDefine.h"
#include "ui/forms/FormUtil.h"
#include "ui/widgets/SebImage.h"

namespace merrow {

namespace {

using Dice = math::Random;

// Lines of the dialog row ResearchEvent.
constexpr int kWorkingLine = 0, kDoneLine = 1;

// Which of the points are absorbed: most of them for a great success.
List<bool> DrawHits(int count, bool isPowerUp) {
  // A great success starts from 80 percent, any other result from 20. The share is exact, not a
  // chance for each point: with 10 points and 80 percent, i * 10 is below 80 for eight of them.
  // Sorting by random keys then scatters the hits.
  const int percent = isPowerUp ? Dice::Rand(21) + 80 : Dice::Rand(60) + 20;
  List<std::pair<int, bool>> keyed;
  for (int i = 0; i < count; ++i) keyed.Add({Dice::Rand(1000), i * 100 / count < percent});
  keyed.SortBy([](const auto& entry) { return entry.first; });

  List<bool> hits;
  for (const auto& entry : keyed) hits.Add(entry.second);
  return hits;
}

}  // namespace

SubFormResearchEventSub::SubFormResearchEventSub(int facilityId, int subjectId, bool isPowerUp)
    : isPowerUp_(isPowerUp) {
  const FacilityData& facility = Data::Facility[facilityId];
  const SubjectData& subject = Data::Subject[subjectId];
  thumbnailImgId_ = facility.thumbnailImgId;
  powerName_ = Data::Power[subject.powerId].name;
  message_ = DialogData::Get(DialogData::ResearchEvent, kWorkingLine, powerName_);
  MakePoints(FormUtil::EnumerateFrequencyArray(ResearchCosts(Require(facility.GetResearchData()), subject)));
}

// Every flight lands before frame 105, when the gauge is full: it starts before 85 - slowness and
// takes 20 + slowness. With slowness 10, index 5 of 10 starts at 75 * 5 / 10 = 37, flies for 30
// and lands at 67.
void SubFormResearchEventSub::MakePoints(const List<int>& kinds) {
  constexpr int kLastStart = 85, kShortestFlight = 20, kSpread = 60;
  const List<bool> hits = DrawHits(kinds.Count(), isPowerUp_);
  for (int i = 0; i < kinds.Count(); ++i) {
    const int slowness = Dice::Rand(20);
    points_.Add({.frame_ = kinds[i],
                 .delay_ = (kLastStart - slowness) * i / kinds.Count(),
                 .duration_ = kShortestFlight + slowness,
                 .dstX_ = Dice::Rand(kSpread) - kSpread / 2,
                 .dstY_ = Dice::Rand(kSpread) - kSpread / 2,
                 .rotSpeed_ = Dice::Rand(10) + 3,
                 .radius_ = Dice::Rand(20) + 30,
                 .result_ = hits[i]});
  }
}

bool SubFormResearchEventSub::Update() {
  constexpr int kHurriedSteps = 4;
  // Hurrying repeats whole steps instead of adding 4 to the counter, because Step tests some
  // frames with == and would miss them. The flash is outside the loop and keeps its speed.
  for (int steps = isTouch_ ? kHurriedSteps : 1; steps > 0 && !IsFinished(); --steps) Step();
  UpdateFlash();
  return SubFormResearchEvent::Update();
}

void SubFormResearchEventSub::Step() {
  constexpr int kSoundFrame = 30, kGaugeSpan = 105, kGaugeEdging = 30, kFull = 1000;
  ++frameCnt_;
  if (frameCnt_ == kSoundFrame) apdat_.PlayJingleEx(SoundDefine::ResearchEvent);
  if (frameCnt_ <= kGaugeSpan) {
    gaugeValue_ = Graph::Easing(0, kFull, kGaugeSpan, frameCnt_, kGaugeEdging) / static_cast<float>(kFull);
    gaugeVisible_ = true;
  }
  if (frameCnt_ == RESEARCH_SPAN) EndResearch();
  if (frameCnt_ >= TOTAL_SPAN) Close();
}

void SubFormResearchEventSub::EndResearch() {
  gaugeVisible_ = false;
  message_ = DialogData::Get(DialogData::ResearchEvent, kDoneLine, powerName_);
  defaultSoftId2_ = SOFT::NEXT;
  sparkleVisible_ = isPowerUp_;
  RestartSprite(kSparkleUid);
  if (isPowerUp_) apdat_.PlaySe(Se::Sparkle);
}

void SubFormResearchEventSub::UpdateFlash() {
  constexpr int kFlashSpan = 6, kLastFrame = 2;
  // The request is cleared even while a flash runs, so it is dropped and not queued. The six
  // updates show frames 0, 0, 1, 1, 2, 2.
  if (std::exchange(effectReq_, false) && effectCnt_ == 0) effectCnt_ = kFlashSpan;
  effectVisible_ = effectCnt_ > 0;
  if (effectVisible_) effectFrame_ = kLastFrame - --effectCnt_ / 2;
}

// A point rises, flies, then fades or bounces, and has no pose outside that time. With delay 37
// and duration 30 it rises from frame 27, flies from 37 to 67, and is gone after 77 if absorbed or
// after 83 if it bounces.
std::optional<SubFormResearchEventSub::Point::Pose> SubFormResearchEventSub::Point::PoseAt(int frameCnt, int basex,
                                                                                           int basey) const {
  constexpr int kRiseSpan = 10, kRiseHeight = 10, kFadeSpan = 10, kBounceSpan = 16, kWindowMiddle = 120;
  const int flown = frameCnt - delay_, landed = flown - duration_;
  const int topY = basey - kRiseHeight, endX = kWindowMiddle + dstX_, endY = basey + dstY_;

  if (flown < -kRiseSpan || landed > (result_ ? kFadeSpan : kBounceSpan)) return {};
  if (flown < 0) return Pose{basex, Graph::Easing(basey, topY, kRiseSpan, flown + kRiseSpan, -30)};
  if (landed <= 0)
    return Pose{Graph::Easing(basex, endX, duration_, flown, 20), Graph::Easing(topY, endY, duration_, flown, 0),
                -flown * rotSpeed_};
  if (result_) return Pose{endX, endY, -duration_ * rotSpeed_, Graph::Easing(kOpaque, 0, kFadeSpan, landed, 0), true};
  // An arc of 18 frames, cut off at 16: radius_ is the height of the bounce, reached when landed
  // is 9.
  const int height = ToInt(std::sin(landed * std::numbers::pi_v<float> / 18) * radius_);
  return Pose{endX - Graph::Easing(0, 60, kBounceSpan, landed, 100), endY - height, landed * rotSpeed_ * 5};
}

void SubFormResearchEventSub::OnDrawPoints(Graphics& g, int basex, int basey) {
  constexpr int kIconMiddle = 8;
  ScopeGuard restore([&] { g.SetRenderMode(); });
  for (int i = points_.Count() - 1; i >= 0; --i) {
    const auto pose = points_[i].PoseAt(frameCnt_, basex, basey);
    if (!pose) continue;
    effectReq_ |= pose->isAbsorbing;
    const ScopedMatrix spin(g, Matrix::Rotate(pose->degrees, kIconMiddle, kIconMiddle));
    g.SetRenderMode(Graphics::OP_ADD, pose->alpha);
    SebImage::Draw(*R::Icon::Res(), g, pose->x, pose->y, R::Icon::SEB_ICO16X16_POINT, points_[i].frame_);
  }
}

bool SubFormResearchEventSub::OnTouchEvent(TouchEvent& e) {
  FormUtil::UpdateTouchState(e, kWindowKey, [this](bool isDown) {
    isTouch_ = isDown;
    // Only a press after the end counts, so letting go of a touch held to hurry doesn't close the
    // form.
    canExit_ |= isDown && HasResearchEnded();
  });
  return SubFormResearchEvent::OnTouchEvent(e);
}

bool SubFormResearchEventSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  const bool isNext = (key == Key::ID::BACK || key == Key::ID::SOFT2) && HasResearchEnded();
  // The form isn't closed here: the next Step finds the counter past TOTAL_SPAN and closes it.
  if (isNext || (key == kWindowKey && canExit_)) frameCnt_ = TOTAL_SPAN;
  return SubFormResearchEvent::OnTouch(key);
}

}  // namespace merrow
