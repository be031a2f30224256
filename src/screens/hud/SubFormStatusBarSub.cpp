/*
 * Copies the park's figures into the fields that the layout reads, and moves the board by a
 * counter of draws. Each visible draw refreshes the figures first, since a change of popularity
 * resets that counter, then places the board and the badge from it, and only then paints. While
 * information is being chosen the counter stands still, and the focus marks are drawn last, over
 * the bar.
 */
#include "screens/hud/SubFormStatusBarSub.h"

#include "R/FormEditor.h"
#include "framework/app/IApplication.h"
#include "framework/data/Graph.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/StatusBarBand.h"
#include "park/util/EnumData.h"
#include "screens/hud/NewRecordBadge.h"
#include "screens/park/GameForm.h"
#include "screens/park/InfoChangeState.h"
#include "ui/forms/FormUtil.h"

namespace merrow {
namespace {

constexpr int kSlideEdging = 100;

bool IsFocused() {
  // The state is cast only after the first test has told that information is being chosen.
  return ParkHost::Current().IsChoosingInformation() &&
         Cast<InfoChangeState>(GameForm::GetInstance().GetState())->IsStatusBarFocused();
}

}  // namespace

SubFormStatusBarSub::SubFormStatusBarSub() : effectSelect_(R::FormEditor::IMG_EFFECT_KEY_SELECT) {
  isPortrait_ = FormUtil::IsPortrait();
  StatusBarBand::SetBottom(Bottom(isPortrait_));
  UpdateInfo(/*flush=*/true);
}

int SubFormStatusBarSub::GetMoneyColor(int64_t money) { return money < 0 ? Rgb(234, 52, 52) : Rgb(30, 30, 30); }

void SubFormStatusBarSub::UpdateInfo(bool flush) {
  const int64_t money = apdat_.GetMoney();
  // The exchange stands first so that the amount is stored even on a flush. The constructor needs
  // the flush: the stored amount starts at 0, so a park with no money would otherwise get no text.
  if (std::exchange(currentMoney_, money) != money || flush) {
    money_ = YEN(money);
    moneyColor_ = GetMoneyColor(money);
  }
  for (int i = 0; i < std::ssize(points_); ++i) points_[i] = apdat_.GetPoint(PointType{Ordinal(PointType::Point1) + i});
  // A change of popularity brings its page back.
  const int popularity = apdat_.GetShownPopularity();
  if (std::exchange(popularity_, popularity) != popularity) draw_ = 0;
  currentCustomerNum_ = apdat_.GetCurrentCustomersNum();
  dailyCustomerNum_ = apdat_.GetDailyCustomersNum();
}

void SubFormStatusBarSub::TurnBoard(int step) {
  // Drops the draws already spent on the page. Adding the page count keeps a step back from going
  // negative: from page 0 with -1, (0 + 3 - 1) % 3 gives page 2, and the counter becomes 360.
  draw_ = (draw_ / BOARD_SPAN + kPageCount + step) % kPageCount * BOARD_SPAN;
}

bool SubFormStatusBarSub::Update() {
  SubFormStatusBar::Update();
  landscapePointsVisible_ = !ParkHost::Current().IsChoosingInformation();
  if (ParkHost::Current().IsChoosingInformation()) effectSelect_.Update(ParkHost::Current().IsParkOnTop());
  return true;
}

void SubFormStatusBarSub::Draw(Graphics& g) {
  if (!visible_) return;
  UpdateInfo(/*flush=*/false);
  if (!ParkHost::Current().IsChoosingInformation()) draw_ = NextCount(draw_);
  PlaceBoard();
  captionFont_ = CaptionFont(g);
  SubFormStatusBar::Draw(g);
  if (IsFocused()) DrawFocus(g);
}

void SubFormStatusBarSub::PlaceBoard() {
  const int page = draw_ / BOARD_SPAN % kPageCount;
  // Below zero the board rests. At draw 350 the page is 1 and 170 of its draws are spent, so the
  // slide is 170 - 160 = 10 draws in, out of 20.
  const int intoSlide = draw_ % BOARD_SPAN - (BOARD_SPAN - BOARD_TRANSITION_SPAN);
  boardY_ = -kBoardRowPitch * page - Graph::Easing(0, kBoardRowPitch, BOARD_TRANSITION_SPAN, intoSlide, kSlideEdging);
  newRecordVisible_ = intoSlide < 0 && page == kGuestsTodayPage && NewRecordBadge::IsEarned();
  if (const std::optional<Rect> badge = BadgeArea(isPortrait_)) {
    // BadgeArea is empty whenever the picture is, so there is a picture to read here.
    const Rect mark = *NewRecordBadge::Picture();
    newRecordX_ = badge->X - mark.X;
    // The area's height includes the highest bob: the mark rests that far down, and a full bob
    // lifts it to the area's top.
    newRecordY_ = badge->Y - mark.Y + NewRecordBadge::kHighestBob - NewRecordBadge::Bob(draw_);
  }
}

void SubFormStatusBarSub::DrawFocus(Graphics& g) {
  const int right = GetGameWidth();
  effectSelect_.SetPos(right - 198, 2, 52, 24);
  effectSelect_.Draw(g);

  const SebId arrows = R::Com::SEB_SCROLLARW2;
  const int frame = Remainder(IApplication::TotalFrames(), Res::GetSeb(arrows)->GetMaxFrame());
  AppData::resCom_()->DrawSeb(g, right - 170, 6, arrows, frame, /*layer=*/0);
  AppData::resCom_()->DrawSeb(g, right - 170, 22, arrows, frame, /*layer=*/1);
}

bool SubFormStatusBarSub::OnTouch(Key::ID key) {
  if (key == kBoardKey) TurnBoard(1);
  return SubFormStatusBar::OnTouch(key);
}

void SubFormStatusBarSub::OnChangedScreenSize() {
  isPortrait_ = FormUtil::IsPortrait();
  // The band's bottom depends on the orientation, so it is set again with it.
  StatusBarBand::SetBottom(Bottom(isPortrait_));
}

}  // namespace merrow
