/*
 * Steps three countdown animations, each driven by one Update call per pass and idle once its
 * count is 0. Start loads the count, Update derives the elapsed time from what is left of it, and
 * the drawing code reads the results. Stepping and drawing are separate, so drawing twice does not
 * speed anything up.
 */
#include "R/Num.h"
#include "framework/data/Graph.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/util/Format.h"
#include "ui/forms/FormUtil.h"
#include "ui/widgets/NumImage.h"

namespace merrow {

void FormUtil::Fluctuation::Start(List<Change> values, int delay, int seNo, OptionFlags optionFlags) {
  values_ = std::move(values);
  delay_ = delay;
  seNo_ = seNo;
  optionFlags_ = optionFlags;
  visible_ = false;
  count_ = TOTAL_SPAN;

  currentValues_.Clear();
  plusValues_.Clear();
  for (const Change& value : values_) {
    currentValues_.Add(value.from);
    plusValues_.Add(value.to - value.from);
  }
}

// The delay runs out before the count moves. Of the 90 updates after it, the tenth brings frame 0
// and shows the marks, and the last hides them at count 0.
void FormUtil::Fluctuation::Update() {
  constexpr int kStartY = -8, kEndY = -11;
  if (count_ == 0) return;
  if (delay_ > 0) {
    --delay_;
    return;
  }

  const int frame = TOTAL_SPAN - IDLE_SPAN - --count_;
  visible_ = frame >= 0 && count_ > 0;
  if (!visible_) return;

  // The exchange leaves -1 behind, so the sound plays on the first visible frame only.
  if (seNo_ >= 0) AppData::GetInstance().PlaySe(std::exchange(seNo_, -1));
  posY_ = Graph::Easing(kStartY, kEndY, FADE_SPAN, frame, 0);
  alpha_ = Graph::Easing(0, kOpaque, FADE_SPAN, frame, 0);
  for (int row = 0; row < ValueLength(); ++row) {
    currentValues_[row] = Graph::Easing(values_[row].from, values_[row].to, MOVE_SPAN, frame, 0);
  }
}

void FormUtil::Fluctuation::Fix() {
  if (count_ == 0) return;
  for (int row = 0; row < ValueLength(); ++row) currentValues_[row] = values_[row].to;
  Stop();
}

// The current values stay wherever the movement had brought them; Fix sets them to their targets
// before it comes here.
void FormUtil::Fluctuation::Stop() {
  visible_ = false;
  count_ = 0;
}

void FormUtil::Fluctuation::DrawPlus(Graphics& g, int baseX, int baseY, int id, int imgId, bool isMoney) const {
  if (!visible_ || id < 0 || id >= ValueLength() || plusValues_[id] == 0) return;
  const int change = plusValues_[id];
  // A change of 120 is drawn from "m120"; a negative number brings its own minus sign.
  const String digits = isMoney ? MoneyChangeDigits(change) : Concat(change);
  if (digits == u"0") return;
  const bool isRed = change < 0 && optionFlags_ != OptionFlags::Yellow;
  if (imgId < 0) imgId = isRed ? R::Num::IMG_NUM_10X10_R : R::Num::IMG_NUM_10X10_Y;

  g.SetRenderMode(Graphics::OP_ADD, alpha_);
  const ScopeGuard restore([&] { g.SetRenderMode(); });
  // The sheet draws "m" as its plus sign.
  NumImage::Draw(g, *R::Num::Res(), R::Num::SEB_NUM_10X10, Concat(change > 0 ? "m" : "", digits), baseX, baseY + posY_,
                 {.anchor = Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_RIGHT, .padding = -3, .imageId = imgId});
}

FormUtil::Wait::Wait(SetHeightMethod setHeight, int height, Type type)
    : setHeight_(std::move(setHeight)),
      orgHeight_(height),
      messageSpan_(type == Type::Get ? MESSAGE_SPAN_GET : MESSAGE_SPAN_MASCOT),
      canSkipMessage_(type == Type::Get) {}

void FormUtil::Wait::Start(int span) {
  count_ = span_ = span < 0 ? messageSpan_ : span;
  SkipReq = false;
  setHeight_(0, 0);
}

void FormUtil::Wait::Update() {
  if (count_ == 0) return;
  --count_;
  // The request is taken before the test, so one that comes too early is dropped, not remembered.
  // In a Mascot wait of 60, a skip at update 20 does nothing, while one at update 30 ends it, with
  // elapsed jumping to 60.
  if (std::exchange(SkipReq, false) && (canSkipMessage_ || span_ - count_ >= messageSpan_)) count_ = 0;
  const int elapsed = span_ - count_;
  setHeight_(Graph::Easing(0, orgHeight_, messageSpan_, elapsed, 0), elapsed);
}

namespace {

// The slot rests on one frame of its sheet while the goods fall, and then plays from the first.
constexpr int kRestFrame = 3;
constexpr int kFallSpan = 10;
constexpr int kUpdatesPerFrame = 3;

}  // namespace

void FormUtil::DropItemEffect::Start(int index) {
  count_ = EFFECT_SPAN - 1;
  index_ = index;
  phase_ = 0;
  frame_ = kRestFrame;
}

void FormUtil::DropItemEffect::Update() {
  if (count_ == 0) return;
  // The old count is used, so phase_ runs from 1 to 29. Phases 1 to 9 show the rest frame, 10 to
  // 12 frame 0, and 29 frame 6.
  phase_ = EFFECT_SPAN - count_--;
  frame_ = phase_ < kFallSpan ? kRestFrame : (phase_ - kFallSpan) / kUpdatesPerFrame;
}

}  // namespace merrow
