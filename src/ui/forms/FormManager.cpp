#include "ui/forms/FormManager.h"

#include <algorithm>
#include <cstdlib>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/text/Language.h"
#include "park/state/AppData.h"
#include "park/systems/PopupSystem.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

Ref<FormManager> instance;

// With MERROW_TRACE_TOUCH set, the error output also tells when a screen that opened by itself comes on top and when it
// steps aside for a press, in the touch lines' form, so that a click can be set beside the screen that it met.
void TraceScreen(const FormBase& form, const char16_t* what) {
  static const bool tracing = std::getenv("MERROW_TRACE_TOUCH") != nullptr;
  if (!tracing) return;
  Log::DebugLog(Concat(u"touch frame ", IApplication::TotalFrames(), u" at ", JSystem::CurrentTimeMillis(), u": ",
                       form.GetTypeName(), u" ", what));
}

}  // namespace

FormManager& FormManager::GetInstance() {
  if (!instance) instance = New<FormManager>();
  return *instance;
}

void FormManager::DestroyInstance() { instance = nullptr; }

FormManager::FormManager() { SetTargetFps(kFramesPerSecond); }

bool FormManager::HasPlayToLose() const {
  const AppData* apdat = AppData::Instance();
  return apdat && apdat->frmGame_ && Forms().Contains(apdat->frmGame_);
}

String FormManager::PlayLostByQuitting() const {
  if (!HasPlayToLose()) return String();
  const String lastSave = AppData::GetInstance().LastSaveTime();
  if (lastSave.IsNullOrEmpty()) {
    return Concat(Language::LT(u"このパークはまだセーブしていません"), u"\n",
                  Language::LT(u"ここまでのプレイはすべて失われます"));
  }
  // The park saves itself as each day starts, under the night's pages: one whose player never saved is told that the
  // save named is that one.
  const bool automatic = AppData::GetInstance().WasLastSaveAutomatic();
  if (AppData::GetInstance().IsParkAsLastSaved()) {
    const String nothingLost(automatic
                                 ? u"パークは一日の始まりに自動でセーブされています（<0>）。失われるプレイはありません"
                                 : u"パークはセーブ済みです（<0>）。失われるプレイはありません");
    return Language::LT(nothingLost, lastSave);
  }
  const String playLost(automatic
                            ? u"一日の始まりの自動セーブ（<0>）より後のプレイは失われ、続きからはそこから始まります"
                            : u"最後のセーブ（<0>）より後のプレイは失われ、続きからはそこから始まります");
  return Language::LT(playLost, lastSave);
}

// The held screens open once this frame's touches have gone where they were aimed, and start in this frame, before the
// next touches come: a screen that starts as a press comes would cancel it.
void FormManager::PreUpdate() {
  FormManagerBase::PreUpdate();
  WatchTheHand();
  OpenHeldScreens();
  WatchTheLook();
  StampFirstMomentOfTop();
}

void FormManager::StampFirstMomentOfTop() {
  const Ref<FormBase> top = GetTopForm();
  if (!top) return;
  const int belowId = std::exchange(lastTopFormId_, top->GetId());
  // The park stops gliding under a screen that opens over it.
  const bool coversPark = belowId == AppData::FORMID_GAME && top->GetId() == AppData::FORMID_SUB;
  if (coversPark && AppData::GetInstance().world_)
    AppData::GetInstance().world_->GetCamera().OnTopFormChangedToSubForm();
  // A screen that has just come up over the park or the debug screen, or that opened by itself over any screen, takes
  // no touch for a moment, so that a finger still on its way to the screen below does not press what the new one shows
  // there. The moment is counted on the clock that paces the frames, which the player cannot wind.
  const Ref<SubForm> opened = As<SubForm>(top);
  if (!opened) return;
  // 0 would stand for none.
  const int64_t now = std::max<int64_t>(JSystem::UptimeMillis(), 1);
  const bool overThePark = belowId == AppData::FORMID_GAME || belowId == AppData::FORMID_DEBUG;
  const bool openedUnasked = std::exchange(opened->isOpenedUnasked_, false);
  if ((opened->type_ == SubForm::TYPE_TALK && overThePark) || openedUnasked) opened->GuardTouchesFrom(now);
  if (openedUnasked) TraceScreen(*opened, u"comes on top by itself");
}

