#include "screens/hud/SubFormHeadLineSub.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/Joystick.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Argb.h"
#include "framework/graphics/Graphics.h"
#include "park/components/CharacterComponent.h"
#include "park/components/CustomerComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/VipSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/TipsData.h"
#include "park/tables/VipData.h"
#include "park/world/Entity.h"
#include "park/world/World.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

constexpr float kFullFeverSeconds = 4 * AppData::kSecondsPerHour;
constexpr int kTickerFont = 10;
constexpr int kHintScale = 80;
// The ticker's window is sunk into the strip: a deeper blue face with a dark outline, like the strip's own.
constexpr int kWindowFace = Rgb(0, 40, 100);
constexpr int kWindowOutline = Rgb(20, 20, 46);

bool IsRunning() {
  return AppData::GetInstance().IsTopFormGame() &&
         (ParkHost::Current().IsMainState() || ParkHost::Current().IsChoosingInformation());
}

}  // namespace

bool SubFormHeadLineSub::Update() {
  if (!IsRunning()) return true;
  ++textFrame_;
  if (IsTextOver()) {
    currentText_ = GetNextText();
    textFrame_ = 0;
  }
  UpdateFeverGauge();
  UpdateVipGauge();
  return SubFormHeadLine::Update();
}

bool SubFormHeadLineSub::IsTextOver() {
  return !currentTip_ || (textFrame_ % CheckEndInterval == 0 && TipRotation::RetireIfOver(*currentTip_)) ||
         textFrame_ > Length;
}

String SubFormHeadLineSub::GetNextText() {
  currentTip_ = tips_.Next();
  return currentTip_ ? Replace(Replace(currentTip_->text, u"<k>", u"♫"), u"<r>", currentTip_->word) : String(u"");
}

void SubFormHeadLineSub::UpdateFeverGauge() {
  rainbowGaugeVisible_ = S::Int(SAVEI_IS_FEVER_BY_PROMOTION) == AppData::YES;
  const AreaData* area =
      rainbowGaugeVisible_ ? Data::Area.FindFirst([](const AreaData& row) { return row.IsFever(); }) : nullptr;
  rainbowGaugeValue_ = area ? area->RemainingFeverTime() / kFullFeverSeconds : 0;
}

void SubFormHeadLineSub::UpdateVipGauge() {
  const VipSystem& vips = apdat_.GetWorld().GetSystem<VipSystem>();
  const Ref<VipReservation> reservation = vips.TryGetReservation();
  const Entity* visitor = reservation ? nullptr : vips.TryGetVisitingVip();
  vipGaugeVisible_ = reservation || visitor;
  vipGaugeBalloonVisible_ = reservation && !reservation->IsVisitToday();
  if (reservation) {
    vipImgId_ = Require(reservation->GetVipData().GetCharaData()).imgId;
    vipGaugeValue_ = 0;
  } else if (visitor) {
    vipImgId_ = Require(visitor->GetComponent<CharacterComponent>()).GetCharaData().imgId;
    // Happiness counts down to the moment that a guest is happy.
    const StatusCollection& statuses = Require(visitor->GetComponent<CustomerComponent>()).Statuses();
    vipGaugeValue_ = (100 - statuses[StatusType::Happiness].RateToMaxValue()) / 100.0f;
  }
}

void SubFormHeadLineSub::Draw(Graphics& g) {
  if (!IsRunning()) return DrawNothing();
  SubFormHeadLine::Draw(g);
  if (!ParkHost::Current().IsChoosingInformation()) return;
  const int aboveBottom = IsOnTimeLineFrame(OFF) ? 6 : 27;
  Joystick::ShowButton(g, Joystick::Buttons::X, GetGameWidth() / 2, GetGameHeight() - aboveBottom, kHintScale);
}

// The text scrolls through the ticker's window: it comes in at the window's right end, and has just left at its left
// end when its time is up, cut at both ends a little in from the window's outline.
void SubFormHeadLineSub::DrawTicker(const OnDrawData& strip) {
  Graphics& g = strip.g;
  const Span window = WindowSpan(strip);
  const float top = static_cast<float>(strip.y) + kWindowInset;
  const float height = static_cast<float>(strip.height) - 2 * kWindowInset;
  if (window.right - window.left <= 2 * kTextMargin || height <= 0) return;
  g.FillRect(window.left, top, window.right - window.left, height, kWindowFace);
  g.SetColor(kWindowOutline);
  g.DrawRect2(window.left, top, window.right - window.left, height);

  const float roomLeft = window.left + kTextMargin, roomWidth = window.right - window.left - 2 * kTextMargin;
  g.PushFont(kTickerFont);
  const ScopeGuard popFont([&] { g.PopFont(); });
  const float textWidth = g.StringWidth(currentText_);
  const float rate = Graph::Easing(1.0f, -textWidth / roomWidth, Length, textFrame_, 0);
  g.ClipRect(roomLeft, top, roomWidth, height, /*push=*/true);
  const ScopeGuard unclip([&] { g.PopClip(); });
  g.DrawString(currentText_, roomLeft + rate * roomWidth,
               static_cast<float>(strip.y) + static_cast<float>(strip.height) / 2, Graphics::ANCHOR_MIDDLE,
               Graphics::YELLOW);
}

// The part of the strip between the corner soft keys' plates, a bare gap in from each. A key without a label still
// shows its plate.
SubFormHeadLineSub::Span SubFormHeadLineSub::WindowSpan(const OnDrawData& strip) const {
  const float plate = GameView::GetInstance().GetSideSoftPlateReach() + kPlateGap;
  return {.left = std::max(static_cast<float>(strip.x), plate),
          .right = std::min(static_cast<float>(strip.x + strip.width), static_cast<float>(GetGameWidth()) - plate)};
}

void SubFormHeadLineSub::Toggle() {
  apdat_.PlaySe(Se::Click);
  GotoTimeLineFrame(IsOnTimeLineFrame(OFF) ? ON : OFF);
}

bool SubFormHeadLineSub::OnTouch(Key::ID key) {
  if (key == kTabKey) Toggle();
  return SubFormHeadLine::OnTouch(key);
}

}  // namespace merrow
