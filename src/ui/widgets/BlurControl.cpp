/*
 * Keeps one optional controller, which switches the blur of its picture and counts the frames
 * since it began. The counter stops at kLastFrame, where the blur goes off if
 * IsStopBlurOnCounterMax is set; FinishMainBlur rewinds it to -1 so that the next update starts
 * over.
 */
#include "ui/widgets/BlurControl.h"

#include <optional>

#include "framework/graphics/Offscreen.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

std::optional<BlurControl> instance;

}  // namespace

BlurControl* BlurControl::GetInstance() { return instance && instance->offscreen_.Get() ? &*instance : nullptr; }

void BlurControl::ResetInstance(Offscreen* offscreen) {
  instance.reset();
  if (offscreen) instance.emplace(*offscreen);
}

BlurControl::BlurControl(Offscreen& offscreen) : offscreen_(&offscreen) {}

BlurControl::~BlurControl() = default;

void BlurControl::Switch(bool on) {
  on_ = on && enabled_;
  if (Offscreen* offscreen = offscreen_.Get()) offscreen->SetBlur(on_);
}

void BlurControl::UpdateMainBlur() {
  const bool resized = std::exchange(viewWidth_, View::Width()) != View::Width();
  // A new width restarts the blur only if it has already been switched off.
  if (blurFrame_ == -1 || (resized && !on_)) {
    blurFrame_ = 0;
    shown_ = true;
    Switch(true);
  }
  blurFrame_ = std::min(blurFrame_ + 1, kLastFrame);
  if (IsStopBlurOnCounterMax && blurFrame_ == kLastFrame) Switch(false);
}

void BlurControl::FinishMainBlur() {
  Switch(false);
  shown_ = false;
  blurFrame_ = -1;
}

void BlurControl::ForceBlur() {
  if (!shown_) return;
  Switch(true);
  // The next update then lands on kLastFrame.
  blurFrame_ = kLastFrame - 1;
}

void BlurControl::SetEnableBlur(bool enable) {
  enabled_ = enable;
  // Uses shown_, not on_, so that enabling brings back a blur that was asked for meanwhile.
  Switch(shown_);
}

}  // namespace merrow
