#include <atomic>
#include <tuple>

#include "framework/app/Dialog.h"
#include "framework/app/DialogForm.h"
#include "framework/app/LibraryFormBase.h"
#include "framework/app/TouchComponent.h"
#include "framework/base/JThread.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/services/WindowPanels.h"
#include "support/AppFixture.h"

namespace velmo {
namespace {

class FormStackTest : public AppFixture {};

TEST_F(FormStackTest, FormsInitialiseUpwardsAndFinishDownwards) {
  const auto a = MakeForm("a"), b = MakeForm("b");
  forms->Push(b);
  form->Push(a);
  EXPECT_EQ(TraceFrame(), "Init:a Init:b Update:b Draw:main Draw:a Draw:b ");

  forms->Push(a);
  EXPECT_EQ(TraceFrame(), "Update:a Draw:main Draw:b Draw:a ");
  forms->ChangeCurrentForm(form);
  EXPECT_EQ(TraceFrame(), "Finish:a Finish:b Update:main Draw:main ");
  forms->ChangeCurrentForm(form);
  EXPECT_EQ(TraceFrame(), "Init:main Update:main Draw:main ");
}

// A push goes above a live position and to the top otherwise; a pop shows the soft keys of the highest form that
// stays; clearing the stack spares the dialogs, and clearing the dialogs spares the bottom form.
TEST_F(FormStackTest, PushesAndPopsPlaceTheFormsAndTheirSoftKeys) {
  struct Overlay : TraceForm {
    using TraceForm::TraceForm;
    bool CheckMainWindow() override { return false; }
  };
  const auto a = MakeForm("a"), b = MakeForm("b"), c = MakeForm("c"), d = MakeForm("d");
  forms->Push(a);
  forms->Push(b);
  Step();
  const auto order = [&] {
    List<FormBase*> stack;
    for (const Ref<FormBase>& f : forms->Forms()) stack.Add(f.Get());
    return stack;
  };

  // c is new and not yet initialised, so d does not go above it.
  forms->Push(c);
  forms->Push(c, d);
  EXPECT_EQ(order(), (List<FormBase*>{form.Get(), a.Get(), b.Get(), c.Get(), d.Get()}));
  forms->Push(a, d);
  EXPECT_EQ(order(), (List<FormBase*>{form.Get(), a.Get(), d.Get(), b.Get(), c.Get()}));
  forms->Push(nullptr, d, true);
  EXPECT_EQ(order(), (List<FormBase*>{d.Get(), form.Get(), a.Get(), b.Get(), c.Get()}));
  EXPECT_EQ(d->GetProcessMode(), FormManagerBase::MODE_INIT) << "a form moved before it was initialised";
  Step();
  for (const auto& [f, label] : {std::pair{a, u"A"}, std::pair{b, u"B"}, std::pair{c, u"C"}})
    f->SetSoftLabel(u"", String(label));

  // A finishing form is no anchor either.
  forms->Pop(b);
  forms->Push(b, d);
  EXPECT_EQ(order().Last(), d.Get());
  forms->Pop(d);
  forms->Pop(c);
  Step();
  EXPECT_EQ(canvas().GetSoftLabelR(), u"A") << "the keys of a finishing form show after the pop";
  EXPECT_EQ(order(), (List<FormBase*>{form.Get(), a.Get()}));

  const auto dialog = New<DialogForm>(Dialog::DIALOG_INFO, u"", u"", nullptr, false);
  const auto over = New<Overlay>("over", trace), bottom = New<Overlay>("bottom", trace);
  forms->Push(dialog);
  forms->Push(over);
  Step();
  forms->RemoveAllForms();
  Step();
  EXPECT_EQ(order(), (List<FormBase*>{dialog.Get()}));
  forms->Pop();
  forms->Pop();
  forms->Push(bottom);
  forms->Push(a);
  forms->Push(over);
  Step();
  forms->RemoveAllDialogs();
  Step();
  EXPECT_EQ(order(), (List<FormBase*>{bottom.Get(), a.Get()})) << "only the windows above the last main one go";
  forms->ChangeCurrentForm(over);
  forms->Push(bottom);
  Step();
  forms->RemoveAllDialogs();
  Step();
  EXPECT_EQ(order(), (List<FormBase*>{over.Get()})) << "the bottom form is never popped";
}

// A form whose Finish or Init fails is asked again in the next frame, and the player is told once; the exit event
// reaches the forms once.
TEST_F(FormStackTest, AFailedFinishOrInitIsTriedAgainAndTheExitIsToldOnce) {
  struct Refusing : TraceForm {
    using TraceForm::TraceForm;
    bool Init() override { return TraceForm::Init() && initOk; }
    bool Finish() override { return TraceForm::Finish() && finishOk; }
    bool initOk = true;
    bool finishOk = false;
  };
  const auto stubborn = New<Refusing>("stubborn", trace);
  forms->Push(stubborn);
  Step();
  forms->Pop(stubborn);
  // Asked before and after the exit question, and the form under it waits.
  EXPECT_EQ(TraceFrame(), "Finish:stubborn Finish:stubborn Draw:main ");
  EXPECT_EQ(TraceFrame(), "Finish:stubborn Finish:stubborn Draw:main ");
  EXPECT_EQ(stubborn->GetProcessMode(), FormManagerBase::MODE_FINISH);
  EXPECT_NE(String(WindowPanels::GetInstance().Toast()).IndexOf(u"Finish() で false"), -1);
  stubborn->finishOk = true;
  EXPECT_EQ(TraceFrame(), "Finish:stubborn Update:main Draw:main ");
  EXPECT_EQ(forms->GetFormsNum(), 1);

  const auto late = New<Refusing>("late", trace);
  late->initOk = false;
  forms->Push(late);
  EXPECT_EQ(TraceFrame(), "Init:late Init:late Draw:main ");
  late->initOk = true;
  EXPECT_EQ(TraceFrame(), "Init:late Update:late Draw:main Draw:late ");

  trace.clear();
  FormManagerBase::ProcessEvent(AppEventType::Exit);
  FormManagerBase::ProcessEvent(AppEventType::Exit);
  FormManagerBase::ProcessEvent(AppEventType::Resume);
  EXPECT_EQ(trace, "Event3:late Event3:main Event4:late Event4:main ");
}

TEST_F(FormStackTest, AFormThatPopsItselfLivesToTheEndOfTheFrame) {
  WeakRef<TraceForm> dialog;
  {
    const auto made = MakeForm("dialog");
    dialog = made;
    made->onInit = [&] { dialog->SetSoftLabel(u"", u"Back"); };
    forms->Push(made);
  }
  Step();
  EXPECT_EQ(canvas().GetSoftLabelR(), u"Back");
  dialog->onUpdate = [&] { dialog->Pop(); };
  form->onDraw = [&] { EXPECT_TRUE(dialog); };
  EXPECT_EQ(TraceFrame(), "Update:dialog Finish:dialog Update:main Draw:main ");
  EXPECT_FALSE(dialog);
  EXPECT_EQ(canvas().GetSoftLabelR(), u"");
}

TEST_F(FormStackTest, AFormClosedByTheBackKeyStaysClosed) {
  struct Closing : TraceForm {
    using TraceForm::TraceForm;
    BackKeyUse ProcessBackKey() override { return Pop() ? BackKeyUse::Kept : BackKeyUse::Passed; }
  };
  forms->Push(New<Closing>("top", trace));
  Step();
  window.Stroke(KeyCode::Escape);
  EXPECT_EQ(TraceFrame(), "Finish:top Update:main Draw:main ");
}

// A form that listens to one key in its update, and to the back key as it comes. What it does with the key is up to
// the test; it counts the frames in which it heard it.
class KeyForm : public TraceForm {
 public:
  KeyForm(std::string name, std::string& trace, int key) : TraceForm(std::move(name), trace), key_(key) {
    onUpdate = [this] {
      Canvas& canvas = Canvas::GetInstance();
      if (canvas.CheckKeyPulse(key_) || (key_ != Canvas::KEY_BACK && canvas.CheckKeyRepeat(key_))) Hear();
    };
  }
  BackKeyUse ProcessBackKey() override {
    if (key_ == Canvas::KEY_BACK) Hear();
    return BackKeyUse::Kept;
  }

