#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/forms/MyFrameEvent.h"
#include "ui/forms/ScreenEffectType.h"
#include "ui/forms/SubForm.h"
#include "ui/widgets/KeyFocus.h"
#include "ui/widgets/SoftLabel.h"
#include "ui/widgets/State.h"
#include "ui/widgets/TouchEffectControler.h"

namespace merrow {

// The life that all screens share: an optional opening effect, a steady state in which the timeline runs and all input
// becomes keys, a short flash between choosing a button and its action, and an optional closing effect.
//
// A key first reaches OnClick. If that answers true the button flashes and OnTouch follows six updates later, else at
// once. A screen closes when OnTouch or OnSelectedScrollList answers true. Screens derive from LayoutForm.
class SubFormEx : public SubForm {
 public:
  enum class STATE { HIDE, FADE_IN, STAY, FADE_OUT };
  enum class EVENT_ID { START, OPENED, END };

  // Lengths in updates.
  static constexpr int START_SCREEN_EFFECT_FRAME = 20;
  static constexpr int FINISH_SCREEN_EFFECT_FRAME = 18;
  static constexpr int WAIT_SELECT_FRAME = 6;
  static constexpr int START_PRODCTION_TIME = 2;
  static constexpr int BUTTON_START_FRAME = 6;
  static constexpr int SCROLL_LIST_FRAME = 8;
  // The values of loopCounterEx_ at which the window is open and at which the buttons have popped in.
  static constexpr int kWindowOpen = START_PRODCTION_TIME + 2;
  static constexpr int kOpeningOver = kWindowOpen + BUTTON_START_FRAME;

  // The screens whose layouts the form editor made, numbered in the editor's order; ui/forms/FormEditorLayouts.h
  // defines it from the one list of them, so that the list is not part of every screen's build.
  enum class FORM_EDITOR : std::int32_t;

  // A new instance of the layout of that screen, without the behaviour that its Sub class adds, or null for a number
  // that names no screen. It is neither initialised nor opened. Defined beside the screens, since it names them all.
  static Ref<SubFormEx> MakeFormEditor(FORM_EDITOR formEditorId);

  ~SubFormEx() override;

  bool Init() override;
  bool Update() override;
  // One that leaves the view behind it sharp, as a part, a toast or a picker does, has the park drawn sharp again under
  // it, so that the money over the map can move out from under its panels.
  bool BlursThePark() const override { return isUseBlur_ && SubForm::BlursThePark(); }
  void Draw(Graphics& g) override;
  void DrawAt(Graphics& g, float x, float y);
  bool HasFormEditorLayout() const override { return true; }

  // --- Closing. Each may be called again harmlessly.

  // Gives the soft labels back and closes.
  virtual bool Final(bool immediately = false);
  // Runs the closing effect, if any, then OnFinish and Pop. Pop alone skips both.
  virtual bool Close(bool immediately = false);
  // Final at the next update.
  void RequestEnd() { bEnd_ = true; }
  bool IsFinished() const { return isFinished_; }
  // The rings of presses still spreading on the screen.
  int TouchRingCount() const { return touchEffectManager_.Count(); }

  using SubForm::Push;
  // Opens a form over this one, and says whether this one steps aside for it.
  bool PushKeeping(Ref<FormBase> form, bool isHideWhenNotTopForm);

  // --- Hooks for input

  virtual bool OnClick(Key::ID key);
  virtual bool OnClick(CUSTOM_KEY_ID key);
  virtual bool OnTouch(Key::ID key) { return false; }
  virtual bool OnTouch(CUSTOM_KEY_ID key) { return false; }
  // In every update in which the element is held down, or the key held.
  virtual void OnPress(Key::ID key);
  virtual void OnPress(CUSTOM_KEY_ID key) { isPressed_ = true; }
  virtual void OnHold(Key::ID key) { isHolded_ = true; }
  virtual void OnHold(CUSTOM_KEY_ID key) {}
  virtual void OnHoldRow(int row) {}
  // Asked first for a disabled key; false drops it.
  virtual bool OnClickForDisable(Key::ID key) { return true; }
  virtual bool OnClickForDisable(CUSTOM_KEY_ID key) { return true; }
  virtual bool OnClickForModule(Key::ID key) { return OnClick(key); }
  virtual void OnTouchTextInput(Key::ID key) {}
  // False refuses the back soft key.
  virtual bool OnSelectBack() { return true; }
  // The sound of a key; to play any other sound, use AppData.
  virtual void PlaySe(Key::ID key) {}
  virtual void PlaySe(CUSTOM_KEY_ID key) {}
  virtual void PlaySeScrollList() {}

  // --- Hooks for lists, pages and the focus

