// From touches and keys to the screen's hooks.
#include "framework/app/Canvas.h"
#include "ui/forms/SubFormEx.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

using ID = Key::ID;

// A touch on a row or a custom key travels through the canvas key state, marked by one of these bits.
constexpr int kRowMark = Bit(Ordinal(ID::SCROLL_LIST));
// A row keeps only the low 12 bits on the way through the key state, so ids 0 to 4095 come back
// unchanged and 4096 would come back as 0.
constexpr int kRowMask = 0xFFF;
constexpr int kCustomKeyMark = Bit(Ordinal(ID::CUSTOM));
constexpr int kCustomKeyMask = 0xFFFFF;

}  // namespace

// Turns a touch into a canvas key click, which ReadKeys then finds in the key state. The value id
// bits of type are masked off first, so the kind of touch alone picks the case. Custom key 5 goes
// out as 5 | kCustomKeyMark and comes back as 5 through kCustomKeyMask.
void SubFormEx::SetTouchValue(int type, int value) {
  switch (type & ~Key::kValueIdMask) {
    case Key::VALUE_KEY_CUSTOM:
      return canvas_.KeyClick(value | kCustomKeyMark);
    case Key::VALUE_KEY_SCROLL_LIST:
      return canvas_.KeyClick(value | kRowMark);
    case Key::VALUE_KEY:
      return canvas_.KeyClick(Bit(value));
    default:
      return SubForm::SetTouchValue(type, value);
  }
}

// True when the input has dealt with this update.
bool SubFormEx::StateStaySub() {
  // Cleared before the keys are read, so HoldCounter falls back to 0 below unless a hold is marked
  // again in this update.
  isHolded_ = false;
  // Counts down the delay that InputKey, InputCustomKey or SelectBack started. The button acts on
  // the update that takes the counter from 1 to 0; once at 0, the first test keeps it from going
  // negative.
  if (waitSelectCounter_ > 0 && --waitSelectCounter_ == 0 && EndSelectionDelay()) return Final();
  if (isSubForm_ && StateStaySubBackButton()) return true;

  std::optional<bool> handled;
  if (!isModule_ && isTouchEnableByLayoutText_ && loopCounterEx_ > kOpeningOver) {
    try {
      // If this throws, handled stays empty, so HoldCounter is still brought up to date and the
      // update counts as not dealt with.
      handled = ReadKeys();
    } catch (const Exception& error) {
      ReportSwallowed("SubFormEx::ReadKeys", error);
    }
  }
  HoldCounter = isHolded_ ? HoldCounter + 1 : 0;
  return handled.value_or(false);
}

// The flash is over, so the button acts. True when the screen is to close.
bool SubFormEx::EndSelectionDelay() {
  // A back accepted here or earlier in SelectBack ends the screen before SetOnTouch is reached.
  // InputKey and InputCustomKey each reset the other's key, so a custom key acts here only if it
  // was the later input.
  if (isSubForm_ && keyId_ == ID::BACK && OnSelectBack()) isSelectBack_ = true;
  return isSelectBack_ || SetOnTouch() || (customKeyId_ != CUSTOM_KEY_ID::MAX && OnTouch(customKeyId_));
}

bool SubFormEx::StateStaySubBackButton() {
  const bool pushed = SoftLabelControll::IsPushSoftLabel(SOFT::MODORU);
  const bool closed = pushed && IsCloseBySoftKeyModoru && SelectBack();
  // With IsEnableBackKeyByAnySoftLabel the pulse of the canvas's back key decides, whatever the
  // soft label reads; otherwise the pushed label does.
  const bool triggered = IsEnableBackKeyByAnySoftLabel ? canvas_.CheckKeyPulse(Canvas::KEY_BACK) : pushed;
  if (isFinished_ || !triggered || canvas_.GetJoystickUp(Canvas::JOYSTICK_INDEX_X)) return closed;
  return InputKey(ID::BACK);
}

