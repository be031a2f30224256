/*
 * Keeps the stack of forms and leads them from Init to Finish, and passes on events, the back key
 * and the question before quitting. Push and Pop change a form's place or its formProcMode_; the
 * Init or Finish that this calls for follows in ExecuteInitAndFinish, on the calling thread or on
 * a worker. While one of these runs, currentForm_ names its form. A stack change from another
 * thread first makes the frame thread stand still, through the handshake of requestSynchronize_
 * and synchronizing_.
 */
#include "framework/app/FormManagerBase.h"

#include "framework/app/ActionReplay.h"
#include "framework/app/Canvas.h"
#include "framework/app/Dialog.h"
#include "framework/app/DialogForm.h"
#include "framework/app/FormBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/FrameKeeper.h"
#include "framework/base/JThread.h"
#include "framework/base/Profiler.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/WebBox.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

// Leaves the worker a moment to ask again before the frame moves on.
constexpr int kSynchronizeGraceMillis = 10;

Profiler::Controller BeginFormSample(const FormBase& form, const String& suffix) {
  // Returns early so that the sample's name is not built when nobody is profiling.
  if (!Profiler::Enabled()) return Profiler::Controller();
  Profiler::ReadySample();
  return Profiler::BeginSample(form.GetTypeName() + suffix);
}

Ref<Dialog> MakeTerminationDialog() {
  const Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_YESNO, u"確認");
  dialog->SetText(FormManagerBase::QuitQuestion());
  return dialog;
}

// The newest page that fills the screen and has a history of its own.
Ref<WebBox> FindBrowsingWebBox() {
  Ref<WebBox> found;
  for (const auto& [id, box] : WebBox::WebList) {
    if (box && box->Fullscreen && box->IsGree() && !box->IsDispose()) found = box;
  }
  return found;
}

}  // namespace

FormManagerBase::FormManagerBase() { instance_ = this; }

FormManagerBase::~FormManagerBase() {
  // A manager made later has already taken instance_ over, and must not be unregistered by the
  // older one's end.
  if (instance_ == this) instance_ = nullptr;
}

// --- The stack

Ref<FormBase> FormManagerBase::GetTopForm() const { return formStack_.IsEmpty() ? nullptr : formStack_.Last(); }

Ref<FormBase> FormManagerBase::GetDownForm() const { return formStack_.IsEmpty() ? nullptr : formStack_.First(); }

// During an Init or Finish this is the form being served, which need not be the top one.
Ref<FormBase> FormManagerBase::GetCurrentForm() const { return currentForm_ ? currentForm_ : GetTopForm(); }

bool FormManagerBase::CheckUsable(const Ref<FormBase>& form) const { return form->formProcMode_ != MODE_FINISH; }

bool FormManagerBase::Push(Ref<FormBase> position, Ref<FormBase> form, bool before) {
  // While the game is quitting a push is ignored, yet still answered with true.
  if (termination_) return true;
  IApplication::RunOnUiThread([&] { Synchronized([&] { Insert(position, form, before); }); });
  return true;
}

void FormManagerBase::Insert(const Ref<FormBase>& position, const Ref<FormBase>& form, bool before) {
  // A form already on the stack is moved and keeps its mode; a new one starts with Init.
  if (!formStack_.Remove(form)) form->formProcMode_ = MODE_INIT;
  // Looked up after the removal, which may have shifted the indexes. With A, B, C on the stack, D
  // pushed after A lands at index 1. Without a live position the form goes to the top, or to the
  // bottom if `before` is set.
  const int anchor = position && position->IsAlive() ? GetFormIndex(position) : -1;
  if (before) {
    formStack_.Insert(std::max(anchor, 0), form);
  } else {
    formStack_.Insert(anchor < 0 ? formStack_.Count() : anchor + 1, form);
  }
  drawall_ = true;
  // The labels are those of the top form, even when the new one went in below it.
  ShowLabelsOf(*formStack_.Last());
  form->formManager_ = this;
}

bool FormManagerBase::Pop(Ref<FormBase> form) {
  IApplication::RunOnUiThread([&] {
    if (!formStack_.IsEmpty()) Synchronized([&] { MarkFinished(form ? form : formStack_.Last()); });
  });
  return true;
}

// The form stays on the stack until its Finish has answered true; here it is only marked, and the
// form below is made ready.
void FormManagerBase::MarkFinished(Ref<FormBase> form) {
  form->formProcMode_ = MODE_FINISH;
  drawall_ = true;
  if (formStack_.Count() <= 1) return;
  ExposeHighestLive();
}

