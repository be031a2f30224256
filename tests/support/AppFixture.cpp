/*
 * Runs a test application against the headless window and stepped clock that the fixture installs.
 * SetUp launches it with one view and one form, and from then on frames advance only when a test
 * steps them. Forms append their lifecycle calls to the fixture's shared trace, which TraceFrame
 * narrows to a single frame.
 */
#include "support/AppFixture.h"

#include "framework/app/MotionEvent.h"
#include "framework/app/SurfaceManagerBase.h"
#include "platform/RealTimePace.h"

namespace velmo {
namespace {

// The canvas ignores fingers in the first frames.
constexpr int kSettlingFrames = 12;

class TestSurfaces : public SurfaceManagerBase {
 public:
  void AdjustSurfaceLayout() override {
    GetSurfaceList().First()->SetSize(IApplication::GetWidth(), IApplication::GetHeight());
  }
  void DrawComponents(Graphics&) override {}
};

class TestApplication : public IApplication {
 public:
  TestApplication(Ref<SurfaceBase> view, Ref<FormBase> first) : view_(view), first_(first) { Init(*this); }

 private:
  void OnCreate() override {
    SetViewport(240, 265);
    const Ref<TestSurfaces> surfaces = New<TestSurfaces>();
    surfaces->GetSurfaceList().Add(view_);
    Canvas::GetInstance().SetSurfaceManager(surfaces);
    GetFormManager()->SetTargetFps(30);
    GetFormManager()->ChangeCurrentForm(first_);
  }
  void OnUpdate() override {
    GetFormManager()->Execute();
    // Read after the forms have run, so a rate they change reaches the platform in the same
    // update.
    Platform::Current().SetTargetFrameRate(GetFormManager()->GetTargetFps());
  }
  void OnDraw() override { GetFormManager()->OnDraw(); }

  Ref<SurfaceBase> view_;
  Ref<FormBase> first_;
};

}  // namespace

bool TraceForm::Note(const std::string& call, const std::function<void()>& action) {
  trace_ += call + ":" + name_ + " ";
  // Runs a copy, so an action may replace or clear its own callback while it executes.
  if (const auto copy = action) copy();
  return true;
}

void TestGameView::OnTouchEvent(TouchEvent& e) {
  if (onTouch) onTouch(e);
}

void TestGameView::OnReceiveTouchEvent(const MotionEvent& evt) {
  actions.Add(evt.GetAction());
  SurfaceBase::OnReceiveTouchEvent(evt);
}

void AppFixture::SetUp() {
  view = New<TestGameView>();
  app = New<TestApplication>(view, form);
  Platform::Current().Launch(*app);
  running_ = true;
  Step(kSettlingFrames);
  // Drops the launch and settling entries, so a test starts with an empty trace.
  trace.clear();
}

void AppFixture::TearDown() {
  Quit();
  app = nullptr;
  Window::Install(nullptr);
  Clock::Install(nullptr);
}

void AppFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) Platform::Current().Step();
}

void AppFixture::StepUntil(const std::function<bool()>& condition) {
  const RealTimePace pace(clock);
  while (!condition()) {
    // A failed assertion leaves only this function; the calling test carries on.
    ASSERT_LT(pace.ClockTimePassed(), kWorkPatience) << "the condition never came true";
    Step();
    pace.Hold();
  }
}

void AppFixture::Quit() {
  // Clears the flag first, so TearDown shuts nothing down again after a test has quit itself.
  if (std::exchange(running_, false)) Platform::Current().Shutdown();
}

std::string AppFixture::TraceFrame() {
  trace.clear();
  Step();
  return trace;
}

}  // namespace velmo