std::optional<bool> SubFormEx::ReadKeys() {
  const int state = canvas_.GetKeyState();
  const int cancel = canvas_.GetJoystickKeyCancel();
  if ((state & kRowMark) && !canvas_.GetJoystickDown(cancel) && !canvas_.GetJoystickUp(cancel)) {
    // After a click on back, one row touch is dropped if a physical key is involved. The exchange
    // clears touchedKeyId_ either way, so the next update lets the row through.
    if (std::exchange(touchedKeyId_, ID::MAX) == ID::BACK && canvas_.CheckPhysicalKey()) return {};
    const int row = touchedScrollListId_ = state & kRowMask;
    OnHoldRow(row);
    // OnHoldRow runs in each update that gets this far, but the row is selected only when the
    // canvas reports a repeat.
    if (!canvas_.CheckKeyRepeat(state)) return {};
    PlaySeScrollList();
    return OnSelectedScrollListOrTab(row) ? std::optional(Final()) : std::nullopt;
  }
  if (state & kCustomKeyMark) {
    const CUSTOM_KEY_ID key{state & kCustomKeyMask};
    OnHold(key);
    if (!canvas_.CheckKeyRepeat(state)) return {};
    if (InputCustomKey(key)) return true;
    if (IsClearCustomKeyBuffer) canvas_.ClearKeyBuffer();
    return false;
  }
  return ReadPlainKeys();
}

// Only the first key that gets as far as InputKey is handled.
std::optional<bool> SubFormEx::ReadPlainKeys() {
  for (int number = 0; number <= Ordinal(ID::BACK); ++number) {
    const ID key{number};
    const int bit = Key::CanvasKeyId(key);
    // A key without a canvas bit cannot be read from the key state.
    if (bit == 0) continue;
    if (canvas_.CheckKeyState(bit)) OnHold(key);
    if (!canvas_.CheckKeyRepeat(bit)) continue;

    // This may press the focused button and so reach InputKey or InputCustomKey itself. The tests
    // below then keep the same key from being handled twice, once the screen has finished or a
    // flash is counting down.
    SetKeyFocus(key);
    keyFocus_->OnKeyRepeat(key);
    if (isFinished_) return true;
    if ((!IsInputPageByFormEditor && InputKeyIdForPage(key)) || waitSelectCounter_ != 0) continue;
    return InputKey(key, keyFocus_->rectFocus_ && keyFocus_->rectFocus_->rules.isHiddenKeyFocusAfterSelect);
  }
  return {};
}

// Notes the key and lets it act, either at once through SetOnTouch or, if its button has a flash,
// when waitSelectCounter_ runs out. Until then the key waits in listKeyIds_. True means that the
// screen is closing.
bool SubFormEx::InputKey(ID key, bool isHideAfterSelect, bool isPlaySe) {
  if (!isTouchEnableByLayoutText_) return false;
  keyId_ = key;
  listKeyIds_.Add(key);
  customKeyId_ = CUSTOM_KEY_ID::MAX;
  OnTouchTextInput(key);
  if (const int* uid = uidByKeyId_.Find(key)) keyFocus_->firstFocusUid_ = *uid;
  if (!Key::IsDirection(key)) {
    if (isPlaySe && !Key::IsSoftKey(key)) PlaySe(key);
    if (isHideAfterSelect && key != ID::SELECT) keyFocus_->isVisible_ = false;
  }
  // A disabled key that OnClickForDisable does not let through also discards the keys still
  // waiting. Its sound has already played by then.
  if (listDisableTouchKeyIds_.Contains(key) && !OnClickForDisable(key)) {
    listKeyIds_.Clear();
    return false;
  }

  if (!OnClick(key)) return SetOnTouch() && Final();
  UpdateEffect(Key::TouchValue(key));
  waitSelectCounter_ = WAIT_SELECT_FRAME;
  return false;
}

// Unlike plain keys, a custom key is held in a single field and not in a list, so a second one
// during the flash replaces the first.
bool SubFormEx::InputCustomKey(CUSTOM_KEY_ID key, bool isHideAfterSelect) {
  if (!isTouchEnableByLayoutText_) return false;
  customKeyId_ = key;
  keyId_ = ID::MAX;
  if (isHideAfterSelect) keyFocus_->isVisible_ = false;
  PlaySe(key);
  if (listDisableTouchCustomKeyIds_.Contains(key) && !OnClickForDisable(key)) {
    listKeyIds_.Clear();
    return false;
  }

  if (!OnClick(key)) return OnTouch(key) && Final();
  UpdateEffect(Key::TouchValue(key));
  waitSelectCounter_ = WAIT_SELECT_FRAME;
  return false;
}