// Takes the form off the stack without calling its Finish, so that PutBack can return it as it
// was. A form that is not on the stack is ignored.
void FormManagerBase::StepAside(const Ref<FormBase>& form) {
  const int index = GetFormIndex(form);
  if (index < 0) return;
  RemoveFormAt(index);
  drawall_ = true;
  ExposeHighestLive();
}

void FormManagerBase::PutBack(Ref<FormBase> position, Ref<FormBase> form) {
  Push(std::move(position), form);
  // Has to follow the push, which marks the form for Init because it was off the stack; this
  // spares it a second Init.
  form->formProcMode_ = MODE_PREUPDATE;
}

// The highest form that is not finishing shows its soft keys and reads the touches before its next update.
void FormManagerBase::ExposeHighestLive() {
  for (int i = formStack_.Count() - 1; i >= 0; --i) {
    FormBase& exposed = *formStack_[i];
    if (exposed.formProcMode_ == MODE_FINISH) continue;
    ShowLabelsOf(exposed);
    // A form still waiting for its Init keeps that mode, or it would be updated uninitialised.
    if (exposed.formProcMode_ == MODE_DRAW) exposed.formProcMode_ = MODE_PREUPDATE;
    return;
  }
}

bool FormManagerBase::ChangeCurrentForm(Ref<FormBase> form, bool async) {
  if (termination_) return true;
  if (!form->GetTypeName().Contains(u"Boot")) ActionReplay::Start(*form);
  Synchronized([&] {
    asyncChange_ = async;
    // Asked before the removal, since the current form may simply be the top of the stack.
    const bool wasCurrent = form == GetCurrentForm();
    const bool wasOnStack = formStack_.Remove(form);
    // The form itself is already off the stack here, so it escapes being marked.
    for (const Ref<FormBase>& other : formStack_) other->formProcMode_ = MODE_FINISH;
    // A new form, or the current one chosen again, goes through Push and so gets a fresh Init. One
    // from further down returns to the top with its mode and contents kept.
    if (!wasOnStack || wasCurrent) {
      Push(form);
    } else {
      formStack_.Add(form);
      form->RefreshSoftLabel();
      ShowLabelsOf(*form);
    }
    RestoreGameState(form);
  });
  return true;
}

void FormManagerBase::RestoreGameState(const Ref<FormBase>& form) {
  VelmoBase* service = VelmoBase::TryGetInstance();
  // Forgets forms that no longer exist, before the search for this one.
  formIsGame_.RemoveAll([](const auto& entry) { return !entry.first; });
  const int known = formIsGame_.FindIndex([&](const auto& entry) { return entry.first == form; });
  if (known < 0) {
    // The first time a form is shown, the service's present state is noted for it; when the form
    // comes back, that state is restored. Without a service, false is noted.
    formIsGame_.Add({form, service && service->GetGameState()});
  } else if (service) {
    service->SetGameState(formIsGame_[known].second);
  }
}

bool FormManagerBase::RemoveAllForms() {
  IApplication::RunOnUiThread([&] {
    for (const Ref<FormBase>& form : formStack_) {
      // Dialog forms stay, so a message can outlast the screens around it.
      if (!As<DialogForm>(form)) form->formProcMode_ = MODE_FINISH;
    }
  });
  return true;
}

bool FormManagerBase::RemoveAllDialogs() {
  // Goes down from the top and stops at the first main window; the bottom form is left alone. Pop
  // merely marks the forms, so the indexes hold during the loop.
  for (int i = formStack_.Count() - 1; i >= 1 && !formStack_[i]->CheckMainWindow(); --i) formStack_[i]->Pop();
  return true;
}

bool FormManagerBase::MoveToTop(Ref<FormBase> form) {
  // Meant for a form already on the stack: unlike Insert, this sets neither its mode nor its
  // manager.
  formStack_.Remove(form);
  formStack_.Add(form);
  ShowReorderedStack();
  return true;
}

bool FormManagerBase::MoveToDown(Ref<FormBase> form) {
  formStack_.Remove(form);
  formStack_.Insert(0, form);
  ShowReorderedStack();
  return true;
}

void FormManagerBase::ShowReorderedStack() {
  ShowLabelsOf(*formStack_.Last());
  drawall_ = true;
  softlabel_ = false;
}

void FormManagerBase::RemoveFormAt(int index) { FrameKeeper::Keep(formStack_.TakeAt(index)); }