// --- Screens that open by themselves

void FormManager::OpenUnasked(Ref<FormBase> position, Ref<FormBase> form) {
  if (!form) return;
  // Its first moment on top takes no touch, over whatever screen it comes.
  if (const Ref<SubForm> screen = As<SubForm>(form)) screen->isOpenedUnasked_ = true;
  IApplication::RunOnUiThread([&] {
    // Where it would stand now, also once something else has opened above.
    if (!position) position = GetTopForm();
    heldBack_.Add(
        {FormsFromDownward(position), std::move(form), false, JSystem::UptimeMillis(), false, IsAnsweringAClick()});
    OpenHeldScreens();
  });
}

// Notes when the hand last pressed, or moved over something that a press there would press; moving over the open map
// aims at nothing. A click that picked a cell is still at work while the map glides to bring that cell to the middle,
// its name and buttons coming with it: a screen that came over the park then would stop the glide half-way and hide
// what the click did, which shows only once that screen has gone, as if its own closing click had picked the cell.
void FormManager::WatchTheHand() {
  const std::array<int, 2> pointer = Pointer();
  const bool moved = lastPointer_ && *lastPointer_ != pointer;
  lastPointer_ = pointer;
  if (moved) handMovedAt_ = JSystem::UptimeMillis();
  if (IsHandPressing()) {
    pressedInLoop_ = loopCounter_;
    pressedAt_ = JSystem::UptimeMillis();
  }
  if (IsHandPressing() || (moved && IsOverAButton(pointer)) || IsParkGlidingToAPick())
    handBusyAt_ = JSystem::UptimeMillis();
}

// The park's view glides only while the park is on top; under a screen the glide stands where it got to.
bool FormManager::IsParkGlidingToAPick() {
  const AppData* apdat = AppData::Instance();
  // The park on top first: a park that a slot's Continue opens is made on the loader's thread, world_ with it.
  return apdat && apdat->IsTopFormGame() && apdat->world_ && apdat->world_->GetCamera().IsGliding();
}

// The touches that the hand's input of one frame makes reach the forms in the dispatch of the next, before the held
// screens open, and the park reads a soft key that they clicked only in its update after that: a release seen in the
// last frame still has to be read, and so does one that reached its region in the last frame, put off by a screen
// that stepped aside for its press.
bool FormManager::IsClickUnderWay() const {
  const auto wasLastFrame = [this](const std::optional<int>& loop) { return loop && NextCount(*loop) == loopCounter_; };
  return IsHandPressing() || wasLastFrame(pressedInLoop_) || wasLastFrame(putOffClickInLoop_);
}

// In the canvas's pixels, whose rows count down from the top, as the touches are.
std::array<int, 2> FormManager::Pointer() {
  const ScreenPoint mouse = Input::Current().MousePosition();
  return {ToInt(mouse.x), velmo::Window::Current().Height() - ToInt(mouse.y)};
}

bool FormManager::IsOverAButton(const std::array<int, 2>& pointer) {
  SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager();
  return surfaces && surfaces->AnyComponentAt(pointer[0], pointer[1], GameView::IsButton);
}

bool FormManager::IsHandOnAButton() { return IsOverAButton(Pointer()); }

bool FormManager::IsHandPressing() {
  const Input& input = Input::Current();
  return input.GetMouseButton(0) || input.GetMouseButtonUp(0) || input.TouchCount() > 0;
}

bool FormManager::IsHandDown() {
  const Input& input = Input::Current();
  return input.GetMouseButton(0) || input.TouchCount() > 0;
}

bool FormManager::IsHandAtRest() const {
  return !IsHandDown() && (!handBusyAt_ || JSystem::UptimeMillis() - *handBusyAt_ >= kHandSettleMillis);
}

bool FormManager::HasWaitedLongest(const List<HeldScreen>& screens) {
  const int64_t now = JSystem::UptimeMillis();
  return screens.Any([&](const HeldScreen& held) { return now - held.dueAt >= kLongestWaitMillis; });
}

bool FormManager::HasSteppedAsideLate(const List<HeldScreen>& screens) {
  return screens.Any([](const HeldScreen& held) { return held.steppedAsideLate; });
}