// Passes the waiting keys to OnTouch. True when the screen is to close.
bool SubFormEx::SetOnTouch() {
  bool closes = false;
  // The list is emptied before any OnTouch runs, so a key that OnTouch adds waits for the next
  // call and does not disturb this loop.
  for (const ID key : std::exchange(listKeyIds_, {})) {
    // With nothing to focus, select stands for the right soft key.
    const bool selectsSoftKey = key == ID::SELECT && !isExistForcusRect_ && !GetRightSoftLabel().IsNullOrEmpty();
    // If OnTouch declines the soft key, select falls through to the next branch and may still be
    // passed on as itself.
    if (selectsSoftKey && loopCounterEx_ > kOpeningOver && OnTouch(ID::SOFT2)) {
      closes = true;
    } else if (key != ID::MAX && (isIncludeKeyInputOnTouch_ || !(Key::IsDirection(key) || key == ID::SELECT)) &&
               PassesSoftKeyGate(closes)) {
      closes |= OnTouch(key);
    }
  }
  // Reset only after the loop, because PassesSoftKeyGate reads keyId_ for each key.
  keyId_ = ID::MAX;
  return closes;
}

// A soft key without a label does nothing, and one that reads "back" closes the screen.
bool SubFormEx::PassesSoftKeyGate(bool& closes) {
  if (keyId_ == ID::SOFT1) return defaultSoftId1_ != SOFT::NONE || softId1_ != SOFT::NONE;
  if (keyId_ != ID::SOFT2) return true;
  if (defaultSoftId2_ == SOFT::NONE) return softId2_ != SOFT::NONE && softId2_ != SOFT::MAX;
  if (defaultSoftId2_ == SOFT::MODORU && softId2_ == SOFT::MODORU && IsCloseBySoftKeyModoru) closes = SelectBack();
  return true;
}

// Asks OnSelectBack once it is needed and remembers a yes in isSelectBack_, so a repeated call
// plays no second sound and starts no second flash. With a flash the answer is false for now, and
// EndSelectionDelay closes the screen later.
bool SubFormEx::SelectBack() {
  if (isSelectBack_) return isFinished_;
  if (!OnSelectBack()) return false;
  PlaySe(ID::BACK);
  isSelectBack_ = true;
  keyFocus_->isVisible_ = false;
  if (!HasButtonFlash(Key::TouchValue(ID::SOFT2))) return Final();
  UpdateEffect(Key::TouchValue(ID::SOFT2));
  waitSelectCounter_ = WAIT_SELECT_FRAME;
  return false;
}

// Records the key for ReadKeys and forgets the touched row. The answer tells the caller whether
// there is a flash to wait for.
bool SubFormEx::OnClick(ID key) {
  touchedKeyId_ = key;
  touchedScrollListId_ = -1;
  return HasButtonFlash(Key::TouchValue(key));
}

bool SubFormEx::IsHeldOver(ID key) {
  return canvas_.CheckKeyHeldOver(Key::CanvasKeyId(key)) || canvas_.CheckKeyHeldOver(Key::CanvasKeyId(ID::SELECT));
}

bool SubFormEx::OnClick(CUSTOM_KEY_ID key) { return HasButtonFlash(Key::TouchValue(key)); }

void SubFormEx::OnPress(ID key) {
  // Turns the page on the first press and again once the hold reaches the repeat interval. With an
  // interval of 5, counts 0, 5 and 6 turn it, while 1 to 4 do not.
  if (IsInputPageByFormEditor && (PressCounter == 0 || PressCounter >= canvas_.GetKeyRepeatInterval())) {
    InputKeyIdForPage(key);
  }
  isPressed_ = true;
}

bool SubFormEx::OnSelectedScrollListOrTab(int id) {
  OnSelectedScrollListForDisable(id);
  return OnSelectedScrollList(id);
}

void SubFormEx::SetButtonFlash(int touchValue, std::function<void()> flash) {
  flashByTouchValue_.Set(touchValue, std::move(flash));
}

// A registered flash is not enough: the view must also hold a component for the touch value.
// Without one the callers skip the delay and the button acts at once.
bool SubFormEx::HasButtonFlash(int touchValue) const {
  return flashByTouchValue_.ContainsKey(touchValue) && (view_.GetComponent(Ordinal(Key::STATE::KEYCLICK), touchValue) ||
                                                        view_.GetComponent(Ordinal(Key::STATE::KEYENTER), touchValue));
}

void SubFormEx::UpdateEffect(int touchValue) {
  if (HasButtonFlash(touchValue)) flashByTouchValue_[touchValue]();
}

