/*
 * Runs an application frame by frame against a scripted window and checks what comes out: the
 * trace of form calls, the pages opened, the toasts, the panel results and the sizes. A typical
 * test queues input or work, calls Step to run frames and then reads the trace or the window, so
 * the number of steps is part of what it checks. The form, the view and the app come from a shared
 * fixture. The last three tests call plain functions and run no frames.
 */
#include <atomic>
#include <thread>

#include "framework/app/DataFolder.h"
#include "framework/app/FrameLogs.h"
#include "framework/app/Handler.h"
#include "framework/base/JThread.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/WindowPanels.h"
#include "framework/text/Language.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/AppFixture.h"
#include "support/PackBuilder.h"

namespace velmo {
namespace {

class ApplicationTest : public AppFixture {};

TEST_F(ApplicationTest, AnEmptyStackQuitsButWaitsForABrowserJustOpened) {
  form->onUpdate = [&] {
    Canvas::OpenBrowser(u"https://example.org/page?a=1#top");
    form->Pop();
  };
  Step();
  EXPECT_TRUE(IApplication::IsTermination());
  ASSERT_EQ(window.OpenedUrls().size(), 1u);
  // The added parameter joins the existing query with an ampersand and goes in before the
  // fragment, so both ends of the address are checked.
  EXPECT_TRUE(window.OpenedUrls()[0].starts_with("https://example.org/page?a=1&_lh="));
  EXPECT_TRUE(window.OpenedUrls()[0].ends_with("#top"));
  // Termination is set in the first frame, but the quit request is still off after two more and
  // comes with the fourth.
  Step(2);
  EXPECT_FALSE(Platform::Current().IsQuitRequested());
  Step();
  EXPECT_TRUE(Platform::Current().IsQuitRequested());
}

// With no host set, the site's address is empty or only a path: the player is told so, and nothing is opened.
TEST_F(ApplicationTest, ALinkWithoutAnAddressSaysSoInTheGamesLanguage) {
  for (const String& url : {String(u""), String(), String(u"language_pack_en.html")}) {
    EXPECT_FALSE(Canvas::OpenBrowser(url));
    EXPECT_EQ(String(WindowPanels::GetInstance().Toast()), Language::LT(u"このバージョンではリンクを開けません"));
  }
  EXPECT_TRUE(window.OpenedUrls().empty());
}

// The privacy button, pressed and released, opens the maker's page for this game, or tells that there is none.
TEST_F(ApplicationTest, ThePrivacyButtonOpensTheMakersPageOrSaysThereIsNone) {
  const std::vector<SheetKey> button{{.frame = 0, .tex = Seb::TEXID_FRECT, .w = 20, .h = 10, .color = Graphics::RED},
                                     {.frame = 1, .tex = Seb::TEXID_FRECT, .w = 20, .h = 10, .color = Graphics::BLUE}};
  // The resource manager is shared by the whole program, so the one holding just the button's
  // sheet is put in for this test alone.
  const ScopedValue pack(Velmolib::resource, New<ResourceManager>());
  Velmolib::resource->Load(
      PackBuilder().AddText(u"seb.inf", "15\tp.seb").Add(u"p.seb", MakeSheet(2, {button})).Build());
  form->onDraw = [] { Velmolib::DrawPrivacyPolicy(*Graphics::GetCurrent(), 40, 40, Graphics::ANCHOR_LEFT); };
  const std::string game = Files::ReadText(Files::AssetFolder() / "settings.toml").value_or("");
  // A failed ASSERT below leaves the test at once, so the earlier settings are put back by a guard
  // and not by a last line.
  const ScopeGuard restore([settings = Settings::Current()] { Settings::Install(settings); });

  Settings::Install(std::make_shared<const Settings>(game, "[hosts]\nmaker = \"https://maker.invalid/\"\n"));
  // The button has to be drawn before it can be clicked. The click then falls five pixels to the
  // right of and below the point it is drawn at.
  Step(2);
  window.Click(45, 45);
  Step(4);
  ASSERT_EQ(window.OpenedUrls().size(), 1u);
  EXPECT_TRUE(window.OpenedUrls()[0].starts_with(Concat(u"https://maker.invalid/priv.html?pid=", Config::PID).ToUtf8()))
      << window.OpenedUrls()[0];

  Settings::Install(std::make_shared<const Settings>(game, "[hosts]\nmaker = \"\"\n"));
  window.Click(45, 45);
  Step(4);
  // The count still includes the page from the first half, so one means that nothing more was
  // opened.
  EXPECT_EQ(window.OpenedUrls().size(), 1u);
  EXPECT_EQ(String(WindowPanels::GetInstance().Toast()), Language::LT(u"このバージョンではリンクを開けません"));
}

TEST_F(ApplicationTest, QuittingTellsTheFormsOnceAndJoinsTheWorkers) {
  std::atomic<bool> unwound = false;
  // The loop has no exit of its own: the flag can turn true only when RunOnUiThread throws and the
  // stack unwinds. The worker writes to a local of this test, so it must have ended before the
  // test returns.
  New<JThread>([&] {
    const ScopeGuard note([&] { unwound = true; });
    while (true) IApplication::RunOnUiThread([] {});
  })->Start();
  Quit();
  EXPECT_EQ(trace, "Event3:main ");
  EXPECT_TRUE(unwound);
}

TEST_F(ApplicationTest, TheGameStandsStillWithoutTheFocus) {
  window.Post(WindowChange::FocusLost);
  // Without the focus the frame is still drawn but not updated, and the first frame after its
  // return does both again.
  EXPECT_EQ(TraceFrame(), "Draw:main ");
  window.Post(WindowChange::FocusGained);
  EXPECT_EQ(TraceFrame(), "Update:main Draw:main ");
}

TEST_F(ApplicationTest, TheScaleKeepsTheViewportInsideAResizedWindow) {
  // The tighter side decides. In the tall window it is the width, 360 / 1.5 = 240 units; in the
  // flat one it is the height, 318 / 1.2 = 265 units.
  const std::pair<PixelSize, float> cases[] = {{{852, 532}, 200}, {{360, 900}, 150}, {{2000, 318}, 120}};
  for (const auto& [size, ratio] : cases) {
    window.Resize(size);
    Step();
    EXPECT_FLOAT_EQ(IApplication::GetScaleRatio(), ratio);
    EXPECT_EQ(view->GetWidth(), size.width);
  }
}

TEST_F(ApplicationTest, AResolutionChangeSkipsTenPaintsAndIsUndoneExactly) {
  // Odd sizes show whether the old size is kept: half of 1001 x 601 is cut to 500 x 300, and
  // doubling that would give back only 1000 x 600.
  window.Resize({1001, 601});
  Step();
  app->SetResolutionScaleRatio(50);
  EXPECT_EQ(window.ScreenSize(), (PixelSize{500, 300}));
  trace.clear();
  Step(10);
  // One update and no draw in ten frames; the eleventh draws without an update.
  EXPECT_EQ(trace, "Update:main ");
  EXPECT_EQ(TraceFrame(), "Draw:main ");
  app->SetResolutionScaleRatio(100);
  EXPECT_EQ(window.ScreenSize(), (PixelSize{1001, 601}));
  EXPECT_EQ(IApplication::GetResolutionScaleRatio(), 100);
}

TEST_F(ApplicationTest, DeferredWorkRunsInItsPhase) {
  app->GetHandler().PostDelayed([&] { trace += "delayed "; }, 30);
  // False means that the work was queued and not run on the spot. It then runs ahead of the form's
  // update in the next frame, while the updated event comes between update and draw.
  EXPECT_FALSE(IApplication::RunOnUpdate([&] { trace += "queued "; }));
  Subscription updated = IApplication::AddUpdatedEvent([&] { trace += "updated "; });
  EXPECT_EQ(TraceFrame(), "queued Update:main updated Draw:main ");
  updated.Cancel();
  // The 30 ms have not passed in the first frame, so the delayed work shows up in the second, also
  // ahead of the update. The cancelled subscription is silent.
  EXPECT_EQ(TraceFrame(), "delayed Update:main Draw:main ");
}

// With the fast loader, what is left of a frame serves a worker that asks the main thread one thing after another as
// each of its asks comes, so that many are served in one frame, and not one for each millisecond of it.
TEST_F(ApplicationTest, TheFastLoaderServesAWorkersAsksInTheFrameAsTheyCome) {
  constexpr int kFramesPerSecond = 30;
  constexpr int kAsks = 100;  // Three times the milliseconds of a frame.
  Config::FAST_LOADER = true;
  forms->SetTargetFps(kFramesPerSecond);
  std::atomic<int> served = 0;
  std::atomic<bool> asking = false;
  const auto worker = New<JThread>([&] {
    asking = true;
    // The worker sends each ask after the one before it has been served, so the asks can't be
    // gathered and run as one batch.
    for (int ask = 0; ask < kAsks; ++ask) IApplication::RunOnUiThread([&] { ++served; });
  });
  worker->Start();
  // A loaded machine may start the worker late; the frame is measured from when it asks.
  while (!asking) std::this_thread::yield();
  Step();
  EXPECT_EQ(served, kAsks);
  // The check above does not stop the test when it fails. The asks still left must be served
  // before Join, or the worker would wait for the main thread while the main thread waits for it.
  StepUntil([&] { return served == kAsks; });
  worker->Join();
}

TEST_F(ApplicationTest, TheBuiltInPanelsAnswerToTypingAndKeys) {
  Config::GUI_INPUTPANEL = true;
  app->StartGUI_Input(u"Name", u"Hill", 0, u"OK", u"Cancel");
  Step();
  // Typing goes on after the text that the panel opened with, which makes Hill Park.
  window.Type(u" Park");
  Step();
  window.Stroke(KeyCode::Return);
  Step(10);
  EXPECT_EQ(app->GetGUI_Result(), BuiltInPanel::kInputOk);
  EXPECT_EQ(app->GetGUI_InputText(), u"Hill Park");

  app->StartGUI_Dialog(4, u"Title", u"Sure?", nullptr);
  window.Stroke(KeyCode::Right);
  Step(3);
  window.Stroke(KeyCode::Escape);
  Step(2);
  EXPECT_EQ(app->GetGUI_Result(), 8);
}

TEST_F(ApplicationTest, ACaptureEndsAndRestoresTheGameWhenTheScreenIsTooSmall) {
  window.Resize({90, 90});
  bool completed = false;
  forms->Capture2(
      view, {String(u",_view")}, [&](const Array<String>&) { completed = true; }, true, false);
  EXPECT_TRUE(forms->IsPause());
  // The capture pauses the forms while it lasts. Here it ends without calling the completion
  // callback, so its end is read from IsCapturing.
  StepUntil([&] { return !forms->IsCapturing(); });
  EXPECT_FALSE(forms->IsPause());
  EXPECT_FALSE(completed);
}

// The canvas lends its one drawing context to one pass at a time, and a fixed aspect gives the height by the width.
TEST_F(ApplicationTest, TheCanvasPaintsOnePassAtATimeAndCanKeepAnAspect) {
  Canvas& screen = canvas();
  Graphics* const g = screen.BeginPaint(nullptr, -1);
  ASSERT_NE(g, nullptr);
  // The refused call leaves the open pass as it was and needs no EndPaint of its own: the single
  // one below closes the first pass.
  EXPECT_EQ(screen.BeginPaint(nullptr, -1), nullptr) << "a second pass was let into the open one";
  EXPECT_EQ(screen.GetGraphicsInstance(), g);
  screen.EndPaint();
  EXPECT_EQ(screen.GetGraphicsInstance(), nullptr);
  EXPECT_EQ(screen.BeginPaint(nullptr, -1), g);
  screen.EndPaint();

  window.Resize({720, 1280});
  screen.SetAspectRatio(240, 320);
  // 133.333 x 720 / 100 falls just short of 960 in single precision.
  EXPECT_EQ(screen.GetHeight(), 960);
  // Without arguments the aspect is dropped and the height is the window's again.
  screen.SetAspectRatio();
  EXPECT_EQ(screen.GetHeight(), 1280);
}

TEST(LaunchArgumentsTest, AreCutAtBlanksOutsideQuotes) {
  // An empty pair of quotes is an argument of its own, a quote in the middle of a word starts a
  // new argument, a run of blanks cuts once, a blank at the end adds nothing, and the ideographic
  // space U+3000 counts as a blank.
  const std::pair<String, String> cases[] = {
      {u"-a \"b c\" d", u"-a|b c|d"}, {u"a \"\" b", u"a||b"}, {u"x\"y\"", u"x|y"},
      {u"a  b\u3000c ", u"a|b|c"},    {nullptr, u""},
  };
  for (const auto& [line, joined] : cases) EXPECT_EQ(String::Join(u"|", IApplication::SplitArguments(line)), joined);
}

TEST(FrameLogsTest, SortAndGroupTheirEntries) {
  // Draw calls are listed from the fewest up under their sum, 12 + 3 = 15, and names that differ
  // in case stay apart.
  EXPECT_EQ(FormatDrawCallLog({{u"b", 12}, {u"B", 3}}),
            u"========== DrawCallLog ==========\ncalls [15]\n[ 3] B\n[12] b");
  // Meshes go the other way, the largest last number first, and the two entries of a with the same
  // 5 share a line.
  EXPECT_EQ(FormatMeshLog({{u"a", 1, 2, 5}, {u"b", 0, 0, 9}, {u"a", 3, 4, 5}}),
            u"========== Mesh ==========\n[9] b (0,0)\n[5] a (1,2)(3,4)");
}

TEST(DataFolderTest, IPhoneSavesUnderAnOlderNameAreFoundAndMoved) {
  const TempPlayerFolder root;
  const ScopedConfig config;
  Files::WriteText(root.Path() / "Documents/Old Name/rs/0000", "park");
  // A second folder beside the old one must not be taken for the saves. The name of the folder
  // that was chosen is written to ppName.inf.
  Files::CreateFolder(root.Path() / "Documents/platform");
  const auto folder = ChooseIPhoneDataFolder(root.Path() / "Documents", root.Path() / "Caches");
  EXPECT_EQ(Files::ReadText(folder / "rs/0000"), "park");
  EXPECT_EQ(folder.filename(), "Application Support");
  EXPECT_EQ(Files::ReadText(root.Path() / "Documents/ppName.inf"), "Old Name");
}

}  // namespace
}  // namespace velmo
