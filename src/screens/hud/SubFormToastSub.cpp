/*
 * Drives the toast by a count of updates: the strip fades in and rises, then stands until its span
 * runs out or a key closes it. OnTouch takes no key before isFixed_ is set. OnTouchEvent notes
 * where a click fell, and OnTouch hands that place on to the screen below.
 */
#include "screens/hud/SubFormToastSub.h"

#include "framework/app/TouchEvent.h"
#include "framework/data/Graph.h"
#include "park/state/AppData.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/ElementNode.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

constexpr int kRise = 40;
constexpr int kRiseEdging = 40;

}  // namespace

SubFormToastSub::SubFormToastSub(String text, Style style, int span, int charaImageId, int fadeSpan)
    : style_(style), span_(span), fadeSpan_(fadeSpan < 0 ? DEFAULT_FADE_SPAN : fadeSpan) {
  text_ = std::move(text);
  charaImgId_ = charaImageId;
  charaVisible_ = charaImageId >= 0;
}

void SubFormToastSub::FirstUpdate() {
  apdat_.PlaySe(Se::PanelLow);
  GotoTimeLineFrame(style_ == Style::Promotion ? Promotion : Standard);
}

bool SubFormToastSub::Update() {
  if (!std::exchange(isFirstUpdated_, true)) FirstUpdate();
  // With fadeSpan_ 15 and span_ 60 the strip rises up to update 15, is fixed from 16 and closes
  // once update_ reaches 75.
  isFixed_ = update_ > fadeSpan_;
  windowPosX_ = PlaceX();
  if (!isFixed_) {
    alpha_ = Graph::Easing(0, kOpaque, fadeSpan_, update_, 0);
    windowPosY_ = PlaceY() + Graph::Easing(kRise, 0, fadeSpan_, update_, kRiseEdging);
  } else {
    windowPosY_ = PlaceY();
    if (span_ >= 0 && update_ >= fadeSpan_ + span_) Close();
  }
  nextVisible_ = isFixed_ && span_ < 0;
  const bool result = SubFormToast::Update();
  // The strip has no window to wait for, and the key is the screen's below, which is open.
  if (onBack_) SetSoftLabel(defaultSoftId1_, defaultSoftId2_, /*isWaitWindowOpen=*/false);
  return result;
}

void SubFormToastSub::StandIn(const editor::Rect& box) {
  standIn_ = box;
  stripWidth_ = box.width;
  stripHeight_ = box.height;
  textWidth_ = box.width - 2 * kTextInsetX;
  textHeight_ = box.height - 2 * kTextInsetY;
}

// The offset is the distance between two centres: a box at x 10, 100 wide, in a view 240 wide with
// leftX_ 0, gives 60 - 120 = -60.
int SubFormToastSub::PlaceX() const {
  if (!standIn_) return 0;
  return standIn_->x + standIn_->width / 2 - (leftX_ + View::Width() / 2);
}

int SubFormToastSub::PlaceY() const {
  if (!standIn_) return 0;
  return standIn_->y + standIn_->height / 2 - (topY_ + View::Height() / 2);
}

void SubFormToastSub::PassBackOn(OnBack onBack) {
  onBack_ = std::move(onBack);
  defaultSoftId2_ = SOFT::MODORU;
}

bool SubFormToastSub::OnSelectBack() {
  // The callback is called through a copy, so it stays alive even if the call releases this toast.
  if (const OnBack onBack = onBack_) onBack();
  return true;
}

void SubFormToastSub::Draw(Graphics& g) {
  // Before the first Update alpha_ is still kOpaque and no frame is chosen, so drawing would flash
  // the strip at full strength.
  if (isFirstUpdated_) SubFormToast::Draw(g);
}

bool SubFormToastSub::OnTouch(Key::ID key) {
  // A tap while the strip still rises does nothing, and leaves nothing for a later key to pass on.
  if (key == Key::ID::_0 && !isFixed_) clickedAt_.reset();
  if (FormUtil::ShouldExcludeKeyInput(*this, key) || !isFixed_ || (key != Key::ID::_0 && key != Key::ID::BACK))
    return false;
  apdat_.PlaySe(Se::Cancel);
  // A key leaves nothing to pass on.
  if (const auto at = std::exchange(clickedAt_, std::nullopt); onTapped_ && at && key == Key::ID::_0) {
    onTapped_(static_cast<float>((*at)[0]), static_cast<float>((*at)[1]));
  }
  return true;
}

bool SubFormToastSub::IsOnStrip(int x, int y) const {
  // Each node is tested, not the strip alone, because the face lies outside the strip's box.
  return Elements().Any([&](const ElementNode* node) { return node->bounds && node->bounds->Contains(x, y); });
}

bool SubFormToastSub::OnTouchEvent(TouchEvent& e) {
  if (e.type == TouchEvent::TYPE_CLICK) {
    clickedAt_ = IsOnStrip(e.x, e.y) ? std::nullopt : std::optional(view_.LocalTouchToScreen(e.x, e.y));
  }
  // The base gets the event last, so that a key it raises from this click finds clickedAt_ already
  // up to date.
  return SubFormToast::OnTouchEvent(e);
}

}  // namespace merrow
