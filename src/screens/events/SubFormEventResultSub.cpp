/*
 * Runs the result screen of a seasonal event as a chain of phases. The first update works out the
 * outcome and prepares the flying icons and the happy guests; after that, Advance moves a frame
 * count on and hands over to the method of the current phase. That count yields the score shown,
 * from which UpdateGauge derives the points, gauge, letter and badge. Input merely requests the
 * last phase, in which the payment is made and the rating recorded.
 */
#include "screens/events/SubFormEventResultSub.h"

#include <cmath>
#include <numbers>

#include "R/Chara.h"
#include "R/Com.h"
#include "R/Effect.h"
#include "R/Game.h"
#include "R/Icon.h"
#include "framework/app/Canvas.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/systems/SeasonPointApplicationService.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/tables/EventCharaData.h"
#include "park/tables/EventRewardData.h"
#include "park/tables/RewardItem.h"
#include "park/tables/SeasonEventData.h"
#include "park/util/ConstArray.h"
#include "park/util/Random.h"
#include "park/util/ResourceManagerExtension.h"
#include "screens/events/EventElements.h"
#include "screens/research/ResearchScreens.h"
#include "ui/forms/FormUtil.h"
#include "ui/widgets/SebImage.h"

namespace merrow {

namespace {

// At the limit of 21 the guests stand 10 behind and 11 in front, with 15 pixels between neighbours
// in a row.
constexpr int HAPPYCHARA_MAX = 21;
constexpr int HAPPYCHARA_INTERVAL = 15;
constexpr int DISP_EMOTION_MAX = 500;
// Spans are in counts of frameCnt_, which runs faster under a held finger. The gauge lingers for
// GAUGE_FIX_SPAN after its last icon has landed.
constexpr int GAUGE_MIN_SPAN = 90, GAUGE_MAX_SPAN = 135, GAUGE_FIX_SPAN = 15;
constexpr int HAPPY_SPAN = 90;
constexpr int POPULARITY_SPAN = 45;

// By season.
constexpr ConstArray<int, 4> potImageIds = {R::Game::IMG_POT_00, R::Game::IMG_POT_01, R::Game::IMG_POT_02,
                                            R::Game::IMG_POT_03};

// Stands for a tap anywhere as well as for the select key, so both reach OnTouch as one key.
constexpr Key::ID kScreenKey = Key::ID::_0;

// Compares ids as ranks, so a better rating must have a higher id.
bool IsTop(const EventRewardData& rating) { return rating.id >= SeasonEventOutcome::TopRating().id; }

}  // namespace

SubFormEventResultSub::Emotion::Emotion(int delay, int duration, int ofsX)
    : delay_(delay),
      duration_(duration),
      ofsX_(ofsX),
      ofsY_(30 - math::Random::Rand(10)),
      rotSpeed_(math::Random::Rand(10) + 3),
      radius_(math::Random::Rand(20) + 30) {}

SubFormEventResultSub::SubFormEventResultSub(int eventId, bool test)
    : eventData_(Data::SeasonEvent[eventId]), potEmotion_(apdat_.GetSeasonPointApplicationService().SeasonPoint()) {
  // Multiplies before dividing: a value of 400 at a rate of 90 gives 360, whereas 90 / 100 alone
  // would be 0 in integers.
  if (Config::DEBUG && test)
    potEmotion_ = SeasonEventOutcome::TopRating().RankTermValue(eventData_) * FormUtil::GetRandomRate(15) / 100;
}

void SubFormEventResultSub::FirstUpdate() {
  // Has to be read before the music stops, as OnFinish plays this id again.
  prevBgmId_ = apdat_.GetPlayingBgm();
  apdat_.StopJingle();
  apdat_.StopAllBgm();
  apdat_.PlaySe(Se::DrumRoll);
  IsCloseBySoftKeyModoru = false;

  bgImgId_ = SeasonBackdrop(eventData_.season);
  potImgId_ = potImageIds[eventData_.season];
  title_ = Concat(eventData_.name, DE() || FR() ? " " : "", LT(u"の結果"));
  message_ = u"";

  // Must precede the bonus and MakeEmotions, which both read the outcome. PickHappyCharas in turn
  // needs happyNum_.
  outcome_.emplace(eventData_, potEmotion_);
  outcome_->RecordBestScore();
  happyNum_ = apdat_.GetDailyHappyCustomersNum();
  happyBonus_ = outcome_->HappyBonus();
  MakeEmotions();
  PickHappyCharas();
}

void SubFormEventResultSub::MakeEmotions() {
  // Beyond this many, an icon stands for several points, so that the top rating flies them all.
  constexpr int kOneEach = 250;
  // The two branches meet at 250, where the easing starts from 250 icons.
  const int count = potEmotion_ < kOneEach ? potEmotion_
                                           : Graph::Easing(kOneEach, DISP_EMOTION_MAX, outcome_->TopScore() - kOneEach,
                                                           potEmotion_ - kOneEach, 0);
  gaugeSpan_ = Graph::Easing(GAUGE_MIN_SPAN, GAUGE_MAX_SPAN, DISP_EMOTION_MAX, count, 0);
  for (int i = 0; i < count; ++i) {
    const int duration = math::Random::Rand(30) + 12;
    const int ofsX = math::Random::Rand(150) + 50;
    // Spreads the starts so that each icon lands before gaugeSpan_ is over. With a span of 90, a
    // duration of 30 and 100 icons, icon 50 starts at 30 and lands at 60, and icon 99 lands at 89.
    emotions_.Add(Emotion((gaugeSpan_ - duration) * i / count, duration, ofsX));
  }
}

// Goes round the kinds in turn, so none repeats before all have had a place, then shuffles by
// sorting on random numbers. Three kinds and five guests give 0, 1, 2, 0, 1 before the shuffle.
// With no kinds it leaves the list empty, which also avoids a remainder by zero.
void SubFormEventResultSub::PickHappyCharas() {
  const List<CharaData*> kinds = Data::Chara.Where(
      [](const CharaData& chara) { return chara.category == CharaCategory::Customer && chara.HasBecomeHappyToday; });
  if (kinds.IsEmpty()) return;

  struct Pick {
    int charaId, place;
  };
  List<Pick> picks;
  for (int i = 0; i < std::min(HAPPYCHARA_MAX, happyNum_); ++i)
    picks.Add({kinds[i % kinds.Count()]->id, math::Random::Rand(1000)});
  picks.SortBy([](const Pick& pick) { return pick.place; });
  for (const Pick& pick : picks) happyCharaIds_.Add(pick.charaId);
}

void SubFormEventResultSub::Advance() {
  constexpr int kHurried = 4;
  if (isFixed_ && canvas_.CheckKeyPulse(Canvas::KEY_SELECT)) {
    // Set before the key is sent, since OnTouch ignores a closing key without it.
    canExit_ = true;
    InputKey(kScreenKey);
  }
  frameCnt_ += isTouch_ ? kHurried : 1;
  nextVisible_ = isFixed_;
  switch (phase_) {
    case Phase::INIT:
      frameCnt_ = 0;
      phase_ = Phase::GAUGE;
      return;
    case Phase::GAUGE:
      return CountEmotions();
    case Phase::HAPPY:
      return CountHappyBonus();
    case Phase::POPULARITY:
      return ShowVerdict();
    case Phase::EXIT:
      return Exit();
  }
}

void SubFormEventResultSub::Enter(Phase phase, int sound) {
  // The verdict no longer calls UpdateGauge, so a letter caught in mid-drop would hang there
  // without this.
  rankY_ = 0;
  frameCnt_ = 0;
  phase_ = phase;
  apdat_.PlaySe(sound);
  if (phase == Phase::HAPPY) {
    GotoTimeLineFrame(HappyBonusStart, /*isPlay=*/true);
  } else {
    GotoTimeLineFrame(Popularity);
  }
}

void SubFormEventResultSub::CountEmotions() {
  const int64_t arrived = std::ranges::count_if(
      emotions_.Span(), [this](const Emotion& icon) { return icon.delay_ + icon.duration_ < frameCnt_; });
  // Shows the share of icons that have landed: 250 of 500 with 1000 points reads 500. All have
  // landed before the phase ends, so it ends on the exact score.
  num_ = emotions_.IsEmpty() ? 0 : static_cast<int>(arrived * potEmotion_ / emotions_.Count());
  UpdateGauge();
  if (frameCnt_ < gaugeSpan_ + GAUGE_FIX_SPAN) return;
  if (happyBonus_ > 0) {
    Enter(Phase::HAPPY, Se::Pop);
  } else {
    Enter(Phase::POPULARITY, Se::Coin);
  }
}

void SubFormEventResultSub::CountHappyBonus() {
  constexpr int kStart = 30, kSpan = 30;
  // The count waits 30 frames for the banner, is complete at 60 and stays readable until
  // HAPPY_SPAN.
  num_ = potEmotion_ + Graph::Easing(0, happyBonus_, kSpan, frameCnt_ - kStart, 0);
  if (frameCnt_ == kStart) apdat_.PlaySe(Se::Coin);
  UpdateGauge();
  if (frameCnt_ >= HAPPY_SPAN) Enter(Phase::POPULARITY, Se::Coin);
}

void SubFormEventResultSub::ShowVerdict() {
  constexpr int kCommentSpan = 30, kCountSpan = 15;
  const EventRewardData& rating = outcome_->Rating();
  message_ = rating.comment;
  messageHeight_ = Graph::Easing(0, kCommentHeight, kCommentSpan, frameCnt_, 0);
  popularity_ = Graph::Easing(0, eventData_.popularity, kCountSpan, frameCnt_, 0);
  if (frameCnt_ < POPULARITY_SPAN) return;

  // This runs on every later frame too; the exchange lets the jingle start just once.
  if (!std::exchange(isFixed_, true)) apdat_.PlayJingleEx(IsTop(rating) ? Jingle::HappyA : Jingle::Joy3);
  if (IsTop(rating))
    charaFrame_ = (frameCnt_ - POPULARITY_SPAN) / 2 %
                  ResourceManagerExtension::GetMaxFrame(*R::Com::Res(), R::Com::SEB_CHARA_JUMP);
}

void SubFormEventResultSub::UpdateGauge() {
  constexpr int kDropSteps = 8, kDropHeight = 20, kDropEdging = -70;
  const SeasonEventOutcome::Points points = outcome_->PointsAt(num_);
  for (int i = 0; i < SeasonEventOutcome::kPointTypes; ++i) {
    // Compares with the points of the previous call, so points_ may be overwritten only after this
    // loop.
    if (points[i] == points_[i]) continue;
    apdat_.PlaySe(Se::SparkleShort);
    effectCnt_[i] = 1;
  }
  points_ = points;
  gaugeValue_ = Graph::Easing(0.0f, 1.0f, outcome_->TopScore(), num_, 0);

  const EventRewardData& rating = outcome_->RatingAt(num_);
  if (rankFrame_ != rating.rankFrame) {
    apdat_.PlaySe(IsTop(rating) ? Se::Attack : Se::PanelHigh);
    rankFrame_ = rating.rankFrame;
    rankUpCount_ = kDropSteps;
  }
  // The count runs backwards, from 7 to 0, so the letter starts high and falls to its resting
  // place.
  if (rankUpCount_ > 0) rankY_ = Graph::Easing(0, -kDropHeight, kDropSteps, --rankUpCount_, kDropEdging);
  if (eventData_.myBest < rating.id) newRecordVisible_ = true;
}

void SubFormEventResultSub::Exit() {
  outcome_->Pay();
  // A rating with a rewardNum of 0 opens no reward screen.
  if (const EventRewardData& rating = outcome_->Rating(); rating.rewardNum > 0) {
    Push(ResearchScreen::GetReward(EventCharaData::ID_ASSOCIATION, rating.rewardType,
                                   RewardItemId(rating.rewardType, rating.pointType, rating.rewardId),
                                   rating.rewardNum, TalkCharaType::EventChara, /*seasonalEvent=*/true));
  }
  outcome_->RecordRating();
  Close();
}

bool SubFormEventResultSub::OnTouchEvent(TouchEvent& e) {
  FormUtil::UpdateTouchState(e, kScreenKey, [this](bool isDown) {
    isTouch_ = isDown;
    if (isDown && isFixed_) canExit_ = true;
  });
  return SubFormEventResult::OnTouchEvent(e);
}

bool SubFormEventResultSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  // A back key has no touch-down to set canExit_, so it does so itself. The key only changes the
  // phase; Advance then does the closing.
  if (key == Key::ID::BACK && isFixed_) canExit_ = true;
  const bool closes = key == Key::ID::BACK || key == kScreenKey || (key == Key::ID::SOFT2 && softId2_ == SOFT::MODORU);
  if (closes && canExit_) phase_ = Phase::EXIT;
  return SubFormEventResult::OnTouch(key);
}

