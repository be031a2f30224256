/*
 * Drives the platform loop with a stepped clock and a headless window and checks what reaches the
 * game. A test posts window changes and input, advances the loop with Run, or with Launch, Step
 * and Shutdown, and compares the calls that the listener wrote down. Further tests cover stop
 * signals, web addresses, window sizes and the pixels of a real window. The fixture's destructor
 * takes back the overlay, window and clock.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/DesktopWindow.h"
#include "platform/Gpu.h"
#include "platform/HeadlessWindow.h"
#include "platform/OffscreenGpu.h"
#include "platform/Platform.h"
#include "support/DriverLeaks.h"

namespace velmo {
namespace {

// Keeps the calls as words in one string, so that a test compares their order too; LateUpdate and
// PreRender leave no word. A word is written before its hook runs, so an update that throws is
// still on record.
struct Recorder : PlatformListener {
  void Awake() override { calls += "awake "; }
  void Start() override { calls += "start "; }
  void Update() override {
    calls += "update ";
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {}
  void PreRender() override {}
  void OnGuiEvent(GuiEvent event) override {
    calls += event == GuiEvent::Repaint ? "paint " : "pointer ";
    if (onPaint) onPaint();
  }
  void EndFrame() override { calls += "end "; }
  void OnPauseChanged(bool paused) override { calls += paused ? "pause " : "resume "; }
  void OnFocusChanged(bool focused) override { calls += focused ? "focus " : "blur "; }
  void OnQuit() override { calls += "quit"; }
  void OnUncaughtException() override { calls += "failed "; }

  std::string calls;
  std::function<void()> onUpdate;
  std::function<void()> onPaint;
};

// Return closes it. The onDraw hook runs whether or not it is open, so a test can look at the
// screen through a closed dialog.
struct EnterDialog : Overlay {
  bool TakesInput() const override { return open; }
  void Update(const Input& input) override { open = open && !input.GetKeyDown(KeyCode::Return); }
  void Draw() override {
    if (onDraw) onDraw();
  }

  bool open = false;
  std::function<void()> onDraw;
};

class PlatformTest : public testing::Test {
 protected:
  ~PlatformTest() override {
    // The dialog is a member of this fixture, so the platform must let go of it before it is
    // destroyed.
    platform.SetOverlay(nullptr);
    CloseDesktopWindow();
    Clock::Install(nullptr);
  }

  SteppedClock& clock = SteppedClock::InstallNew();
  HeadlessWindow& window = HeadlessWindow::Install();
  Platform& platform = Platform::Current();
  Recorder game;
  EnterDialog dialog;
};

// The first update throws, yet its frame goes on to the pointer, paint and end calls. The second
// raises SIGTERM, and that frame too is finished before quit. Two frames at 20 a second take 2 *
// 50 = 100 ms on the stepped clock.
TEST_F(PlatformTest, RunSurvivesAFailureAndEndsOnASignal) {
  platform.SetTargetFrameRate(20);
  window.Post(WindowChange::FocusGained);
  window.Post(WindowChange::Minimized);
  window.Post(FingerInput{1, TouchPhase::Began, 5, 5});
  game.onUpdate = [&] {
    if (window.PresentedFrames() == 0) throw std::runtime_error("once");
    std::raise(SIGTERM);
  };
  platform.Run(game);
  EXPECT_EQ(game.calls, "awake start pause update failed pointer paint end update paint end quit");
  EXPECT_EQ(clock.NowMillis() - SteppedClock::kDefaultStartMillis, 100);
}

// A headless run hears no window's quit event, so a stop signal must keep its own meaning there.
TEST_F(PlatformTest, StartingTheGpuAndTheSoundLeavesTheStopSignalsAlone) {
  InstallOffscreenGpu({16, 16});
  Gpu::Install(nullptr);
  const auto audio = Audio::OpenDevice();
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction current = {};
    sigaction(signal, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL) << signal;
  }
}

// The press that answers the dialog also finds the window in front again, and that waits with the rest.
TEST_F(PlatformTest, AModalLoopTakesTheInputAndPutsOffFocusChanges) {
  platform.SetOverlay(&dialog);
  platform.Launch(game);
  window.Press(KeyCode::Escape);
  platform.Step();

  game.calls.clear();
  dialog.open = true;
  window.Post(WindowChange::FocusLost);
  window.Press(KeyCode::Return);
  // Return is used up by the dialog, so AnyKey is false in the Step that follows. The lost and
  // regained focus wait for that Step and reach the game in their order.
  EXPECT_TRUE(platform.RunModal([&] { return !dialog.open; }));
  EXPECT_EQ(game.calls, "");
  platform.Step();
  EXPECT_EQ(game.calls, "blur focus update paint end ");
  EXPECT_FALSE(Input::Current().AnyKey());

  dialog.open = true;
  window.Post(WindowChange::CloseRequested);
  // A close request ends the modal loop with false while the dialog is still open, and the next
  // Step returns false too, so an outer loop also learns of it.
  EXPECT_FALSE(platform.RunModal([&] { return !dialog.open; }));
  EXPECT_FALSE(platform.Step());
  platform.Shutdown();
}

// A press that reaches the window while it lacks the focus finds it in front, as a click on a desktop window does: the
// game hears of the focus before the frame in which the press counts, and only once, whatever the window says after.
TEST_F(PlatformTest, APressOnTheWindowWithoutTheFocusGivesTheGameTheFocusFirst) {
  const std::pair<const char*, InputEvent> presses[] = {
      {"a click", ButtonInput{KeyCode::MouseLeft, true}},
      {"a key", ButtonInput{KeyCode::Return, true}},
      {"a finger", FingerInput{1, TouchPhase::Began, 5, 5}},
  };
  for (const auto& [what, press] : presses) {
    for (const bool sameFrame : {false, true}) {
      SCOPED_TRACE(std::string(what) + (sameFrame ? " that came with the loss" : " after the loss"));
      platform.Launch(game);
      window.Post(WindowChange::FocusLost);
      if (!sameFrame) platform.Step();
      game.calls.clear();
      window.Post(press);
      bool pressed = false;
      game.onUpdate = [&] { pressed = Input::Current().AnyKey() || Input::Current().TouchCount() > 0; };
      platform.Step();
      EXPECT_TRUE(game.calls.starts_with(sameFrame ? "blur focus update " : "focus update ")) << game.calls;
      EXPECT_TRUE(pressed);

      game.calls.clear();
      window.Post(WindowChange::FocusGained);
      platform.Step();
      EXPECT_EQ(game.calls.find("focus"), std::string::npos) << game.calls;
      // The hook writes to pressed, which dies with this pass, so it must be gone before a later
      // pass steps the platform.
      game.onUpdate = nullptr;
      platform.Shutdown();
    }
  }
}

// What only passes over the window, or lets go, brings it no focus: a click elsewhere may follow.
TEST_F(PlatformTest, AMoveAWheelOrAReleaseLeavesTheWindowWithoutTheFocus) {
  platform.Launch(game);
  window.Post(WindowChange::FocusLost);
  window.MoveMouse(10, 10);
  window.TurnWheel(1);
  window.Post(ButtonInput{KeyCode::MouseLeft, false});
  window.Post(FingerInput{1, TouchPhase::Moved, 5, 5});
  window.Post(FingerInput{1, TouchPhase::Ended, 5, 5});
  platform.Step();
  platform.Step();
  EXPECT_EQ(game.calls.find("focus"), std::string::npos) << game.calls;
  platform.Shutdown();
}

// The scheme matches in either case, while a space in front, a missing host or a line break is
// refused. Refused texts are not recorded, hence the count of 1.
TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
  for (const char* url : {"file:///etc/passwd", "-x", "javascript:alert(1)", " http://a", "http://", "http://a\nb"}) {
    EXPECT_FALSE(window.OpenUrl(url)) << url;
  }
  EXPECT_TRUE(window.OpenUrl("HTTPS://example.org/?a=$(b)"));
  EXPECT_EQ(window.OpenedUrls().size(), 1u);
}

TEST_F(PlatformTest, ALoweredResolutionFollowsTheWindowAndComesBackExactly) {
  window.Resize({1001, 601});
  EXPECT_EQ(window.SetResolution({500, 300}), (PixelSize{500, 300}));
  window.Resize({2002, 601});
  EXPECT_EQ(window.ScreenSize(), (PixelSize{1000, 300}));
  EXPECT_EQ(window.SetResolution({2000, 600}), (PixelSize{2002, 601}));

  // The first size is the largest whole multiple of 426x266 that fits the desktop: four times 266
  // is 1064, which fits into 1080 but not into 1050, where three times is used. Without a desktop
  // size it is 426x266 itself.
  EXPECT_EQ(FirstWindowSize({1920, 1080}), (PixelSize{1704, 1064}));
  EXPECT_EQ(FirstWindowSize({1920, 1050}), (PixelSize{1278, 798}));
  EXPECT_EQ(FirstWindowSize({0, 0}), (PixelSize{426, 266}));
}

// The tighter side sets the scale: 800 / 1280 = 0.625 turns a width of 800 into 500. For 300x3000
// the scaled width would be 80, so it is raised to 240 and the aspect gives way.
TEST(WindowSize, AnAskedSizeIsKeptWhereItFitsAndScaledDownWithItsAspectWhereNot) {
  const struct {
    PixelSize asked, desktop, opened;
  } cases[] = {
      {{800, 1280}, {1600, 1400}, {800, 1280}},  // fits: kept
      {{1280, 800}, {1280, 800}, {1280, 800}},   // exactly the desktop
      {{800, 1280}, {1280, 800}, {500, 800}},    // too tall: the height binds
      {{2000, 600}, {1280, 800}, {1280, 384}},   // too wide: the width binds
      {{999, 1001}, {640, 480}, {479, 480}},     // never rounds past the desktop
      {{300, 3000}, {1280, 800}, {240, 800}},    // not below the least screen
      {{800, 1280}, {0, 0}, {800, 1280}},        // no desktop known
  };
  for (const auto& [asked, desktop, opened] : cases) {
    EXPECT_EQ(FittedWindowSize(asked, desktop), opened) << asked.width << "x" << asked.height;
  }
}

TEST_F(PlatformTest, TheRealWindowKeepsTheGamesPictureBehindADialog) {
  [[maybe_unused]] const IgnoreDriverLeaks driver;
  OpenDesktopWindow({.title = "test", .size = PixelSize{320, 280}});
  Window::Current().SetResolution({160, 140});
  constexpr GpuColor kOrange{255, 128, 0, 255};
  game.onPaint = [&] { Gpu::Current().ClearColor(kOrange); };
  platform.SetOverlay(&dialog);
  platform.Launch(game);
  platform.Step();

  std::vector<GpuColor> behind;
  // This is the far corner of the lowered 160x140 picture, so it is orange only if the game's
  // picture still reaches that far when the dialog is drawn.
  dialog.onDraw = [&] { behind = Gpu::Current().ReadPixels({159, 139, 1, 1}); };
  platform.RunModal([&] { return !behind.empty(); });
  platform.Shutdown();
  EXPECT_EQ(behind, std::vector{kOrange});
}

}  // namespace
}  // namespace velmo