void FormManagerBase::ShowLabelsOf(const FormBase& form) {
  Canvas::GetInstance().SetSoftLabel(form.leftSoftLabel_, form.rightSoftLabel_, form.softLabel3_, form.softLabel4_);
}

// --- Init and Finish

bool FormManagerBase::CheckInitOrFinish() const {
  return formStack_.Any(
      [](const Ref<FormBase>& form) { return form->formProcMode_ == MODE_INIT || form->formProcMode_ == MODE_FINISH; });
}

void FormManagerBase::ExecuteInitAndFinish() {
  // While the worker is busy with the forms, nothing else may initialise or finish them.
  if (asyncThread_) return;
  // A failure on the worker surfaces here, once, on the thread that runs the frames' passes.
  if (asyncException_) std::rethrow_exception(std::exchange(asyncException_, nullptr));
  // The request for a worker counts for a single pass.
  if (std::exchange(asyncChange_, false)) {
    StartAsyncChange();
  } else {
    RunInitAndFinishPass();
  }
}

// It may run on a worker. Only the forms' own methods do so then; the stack is always touched on the main thread.
void FormManagerBase::RunInitAndFinishPass() {
  const auto count = [&] { return IApplication::RunOnUiThread([&] { return formStack_.Count(); }); };
  // Forms finish from the top down before others initialise from the bottom up. The count is read
  // anew in the second loop, so a form that an Init pushes on top gets its own Init in the same
  // pass.
  for (int i = count() - 1; i >= 0; --i) AdvanceFormAt(i, MODE_FINISH);
  for (int i = 0; i < count(); ++i) AdvanceFormAt(i, MODE_INIT);
}

// Calls Init or Finish when the form at the index is in that mode.
void FormManagerBase::AdvanceFormAt(int index, int mode) {
  const Ref<FormBase> form = IApplication::RunOnUiThread([&]() -> Ref<FormBase> {
    // The stack may have shrunk since the index was chosen, as a Finish can change it.
    if (index >= formStack_.Count() || formStack_[index]->formProcMode_ != mode) return nullptr;
    return currentForm_ = formStack_[index];
  });
  if (!form) return;

  const bool finishing = mode == MODE_FINISH;
  bool done = false;
  try {
    // Called outside the main-thread blocks, so on a worker the stack may change meanwhile; mode
    // and place are therefore checked again afterwards.
    done = DoMethod(*form, finishing ? CallMethodType::Finish : CallMethodType::Init);
  } catch (const std::exception&) {
    // Otherwise GetCurrentForm would go on naming the form that failed.
    IApplication::RunOnUiThread([&] { currentForm_ = nullptr; });
    throw;
  }

  IApplication::RunOnUiThread([&] {
    // The mode stays as it is after a false, so the next pass calls the same method again.
    if (!done) {
      WarnOnce(*form, finishing ? String(u"Finish") : String(u"Init"));
    } else if (form->formProcMode_ == mode && !finishing) {
      // Reached only if the mode is still the initialising one; an Init that popped its own form
      // has set MODE_FINISH, which must survive.
      form->formProcMode_ = MODE_PREUPDATE;
    } else if (form->formProcMode_ == mode && formStack_.Contains(form)) {
      // Its Finish may have moved it.
      RemoveFormAt(GetFormIndex(form));
    }
    CleanUpAfterLifecycleCall();
  });
}

// What was pressed or registered for one form must not act on the next.
void FormManagerBase::CleanUpAfterLifecycleCall() {
  currentForm_ = nullptr;
  if (SurfaceManagerBase* surfaces = FindSurfaceManager()) {
    for (const Ref<SurfaceBase>& surface : surfaces->GetSurfaceList()) {
      if (surface->IsGameSurface()) surface->ClearTouchComponent();
    }
  }
  Canvas::GetInstance().ClearKeyBuffer();
}

void FormManagerBase::WarnOnce(const FormBase& form, const String& methodName) {
  // One warning for the manager's whole life, whichever form caused it, since a form may answer
  // false in many passes running.
  if (std::exchange(warning_, true)) return;
  ShowShortToast(Concat(form.ToString(), u" の ", methodName, u"() で false が返されました。"));
}