void SubFormEventResultSub::OnFinish() {
  SubFormEventResult::OnFinish();
  apdat_.PlayBgm(prevBgmId_);
}

void SubFormEventResultSub::OnDrawEmotions(Graphics& g, int basex, int basey) {
  constexpr int kIconMiddle = 8, kThrowEdging = 50;
  const EmotionData* emotion = Data::Emotion.Find(eventData_.effectEmotionId);
  if (phase_ != Phase::GAUGE || !emotion) return;

  g.SetRenderMode(Graphics::OP_ADD, kOpaque);
  for (const Emotion& icon : emotions_) {
    const int age = frameCnt_ - icon.delay_;
    if (age < 0 || age > icon.duration_) continue;
    const int x = basex + Graph::Easing(0, icon.ofsX_, icon.duration_, age, kThrowEdging);
    // Half a sine wave: zero at both ends, and the full radius_ halfway, at age 10 of 20.
    const int lift = ToInt(std::sin(std::numbers::pi_v<float> * age / icon.duration_) * icon.radius_);
    const int y = basey + Graph::Easing(0, icon.ofsY_, icon.duration_, age, 0) - lift;
    g.PushMatrix(Matrix::Rotate(age * icon.rotSpeed_, kIconMiddle, kIconMiddle));
    const ScopeGuard popMatrix([&] { g.PopMatrix(); });
    SebImage::Draw(*R::Icon::Res(), g, x, y, R::Icon::SEB_ICO16X16_EMOTION, emotion->iconSebFrame);
  }
  g.SetRenderMode();
}