  std::function<void(KeyForm&)> onKey;
  int heard = 0;

 private:
  void Hear() {
    ++heard;
    if (onKey) onKey(*this);
  }

  int key_;
};

// A key acts on the form that was on top when it went down, and there only. The form that comes to the top because of
// it, whether the key closed the one above, opened it or brought it back up, hears neither the press nor its repeats
// while the key is held, nor, for a pad button, its release. Let go and pressed anew, the key is the new form's.
TEST_F(FormStackTest, AKeyThatChangesTheTopFormDoesNotReachTheNextOne) {
  constexpr int kHeldFrames = 40;
  const std::tuple<const char*, KeyCode, int> keys[] = {{"Enter", KeyCode::Return, Canvas::KEY_SELECT},
                                                        {"Space", KeyCode::Space, Canvas::KEY_SELECT},
                                                        {"Escape", KeyCode::Escape, Canvas::KEY_BACK},
                                                        {"pad A", KeyCode::PadButton0, Canvas::KEY_A}};
  for (const auto& [name, code, key] : keys) {
    SCOPED_TRACE(name);
    const ScopedValue pad(Config::JOYSTICK_ENABLE, code == KeyCode::PadButton0);
    const auto below = New<KeyForm>("below", trace, key), above = New<KeyForm>("above", trace, key);
    const auto holdAndPressAgain = [&, code = code](const KeyForm& next, const char* change) {
      window.Press(code);
      Step(kHeldFrames);
      EXPECT_TRUE(forms->GetTopForm().Get() == &next) << "the key did not " << change << " the form above";
      EXPECT_EQ(next.heard, 0) << "the key that " << change << " the form above reached the next one as well";
      window.Release(code);
      Step(2);
      window.Stroke(code);
      Step(2);
      EXPECT_GE(next.heard, 1) << "the key pressed anew did not reach the form on top";
    };

    above->onKey = [](KeyForm& self) { self.Pop(); };
    forms->Push(below);
    forms->Push(above);
    Step(2);
    holdAndPressAgain(*below, "closed");

    below->heard = 0;
    below->onKey = [&](KeyForm&) {
      if (forms->GetTopForm().Get() == below.Get()) forms->Push(above);
    };
    above->onKey = nullptr;
    above->heard = 0;
    holdAndPressAgain(*above, "opened");

    // Pushed again, a form that is still on the stack comes to the top without starting anew.
    above->onKey = [&](KeyForm&) {
      if (forms->GetTopForm().Get() == above.Get()) forms->Push(below);
    };
    below->onKey = nullptr;
    below->heard = 0;
    holdAndPressAgain(*below, "brought back");
    forms->ChangeCurrentForm(form);
    Step(2);
  }
}

TEST_F(FormStackTest, RatesPausesAndHoldsDecideTheNumberOfUpdates) {
  int updates = 0;
  form->onUpdate = [&] { ++updates; };
  const auto count = [&](int frames) {
    updates = 0;
    Step(frames);
    return updates;
  };
  forms->SetPause(true);
  EXPECT_EQ(count(3), 0);
  forms->FrameAdvance();
  EXPECT_EQ(count(3), 1);
  forms->SetPause(false);
  forms->SetWait(3);
  EXPECT_EQ(count(3), 1);

  form->SetFrameRate(true);
  clock.AdvanceMillis(200);
  EXPECT_EQ(count(1), 2);
  clock.AdvanceMillis(2000);
  EXPECT_EQ(count(1), 1);
}

TEST_F(FormStackTest, AFailedDrawIsReportedAndTheNextFrameRuns) {
  int reports = 0;
  SetSwallowedHandler([&](const char*, const std::exception&) { ++reports; });
  form->onDraw = [] { throw Exception(u"broken"); };
  Step();
  EXPECT_EQ(TraceFrame(), "Update:main Draw:main ");
  EXPECT_EQ(reports, 2);
}

TEST_F(FormStackTest, AnAsynchronousChangeInitialisesOnAWorkerBehindTheLoadingScreen) {
  struct Slow : FormBase {
    Slow() : FormBase(0) {}
    bool Init() override {
      EXPECT_FALSE(IApplication::CheckUiThread());
      while (!loadingShown) JThread::Sleep(1);
      return true;
    }
    std::atomic<bool> loadingShown = false;
  };
  const auto next = New<Slow>();
  forms->SetAsyncMethod([&](Graphics&, int64_t) { next->loadingShown = true; });
  forms->ChangeCurrentForm(next, true);
  EXPECT_EQ(forms->GetTargetFps(), 120);
  StepUntil([&] { return next->updated_; });
  EXPECT_EQ(forms->GetFormsNum(), 1);
}

TEST_F(FormStackTest, AWorkerCanChangeTheFormAndHoldTheUpdate) {
  const auto next = MakeForm("next");
  std::atomic<bool> done = false;
  New<JThread>([&] {
    forms->LockUpdate();
    IApplication::RunOnUiThread([] {});
    forms->UnlockUpdate();
    forms->ChangeCurrentForm(next);
    done = true;
  })->Start();
  StepUntil([&] { return done && next->IsAlive(); });
  EXPECT_EQ(forms->GetFormsNum(), 1);
}

TEST(LibraryFormTest, TouchValuesCarryASignedNumberBelowTheirType) {
  const auto form = New<LibraryFormBase>(0);
  LibraryFormBase::Set(*form, 0x2FFFF, *New<TouchComponent>());
  EXPECT_EQ(LibraryFormBase::Get(*form, LibraryFormBase::VALUE_SELECT), -1);
  EXPECT_EQ(LibraryFormBase::Join(2, -1), 0x2FFFF);
  EXPECT_EQ(LibraryFormBase::Join(LibraryFormBase::VALUE_SELECT, 7), 0x20007);
}

}  // namespace
}  // namespace velmo