  virtual void OnCreateScrollList(ScrollList& list, int uid) {}
  virtual void OnChangeSelectScrollList(int id) {}
  virtual bool OnSelectedScrollList(int id) { return true; }
  virtual void OnSelectedScrollListForDisable(int id) {}
  virtual bool OnSelectedScrollListOrTab(int id);
  virtual void OnChangedNumByScrollBar(int num, int scrollBarId) {}
  virtual void UpdatePage() {}
  virtual void OnChangedPage(int pageNum) {}
  // Moves or confirms the focus.
  virtual bool SetKeyFocus(Key::ID key);
  // True makes `next`, which comes in as the focus's own choice, the rectangle to move to.
  virtual bool OnNextFocus(const List<KeyFocusRect>& rects, const std::optional<KeyFocusRect>& current, Key::ID key,
                           std::optional<KeyFocusRect>& next) {
    return false;
  }
  virtual void OnChangedKeyFocus(const KeyFocusRect& rect) {}

  // --- Other hooks

  // At the first update of the steady state.
  virtual void OnStart() {}
  // Once, as the screen closes; then the form for the key that closed it, if one did.
  virtual void OnFinish() {}
  virtual void OnFinishByKey(Key::ID key) {}
  virtual void OnFinishByKey(CUSTOM_KEY_ID key) {}
  virtual void OnTimeLineEvent(int eventId) {}
  virtual void OnChangedScreenSize() {}
  // Over the elements, under the effects.
  virtual void DrawAfter(Graphics& g) {}
  virtual void SetFormAlpha(int alpha) { formAlpha_ = alpha; }
  virtual void SetPos(int dx, int dy);

  // --- Input, as if the player gave it. True when the screen closed.

  bool InputKey(Key::ID key, bool isHideAfterSelect = false, bool isPlaySe = true);
  bool InputCustomKey(CUSTOM_KEY_ID key, bool isHideAfterSelect = false);
  bool SelectBack();
  // Turns the page if the key is a page key.
  bool InputKeyIdForPage(Key::ID key);
  void PlusPage() { TurnPageByFocus(1); }
  void MinusPage() { TurnPageByFocus(-1); }
  void SetTouchValue(int type, int value) override;

  // --- Soft keys

  using SubForm::SetSoftLabel;
  // With `isWaitWindowOpen` they stay blank during the opening. A layout sets its defaults again at every update.
  void SetSoftLabel(SOFT soft1, SOFT soft2, bool isWaitWindowOpen = true);
  bool IsPushSoftLabel(SOFT label) const;
  bool IsExistSoftLabel(Key::ID key, SOFT label) const;

  // --- The timeline

  virtual void PlayTimeLine() { isPlayTimeLine_ = true; }
  // Jumps to a named event and runs it; nothing happens for an unknown one.
  void GotoTimeLineFrame(int eventId);
  void GotoTimeLineFrame(int eventId, bool isPlay);
  int GetTimeLineFrame(int eventId) const;
  bool IsOnTimeLineFrame(int eventId) const { return GetTimeLineFrame(eventId) == currentTimeLineFrameId_; }
  // The id of the event on the current frame: -1 without one, kNoEvent for one without a name.
  int GetCurrentFrameEvent() const;
  virtual void SetCurrentTimeLineFrame(int frame, bool isPlay);
  void AddCurrentTimeLineFrame(int frames, bool isPlay) {
    SetCurrentTimeLineFrame(currentTimeLineFrameId_ + frames, isPlay);
  }
  // True when the event closed the screen or jumped.
  virtual bool UpdateEvent(const MyFrameEvent* event);

  // --- The view

  int GetGameHeight() const override { return SubForm::GetGameHeight() + 1; }
  bool IsScreenTate() const { return SubForm::GetGameHeight() >= GetGameWidth(); }
  int GetWindowScale() const;
  // Until the view's EndWindow, draws at the scale at which the screen's window, of the size that it was drawn at
  // last, stands whole in the view.
  void BeginWindow(Graphics& g) const;
  bool IsOpenEffect() const { return loopCounterEx_ < kOpeningOver; }
  // Its keys are read from the update after the opening, which counts updates: when the frames come slowly, it lasts
  // well past the first moment that takes no touch.
  bool ReadsPresses() const override { return loopCounterEx_ >= kOpeningOver; }
  // The key, or the select key that the focus turned into it, has been down since the frame before: what it does now
  // is a repeat of its press.
  bool IsHeldOver(Key::ID key);
  bool IsRunningLayoutText() const { return !isTouchEnableByLayoutText_; }
  void SetScreenEffectTypeOpen(ScreenEffectType type);
  void SetScreenEffectTypeClose(ScreenEffectType type);

  // --- Drawing that layouts and hand-drawn screens share

  // The cancel button stands this far in from the window's top right corner, clear of the frame's outline.
  static constexpr int kCancelButtonInset = 2;