void SubFormEventResultSub::OnDrawEffects(Graphics& g, int basex, int basey) {
  constexpr int kSparkleDraws = 6;
  g.SetRenderMode();
  for (int i = 0; i < SeasonEventOutcome::kPointTypes; ++i) {
    int& age = effectCnt_[i];
    // Ages 1 to 6 draw frames 0, 0, 1, 1, 2, 2. They advance per draw, not by frameCnt_, so a held
    // finger doesn't shorten the sparkle.
    if (age > kSparkleDraws) age = 0;
    if (age == 0) continue;
    SebImage::Draw(*R::Effect::Res(), g, basex + kCounterPitch * i, basey, R::Effect::SEB_DROPITEM00, (age - 1) / 2);
    ++age;
  }
}

// Two rows, of which the back one peeps between the heads of the front one.
void SubFormEventResultSub::OnDrawHappyCharas(Graphics& g, int basex, int basey) {
  // Four guests make one behind and three in front. The back row takes the first indices and is
  // drawn first, so the front row covers it.
  const int backRow = (happyCharaIds_.Count() - 1) / 2;
  const int frontRow = happyCharaIds_.Count() - backRow;
  const int left = basex - HAPPYCHARA_INTERVAL * (frontRow - 1) / 2;
  for (int i = 0; i < happyCharaIds_.Count(); ++i) {
    const bool isBack = i < backRow;
    const int x = left + (isBack ? 7 + HAPPYCHARA_INTERVAL * i : HAPPYCHARA_INTERVAL * (i - backRow));
    ResourceManagerExtension::DrawSebImg(*R::Chara::Res(), g, x, basey + (isBack ? 0 : 4),
                                         R::Chara::SEB_SUBFORM_WALKING_RIGHT, update_ / 2,
                                         Data::Chara[happyCharaIds_[i]].imgId);
  }
}

}  // namespace merrow
