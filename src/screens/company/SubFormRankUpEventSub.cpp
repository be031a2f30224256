/*
 * Chooses between the show for a new star and the one for a full set, fills the layout's fields
 * before the base Init, and decides when the player may leave. A held touch speeds up the
 * timeline.
 */
#include "screens/company/SubFormRankUpEventSub.h"

#include "park/rules/CompanyReport.h"
#include "park/rules/RankUp.h"
#include "park/state/AppData.h"
#include "park/tables/DialogData.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

namespace {

constexpr int kHeldSpeed = 4;
const List<MascotCrowd::Spot> mascotPos{{-7, -4}, {8, 0}, {-56, -3}, {-69, -1}};

// The texts of both dialog rows.
enum Variant { kNewStar, kAllStars };

}  // namespace

// A negative rank such as kCurrentRank means the park's present one. isRankUp_ reads prevRank_, so
// prevRank_ must stay declared first.
SubFormRankUpEventSub::SubFormRankUpEventSub(int prevRank)
    : prevRank_(prevRank < 0 ? apdat_.GetRank() : prevRank), isRankUp_(prevRank_ < kTopRank) {}

bool SubFormRankUpEventSub::Init() {
  stars_ = prevRank_;
  crowd_.Gather(mascotPos, /*mainOnly=*/false);
  // Puts the new star in the slot after the earned ones: from rank 3 it lands at 45.
  starX_ = prevRank_ * kStarInterval;
  rankupVisible_ = isRankUp_;
  canExit_ = !isRankUp_;

  if (isRankUp_) apdat_.PlayJingleEx(Jingle::RankUp);
  const Variant variant = isRankUp_ ? kNewStar : kAllStars;
  title_ = DialogData::Get(DialogData::TitleRankUpEvent, variant);
  message_ = DialogData::Get(DialogData::RankUpEvent, variant, isRankUp_ ? Concat(prevRank_ + 1) : CurrentParkName());
  return SubFormRankUpEvent::Init();
}

bool SubFormRankUpEventSub::Update() {
  // At 4 frames per update, the 100 frames pass in about 25 updates.
  TimeLineFramePlusValue = isTouch_ ? kHeldSpeed : 1;
  SubFormRankUpEvent::Update();
  return true;
}

bool SubFormRankUpEventSub::OnTouchEvent(TouchEvent& e) {
  // The press that hurried the show along must not also end it.
  FormUtil::UpdateTouchState(e, Key::ID::_0, [this](bool held) {
    isTouch_ = held;
    if (held && fixed_) canExit_ = true;
  });
  SubFormRankUpEvent::OnTouchEvent(e);
  return true;
}

bool SubFormRankUpEventSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  const bool isByKeyboard = key == Key::ID::BACK || key == Key::ID::SELECT;
  // Keys need no fresh touch: one press after Fixed is enough. With all stars, canExit_ is set
  // from the start.
  if (isByKeyboard && fixed_) canExit_ = true;
  if (!canExit_ || !(isByKeyboard || key == Key::ID::_0)) return SubFormRankUpEvent::OnTouch(key);
  apdat_.PlaySe(Se::Cancel);
  return true;
}

}  // namespace merrow
