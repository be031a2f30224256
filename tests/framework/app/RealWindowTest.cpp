/*
 * Drives the application in a real window with simulated mouse, keyboard and resize commands. The
 * commands run on another thread while the test's thread steps frames, because input takes effect
 * only as frames go on. Where a command builds on an earlier one, the test first waits until the
 * earlier one has shown its effect.
 */
#include <future>
#include <thread>

#include "framework/services/VelmoPlugin.h"
#include "platform/DesktopWindow.h"
#include "platform/Platform.h"
#include "support/AppFixture.h"
#include "support/DriverLeaks.h"
#include "support/VirtualDesktop.h"

namespace velmo {
namespace {

// The application in a real window, with input that comes through the X server.
class RealWindowTest : public AppFixture {
 protected:
  static constexpr char kTitle[] = "real window test";

  // The window must be open before the base fixture sets up the application, and it needs the
  // focus because keys sent to window 0 go to whichever window has it.
  void SetUp() override {
    OpenDesktopWindow({kTitle, PixelSize{640, 400}});
    AppFixture::SetUp();
    Do("windowfocus --sync %1");
  }
  void TearDown() override {
    Quit();
    CloseDesktopWindow();
    AppFixture::TearDown();
  }

  void Do(const std::string& commands) {
    auto done = std::async(std::launch::async, VirtualDesktop::Do, kTitle, commands);
    StepUntil([&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    EXPECT_TRUE(done.get()) << commands;
  }

  IgnoreDriverLeaks driver;
  VirtualDesktop desktop;
};

TEST_F(RealWindowTest, ClicksDragsKeysResizesAndTypingArrive) {
  Point clicked, dragged;
  form->onDraw = [&] { view->AddTouchComponent(1, 100, 100, 300, 200); };
  view->onTouch = [&](TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_CLICK) clicked = {e.x, e.y};
    // A drag may arrive as several events, so their offsets are added up: from 150,120 to 250,160
    // they come to 100,40.
    if (e.type == TouchEvent::TYPE_DRAG) dragged = {dragged.X + e.dx, dragged.Y + e.dy};
  };
  Do("mousemove --window %1 150 120 click 1");
  StepUntil([&] { return clicked == Point{150, 120}; });

  Do("mousedown 1");
  // The press must have arrived before the pointer moves, or the move would not count as a drag.
  StepUntil([&] { return view->IsTouch(); });
  Do("mousemove --window %1 250 160");
  StepUntil([&] { return dragged == Point{100, 40}; });
  Do("mouseup 1");

  bool upIsDown = false;
  form->onUpdate = [&] { upIsDown = canvas().CheckKeyState(Canvas::KEY_UP); };
  Do("keydown --window 0 Up");
  StepUntil([&] { return upIsDown; });
  Do("keyup --window 0 Up");
  StepUntil([&] { return !upIsDown; });

  Do("windowsize %1 800 600");
  StepUntil([&] { return view->GetWidth() == 800 && view->GetHeight() == 600; });

  // The panel runs its own frames, so the typist works beside it. Typing that fails closes the window, which ends the
  // panel unanswered.
  const std::jthread typist([] {
    // The pause gives the panel time to open before the first key, and Return confirms the text.
    if (!VirtualDesktop::Do(kTitle, "sleep 2 key --window 0 --delay 100 H i l l Return"))
      Platform::Current().RequestQuit();
  });
  EXPECT_EQ(VelmoPlugin::ShowFepPanel(u"Name", u"", 0, u"OK", u"Back", 0)[0], u"Hill");
}

}  // namespace
}  // namespace velmo
