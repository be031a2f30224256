// The state machine, closing, soft labels and the end of a draw.
#include "ui/forms/SubFormEx.h"

#include "framework/app/Canvas.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "park/util/MyConfig.h"
#include "ui/forms/FormEditorInitialize.h"
#include "ui/forms/FormManager.h"
#include "ui/surfaces/GamePad.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/BlurControl.h"
#include "ui/widgets/ButtonEffect.h"
#include "ui/widgets/FormEditorGamePad.h"
#include "ui/widgets/View.h"

namespace merrow {

// Carries a screen from Init to Pop by stepping subFormState_ once an update: HIDE leads to
// FADE_IN or straight to STAY, and closing passes through FADE_OUT if that effect is switched on.
// Final and Close both end in Finishing, which either starts the closing effect or runs the finish
// hooks and pops; the FADE_OUT state then calls it again to do the rest. isFinished_ stops a
// second finish. Draw paints in a fixed order and tracks the view's size separately from Update.
SubFormEx::SubFormEx() : keyFocus_(New<KeyFocus>(this)) { FormEditorInitialize::InitPictograms(); }

SubFormEx::~SubFormEx() = default;

void SubFormEx::Construct() {
  SubForm::Construct();
  // A screen goes by the name of its layout.
  const String behaviourSuffix = u"Sub";
  const String& name = GetTypeName();
  // A type named "TitleSub" gives 8 - 3 = 5 characters, "Title"; a name without the suffix is kept
  // whole.
  subFormName_ = name.EndsWith(behaviourSuffix) ? name.Substring(0, name.Length() - behaviourSuffix.Length()) : name;
}

bool SubFormEx::Init() {
  ButtonEffectManager::GetInstance().Clear();
  isClosingWindow_ = false;
  topForm_ = formMan_.GetTopForm();
  // Init may run again: SubForm::Init is reached only the first time, and later calls count as
  // successful, while the lines around this one are repeated.
  const bool result = std::exchange(isDoneInit, true) || SubForm::Init();

  fCurrentTimeLineFrameId_ = currentTimeLineFrameId_;
  UpdateEvent(EventAt(currentTimeLineFrameId_));
  // Recorded after UpdateEvent, so a frame that the event itself jumped to is the one remembered.
  oldCurrentTimeLineFrameId_ = currentTimeLineFrameId_;
  // Step 0 puts a curtain at its starting place before anything is drawn.
  if (isUseScreenFadeIn_) UpdateScreenEffectStart(0);
  OnChangedPage(pageNum_);
  return result;
}

bool SubFormEx::Update() {
  CountDownTimeLineWait();
  TrackViewAndPointer();
  if (miniMessage_) miniMessage_->Update();

  switch (subFormState_.Get()) {
    case STATE::HIDE:
      subFormState_.Set(isUseScreenFadeIn_ ? STATE::FADE_IN : STATE::STAY);
      // Without an opening effect the first steady update runs at once instead of waiting for the
      // next one; its result is dropped.
      isUseScreenFadeIn_ ? UpdateScreenEffectStart(0) : void(StateStay());
      return true;
    case STATE::FADE_IN:
      return UpdateFadeIn();
    case STATE::STAY:
      return StateStay();
    case STATE::FADE_OUT:
      UpdateScreenEffectEnd(subFormState_.counter_);
      return !subFormState_.Wait(FINISH_SCREEN_EFFECT_FRAME) || Finishing(/*isForcedFinish=*/true);
  }
  return true;
}

void SubFormEx::TrackViewAndPointer() {
  const Pos size{View::Width(), View::Height()};
  // The stored size starts at -1 by -1, so the first update counts as a change.
  IsChangedScreenSize = std::exchange(updatedViewSize_, size) != size;
  const PointF pointer = View::PointerPosition();
  isChangedMousePos_ = pointer.X != mouse_.X || pointer.Y != mouse_.Y;
  mouse_ = pointer;
}

// A tap skips the rest of the effect.
bool SubFormEx::UpdateFadeIn() {
  // While the pointer is down, the remaining steps all run within this update. None can be left
  // out, because the curtain's position and speed build up from step to step.
  do {
    UpdateScreenEffectStart(subFormState_.counter_);
    if (subFormState_.Wait(START_SCREEN_EFFECT_FRAME)) {
      subFormState_.Set(STATE::STAY);
      return false;
    }
  } while (View::IsPointerDown());
  return true;
}

bool SubFormEx::StateStay() {
  if (std::exchange(isFirstDraw_, false)) {
    Report(EVENT_ID::START);
    OnStart();
  }
  if (BlurControl* blur = isUseBlur_ ? BlurControl::GetInstance() : nullptr) blur->UpdateMainBlur();

  AdvanceTimeLine();
  loopCounterEx_ = NextCount(loopCounterEx_);
  // Tested after OnStart and the timeline, so an end that either of them requests takes effect in
  // this same update.
  if (bEnd_) return Final(/*immediately=*/true);
  // A true here, or any value from StepKeyFocus, ends the update before the button effects, the
  // first focus and SubForm::Update.
  if (StateStaySub()) return true;
  if (const std::optional<bool> pressed = StepKeyFocus()) return *pressed;

  ButtonEffectManager::GetInstance().Frame();
  if (isSubForm_) touchEffectManager_.Update();
  FocusFirstElement();
  return SubForm::Update();
}

bool SubFormEx::Final(bool immediately) {
  // While the closing effect runs this is still false, so another call gets through, but neither
  // the END event nor the effect starts twice.
  if (isFinished_) return true;
  keyFocus_->ResetFocus();
  if (const Ref<FormBase> current = formMan_.GetCurrentForm(); current && formManager_) {
    current->SetSoftLabel(oldSoftLabelLeft_, oldSoftLabelRight_);
  }
  return Close(immediately);
}

bool SubFormEx::Close(bool immediately) {
  MouseWheelOrientation = 0;
  // END is told before the closing effect and before OnFinish.
  OnEndEvent();
  return Finishing(/*isForcedFinish=*/false);
}

bool SubFormEx::Finishing(bool isForcedFinish) {
  if (isFinished_) return true;
  if (!isForcedFinish && isUseScreenFadeOut_) {
    // Set only on entry, so closing again during the effect does not restart it.
    if (subFormState_.Get() != STATE::FADE_OUT) subFormState_.Set(STATE::FADE_OUT);
    keyFocus_->isVisible_ = false;
    isClosingWindow_ = isUseFinishProduction_;
    return false;
  }

  // Set before the hooks, so that one which calls Final or Close returns from Finishing at once
  // instead of popping twice.
  isFinished_ = true;
  OnFinish();
  if (keyId_ != Key::ID::MAX) {
    OnFinishByKey(keyId_);
  } else if (customKeyId_ != CUSTOM_KEY_ID::MAX) {
    OnFinishByKey(customKeyId_);
  }
  return Pop();
}

bool SubFormEx::Report(EVENT_ID moment) {
  // Works on a copy, so a handler may replace onEvent while it is running.
  const auto hook = onEvent;
  return hook && isEnableEvent_[Ordinal(moment)] && hook(subFormName_, *this, moment);
}

void SubFormEx::OnEndEvent() {
  // The flag goes up before the hook is called, so a hook that closes the screen gets no second
  // END. Without a listener it stays down.
  if (onEvent && !std::exchange(isEndEventEnd_, true)) Report(EVENT_ID::END);
}

bool SubFormEx::PushKeeping(Ref<FormBase> form, bool isHideWhenNotTopForm) {
  isHideWhenNotTopForm_ = isHideWhenNotTopForm;
  return Push(std::move(form));
}

void SubFormEx::SetSoftLabel(SOFT soft1, SOFT soft2, bool isWaitWindowOpen) {
  // The real labels are not remembered when blanked; they appear only if this is called again once
  // the opening is over, at loopCounterEx_ 10.
  const bool blank = isWaitWindowOpen && IsOpenEffect();
  softId1_ = blank ? SOFT::NONE : soft1;
  softId2_ = blank ? SOFT::NONE : soft2;
  SetSoftLabel(SoftLabel::Text(softId1_), SoftLabel::Text(softId2_));
}

bool SubFormEx::IsExistSoftLabel(Key::ID key, SOFT label) const {
  if (!Key::IsSoftKey(key)) return false;
  const String& shown = key == Key::ID::SOFT1   ? GetLeftSoftLabel()
                        : key == Key::ID::SOFT2 ? GetRightSoftLabel()
                                                : GetSoftLabel3();
  // Besides showing the label, the key must be pulsing now. Texts are compared, not ids, so two
  // ids with equal text match alike.
  return shown == SoftLabel::Text(label) && canvas_.CheckKeyPulse(Key::CanvasKeyId(key));
}

bool SubFormEx::IsPushSoftLabel(SOFT label) const {
  return IsExistSoftLabel(Key::ID::SOFT1, label) || IsExistSoftLabel(Key::ID::SOFT2, label) ||
         IsExistSoftLabel(Key::ID::SOFT3, label);
}

void SubFormEx::SetPos(int dx, int dy) {
  leftX_ = dx;
  topY_ = dy;
}

int SubFormEx::GetWindowScale() const {
  return View::WindowScale(isExistWindow_, View::WindowView(windowSize_[0], windowSize_[1]));
}

void SubFormEx::BeginWindow(Graphics& g) const {
  const auto [viewWidth, viewHeight] = View::WindowView(windowSize_[0], windowSize_[1]);
  view_.BeginWindow(g, viewWidth, viewHeight);
}

void SubFormEx::DrawAt(Graphics& g, float x, float y) {
  SetPos(ToInt(x), ToInt(y));
  Draw(g);
}

void SubFormEx::Draw(Graphics& g) {
  UpdateScreenSize();
  DrawAfter(g);
  SubForm::Draw(g);
  // Presses are not drawn for an overlay or panel, nor once the window is closing.
  if (isSubForm_ && !isClosingWindow_) {
    touchEffectManager_.Draw(g);
    ButtonEffectManager::GetInstance().Draw(g);
  }
  if (IsTopForm()) {
    DrawDebugName(g);
    if (softId3_ != SOFT::NONE && softId3_ != SOFT::MAX)
      FormEditorGamePad::DrawThirdSoftKey(g, SoftLabel::Text(softId3_));
  }
  keyFocus_->Draw(g);
  if (isSubForm_) DrawScreenEffect(g);
  // Counted here, and so in draws rather than updates.
  UpdatePressCounter();
  if (miniMessage_) miniMessage_->Draw(g);
}

void SubFormEx::UpdateScreenSize() {
  const Pos size{View::Width(), View::Height()};
  if (std::exchange(drawnViewSize_, size) == size) return;
  // A visible focus is reset to the same element, as its rectangle was found for the old view
  // size. This comes before the hook.
  if (keyFocus_->isVisible_ && keyFocus_->rectFocus_) keyFocus_->ResetFocus(keyFocus_->GetFocusUId());
  OnChangedScreenSize();
}

void SubFormEx::DrawDebugName(Graphics& g) {
  constexpr int kMiddle = 120;
  constexpr int kAboveBottom = 64;
  if (!Config::DEBUG || MyConfig::PTW || pad_.IsHide() || formMan_.IsCapturing()) return;
  g.SetColor(kWhite);
  g.DrawStringBold(subFormName_, kMiddle, View::Height() - kAboveBottom, kBlack, Graphics::ANCHOR_CENTER);
  LastOpenedSubFormNameForDebug = subFormName_;
}

}  // namespace merrow