void FormManagerBase::StartAsyncChange() {
  asyncBeginTime_ = 0;
  // The captured reference keeps the manager alive as long as the worker runs. The thread is
  // stored before it starts, so the reset at its end cannot come before the assignment.
  asyncThread_ = New<JThread>([self = Ref(this)] {
    std::exception_ptr failure;
    try {
      self->RunInitAndFinishPass();
    } catch (const ThreadInterruptedException&) {
      // StopAsyncThread has already let go of the thread, so there is nothing to report or reset.
      return;
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
    IApplication::RunOnUiThread(
        [self, failure = std::move(failure)] {
          // The failure is stored before asyncThread_ is cleared, because ExecuteInitAndFinish
          // looks for it as soon as no worker is left.
          self->asyncException_ = failure;
          self->asyncThread_ = nullptr;
        },
        false);
  });
  asyncThread_->Start();
}

void FormManagerBase::StopAsyncThread() {
  if (const Ref<JThread> worker = std::exchange(asyncThread_, nullptr)) worker->Interrupt();
}

bool FormManagerBase::DoMethod(FormBase& form, CallMethodType method, Graphics* g) {
  switch (method) {
    case CallMethodType::Init:
      return form.Init();
    case CallMethodType::Update: {
      const auto sample = BeginFormSample(form, u".Update");
      form.updated_ = true;
      return form.Update();
    }
    case CallMethodType::Draw: {
      const auto sample = BeginFormSample(form, u".Draw");
      form.Draw(Require(g));
      return true;
    }
    case CallMethodType::Resume:
      return form.Resume();
    case CallMethodType::Suspend:
      form.Suspend();
      return true;
    case CallMethodType::Finish:
      return form.Finish();
  }
  return true;
}

void FormManagerBase::Resume() {
  resume_ = true;
  if (SurfaceManagerBase* surfaces = FindSurfaceManager()) surfaces->ClearTouchComponent();
  Canvas::GetInstance().ClearKeyBuffer();
}

// The print form is not on the stack, so no pass serves it: its Finish and Init are called right
// here, once, and their answers are ignored.
void FormManagerBase::SetPrintForm(Ref<FormBase> form) {
  if (printForm_) {
    FrameKeeper::Keep(printForm_);
    DoMethod(*printForm_, CallMethodType::Finish);
  }
  printForm_ = std::move(form);
  if (printForm_) DoMethod(*printForm_, CallMethodType::Init);
}

// --- Events and the back key

bool FormManagerBase::OfferToLiveForms(const std::function<bool(FormBase&)>& takes) {
  // Offers from the top down until a form takes it. The call may change the stack: if it shrinks
  // from six forms to two at index 5, the next index is min(5, 2) - 1 = 1.
  for (int i = formStack_.Count() - 1; i >= 0; i = std::min(i, formStack_.Count()) - 1) {
    const Ref<FormBase> form = formStack_[i];
    if (form->IsAlive() && takes(*form)) return true;
  }
  return false;
}

void FormManagerBase::ProcessEvent(const AppEvent& evt) {
  // The exit event goes out once; repeats are dropped.
  if (evt.Type == AppEventType::Exit && std::exchange(notifiedExitEvent_, true)) return;
  OnProcessEvent(evt);
  OfferToLiveForms([&](FormBase& form) { return form.ProcessEvent(evt); });
}

void FormManagerBase::ProcessEvent(AppEventType type, List<String> args) {
  if (FormManagerBase* manager = IApplication::FindFormManager())
    manager->ProcessEvent(AppEvent(type, std::move(args)));
}

// A browsing web page gets the key first, then the live forms from the top down. The quit question
// comes up only if none of them kept the key and `terminate` is set. True means that a form went
// back a step on itself.
bool FormManagerBase::ProcessBackKey(bool terminate) {
  if (const Ref<WebBox> box = FindBrowsingWebBox()) {
    box->Back();
    return false;
  }
  FormBase::BackKeyUse use = FormBase::BackKeyUse::Passed;
  OfferToLiveForms([&use](FormBase& form) {
    use = form.ProcessBackKey();
    return use != FormBase::BackKeyUse::Passed;
  });
  if (use == FormBase::BackKeyUse::Passed && terminate) ShowTerminationDialog();
  return use == FormBase::BackKeyUse::SteppedBack;
}

String FormManagerBase::QuitQuestion() {
  const String question = Language::LT(u"ゲームを終了します");
  const String lost = instance_ ? instance_->PlayLostByQuitting() : String();
  return lost.IsNullOrEmpty() ? question : Concat(question, u"<br>", lost);
}

void FormManagerBase::ShowTerminationDialog() {
  showTerminationDialog_ = true;
  paintedForTheQuitQuestion_ = false;
  // The question is merely requested at this point; askingToQuit_ is raised later, when it is put
  // to the player.
  Deactivate();
}

bool FormManagerBase::AskBeforeClosing() {
  // Once quitting has been confirmed, closing must not raise the question again.
  if (termination_ || !HasPlayToLose()) return false;
  if (!askingToQuit_ && !showTerminationDialog_) ShowTerminationDialog();
  return true;
}

bool FormManagerBase::DoTerminationDialog() {
  askingToQuit_ = true;
  // Lowers the flag even if showing the dialog throws.
  const ScopeGuard answered([this] { askingToQuit_ = false; });
  // Needs the device's dialog: with Config::GUI_DIALOG the call returns kNoAnswer at once, which
  // counts as no. ShowTerminationForm gets its answer by callback and works with either.
  return MakeTerminationDialog()->ShowSelection() == Dialog::BUTTON_YES;
}

void FormManagerBase::ShowTerminationForm() {
  askingToQuit_ = true;
  // A weak reference, because the manager may be gone by the time the player answers.
  MakeTerminationDialog()->Show([self = WeakRef(this)](int answer) {
    if (!self) return;
    self->askingToQuit_ = false;
    if (answer == Dialog::BUTTON_YES) self->ConfirmExit();
  });
}

void FormManagerBase::ConfirmExit() {
  // Sent before the forms are marked as finishing, since events reach live forms only. After that
  // termination_ turns away further pushes.
  ProcessEvent(AppEvent(AppEventType::Exit));
  termination_ = true;
  RemoveAllForms();
}

// --- Holding and pausing

void FormManagerBase::Deactivate() { endUpdateForm_ = nullptr; }

void FormManagerBase::SetWait(int frames) {
  wait_ = frames;
  waitForm_ = GetCurrentForm();
}

void FormManagerBase::ProcWait() {
  // After SetWait(3) the first two calls just count down and the third ends the wait; with no wait
  // set, nothing happens.
  if (wait_ < 1 || --wait_ > 0) return;
  OnWaitFinished();
  ExecuteInitAndFinish();
}

Ref<FormBase> FormManagerBase::GetWaitForm() const { return IsWait() ? waitForm_.Lock() : nullptr; }

void FormManagerBase::SetPause(bool pause) {
  pause_ = pause;
  if (!pause) return;
  if (ActionReplay::mode_ != ActionReplay::Modes::Play) pauseToast_ = true;
  Deactivate();
}

void FormManagerBase::FrameAdvance() {
  if (!pause_) return;
  frameAdvance_ = true;
  pause_ = false;
}

void FormManagerBase::SetSlow(bool slow) {
  // Slow motion can be switched on in debug builds only, but switched off anywhere.
  if (slow && !Config::DEBUG) return;
  slow_ = slow;
  slowCount_ = 0;
}

// --- Synchronising with the frame thread

void FormManagerBase::Synchronized(const std::function<void()>& change) {
  const std::thread::id frameThread = thread_;
  // Without a frame thread there is nobody to wait for, and on the frame thread itself waiting
  // would never end.
  if (frameThread == std::thread::id() || frameThread == std::this_thread::get_id()) return change();
  BeginSynchronize();
  const ScopeGuard end([this] { EndSynchronize(); });
  change();
}

// The caller that turns requestSynchronize_ from false to true owns the request, and others wait
// their turn. Waiting for synchronizing_ to fall first keeps a new request from mistaking the
// previous stop for its own.
void FormManagerBase::BeginSynchronize() {
  const auto nap = [] {
    try {
      JThread::Sleep(1);
    } catch (const ThreadInterruptedException&) {
      // The change has to be made all the same.
    }
  };
  while (synchronizing_ || requestSynchronize_.exchange(true)) nap();
  // If the wait is broken off by an exception, the request is withdrawn, or the frame thread would
  // stay parked.
  ScopeGuard withdraw([this] { EndSynchronize(); });
  while (!synchronizing_) nap();
  withdraw.Dismiss();
}

// The frame thread's half of the handshake: it reports that it stands still, and runs main-thread
// work until the request is gone.
void FormManagerBase::ParkWhileSynchronizing() {
  while (requestSynchronize_) {
    synchronizing_ = true;
    // The worker's change may itself need the main thread.
    while (requestSynchronize_) {
      IApplication::ExecuteUIMethods();
      SleepThroughAbort(1);
    }
    // Lowered before the pause below, because the next worker cannot make its request until it
    // sees this.
    synchronizing_ = false;
    JThread::Yield();
    SleepThroughAbort(kSynchronizeGraceMillis);
  }
}

}  // namespace velmo