// Answers the result of a button that the focus pressed, if it did.
std::optional<bool> SubFormEx::StepKeyFocus() {
  const KeyFocus::Step step = keyFocus_->Update(isChangePageByKeyFocusOut_);
  isExistForcusRect_ = step.isExistFocusRect.value_or(isExistForcusRect_);
  if (step.isChangedScrollListSelect && keyFocus_->rectFocus_ && keyFocus_->rectFocus_->scrollList_) {
    // The qualified name selects this class's version, even where a subclass has its own.
    SubFormEx::OnSelectedScrollListOrTab(keyFocus_->rectFocus_->scrollList_->GetSelectId(true));
  }
  if (step.resultClick == ScrollList::RESULT_ONCLICK::CHANGE_SELECT && step.selectScrollListId != -1) {
    OnChangeSelectScrollList(step.selectScrollListId);
  }
  if (step.isLooped && Key::IsSideways(keyFocus_->keyId_)) keyFocus_->keyId_ == ID::LEFT ? MinusPage() : PlusPage();
  if (!step.pressed) return {};

  const bool hide = step.pressed->rules.isHiddenKeyFocusAfterSelect;
  // The plain key is tried before the custom one. An empty answer means that no button was
  // pressed, while false means that one was and the screen stays open.
  if (step.pressed->keyId_ != ID::MAX) {
    OnPress(step.pressed->keyId_);
    return InputKey(step.pressed->keyId_, hide);
  }
  if (step.pressed->CustomKeyId() == CUSTOM_KEY_ID::MAX) return {};
  OnPress(step.pressed->CustomKeyId());
  return InputCustomKey(step.pressed->CustomKeyId(), hide);
}

bool SubFormEx::SetKeyFocus(ID key) {
  if (waitSelectCounter_ != 0 || SpecialInputUid != -1) return false;
  // With an enter-only focus the direction keys do not move it; left and right turn the page
  // instead.
  if (key != ID::SELECT && keyFocus_->isEnterOnly_) {
    if (Key::IsSideways(key) && maxPage_ > 0) {
      StepPage(key == ID::LEFT ? -1 : 1);
      AnnouncePage();
    }
    return false;
  }

  const std::optional<KeyFocusRect> pressed = keyFocus_->OnTouch(key);
  if (!pressed) return false;
  const bool hide = pressed->rules.isHiddenKeyFocusAfterSelect;
  return pressed->CustomKeyId() != CUSTOM_KEY_ID::MAX ? InputCustomKey(pressed->CustomKeyId(), hide)
                                                      : InputKey(pressed->keyId_, hide);
}

void SubFormEx::FocusFirstElement() {
  // Passes one count before and one count after KeyFocusStartFrame + kOpeningOver. For a sum of 10
  // those are counts 9 and 11, but not 10.
  const int sinceOpening = loopCounterEx_ - KeyFocusStartFrame - kOpeningOver;
  if (!IsShowKeyForcusAtFirst || std::abs(sinceOpening) != 1) return;
  IsForcusedAutoKeyFocus = true;
  if (!keyFocus_->isEnterOnly_ && !keyFocus_->isVisible_) keyFocus_->ResetFocus();
}

bool SubFormEx::InputKeyIdForPage(ID key) {
  // ID::MAX is refused first, so it cannot match a page key that holds MAX itself.
  if (key == ID::MAX || (key != keyIdPageLeft_ && key != keyIdPageRight_)) return false;
  StepPage(key == keyIdPageLeft_ ? -1 : 1);
  UpdateEffect(Key::TouchValue(key));
  PlaySe(key);
  // Called for the touched key it records. Its answer is not needed, as the page turns without
  // waiting for the flash.
  OnClick(key);
  AnnouncePage();
  return true;
}

void SubFormEx::TurnPageByFocus(int step) {
  const int before = pageNum_;
  StepPage(step);
  if (pageNum_ == before) return;
  keyFocus_->keyId_ = ID::MAX;
  AnnouncePage();
}

// Wraps at both ends. Adding maxPage_ keeps the sum from going negative: with 3 pages, a step of
// -1 from page 0 gives (0 - 1 + 3) % 3 = 2. Without pages the number is 0 and nothing is divided.
void SubFormEx::StepPage(int step) { pageNum_ = maxPage_ > 0 ? (pageNum_ + step + maxPage_) % maxPage_ : 0; }

void SubFormEx::AnnouncePage() {
  // ReadKeys needs a count above kOpeningOver, so keys rest until the counter has moved on.
  if (IsAutoResetLoopCounterExByUpdatePage) loopCounterEx_ = kOpeningOver;
  UpdatePage();
  OnChangedPage(pageNum_);
}

}  // namespace merrow