// The form itself, then what it stands over, nearest first: the forms under it on the stack, or, for a screen still
// held back, the forms that screen is to stand over.
List<Ref<FormBase>> FormManager::FormsFromDownward(const Ref<FormBase>& position) const {
  List<Ref<FormBase>> downward{position};
  if (const int index = Forms().IndexOf(position); index >= 0) {
    for (int below = index - 1; below >= 0; --below) downward.Add(GetForm(below));
  } else if (const HeldScreen* held = FindHeld(position)) {
    downward.AddRange(held->over);
  }
  return downward;
}

const FormManager::HeldScreen* FormManager::FindHeld(const Ref<FormBase>& form) const { return FindIn(heldBack_, form); }

const FormManager::HeldScreen* FormManager::FindArrived(const Ref<FormBase>& form) const {
  return FindIn(arrived_, form);
}

const FormManager::HeldScreen* FormManager::FindIn(const List<HeldScreen>& screens, const Ref<FormBase>& form) {
  const int index = screens.FindIndex([&](const HeldScreen& held) { return held.form == form; });
  return index >= 0 ? &screens[index] : nullptr;
}

// Each goes above the form that it was to stand over or, once that has closed or is closing, above the nearest one
// under it that stays open, where it would have stood had it opened at once.
void FormManager::OpenHeldScreens() {
  // The quit question stands over the park as it was: nothing comes up by itself behind it.
  if (heldBack_.IsEmpty() || IsQuitQuestionStanding()) return;
  // The glide is the click's own doing and ends within a few frames, however long the screens have waited.
  if (IsParkGlidingToAPick()) return;
  // When the frames come slowly the hand is at rest again before the park has read the click.
  if (IsClickUnderWay() || (!IsHandAtRest() && !HasWaitedLongest(heldBack_))) return;
  // Those that came a moment ago are still in their first glance too.
  if (IsFirstGlanceOver()) arrived_.Clear();
  arrivedAt_ = JSystem::UptimeMillis();
  const auto staysOpen = [&](const Ref<FormBase>& below) { return Forms().Contains(below) && below->CheckUsable(); };
  const List<HeldScreen> opening = std::exchange(heldBack_, {});
  arrived_.AddRange(opening);
  for (const auto& [over, form, started, dueAt, steppedAsideLate, answersAClick] : opening) {
    // One that closed itself while it stood aside stays closed.
    if (started && form->GetProcessMode() == MODE_FINISH) continue;
    const Ref<FormBase> position = over.Find(staysOpen);
    if (started) {
      PutBack(position, form);
    } else {
      Push(position, form);
    }
  }
}

void FormManager::LookBegan() {
  if (HasLookWaitedLongest()) return;
  if (IsHandPressing()) return PutOffTheLook();
  // A look that begins just after a click would seem to be the click's doing: it waits for the hand to rest, as the
  // screens that the park opens by itself do.
  if (!IsHandAtRest()) PutOffTheLook(/*handBusyNow=*/false);
}

// A look that was put off begins again over the park once the hand has rested; one that glides on is timed from the
// first frame that showed it.
void FormManager::WatchTheLook() {
  const AppData& apdat = AppData::GetInstance();
  // While a park loads its world is being made on the loader's thread, and the loading screen is on top.
  if (!apdat.IsTopFormGame() || !apdat.world_) return;
  Camera& camera = apdat.world_->GetCamera();
  // A click that put it off reaches its button first, as it does before a held screen comes.
  const bool clickIsOver = !IsClickUnderWay();
  if (camera.IsMovePutOff() && (IsHandAtRest() || (clickIsOver && HasLookWaitedLongest()))) camera.ResumeMove();
  if (camera.IsMoving()) {
    if (!lookSeenAt_) lookSeenAt_ = JSystem::UptimeMillis();
    return;
  }
  lookSeenAt_.reset();
  if (!camera.IsMovePutOff()) {
    lookDueAt_.reset();
    lookPutOffLate_ = false;
  }
}