  struct WindowStyle {
    Ref<Image> image;  // Null is the standard window.
    float addX = 0, addY = 0;
    int width = -1, height = -1;  // Both -1 draws the picture as it is, else it is a nine-slice.
    int chip = -1;
    bool cancelButton = false;
    // How far the cancel button moves from its place inside the window's top right corner.
    int cancelShiftX = 0, cancelShiftY = 0;
    // How far below the button a touch still takes it; -1 for the usual margin.
    int cancelMarginBottom = -1;
    // The frame shows without its content as it grows open and as it closes; false keeps it back then.
    bool showsEmpty = true;

    // The window's size as drawn: the picture's own, or the nine-slice's.
    std::array<int, 2> Size() const;
  };
  // Leaves the origin at the corner of the centred window. False while it is opening or closing.
  bool DrawWindow(Graphics& g, const WindowStyle& style);
  // The style's cancel button alone, once the window is open, for a window that lays it over its content.
  void DrawWindowCancelButton(Graphics& g, const WindowStyle& style);
  using SubForm::DrawWindow;
  // The pair stands betweenX either side of the screen's middle, moved by shiftX. The margins are the left arrow's; the
  // right one's mirror them, so that each reaches as far outward and as far in towards the other.
  void DrawArrowLR(Graphics& g, float betweenX, float topY, Key::STATE state, const Margins& margins,
                   float shiftX = 0);
  // The buttons' size, in percent, while they pop in.
  std::optional<int> ButtonScale() const;
  // How far right a row or a picture still is, `frame` updates into sliding in from `distance`.
  static int SlideInOffset(int frame, int distance);
  // Says what flashes when the region with this touch value is chosen. It makes OnClick answer true.
  void SetButtonFlash(int touchValue, std::function<void()> flash);

  // "+5", "0", "-3".
  static String ExchangePlusValue(int64_t value) { return Concat(value > 0 ? "+" : "", value); }
  static String ExchangePlusAndComma(int64_t value) { return Concat(value > 0 ? "+" : "", Comma(value)); }

  // --- Switches for all screens

  static inline bool IsSpeedPriority = false;  // A covered window is not even drawn while the one above it opens.
  static inline bool IsClearCustomKeyBuffer = true;
  static inline bool IsEnableBackKeyByAnySoftLabel = true;
  static inline bool IsShowKeyForcusAtFirst = false;
  static inline bool IsShowKeyFocusRectInScrollList = true;
  static inline bool IsReleaseKeyFocusOnTouchOther = true;
  static inline bool IsInputPageByFormEditor = true;  // Page keys act on press.
  static inline bool IsWindowPageButtonAutoMove = false;
  static inline bool IsEnableMouseOverForEditor = true;
  static inline bool IsBlur = false;
  static inline bool IsInOffscreen = false;
  static inline int MouseWheelOrientation = 0;
  static inline String LastOpenedSubFormNameForDebug = u"";
  // Told of the moments of every screen. Answering true to OPENED skips an update of the opening.
  static inline std::function<bool(const String& name, SubFormEx& screen, EVENT_ID moment)> onEvent;

  // --- State

  const Ref<KeyFocus> keyFocus_;
  String subFormName_;
  std::array<bool, 3> isEnableEvent_{true, true, true};  // By EVENT_ID: whether onEvent is told of that moment.
  WeakRef<SubFormEx> callerSubForm_;
  WeakRef<FormBase> topForm_;  // As it was at Init.
  Ref<SubFormEx> miniMessage_;
  State<STATE> subFormState_;
  int loopCounterEx_ = -2;  // Steady updates; it drives the opening.
  int leftX_ = 0, topY_ = 0;
  int formAlpha_ = kOpaque;

  bool isSubForm_ = true;  // Not an overlay or a panel.
  bool isModule_ = false;  // Embedded, and so without input of its own.
  bool isUseBlur_ = true;
  bool isExistWindow_ = false;
  std::array<int, 2> windowSize_{};  // Of the window drawn last, in logical pixels.
  bool isHideWhenNotTopForm_ = true;
  bool isUseFinishProduction_ = true;
  bool isUseScreenFadeIn_ = false, isUseScreenFadeOut_ = false;
  ScreenEffectType screenEffectTypeOpen_ = ScreenEffectType::DEFAULT,
                   screenEffectTypeClose_ = ScreenEffectType::DEFAULT;
  bool IsVisibleEx = true;
  bool IsChangedScreenSize = false;
  bool isNotEffectStartOrEnd_ = false;  // The window is neither opening nor closing.

