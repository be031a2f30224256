#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/SurfaceBase.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindow.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace velmo {

// A form that writes its lifecycle into a shared trace, as "Init:a Update:a ".
class TraceForm : public FormBase {
 public:
  TraceForm(std::string name, std::string& trace) : FormBase(0), name_(std::move(name)), trace_(trace) {}

  bool Init() override { return Note("Init", onInit); }
  bool Update() override { return Note("Update", onUpdate); }
  void Draw(Graphics&) override { Note("Draw", onDraw); }
  bool Finish() override { return Note("Finish", nullptr); }
  bool ProcessEvent(const AppEvent& evt) override {
    return !Note("Event" + std::to_string(Ordinal(evt.Type)), nullptr);
  }

  std::function<void()> onInit;
  std::function<void()> onUpdate;
  std::function<void()> onDraw;

 private:
  bool Note(const std::string& call, const std::function<void()>& action);

  std::string name_;
  std::string& trace_;
};

// The one surface of the test application. It covers the window at 100 % and draws the forms.
class TestGameView : public SurfaceBase {
 public:
  void Draw(Graphics& g) override { FormManagerBase::GetInstance().Draw(g); }
  void OnTouchEvent(TouchEvent& e) override;
  void OnReceiveTouchEvent(const MotionEvent& evt) override;
  void RotateClear() override {}
  bool IsGameSurface() override { return true; }
  int GetMouseWheelMode() override { return wheelMode; }

  int wheelMode = 0;
  // The actions of the raw events received.
  List<int> actions;
  std::function<void(TouchEvent&)> onTouch;
};

// A running application with one form, in a headless window, on a stepped clock and with a folder of its own.
class AppFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Step(int frames = 1);
  // For work that involves another thread, which runs on the real clock: steps frames no faster than a player's until
  // the condition holds. Fails the test when it does not come true within a time of the stepped clock that lies past
  // its time-outs and that only a hang takes.
  void StepUntil(const std::function<bool()>& condition);
  static constexpr std::chrono::minutes kWorkPatience{3};
  void Quit();
  // Steps one frame and returns what the forms did in it.
  std::string TraceFrame();
  Ref<TraceForm> MakeForm(std::string name) { return New<TraceForm>(std::move(name), trace); }
  Canvas& canvas() { return Canvas::GetInstance(); }

  TempPlayerFolder folder;
  ScopedConfig config;
  SteppedClock& clock = SteppedClock::InstallNew();
  HeadlessWindow& window = HeadlessWindow::Install();
  std::string trace;
  Ref<FormManagerBase> forms = New<FormManagerBase>();
  // Named "main"; alive when the test begins.
  Ref<TraceForm> form = MakeForm("main");
  Ref<TestGameView> view;
  Ref<IApplication> app;

 private:
  bool running_ = false;
};

}  // namespace velmo
