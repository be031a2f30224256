#include "screens/hud/SubFormHeadLineSub.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/Joystick.h"
#include "framework/data/Graph.h"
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
// The stretch at each end of the ticker's open part over which its text fades, and in how many steps: about two
// letters, so that a word comes out of a soft edge and not from behind a plate.
constexpr float kTickerFadeWidth = 12.0f;
constexpr int kTickerFadeSteps = 8;
constexpr int kOpaqueText = 255;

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
  if (!IsRunning()) return;
  SubFormHeadLine::Draw(g);
  if (!ParkHost::Current().IsChoosingInformation()) return;
  const int aboveBottom = IsOnTimeLineFrame(OFF) ? 6 : 27;
  Joystick::ShowButton(g, Joystick::Buttons::X, GetGameWidth() / 2, GetGameHeight() - aboveBottom, kHintScale);
}

// The text comes in at the right edge, and has just left at the other when its time is up. The window's soft keys stand
// over the ends of the strip, so the text is shown only in the open stretch between their plates: it comes out a little
// in from the right plate's inner edge and goes in a little before the left one's, fading over a few units at either
// end so that no letter is cut against a hard edge.
void SubFormHeadLineSub::DrawTicker(const OnDrawData& strip) {
  Graphics& g = strip.g;
  g.PushFont(kTickerFont);
  const ScopeGuard popFont([&] { g.PopFont(); });
  const float textWidth = g.StringWidth(currentText_);
  const float rate = Graph::Easing(1.0f, -textWidth / strip.width, Length, textFrame_, 0);
  const float x = strip.x + rate * strip.width;
  const Span open = OpenStretch(strip);
  const auto write = [&](float from, float to, int alpha) {
    if (to <= from || x >= to || x + textWidth <= from) return;
    g.ClipRect(from, strip.y, to - from, strip.height, /*push=*/true);
    const ScopeGuard unclip([&] { g.PopClip(); });
    g.DrawString(currentText_, x, strip.y + strip.height / 2, Graphics::ANCHOR_MIDDLE,
                 WithAlpha(Graphics::YELLOW, alpha));
  };
  const float fade = std::min(kTickerFadeWidth, (open.right - open.left) / 2);
  write(open.left + fade, open.right - fade, kOpaqueText);
  for (int step = 0; step < kTickerFadeSteps; ++step) {
    const int alpha = kOpaqueText * (2 * step + 1) / (2 * kTickerFadeSteps);
    const float outer = fade * step / kTickerFadeSteps, inner = fade * (step + 1) / kTickerFadeSteps;
    write(open.left + outer, open.left + inner, alpha);
    write(open.right - inner, open.right - outer, alpha);
  }
}

// The part of the strip that the corner soft keys' plates leave open, a bare gap in from each. A key without a label
// still shows its plate.
SubFormHeadLineSub::Span SubFormHeadLineSub::OpenStretch(const OnDrawData& strip) {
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