  SOFT defaultSoftId1_ = SOFT::MAX, defaultSoftId2_ = SOFT::MAX;
  SOFT softId1_ = SOFT::MAX, softId2_ = SOFT::MAX, softId3_ = SOFT::MAX;  // As shown now.
  bool IsCloseBySoftKeyModoru = true;

  int pageNum_ = 0, maxPage_ = 0;
  Key::ID keyIdPageLeft_ = Key::ID::MAX, keyIdPageRight_ = Key::ID::MAX;
  bool isChangePageByKeyFocusOut_ = false;
  bool IsAutoResetLoopCounterExByUpdatePage = false;

  bool isIncludeKeyInputOnTouch_ = true;  // Direction keys and select reach OnTouch.
  bool isTouchEnableByLayoutText_ = true;
  Key::ID keyId_ = Key::ID::MAX;
  CUSTOM_KEY_ID customKeyId_ = CUSTOM_KEY_ID::MAX;
  Key::ID touchedKeyId_ = Key::ID::MAX;
  int touchedScrollListId_ = -1;
  int waitSelectCounter_ = 0;
  int PressCounter = 0, HoldCounter = 0;
  int SpecialInputUid = -1;  // While set, the focus does not move.
  int KeyFocusStartFrame = 0;
  bool IsForcusedAutoKeyFocus = false;
  Dictionary<Key::ID, int> uidByKeyId_;  // Choosing the key makes that element the first focus.
  List<Key::ID> listDisableTouchKeyIds_;
  List<CUSTOM_KEY_ID> listDisableTouchCustomKeyIds_;
  bool bScrollListStay_ = false;  // No list is moving.
  bool IsOnScrollDraging = false;
  int ScrollDragingUid = -1;
  PointF mouse_{-1, -1};
  bool isChangedMousePos_ = false;

  bool isPlayTimeLine_ = false;
  float TimeLineFramePlusValue = 1;
  int currentTimeLineFrameId_ = -1;
  float fCurrentTimeLineFrameId_ = -1;
  int maxTimeLineFrameNum_ = 1;
  List<MyFrameEvent> listFrameEvents_;

 protected:
  SubFormEx();
  void Construct() override;

  void DrawBefore(Graphics& g) { isPressed_ = false; }
  // Calls OnChangedScreenSize when the view has changed since the last draw.
  void UpdateScreenSize();
  void UpdatePressCounter() { PressCounter = isPressed_ ? PressCounter + 1 : 0; }
  bool IsFading() const { return subFormState_.Get() == STATE::FADE_IN || subFormState_.Get() == STATE::FADE_OUT; }

  // Those of the form below, given back by Final.
  String oldSoftLabelLeft_ = u"", oldSoftLabelRight_ = u"";

 private:
  void TrackViewAndPointer();
  bool UpdateFadeIn();
  bool StateStay();
  bool Finishing(bool isForcedFinish);
  bool Report(EVENT_ID moment);
  void OnEndEvent();
  void DrawDebugName(Graphics& g);

  void CountDownTimeLineWait();
  void AdvanceTimeLine();
  void JumpTo(const MyFrameEvent& event);
  const MyFrameEvent* EventAt(int frame) const;
  const MyFrameEvent* EventNamed(int eventId) const;

  bool StateStaySub();
  bool EndSelectionDelay();
  bool StateStaySubBackButton();
  std::optional<bool> ReadKeys();
  std::optional<bool> ReadPlainKeys();
  std::optional<bool> StepKeyFocus();
  void FocusFirstElement();
  bool SetOnTouch();
  bool PassesSoftKeyGate(bool& closes);
  void StepPage(int step);
  void TurnPageByFocus(int step);
  void AnnouncePage();
  bool HasButtonFlash(int touchValue) const;
  void UpdateEffect(int touchValue);

  void UpdateScreenEffectStart(int frame);
  void UpdateScreenEffectEnd(int frame);
  void DrawScreenEffect(Graphics& g);
  void DrawCancelButton(Graphics& g, float right, float top, int marginBottom = -1);

  bool isDoneInit = false;
  bool isFirstDraw_ = true;
  bool bEnd_ = false;
  bool isFinished_ = false;
  bool isEndEventEnd_ = false;
  bool isClosingWindow_ = false;  // The closing effect runs, and the window shows no content.
  Pos updatedViewSize_{-1, -1}, drawnViewSize_;
  int screenEffectSpeed_ = 0;
  TouchEffectControler touchEffectManager_;

  int waitFrameCounter_ = -1;
  int oldCurrentTimeLineFrameId_ = -1;

  bool isPressed_ = false;
  bool isHolded_ = false;
  bool isSelectBack_ = false;
  bool isExistForcusRect_ = true;
  List<Key::ID> listKeyIds_;  // The inputs that wait for OnTouch.
  Dictionary<int, std::function<void()>> flashByTouchValue_;
};

}  // namespace merrow