// A look that began in this frame's update has not been seen yet.
bool FormManager::IsLookInFirstGlance() const {
  const AppData& apdat = AppData::GetInstance();
  if (!apdat.IsTopFormGame() || !apdat.world_ || !apdat.world_->GetCamera().IsMoving()) return false;
  if (HasLookWaitedLongest() && lookPutOffLate_) return false;
  return !lookSeenAt_ || JSystem::UptimeMillis() - *lookSeenAt_ < kFirstGlanceMillis;
}

bool FormManager::HasLookWaitedLongest() const {
  return lookDueAt_ && JSystem::UptimeMillis() - *lookDueAt_ >= kLongestWaitMillis;
}

void FormManager::PutOffTheLook(bool handBusyNow) {
  lookPutOffLate_ = lookPutOffLate_ || HasLookWaitedLongest();
  AppData::GetInstance().world_->GetCamera().PutOffMove();
  lookSeenAt_.reset();
  const int64_t now = JSystem::UptimeMillis();
  if (!lookDueAt_) lookDueAt_ = now;
  if (handBusyNow) handBusyAt_ = now;
}

void FormManager::TouchesArriving(SurfaceManagerBase& surfaces) {
  const bool waits = pressForScreens_ == PressForScreens::Waiting && surfaces.IsPuttingOffTouches();
  const bool handedOn = pressForScreens_ == PressForScreens::Waiting && !waits;
  pressForScreens_ = waits ? PressForScreens::Waiting : handedOn ? PressForScreens::HandedOn : PressForScreens::None;
  // The press waits for the next dispatch, when the park's buttons and soft keys have been painted again.
  if (surfaces.IsPressRecorded() && IsLookInFirstGlance()) {
    PutOffTheLook();
    surfaces.PutOffTouches();
  }
  if (arrived_.IsEmpty()) return;
  if (HasSteppedAsideLate(arrived_) || (IsFirstGlanceOver() && !MayTheHandStillBeOnItsWay())) {
    arrived_.Clear();
  } else if (surfaces.IsPressRecorded() && FindArrived(GetTopForm())) {
    if (!IsFirstGlanceOver() || IsTheHandOnItsWayFromBefore()) return StepAsideForThePress(surfaces);
    // The screens were seen, and the press is theirs.
    arrived_.Clear();
  }
}

// A screen may come on top, and begin its first moment, some frames after it was opened, and its regions take presses
// only from the paint after that moment: until then a press is not its own.
bool FormManager::IsFirstGlanceOver() const {
  if (JSystem::UptimeMillis() - arrivedAt_ < kFirstGlanceMillis) return false;
  const Ref<SubForm> top = As<SubForm>(GetTopForm());
  return !top || !FindArrived(top) || top->TookTouchesAtLastPaint();
}

// A screen that the park opens as a click is under way, or a moment after it, is that click's doing: the player
// waits for it.
bool FormManager::IsAnsweringAClick() const {
  return IsClickUnderWay() || (pressedAt_ && JSystem::UptimeMillis() - *pressedAt_ < kHandSettleMillis);
}

// The latest that a hand which came to rest within the reaction time can still press as it meant to.
bool FormManager::MayTheHandStillBeOnItsWay() const {
  return JSystem::UptimeMillis() - arrivedAt_ < kReactionMillis + kClickAfterRestMillis;
}

// A pointer that moves on, or comes to rest, only once the screens could have been seen, has been turned to them; one
// that has rested long since was not on its way. Nor is one that has just clicked and waits for what the click brings.
bool FormManager::IsTheHandOnItsWayFromBefore() const {
  if (!handMovedAt_ || arrived_.Any([](const HeldScreen& held) { return held.answersAClick; })) return false;
  const int64_t movedAt = *handMovedAt_;
  const bool movedAsTheyCame = movedAt > arrivedAt_ - kHandSettleMillis && movedAt < arrivedAt_ + kReactionMillis;
  return movedAsTheyCame && JSystem::UptimeMillis() - movedAt < kClickAfterRestMillis;
}

// The screens wait before any that the park opened since, as they came first. The press waits for the next dispatch,
// so that it meets the regions of what they covered, painted once more without them.
void FormManager::StepAsideForThePress(SurfaceManagerBase& surfaces) {
  StepAsideArrived();
  handBusyAt_ = JSystem::UptimeMillis();
  surfaces.PutOffTouches();
  putOffClickInLoop_ = NextCount(loopCounter_);
  pressForScreens_ = PressForScreens::Waiting;
  // A screen that started as the press came forgot it with the other touches under way; it was not aimed at that one.
  Canvas::GetInstance().ResumeForgottenPress();
}

