#pragma once

#include <array>
#include <functional>
#include <optional>

#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "park/util/Merrow.h"

namespace merrow {

class SubForm;

// The game's one stack of forms.
class FormManager : public FormManagerBase {
 public:
  using FormTest = std::function<bool(FormBase& form)>;

  static constexpr int kFramesPerSecond = 30;

  // Made on first use.
  static FormManager& GetInstance();
  static void DestroyInstance();

  FormManager();

  // Counts the update passes, for whatever blinks.
  int LoopCounter() const { return loopCounter_; }

  // The lowest form that is a T, or null.
  template <class T>
  Ref<T> FindForm() const {
    return As<T>(Forms().Find([](const Ref<FormBase>& form) { return static_cast<bool>(As<T>(form)); }));
  }
  Ref<SubForm> GetSubForm(int type) const;
  // The screen on top takes no press for a moment after it came there; the soft keys, which are its own, wait too.
  bool IsTopTouchSuspended() const;
  // Whether a live form that covers others, above or below this one, passes the test.
  bool ExistsFormInFront(const FormBase& form, const FormTest& test) const;
  bool ExistsFormInBack(const FormBase& form, const FormTest& test) const;

  // Finishes a form at once and takes it off the stack.
  bool RemoveForm(FormBase& form);
  // The park is open, under whatever screens stand over it.
  bool HasPlayToLose() const override;
  // The play since the park's last save, or the whole park when it has none.
  String PlayLostByQuitting() const override;
  void DrawBackForm(Graphics& g);
  bool IsDrawAll() const { return drawall_; }

  // --- Screens that open by themselves
  // A screen that the park opens by itself, and not in answer to the player's own click or key, must not take a click
  // that the player had already aimed at what lay there. It is opened above `position` at once while the hand rests,
  // and otherwise held back until it does: the button is up, and kHandSettleMillis have passed since a press last went
  // down, the pointer last moved over something to press, or the park's view last glided to a cell that a click
  // picked. Held screens open in the order in which they came. With no
  // `position` it stands on top of the forms as they are now. Null opens nothing.
  void OpenUnasked(Ref<FormBase> position, Ref<FormBase> form);
  // The dispatch that runs hands on the press that screens which had just come up stepped aside for. A button or soft
  // key under them takes it as the hand meant; the map does not: the player saw the screens come as the press went
  // down, and what a press on the map picks would lie hidden under them once they are back, showing only as the last
  // of them closes, as if that click had picked it.
  bool IsHandingOnAPressForScreens() const { return pressForScreens_ == PressForScreens::HandedOn; }
  // A press is down, or was let go in this frame and its release has yet to reach what it was aimed at.
  static bool IsHandPressing();
  // The pointer rests on something that a press there would press, as the last paint registered it.
  static bool IsHandOnAButton();
  // Whether a screen waits for the hand. The park stands still meanwhile, as it would under the screen.
  bool HoldsScreensBack() const { return !heldBack_.IsEmpty(); }
  // Whether this one waits for the hand, not yet come or stepped aside.
  bool HoldsBack(const Ref<FormBase>& form) const { return FindHeld(form) != nullptr; }
  // As the park closes, what it held back goes with it.
  void DropHeldScreens() {
    heldBack_.Clear();
    arrived_.Clear();
  }
  static constexpr int64_t kHandSettleMillis = 300;
  // A pointer that rests on one of the park's buttons is the hand about to press it, and what the park would bring up
  // there by itself waits for the press. A pointer can also be left where it stopped while the player reads, looks away
  // or leaves the desk: a rest this long, from the moment that the screen came due, is taken for that, and the screen
  // comes, so that no still pointer keeps it away for ever. Reading a button's label and the hint beside it, and
  // pressing, takes a person a second or two; this leaves room for a slow reader several times over.
  static constexpr int64_t kLongestRestOnAButtonMillis = 5000;
  // A press this soon after such screens came up was aimed before they could be seen, at what they cover: they step
  // aside, unfinished, and wait for the hand again, the press goes to what lay under them, and they come back as they
  // were, in their order and places, once the hand has rested. The glance at a screen on top lasts at least this long,
  // and on until it has painted the regions that take presses, so that no press is lost to both it and what it covers.
  static constexpr int64_t kFirstGlanceMillis = 250;
  // A screen that has been due this long, since it was first opened or held back, waits no more for the hand to rest:
  // it comes as soon as the button is up. A hand that kept moving over the park's buttons meanwhile is about to press
  // one, so a press in this coming's first glance is still the hand's, and the screen steps aside for it once more;
  // after that it stays, taking presses as any screen does, so that steady clicking cannot keep it away, and the park
  // standing still, for as long as it goes on.
  static constexpr int64_t kLongestWaitMillis = 2000;
  // A person sees a screen come up, and turns the hand to it, this long after it came at the soonest. A pointer that
  // moved in the moment before the screens came, or came to rest this soon after, was on its way to what lay there,
  // and a press that follows its coming to rest within kClickAfterRestMillis, as a click meant before they could be
  // seen does, was aimed there too: the screens step aside for it as they do for a press in their first glance. Not
  // so a screen that came in answer to a click, as it went down or up or within kHandSettleMillis after: the player
  // waits for that one, and its first glance is all.
  static constexpr int64_t kReactionMillis = 500;
  static constexpr int64_t kClickAfterRestMillis = 2 * kHandSettleMillis;
  // A look that the park takes by itself, gliding the view to something, changes the park's state and takes its
  // buttons and soft keys away while it lasts. It waits for the hand as those screens do, so that it never seems to be
  // what a click just did, and it has a first glance as they do: a press in it, or one still down as it began, was
  // aimed at what the park showed there; the look is put off, the park standing still, and the press goes on, and the
  // look begins again from where it was once the hand has rested, or once it has been due for kLongestWaitMillis and
  // the button is up, with the click that it met gone to its button. A hand that kept moving over the park's buttons
  // meanwhile is about to press one, as it is under a long-held screen: a press in that beginning's first glance is put
  // off once more, and after that the look is put off no more. The park's update calls this as a look begins in its
  // steps.
  void LookBegan();