bool FormManager::StepAsideArrived() {
  List<HeldScreen> stepping = std::exchange(arrived_, {});
  stepping.RemoveAll([&](const HeldScreen& held) {
    return !Forms().Contains(held.form) || held.form->GetProcessMode() == MODE_FINISH;
  });
  const bool any = !stepping.IsEmpty();
  const bool late = HasWaitedLongest(stepping);
  for (HeldScreen& held : stepping) {
    held.steppedAsideLate = held.steppedAsideLate || late;
    StepAside(held.form);
    TraceScreen(*held.form, u"steps aside");
    if (const Ref<SubForm> screen = As<SubForm>(held.form)) screen->OnSteppedAside();
    held.started = true;
  }
  stepping.AddRange(std::exchange(heldBack_, {}));
  heldBack_ = std::move(stepping);
  return any;
}

// A screen that the park had begun to open by itself a moment ago is still coming up, half drawn: left standing, the
// question would cover it as it was in the last frame, with its edges showing round the question. It steps aside as
// it would for an early press, and comes back as it was once the question is answered and the hand has rested.
// The park's notices, which slide by themselves, would stand cut by its edge: a frame is painted without them first.
bool FormManager::ClearTheWayForTheQuitQuestion() {
  const bool screensStepAside = !arrived_.IsEmpty() && !IsFirstGlanceOver() && StepAsideArrived();
  return screensStepAside || PopupSystem::WereShownInTheLastFrame();
}

// The quit question stands over the park alone, its figures and keys dimmed under it: a screen over the park, its
// title or frame showing round the question, would read as a second question. Each screen waits behind it as it stood,
// and is drawn again once the question is answered no. Without the park, every screen stays in view.
int FormManager::FormsShownUnderTheQuitQuestion() const {
  const int park = Forms().FindIndex([](const Ref<FormBase>& form) { return form->GetId() == AppData::FORMID_GAME; });
  return park >= 0 ? park + 1 : GetFormsNum();
}

bool FormManager::IsTopTouchSuspended() const {
  const Ref<SubForm> top = As<SubForm>(GetTopForm());
  return top && top->IsTouchSuspended();
}

void FormManager::Updated() {
  AppData::GetInstance().PlaySeFinal();
  if (Config::DEBUG_SLOW && Canvas::GetInstance().CheckKeyState(Canvas::KEY_ASTERISK)) SetTargetFps(1);
  loopCounter_ = NextCount(loopCounter_);
  FormManagerBase::Updated();
}

Ref<SubForm> FormManager::GetSubForm(int type) const {
  for (const Ref<FormBase>& form : Forms()) {
    if (const Ref<SubForm> subForm = As<SubForm>(form); subForm && subForm->type_ == type) return subForm;
  }
  return nullptr;
}

bool FormManager::ExistsFormAmong(int first, int end, const FormTest& test) const {
  for (int i = first; i < end; ++i) {
    const Ref<MyFormBase> form = As<MyFormBase>(GetForm(i));
    if (form && form->IsAlive() && form->CheckDraw() && test(*form)) return true;
  }
  return false;
}

bool FormManager::ExistsFormInFront(const FormBase& form, const FormTest& test) const {
  const int index = Forms().IndexOf(&form);
  return index >= 0 && ExistsFormAmong(index + 1, GetFormsNum(), test);
}

bool FormManager::ExistsFormInBack(const FormBase& form, const FormTest& test) const {
  return ExistsFormAmong(0, Forms().IndexOf(&form), test);
}

bool FormManager::RemoveForm(FormBase& form) {
  try {
    if (Forms().Contains(&form) && form.Finish()) RemoveFormAt(Forms().IndexOf(&form));
  } catch (const Exception& error) {
    ReportSwallowed("FormManager::RemoveForm", error);
  }
  currentForm_ = nullptr;
  return true;
}

void FormManager::DrawBackForm(Graphics& g) {
  if (GetFormsNum() >= 2) GetForm(GetFormsNum() - 2)->Draw(g);
}

}  // namespace merrow