  // Forms that are off the stack but will be shown again.
  void PushTmpStack(Ref<FormBase> form) { tmpStack_.Add(std::move(form)); }
  Ref<FormBase> PopTmpStack() { return tmpStack_.IsEmpty() ? nullptr : tmpStack_.TakeLast(); }
  void ClearTmpStack() { tmpStack_.Clear(); }

 protected:
  void PreUpdate() override;
  void Updated() override;
  void TouchesArriving(SurfaceManagerBase& surfaces) override;
  bool ClearTheWayForTheQuitQuestion() override;
  int FormsShownUnderTheQuitQuestion() const override;

 private:
  bool ExistsFormAmong(int first, int end, const FormTest& test) const;
  void StampFirstMomentOfTop();
  void WatchTheHand();
  static std::array<int, 2> Pointer();
  static bool IsOverAButton(const std::array<int, 2>& pointer);
  static bool IsHandDown();
  static bool IsParkGlidingToAPick();
  bool IsHandAtRest() const;
  bool IsClickUnderWay() const;
  void OpenHeldScreens();
  void WatchTheLook();
  bool IsLookInFirstGlance() const;
  // A press that met the look is the hand's latest doing; a look put off after a click waits from the click itself.
  void PutOffTheLook(bool handBusyNow = true);
  bool HasLookWaitedLongest() const;

  struct HeldScreen {
    // The form that it is to stand over, then those under that one, nearest first.
    List<Ref<FormBase>> over;
    Ref<FormBase> form;
    // It came up once and stepped aside, and comes back as it was.
    bool started = false;
    // On the clock that paces the frames, when it was first opened or held back.
    int64_t dueAt = 0;
    // It stepped aside for a press after it had waited its longest, and steps aside no more.
    bool steppedAsideLate = false;
    // It was opened as a click went down or up, or a moment after, and so in answer to it, as the player sees it.
    bool answersAClick = false;
  };
  static bool HasSteppedAsideLate(const List<HeldScreen>& screens);
  static bool HasWaitedLongest(const List<HeldScreen>& screens);
  bool IsFirstGlanceOver() const;
  // Whether a press now may still be one that the hand was already making as the last screens came.
  bool MayTheHandStillBeOnItsWay() const;
  bool IsTheHandOnItsWayFromBefore() const;
  bool IsAnsweringAClick() const;
  void StepAsideForThePress(SurfaceManagerBase& surfaces);
  // The screens that came up a moment ago step aside, unfinished, and wait again before any held back; false when none
  // did.
  bool StepAsideArrived();
  List<Ref<FormBase>> FormsFromDownward(const Ref<FormBase>& position) const;
  const HeldScreen* FindHeld(const Ref<FormBase>& form) const;
  const HeldScreen* FindArrived(const Ref<FormBase>& form) const;
  static const HeldScreen* FindIn(const List<HeldScreen>& screens, const Ref<FormBase>& form);

  int loopCounter_ = 0;
  int lastTopFormId_ = -1;
  List<Ref<FormBase>> tmpStack_;
  List<HeldScreen> heldBack_;
  // The screens that came up last, each within kFirstGlanceMillis of the one before, and when the last came, on the
  // clock that paces the frames.
  List<HeldScreen> arrived_;
  int64_t arrivedAt_ = 0;
  // On the clock that paces the frames, when the hand last pressed or moved over something to press.
  std::optional<int64_t> handBusyAt_;
  // When the pointer last moved, wherever it was, and when a press was last down or let go.
  std::optional<int64_t> handMovedAt_;
  std::optional<int64_t> pressedAt_;
  // The frame, by loopCounter_, in which the hand last pressed or let go.
  std::optional<int> pressedInLoop_;
  // The frame in which the press and release that a stepping aside put off reach their regions.
  std::optional<int> putOffClickInLoop_;
  // That press waits for the paint without the screens, and is then handed on in the dispatch after it.
  enum class PressForScreens { None, Waiting, HandedOn };
  PressForScreens pressForScreens_ = PressForScreens::None;
  // On the clock that paces the frames, when the park's view was first seen gliding by itself, while it does.
  std::optional<int64_t> lookSeenAt_;
  // When the look that was put off first began, until it has glided to its end.
  std::optional<int64_t> lookDueAt_;
  // The look was put off for a press after it had waited its longest, and is put off no more.
  bool lookPutOffLate_ = false;
  std::optional<std::array<int, 2>> lastPointer_;
};

}  // namespace merrow
