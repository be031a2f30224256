// A new player's first minutes, played by the real mouse and keys in a real window on an X server of the test's own.
// Each step is checked in the game's own state, so that a click that falls through to the map fails the test.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "R/FormEditor.h"
#include "Rows.h"
#include "app/LaunchOptions.h"
#include "app/Main.h"
#include "framework/app/FormManagerBase.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/services/WindowPanels.h"
#include "framework/services/panels/MessagePanel.h"
#include "framework/services/panels/Panel.h"
#include "framework/text/Language.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/SpriteComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/rules/CellShapes.h"
#include "park/rules/FacilityBonus.h"
#include "park/rules/ObjectPlacement.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/RecordType.h"
#include "park/state/SaveIndex.h"
#include "park/state/ScriptCodes.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/systems/ButtonSystem.h"
#include "park/systems/ParkSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventCharaData.h"
#include "park/tables/EventData.h"
#include "park/tables/EventMessageData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/FormData.h"
#include "park/tables/MenuData.h"
#include "park/tables/TalkData.h"
#include "park/util/Define.h"
#include "park/util/LocationUtil.h"
#include "park/world/Camera.h"
#include "park/world/Direction.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "platform/Clock.h"
#include "platform/DesktopWindow.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "screens/attractions/SubFormAttractionBonusSub.h"
#include "screens/build/SubFormBuildingObjSub.h"
#include "screens/events/SubFormEventSub.h"
#include "screens/hud/SubFormMenuSub.h"
#include "screens/hud/SubFormTalkSub.h"
#include "screens/park/BuildState.h"
#include "screens/park/EditingSupport.h"
#include "screens/park/GameForm.h"
#include "screens/title/SaveSlotSub.h"
#include "support/CursorMarks.h"
#include "support/DriverLeaks.h"
#include "support/TempPlayerFolder.h"
#include "support/TimeLimit.h"
#include "support/VirtualDesktop.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/EffectSelect.h"
#include "ui/widgets/MyTextLayout.h"
#include "ui/widgets/ScrollList.h"

namespace merrow {
namespace {

using velmo::VirtualDesktop;

constexpr char kTitle[] = "Merrow Hill Tales";
constexpr PixelSize kWindow{852, 532};

// The road can be played, and photographed, in another language or window: REAL_MOUSE_LANG=ja, REAL_MOUSE_SIZE=800x1280
// and REAL_MOUSE_SHOTS=FOLDER.
std::string Setting(const char* name, const char* otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? value : otherwise;
}
PixelSize WindowSize() {
  const std::optional<PixelSize> asked = LaunchOptions::ParseSize(Setting("REAL_MOUSE_SIZE", ""));
  return asked.value_or(kWindow);
}
// Real seconds that a step may take before the test gives up on it. A wait that comes true ends at once, so this is
// spent only where something has gone wrong: it is long enough for a machine so loaded that frames come slowly.
constexpr auto kPatience = std::chrono::seconds(180);
// The first of the buttons down the right of the park.
constexpr int kBuildMenu = 0;
// The one below it, for the people of the park.
constexpr int kPeopleMenu = 1;
// Where the Teacups stand by the path that a new park starts with.
const Location kBesideThePath{85, 57};
constexpr int kNearClosing = 17 * AppData::kSecondsPerHour + 50 * 60;
constexpr int kBeforeTheHint = 10 * AppData::kSecondsPerHour;

// When the frame that is being made began on the real clock, or nothing between frames. A frame that a question holds
// does not end until the question is answered, which is how a hand beside the game tells that one was asked.
class FrameInProgress {
 public:
  static void Begin() { began_ = Now(); }
  static void End() { began_ = kBetweenFrames; }
  // How long the frame now being made has taken so far; zero between frames.
  static std::chrono::nanoseconds Taken() {
    const int64_t began = began_;
    return std::chrono::nanoseconds(began == kBetweenFrames ? 0 : Now() - began);
  }

 private:
  static int64_t Now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
  static constexpr int64_t kBetweenFrames = -1;
  static inline std::atomic<int64_t> began_ = kBetweenFrames;
};

// A question to quit holds the frames until it is answered, so the answer comes from beside the game should one be
// asked: the keys are pressed once a single frame has been held far longer than a loaded machine takes to make one,
// however long the steps before it took, and `Held` says whether they were.
class AnswerIfHeld {
 public:
  explicit AnswerIfHeld(std::string keys = "Return")
      : answer_([this, keys = std::move(keys)](std::stop_token stop) {
          std::mutex mutex;
          std::unique_lock lock(mutex);
          std::condition_variable_any woken;
          while (FrameInProgress::Taken() < kHeldFor) {
            woken.wait_for(lock, stop, kLookEvery, [] { return false; });
            if (stop.stop_requested()) return;
          }
          answered_ = true;
          VirtualDesktop::Do(kTitle, "key --window %1 " + keys);
        }) {}
  bool Held() {
    answer_.request_stop();
    answer_.join();
    return answered_;
  }

 private:
  static constexpr auto kHeldFor = std::chrono::seconds(8);
  static constexpr auto kLookEvery = std::chrono::milliseconds(100);
  std::atomic<bool> answered_ = false;
  std::jthread answer_;
};

// A notice of the park's news, asked whether its text still types.
class EventNoticeThatTellsItsTyping : public SubFormEventSub {
 public:
  using SubFormEventSub::SubFormEventSub;
  bool IsTyping() const { return !TextOf(kMessage).IsEnd(); }
};

class RealMouseTest : public testing::Test {
 protected:
  void SetUp() override {
    OpenDesktopWindow({kTitle, WindowToOpen()});
    Graphics::textObserver_ = [this](const String& text, Graphics::Point at) { texts_.push_back({text, at}); };
    Start();
  }
  void TearDown() override {
    Stop();
    Graphics::textObserver_ = nullptr;
    CloseDesktopWindow();
  }

  // The window that the game opens in.
  virtual PixelSize WindowToOpen() const { return WindowSize(); }
  // In the road's language, or given an empty one, in what a plain start chooses: the player's own choice first.
  void Start(std::optional<std::string> language = {}) {
    LaunchOptions{.dataDir = folder_.Path().string(), .language = language.value_or(Setting("REAL_MOUSE_LANG", "en"))}
        .Apply();
    game_ = New<Main>();
    Platform::Current().Launch(*game_);
  }
  void Stop() {
    if (!game_) return;
    Platform::Current().Shutdown();
    game_ = nullptr;
  }

  // One frame, which records what it drew. False once the game has quit.
  bool Step() {
    if (beforeFrame_) beforeFrame_();
    texts_.clear();
    const FormManagerBase* forms = FormManagerBase::TryGetInstance();
    const FormBase* top = forms ? forms->GetTopForm().Get() : nullptr;
    if (std::exchange(lastTop_, top) != top) topSince_ = GameMillis();
    PhotographTheOpenings();
    FrameInProgress::Begin();
    const bool stepped = Platform::Current().Step();
    FrameInProgress::End();
    if (afterFrame_) afterFrame_();
    return stepped;
  }
  // Run around each frame, for a test that watches what a press met in the frame to which it came.
  std::function<void()> beforeFrame_, afterFrame_;
  // The park's opening shows, each photographed once it stands whole, for the eye.
  void PhotographTheOpenings() {
    constexpr int kWhole = 40;
    openingFrames_ = IsOpeningShown() ? openingFrames_ + 1 : 0;
    if (openingFrames_ == kWhole) Shot("opening-" + std::to_string(++openings_));
  }
  // Throws when it does not come in time, which ends the test there.
  void WaitFor(const std::string& what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
      if (!Step()) throw std::runtime_error("the game quit while waiting for " + what);
      if (std::chrono::steady_clock::now() > deadline)
        throw std::runtime_error("gave up waiting for " + what + " on " + TopForm() + ", which shows " + Shown());
    }
  }
  // Runs xdotool commands on the game's window while the frames go on, as a person's hand moves beside the game.
  void Do(const std::string& commands) {
    RunBeside(commands, [commands] { return VirtualDesktop::Do(kTitle, commands); });
  }
  void RunBeside(const std::string& what, const std::function<bool()>& command) {
    auto done = std::async(std::launch::async, command);
    WaitFor(what, [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    EXPECT_TRUE(done.get()) << what;
  }
  // Where the text was last drawn whole, once it is.
  Graphics::Point WaitForText(const String& text) {
    std::optional<Graphics::Point> at;
    WaitFor("\"" + text.ToUtf8() + "\" to be drawn", [&] {
      for (const auto& [drawn, middle] : texts_) {
        if (drawn == text) at = middle;
      }
      return at.has_value();
    });
    return at.value_or(Graphics::Point{});
  }
  // Moves the mouse there, lets it rest, and clicks, as a person does. A person answers what the game shows, so the
  // rest is counted on the game's clock as well as on the hand's: the frames run on a stepped clock, which a loaded
  // machine slows far below the hand's time. And a person reads a screen before clicking on it: the click comes once
  // the screen on top has stood for the half second in which one that has just come up over the park takes no touch.
  void Click(Graphics::Point at) {
    // A press outside the window reaches no window at all, which would look like a lost click.
    const velmo::Window& window = velmo::Window::Current();
    if (at[0] < 0 || at[1] < 0 || at[0] >= static_cast<float>(window.Width()) ||
        at[1] >= static_cast<float>(window.Height())) {
      throw std::runtime_error("a click aimed outside the window, at " + std::to_string(ToInt(at[0])) + ", " +
                               std::to_string(ToInt(at[1])));
    }
    Do("mousemove --window %1 " + std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1])));
    const int64_t arrived = GameMillis();
    Do("sleep 0.3");
    WaitFor("the hand to rest", [&] {
      return GameMillis() - arrived >= kRestMillis && GameMillis() - topSince_ >= kReadingMillis;
    });
    Do("click 1");
  }
  static constexpr int64_t kRestMillis = 300, kReadingMillis = 500;
  // A click that waits in the window's queue until the next frame, as one does that comes while a frame is made. The
  // game's clock stands still meanwhile, so a busy display server that is slow to hand the click over cannot carry it
  // past what the next frame shows. The hand's command ends only once the server has answered a question asked after
  // the click, and so has made the click's events: a loaded server may otherwise still hold them when the frames go on.
  // What comes with the click in the same command reaches the game in the same frame.
  static bool ClickBetweenFrames(const std::string& click = "click 1") {
    const bool clicked = VirtualDesktop::Do(kTitle, click + " getmouselocation >/dev/null");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return clicked;
  }
  // Until the hand has rested long enough that what the park opens by itself comes up at once.
  void LetTheHandRest() {
    const int64_t from = GameMillis();
    WaitFor("the hand to rest", [&] { return GameMillis() - from > 2 * FormManager::kHandSettleMillis; });
  }
  static int64_t GameMillis() { return velmo::Clock::Current().MonotonicNanos() / 1'000'000; }
  void Click(const String& text) { Click(WaitForText(text)); }
  void Key(const std::string& name) { Do("key --window %1 " + name); }
  // Another program's window opens, takes the keyboard and closes, which leaves no window with it; then the frames go on
  // until the game has heard that its window lost it.
  void TakeTheFocusAway() {
    const std::string line = std::string(TESTS_SOURCE_DIR) + "/support/take-focus.py";
    ASSERT_EQ(std::system(velmo::WithTimeLimit(line, VirtualDesktop::kCommandLimitSeconds).c_str()), 0);
    WaitFor("the window to lose the focus", [] { return !IApplication::GetInstance().HasWindowFocus(); });
  }
  // As the window manager's close button does.
  void CloseWindow() { CloseWindow(1); }
  // So many close requests at once.
  void CloseWindow(int times) {
    RunBeside("closing the window", [times] { return RequestClosing(times); });
  }
  // Several requests go in one message to the display server: sent one after another, on a loaded machine the game
  // could answer the first before the next had left.
  static bool RequestClosing(int times = 1) {
    const std::string line = std::string(TESTS_SOURCE_DIR) + "/support/close-window.py \"$(xdotool search --name '" +
                             kTitle + "' | head -1)\" " + std::to_string(times);
    return std::system(velmo::WithTimeLimit(line, VirtualDesktop::kCommandLimitSeconds).c_str()) == 0;
  }
  // The window's close button is pressed `times` at once, while a hand beside the game answers each question to quit
  // that comes with its safe No, first doing `whileAsked` as it stands; how many came in the frames that follow. The
  // question holds the frame in which it came until it is answered.
  int QuestionsOnClosing(int times = 1, const std::function<void()>& whileAsked = {}) {
    std::atomic<int> asked = 0;
    std::jthread hand([&](std::stop_token stop) {
      bool standing = false;
      while (!stop.stop_requested()) {
        const bool now = WindowPanels::GetInstance().Top() != nullptr;
        if (now && !standing) {
          ++asked;
          if (whileAsked) whileAsked();
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          VirtualDesktop::Do(kTitle, "key --window %1 Escape");
        }
        standing = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    });
    CloseWindow(times);
    for (int frame = 0; frame < kFramesToAsk; ++frame) {
      if (!Step()) throw std::runtime_error("closing ended the game without asking");
    }
    hand.request_stop();
    hand.join();
    return asked;
  }
  static constexpr int kFramesToAsk = 30;
  // Frames in which a click has long done what it does, on a loaded machine too.
  static constexpr int kFramesToAct = 60;

  // The window's pixels as the display server shows them, written to `file` (a PNG when it ends in .png, else a PPM).
  static bool ReadTheWindowInto(const std::string& file) {
    const std::string line = std::string(TESTS_SOURCE_DIR) + "/support/window-picture.py \"$(xdotool search --name '" +
                             kTitle + "' | head -1)\" '" + file + "'";
    return std::system(velmo::WithTimeLimit(line, VirtualDesktop::kCommandLimitSeconds).c_str()) == 0;
  }
  // With REAL_MOUSE_SHOTS set to a folder, a picture of the window as it stands, for the eye.
  static void Shot(const std::string& name) {
    const char* folder = std::getenv("REAL_MOUSE_SHOTS");
    if (!folder) return;
    ReadTheWindowInto(std::string(folder) + "/" + name + ".png");
  }

  // The window as the display server shows it, read back as a person's eye sees it, in window pixels.
  struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    std::array<int, 3> At(int x, int y) const {
      const size_t at = (static_cast<size_t>(y) * width + x) * 3;
      return {rgb[at], rgb[at + 1], rgb[at + 2]};
    }
  };
  Picture TakePicture() const {
    const std::string file = (folder_.Path() / "window.ppm").string();
    if (!ReadTheWindowInto(file)) throw std::runtime_error("the window could not be read back");
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    Picture picture;
    int depth = 0;
    in >> magic >> picture.width >> picture.height >> depth;
    in.get();
    if (magic != "P6" || depth != 255) throw std::runtime_error("the window's picture is not 8-bit RGB");
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
    in.read(reinterpret_cast<char*>(picture.rgb.data()), static_cast<std::streamsize>(picture.rgb.size()));
    return picture;
  }
  // The sandstone of a path, light and warm, and neither the grass nor the sky.
  static bool IsSandstone(const std::array<int, 3>& pixel) {
    const auto [r, g, b] = pixel;
    return r >= 190 && g >= 150 && b >= 100 && r >= g && r - b >= 25;
  }
  // The middle of a tile that is drawn as path all over, nearest the middle of the view, found in the picture alone:
  // the point about which a diamond of a tile's drawn size, a little smaller, shows nothing but sandstone.
  Graphics::Point MiddleOfADrawnPathTile() const {
    const Picture picture = TakePicture();
    // The tile's drawn size: a cell's step across the window, twice over.
    const Location any = UnderTheMarker();
    const Graphics::Point corner = InWindow(any), across = InWindow(any + Location(1, 0));
    const float halfWidth = std::abs(across[0] - corner[0]) * 0.8f, halfHeight = std::abs(across[1] - corner[1]) * 0.8f;
    constexpr int kSamples = 12;
    const auto sandstoneAround = [&](int x, int y) {
      int sand = 0, all = 0;
      for (int i = -kSamples; i <= kSamples; ++i) {
        for (int j = -kSamples; j <= kSamples; ++j) {
          const float u = static_cast<float>(i) / kSamples, v = static_cast<float>(j) / kSamples;
          if (std::abs(u) + std::abs(v) > 1) continue;
          const int px = x + ToInt(u * halfWidth), py = y + ToInt(v * halfHeight);
          if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) return 0.0f;
          ++all;
          sand += IsSandstone(picture.At(px, py)) ? 1 : 0;
        }
      }
      return static_cast<float>(sand) / static_cast<float>(all);
    };
    const Graphics::Point middle = MiddleOfTheView();
    std::optional<Graphics::Point> best;
    float bestShare = 0;
    constexpr int kStride = 2;
    for (int y = picture.height / 4; y < picture.height * 3 / 4; y += kStride) {
      for (int x = picture.width / 4; x < picture.width * 3 / 4; x += kStride) {
        const float share = sandstoneAround(x, y);
        const Graphics::Point at{static_cast<float>(x), static_cast<float>(y)};
        const auto distance = [&](const Graphics::Point& p) { return std::hypot(p[0] - middle[0], p[1] - middle[1]); };
        if (!best || share > bestShare + 0.001f || (share >= bestShare - 0.001f && distance(at) < distance(*best))) {
          best = at;
          bestShare = std::max(share, bestShare);
        }
      }
    }
    if (!best || bestShare < kWhollySandstone) throw std::runtime_error("no tile drawn wholly as path in sight");
    return *best;
  }
  static constexpr float kWhollySandstone = 0.97f;
  // The top of a building's picture as the window shows it, found by the eye: the highest point of the window about
  // which the building alone paints a small square, by the window read back with the building, without it and with it
  // again. A look that cannot tell is made again: one over which a talk or the park's opening came up by itself, or
  // during which the park moved the view, as its own glides to a facility do.
  Graphics::Point TopOfTheDrawnBuilding(Entity& building, const std::string& what) {
    constexpr int kLooks = 4;
    std::string seen;
    for (int look = 0; look < kLooks; ++look) {
      const Look found = LookForTheTopOf(building, "look-" + std::to_string(++looks_) + "-at-the-" + FileName(what));
      if (found.top) return *found.top;
      seen += "\n  " + found.seen;
    }
    throw std::runtime_error("the " + what + " is not to be seen in the window:" + seen);
  }
  // What one look found: the top, or what its pictures showed instead.
  struct Look {
    std::optional<Graphics::Point> top;
    std::string seen;
  };
  // Where the camera stands, and at what scale: the view that a picture of the window shows.
  struct View {
    PointF position;
    int scale = 0;
    bool operator==(const View& other) const { return position == other.position && scale == other.scale; }
  };
  static View CurrentView() {
    const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
    return {camera.Position(), camera.Scale()};
  }
  // The columns of the window over a building's cells, the only ones looked at, so that a guest who walks on between
  // the pictures is not taken for it.
  struct Span {
    int from = 0, to = 0;
  };
  static constexpr int kSquare = 3;
  static Span ColumnsOver(const Entity& building, int width) {
    const ChipData& chip = building.Require<ChipComponent>().GetChipData();
    const Location anchor = building.Require<ChipComponent>().GetLocation();
    const float left = InWindow(anchor - Location(chip.sizeWidth, 0))[0],
                right = InWindow(anchor + Location(1, -chip.sizeHeight))[0];
    return {std::max(kSquare, ToInt(std::min(left, right))), std::min(width - kSquare, ToInt(std::max(left, right)))};
  }
  // The highest point in the span about which every pixel of a small square is changed.
  static std::optional<Graphics::Point> HighestChangedSquare(const Span& span, int height,
                                                             const std::function<bool(int x, int y)>& changed) {
    for (int y = kSquare; y < height - kSquare; ++y) {
      for (int x = span.from; x < span.to; ++x) {
        bool whole = true;
        for (int dy = -kSquare; dy <= kSquare && whole; ++dy) {
          for (int dx = -kSquare; dx <= kSquare && whole; ++dx) whole = changed(x + dx, y + dy);
        }
        if (whole) return Graphics::Point{static_cast<float>(x), static_cast<float>(y + kSquare)};
      }
    }
    return std::nullopt;
  }
  static bool Differs(const Picture& one, const Picture& other, int x, int y) {
    constexpr int kChanged = 60;
    const auto [r0, g0, b0] = one.At(x, y);
    const auto [r1, g1, b1] = other.At(x, y);
    return std::abs(r0 - r1) + std::abs(g0 - g1) + std::abs(b0 - b1) >= kChanged;
  }
  Look LookForTheTopOf(Entity& building, const std::string& name) {
    if (!IsInPark() || OpenedByItself()) AnswerWhatOpens();
    WaitForTheViewToRest();
    const View view = CurrentView();
    std::string covered;
    // Each frame of the look must show the park alone, in the view in which it began.
    const auto step = [&] {
      if (!Step()) throw std::runtime_error("the game quit while a building was hidden");
      if (covered.empty() && (!IsInPark() || OpenedByItself())) covered = WhatTheViewShows(building);
      if (covered.empty() && !(CurrentView() == view)) covered = "the view moved: " + WhatTheViewShows(building);
    };
    const Picture with = TakePicture();
    const Span span = ColumnsOver(building, with.width);
    // A loaded display server may show a frame well after the game has presented it, so the window is read again,
    // frame by frame, until it shows the building gone, or back, or a few seconds have passed.
    const auto showOrHide = [&](int alpha, const Picture& before) {
      building.Require<SpriteComponent>().SetAlpha(alpha);
      GameForm::GetInstance().Refresh();
      const auto deadline = std::chrono::steady_clock::now() + kShowingTime;
      for (int frame = 0; frame < kFramesToShow; ++frame) step();
      Picture after = TakePicture();
      const auto differs = [&](int x, int y) { return Differs(before, after, x, y); };
      while (covered.empty() && !HighestChangedSquare(span, after.height, differs) &&
             std::chrono::steady_clock::now() < deadline) {
        step();
        after = TakePicture();
      }
      return after;
    };
    const int alpha = building.Require<SpriteComponent>().Alpha();
    const Picture without = showOrHide(0, with);
    const Picture again = showOrHide(alpha, without);
    if (with.width != without.width || with.height != without.height || with.width != again.width ||
        with.height != again.height)
      throw std::runtime_error("the window changed size");
    // What the building alone paints, in both pictures that show it.
    const auto paintedByTheBuilding = [&](int x, int y) {
      return Differs(with, without, x, y) && Differs(again, without, x, y);
    };
    const std::optional<Graphics::Point> top =
        covered.empty() ? HighestChangedSquare(span, with.height, paintedByTheBuilding) : std::nullopt;
    if (top) return {top, {}};
    Keep(with, name + "-with");
    Keep(without, name + "-without");
    Keep(again, name + "-again");
    int changed = 0, changedInTheSpan = 0;
    for (int y = 0; y < with.height; ++y) {
      for (int x = 0; x < with.width; ++x) {
        if (!paintedByTheBuilding(x, y)) continue;
        ++changed;
        if (x >= span.from && x < span.to) ++changedInTheSpan;
      }
    }
    return {std::nullopt, name + ": " + (covered.empty() ? WhatTheViewShows(building) : "covered, " + covered) +
                              "; searched x " + std::to_string(span.from) + " to " + std::to_string(span.to) + " of " +
                              std::to_string(with.width) + ", pixels changed " + std::to_string(changed) +
                              ", in the span " + std::to_string(changedInTheSpan)};
  }
  static constexpr int kFramesToShow = 3;
  static constexpr auto kShowingTime = std::chrono::seconds(5);
  // Until the view has stood still for some frames, by the hand's glide, the park's own moves and the map's coasting
  // after a drag alike, so that the window shows the view as it stands.
  void WaitForTheViewToRest() {
    const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
    View last = CurrentView();
    int still = 0;
    WaitFor("the map to rest", [&] {
      const View now = CurrentView();
      still = now == last && !camera.IsMoving() && !camera.IsGliding() ? still + 1 : 0;
      last = now;
      return still >= kStillFrames;
    });
  }
  // What stands between the view and a building: the screen on top, what opened by itself, the camera and the
  // building's own showing.
  std::string WhatTheViewShows(const Entity& building) const {
    const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
    const Location cell = building.Require<ChipComponent>().GetLocation();
    const Graphics::Point at = InWindow(cell);
    constexpr size_t kTextsTold = 120;
    return "on top " + TopForm() +
           (OpenedByItself() ? " (opened by itself, showing " + Shown().substr(0, kTextsTold) + ")" : "") +
           ", camera at " + std::to_string(camera.Position().X) + "," + std::to_string(camera.Position().Y) +
           " scale " + std::to_string(camera.Scale()) + ", the building's cell " + CellName(cell) + " at " +
           std::to_string(ToInt(at[0])) + "," + std::to_string(ToInt(at[1])) + " in the window" +
           (building.Visible() ? "" : ", not visible");
  }
  int looks_ = 0;
  static std::string CellName(const Location& cell) { return std::to_string(cell.Xi) + "," + std::to_string(cell.Yi); }
  // A name for a picture's file, in letters, digits and dashes.
  static std::string FileName(std::string name) {
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
    return name;
  }
  // With REAL_MOUSE_SHOTS set to a folder, a picture read back from the window is kept there, for the eye.
  static void Keep(const Picture& picture, const std::string& name) {
    const char* folder = std::getenv("REAL_MOUSE_SHOTS");
    if (!folder) return;
    std::ofstream out(std::string(folder) + "/" + name + ".ppm", std::ios::binary);
    out << "P6\n" << picture.width << " " << picture.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.rgb.data()), static_cast<std::streamsize>(picture.rgb.size()));
  }

  // The name of a tab or an entry of the menu, as the menu's table gives it in the language of the run.
  static String InTheMenu(const char16_t* english, const char16_t* japanese) {
    return String(Language::Japanese() ? japanese : english);
  }
  // The check button below the marker, which reads "Confirm" and, in Japanese, 決定.
  static String ConfirmLabel() { return Language::Japanese() ? String(u"決定") : Language::TranslateSoftLabel(u"確認"); }

  std::string Shown() const {
    std::string shown;
    for (const auto& [text, at] : texts_) shown += "\"" + text.ToUtf8() + "\" ";
    return shown;
  }
  static std::string TopForm() {
    const FormManagerBase* forms = FormManagerBase::TryGetInstance();
    const Ref<FormBase> top = forms ? forms->GetTopForm() : nullptr;
    return top ? top->GetTypeName().ToUtf8() : "";
  }
  static bool IsOnTop(const std::string& name) { return TopForm().find(name) != std::string::npos; }
  static bool IsInPark() {
    const AppData* apdat = AppData::Instance();
    return apdat && apdat->frmGame_ && FormManager::GetInstance().GetTopForm() == apdat->frmGame_;
  }

  // The path nearest the middle of the view that has room for a stall, in its middle half unless it may lie anywhere.
  // The foreman's first talk falls due at noon with a path picked and its Place button standing, the hand resting on
  // it; then the player clicks Place and goes back, or leaves the row standing. Each time he comes.
  void HoldTheForemanOverAPickedPath(bool clicksPlace) {
    StartANewPark();
    DragAPathToTheMiddle();
    ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
    const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
    const EventData& foreman = Data::Event[Rows::Event::kMeetTheForeman];
    // He comes once the first ride has been praised. The hint about a park with no ride, due from eleven, has been told.
    Data::Event[Rows::Event::kFirstRide].AddExeCount(1);
    Data::Event[Rows::Event::kStillNoRide].AddExeCount(1);
    // The clock stands before his hour until the path is picked, and at his hour from then on.
    constexpr int kNoon = 12 * AppData::kSecondsPerHour;
    int latest = kBeforeTheHint;
    beforeFrame_ = [&] { S::SetTime(std::min(AppData::GetInstance().GetTime(), latest)); };
    const ScopeGuard stopHolding([this] { beforeFrame_ = nullptr; });
    WaitFor("the park's own look to end", [&] { return !camera.IsMoving() && !camera.IsMovePutOff(); });
    ClickInThePark([] { return InWindow(FreePathNearTheMiddle()); }, "the path's buttons",
                   [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); });
    const Location picked = buttons.OrderedButtons()[0].Location;
    const Graphics::Point place = WaitForText(Language::LT(u"設置"));
    Do("mousemove --window %1 " + std::to_string(ToInt(place[0])) + " " + std::to_string(ToInt(place[1])));
    LetTheHandRest();
    ASSERT_FALSE(foreman.isExecuted());
    latest = kNoon;
    S::SetTime(kNoon);
    ASSERT_TRUE(AppData::GetInstance().CheckTerm(foreman.id)) << "the foreman is not due";

    // His look, its pause and his first words took two seconds where nothing held him.
    constexpr int kFramesHeOnceTook = 90;
    for (int frame = 0; frame < 2 * kFramesHeOnceTook; ++frame) {
      ASSERT_TRUE(Step());
      ASSERT_FALSE(camera.IsMoving()) << "the view turned away from the picked path, " << frame << " frames on";
      ASSERT_FALSE(IsOnTop("Talk")) << "a talk came over the picked path, " << frame << " frames on";
      ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE)) << "Place went, " << frame << " frames on";
    }
    Shot("talk-due-with-a-path-picked");
    EXPECT_FALSE(foreman.isExecuted()) << "he began while the path was picked";
    ASSERT_EQ(buttons.OrderedButtons()[0].Location, picked) << "the row is no longer the picked path's";

    if (clicksPlace) {
      Click(place);
      for (int frame = 0; frame < kFramesToAct && !IsOnTop("BuildingObj"); ++frame) ASSERT_TRUE(Step());
      ASSERT_TRUE(IsOnTop("BuildingObj")) << "one click on Place did not open the path's list, on " << TopForm();
      Shot("talk-due-place-clicked");
      // The player thinks better of it, and goes back to the park.
      Click(Language::LT(u"戻る"));
    }
    WaitFor("the foreman's talk", [&] { return IsOnTop("Talk"); });
    for (int typing = 0; typing < 20; ++typing) ASSERT_TRUE(Step());
    Shot(clicksPlace ? "talk-due-comes-after-the-list" : "talk-due-comes-over-a-row-left-standing");
    EXPECT_TRUE(foreman.isExecuted()) << "another talk came in his place";
  }

  static Location FreePathNearTheMiddle(bool inView = true) {
    const std::optional<Location> found = FindFreePathNearTheMiddle(inView);
    if (!found) throw std::runtime_error("no free path in sight");
    return *found;
  }
  static std::optional<Location> FindFreePathNearTheMiddle(bool inView) {
    const World& world = AppData::GetInstance().GetWorld();
    const Location cursor = MapChip::ToCellLocation(world.GetCamera().Cursor());
    const Graphics::Point middle = MiddleOfTheView();
    std::optional<Location> best;
    const auto distance = [&](const Location& cell) {
      const Graphics::Point at = InWindow(cell);
      return std::hypot(at[0] - middle[0], at[1] - middle[1]);
    };
    for (int dx = -kSearch; dx <= kSearch; ++dx) {
      for (int dy = -kSearch; dy <= kSearch; ++dy) {
        const Location cell(cursor.Xi + dx, cursor.Yi + dy);
        const Entity* chip = world.GetMap().GetMapChip(cell);
        if (!chip || !ChipRowOf(*chip).IsPassage() || world.GetMap().ExistsBuilding(cell)) continue;
        const float y = InWindow(cell)[1];
        if (inView && (y < middle[1] / 2 || y > middle[1] * 3 / 2)) continue;
        if (!best || distance(cell) < distance(*best)) best = cell;
      }
    }
    return best;
  }
  static constexpr int kSearch = 8;
  // Drags the map until the nearest path with room for a stall lies in the middle of the view. A drag that a screen
  // of the park's own took, or that left no such path in the middle half, is made again once that has been answered.
  void DragAPathToTheMiddle() {
    for (int drags = 0; drags < kDrags; ++drags) {
      if (!IsInPark() || OpenedByItself()) AnswerWhatOpens();
      const Graphics::Point far = InWindow(FreePathNearTheMiddle(/*inView=*/false)), middle = MiddleOfTheView();
      const int dx = ToInt(middle[0] - far[0]), dy = ToInt(middle[1] - far[1]);
      Do("mousemove --window %1 " + std::to_string(ToInt(middle[0])) + " " + std::to_string(ToInt(middle[1] * 1.1f)) +
         " mousedown 1 mousemove_relative --sync -- " + std::to_string(dx / 2) + " " + std::to_string(dy / 2) +
         " sleep 0.2 mousemove_relative --sync -- " + std::to_string(dx - dx / 2) + " " + std::to_string(dy - dy / 2) +
         " sleep 0.2 mouseup 1");
      WaitForTheMapToSettle();
      if (IsInPark() && !OpenedByItself() && FindFreePathNearTheMiddle(/*inView=*/true)) return;
    }
    throw std::runtime_error("no drag brought a free path to the middle of the view, on " + TopForm());
  }

  // Where a point of the game's view lies in the window.
  static Graphics::Point InWindow(float x, float y) {
    const auto [windowX, windowY] = GameView::GetInstance().LocalTouchToScreen(ToInt(x), ToInt(y));
    return {static_cast<float>(windowX), static_cast<float>(windowY)};
  }
  // The middle of a button's touch region once it has stood still for a while, as a person sees a button before
  // aiming at it: one that slides in from an edge is registered as narrow as the part of it in view, and on its
  // first frame it has none.
  Graphics::Point Button(int kind, int value) {
    std::array<int, 4> last{};
    int still = 0;
    WaitFor("a button of kind " + std::to_string(kind) + " to stand still", [&] {
      const Ref<TouchComponent> region = GameView::GetInstance().GetComponent(kind, value);
      const std::array<int, 4> now =
          region ? std::array{region->x, region->y, region->width, region->height} : std::array<int, 4>{};
      still = region && now == last ? still + 1 : 0;
      last = now;
      return still >= kStillFrames;
    });
    const auto [x, y, width, height] = last;
    return InWindow(static_cast<float>(x) + static_cast<float>(width) / 2.0f,
                    static_cast<float>(y) + static_cast<float>(height) / 2.0f);
  }
  static constexpr int kStillFrames = 10;
  // The buttons down the right of the park.
  Graphics::Point SideMenuButton(int entry) { return Button(GameView::ID_LIST, GameView::VALUE_SIDE_MENU + entry); }
  // A cell of the top screen's list, where it lies as scrolled now.
  Graphics::Point ListCell(int row) {
    ScrollList* list = nullptr;
    WaitFor("a list", [&] {
      const auto* top = dynamic_cast<const LayoutForm*>(FormManager::GetInstance().GetTopForm().Get());
      list = top ? top->FindList() : nullptr;
      return list && list->AllRect;
    });
    const editor::Rect cell = list->CellRect(row);
    return InWindow(cell.x + cell.width / 2.0f, cell.y + cell.height / 2.0f);
  }
  // The arrow that turns a window on to its next page, which presses as it goes down or as it comes up.
  Graphics::Point PageArrow(const SubFormEx& window) {
    const int value = Key::TouchValue(window.keyIdPageRight_);
    for (const Key::STATE state : {Key::STATE::KEYPRESS, Key::STATE::KEYCLICK}) {
      if (GameView::GetInstance().GetComponent(Ordinal(state), value)) return Button(Ordinal(state), value);
    }
    throw std::runtime_error("no page arrow on " + TopForm());
  }
  // Where a cell of the map lies in the window.
  static Graphics::Point InWindow(const Location& cell) {
    const Point at = AppData::GetInstance().GetWorld().GetCamera().ToScreenPosition(cell);
    return InWindow(static_cast<float>(at.X), static_cast<float>(at.Y));
  }
  static Graphics::Point MiddleOfTheView() {
    return InWindow(GameView::GetInstance().GetGameWidth() / 2.0f, GameView::GetInstance().GetGameHeight() / 2.0f);
  }
  // Until the map has stopped gliding after a drag, so that a cell stays where the hand goes.
  void WaitForTheMapToSettle() {
    const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
    int still = 0;
    auto last = camera.Cursor();
    WaitFor("the map to settle", [&] {
      const auto now = camera.Cursor();
      still = now == last ? still + 1 : 0;
      last = now;
      return still >= 10;
    });
  }
  static Location UnderTheMarker() {
    return MapChip::ToCellLocation(AppData::GetInstance().GetWorld().GetCamera().Cursor());
  }
  // Drags the map until the cell lies under the marker in the middle of the view, as the guide says, or as near as a
  // hand brings it; answers the cell that is there. The ride's cells stand over the marker, and a press on them picks
  // the ride up instead, so the hand takes hold of the map beside them.
  Location BringToTheMiddle(const Location& cell, const ChipData& ride) {
    const Graphics::Point middle = MiddleOfTheView();
    for (int drags = 0; drags < kDrags && UnderTheMarker() != cell; ++drags) {
      const Graphics::Point at = InWindow(cell);
      const Graphics::Point pull{middle[0] - at[0], middle[1] - at[1]};
      // The hand first moves far enough that the press becomes a drag, and then on as far as the window lets it.
      const auto [fromX, fromY] = HoldOfTheMap(ride, pull);
      const auto [toX, toY] = InsideTheWindow(fromX + pull[0], fromY + pull[1]);
      Do("mousemove --window %1 " + std::to_string(fromX) + " " + std::to_string(fromY) + " mousedown 1 " +
         "mousemove --window %1 " + std::to_string(fromX) + " " + std::to_string(fromY + kPastTheSlop) +
         " sleep 0.2 mousemove --window %1 " + std::to_string(toX) + " " + std::to_string(toY) +
         " sleep 0.3 mouseup 1");
      WaitForTheMapToSettle();
    }
    return UnderTheMarker();
  }
  static constexpr int kDrags = 8;
  static constexpr int kPastTheSlop = 60;  // Window pixels.
  // A point of the window, held back from its edges, where a hand stays.
  static std::array<int, 2> InsideTheWindow(float x, float y) {
    constexpr float kMargin = 40;
    const velmo::Window& window = velmo::Window::Current();
    return {ToInt(std::clamp(x, kMargin, static_cast<float>(window.Width()) - kMargin)),
            ToInt(std::clamp(y, kMargin, static_cast<float>(window.Height()) - kMargin))};
  }
  // Where a press takes the map itself, as a person sees it: on the map's own touch region alone, a cell away from the
  // ride's cells, and with the most room to pull in the wanted direction. The free map above the buttons below the
  // marker, as a wide window has it, comes first among equals.
  static std::array<int, 2> HoldOfTheMap(const ChipData& ride, const Graphics::Point& pull) {
    GameView& view = GameView::GetInstance();
    const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
    const Location marker = UnderTheMarker();
    const Rect rideCells = SpanOf(marker + ride.TopLeftOffset(), marker);
    const auto takesTheMap = [&](float x, float y) {
      for (int index = 0; index < view.GetComponentLength(); ++index) {
        const TouchComponent& region = *view.GetComponent(index);
        const bool inside =
            x >= region.x && x < region.x + region.width && y >= region.y && y < region.y + region.height;
        if (inside && region.id != GameView::ID_CAMERA) return false;
      }
      constexpr float kWholeScale = 100;  // The camera's scale is in percent.
      const float unitsPerPixel = kWholeScale / static_cast<float>(camera.Scale());
      const Location under = MapChip::ToCellLocation(
          PointF(camera.Position().X + x * unitsPerPixel, camera.Position().Y + y * unitsPerPixel));
      return under.Xi < rideCells.X - 1 || under.Xi > rideCells.Right() || under.Yi < rideCells.Y - 1 ||
             under.Yi > rideCells.Bottom();
    };
    const auto reach = [&](const std::array<int, 2>& from) {
      const auto [toX, toY] =
          InsideTheWindow(static_cast<float>(from[0]) + pull[0], static_cast<float>(from[1]) + pull[1]);
      return std::hypot(static_cast<float>(toX - from[0]), static_cast<float>(toY - from[1]));
    };
    const float width = static_cast<float>(view.GetGameWidth()), height = static_cast<float>(view.GetGameHeight());
    std::optional<std::array<int, 2>> best;
    const auto consider = [&](float x, float y) {
      if (!takesTheMap(x, y) || !takesTheMap(x, y + kPastTheSlop * width / WindowWidth())) return;
      const Graphics::Point at = InWindow(x, y);
      const std::array<int, 2> from = InsideTheWindow(at[0], at[1]);
      if (!best || reach(from) > reach(*best) + 1) best = from;
    };
    consider(width / 2 * 1.25f, height / 2 * 0.6f);
    constexpr int kSteps = 8;
    for (int row = 1; row < kSteps; ++row) {
      for (int column = 1; column < kSteps; ++column) consider(width * column / kSteps, height * row / kSteps);
    }
    if (!best) throw std::runtime_error("no free stretch of the map to drag");
    return *best;
  }
  static float WindowWidth() { return static_cast<float>(velmo::Window::Current().Width()); }
  static float WindowHeight() { return static_cast<float>(velmo::Window::Current().Height()); }
  // The talks, notices and guides that open by themselves, clicked through until the park is on top again. The opening
  // over the park is watched until it goes; a talk may open over it and is answered first.
  // Bounded as every wait is: a click that cannot answer what stands on top would otherwise be made for ever.
  void AnswerWhatOpens() {
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The opening plays over the park, and waits there while a screen that the hand opened stands over it.
    while (IsOnTop("Talk") || IsOnTop("Toast") || IsOnTop("BuildGuide") || (IsOpeningShown() && IsInPark())) {
      if (std::chrono::steady_clock::now() > deadline)
        throw std::runtime_error("gave up answering " + TopForm() + ", which shows " + Shown());
      if (IsInPark()) {
        WaitForTheOpening();
      } else {
        Click(MiddleOfTheView());
      }
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    }
  }
  // A new park's first ride, picked from the build list, stands on the map to be placed once its word is read.
  void StartPlacingTheTeacups() {
    StartANewPark();
    ClickInThePark([&] { return SideMenuButton(kBuildMenu); }, "the build list",
                   [] { return IsOnTop("BuildAndResearchList"); });
    Click(ListCell(0));
    WaitFor("the ride's page", [] { return IsOnTop("BuildSelect"); });
    Click(DialogData::Get(DialogData::ButtonBuildSelect, 0));  // Build
    WaitFor("the marker", [] { return GameForm::GetInstance().CurrentState() == GameForm::STATE_BUILD; });
    // The word on building comes a while into the first build, and would take the hand while it is read.
    WaitFor("the word on building", [] { return IsOnTop("Talk"); });
    AnswerWhatOpens();
    WaitForTheMapToSettle();
  }
  // The cell of the ride being placed.
  static Location PlacedRideCell() {
    return dynamic_cast<const BuildState&>(*GameForm::GetInstance().GetState()).GetCursorLocation();
  }
  void WaitForTheOpening() {
    WaitFor("the opening to pass", [] { return !IsOpeningShown() || !IsInPark(); });
  }
  // Waits for what a click in the park brings, unless a talk or notice opens first by itself, as the first day's hint
  // does at eleven by the game's clock whatever the hand is doing, or the opening comes up over the park, which takes
  // no touch while it plays. On a slow machine the hand's seconds are many hours of the stepped clock, so the first
  // morning's opening can fall on any click. A person reads it through, or watches it go, and clicks again, so false,
  // once it has been answered, says that the click is to be made again.
  bool Brought(const std::string& what, const std::function<bool()>& done) {
    WaitFor(what, [&] { return done() || OpenedByItself(); });
    if (done()) return true;
    AnswerWhatOpens();
    return false;
  }
  static bool OpenedByItself() { return IsOnTop("Talk") || IsOnTop("Toast") || IsOpeningShown(); }
  static bool IsOpeningShown() {
    return AppData::Instance() && AppData::GetInstance().world_ && ParkHost::Current().IsOpeningShown();
  }
  // A click in the park, made again after what opened by itself in its way has been answered.
  void ClickInThePark(const std::function<Graphics::Point()>& where, const std::string& what,
                      const std::function<bool()>& done) {
    for (int tries = 0; tries < kTries; ++tries) {
      WaitForTheOpening();
      Click(where());
      if (Brought(what, done)) return;
    }
    throw std::runtime_error("the park's own talks kept " + what + " from coming");
  }
  static constexpr int kTries = 3;
  // Until the park is on top, with what opened over it by itself answered.
  void WaitForThePark(const std::string& what) {
    for (int tries = 0; !Brought(what, [] { return IsInPark(); }); ++tries) {
      if (tries == kTries) throw std::runtime_error("the park's own talks kept " + what + " from coming");
    }
  }
  // A new park in the first slot, under its default name, open once its guide has been read.
  void StartANewPark() {
    Do("windowfocus --sync %1");
    Click(Language::LT(u"スタート"));
    WaitFor("the slots", [] { return IsOnTop("SaveSlot"); });
    StartANewParkFromTheSlots();
  }
  void StartANewParkFromTheSlots() {
    Click(Language::LT(u"空きスロット"));
    WaitFor("the park's name", [] { return IsOnTop("GameStart"); });
    Click(Language::LT(u"スタート"));
    WaitFor("the park", [] { return AppData::Instance() && AppData::GetInstance().world_ && IsOnTop("Talk"); });
    ReadTheGuide();
    WaitFor("the park to open", [] { return IsInPark() && !ParkHost::Current().IsOpeningShown(); });
  }
  // The talk windows that open by themselves, clicked through page by page as they are read.
  // Each guide is photographed once it stands whole, for the eye.
  void ReadTheGuide() {
    constexpr int kWhole = 40;
    WaitFor("the guide", [] { return IsOnTop("Talk"); });
    for (int frame = 0; frame < kWhole && IsOnTop("Talk"); ++frame) ASSERT_TRUE(Step());
    Shot("guide-" + std::to_string(++guides_));
    while (IsOnTop("Talk")) {
      Click(MiddleOfTheView());
      for (int frame = 0; frame < 30 && IsOnTop("Talk"); ++frame) ASSERT_TRUE(Step());
    }
  }

  // Runs the hand's commands and answers whether their first press met the park, and not a talk that had opened over
  // it by itself before the press came: what such a press did is then the park's doing alone.
  bool PressMetThePark(const std::function<void()>& hand) {
    bool parkBefore = false;
    std::optional<bool> metThePark;
    beforeFrame_ = [&] { parkBefore = IsInPark(); };
    afterFrame_ = [&] {
      if (!metThePark && velmo::Input::Current().GetMouseButtonDown(0)) metThePark = parkBefore;
    };
    const ScopeGuard stopWatching([this] { beforeFrame_ = afterFrame_ = nullptr; });
    hand();
    for (int frame = 0; frame < 10; ++frame) {
      if (!Step()) throw std::runtime_error("the game quit after the hand's press");
    }
    return metThePark.value_or(false);
  }
  // The stepped clock keeps to the hand's time from now on, as the game's own clock does, until beforeFrame_ is let
  // go: a machine with time to spare would otherwise run the frames ahead of the hand, and key presses a tenth of a
  // second apart would stand seconds apart on the game's clock.
  void KeepTheClockToTheHand() {
    const auto handFrom = std::chrono::steady_clock::now();
    const int64_t gameFrom = GameMillis();
    beforeFrame_ = [handFrom, gameFrom] {
      const auto ahead =
          std::chrono::milliseconds(GameMillis() - gameFrom) - (std::chrono::steady_clock::now() - handFrom);
      if (ahead > std::chrono::milliseconds(0)) std::this_thread::sleep_for(ahead);
    };
  }
  // Once the press met the park the hand's job is done, or has gone wrong; a press that a talk took is made again once
  // the talk has been read.
  void UntilDone(const std::string& what, const std::function<void()>& hand, const std::function<bool()>& done) {
    for (int tries = 0; tries < kTries; ++tries) {
      const bool metThePark = PressMetThePark(hand);
      if (metThePark) {
        // The guide may open once the job is done, and hides the park's words until it has been read.
        WaitFor(what, [&] {
          if (IsOnTop("Talk")) ReadTheGuide();
          return done();
        });
        return;
      }
      if (IsOnTop("Talk")) ReadTheGuide();
      if (done()) return;
    }
    throw std::runtime_error("the talks kept taking the hand's press for " + what);
  }

  // The frames run as fast as the machine draws them, so that a day passes within the test's time.
  velmo::SteppedClock& clock_ = velmo::SteppedClock::InstallNew();
  velmo::IgnoreDriverLeaks driver_;
  VirtualDesktop desktop_;
  TempPlayerFolder folder_;
  Ref<Main> game_;
  std::vector<std::pair<String, Graphics::Point>> texts_;
  int openingFrames_ = 0, openings_ = 0, guides_ = 0;
  // The screen on top, and when it came there on the game's clock.
  const FormBase* lastTop_ = nullptr;
  int64_t topSince_ = 0;
};

TEST_F(RealMouseTest, ANewParkIsNamedBuiltOnSavedAndContinuedByMouseAndKeys) {
  Do("windowfocus --sync %1");
  Shot("01-title");
  Click(Language::LT(u"スタート"));
  WaitFor("the slots", [] { return IsOnTop("SaveSlot"); });
  Click(Language::LT(u"空きスロット"));
  WaitFor("the park's name", [] { return IsOnTop("GameStart"); });
  Shot("02-name");

  // The name is typed into the window's own text entry.
  Click(WaitForText(Language::LT(u"わくわくランド")));
  WaitFor("the text entry", [] { return WindowPanels::GetInstance().Top() != nullptr; });
  Do("key --window %1 End key --window %1 --repeat 16 BackSpace type --window %1 --delay 60 'Hill Top'");
  Shot("03-typed");
  Key("Return");
  WaitFor("the entry to close", [] { return WindowPanels::GetInstance().Top() == nullptr; });
  Click(Language::LT(u"スタート"));
  WaitFor("the park", [] { return AppData::Instance() && AppData::GetInstance().world_ && IsOnTop("Talk"); });
  // A name that the player gave ends in the mark that keeps it from being translated, and is shown without it.
  EXPECT_EQ(AppData::GetInstance().save_->strs[SAVES_NAME], Concat(u"Hill Top", Language::kKeepMark));
  Shot("04-guide");

  ReadTheGuide();
  WaitFor("the park to open", [] { return IsInPark() && !ParkHost::Current().IsOpeningShown(); });
  Shot("05-park");

  // The guide asks first for a longer path: Paths under Build's Facilities tab, its start chosen under the marker by
  // Confirm, the marker dragged on to the end, and Confirm again, which lays the cells between. The building guide
  // opens by itself a moment into the build and tells what Confirm does, and Confirm comes once it has been read.
  ClickInThePark([&] { return SideMenuButton(kBuildMenu); }, "the build list",
                 [] { return IsOnTop("BuildAndResearchList"); });
  Click(Language::LT(u"設備"));
  WaitFor("the facilities", [] { return IsOnTop("BuildAndResearchList"); });
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  // A cell of a list takes a click, or frames it first and takes the second.
  const auto takeFirstCell = [&](const std::function<bool()>& taken) {
    for (int tries = 0; tries < 2 && !taken(); ++tries) {
      Click(ListCell(0));
      for (int frame = 0; frame < 30 && !taken(); ++frame) ASSERT_TRUE(Step());
    }
  };
  takeFirstCell([] { return IsOnTop("BuildingObj"); });
  ASSERT_TRUE(IsOnTop("BuildingObj")) << "the paths were not opened, on " << TopForm();
  const auto building = [] { return IsInPark() && GameForm::GetInstance().CurrentState() == GameForm::STATE_BUILD; };
  takeFirstCell(building);
  ASSERT_TRUE(building()) << "the path was not taken up, on " << TopForm();
  Shot("05a-path-start");
  const String upToWhere = Language::LT(u"どこまで建築しますか");
  const auto asksForTheEnd = [&] {
    return std::ranges::any_of(texts_, [&](const auto& drawn) { return drawn.first == upToWhere; });
  };
  EXPECT_FALSE(std::ranges::any_of(texts_, [&](const auto& drawn) { return drawn.first == ConfirmLabel(); }))
      << "Confirm showed before the building guide";
  ReadTheGuide();
  const Location start = UnderTheMarker();
  UntilDone("the start to be chosen", [&] { Click(ConfirmLabel()); }, asksForTheEnd);
  // The end lies three cells on along the map, on open ground beside the start.
  const Map& map = AppData::GetInstance().GetWorld().GetMap();
  const auto isPath = [&](const Location& cell) {
    const Entity* chip = map.GetMapChip(cell);
    return chip && ChipRowOf(*chip).IsPassage();
  };
  std::optional<Location> end;
  for (const Location& step : {Location(3, 0), Location(-3, 0), Location(0, 3), Location(0, -3)}) {
    const Location cell(start.Xi + step.Xi, start.Yi + step.Yi);
    if (!end && map.GetMapChip(cell) && !isPath(cell) && !map.ExistsBuilding(cell)) end = cell;
  }
  ASSERT_TRUE(end) << "no open ground three cells from the start";
  UntilDone(
      "the marker to reach the end",
      [&] {
        const Graphics::Point from = InWindow(UnderTheMarker()), to = InWindow(*end);
        Do("mousemove --window %1 " + std::to_string(ToInt(from[0])) + " " + std::to_string(ToInt(from[1])) +
           " mousedown 1 sleep 0.2 mousemove --window %1 " + std::to_string(ToInt((from[0] + to[0]) / 2)) + " " +
           std::to_string(ToInt((from[1] + to[1]) / 2)) + " sleep 0.2 mousemove --window %1 " +
           std::to_string(ToInt(to[0])) + " " + std::to_string(ToInt(to[1])) + " sleep 0.3 mouseup 1");
      },
      [&] { return UnderTheMarker() == *end; });
  Shot("05b-path-dragged");
  const int64_t beforeThePath = AppData::GetInstance().GetMoney();
  UntilDone("the path's cells", [&] { Click(ConfirmLabel()); }, [&] { return isPath(*end); });
  for (const Location& cell : LocationUtil::EnumerateLocationsInRect(SpanOf(start, *end)))
    EXPECT_TRUE(isPath(cell)) << "a cell of the path was not laid, at " << cell.Xi << ", " << cell.Yi;
  EXPECT_LT(AppData::GetInstance().GetMoney(), beforeThePath);
  Shot("05c-path-laid");
  // Back leaves the build, and the list of paths if it opens again.
  Click(Language::TranslateSoftLabel(u"戻る"));
  WaitFor("the build to end", [] { return GameForm::GetInstance().CurrentState() == GameForm::STATE_MAIN; });
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  if (IsOnTop("BuildingObj") || IsOnTop("BuildAndResearchList")) Click(Language::TranslateSoftLabel(u"戻る"));
  WaitForThePark("the park after the path");

  // A click on a path brings up its row of buttons. A new player finds Place and rests on it, longer than the row
  // stays by itself, before clicking: the list of what a path can hold opens.
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const auto placeShown = [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); };
  Graphics::Point place;
  for (int tries = 0;; ++tries) {
    ASSERT_LT(tries, kTries) << "the park's own talks kept the list of what a path can hold from coming";
    Click(InWindow(FreePathNearTheMiddle()));
    if (!Brought("the Place button", placeShown)) continue;
    // A new player reads first, the pointer resting on the map longer than a phone would keep the row, then clicks.
    place = WaitForText(Language::LT(u"設置"));
    const Graphics::Point aside = MiddleOfTheView();
    Do("mousemove --window %1 " + std::to_string(ToInt(aside[0])) + " " + std::to_string(ToInt(aside[1] / 2)) +
       " sleep 6");
    if (OpenedByItself()) {
      AnswerWhatOpens();
      continue;
    }
    ASSERT_TRUE(placeShown()) << "the row went while it was read";
    Click(place);
    if (Brought("the list of what a path can hold", [] { return IsOnTop("BuildingObj"); })) break;
  }
  EXPECT_FALSE(buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE));
  Click(Language::TranslateSoftLabel(u"戻る"));
  WaitForThePark("the park again");
  // The row went with its use, and a click where it stood reaches the map, whose marker goes there.
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const Point marker = camera.Cursor();
  ClickInThePark([&] { return place; }, "the map to take the click",
                 [&] { return camera.Cursor().X != marker.X || camera.Cursor().Y != marker.Y; });
  EXPECT_TRUE(IsInPark());

  // The cross at the corner of the menu's window closes it; it stands clear of the end of the list's first row.
  FormManager::GetInstance().Push(New<SubFormMenuSub>(0));
  const Graphics::Point people = WaitForText(Language::Japanese() ? String(u"ひと") : String(u"People"));
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  // The caption is centred 27 right of the window's left edge and 98 below its top, and the cross's top right corner
  // stands 2 inside the window's, 232 wide, moved by the menu's shift.
  const Image& cross = *R::FormEditor::ImgCancelButton();
  const float crossX =
      232 - 2 - static_cast<float>(cross.GetWidth()) / 2 - 27 + static_cast<float>(SubFormMenu::CancelShiftX());
  const float crossY =
      2 + static_cast<float>(cross.GetHeight()) / 2 - 98 + static_cast<float>(SubFormMenu::CancelShiftY());
  // Measured over the width of the view, since a unit of a standing window is no whole number of pixels.
  const float viewWidth = static_cast<float>(GameView::GetInstance().GetGameWidth());
  const float pixelsPerUnit = (InWindow(viewWidth, 0)[0] - InWindow(0, 0)[0]) / viewWidth;
  Click(Graphics::Point{people[0] + pixelsPerUnit * crossX, people[1] + pixelsPerUnit * crossY});
  WaitForThePark("the menu to close");

  // The Teacups, chosen in the build list and put down beside the path where the map is dragged under the marker.
  AttractionSystem& rides = AppData::GetInstance().GetWorld().GetSystem<AttractionSystem>();
  const ChipData& teacups = Data::Chip[Rows::Chip::kTeacups];
  const int64_t beforeTheRide = AppData::GetInstance().GetMoney();
  ClickInThePark([&] { return SideMenuButton(kBuildMenu); }, "the build list",
                 [] { return IsOnTop("BuildAndResearchList"); });
  WaitForText(teacups.Name());
  Shot("06-build-list");
  Click(ListCell(0));
  WaitFor("the ride's page", [] { return IsOnTop("BuildSelect"); });
  Shot("07-ride");
  Click(DialogData::Get(DialogData::ButtonBuildSelect, 0));  // Build
  WaitFor("the marker", [] { return GameForm::GetInstance().CurrentState() == GameForm::STATE_BUILD; });
  Shot("07a-ride-comes");
  const Location rideCell = BringToTheMiddle(kBesideThePath, teacups);
  ASSERT_LE(std::abs(rideCell.Xi - kBesideThePath.Xi) + std::abs(rideCell.Yi - kBesideThePath.Yi), 1)
      << "the map would not bring the ride's place under the marker";
  Shot("08-marker");
  Click(ConfirmLabel());
  WaitFor("the Teacups", [&] { return rides.TryFindByChipDataId(teacups.id) != nullptr; });
  EXPECT_EQ(beforeTheRide - AppData::GetInstance().GetMoney(), teacups.CalcBuildCost());
  Shot("09-teacups");

  // Once the ride runs, the guide asks for a Drinks Stall on a path.
  WaitFor("the ride's opening", [] { return IsOnTop("Talk"); });
  Shot("10-first-ride");
  ReadTheGuide();
  WaitFor("the stall's guide", [] { return IsOnTop("BuildGuide"); });
  Shot("11-stall-guide");
  AnswerWhatOpens();

  // A click on a path, and one at once on its Place button. The pictures are named as they are chosen: the first
  // click on the stall's shows its name, the second takes it, and Confirm puts it on the path.
  WaitForTheMapToSettle();
  const Location cell = FreePathNearTheMiddle();
  const ChipData& stall = Data::Chip[Rows::Chip::kDrinksStall];
  const int drinks = Require(Data::ChipGroup.Find(ChipRowOf(Require(AppData::GetInstance().GetWorld().GetMap().GetMapChip(cell))).ChipGroupId()))
                         .chipIds.IndexOf(stall.id);
  ASSERT_GE(drinks, 0) << "a path does not offer the Drinks Stall";
  Click(InWindow(cell));
  WaitFor("the Place button", [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); });
  Shot("12-place");
  Click(Language::LT(u"設置"));
  WaitFor("the list of what a path can hold", [] { return IsOnTop("BuildingObj"); });
  Shot("13-place-list");
  Click(ListCell(drinks));
  WaitForText(stall.Name());
  Shot("14-drinks-chosen");
  const int64_t builtBefore = BalanceRecordManager::GetExpense(RecordPeriod::Daily, RecordType::Construction);
  const int price = stall.CalcBuildCost();  // Each one built raises the next one's.
  Click(ListCell(drinks));
  WaitForText(ConfirmLabel());
  Shot("15-drinks-on-the-path");
  Click(ConfirmLabel());
  WaitFor("the Drinks Stall", [&] {
    const Entity* built = AppData::GetInstance().GetWorld().GetMap().GetBuilding(cell);
    return built && built->Require<ChipComponent>().GetChipData().id == stall.id;
  });
  // The park is open by now, and its takings come in beside what the stall costs.
  EXPECT_EQ(BalanceRecordManager::GetExpense(RecordPeriod::Daily, RecordType::Construction) - builtBefore,
            price);
  AnswerWhatOpens();
  Shot("16-stall");

  // The clock runs a game minute to 15 frames, and play cannot be sped up on the first day, so that nine hours would
  // take minutes of drawing: the clock alone is moved on to near closing time, and the park closes by itself.
  S::SetTime(kNearClosing);
  WaitFor("the day's end", [this] {
    if (IsOnTop("Talk") || IsOnTop("Toast")) AnswerWhatOpens();
    return IsOnTop("Aggregate");
  });
  Shot("17-day-summary");
  const int season = AppData::GetInstance().GetSeason();
  for (int page = 0; !IsInPark(); ++page) {
    ASSERT_LT(page, 20) << "the day's summary does not end on " << TopForm();
    if (IsOnTop("Talk") || IsOnTop("Toast")) {
      AnswerWhatOpens();
      continue;
    }
    Shot("18-summary-" + std::to_string(page));
    // A page goes on by its Next key where it has one, and otherwise by a click on it.
    const String next = Language::TranslateSoftLabel(u"次へ");
    const bool hasNext = std::ranges::any_of(texts_, [&](const auto& drawn) { return drawn.first == next; });
    Click(hasNext ? WaitForText(next) : MiddleOfTheView());
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  }
  EXPECT_NE(AppData::GetInstance().GetSeason(), season) << "the next morning is another season";
  // The morning brings its own words, a while after it begins.
  for (int quiet = 0; quiet < 90; ++quiet) {
    ASSERT_TRUE(Step());
    if (!IsInPark()) {
      AnswerWhatOpens();
      quiet = 0;
    }
  }
  Shot("19-next-morning");

  // Save, then the window's close button: the park asks before it ends.
  // The night was saved by itself; this save holds the morning.
  Click(Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_SAVE]));
  WaitFor("the save", [] { return AppData::GetInstance().SaveDataExists(0); });
  const int savedSeason = AppData::GetInstance().GetSeason(), savedTime = AppData::GetInstance().GetTime();
  // The save screen says that the park was saved, until the player goes back.
  WaitForText(Language::LT(u"セーブできました！"));
  Shot("20-saved");
  Click(Language::TranslateSoftLabel(u"戻る"));
  WaitFor("the park after saving", [] { return IsInPark(); });
  // The question holds the frames until it is answered, so the answer comes from beside the game once it holds them.
  const auto closed = std::chrono::steady_clock::now();
  AnswerIfHeld answer("Right Return");
  CloseWindow();
  for (int frames = 0; Step();) ASSERT_LT(++frames, 3000) << "Yes did not end the game";
  EXPECT_TRUE(answer.Held()) << "closing ended the game without asking";
  EXPECT_GT(std::chrono::steady_clock::now() - closed, std::chrono::seconds(2)) << "closing ended the game unasked";

  // A new start continues the saved park.
  Stop();
  Start();
  Click(Language::LT(u"スタート"));
  WaitFor("the slots", [] { return IsOnTop("SaveSlot"); });
  Click(WaitForText(u"Hill Top"));
  const Graphics::Point resume = WaitForText(Language::LT(u"続きから"));
  Shot("21-slot-menu");
  Click(resume);
  WaitFor("the park", [] { return AppData::Instance() && AppData::GetInstance().world_ && IsInPark(); });
  EXPECT_TRUE(AppData::GetInstance().save_->strs[SAVES_NAME].ToUtf8().starts_with("Hill Top"));
  EXPECT_EQ(AppData::GetInstance().GetSeason(), savedSeason);
  EXPECT_NEAR(AppData::GetInstance().GetTime(), savedTime, AppData::kSecondsPerHour);
  EXPECT_TRUE(AppData::GetInstance().GetWorld().GetSystem<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kTeacups));
  EXPECT_TRUE(AppData::GetInstance().GetWorld().GetMap().ExistsBuilding(cell));
  Shot("22-continued");
}


// The window's close button asks at once whatever the park has just done or is about to do: after a save and its
// notice, during a talk and right after one, with a talk of the park's due as the hand rests on Menu, pressed twice
// quickly, and pressed again while the question stands. Each question is answered No, and the game goes on.
TEST_F(RealMouseTest, TheCloseButtonAsksOnceAtOnceWhateverTheParkHasJustDoneOrIsAboutToDo) {
  StartANewPark();
  const auto asksOnce = [this](const std::string& when, int times = 1, const std::function<void()>& whileAsked = {}) {
    EXPECT_EQ(QuestionsOnClosing(times, whileAsked), 1) << "closing " << when << ", on " << TopForm();
  };

  Click(Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_SAVE]));
  WaitForText(Language::LT(u"セーブできました！"));
  Click(Language::TranslateSoftLabel(u"戻る"));
  WaitFor("the park after saving", [] { return IsInPark(); });
  asksOnce("right after the save's notice");
  asksOnce("a moment after the save's notice");

  S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
  const Ref<FormBase> talk = ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true);
  WaitFor("the talk", [&] { return FormManager::GetInstance().GetTopForm() == talk; });
  asksOnce("during a talk");
  EXPECT_TRUE(FormManager::GetInstance().Forms().Contains(talk.Get())) << "No closed the talk";
  ReadTheGuide();
  asksOnce("right after a talk");

  const Graphics::Point menu = WaitForText(Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_MENU]));
  Do("mousemove --window %1 " + std::to_string(ToInt(menu[0])) + " " + std::to_string(ToInt(menu[1])));
  LetTheHandRest();
  AppData::GetInstance().ExecDelayEvent({{Ordinal(ScriptCommand::Talk), 0}}, 1);
  ASSERT_TRUE(Step());
  asksOnce("with a talk due as the hand rests on Menu");
  AnswerWhatOpens();

  asksOnce("twice quickly", 2);
  asksOnce("again while the question stands", 1, [] { RequestClosing(); });
  for (int frame = 0; frame < kFramesToAsk; ++frame) ASSERT_TRUE(Step());
  EXPECT_TRUE(IsInPark()) << "No left the park, on " << TopForm();
}

// The title's corner button leads to the language list; another language asks for a restart, and the toast that asks
// ends the game when it is clicked. The park saved before goes on whole in the new language at the next start.
TEST_F(RealMouseTest, TheTitlesLanguageButtonChangesTheLanguageAndAsksForARestart) {
  StartANewPark();
  // A name that no new park has.
  AppData::GetInstance().save_->strs[SAVES_NAME] = u"Thistle Hill";
  Click(Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_SAVE]));
  WaitForText(Language::LT(u"セーブできました！"));
  const AppData& saved = AppData::GetInstance();
  const String name = saved.save_->strs[SAVES_NAME];
  const int season = saved.GetSeason(), time = saved.GetTime();
  const auto hasTeacups = [](const AppData& park) {
    return park.GetWorld().GetSystem<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kTeacups) != nullptr;
  };
  const bool teacups = hasTeacups(saved);
  Stop();
  Start();

  // It stands on its middle, 20 view units in from the corner, and is 28 wide: a click near its upper left corner
  // takes it.
  constexpr float kMiddle = 20 * 2, kAside = 12 * 2;  // In window pixels.
  Do("windowfocus --sync %1");
  WaitForText(u"Start");
  Click(Graphics::Point{kWindow.width - kMiddle - kAside, kMiddle - kAside});
  WaitFor("the language list", [] { return IsOnTop("LanguageSelectForm"); });
  // The click went to the button alone: the title's own buttons did not open the slots beneath.
  for (const Ref<FormBase>& form : FormManager::GetInstance().Forms()) EXPECT_FALSE(As<SaveSlotSub>(form));

  Click(u"日本語");
  const Graphics::Point toast = WaitForText(u"ゲームを再起動して下さい。");
  // The notice ends the game when it is clicked, or by itself once it has been read, whichever comes first.
  bool ended = false;
  for (int frame = 0; frame < 30 && !ended; ++frame) ended = !Step();  // as it fades in
  if (!ended) {
    try {
      Click(toast);
    } catch (const std::runtime_error&) {
      ended = true;
    }
  }
  for (int frames = 0; !ended && Step();)
    ASSERT_LT(++frames, 600) << "the restart notice did not end the game on " << TopForm();
  EXPECT_TRUE(Language::Japanese());

  Stop();
  Start(/*language=*/"");
  ASSERT_TRUE(Language::Japanese()) << "the choice did not outlast the restart";
  Click(u"スタート");
  WaitFor("the slots", [] { return IsOnTop("SaveSlot"); });
  Click(WaitForText(name));
  Click(WaitForText(u"続きから"));
  WaitFor("the park", [] { return AppData::Instance() && AppData::GetInstance().world_ && IsInPark(); });
  const AppData& continued = AppData::GetInstance();
  EXPECT_EQ(continued.save_->strs[SAVES_NAME], name);
  EXPECT_EQ(continued.GetSeason(), season);
  EXPECT_NEAR(continued.GetTime(), time, AppData::kSecondsPerHour);
  EXPECT_EQ(hasTeacups(continued), teacups);
  Shot("continued-in-japanese");
}

// Each click on the save slots' list does one thing, at a person's pace and at once after the hand has moved, and twice
// quickly: a click on a park's card opens its menu, and with the menu open a click anywhere but on its buttons closes
// it, the card included; a button's question answered No leaves the menu open. The menu's state is read from the list
// after every click, so that a click taken twice, or one that reaches the card as well as the menu, fails.
TEST_F(RealMouseTest, EachClickOnTheSlotsOpensOrClosesTheMenuOnce) {
  Do("windowfocus --sync %1");
  WaitForText(Language::LT(u"スタート"));
  // Each slot holds a park, which no file holds: the list shows it as damaged, and it still has its menu.
  for (int slot = 0; slot < AppData::SaveSlotsNum; ++slot) AppData::GetInstance().SetSaveDataExists(slot, true);
  AppData::GetInstance().SaveSystem();
  Click(Language::LT(u"スタート"));
  WaitFor("the slots", [] { return IsOnTop("SaveSlot"); });
  const auto list = [] { return As<SaveSlotSub>(FormManager::GetInstance().GetTopForm()); };
  const auto menuOpen = [&] { return list() && list()->IsMenuOpen(); };

  // A hand that clicks there at a person's pace, at once after moving there, or twice quickly.
  enum class Pace { kPerson, kAtOnce, kTwice };
  const auto clickAt = [&](Graphics::Point at, Pace pace) {
    if (pace == Pace::kPerson) return Click(at);
    const std::string move =
        "mousemove --window %1 " + std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1]));
    Do(move + (pace == Pace::kAtOnce ? " click 1" : " click --repeat 2 --delay 120 1"));
  };
  const auto settle = [&](const std::string& what, bool open) {
    for (int frame = 0; frame < kFramesToAct; ++frame) ASSERT_TRUE(Step());
    ASSERT_TRUE(list()) << what << " left the slots for " << TopForm();
    EXPECT_EQ(menuOpen(), open) << what;
  };

  for (int page = 0; page < AppData::SaveSlotsNum; ++page) {
    const std::string on = " on page " + std::to_string(page + 1);
    const Graphics::Point card = WaitForText(AppData::DamagedSaveDescription());
    const Graphics::Point heading = WaitForText(Language::LT(u"セーブデータを読込"));
    for (const Pace pace : {Pace::kPerson, Pace::kAtOnce}) {
      const std::string how = (pace == Pace::kPerson ? " at a person's pace" : " at once") + on;
      clickAt(card, pace);
      settle("a click on the card" + how, true);
      clickAt(card, pace);
      settle("a click on the card beside the open menu" + how, false);
      clickAt(card, pace);
      settle("a click on the card again" + how, true);
      clickAt(heading, pace);
      settle("a click beside the menu" + how, false);
      clickAt(heading, pace);
      settle("a click beside the closed menu" + how, false);
    }
    clickAt(card, Pace::kTwice);
    settle("a double click on the card" + on, false);

    Click(card);
    settle("a click on the card before its buttons" + on, true);
    for (const char16_t* button : {u"最初から", u"削除する"}) {
      const std::string what = "a click on " + String(button).ToUtf8() + on;
      Click(WaitForText(Language::LT(String(button))));
      WaitFor("the question of " + what, [] { return IsOnTop("Dialog"); });
      Click(Language::LT(u"いいえ"));
      WaitFor("the slots after " + what, [] { return IsOnTop("SaveSlot"); });
      settle(what + " answered No", true);
    }
    Shot("slots-menu-" + std::to_string(page + 1));
    Key("Escape");
    settle("Escape" + on, false);
    Key("Right");
    const int next = (page + 1) % AppData::SaveSlotsNum + 1;
    WaitForText(Concat(LT(u"セーブスロット"), LT(u" <0>/<1>", next, AppData::SaveSlotsNum)));
    settle("the arrow key to the next page" + on, false);
  }
}

// After another program's window has taken the keyboard and closed, the game's window is still in front of the player,
// and one click on a button there acts: a click alone, as on a desktop without a window manager, and a click that comes
// just after the focus that a click-to-focus window manager gives the window as it passes the click on. Each time the
// window has the focus again afterwards, so that the next program to take it holds the game still once more.
TEST_F(RealMouseTest, OneClickOnAButtonActsAfterAnotherWindowTookTheFocus) {
  const std::pair<const char*, const char*> clicks[] = {
      {"alone", "click 1"},
      {"with the window manager's focus", "windowfocus %1 click 1"},
  };
  const Graphics::Point start = WaitForText(Language::LT(u"スタート"));
  Do("mousemove --window %1 " + std::to_string(ToInt(start[0])) + " " + std::to_string(ToInt(start[1])));
  for (const auto& [how, click] : clicks) {
    SCOPED_TRACE(how);
    WaitFor("the title to be read", [&] { return IsOnTop("TitleSub") && GameMillis() - topSince_ >= kReadingMillis; });
    TakeTheFocusAway();
    ASSERT_TRUE(ClickBetweenFrames(click));
    for (int frame = 0; frame < kFramesToAct && !IsOnTop("SaveSlot"); ++frame) ASSERT_TRUE(Step());
    EXPECT_TRUE(IsOnTop("SaveSlot")) << "the click did nothing, on " << TopForm();
    EXPECT_TRUE(IApplication::GetInstance().HasWindowFocus());
    if (!IsOnTop("SaveSlot")) continue;
    Click(Language::TranslateSoftLabel(u"戻る"));
    Do("mousemove --window %1 " + std::to_string(ToInt(start[0])) + " " + std::to_string(ToInt(start[1])));
  }
}

// The bonus list frames every row in view, also those that no bonus fills: a click there picks nothing, and a bonus's
// row is picked by a second click.
TEST_F(RealMouseTest, ABonusIsPickedByItsRowAndAnEmptyRowPicksNothing) {
  constexpr int kRowsInView = 5, kRowHeight = 24;
  StartANewPark();

  const FacilityData& facility = Require(Data::Facility.FindFirst([](const FacilityData& row) {
    const int bonuses = FacilityBonus::GetEffectiveIds(row).Count();
    return bonuses > 0 && bonuses < kRowsInView;
  }));
  AppData::GetInstance().SetSaveFlag(GameFlag::FirstLevelMax, true);
  FormManager::GetInstance().Push(New<SubFormAttractionBonusSub>(facility.id));
  WaitFor("the present box to open", [] { return IsOnTop("PresentBox"); });
  WaitFor("the bonus list", [] { return IsOnTop("AttractionBonusSub"); });
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  const String last =
      DialogData::Get(DialogData::AttractionBonusNames, FacilityBonus::GetEffectiveIds(facility).Last());
  const Graphics::Point lastRow = WaitForText(last);

  // Two pixels to a view unit.
  const Graphics::Point emptyRow{lastRow[0], lastRow[1] + 2 * kRowHeight};
  Click(emptyRow);
  Click(emptyRow);
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  EXPECT_TRUE(IsOnTop("AttractionBonusSub")) << TopForm();

  Click(lastRow);
  Click(lastRow);
  WaitFor("the confirmation", [] { return IsOnTop("BonusConfirmation"); });
  EXPECT_EQ(facility.BonusFlag(), FacilityBonusFlags::None);
}

// The telephone at the lower right calls workers: a click on it opens the construction screen, and a drag that starts
// on it opens nothing and leaves the map where it was.
TEST_F(RealMouseTest, TheTelephoneOpensTheConstructionScreenWhenClicked) {
  StartANewPark();

  Data::Menu[MenuData::ID_PHONE].state_ = BaseData::STATE_FOUND;
  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 3;
  GameForm::GetInstance().UpdatePhone();
  // It slides in once the park is played, and is aimed at where it comes to rest.
  const Graphics::Point phone = Button(GameView::ID_BUTTON, GameView::VALUE_PHONE_BUTTON);
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const PointF seen = camera.Position();
  Do("mousemove --window %1 " + std::to_string(ToInt(phone[0])) + " " + std::to_string(ToInt(phone[1])) +
     " mousedown 1 mousemove_relative --sync -- -60 -30 sleep 0.2 mousemove_relative --sync -- -60 -30 sleep 0.2"
     " mouseup 1");
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  EXPECT_TRUE(IsInPark()) << TopForm();
  EXPECT_EQ(camera.Position(), seen);

  Click(phone);
  WaitFor("the construction screen", [] { return IsOnTop("Construction"); });
}

// A tap while a page is still typing shows it whole; a tap on a whole page turns it, and one on the last page closes
// the window, whether the tap is a click or a press of Space held as long as a person holds it. A press that began
// before the window opened is no tap on it, and one held while the page ends by itself only shows it whole. Each page
// ends in a word of its own, so what the window draws tells how far it has come.
TEST_F(RealMouseTest, ATapWhileATalkTypesShowsThePageWholeAndTheNextTapTurnsIt) {
  StartANewPark();
  const std::array<std::u16string, 4> ends{u"endone", u"endtwo", u"endthree", u"endfour"};
  Array<String> pages(static_cast<int>(ends.size()));
  for (int page = 0; page < pages.Length(); ++page) {
    pages[page] = Concat(u"Page ", page + 1, u" is long enough to be typed out for a while, more than a hand takes to ",
                         u"reach the window and tap it ", String(ends[page]));
  }
  ScopedValue<Array<String>> talk(Data::Talk[0].text, pages);
  // The words drawn in the last frame, run together.
  const auto drawn = [&] {
    std::u16string all;
    for (const auto& [text, at] : texts_) all += text.View();
    return all;
  };
  const auto shows = [&](int page) { return drawn().find(ends[page]) != std::u16string::npos; };
  const auto begun = [&](int page) { return drawn().find(Concat(u"Page ", page + 1).View()) != std::u16string::npos; };
  const auto settle = [&] {
    for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(Step());
  };
  // The park's clock is held before the hour at which the first day's hint opens by itself over the window.
  const auto holdTheClock = [] { S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint)); };
  const Graphics::Point middle = MiddleOfTheView();
  const std::string there = std::to_string(ToInt(middle[0])) + " " + std::to_string(ToInt(middle[1]));

  holdTheClock();
  // The press comes while the park is on top, and the release once the window has opened over it.
  Do("mousemove --window %1 " + there + " mousedown 1");
  const Ref<SubFormTalkSub> window = New<SubFormTalkSub>(0);
  FormManager::GetInstance().Push(window);
  WaitFor("the page to begin", [&] { return begun(0); });
  // After the moment in which a window that has come up over the park takes no touch at all.
  const int64_t opened = GameMillis();
  WaitFor("the window to take touches", [&] { return GameMillis() - opened > 2 * kReadingMillis; });
  Do("mouseup 1");
  settle();
  EXPECT_FALSE(shows(0)) << "a press from before the window opened completed the page";

  // As a person's hand does, by the mouse and by Space: each tap while typing shows the page whole and no more.
  const std::array<std::string, 3> taps{"mousedown 1 sleep 0.1 mouseup 1",
                                        "keydown --window %1 space sleep 0.2 keyup --window %1 space", "click 1"};
  for (int page = 0; page < static_cast<int>(taps.size()); ++page) {
    SCOPED_TRACE(taps[page]);
    holdTheClock();
    WaitFor("page " + std::to_string(page + 1) + " to begin", [&] { return begun(page); });
    ASSERT_FALSE(shows(page)) << "the page was whole before the tap";
    Do(taps[page]);
    settle();
    ASSERT_TRUE(FormManager::GetInstance().GetTopForm() == window) << "the window closed, or another came over it, on "
                                                                   << TopForm() << " at " << AppData::GetInstance().GetTime();
    EXPECT_TRUE(shows(page)) << "the tap did not show the page whole";
    if (page + 1 < pages.Length()) {
      EXPECT_FALSE(begun(page + 1)) << "one tap also turned the page";
    }
    Do(taps[page]);
    settle();
  }

  // The last page: the button goes down while it types and comes up once it has ended by itself, as a click does
  // when a frame comes between its press and its release. That tap answers what the press met.
  const int last = pages.Length() - 1;
  holdTheClock();
  WaitFor("the last page to begin", [&] { return begun(last); });
  ASSERT_FALSE(shows(last)) << "the page was whole before the press";
  Do("mousedown 1");
  settle();
  ASSERT_FALSE(shows(last)) << "the press alone showed the page whole";
  WaitFor("the last page to end by itself", [&] { return shows(last); });
  Do("mouseup 1");
  settle();
  EXPECT_TRUE(FormManager::GetInstance().GetTopForm() == window) << "a press made while the page typed closed it";
  Do("click 1");
  WaitFor("the window to close", [] { return IsInPark(); });

  // A notice of the park's news reads on in the same way: a held Space shows it whole, and the next press closes it.
  // It types three times as fast as a talk, and on a loaded machine the hand's command may start so late that the
  // notice has ended by itself before the press comes: such a try shows nothing, and is made again with a new notice.
  // Whether the press met it typing is read from the notice itself as the frame that takes the key begins, and not from
  // the words that the frame before drew.
  bool pressMetTyping = false;
  for (int tries = 0; tries < kTries && !pressMetTyping; ++tries) {
    holdTheClock();
    const Ref<EventNoticeThatTellsItsTyping> notice =
        New<EventNoticeThatTellsItsTyping>(u"News", pages[0], EventMessageType::Happy, String());
    FormManager::GetInstance().Push(notice);
    WaitFor("the notice to begin", [&] { return begun(0); });
    ASSERT_FALSE(shows(0)) << "the notice was whole before the tap";
    bool typingBefore = false;
    std::optional<bool> typingWhenPressed;
    beforeFrame_ = [&] { typingBefore = notice->IsTyping(); };
    afterFrame_ = [&] {
      if (!typingWhenPressed && velmo::Input::Current().GetKeyDown(velmo::KeyCode::Space))
        typingWhenPressed = typingBefore;
    };
    Do(taps[1]);
    settle();
    beforeFrame_ = afterFrame_ = nullptr;
    pressMetTyping = typingWhenPressed.value_or(false);
    if (!pressMetTyping) {
      // The press on the whole notice has closed it, unless it came too late for the frames here.
      if (FormManager::GetInstance().Forms().Contains(notice)) FormManager::GetInstance().Pop(notice);
      WaitFor("the notice to close", [] { return IsInPark(); });
      continue;
    }
    EXPECT_TRUE(IsOnTop("Event")) << "one press closed the notice while it was still typing, or another came over it, on "
                                  << TopForm();
    EXPECT_TRUE(shows(0));
    Do(taps[1]);
    WaitFor("the notice to close", [] { return IsInPark(); });
  }
  EXPECT_TRUE(pressMetTyping) << "each press came after the notice had ended by itself";
}

// A talk that opens by itself, as the park's guides and events open theirs, may come while the hand is already on its
// way to what lay there, over the park or over another screen. A click in its first glance, before a person could see
// it, is the park's or that screen's: the talk steps aside and comes again, its page unread, once the hand has rested.
// The glance lasts as long as the talk takes no click, and one after it reads the talk on.
TEST_F(RealMouseTest, AClickInTheMomentATalkOpensByItselfDoesNotReadItOn) {
  StartANewPark();
  Array<String> pages(1);
  pages[0] = u"A page long enough to be typed out for a while, more than a hand takes to reach the window, ends here";
  ScopedValue<Array<String>> talk(Data::Talk[0].text, pages);
  // The words drawn in the last frame, run together, end the page once it is whole.
  const auto whole = [&] {
    std::u16string all;
    for (const auto& [text, at] : texts_) all += text.View();
    return all.find(u"ends here") != std::u16string::npos;
  };
  const auto isOpen = [](const Ref<FormBase>& form) { return FormManager::GetInstance().Forms().Contains(form.Get()); };
  const Graphics::Point middle = MiddleOfTheView();
  Do("mousemove --window %1 " + std::to_string(ToInt(middle[0])) + " " + std::to_string(ToInt(middle[1])));
  LetTheHandRest();

  enum class Outcome { StepsAside, ReadsOn };
  struct Case {
    bool overAScreen;
    int framesAfterOpening;  // 30 to a second.
    Outcome outcome;
  };
  for (const auto [overAScreen, framesAfterOpening, outcome] :
       {Case{false, 1, Outcome::StepsAside}, Case{false, 12, Outcome::StepsAside}, Case{true, 1, Outcome::StepsAside},
        Case{true, 12, Outcome::StepsAside}, Case{false, 24, Outcome::ReadsOn}, Case{true, 24, Outcome::ReadsOn}}) {
    SCOPED_TRACE(std::string(overAScreen ? "over the menu, " : "over the park, ") + std::to_string(framesAfterOpening) +
                 " frames after it opened");
    // The park's clock is held before the hour at which the first day's hint opens by itself.
    S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
    if (overAScreen) {
      FormManager::GetInstance().Push(New<SubFormMenuSub>(0));
      for (int frame = 0; frame < 40; ++frame) ASSERT_TRUE(Step());
    }
    const Ref<FormBase> window = ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true);
    for (int frame = 0; frame < framesAfterOpening; ++frame) ASSERT_TRUE(Step());
    ASSERT_FALSE(whole()) << "the page was whole before the click";
    ASSERT_TRUE(ClickBetweenFrames());
    for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(Step());
    if (outcome == Outcome::StepsAside) {
      // It comes again where it stood, under whatever the click opened.
      EXPECT_FALSE(isOpen(window)) << "the talk took a click in its first glance";
      WaitFor("the talk to come again", [&] { return isOpen(window); });
    } else {
      EXPECT_TRUE(FormManager::GetInstance().GetTopForm() == window) << TopForm();
    }
    EXPECT_EQ(whole(), outcome == Outcome::ReadsOn);

    FormManager::GetInstance().Pop(window);
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    while (!IsInPark()) {
      FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    }
  }
}

// The click that closes a talk gives the park back at once, also when the talk was a script's, which goes on after it:
// a click on Menu soon after it opens the menu, however soon the hand comes, and the next click, on one of the menu's
// tabs, lands on the menu and not on the map below it.
TEST_F(RealMouseTest, MenuClickedJustAfterATalkClosesOpensTheMenu) {
  StartANewPark();
  const Array<String> page{String(u"A short page that ends here")};
  ScopedValue<Array<String>> talk(Data::Talk[0].text, page);
  // The guide's word on a guest's first wish, which unlocks the list of wishes as its talk closes.
  ScopedValue<Array<String>> wishTalk(Data::Talk[Rows::Talk::kEventExplainWishRun_1].text, page);
  ScopedValue<bool> everyTime(Data::Event[EventData::ID_EXPLAIN_WISH].onceLimit, false);
  const auto whole = [&] {
    std::u16string all;
    for (const auto& [text, at] : texts_) all += text.View();
    return all.find(u"ends here") != std::u16string::npos;
  };
  const auto place = [](const Graphics::Point& at) {
    return std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1]));
  };
  const Graphics::Point menu = WaitForText(Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_MENU]));
  // Where a tab of the open menu lies, as the hand has learnt it.
  FormManager::GetInstance().Push(New<SubFormMenuSub>(0));
  const Graphics::Point tab = WaitForText(Language::Japanese() ? String(u"ひと") : String(u"People"));
  const auto backToThePark = [&] {
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    while (!IsInPark()) {
      FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    }
  };
  backToThePark();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();

  struct Opener {
    const char* name;
    std::function<void()> open;
  };
  const Opener openers[] = {
      {"a talk", [] { ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true); }},
      {"the guide's word on wishes",
       [] { AppData::GetInstance().ExecEvent(EventData::ID_EXPLAIN_WISH, nullptr, u"Runner"); }},
  };
  for (const auto& [name, open] : openers) {
    for (const char* pause : {"0.2", "0.5", "1"}) {
      SCOPED_TRACE(std::string(name) + ", Menu " + pause + " s after its last click");
      // The park's clock is held before the hour at which the first day's hint opens by itself.
      S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
      open();
      WaitFor("the page to be whole", whole);
      const int64_t opened = GameMillis();
      WaitFor("the window to take touches", [&] { return GameMillis() - opened > 2 * kReadingMillis; });
      const auto cursor = camera.Cursor();
      Do("mousemove --window %1 " + place(MiddleOfTheView()) + " click 1 sleep " + pause + " mousemove --window %1 " +
         place(menu) + " click 1 sleep 0.5 mousemove --window %1 " + place(tab) + " click 1");
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
      EXPECT_FALSE(IsOnTop("Talk")) << "the talk stayed";
      EXPECT_TRUE(IsOnTop("SubFormMenu")) << "the click on Menu was lost, on " << TopForm();
      EXPECT_TRUE(camera.Cursor() == cursor) << "a click fell through to the map";
      backToThePark();
    }
  }
}

// The menu's Back stands where the park's Menu does. A quick second click on Back, which the desktop counts with the
// first as a double click, meets the park that the first revealed, and does not open the menu again; a click after the
// double-click time is a click of its own and does.
TEST_F(RealMouseTest, BackClickedTwiceQuicklyClosesTheMenuAndDoesNotOpenItAgain) {
  StartANewPark();
  const String menuLabel = Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_MENU]);
  const String backLabel = Language::TranslateSoftLabel(u"戻る");
  const auto place = [](const Graphics::Point& at) {
    return std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1]));
  };
  const auto settle = [&] {
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  };
  struct Pair {
    const char* between;  // Seconds from the first click's release to the second press.
    bool opensAgain;
  };
  // The desktop's double-click time is half a second.
  for (const auto& [between, opensAgain] : {Pair{"0.15", false}, Pair{"0.3", false}, Pair{"0.9", true}}) {
    SCOPED_TRACE(std::string("the second click ") + between + " s after the first");
    Click(menuLabel);
    WaitFor("the menu", [] { return IsOnTop("SubFormMenu"); });
    const Graphics::Point back = WaitForText(backLabel);
    Do("mousemove --window %1 " + place(back) + " sleep 0.5");
    LetTheHandRest();
    Do("click 1 sleep " + std::string(between) + " click 1");
    settle();
    EXPECT_EQ(IsOnTop("SubFormMenu"), opensAgain) << "on " << TopForm();
    if (IsOnTop("SubFormMenu")) {
      Key("Escape");
      settle();
    }
    EXPECT_TRUE(IsInPark()) << TopForm();
  }
}

// The points pop-up and a notice that waits for a tap open by themselves as well, and their first moment takes no click
// either: neither a press in it, nor one that began over the park before they came. One click after it closes them.
TEST_F(RealMouseTest, OneClickClosesAPopUpThatOpenedByItselfOnceItsFirstMomentIsOver) {
  StartANewPark();
  const Graphics::Point middle = MiddleOfTheView();
  Do("mousemove --window %1 " + std::to_string(ToInt(middle[0])) + " " + std::to_string(ToInt(middle[1])));
  LetTheHandRest();
  const auto points = [] {
    return ParkHost::Current().ShowEventMessage(EventMessageData::ID_GET_POINT, u"<pic=point1>\t10");
  };
  const auto notice = [] { return ParkHost::Current().ShowToast(u"A notice that waits for a tap", -1); };

  struct Case {
    const char* name;
    std::function<Ref<FormBase>()> open;
    int pressFrame;  // After it opened, 30 to a second; below 0, that many frames before.
    int releaseFrame;
    bool closes;
  };
  for (const auto& [name, open, pressFrame, releaseFrame, closes] :
       {Case{"points", points, 0, 2, false}, Case{"points", points, 10, 24, false},
        Case{"points", points, -2, 24, false}, Case{"points", points, 24, 26, true},
        Case{"notice", notice, 0, 2, false}, Case{"notice", notice, 10, 24, false},
        Case{"notice", notice, -2, 24, false}, Case{"notice", notice, 24, 26, true}}) {
    SCOPED_TRACE(std::string(name) + ", pressed at frame " + std::to_string(pressFrame) + " and released at " +
                 std::to_string(releaseFrame));
    // The park's clock is held before the hour at which the first day's hint opens by itself.
    S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
    // Each input waits in the window's queue until the next frame, as one does that comes while a frame is made.
    const auto press = [] { ASSERT_TRUE(VirtualDesktop::Do(kTitle, "mousedown 1")); };
    if (pressFrame < 0) press();
    for (int frame = pressFrame; frame < 0; ++frame) ASSERT_TRUE(Step());
    const Ref<FormBase> window = open();
    for (int frame = 0; frame < releaseFrame; ++frame) {
      if (frame == pressFrame) press();
      ASSERT_TRUE(Step());
    }
    ASSERT_TRUE(VirtualDesktop::Do(kTitle, "mouseup 1"));
    for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(Step());
    const Ref<SubFormEx> shown = As<SubFormEx>(window);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->IsFinished(), closes);

    for (int tries = 0; tries < kTries && !IsInPark(); ++tries) {
      FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    }
    ASSERT_TRUE(IsInPark()) << TopForm();
  }
}

// A notice of the park's own, as the first guest's, closes at a click anywhere once it has risen, and the click is
// spent on it. A press and release beside it, on a path of the map above it, only close it: the path is not picked
// and the marker stays where it was. Nor does a click on the notice itself reach the map under it.
TEST_F(RealMouseTest, AClickAboveANoticeOnlyClosesIt) {
  // Window pixels that a hand keeps from an edge, of the window or of the notice.
  constexpr float kEdge = 24;
  StartANewPark();
  // The first morning's opening picks nothing on the map while it plays, so it is let come and go first.
  constexpr int kOpened = Define::OPENING_TIME * AppData::kSecondsPerHour + 5 * 60;
  WaitFor("the park's opening to come and go",
          [] { return AppData::GetInstance().GetTime() > kOpened && !IsOpeningShown(); });
  // The path in the middle of the view is drawn up into its upper part, above where the notice will stand.
  DragAPathToTheMiddle();
  const Graphics::Point middle = MiddleOfTheView();
  const int up = ToInt(WindowHeight() * 0.3f);
  Do("mousemove --window %1 " + std::to_string(ToInt(middle[0])) + " " + std::to_string(ToInt(middle[1] * 1.1f)) +
     " mousedown 1 mousemove_relative --sync -- 0 -" + std::to_string(up / 2) + " sleep 0.2 mousemove_relative --sync -- 0 -" +
     std::to_string(up - up / 2) + " sleep 0.2 mouseup 1");
  WaitForTheMapToSettle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const World& world = AppData::GetInstance().GetWorld();
  const auto isOpen = [](const Ref<FormBase>& form) { return FormManager::GetInstance().Forms().Contains(form.Get()); };
  // What the notice drew, its strip and the face above it, in window pixels.
  const auto drawnBox = [](const Ref<FormBase>& form) {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    const Ref<LayoutForm> drawn = As<LayoutForm>(form);
    if (!drawn) throw std::runtime_error("the notice is no screen of its own");
    for (const ElementNode* node : drawn->Elements()) {
      if (!node->bounds) continue;
      const Graphics::Point from = InWindow(static_cast<float>(node->bounds->x), static_cast<float>(node->bounds->y));
      const Graphics::Point to = InWindow(static_cast<float>(node->bounds->x + node->bounds->width),
                                          static_cast<float>(node->bounds->y + node->bounds->height));
      left = std::min(left, from[0]), top = std::min(top, from[1]);
      right = std::max(right, to[0]), bottom = std::max(bottom, to[1]);
    }
    if (left > right) throw std::runtime_error("the notice drew nothing");
    return std::array{left, top, right, bottom};
  };
  // Free paths in view where a click reaches the map alone, nearest the middle first: taken before the notice is up,
  // whose own touch lies over the whole view.
  const auto pathsOnTheBareMap = [&] {
    GameView& view = GameView::GetInstance();
    const auto onTheMapAlone = [&](const Graphics::Point& at) {
      for (int index = 0; index < view.GetComponentLength(); ++index) {
        const TouchComponent& region = *view.GetComponent(index);
        const Graphics::Point from = InWindow(static_cast<float>(region.x), static_cast<float>(region.y));
        const Graphics::Point to = InWindow(static_cast<float>(region.x + region.width),
                                            static_cast<float>(region.y + region.height));
        const bool inside = at[0] >= from[0] && at[0] < to[0] && at[1] >= from[1] && at[1] < to[1];
        if (inside && region.id != GameView::ID_CAMERA) return false;
      }
      return true;
    };
    // A click there picks the cell itself, and not a building drawn over it, as the gate's picture stands over the paths
    // behind it.
    const Camera& camera = world.GetCamera();
    const auto drawnThere = [&](const Location& cell) {
      constexpr float kWholeScale = 100;  // The camera's scale is in percent.
      const float unitsPerPixel = kWholeScale / static_cast<float>(camera.Scale());
      const Point at = camera.ToScreenPosition(cell);
      const PointF onTheMap(camera.Position().X + static_cast<float>(at.X) * unitsPerPixel,
                            camera.Position().Y + static_cast<float>(at.Y) * unitsPerPixel);
      return world.GetMap().CellDrawnAt(onTheMap) == cell;
    };
    const Graphics::Point middle = MiddleOfTheView();
    std::vector<Location> paths;
    // A tall window shows more of the map above the notice.
    constexpr int kReach = 2 * kSearch;
    for (int dx = -kReach; dx <= kReach; ++dx) {
      for (int dy = -kReach; dy <= kReach; ++dy) {
        const Location cell = UnderTheMarker() + Location(dx, dy);
        const Entity* chip = world.GetMap().GetMapChip(cell);
        // A path of the park's own lot, whose row offers to place something there.
        const bool ofTheLot = chip && ChipRowOf(*chip).IsPassage() && ChipRowOf(*chip).CanPlaceInLotOnly();
        if (!ofTheLot || world.GetMap().ExistsBuilding(cell)) continue;
        const Graphics::Point at = InWindow(cell);
        const bool inView =
            at[0] > kEdge && at[1] > kEdge && at[0] < WindowWidth() - kEdge && at[1] < WindowHeight() - kEdge;
        if (inView && onTheMapAlone(at) && drawnThere(cell)) paths.push_back(cell);
      }
    }
    const auto distance = [&](const Location& cell) {
      const Graphics::Point at = InWindow(cell);
      return std::hypot(at[0] - middle[0], at[1] - middle[1]);
    };
    std::ranges::sort(paths, [&](const Location& a, const Location& b) { return distance(a) < distance(b); });
    return paths;
  };
  const auto showNotice = [&] {
    // The park's clock is held before the hour at which the first day's hint opens by itself.
    S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
    LetTheHandRest();
    const Ref<FormBase> notice = ParkHost::Current().ShowToast(u"Our first guest! Act natural!", 0);
    WaitFor("the notice", [&] { return FormManager::GetInstance().GetTopForm() == notice; });
    // Until it has risen into its place, where it takes a click.
    for (int frame = 0; frame < kFramesToAct; ++frame) {
      if (!Step()) throw std::runtime_error("the game ended under the notice");
    }
    return notice;
  };

  const std::vector<Location> paths = pathsOnTheBareMap();
  const Ref<FormBase> notice = showNotice();
  const std::array<float, 4> box = drawnBox(notice);
  Shot("notice-before-a-click-above-it");
  const auto above = std::ranges::find_if(paths, [&](const Location& cell) { return InWindow(cell)[1] < box[1] - kEdge; });
  ASSERT_NE(above, paths.end()) << "no path in sight above the notice";
  const Location path = *above;
  const Location before = UnderTheMarker();
  ASSERT_NE(before, path);
  ASSERT_FALSE(buttons.IsRowShown());
  Click(InWindow(path));
  WaitFor("the notice to close", [&] { return !isOpen(notice); });
  // Long enough for a click handed on to the map to have picked the path and shown its buttons.
  for (int frame = 0; frame < 2 * kFramesToAct; ++frame) ASSERT_TRUE(Step());
  Shot("notice-after-a-click-above-it");
  EXPECT_TRUE(IsInPark()) << "the click above the notice went on to " << TopForm();
  EXPECT_EQ(UnderTheMarker(), before) << "the click that closed the notice went on to pick a cell of the map";
  EXPECT_NE(UnderTheMarker(), path);
  EXPECT_FALSE(buttons.IsRowShown()) << "the click that closed the notice picked what lay beside it";

  const Ref<FormBase> again = showNotice();
  const auto [againLeft, againTop, againRight, againBottom] = drawnBox(again);
  const Location marker = UnderTheMarker();
  Click(Graphics::Point{(againLeft + againRight) / 2, (againTop + againBottom) / 2});
  WaitFor("the notice to close", [&] { return !isOpen(again); });
  for (int frame = 0; frame < kFramesToAct; ++frame) ASSERT_TRUE(Step());
  EXPECT_TRUE(IsInPark()) << "the click on the notice went on to " << TopForm();
  EXPECT_EQ(UnderTheMarker(), marker) << "the click on the notice went on to the map";
  Shot("notice-after-a-click-on-it");
}

// What the park opens by itself, a message of things got, the short scene of a new ride, a talk, a notice or the news,
// may open just as the hand clicks Save. That click, whose press came before the pop-up could be seen, is no tap on it.
// In the pop-up's first glance, which lasts as long as the pop-up takes no press, the click is Save's: the save screen
// opens, and the pop-up comes again under it, as it was, once the hand has rested. So the park is saved.
TEST_F(RealMouseTest, AClickOnSaveAsAPopUpOfTheParkOpensIsNoTapOnIt) {
  StartANewPark();
  const EventMessageData& skipTimers = Require(Data::EventMessage.FindFirst([](const EventMessageData& row) {
    // The table holds the title in the language of the run.
    return row.title == u"Skip Timers" || row.title == u"スキップタイマー";
  }));
  const int scene =
      Require(Data::Form.FindFirst([](const FormData& row) { return row.name.Trim() == u"NewAttraction"; })).id;
  // A talk's page long enough to be still typing when the click comes, as a tap while it types shows it whole. The
  // message unrolls whole, and a tap on it closes it.
  const String page =
      u"A page long enough to be typed out for a while, more than a hand takes to reach Save, ends here";
  ScopedValue<Array<String>> talk(Data::Talk[0].text, Array<String>{page});
  const auto whole = [&] {
    std::u16string all;
    for (const auto& [text, at] : texts_) all += text.View();
    return all.find(u"ends here") != std::u16string::npos;
  };
  struct PopUp {
    const char* name;
    std::function<Ref<FormBase>()> open;
    bool types;
  };
  const PopUp popUps[] = {
      {"the skip timers' message", [&] { return ParkHost::Current().ShowEventMessage(skipTimers.id, u"", nullptr); },
       false},
      {"the scene of a new ride",
       [&] {
         const Ref<FormBase> form = FormData::CreateSubForm(scene);
         ParkHost::Current().PushForm(form, nullptr);
         return form;
       },
       false},
      {"a talk", [] { return ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true); }, true},
      {"a notice", [] { return ParkHost::Current().ShowNotice(u"A notice of the park's own"); }, false},
      {"the news", [] { return ParkHost::Current().ShowNews(0, u""); }, false},
  };
  const Graphics::Point save = WaitForText(Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_SAVE]));
  Do("mousemove --window %1 " + std::to_string(ToInt(save[0])) + " " + std::to_string(ToInt(save[1])));
  LetTheHandRest();
  const auto saveScreenOpened = [] {
    return FormManager::GetInstance().Forms().Any(
        [](const Ref<FormBase>& form) { return form->GetTypeName().Contains(u"SubFormSave"); });
  };

  for (const auto& [name, open, types] : popUps) {
    // One frame after it opened, the first that it painted, and late in its first glance.
    for (const int framesAfterOpening : {1, 12}) {
      SCOPED_TRACE(std::string(name) + ", " + std::to_string(framesAfterOpening) + " frames after it opened");
      // The park's clock is held before the hour at which the first day's hint opens by itself.
      S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
      const Ref<FormBase> window = open();
      for (int frame = 0; frame < framesAfterOpening; ++frame) ASSERT_TRUE(Step());
      ASSERT_FALSE(types && whole()) << "the page was whole before the click";
      // The click waits in the window's queue until the next frame, as one does that comes while a frame is made.
      ASSERT_TRUE(VirtualDesktop::Do(kTitle, "click 1"));
      for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(Step());
      EXPECT_TRUE(saveScreenOpened()) << "the click on Save was lost, on " << TopForm();
      WaitFor("the pop-up to come again", [&] { return FormManager::GetInstance().Forms().Contains(window.Get()); });
      EXPECT_FALSE(FormManager::GetInstance().GetTopForm() == window) << "it came over the save screen";
      EXPECT_NE(window->GetProcessMode(), FormManagerBase::MODE_FINISH) << "the click closed it";

      FormManager::GetInstance().Pop(window);
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
      while (!IsInPark()) {
        FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
        for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
      }
    }
  }
}

// What the park opens by itself in the moment that the hand is already on its way, moving onto a button or pressing
// it, waits for the hand: the click opens the button's screen, and the park's own screen comes up once the hand has
// rested, in its place above the park and so under the screen that the hand opened.
TEST_F(RealMouseTest, AClickOnASideButtonInTheFrameThatAScreenOfTheParkIsDueOpensTheButtonsScreen) {
  StartANewPark();
  const EventMessageData& skipTimers = Require(Data::EventMessage.FindFirst([](const EventMessageData& row) {
    // The table holds the title in the language of the run.
    return row.title == u"Skip Timers" || row.title == u"スキップタイマー";
  }));
  struct Due {
    const char* name;
    ScriptLine line;
    const char* form;
  };
  const Due dues[] = {
      {"a talk", ScriptLine{Ordinal(ScriptCommand::Talk), 0}, "Talk"},
      {"the skip timers' message", ScriptLine{Ordinal(ScriptCommand::EventMessage), skipTimers.id}, "SubFormEventSub"},
  };
  const auto place = [](const Graphics::Point& at) {
    return std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1]));
  };
  const auto inStack = [](const char* name) {
    return FormManager::GetInstance().Forms().Any(
        [&](const Ref<FormBase>& form) { return form->GetTypeName().Contains(String::FromUtf8(name)); });
  };

  struct Button {
    int entry;
    const char* name;
    const char* opens;
  };
  for (const auto& [name, line, form] : dues) {
    for (const auto& [button, buttonName, opens] :
         {Button{kBuildMenu, "BUILD", "BuildAndResearchList"}, Button{kPeopleMenu, "PEOPLE", "SubFormMenu"}}) {
      for (const bool movesOnto : {true, false}) {
        SCOPED_TRACE(std::string(name) + (movesOnto ? ", the hand moving onto " : ", the hand pressing ") + buttonName);
        // The park's clock is held before the hour at which the first day's hint opens by itself.
        S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
        const Graphics::Point at = SideMenuButton(button);
        Do("mousemove --window %1 " + place(movesOnto ? MiddleOfTheView() : at));
        LetTheHandRest();
        // The park's next step runs the line. The hand's input waits in the window's queue until the next frame, as
        // one does that comes while a frame is made, so that step and the input's first event share a frame.
        AppData::GetInstance().ExecDelayEvent(ScriptLines{line}, 1);
        ASSERT_TRUE(VirtualDesktop::Do(kTitle, movesOnto ? "mousemove --window %1 " + place(at) : "mousedown 1"));
        ASSERT_TRUE(Step());
        ASSERT_TRUE(VirtualDesktop::Do(kTitle, movesOnto ? "click 1" : "mouseup 1"));
        for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
        EXPECT_TRUE(IsOnTop(opens)) << "the click was lost, on " << TopForm();
        LetTheHandRest();
        EXPECT_TRUE(inStack(form)) << "the park's own screen never came";
        const std::string shot = std::string(form) + "-due-as-" + (movesOnto ? "moved-onto-" : "pressed-") + buttonName;
        Shot(shot);
        FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
        for (int frame = 0; frame < 60; ++frame) ASSERT_TRUE(Step());
        Shot(shot + "-closed");

        for (int tries = 0; tries < kTries && !IsInPark(); ++tries) {
          FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
          for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
        }
        ASSERT_TRUE(IsInPark()) << TopForm();
      }
    }
  }
}

// The Menu key is the park's as much as a side button is: a script's talk, the inventor's scene of a new ride, or the
// day's end at closing time, due in the frame that the hand moves onto Menu or presses it, waits for the hand. The menu
// opens, and the park's own screen comes up once the hand has rested, under the menu and unread; the day's summary
// follows once the menu has closed.
TEST_F(RealMouseTest, AClickOnMenuInTheFrameThatAScreenOfTheParkIsDueOpensTheMenuAndTheScreenComesAfter) {
  StartANewPark();
  const int scene =
      Require(Data::Form.FindFirst([](const FormData& row) { return row.name.Trim() == u"NewAttraction"; })).id;
  // The park's next step runs the line, in the frame to which the hand's first event comes.
  const auto script = [](ScriptLine line) {
    return [=] { AppData::GetInstance().ExecDelayEvent(ScriptLines{line}, 1); };
  };
  struct Due {
    const char* name;
    std::function<void()> due;
    const char* form;
  };
  // The day's end comes last, as it ends the day.
  const Due dues[] = {
      {"a talk", script({Ordinal(ScriptCommand::Talk), 0}), "Talk"},
      {"the scene of a new ride", script({Ordinal(ScriptCommand::OpenScreen), scene}), "NewAttraction"},
      {"the day's end", [] { S::SetTime(ParkSystem::ClosingTime() * AppData::kSecondsPerHour - 1); }, "Transition"},
  };
  const auto place = [](const Graphics::Point& at) {
    return std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1]));
  };
  const auto find = [](const char* name) {
    return FormManager::GetInstance().Forms().Find(
        [&](const Ref<FormBase>& form) { return form->GetTypeName().Contains(String::FromUtf8(name)); });
  };
  const Graphics::Point menu = WaitForText(Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_MENU]));

  for (const auto& [name, due, form] : dues) {
    for (const bool movesOnto : {true, false}) {
      SCOPED_TRACE(std::string(name) + (movesOnto ? ", the hand moving onto Menu" : ", the hand pressing Menu"));
      // The day ends once, under a press.
      const bool endsTheDay = std::string(form) == "Transition";
      if (endsTheDay && movesOnto) continue;
      // The park's clock is held before the hour at which the first day's hint opens by itself.
      S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
      Do("mousemove --window %1 " + place(movesOnto ? MiddleOfTheView() : menu));
      LetTheHandRest();
      // The hand's input waits in the window's queue until the next frame, as one does that comes while a frame is
      // made, so that the park's step and the input's first event share a frame.
      due();
      ASSERT_TRUE(VirtualDesktop::Do(kTitle, movesOnto ? "mousemove --window %1 " + place(menu) : "mousedown 1"));
      ASSERT_TRUE(Step());
      ASSERT_TRUE(VirtualDesktop::Do(kTitle, movesOnto ? "click 1" : "mouseup 1"));
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
      EXPECT_TRUE(IsOnTop("SubFormMenu")) << "the click on Menu was lost, on " << TopForm();
      LetTheHandRest();
      const Ref<FormBase> screen = find(form);
      ASSERT_TRUE(screen) << "the park's own screen never came";
      EXPECT_TRUE(IsOnTop("SubFormMenu")) << "it came over the menu: " << TopForm();
      EXPECT_NE(screen->GetProcessMode(), FormManagerBase::MODE_FINISH) << "the click closed it";
      const std::string shot = std::string(form) + "-due-as-" + (movesOnto ? "moved-onto-" : "pressed-") + "Menu";
      Shot(shot);
      if (endsTheDay) {
        FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
        WaitFor("the day's summary", [] { return IsOnTop("Aggregate"); });
        for (int frame = 0; frame < 60; ++frame) ASSERT_TRUE(Step());
        Shot(shot + "-summary");
        return;
      }

      for (int tries = 0; tries < kTries && !IsInPark(); ++tries) {
        FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
        for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
      }
      ASSERT_TRUE(IsInPark()) << TopForm();
    }
  }
}

// Save is the park's other corner key, and a click on it in the frame that the park's own screen is due saves the park:
// a script's talk, the inventor's scene of a new ride or the points that a visit brings wait for the hand, and come
// up once it has rested, under the save screen and unread.
TEST_F(RealMouseTest, AClickOnSaveInTheFrameThatAScreenOfTheParkIsDueSavesTheParkAndTheScreenComesAfter) {
  StartANewPark();
  const int scene =
      Require(Data::Form.FindFirst([](const FormData& row) { return row.name.Trim() == u"NewAttraction"; })).id;
  // The inventor's scenes first glide the view to the workshop, and the inventor then speaks.
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  constexpr int kLookFrames = 30;
  const ScriptLine lookAway{Ordinal(ScriptCommand::CameraToPoint), ToInt(camera.Position().X) + 300,
                            ToInt(camera.Position().Y) + 200, kLookFrames};
  struct Due {
    const char* name;
    ScriptLines lines;
    const char* form;
  };
  const Due dues[] = {
      {"a talk", {{Ordinal(ScriptCommand::Talk), 0}}, "Talk"},
      {"the scene of a new ride", {{Ordinal(ScriptCommand::OpenScreen), scene}}, "NewAttraction"},
      {"the points of a visit",
       {{Ordinal(ScriptCommand::EventMessage), EventMessageData::ID_GET_POINT}},
       "SubFormEventSub"},
      {"a look and a talk", {lookAway, {Ordinal(ScriptCommand::Talk), 0}}, "Talk"},
  };
  const auto place = [](const Graphics::Point& at) {
    return std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1]));
  };
  const auto find = [](const char* name) {
    return FormManager::GetInstance().Forms().Find(
        [&](const Ref<FormBase>& form) { return form->GetTypeName().Contains(String::FromUtf8(name)); });
  };
  const Graphics::Point save = WaitForText(Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_SAVE]));

  // Where the hand rests before, what it does in the frame that the screen is due, and what it does in the next.
  struct Hand {
    const char* name;
    bool restsOnSave;
    std::string inTheFrame;
    std::string after;
  };
  const std::string onto = "mousemove --window %1 " + place(save);
  const Hand hands[] = {
      {"moving onto Save", false, onto, "click 1"},
      {"pressing Save", true, "mousedown 1", "mouseup 1"},
      {"clicking Save", true, "click 1", ""},
      {"moving onto Save and clicking it", false, onto + " click 1", ""},
  };

  for (const auto& [name, lines, form] : dues) {
    for (const auto& [handName, restsOnSave, inTheFrame, after] : hands) {
      SCOPED_TRACE(std::string(name) + ", the hand " + handName);
      // The park's clock is held before the hour at which the first day's hint opens by itself.
      S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
      Do("mousemove --window %1 " + place(restsOnSave ? save : MiddleOfTheView()));
      LetTheHandRest();
      // The slot counts as empty until this click saves into it.
      AppData::GetInstance().SetSaveDataExists(0, false);
      // The park's next step runs the line. The hand's input waits in the window's queue until the next frame, as one
      // does that comes while a frame is made, so that the step and the input's first event share a frame.
      AppData::GetInstance().ExecDelayEvent(lines, 1);
      ASSERT_TRUE(VirtualDesktop::Do(kTitle, inTheFrame));
      ASSERT_TRUE(Step());
      if (!after.empty()) {
        ASSERT_TRUE(VirtualDesktop::Do(kTitle, after));
      }
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
      EXPECT_TRUE(IsOnTop("SubFormSave")) << "the click on Save was lost, on " << TopForm();
      WaitFor("the save", [] { return AppData::GetInstance().SaveDataExists(0); });
      LetTheHandRest();
      const Ref<FormBase> screen = find(form);
      ASSERT_TRUE(screen) << "the park's own screen never came";
      EXPECT_TRUE(IsOnTop("SubFormSave")) << "it came over the save screen: " << TopForm();
      EXPECT_NE(screen->GetProcessMode(), FormManagerBase::MODE_FINISH) << "the click closed it";
      std::string shot = std::string(name) + "-due-the-hand-" + handName;
      std::ranges::replace(shot, ' ', '-');
      Shot(shot);

      for (int tries = 0; tries < kTries && !IsInPark(); ++tries) {
        FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
        for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
      }
      ASSERT_TRUE(IsInPark()) << TopForm();
    }
  }
}

// Closing time may come while the hand rests over Menu, and the click follow in the first glance at the day's end, as
// its summary comes up over it. The click is Menu's: the day's end and its summary step aside, unread, and come again
// under the menu, and the day ends only once the summary has been read.
TEST_F(RealMouseTest, AClickOnMenuInTheFirstGlanceAtTheDaysEndOpensTheMenuAndTheSummaryComesAfter) {
  StartANewPark();
  const Graphics::Point menu = WaitForText(Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_MENU]));
  Do("mousemove --window %1 " + std::to_string(ToInt(menu[0])) + " " + std::to_string(ToInt(menu[1])));
  LetTheHandRest();
  const auto find = [](const char* name) {
    return FormManager::GetInstance().Forms().Find(
        [&](const Ref<FormBase>& form) { return form->GetTypeName().Contains(String::FromUtf8(name)); });
  };
  const int day = AppData::GetInstance().GetSeason();
  S::SetTime(ParkSystem::ClosingTime() * AppData::kSecondsPerHour - 1);
  WaitFor("the day's summary", [&] { return IsOnTop("Aggregate"); });
  const Ref<FormBase> summary = FormManager::GetInstance().GetTopForm();
  ASSERT_TRUE(ClickBetweenFrames());
  for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(Step());
  EXPECT_TRUE(IsOnTop("SubFormMenu")) << "the click on Menu was lost, on " << TopForm();
  WaitFor("the summary to come again", [&] { return FormManager::GetInstance().Forms().Contains(summary.Get()); });
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  Shot("summary-stepped-aside-for-Menu");
  EXPECT_TRUE(IsOnTop("SubFormMenu")) << "it came over the menu: " << TopForm();
  EXPECT_TRUE(find("Transition")) << "the day's end did not come again";
  EXPECT_NE(summary->GetProcessMode(), FormManagerBase::MODE_FINISH) << "the click closed it";
  EXPECT_EQ(AppData::GetInstance().GetSeason(), day) << "the day ended unread";

  FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
  WaitFor("the summary on top", [] { return IsOnTop("Aggregate"); });
  for (int frame = 0; frame < 60; ++frame) ASSERT_TRUE(Step());
  Shot("summary-after-the-menu");
}

// A talk or a notice of the park's own, as the first guest's, may come up in the very frame before the hand presses what
// it was aiming at, a path or BUILD. A click on BUILD is the button's, whose list opens, and the pop-up comes after it,
// once the hand has rested, unread, in its place over the park: under the list. A click on the map is the pop-up's,
// which the player saw come as the button went down: the map picks nothing, and the pop-up comes back on top, unread.
// Had the map taken it, the chosen path and its buttons would lie hidden under the pop-up and show only once it had
// closed, as if the click that closed it had picked the path.
TEST_F(RealMouseTest, AClickAsATalkComesUpGoesToTheButtonItWasAimedAtButNeverToTheMapUnderIt) {
  StartANewPark();
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const auto isOpen = [](const Ref<FormBase>& form) { return FormManager::GetInstance().Forms().Contains(form.Get()); };
  struct Aim {
    const char* name;
    std::function<Graphics::Point()> at;
    std::function<bool()> taken;
    bool goesUnder;
  };
  // Each time another path than the one under the marker, so that a click there would move the marker.
  Location path;
  const auto anotherPath = [&] {
    const World& world = AppData::GetInstance().GetWorld();
    const Graphics::Point middle = MiddleOfTheView();
    for (int reach = 1; reach <= kSearch; ++reach) {
      for (const Location& step : {Location(reach, 0), Location(-reach, 0), Location(0, reach), Location(0, -reach)}) {
        const Location cell = UnderTheMarker() + step;
        const Entity* chip = world.GetMap().GetMapChip(cell);
        const Graphics::Point at = InWindow(cell);
        const bool inView = std::abs(at[0] - middle[0]) < middle[0] / 2 && std::abs(at[1] - middle[1]) < middle[1] / 2;
        if (!inView || !chip || !ChipRowOf(*chip).IsPassage() || world.GetMap().ExistsBuilding(cell)) continue;
        path = cell;
        return at;
      }
    }
    throw std::runtime_error("no other path in sight");
  };
  const Aim aims[] = {
      {"path", anotherPath, [&] { return buttons.IsRowShown() || UnderTheMarker() == path; }, false},
      {"BUILD", [this] { return SideMenuButton(kBuildMenu); }, [] { return IsOnTop("BuildAndResearchList"); }, true},
  };
  struct PopUp {
    const char* name;
    std::function<Ref<FormBase>()> open;
  };
  const PopUp popUps[] = {
      {"a talk", [] { return ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true); }},
      {"a notice", [] { return ParkHost::Current().ShowToast(u"Our first guest, who waits for a tap", -1); }},
  };
  for (const auto& [name, at, taken, goesUnder] : aims) {
    for (const auto& [popUpName, open] : popUps) {
      SCOPED_TRACE(std::string(name) + ", " + popUpName);
      buttons.ClearButtons();
      const Graphics::Point point = at();
      Do("mousemove --window %1 " + std::to_string(ToInt(point[0])) + " " + std::to_string(ToInt(point[1])));
      LetTheHandRest();
      ASSERT_FALSE(taken()) << "taken before the click";
      // The park's clock is held before the hour at which the first day's hint opens by itself.
      S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
      const Ref<FormBase> popUp = open();
      ASSERT_TRUE(Step());
      ASSERT_TRUE(FormManager::GetInstance().GetTopForm() == popUp) << "the pop-up waited, on " << TopForm();
      const std::string shot = std::string(name) + "-clicked-as-" + (popUpName + 2) + "-comes";
      Shot(shot);
      ASSERT_TRUE(ClickBetweenFrames());
      if (goesUnder) WaitFor(std::string(name) + " to take the click", taken);
      WaitFor("the pop-up to come again", [&] { return isOpen(popUp); });
      EXPECT_FALSE(camera.IsGliding()) << "the pop-up came while the chosen path was still on its way to the middle";
      const PointF view = camera.Position();
      for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(Step());
      Shot(shot + "-again");
      EXPECT_EQ(FormManager::GetInstance().GetTopForm() == popUp, !goesUnder) << TopForm();
      EXPECT_NE(popUp->GetProcessMode(), FormManagerBase::MODE_FINISH) << "the click closed it unread";
      EXPECT_EQ(taken(), goesUnder) << (goesUnder ? "the pop-up undid the click" : "the map under the pop-up took it");

      for (int tries = 0; tries < kTries && !IsInPark(); ++tries) {
        FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
        for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
      }
      ASSERT_TRUE(IsInPark()) << TopForm();
      // What the click did stood whole before the pop-up came, and nothing shows or moves on once it has gone.
      EXPECT_EQ(camera.Position(), view) << "the map glided on once the pop-up had gone";
      if (!goesUnder) {
        EXPECT_FALSE(taken()) << "the path was chosen once the pop-up had gone";
      }
      Shot(shot + "-after");
    }
  }
}

// A talk of the park's own that has waited its longest for a hand that kept moving over the corner keys no longer waits
// for the hand to rest, only for the button to be up. A quick click whose press and release come in one frame is still
// the hand's: Menu opens, or Save saves, and the talk comes after, under it and unread.
TEST_F(RealMouseTest, AQuickClickOnACornerKeyAsALongHeldTalkComesUpGoesToTheKey) {
  StartANewPark();
  const auto place = [](const Graphics::Point& at) {
    return std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1]));
  };
  const auto isOpen = [](const Ref<FormBase>& form) { return FormManager::GetInstance().Forms().Contains(form.Get()); };
  struct Key {
    const char* name;
    int label;
    const char* form;
  };
  const Key keys[] = {{"Menu", AppData::SOFT_MENU, "SubFormMenu"}, {"Save", AppData::SOFT_SAVE, "SubFormSave"}};
  for (const auto& [name, label, form] : keys) {
    SCOPED_TRACE(name);
    const Graphics::Point key = WaitForText(Language::TranslateSoftLabel(AppData::softLabels[label]));
    // The park's clock is held before the hour at which the first day's hint opens by itself.
    S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
    AppData::GetInstance().SetSaveDataExists(0, false);
    // The hand comes onto the key, and the talk is due while it is busy there.
    Do("mousemove --window %1 " + place(key));
    ASSERT_TRUE(Step());
    const int64_t due = GameMillis();
    const Ref<FormBase> talk = ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true);
    ASSERT_TRUE(Step());
    ASSERT_FALSE(isOpen(talk)) << "the talk did not wait for a busy hand";
    // The hand stirs on the key, a pixel at a time and more often than the hand settles, until the talk has waited all
    // but the last frame of its longest wait; the click comes in the frame in which the wait ends.
    int64_t frameMillis = 0;
    for (int stir = 0; GameMillis() - due + frameMillis < FormManager::kLongestWaitMillis; ++stir) {
      const Graphics::Point at{key[0] + static_cast<float>(stir % 2), key[1]};
      ASSERT_TRUE(VirtualDesktop::Do(kTitle, "mousemove --window %1 " + place(at)));
      const int64_t stirred = GameMillis();
      while (GameMillis() - stirred < FormManager::kHandSettleMillis / 3 &&
             GameMillis() - due + frameMillis < FormManager::kLongestWaitMillis) {
        const int64_t before = GameMillis();
        ASSERT_TRUE(Step());
        frameMillis = GameMillis() - before;
      }
    }
    ASSERT_FALSE(isOpen(talk)) << "the talk came up under a stirring hand";
    ASSERT_TRUE(ClickBetweenFrames());
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    EXPECT_TRUE(IsOnTop(form)) << "the click on " << name << " was lost, on " << TopForm();
    LetTheHandRest();
    WaitFor("the talk to come", [&] { return isOpen(talk); });
    for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(Step());
    EXPECT_TRUE(IsOnTop(form)) << "the talk came over the key's screen: " << TopForm();
    EXPECT_NE(talk->GetProcessMode(), FormManagerBase::MODE_FINISH) << "the click closed it";
    if (label == AppData::SOFT_SAVE) {
      EXPECT_TRUE(AppData::GetInstance().SaveDataExists(0)) << "the park was not saved";
    }
    Shot(std::string("long-held-talk-after-a-quick-click-on-") + name);

    for (int tries = 0; tries < kTries && !IsInPark(); ++tries) {
      FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    }
    ASSERT_TRUE(IsInPark()) << TopForm();
  }
}

// A talk of the park's own may come up a moment before the hand sets off for a button, too late for the eye to stop
// the hand: a person takes some tenths of a second to see it and turn, and a pointer already on its way, or a click
// already meant, goes on. The hand moves onto the button, rests there as a person's does, and clicks: the click is the
// button's, Save saving the park, the telephone opening the construction screen and Confirm choosing the path's start,
// and the talk comes after, unread. A talk that stood in sight for a second before the hand set off was seen, and the
// click is its own.
TEST_F(RealMouseTest, AClickThatTheHandWasAlreadyMakingAsATalkOfTheParksOwnCameUpGoesToTheButton) {
  StartANewPark();
  GameForm& park = GameForm::GetInstance();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  WaitFor("the look to end", [&] { return park.CurrentState() == GameForm::STATE_MAIN && !camera.IsMoving(); });
  ScopedValue<bool> everyFirstWish(Data::Event[Rows::Event::kFirstWish].onceLimit, false);
  ScopedValue<bool> everyWishTold(Data::Event[Rows::Event::kExplainWish].onceLimit, false);
  ScopedValue<bool> everyHunger(Data::Event[Rows::Event::kFirstHungryGuests].onceLimit, false);
  EventData& guide = Data::Event[EventData::ID_TUTORIAL_BUILD];
  const auto place = [](const Graphics::Point& at) {
    return std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1]));
  };
  const auto find = [](const char* name) {
    return FormManager::GetInstance().Forms().Find(
        [&](const Ref<FormBase>& form) { return form->GetTypeName().Contains(String::FromUtf8(name)); });
  };
  const auto backToThePark = [&] {
    for (int tries = 0; tries < kTries && !IsInPark(); ++tries) {
      FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    }
    ASSERT_TRUE(IsInPark()) << TopForm();
    park.ChangeState(GameForm::STATE_MAIN);
    for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(Step());
  };
  const String upToWhere = Language::LT(u"どこまで建築しますか");
  const auto drawn = [&](const String& text) {
    return std::ranges::any_of(texts_, [&](const auto& shown) { return shown.first == text; });
  };

  // The telephone of the land's workers, as it stands once the foreman has called.
  Data::Menu[MenuData::ID_PHONE].state_ = BaseData::STATE_FOUND;
  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 3;
  park.UpdatePhone();
  const Graphics::Point phone = Button(GameView::ID_BUTTON, GameView::VALUE_PHONE_BUTTON);
  const Graphics::Point save = WaitForText(Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_SAVE]));
  // The building guide is told once in a park, and a build that waits for it shows no Confirm: it is told here by the
  // hand's aim alone.
  guide.AddExeCount(1);
  park.ChangeToBuildState(Rows::Chip::kSandstonePath);
  const Graphics::Point confirm = WaitForText(ConfirmLabel());
  backToThePark();
  // Above the marker the map lies open, away from every button.
  const Graphics::Point aside{MiddleOfTheView()[0], MiddleOfTheView()[1] / 2};

  struct Aim {
    const char* name;
    Graphics::Point at;
    // The park's own talk, opened as the park opens it in play.
    std::function<void()> talk;
    std::function<void()> before;
    std::function<bool()> done;
    // Whether the hand also sets off only once the talk has stood in sight for a second.
    bool alsoSeen;
  };
  const Aim aims[] = {
      {"Save, as a guest's first wish is told",
       save,
       [] {
         AppData& app = AppData::GetInstance();
         app.ExecEvent(Rows::Event::kFirstWish, nullptr, u"Cyclist", 0);
         app.ExecEvent(Rows::Event::kExplainWish, nullptr, u"Cyclist");
       },
       [] { AppData::GetInstance().SetSaveDataExists(0, false); },
       [] { return IsOnTop("SubFormSave") && AppData::GetInstance().SaveDataExists(0); },
       true},
      {"the telephone, as hungry guests are told of",
       phone,
       [] { AppData::GetInstance().ExecEvent(Rows::Event::kFirstHungryGuests); },
       [] {},
       [] { return IsOnTop("Construction"); },
       false},
      {"Confirm, as the building guide comes",
       confirm,
       [&] {
         guide.NewGame();
         AppData::GetInstance().ExecEvent(EventData::ID_TUTORIAL_BUILD);
       },
       [&] {
         park.ChangeToBuildState(Rows::Chip::kSandstonePath);
         WaitForText(ConfirmLabel());
       },
       [&] { return drawn(upToWhere); },
       false},
  };
  // The hand rests, the talk comes, and after so many frames, 30 to a second, the hand moves onto the button, rests a
  // third of a second, and clicks.
  constexpr int kSeenFrames = 30;
  constexpr int kRestFrames = 9;
  for (const auto& [name, at, talk, before, done, alsoSeen] : aims) {
    for (const int framesBefore : {6, 12, kSeenFrames}) {
      if (framesBefore == kSeenFrames && !alsoSeen) continue;
      const bool seen = framesBefore == kSeenFrames;
      SCOPED_TRACE(std::string(name) + ", the hand setting off " + std::to_string(framesBefore) +
                   " frames after it came");
      // The park's clock is held before the hour at which the first day's hint opens by itself.
      S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
      before();
      Do("mousemove --window %1 " + place(aside));
      LetTheHandRest();
      talk();
      ASSERT_TRUE(Step());
      const Ref<FormBase> window = FormManager::GetInstance().GetTopForm();
      ASSERT_TRUE(IsOnTop("Talk")) << "the talk did not come over the resting hand, on " << TopForm();
      for (int frame = 1; frame < framesBefore; ++frame) ASSERT_TRUE(Step());
      // Each input waits in the window's queue until the next frame, as one does that comes while a frame is made.
      ASSERT_TRUE(VirtualDesktop::Do(kTitle, "mousemove --window %1 " + place(at)));
      for (int frame = 0; frame < kRestFrames; ++frame) ASSERT_TRUE(Step());
      ASSERT_TRUE(VirtualDesktop::Do(kTitle, "click 1"));
      for (int frame = 0; frame < 30 && !done(); ++frame) ASSERT_TRUE(Step());
      std::string shot = std::string("hand-on-its-way-to-") + name + "-" + std::to_string(framesBefore);
      std::ranges::replace_if(shot, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
      Shot(shot);
      if (seen) {
        EXPECT_FALSE(done()) << "a talk in sight before the hand set off let the click through";
        EXPECT_TRUE(IsOnTop("Talk")) << "the talk did not take the click, on " << TopForm();
      } else {
        EXPECT_TRUE(done()) << "the click was lost, on " << TopForm() << ", which shows " << Shown();
        LetTheHandRest();
        WaitFor("the talk to come again", [&] { return find("Talk") != nullptr; });
        EXPECT_NE(window->GetProcessMode(), FormManagerBase::MODE_FINISH) << "the click closed the talk";
        for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(Step());
        Shot(shot + "-after");
      }
      backToThePark();
    }
  }
}

// The news of the park's opening, a talk, or a look of the park's own that turns the view to something, may be due for
// a while as the hand picks a stall, waits for the map to bring it to the middle, and moves onto its Details: it comes
// as soon as its longest wait is over, just as the hand presses Details. That press was aimed before it could be seen:
// the stall's page opens, and what was due comes after, a screen under the page and unread, a look once the park is
// on top again.
TEST_F(RealMouseTest, AClickOnDetailsAsALongHeldScreenComesUpOpensTheDetails) {
  StartANewPark();
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const Location stallCell = FreePathNearTheMiddle();
  AppData::GetInstance().GetWorld().GetMap().BuildSinglepart(Data::Chip[Rows::Chip::kDrinksStall], stallCell, 0, 1,
                                                               Map::BuildFlags::SkipConstruction);
  const auto place = [](const Graphics::Point& at) {
    return std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1]));
  };
  const auto screen = [](std::function<Ref<FormBase>()> open) {
    return [open] {
      const Ref<FormBase> form = open();
      return std::function<bool()>([form] { return FormManager::GetInstance().Forms().Contains(form.Get()); });
    };
  };
  struct PopUp {
    const char* name;
    // Makes it due, and answers whether it has come.
    std::function<std::function<bool()>()> makeDue;
    // A screen comes again under the stall's page; a look waits for the park to be on top.
    bool isScreen;
  };
  const PopUp popUps[] = {
      {"the news", screen([] { return ParkHost::Current().ShowNews(0, u""); }), true},
      {"a talk", screen([] { return ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true); }), true},
      {"a look",
       [&] {
         const ScriptLines lookAway{{Ordinal(ScriptCommand::CameraToPoint), ToInt(camera.Position().X) + 300,
                                     ToInt(camera.Position().Y) + 200, 30}};
         AppData::GetInstance().ExecDelayEvent(lookAway, 1);
         return std::function<bool()>([&] { return camera.IsMoving(); });
       },
       false},
  };
  // The park's clock is held before the first day's hint all the while.
  beforeFrame_ = [] { S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint)); };
  const ScopeGuard stopHolding([this] { beforeFrame_ = nullptr; });
  for (const auto& [name, makeDue, isScreen] : popUps) {
    SCOPED_TRACE(name);
    // A look that the park takes by itself, as closing the stall's page may bring, ends before the hand picks the
    // stall: only what the case makes due is to come as the hand presses Details.
    WaitFor("the park's own look to end", [&] { return !camera.IsMoving() && !camera.IsMovePutOff(); });
    ClickInThePark([&] { return InWindow(stallCell); }, "the stall",
                   [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO); });
    const Graphics::Point details = WaitForText(Language::LT(u"詳細"));
    Do("mousemove --window %1 " + place(details));
    ASSERT_TRUE(Step());
    const int64_t due = GameMillis();
    const std::function<bool()> hasCome = makeDue();
    ASSERT_TRUE(Step());
    ASSERT_TRUE(Step());
    ASSERT_FALSE(hasCome()) << "it did not wait for a busy hand";
    // The hand stirs on Details, more often than the hand settles, until the wait is over and the pop-up comes.
    for (int stir = 0; !hasCome(); ++stir) {
      ASSERT_LT(GameMillis() - due, 2 * FormManager::kLongestWaitMillis) << "it never came";
      ASSERT_TRUE(VirtualDesktop::Do(kTitle, "mousemove --window %1 " +
                                                 place({details[0] + static_cast<float>(stir % 2), details[1]})));
      const int64_t stirred = GameMillis();
      while (!hasCome() && GameMillis() - stirred < FormManager::kHandSettleMillis / 3) ASSERT_TRUE(Step());
    }
    ASSERT_GE(GameMillis() - due, FormManager::kLongestWaitMillis) << "it came before its longest wait";
    std::string file = std::string("details-clicked-as-long-held-") + name + "-comes";
    std::replace(file.begin(), file.end(), ' ', '-');
    Shot(file);
    ASSERT_TRUE(ClickBetweenFrames());
    for (int frame = 0; frame < 60 && !IsOnTop("ObjInfo"); ++frame) ASSERT_TRUE(Step());
    EXPECT_TRUE(IsOnTop("ObjInfo")) << "the click on Details was lost, on " << TopForm();
    Shot(file + "-taken");
    if (isScreen) {
      LetTheHandRest();
      WaitFor("it to come again", hasCome);
      for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(Step());
      EXPECT_TRUE(IsOnTop("ObjInfo")) << "it came over the stall's page: " << TopForm();
    } else {
      EXPECT_TRUE(camera.IsMovePutOff()) << "the look was lost";
    }

    for (int tries = 0; tries < kTries && !IsInPark(); ++tries) {
      FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    }
    ASSERT_TRUE(IsInPark()) << TopForm();
  }
}

// The building guide comes a couple of seconds into the park's first build and tells what Confirm does. A person who
// saw the build open, with Confirm beside the marker, and clicked Confirm some seconds later, after the guide had come
// over it, would only read the guide on: so Confirm shows only once the guide has been read, and then one click on it
// chooses the path's start.
TEST_F(RealMouseTest, TheFirstBuildShowsConfirmOnlyOnceItsGuideIsReadAndThenOneClickChoosesThePathsStart) {
  StartANewPark();
  GameForm& park = GameForm::GetInstance();
  EventData& guide = Data::Event[EventData::ID_TUTORIAL_BUILD];
  const String upToWhere = Language::LT(u"どこまで建築しますか");
  const auto drawn = [&](const String& text) {
    return std::ranges::any_of(texts_, [&](const auto& shown) { return shown.first == text; });
  };
  const auto place = [](const Graphics::Point& at) {
    return std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1]));
  };
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  WaitFor("the look to end", [&] { return park.CurrentState() == GameForm::STATE_MAIN && !camera.IsMoving(); });
  // Confirm stands beside the marker, which stays in the middle, so it comes where it stands in a build whose guide
  // has been told.
  guide.AddExeCount(1);
  park.ChangeToBuildState(Rows::Chip::kSandstonePath);
  const Graphics::Point confirm = WaitForText(ConfirmLabel());
  park.ChangeState(GameForm::STATE_MAIN);
  guide.NewGame();
  const Graphics::Point aside{MiddleOfTheView()[0], MiddleOfTheView()[1] / 2};
  Do("mousemove --window %1 " + place(aside));
  LetTheHandRest();

  park.ChangeToBuildState(Rows::Chip::kSandstonePath);
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  Shot("first-build-before-its-guide");
  EXPECT_FALSE(drawn(ConfirmLabel())) << "Confirm showed before the guide";
  WaitFor("the guide", [] { return IsOnTop("Talk"); });
  // The click that the person aimed at the Confirm seen a while ago.
  for (int frame = 0; frame < 40; ++frame) ASSERT_TRUE(Step());
  Click(confirm);
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  EXPECT_FALSE(drawn(upToWhere)) << "a start was chosen under the guide";
  ReadTheGuide();
  ASSERT_TRUE(IsInPark()) << TopForm();
  EXPECT_EQ(WaitForText(ConfirmLabel()), confirm) << "Confirm came elsewhere";
  Click(confirm);
  for (int frame = 0; frame < 30 && !drawn(upToWhere); ++frame) ASSERT_TRUE(Step());
  EXPECT_TRUE(drawn(upToWhere)) << "the first click on Confirm chose no start, on " << TopForm();
  Shot("first-build-after-its-guide");
}

// A click on a button of the map's row may come in the very frame in which the park changes by itself: money comes in,
// a notice or a talk is due, or the view begins to glide to something. The click is the button's: Place on a path
// opens the list of what the path can hold, Details on a stall its page, and never does it fall through to the map. A
// notice or a talk that was due is not lost either.
TEST_F(RealMouseTest, AClickOnARowButtonInTheFrameThatTheParkChangesIsTheButtons) {
  StartANewPark();
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const Location stallCell = FreePathNearTheMiddle();
  AppData::GetInstance().GetWorld().GetMap().BuildSinglepart(Data::Chip[Rows::Chip::kDrinksStall], stallCell, 0, 1,
                                                               Map::BuildFlags::SkipConstruction);
  ASSERT_TRUE(AppData::GetInstance().GetWorld().GetMap().ExistsBuilding(stallCell));
  const EventMessageData& skipTimers = Require(Data::EventMessage.FindFirst([](const EventMessageData& row) {
    return row.title == u"Skip Timers" || row.title == u"スキップタイマー";
  }));
  const auto script = [](ScriptLines lines) {
    return [=] { AppData::GetInstance().ExecDelayEvent(lines, 1); };
  };
  struct Click {
    const char* name;
    std::function<Graphics::Point()> cell;
    int button;
    String label;
    const char* opens;
  };
  const Click clicks[] = {
      {"Place on a path", [] { return InWindow(FreePathNearTheMiddle()); }, ButtonSystem::BUTTON_ID_PLACE, u"設置",
       "BuildingObj"},
      {"Details on a stall", [&] { return InWindow(stallCell); }, ButtonSystem::BUTTON_ID_INFO, u"詳細", "ObjInfo"},
  };
  struct Due {
    const char* name;
    std::function<void()> due;
    const char* comesAfter;  // The screen that the park then shows, once what the click opened has closed.
  };
  const Due dues[] = {
      {"money", [] { AppData::GetInstance().AddMoney(1000, RecordType::Fee); }, nullptr},
      {"a notice", script({{Ordinal(ScriptCommand::EventMessage), skipTimers.id}}), "EventSub"},
      {"a talk", script({{Ordinal(ScriptCommand::Talk), 0}}), "TalkSub"},
      {"a look",
       script({{Ordinal(ScriptCommand::CameraToPoint), ToInt(camera.Position().X) + 300,
                ToInt(camera.Position().Y) + 200, 30}}),
       nullptr},
  };
  const auto backToThePark = [&] {
    LetTheHandRest();
    for (int tries = 0; tries < kTries * 2 && !IsInPark(); ++tries) {
      FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    }
  };
  // The park's clock is held before the first day's hint all the while: on a loaded machine the hand's way to the
  // button is hours of the stepped clock, and the hint or the next morning's opening would take the row away with
  // nothing that the test made due.
  // The park's own looks are watched too: one of its events may turn the view to something as the hand comes, which
  // takes the row away as any look does, and a person waits for it and clicks the cell again.
  bool theParkLooked = false;
  beforeFrame_ = [&] {
    S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
    theParkLooked = theParkLooked || camera.IsMoving();
  };
  const ScopeGuard stopHolding([this] { beforeFrame_ = nullptr; });
  const auto aimAt = [&](const Click& click) {
    for (int tries = 0; tries < kTries; ++tries) {
      ClickInThePark(click.cell, click.name, [&] { return buttons.IsShowing(click.button); });
      theParkLooked = false;
      const Graphics::Point at = WaitForText(Language::LT(click.label));
      Do("mousemove --window %1 " + std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1])));
      LetTheHandRest();
      if (buttons.IsShowing(click.button)) return;
      if (!theParkLooked && !OpenedByItself()) break;
      WaitFor("the park's look to end", [&] { return !camera.IsMoving(); });
      AnswerWhatOpens();
    }
    FAIL() << "the row went while the hand came, on " << TopForm() << ", in state " << ParkHost::Current().ParkState()
           << ", the view " << (camera.IsMoving() ? "moving" : "still");
  };
  for (const Click& click : clicks) {
    for (const auto& [name, due, comesAfter] : dues) {
      SCOPED_TRACE(std::string(click.name) + ", " + name);
      aimAt(click);
      if (HasFatalFailure()) return;
      std::string shot = std::string(click.name) + "-" + name;
      std::replace(shot.begin(), shot.end(), ' ', '-');
      Shot(shot + "-1-aimed");
      due();
      ASSERT_TRUE(VirtualDesktop::Do(kTitle, "click 1"));
      // The park stands still under a screen that it opened, and a glide that the click began goes on once that
      // screen has been read: the click's own screen may come before it or after it, but both come.
      bool dueCame = false;
      const auto readWhatWasDue = [&] {
        if (!comesAfter || !IsOnTop(comesAfter)) return;
        dueCame = true;
        FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
      };
      for (int frame = 0; frame < 150 && !IsOnTop(click.opens); ++frame) {
        ASSERT_TRUE(Step());
        readWhatWasDue();
      }
      EXPECT_TRUE(IsOnTop(click.opens)) << "the click was lost, on " << TopForm() << "; the row "
                                        << (buttons.IsRowShown() ? "shows" : "went");
      Shot(shot + "-2-opened");
      if (comesAfter && !dueCame) {
        FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
        for (int frame = 0; frame < 90 && !dueCame; ++frame) {
          ASSERT_TRUE(Step());
          readWhatWasDue();
        }
      }
      if (comesAfter) {
        EXPECT_TRUE(dueCame) << "what was due never came, on " << TopForm();
      }
      backToThePark();
      WaitFor("the look to end", [&] { return !camera.IsMoving(); });
      if (GameForm::GetInstance().CurrentState() != GameForm::STATE_MAIN)
        GameForm::GetInstance().ChangeState(GameForm::STATE_MAIN);
      for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    }
  }
}

// The foreman's first talk falls due at noon, whatever the player is doing. With a path picked and its Place button
// standing, it waits: his look at the woods would take the row away, so that the player would have to pick the path
// again, and his words would stand over the button that the hand is on its way to. Place opens the path's list at one
// click, and once the list has closed he comes. A row left standing on the map holds him only for a while: he comes
// all the same, so that a talk due until some hour is not missed under a forgotten row.
TEST_F(RealMouseTest, ATalkDueWhileAPathIsPickedWaitsForItsPlaceButton) { HoldTheForemanOverAPickedPath(true); }

TEST_F(RealMouseTest, ATalkDueWhileAPathIsPickedComesOverARowLeftStanding) { HoldTheForemanOverAPickedPath(false); }

// Escape is the game's Back: with a cell chosen on the map, it lets go of the cell's buttons, and only from the plain
// park, after a pause, does it ask whether to quit. The question starts on No, so that Escape and then Enter plays on.
TEST_F(RealMouseTest, EscapeLetsGoOfAChosenCellBeforeItAsksToQuit) {
  StartANewPark();
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  ClickInThePark([] { return InWindow(FreePathNearTheMiddle()); }, "the path's buttons",
                 [&] { return buttons.IsRowShown(); });

  const auto escape = [this](bool asks) {
    AnswerIfHeld answer;
    Key("Escape");
    for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(Step());
    EXPECT_EQ(answer.Held(), asks) << (asks ? "Escape did not ask to quit from the plain park" : "Escape asked to quit");
  };
  escape(/*asks=*/false);
  EXPECT_FALSE(buttons.IsRowShown()) << "Escape left the cell chosen";
  EXPECT_TRUE(IsInPark()) << TopForm();

  // A quick second press would only follow on the first; the hand pauses, as the test after this one shows.
  const int64_t letGo = GameMillis();
  WaitFor("a pause", [&] { return GameMillis() - letGo > 1000; });
  escape(/*asks=*/true);
  EXPECT_TRUE(IsInPark()) << "Enter on the question left the park, on " << TopForm();
}

// Escape on a window that the menu opened does what the window's Back does, and goes no further: the one press closes
// that window alone, and asks nothing. The menu's own Save and its Records list go back to the menu. A screen that an
// entry of the menu opened takes the menu with it as it closes, as the menu's rule is, so Back and Escape alike bring
// the park back, also once the mouse has turned the window's page with its arrow.
TEST_F(RealMouseTest, EscapeOnEachWindowThatTheMenuOpensDoesWhatItsBackDoes) {
  StartANewPark();
  const String menuLabel = Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_MENU]);
  const String saveLabel = Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_SAVE]);
  const String backLabel = Language::TranslateSoftLabel(u"戻る");
  const String info = InTheMenu(u"Info", u"情報"), system = InTheMenu(u"System", u"システム");
  const String records = InTheMenu(u"Records", u"記録");
  const String people = InTheMenu(u"People", u"ひと");
  // A new park has these entries still locked.
  for (const int entry : {Rows::Menu::kWishList, Rows::Menu::kCustomerList, Rows::Menu::kMailBox}) {
    Data::Menu[entry].Find(false);
  }
  const auto settle = [&] {
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  };
  struct Window {
    const char* name;
    // Clicked in turn on the menu, its tab first: the menu opens on the tab that it last showed.
    std::vector<String> clicks;
    // A part of the name of the window's class.
    const char* form;
    bool menuStays;
  };
  const Window windows[] = {
      {"the menu's Save", {info, saveLabel}, "SubFormSave", true},
      {"Records", {info, records}, "SubMenu", true},
      {"Company, from Records", {info, records, InTheMenu(u"Company", u"会社情報")}, "Company", false},
      {"Today's Park", {info, InTheMenu(u"Today's Park", u"本日のパーク情報")}, "TodaysInfo", false},
      {"Mail", {info, InTheMenu(u"Mail", u"お便り")}, "Mail", false},
      {"Wishes & Feed", {people, InTheMenu(u"Wishes & Feed", u"要望・SNS")}, "SNS", false},
      {"Guests", {people, InTheMenu(u"Guests", u"ゲスト一覧")}, "Customer", false},
      {"Settings", {system, InTheMenu(u"Settings", u"設定")}, "Setting", false},
      {"How to Play", {system, InTheMenu(u"How to Play", u"遊び方")}, "Manual", false},
  };
  const auto backToThePark = [&] {
    while (!IsInPark()) {
      FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
      settle();
    }
  };
  enum class Way { Back, Escape, EscapeAfterATurnedPage };
  const char* const wayNames[] = {", Back", ", Escape", ", page turned by the mouse, Escape"};
  for (const auto& [name, clicks, form, menuStays] : windows) {
    for (const Way way : {Way::Back, Way::Escape, Way::EscapeAfterATurnedPage}) {
      const bool byEscape = way != Way::Back;
      SCOPED_TRACE(std::string(name) + wayNames[Ordinal(way)]);
      S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
      Click(menuLabel);
      WaitFor("the menu", [] { return IsOnTop("SubFormMenu"); });
      for (const String& label : clicks) {
        Click(label);
        settle();
      }
      WaitFor(name, [form] { return IsOnTop(form); });
      settle();
      if (way == Way::EscapeAfterATurnedPage) {
        const Ref<SubFormEx> window = As<SubFormEx>(FormManager::GetInstance().GetTopForm());
        if (!window || window->maxPage_ < 2) {
          backToThePark();
          continue;
        }
        Click(PageArrow(*window));
        settle();
        ASSERT_EQ(window->pageNum_, 1) << "the arrow did not turn the page";
        ASSERT_TRUE(IsOnTop(form)) << "on " << TopForm();
        Shot("escape-after-a-page-on-" + FileName(name));
      } else if (byEscape) {
        Shot("escape-on-" + FileName(name));
      }
      AnswerIfHeld answer;
      if (way == Way::EscapeAfterATurnedPage) {
        // As the keyboard sends it to the window that has the focus, after the mouse.
        Do("windowfocus --sync %1 key Escape");
      } else if (byEscape) {
        Key("Escape");
      } else {
        Click(backLabel);
      }
      settle();
      EXPECT_FALSE(answer.Held()) << "it asked to quit";
      EXPECT_FALSE(IsOnTop(form)) << "the window stayed";
      EXPECT_EQ(IsOnTop("SubFormMenu"), menuStays) << "on " << TopForm();
      if (!menuStays) {
        EXPECT_TRUE(IsInPark()) << "on " << TopForm();
      }
      backToThePark();
    }
  }
}

// Escape pressed again quickly, or held, after it closed a window is still the hand backing out of that window: the
// next press, which the hand had already begun, lands on what the closing revealed and does nothing there. It neither
// asks to quit over the park nor closes the menu under the window, however many quick presses follow; one after a
// pause is the hand's own again and goes back once more.
TEST_F(RealMouseTest, EscapePressedAgainQuicklyOrHeldAfterItClosedAWindowGoesBackNoFurther) {
  StartANewPark();
  const String menuLabel = Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_MENU]);
  const String saveLabel = Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_SAVE]);
  const auto settle = [&] {
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  };
  struct Stack {
    const char* name;
    std::function<void()> open;
    // A part of the name of the window's class, and of what its closing reveals.
    const char* window;
    const char* revealed;
  };
  const Stack stacks[] = {
      {"the save window over the park",
       [&] {
         Click(saveLabel);
         WaitFor("the save window", [] { return IsOnTop("SubFormSave"); });
       },
       "SubFormSave", "GameForm"},
      {"Records over the menu",
       [&] {
         Click(menuLabel);
         WaitFor("the menu", [] { return IsOnTop("SubFormMenu"); });
         Click(InTheMenu(u"Info", u"情報"));
         settle();
         Click(InTheMenu(u"Records", u"記録"));
         WaitFor("Records", [] { return IsOnTop("SubMenu"); });
       },
       "SubMenu", "SubFormMenu"},
  };
  for (const auto& [name, open, window, revealed] : stacks) {
    for (const auto& [how, hand] : {std::pair{"twice", "key --window %1 --delay 150 Escape Escape"},
                                    {"three-times", "key --window %1 --delay 12 Escape Escape Escape"},
                                    {"held", "keydown --window %1 Escape sleep 1.5 keyup --window %1 Escape"}}) {
      SCOPED_TRACE(std::string(name) + ", " + hand);
      S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
      open();
      settle();
      AnswerIfHeld answer;
      KeepTheClockToTheHand();
      const ScopeGuard keepsNoPace([this] { beforeFrame_ = nullptr; });
      Do(hand);
      beforeFrame_ = nullptr;
      settle();
      EXPECT_FALSE(answer.Held()) << "a press after the one that closed the window asked to quit";
      EXPECT_TRUE(IsOnTop(revealed)) << "on " << TopForm();
      Shot("escape-" + std::string(how) + "-on-" + FileName(name));
      while (!IsInPark()) {
        FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
        settle();
      }
    }
  }

  // After a pause each press goes back a window, and from the plain park asks to quit, which Enter answers with No.
  Click(menuLabel);
  WaitFor("the menu", [] { return IsOnTop("SubFormMenu"); });
  settle();
  Key("Escape");
  WaitFor("Escape to close the menu", [] { return IsInPark(); });
  const int64_t closed = GameMillis();
  WaitFor("a pause", [&] { return GameMillis() - closed > 1000; });
  AnswerIfHeld answer;
  Key("Escape");
  settle();
  EXPECT_TRUE(answer.Held()) << "Escape after a pause did not ask to quit";
  EXPECT_TRUE(IsInPark()) << TopForm();
}

// Escape pressed again quickly, or held, after it let go of a cell chosen on the map is still the hand backing out of
// the cell: the first press lets the cell's buttons go, no window closing, and the presses that follow it press
// nothing, so that no quit question comes over the park. After a pause Escape asks, as the test before shows.
TEST_F(RealMouseTest, EscapePressedAgainQuicklyOrHeldAfterItLetGoOfAChosenCellAsksNothing) {
  StartANewPark();
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const auto settle = [&] {
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  };
  const auto lookIsOver = [&] { return !camera.IsMoving() && !camera.IsMovePutOff(); };
  // The park's own looks let a chosen cell go as they begin, so the cell is chosen again once such a look is over.
  const auto chooseTheCell = [&] {
    for (int tries = 0;; ++tries) {
      WaitFor("the park's own look to end", lookIsOver);
      if (IsInPark() && !buttons.IsRowShown()) {
        ClickInThePark([] { return InWindow(FreePathNearTheMiddle()); }, "the path's buttons",
                       [&] { return buttons.IsRowShown(); });
      }
      settle();
      if (IsInPark() && buttons.IsRowShown() && lookIsOver()) return;
      if (tries == kTries) throw std::runtime_error("the park's own looks kept the path's buttons from staying");
      if (!IsInPark() || OpenedByItself()) AnswerWhatOpens();
    }
  };

  for (const auto& [how, hand] : {std::pair{"twice", "key --window %1 --delay 150 Escape Escape"},
                                  {"three-times", "key --window %1 --delay 12 Escape Escape Escape"},
                                  {"held", "keydown --window %1 Escape sleep 1.5 keyup --window %1 Escape"}}) {
    SCOPED_TRACE(hand);
    chooseTheCell();
    S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
    AnswerIfHeld answer;
    KeepTheClockToTheHand();
    const ScopeGuard keepsNoPace([this] { beforeFrame_ = nullptr; });
    Do(hand);
    beforeFrame_ = nullptr;
    settle();
    EXPECT_FALSE(answer.Held()) << "a press after the one that let go of the cell asked to quit";
    EXPECT_FALSE(buttons.IsRowShown()) << "Escape left the cell chosen";
    EXPECT_TRUE(IsInPark()) << TopForm();
    Shot("escape-" + std::string(how) + "-on-a-chosen-cell");
    const int64_t pressed = GameMillis();
    WaitFor("a pause", [&] { return GameMillis() - pressed > 1000; });
  }
}

// The park turns the view by itself to what a talk of its own is about to explain, and the talk comes once the view
// has stood there a moment. The look takes the buttons of a cell chosen on the map off the screen as it begins, and a
// player who then presses Escape to let go of them presses it as the view moves, or in the moment after, before the
// talk: neither press asks to quit. The first lets go of the cell for good; the second finds nothing to go back from.
// The talk comes after either, and the cell's buttons do not.
class RealMouseEscapeBeforeATalkTest : public RealMouseTest {
 protected:
  // The phase in which the key lands lasts long enough for any machine; the other is short.
  static constexpr int kLong = 300, kShort = 10;
  void PressEscapeBeforeATalk(const std::string& name, int lookFrames, int waitSteps,
                              const std::function<bool(const Camera&)>& isInTheGap) {
    StartANewPark();
    DragAPathToTheMiddle();
    AppData& apdat = AppData::GetInstance();
    ButtonSystem& buttons = apdat.world_->GetSystem<ButtonSystem>();
    const Camera& camera = apdat.GetWorld().GetCamera();
    ClickInThePark([] { return InWindow(FreePathNearTheMiddle()); }, "the path's buttons",
                   [&] { return buttons.IsRowShown(); });
    LetTheHandRest();
    ASSERT_TRUE(buttons.IsRowShown()) << "the path's buttons went before the look";
    const ScopeGuard letGo([this] { beforeFrame_ = nullptr; });
    KeepTheClockToTheHand();
    const auto keepsTheClock = beforeFrame_;
    beforeFrame_ = [keepsTheClock] {
      S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
      keepsTheClock();
    };
    const PointF from = camera.Position();
    apdat.ExecDelayEvent({{Ordinal(ScriptCommand::CameraToPoint), ToInt(from.X) + 300, ToInt(from.Y) + 200, lookFrames},
                          {Ordinal(ScriptCommand::Wait), waitSteps},
                          {Ordinal(ScriptCommand::Talk), 0}},
                         1);
    WaitFor("the look to begin", [&] { return camera.IsMoving(); });
    EXPECT_FALSE(buttons.IsRowShown()) << "the look left the path's buttons on the screen";
    WaitFor("the gap", [&] { return isInTheGap(camera); });
    Shot("escape-before-a-talk-" + name);

    AnswerIfHeld answer;
    Key("Escape");
    for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(Step());
    const bool inTheGap = isInTheGap(camera) && !IsOnTop("Talk");
    EXPECT_FALSE(answer.Held()) << "Escape asked to quit as the park's talk was on its way";
    EXPECT_TRUE(inTheGap) << "the key came after the gap, on " << TopForm();
    WaitFor("the talk", [] { return IsOnTop("Talk"); });
    EXPECT_FALSE(buttons.IsRowShown()) << "the path's buttons came back";
    beforeFrame_ = nullptr;
    ReadTheGuide();
    EXPECT_FALSE(buttons.IsRowShown()) << "the path's buttons came back after the talk";
  }
};

TEST_F(RealMouseEscapeBeforeATalkTest, EscapeAsTheViewMovesToATalkOfTheParksOwnAsksNothingAndTheTalkComes) {
  PressEscapeBeforeATalk("as-the-view-moves", kLong, kShort, [](const Camera& camera) { return camera.IsMoving(); });
}

TEST_F(RealMouseEscapeBeforeATalkTest, EscapeAfterTheViewHasMovedToATalkOfTheParksOwnAsksNothingAndTheTalkComes) {
  PressEscapeBeforeATalk("as-the-talk-is-due", kShort, kLong,
                         [](const Camera& camera) { return !camera.IsMoving() && IsInPark(); });
}

// A question over the park hears the mouse in place of the game. A click that answers it is the player's hand on the
// mouse, as one on the map is, though the question came by a key: back in the park, no hand points at the map's cell,
// as the system's own pointer already shows where the player points.
TEST_F(RealMouseTest, AQuestionAnsweredByAClickLeavesNoHandOnTheMap) {
  StartANewPark();
  // The guide's word on a park with no ride comes by itself at eleven, and the view is held for it until then, in
  // which time the key asks nothing: it is pressed once that talk has been read. A loaded machine draws the hours
  // before it for minutes, so the clock alone is moved on to that hour.
  constexpr int kNoRideHint = 11 * AppData::kSecondsPerHour;
  S::SetTime(std::max(AppData::GetInstance().GetTime(), kNoRideHint));
  WaitFor("the guide's word on a park with no ride", [] { return IsOnTop("Talk"); });
  ReadTheGuide();
  ASSERT_FALSE(CursorMarks::Drawn().pointed) << "the clicks that read the guide left a hand on the map";
  // An arrow puts the cursor on a cell, which a hand points out at the keys.
  Key("Left");
  for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(Step());
  ASSERT_TRUE(CursorMarks::Drawn().pointed) << "the arrow moved a cursor that nothing points out";

  // The question holds the game's frame until it is answered, so the hand clicks its first, safe answer beside it.
  std::atomic<bool> clicked = false;
  std::jthread hand([&](std::stop_token stop) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
      if (const Panel* question = WindowPanels::GetInstance().Top()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const auto [x, y] = question->ButtonCenter(0);
        clicked = VirtualDesktop::Do(kTitle, "mousemove --window %1 " + std::to_string(ToInt(x)) + " " +
                                                 std::to_string(ToInt(y)) + " sleep 0.2 click 1");
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  Key("Escape");
  WaitFor("the question to be answered", [&] { return clicked && WindowPanels::GetInstance().Top() == nullptr; });
  for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(Step());
  ASSERT_TRUE(IsInPark()) << "the safe answer left the park, on " << TopForm();
  Shot("a-question-answered-by-a-click");
  const CursorMarks marks = CursorMarks::Drawn();
  EXPECT_TRUE(marks.framed);
  EXPECT_FALSE(marks.pointed) << "the click that answered the question was taken for the key that asked it";
}

// At the keyboard a stall goes on a path as by the mouse. The arrows move the map a cell at a time under the cursor,
// which stays in the middle, and Enter chooses the cell under it. On a cell's row of buttons the focus shows from the
// start, also on a row that a click brought up, so that the first Enter presses the button that it frames; Left and
// Right move it along the row.
TEST_F(RealMouseTest, AtTheKeyboardTheArrowsChooseAPathAndOneEnterPressesItsPlaceButton) {
  StartANewPark();
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const auto settle = [&] {
    for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(Step());
  };
  // The focus frame stands on the Place button, as its touch region lies.
  const auto focusIsOnPlace = [&] {
    const auto focused = buttons.FocusedArea();
    const Ref<TouchComponent> place =
        GameView::GetInstance().GetComponent(GameView::ID_BUTTON, ButtonSystem::BUTTON_ID_PLACE);
    return focused && place && focused->Contains(place->x + place->width / 2, place->y + place->height / 2);
  };
  // Closed by its Back button, or at the keyboard by Escape.
  const auto pickerOpens = [&](bool byKeys) {
    WaitFor("the stall picker", [] { return IsOnTop("BuildingObj"); });
    if (byKeys) {
      // Its keys come to it with its Back button, once it has slid in.
      WaitForText(Language::LT(u"戻る"));
      Key("Escape");
    } else {
      Click(Language::LT(u"戻る"));
    }
    WaitFor(byKeys ? "Escape to close the stall picker" : "the park", [] { return IsInPark(); });
    settle();
  };

  const Location path = FreePathNearTheMiddle();
  ClickInThePark([&] { return InWindow(path); }, "the path's buttons",
                 [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); });
  settle();
  EXPECT_TRUE(focusIsOnPlace()) << "the focus is not shown on a row that a click brought up";
  // The frame breathes out around the button, and stays below the path's name over the row.
  const std::optional<Rect> focused = buttons.FocusedArea();
  ASSERT_TRUE(focused && buttons.DrawnAreas().Count() == 2) << "no name drawn over the row";
  EXPECT_GE(focused->Y - EffectSelect::DEFAULT_MAX_SIZE, buttons.DrawnAreas()[1].Bottom())
      << "the frame runs into the name";
  Shot("keys-focus-on-place");
  Key("Return");
  pickerOpens(/*byKeys=*/false);

  // Without the mouse: from the cell in the middle of the view the arrows walk the cursor away and on to the path,
  // each step a neighbouring cell that then lies in the middle, and Enter chooses the path.
  const auto cellInTheMiddle = [&] {
    const PointF corner = camera.Position();
    return MapChip::ToCellLocation(PointF(corner.X + static_cast<float>(camera.GetGameWidth() / 2),
                                          corner.Y + static_cast<float>(camera.GetGameHeight() / 2)));
  };
  using Offset = Direction::Offset;
  AnswerWhatOpens();
  const Location start = cellInTheMiddle();
  const Location away = start + Offset::Left + Offset::Up;
  std::vector<std::pair<const char*, Location>> walk{{"Left", Offset::Left}, {"Up", Offset::Up}};
  for (int x = away.Xi; x != path.Xi; x += x < path.Xi ? 1 : -1)
    walk.emplace_back(x < path.Xi ? "Right" : "Left", x < path.Xi ? Offset::Right : Offset::Left);
  for (int y = away.Yi; y != path.Yi; y += y < path.Yi ? 1 : -1)
    walk.emplace_back(y < path.Yi ? "Down" : "Up", y < path.Yi ? Offset::Down : Offset::Up);
  Location at = start;
  for (const auto& [key, step] : walk) {
    Key(key);
    settle();
    at = at + step;
    ASSERT_EQ(MapChip::ToCellLocation(camera.Cursor()), at) << key << " did not step the cursor one cell";
    EXPECT_EQ(cellInTheMiddle(), at) << key << " left the cursor's cell away from the middle of the view";
    EXPECT_FALSE(buttons.IsRowShown()) << "a row came up without Enter";
  }
  ASSERT_EQ(at, path);
  Shot("keys-cursor-on-the-path");
  // The opening of the day takes no key while it plays.
  AnswerWhatOpens();
  Key("Return");
  settle();
  ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE)) << "Enter did not choose the path under the cursor";
  EXPECT_TRUE(focusIsOnPlace()) << "the focus is not shown on the Place button";
  const Point cursor = camera.Cursor();
  Key("Right");
  settle();
  EXPECT_EQ(camera.Cursor(), cursor) << "Right moved the map cursor while the row held the focus";
  EXPECT_TRUE(focusIsOnPlace()) << "Right moved the focus off the row's only button";
  Key("Return");
  pickerOpens(/*byKeys=*/true);

  // Down takes the cursor off the cell, and its row goes as it does when the map is dragged.
  Key("Return");
  settle();
  ASSERT_TRUE(buttons.IsRowShown());
  Key("Down");
  settle();
  EXPECT_FALSE(buttons.IsRowShown()) << "the row stayed for a cell that the cursor has left";
  EXPECT_EQ(MapChip::ToCellLocation(camera.Cursor()), path + Offset::Down) << "Down did not leave the path";
}

// The key that closes a talk over the park ends there. Enter or Space on its last page, or Escape, neither presses the
// button that the focus frames on the row of the cell under the cursor nor, Escape, lets go of the cell or asks to
// quit; a fresh Enter then presses the button.
TEST_F(RealMouseTest, TheKeyThatClosesATalkDoesNotAlsoActOnTheParkUnderIt) {
  StartANewPark();
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const auto settle = [&] {
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  };
  const Array<String> page{String(u"A short page that ends here")};
  ScopedValue<Array<String>> talk(Data::Talk[0].text, page);
  const auto whole = [&] {
    std::u16string all;
    for (const auto& [text, at] : texts_) all += text.View();
    return all.find(u"ends here") != std::u16string::npos;
  };
  ClickInThePark([] { return InWindow(FreePathNearTheMiddle()); }, "the path's buttons",
                 [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); });
  AnswerWhatOpens();

  for (const char* key : {"Return", "space", "Escape"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE)) << "the path's row went";
    S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
    ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true);
    WaitFor("the page to be whole", whole);
    const int64_t opened = GameMillis();
    WaitFor("the window to take keys", [&] { return GameMillis() - opened > 2 * kReadingMillis; });
    AnswerIfHeld answer;
    Key(key);
    WaitFor("the talk to close", [] { return !IsOnTop("Talk"); });
    settle();
    EXPECT_FALSE(answer.Held()) << "the key asked to quit as well";
    EXPECT_TRUE(IsInPark()) << "the key that closed the talk went on to open " << TopForm();
    EXPECT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE)) << "the key that closed the talk let go of the path";
    while (!IsInPark()) {
      FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
      settle();
    }
    if (!buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE)) {
      ClickInThePark([] { return InWindow(FreePathNearTheMiddle()); }, "the path's buttons",
                     [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); });
      settle();
    }
  }
  Shot("keys-row-after-a-talk");
  Key("Return");
  WaitFor("Enter to open the stall picker", [] { return IsOnTop("BuildingObj"); });
}


// Enter pressed again quickly, or held, after it closed a talk over the park is still the hand reading on: the talk goes
// at the first press, and the next, which the hand had already begun, lands on the park that the closing revealed. It
// presses nothing there, neither the Details button that the focus frames on the row of the stall under the talk nor
// anything else, however many quick presses follow; one after a pause is the hand's own again and opens the stall's page.
TEST_F(RealMouseTest, EnterPressedAgainQuicklyOrHeldAfterItClosedATalkDoesNotOpenTheBuildingUnderIt) {
  StartANewPark();
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const Location stallCell = FreePathNearTheMiddle();
  AppData::GetInstance().GetWorld().GetMap().BuildSinglepart(Data::Chip[Rows::Chip::kDrinksStall], stallCell, 0, 1,
                                                               Map::BuildFlags::SkipConstruction);
  const auto settle = [&] {
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  };
  const Array<String> page{String(u"A short page that ends here")};
  ScopedValue<Array<String>> talk(Data::Talk[0].text, page);
  const auto whole = [&] {
    std::u16string all;
    for (const auto& [text, at] : texts_) all += text.View();
    return all.find(u"ends here") != std::u16string::npos;
  };
  const auto lookIsOver = [&] { return !camera.IsMoving() && !camera.IsMovePutOff(); };
  // The talk over the stall's row, its page whole and ready for keys. The new stall and path have the park's own looks
  // to come, each waiting for the hand to rest after the click that picked the row and letting the row go as it
  // begins: the row is picked again once such a look is over, so that no key is pressed with the row already gone.
  const auto talkOverTheRow = [&] {
    for (int tries = 0;; ++tries) {
      WaitFor("the park's own look to end", lookIsOver);
      if (!buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO)) {
        ClickInThePark([&] { return InWindow(stallCell); }, "the stall's row",
                       [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO); });
        settle();
      }
      if (IsInPark() && buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO) && lookIsOver()) break;
      if (tries == kTries) throw std::runtime_error("the park's own looks kept the stall's row from staying");
      if (!IsInPark() || OpenedByItself()) AnswerWhatOpens();
    }
    S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
    ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true);
    WaitFor("the page to be whole", whole);
    const int64_t opened = GameMillis();
    WaitFor("the window to take keys", [&] { return GameMillis() - opened > 2 * kReadingMillis; });
  };
  const auto backToThePark = [&] {
    while (!IsInPark()) {
      FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
      settle();
    }
  };

  // The hand's presses come within a few tenths of a second of each other, and the stepped clock keeps to its time
  // while they come.
  for (const char* hand : {"key --window %1 --delay 12 Return Return", "key --window %1 --delay 150 Return Return Return",
                           "keydown --window %1 Return sleep 1.5 keyup --window %1 Return"}) {
    SCOPED_TRACE(hand);
    talkOverTheRow();
    KeepTheClockToTheHand();
    // A look that the park takes by itself lets the row go; on a loaded machine one can come and end while the keys
    // and the frames after them run, so any frame that showed or held one counts.
    bool lookCame = false;
    afterFrame_ = [&] { lookCame = lookCame || camera.IsMoving() || camera.IsMovePutOff(); };
    const ScopeGuard keepsNoPace([this] { beforeFrame_ = afterFrame_ = nullptr; });
    Do(hand);
    beforeFrame_ = nullptr;
    WaitFor("the talk to close", [] { return !IsOnTop("Talk"); });
    settle();
    afterFrame_ = nullptr;
    EXPECT_TRUE(IsInPark()) << "a press that followed the one that closed the talk opened " << TopForm();
    EXPECT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO) || lookCame) << "the stall's row went";
    Shot("keys-row-after-quick-enters");
    backToThePark();
  }

  talkOverTheRow();
  Key("Return");
  WaitFor("the talk to close", [] { return !IsOnTop("Talk"); });
  const int64_t closed = GameMillis();
  WaitFor("a pause", [&] { return GameMillis() - closed > 1000; });
  ASSERT_TRUE(IsInPark()) << TopForm();
  Key("Return");
  WaitFor("Enter after a pause to open the stall's page", [] { return IsOnTop("ObjInfo"); });
  Shot("keys-enter-after-a-pause");
}

// Escape in a name's text entry cancels the entry alone: the window under it stays, with its name. Escape on the window
// then does what its Back does. The park's name has one, and Escape goes back to the slots; an attraction's name has
// none, and the window is left only by deciding, so Escape decides on the name as it stands, which the talk after it
// says aloud.
TEST_F(RealMouseTest, EscapeInANamesEntryCancelsItAndOnTheWindowDoesWhatItsBackDoes) {
  const auto settle = [&] {
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  };
  // A short tap of Escape, and one held as a person may hold it.
  const auto escapeInTheEntry = [&](const String& name, const std::string& window) {
    for (const char* hand : {"key --window %1 Escape", "keydown --window %1 Escape sleep 0.4 keyup --window %1 Escape"}) {
      SCOPED_TRACE(hand);
      Click(WaitForText(name));
      WaitFor("the text entry", [] { return WindowPanels::GetInstance().Top() != nullptr; });
      settle();
      Do(hand);
      WaitFor("the entry to close", [] { return WindowPanels::GetInstance().Top() == nullptr; });
      settle();
      EXPECT_TRUE(IsOnTop(window)) << "Escape in the entry went on to " << TopForm();
      WaitForText(name);
    }
  };

  Do("windowfocus --sync %1");
  Click(Language::LT(u"スタート"));
  WaitFor("the slots", [] { return IsOnTop("SaveSlot"); });
  Click(Language::LT(u"空きスロット"));
  WaitFor("the park's name", [] { return IsOnTop("GameStart"); });
  escapeInTheEntry(Language::LT(u"わくわくランド"), "GameStart");
  Key("Escape");
  WaitFor("Escape to go back to the slots", [] { return IsOnTop("SaveSlot"); });

  StartANewParkFromTheSlots();
  const FacilityData& teacups = Data::Facility[Rows::Facility::kTeacups];
  const String name = teacups.Name();
  ParkHost::Current().EditFacilityName(Rows::Facility::kTeacups);
  WaitFor("the talk before the naming", [] { return IsOnTop("Talk"); });
  AnswerWhatOpens();
  WaitFor("the naming window", [] { return IsOnTop("NameEdit"); });
  escapeInTheEntry(name, "NameEdit");
  Shot("keys-naming-after-escape-in-its-entry");
  Key("Escape");
  WaitFor("the talk after the naming", [] { return IsOnTop("Talk"); });
  std::u16string said;
  WaitFor("the talk to say the name", [&] {
    said.clear();
    for (const auto& [text, at] : texts_) said += text.View();
    return said.find(name.View()) != std::u16string::npos;
  });
  Shot("keys-naming-decided-by-escape");
  EXPECT_EQ(teacups.Name(), name);
}

// The click that closes a talk over the park ends there too, whether its press and release come in frames of their own
// or in one: the path chosen under the talk stays chosen, and nothing behind the talk's window is picked.
TEST_F(RealMouseTest, TheClickThatClosesATalkDoesNotAlsoPickOnTheMapUnderIt) {
  StartANewPark();
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const auto settle = [&] {
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  };
  const Array<String> page{String(u"A short page that ends here")};
  ScopedValue<Array<String>> talk(Data::Talk[0].text, page);
  std::optional<Graphics::Point> onThePage;
  const auto whole = [&] {
    for (const auto& [text, at] : texts_) {
      if (text.View().find(u"ends here") != std::u16string_view::npos) onThePage = at;
    }
    return onThePage.has_value();
  };
  ClickInThePark([] { return InWindow(FreePathNearTheMiddle()); }, "the path's buttons",
                 [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); });
  AnswerWhatOpens();
  const Location chosen = UnderTheMarker();

  for (const bool inOneFrame : {false, true}) {
    SCOPED_TRACE(inOneFrame ? "press and release in one frame" : "press and release in frames of their own");
    S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
    ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true);
    onThePage.reset();
    WaitFor("the page to be whole", whole);
    const Graphics::Point at = *onThePage;
    if (inOneFrame) {
      Do("mousemove --window %1 " + std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1])));
      const int64_t arrived = GameMillis();
      WaitFor("the window to take clicks", [&] { return GameMillis() - arrived > 2 * kReadingMillis; });
      ASSERT_TRUE(ClickBetweenFrames());
    } else {
      Click(at);
    }
    WaitFor("the talk to close", [] { return !IsOnTop("Talk"); });
    settle();
    EXPECT_TRUE(IsInPark()) << "the click that closed the talk went on to open " << TopForm();
    EXPECT_EQ(UnderTheMarker(), chosen) << "the click that closed the talk picked on the map";
    EXPECT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE)) << "the click that closed the talk let go of the path";
    Shot(std::string("map-after-a-click-closed-a-talk") + (inOneFrame ? "-in-one-frame" : ""));
    while (!IsInPark()) {
      FormManager::GetInstance().Pop(FormManager::GetInstance().GetTopForm());
      settle();
    }
    if (!buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE)) {
      ClickInThePark([] { return InWindow(FreePathNearTheMiddle()); }, "the path's buttons",
                     [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); });
      settle();
    }
  }
}

// The stall picker's arrows scroll its list a column at a time, as a drag does.
TEST_F(RealMouseTest, TheArrowsOfTheStallPickerScrollItsList) {
  constexpr int kVisible = 8;
  StartANewPark();
  const ChipGroupData& group = Require(Data::ChipGroup.FindFirst([](const ChipGroupData& row) {
    return !IsLaidOverArea(row.category) && row.chipIds.Length() > kVisible;
  }));
  FormManager::GetInstance().Push(New<SubFormBuildingObjSub>(group.id, UnderTheMarker()));
  ScrollList* list = nullptr;
  WaitFor("the picker", [&] {
    const auto* top = dynamic_cast<const LayoutForm*>(FormManager::GetInstance().GetTopForm().Get());
    list = top && IsOnTop("BuildingObj") ? top->FindList() : nullptr;
    return list && list->AllRect;
  });
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  ASSERT_EQ(list->GetTopContentsNum(), 0);
  // Each arrow stands at its end of the list, its middle 6 view units outside it.
  const editor::Rect area = *list->AllRect;
  constexpr float kOutside = 6;
  const float middle = area.y + area.height / 2.0f;
  const Graphics::Point right = InWindow(area.x + area.width + kOutside, middle);
  const Graphics::Point left = InWindow(area.x - kOutside, middle);

  Click(right);
  WaitFor("the list to scroll on", [&] { return list->GetTopContentsNum() > 0; });
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  EXPECT_TRUE(IsOnTop("BuildingObj")) << TopForm();
  EXPECT_EQ(list->GetTopContentsNum(), 2) << "one click, one column of two";

  Click(left);
  WaitFor("the list to scroll back", [&] { return list->GetTopContentsNum() == 0; });
  EXPECT_TRUE(IsOnTop("BuildingObj")) << TopForm();
}

// Once a facility stands on a path, the cell beside it is still chosen under the marker; one click on a button at the
// side of the park does what it says at once, as the Menu key and the PEOPLE button do here.
// Two clicks at one spot on a ride's Entrance button turn the ride twice: the button stays under the hand as the ride
// turns, as the guide's words take for granted.
TEST_F(RealMouseTest, TwoClicksOnEntranceAtOneSpotTurnTheRideTwice) {
  StartANewPark();
  GameForm& park = GameForm::GetInstance();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  WaitFor("the look to end", [&] { return park.CurrentState() == GameForm::STATE_MAIN && !camera.IsMoving(); });
  park.ChangeToBuildState(Rows::Chip::kTeacups);
  // The building guide comes a couple of seconds into the first build, and is read to its end first.
  WaitFor("the building guide", [] { return IsOnTop("Talk"); });
  AnswerWhatOpens();
  const Graphics::Point entrance = WaitForText(Language::LT(u"入口"));
  const auto facing = [&] { return As<BuildState>(park.GetState())->Plan().GetDirection(); };
  for (int click = 1; click <= 2; ++click) {
    SCOPED_TRACE("click " + std::to_string(click));
    const Direction before = facing();
    Click(entrance);
    WaitFor("the ride to turn", [&] { return facing() != before; });
    LetTheHandRest();
  }
}

TEST_F(RealMouseTest, OneClickOnASideButtonOpensItAfterAFacilityIsPlaced) {
  StartANewPark();
  // The telephone stands below the side buttons, as it does once workers can be called.
  Data::Menu[MenuData::ID_PHONE].state_ = BaseData::STATE_FOUND;
  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 3;
  GameForm::GetInstance().UpdatePhone();
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const Map& map = AppData::GetInstance().GetWorld().GetMap();
  const auto placeOnAPath = [&] {
    const Location cell = FreePathNearTheMiddle();
    ClickInThePark([&] { return InWindow(cell); }, "the Place button",
                   [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); });
    Click(Language::LT(u"設置"));
    WaitFor("the list of what a path can hold", [] { return IsOnTop("BuildingObj"); });
    // The first click on a facility's card shows its name, the second takes it, and Confirm puts it on the path.
    Click(ListCell(0));
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    Click(ListCell(0));
    // The park's first build shows Confirm once its guide has been read.
    WaitFor("Confirm or the building guide", [&] {
      return IsOnTop("Talk") ||
             std::ranges::any_of(texts_, [&](const auto& drawn) { return drawn.first == ConfirmLabel(); });
    });
    if (IsOnTop("Talk")) ReadTheGuide();
    Click(ConfirmLabel());
    WaitFor("the facility", [&] { return map.ExistsBuilding(cell); });
    WaitFor("the build to end", [] { return GameForm::GetInstance().CurrentState() == GameForm::STATE_MAIN; });
    AnswerWhatOpens();
  };
  const auto opensAtOnce = [&](const std::string& what, const std::function<Graphics::Point()>& where) {
    SCOPED_TRACE(what);
    placeOnAPath();
    Shot("placed-before-" + what);
    for (int tries = 0; tries < kTries; ++tries) {
      WaitForTheOpening();
      ASSERT_TRUE(IsInPark()) << TopForm();
      Click(where());
      for (int frame = 0; frame < 30 && !IsOnTop("SubFormMenu"); ++frame) ASSERT_TRUE(Step());
      if (IsOnTop("SubFormMenu") || !OpenedByItself()) break;
      AnswerWhatOpens();
    }
    Shot("one-click-on-" + what);
    EXPECT_TRUE(IsOnTop("SubFormMenu")) << "one click on " << what << " opened nothing, on " << TopForm();
    Click(Language::TranslateSoftLabel(u"戻る"));
    WaitForThePark("the park after " + what);
  };
  opensAtOnce("Menu",
              [this] { return WaitForText(Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_MENU])); });
  opensAtOnce("PEOPLE", [&] { return SideMenuButton(kPeopleMenu); });
}

// A click chooses what is drawn under the pointer, as the eye finds it in the window's picture and not by the game's
// own reckoning of where a cell lies: the middle of a tile drawn as the park's first path chooses that path, with its
// name and Place button.
TEST_F(RealMouseTest, AClickOnTheMiddleOfADrawnPathTileChoosesThatPath) {
  StartANewPark();
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const Map& map = AppData::GetInstance().GetWorld().GetMap();
  // The cell whose row of buttons the click brought up.
  const auto chosenCell = [&]() -> std::optional<Location> {
    if (!buttons.IsRowShown()) return std::nullopt;
    return buttons.OrderedButtons()[0].Location;
  };
  Graphics::Point aim{};
  ClickInThePark(
      [&] {
        aim = MiddleOfADrawnPathTile();
        return aim;
      },
      "the path's buttons", [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); });
  Shot("drawn-path-tile-clicked");
  ASSERT_TRUE(chosenCell());
  const Location path = *chosenCell();
  const Entity* ground = map.GetMapChip(path);
  ASSERT_TRUE(ground && ChipRowOf(*ground).IsPassage()) << "the click at " << aim[0] << ", " << aim[1]
                                                        << " chose a cell that is no path";
}

// A click on the top of a building's picture, where it rises over the cells behind its own, picks the building, as
// the eye finds its top in the window's picture: a stall's roof, and the entrance gate's roof over the path behind it.
TEST_F(RealMouseTest, AClickOnTheTopOfABuildingsPicturePicksTheBuildingAndNotTheGroundBehindIt) {
  StartANewPark();
  DragAPathToTheMiddle();
  World& world = *AppData::GetInstance().world_;
  Map& map = world.GetMap();
  ButtonSystem& buttons = world.GetSystem<ButtonSystem>();

  ChipData& stall = Data::Chip[Rows::Chip::kDrinksStall];
  FacilityData& facility = Require(stall.GetFacilityData());
  const ScopeGuard buildTimeBack([&facility, time = facility.buildTime] { facility.buildTime = time; });
  facility.buildTime = 0;
  const Location stallCell = FreePathNearTheMiddle();
  map.BuildSinglepart(stall, stallCell, 0, Direction::Right.Value(), Map::BuildFlags::None);
  GameForm::GetInstance().Refresh();
  for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(Step());
  const auto gates = map.EnumerateChipEntitiesByType(ChipType::Entrance);
  ASSERT_FALSE(gates.IsEmpty()) << "a new park has no gate";

  // The cell under a point of the window by the ground alone, as a click chose it before what is drawn was asked.
  const auto groundUnder = [&](const Graphics::Point& at) {
    constexpr int kFar = 1000;
    const auto origin = GameView::GetInstance().LocalTouchToScreen(0, 0);
    const auto far = GameView::GetInstance().LocalTouchToScreen(kFar, kFar);
    const float x = (at[0] - static_cast<float>(origin[0])) * kFar / static_cast<float>(far[0] - origin[0]);
    const float y = (at[1] - static_cast<float>(origin[1])) * kFar / static_cast<float>(far[1] - origin[1]);
    const Camera& camera = world.GetCamera();
    const float viewUnits = 100.0f / static_cast<float>(camera.Scale());
    return MapChip::ToCellLocation(camera.Position() + PointF(x * viewUnits, y * viewUnits));
  };
  // Something that moves between the two pictures of TopOfTheDrawnBuilding, a guest or a puff of dust, can hide the
  // building's top from the comparison; the pictures are taken again then.
  const auto aimAtTheTop = [&](Entity& building, const std::string& what) {
    constexpr int kLooks = 4;
    const Location own = building.Require<ChipComponent>().GetLocation();
    const auto overGroundBehind = [&](const Graphics::Point& at) {
      const Location under = groundUnder(at);
      return under.Xi < own.Xi || under.Yi < own.Yi;
    };
    Graphics::Point aim = TopOfTheDrawnBuilding(building, what);
    for (int look = 1; look < kLooks && !overGroundBehind(aim); ++look) aim = TopOfTheDrawnBuilding(building, what);
    EXPECT_TRUE(overGroundBehind(aim)) << "the " << what << "'s top was aimed at over its own cell";
    return aim;
  };

  Entity* stallBuilt = map.GetBuilding(stallCell);
  ASSERT_TRUE(stallBuilt && stallBuilt->Visible()) << "the stall was not built";
  // The pick glides the stall under the middle of the view; the gate is looked for where the view stood before it.
  const PointF viewBeforeThePick = world.GetCamera().Position();
  Graphics::Point aim{};
  ClickInThePark(
      [&] {
        aim = aimAtTheTop(*stallBuilt, "stall");
        return aim;
      },
      "the stall's buttons", [&] { return buttons.IsRowShown(); });
  Shot("top-of-the-stall-clicked");
  ASSERT_TRUE(buttons.IsRowShown());
  const Location chosen = buttons.OrderedButtons()[0].Location;
  EXPECT_EQ(map.GetBuilding(chosen), stallBuilt)
      << "the click at " << aim[0] << ", " << aim[1] << " on the stall's roof chose " << chosen.ToString().ToUtf8();
  const Location marked = MapChip::ToCellLocation(PointF(world.GetCamera().Cursor()));
  EXPECT_EQ(map.GetBuilding(marked), stallBuilt)
      << "the marker stands on " << marked.ToString().ToUtf8() << ", not on the stall the row is for";
  Key("Escape");
  WaitFor("the stall's row to go", [&] { return !buttons.IsRowShown(); });
  // The glide that the pick began would carry the view on from where it is put back.
  WaitFor("the glide to the stall to end", [&] { return !world.GetCamera().IsGliding(); });
  world.GetCamera().SetCameraPosition(viewBeforeThePick.X, viewBeforeThePick.Y);

  // The gate has no buttons of its own: a click on its top brings up none, where the path behind it would have its
  // row with Place. The opening, which takes no touch while it plays, or a talk that opens by itself, would hide what
  // the click did, and the click is made again after it.
  std::string gateTops;
  const auto aimAtTheGateOverAPath = [&]() -> std::optional<Graphics::Point> {
    gateTops.clear();
    for (const Ref<Entity>& piece : gates) {
      const Graphics::Point top =
          aimAtTheTop(*piece, "gate's piece at " + CellName(piece->Require<ChipComponent>().GetLocation()));
      const Location under = groundUnder(top);
      const Entity* behind = map.GetMapChip(under);
      if (behind && ChipRowOf(*behind).IsPassage()) return top;
      gateTops += " " + std::to_string(ToInt(top[0])) + "," + std::to_string(ToInt(top[1])) + " over " +
                  under.ToString().ToUtf8();
    }
    return std::nullopt;
  };
  bool clickedThePark = false;
  for (int tries = 0; tries < kTries && !clickedThePark; ++tries) {
    WaitForTheOpening();
    const std::optional<Graphics::Point> top = aimAtTheGateOverAPath();
    if (!top) Shot("gate-tops-over-no-path");
    ASSERT_TRUE(top) << "no path lies behind the gate's top; the tops:" << gateTops << "; "
                     << WhatTheViewShows(*gates[0]);
    aim = *top;
    clickedThePark = PressMetThePark([&] { Click(aim); });
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
    if (OpenedByItself()) {
      clickedThePark = false;
      AnswerWhatOpens();
    }
  }
  ASSERT_TRUE(clickedThePark) << "what opened by itself kept taking the click on the gate";
  Shot("top-of-the-gate-clicked");
  EXPECT_FALSE(buttons.IsRowShown()) << "the click at " << aim[0] << ", " << aim[1]
                                     << " on the gate's top chose the path behind it";
}

// Over the park, the wheel turned up brings the map closer, and turned down takes it further away.
TEST_F(RealMouseTest, TheWheelZoomsTheMapInWhenTurnedUpAndOutWhenTurnedDown) {
  StartANewPark();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  // While the camera is moved by the park itself, the park takes no touch, and so no wheel.
  WaitFor("the camera to rest", [&] { return !camera.IsMoving(); });
  const Graphics::Point middle = MiddleOfTheView();
  Do("mousemove --window %1 " + std::to_string(ToInt(middle[0])) + " " + std::to_string(ToInt(middle[1])));
  const auto turn = [&](const std::string& button, int notches) {
    const int before = camera.Scale();
    for (int notch = 0; notch < notches; ++notch) {
      Do("click " + button);
      WaitFor("the wheel's step", [frames = 0]() mutable { return ++frames > 3; });
    }
    WaitFor("the zoom to settle", [frames = 0]() mutable { return ++frames > 30; });
    return camera.Scale() - before;
  };
  const int nearer = turn("4", 3);
  EXPECT_GT(nearer, 0) << "the wheel turned up did not zoom in";
  const int further = turn("5", 6);
  EXPECT_LT(further, 0) << "the wheel turned down did not zoom out";
}


// A hand that drags the map and rests before letting go leaves the map where it put it, even when the mouse jumped the
// whole way in one motion; a hand that flicks, many small quick moves and a release, sends it gliding on.
TEST_F(RealMouseTest, ADragThatRestsBeforeTheReleaseMovesTheMapAsFarAsTheHandAndAQuickFlickGlidesOn) {
  StartANewPark();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  WaitFor("the camera to rest", [&] { return !camera.IsMoving(); });
  // The open lawn above the gate, with room to the right.
  const Graphics::Point hold = InWindow(GameView::GetInstance().GetGameWidth() * 0.4f,
                                        GameView::GetInstance().GetGameHeight() * 0.2f);
  const float unitsPerPixel = static_cast<float>(camera.GetGameWidth()) / WindowWidth();
  // How much further than the hand the map went, in view units.
  const auto beyondTheHand = [&](const std::string& what, const std::string& hand, int pixels) {
    Shot("before-" + what);
    const float before = camera.Position().X;
    Do("mousemove --window %1 " + std::to_string(ToInt(hold[0])) + " " + std::to_string(ToInt(hold[1])) +
       " mousedown 1 " + hand + " mouseup 1");
    WaitForTheMapToSettle();
    Shot("after-" + what);
    return before - camera.Position().X - static_cast<float>(pixels) * unitsPerPixel;
  };
  constexpr int kJump = 145;
  EXPECT_NEAR(
      beyondTheHand("the-rest", "mousemove_relative --sync -- " + std::to_string(kJump) + " 0 sleep 0.6", kJump), 0, 2)
      << "the map went on past where the resting hand left it";

  constexpr int kFlickSteps = 8, kFlickStep = 24;
  std::string flick;
  for (int step = 0; step < kFlickSteps; ++step) {
    flick += "sleep 0.01 mousemove_relative -- " + std::to_string(kFlickStep) + " 0 ";
  }
  // The game's clock here moves by the frame and not with the hand, so the road lets go with the flick's last move;
  // the camera's own tests let go a moment after it, timed as a hand's events are. How far it glides on depends on how
  // the busy machine spaces the moves, but a resting hand leaves the map within 2 of where it put it.
  constexpr float kLeastGlide = 10;
  EXPECT_GT(beyondTheHand("the-flick", flick, kFlickSteps * kFlickStep), kLeastGlide) << "a quick flick did not glide";
}


// The wheel zooms the map while the Teacups are carried, and the ride stays in the cell where the hand put it: the
// zoom's made-up fingers are no touch on the map. While the button is held the wheel waits, as the zoom keys do.
TEST_F(RealMouseTest, TheWheelTurnedWhileTheTeacupsAreCarriedLeavesThemWhereTheHandPutThem) {
  StartPlacingTheTeacups();
  const auto rideCell = PlacedRideCell;
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const ChipData& teacups = Data::Chip[Rows::Chip::kTeacups];

  // Taken by its middle and carried two cells to the right; the wheel is turned with the button held, and then it is
  // let go.
  const Location start = rideCell();
  const Graphics::Point grip = InWindow(start + Location(teacups.TopLeftOffset().Xi / 2, teacups.TopLeftOffset().Yi / 2));
  const Graphics::Point carriedTo = InWindow(start + Location(2, -2));
  const Graphics::Point startAt = InWindow(start);
  const int byX = ToInt(carriedTo[0] - startAt[0]), byY = ToInt(carriedTo[1] - startAt[1]);
  Do("mousemove --window %1 " + std::to_string(ToInt(grip[0])) + " " + std::to_string(ToInt(grip[1])) +
     " mousedown 1 sleep 0.2 mousemove_relative --sync -- " + std::to_string(byX / 2) + " " + std::to_string(byY / 2) +
     " sleep 0.2 mousemove_relative --sync -- " + std::to_string(byX - byX / 2) + " " + std::to_string(byY - byY / 2) +
     " sleep 0.3");
  WaitForTheMapToSettle();
  const Location carried = rideCell();
  ASSERT_NE(carried, start) << "the hand did not carry the ride";
  // A zoom that starts at the whole scale first turns through the few notches that the scale rests on.
  const auto turn = [&](const std::string& button, int notches) {
    for (int notch = 0; notch < notches; ++notch) {
      Do("click " + button);
      WaitFor("the wheel's step", [frames = 0]() mutable { return ++frames > 3; });
    }
    WaitFor("the zoom to settle", [frames = 0]() mutable { return ++frames > 30; });
  };
  turn("4", 3);
  EXPECT_EQ(rideCell(), carried) << "the wheel moved the carried ride";
  Do("mouseup 1");
  WaitForTheMapToSettle();
  EXPECT_EQ(rideCell(), carried) << "the ride did not stay where the hand let it go";

  // Set down, it stays there through a zoom in and out.
  const int scale = camera.Scale();
  turn("4", 3);
  EXPECT_GT(camera.Scale(), scale) << "the wheel did not zoom in";
  EXPECT_EQ(rideCell(), carried) << "zooming in moved the ride";
  const int nearer = camera.Scale();
  turn("5", 6);
  EXPECT_LT(camera.Scale(), nearer) << "the wheel did not zoom out";
  EXPECT_EQ(rideCell(), carried) << "zooming out moved the ride";
  Shot("teacups-zoomed");
}

// The Teacups carried up into the bar along the top step the map on while the button is held there, and follow it
// below the bar, until the map can go no further; let go, they stay on the cells where they were held.
TEST_F(RealMouseTest, TheTeacupsHeldInTheTopBarStepTheMapOnAsFarAsItGoesAndStayWhereTheyAreLetGo) {
  StartPlacingTheTeacups();
  const auto rideCell = PlacedRideCell;
  const auto frames = [this](int count) { WaitFor("the frames", [count, n = 0]() mutable { return ++n > count; }); };
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const ChipData& teacups = Data::Chip[Rows::Chip::kTeacups];

  // From the park's gate to the map's top the view goes some 1,100 view units, at most 12 a frame.
  constexpr int kInTheBar = 10, kHeldFrames = 200, kStill = 10;
  const Location start = rideCell();
  const float viewFrom = camera.Position().Y;
  const Graphics::Point grip =
      InWindow(start + Location(teacups.TopLeftOffset().Xi / 2, teacups.TopLeftOffset().Yi / 2));
  const Rect open = ParkHost::Current().OpenMapArea();
  const Graphics::Point bar =
      InWindow(static_cast<float>(open.X + open.Width / 2), static_cast<float>(open.Top() + kInTheBar));
  const auto at = [](const Graphics::Point& p) {
    return std::to_string(ToInt(p[0])) + " " + std::to_string(ToInt(p[1]));
  };
  Do("mousemove --window %1 " + at(grip) + " mousedown 1 sleep 0.2 mousemove --window %1 " +
     at({grip[0], (grip[1] + bar[1]) / 2}) + " sleep 0.2 mousemove --window %1 " + at({grip[0], bar[1]}) +
     " sleep 0.2");
  frames(kHeldFrames);
  Shot("teacups-held-in-the-top-bar");
  const PointF stoppedAt = camera.Position();
  EXPECT_LT(stoppedAt.Y, viewFrom) << "the map did not step on under the held Teacups";
  const Location held = rideCell();
  EXPECT_LT(held.Xi + held.Yi, start.Xi + start.Yi) << "the Teacups did not go along with the map";
  frames(kStill);
  EXPECT_EQ(camera.Position(), stoppedAt) << "the map stepped on past its limit";
  EXPECT_EQ(rideCell(), held) << "the Teacups moved while the map stood still";
  Do("mouseup 1");
  WaitForTheMapToSettle();
  EXPECT_EQ(rideCell(), held) << "the Teacups did not stay where the hand let them go";
  EXPECT_EQ(camera.Position(), stoppedAt) << "the map moved as the Teacups were let go";
  Shot("teacups-let-go-under-the-top-bar");
}

class RealMouseInAWideWindowTest : public RealMouseTest {
 protected:
  PixelSize WindowToOpen() const override { return {1280, 800}; }
};

// The Teacups taken up by their middle go with the pointer cell for cell, however many cells it moves: out to the point
// column, where their far corner goes under it, up to the bar along the top, where their cups go under it, and back,
// and each time they are set down on the cells where the pointer let them go, with the map standing still.
TEST_F(RealMouseInAWideWindowTest, ACarriedRideGoesWithThePointerCellForCell) {
  StartPlacingTheTeacups();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const ChipData& teacups = Data::Chip[Rows::Chip::kTeacups];
  const Location middle(teacups.TopLeftOffset().Xi / 2, teacups.TopLeftOffset().Yi / 2);
  const auto cellOf = [](const Location& cell) { return std::pair(cell.Xi, cell.Yi); };
  const auto at = [](const Graphics::Point& p) {
    return std::to_string(ToInt(p[0])) + " " + std::to_string(ToInt(p[1]));
  };
  // The hand goes from the middle of one cell to the middle of another in a few moves, rests and lets go.
  const auto carry = [&](const std::string& what, const Location& by) {
    SCOPED_TRACE(what + ", " + std::to_string(by.Xi) + " " + std::to_string(by.Yi) + " cells");
    const Location start = PlacedRideCell();
    const PointF viewFrom = camera.Position();
    const Graphics::Point grip = InWindow(start + middle), to = InWindow(start + middle + by);
    constexpr int kMoves = 5;
    std::string moves = "mousemove --window %1 " + at(grip) + " mousedown 1";
    for (int move = 1; move <= kMoves; ++move) {
      const float part = static_cast<float>(move) / kMoves;
      moves += " sleep 0.1 mousemove --window %1 " +
               at({grip[0] + (to[0] - grip[0]) * part, grip[1] + (to[1] - grip[1]) * part});
    }
    Do(moves + " sleep 0.3");
    WaitForTheMapToSettle();
    Shot("carried-" + what + "-held");
    EXPECT_EQ(cellOf(PlacedRideCell()), cellOf(start + by)) << "held";
    Do("mouseup 1");
    WaitForTheMapToSettle();
    Shot("carried-" + what + "-let-go");
    EXPECT_EQ(camera.Position(), viewFrom) << "the map moved";
    EXPECT_EQ(cellOf(PlacedRideCell()), cellOf(start + by)) << "let go";
  };
  // The hand stops 30 view units inside the open map's edge, short of the strip along it where the map steps on.
  constexpr float kEdgeRoom = 30;
  const Rect open = ParkHost::Current().OpenMapArea();
  const float cellAcross = static_cast<float>(camera.ToScreenUnits(2 * MapChip::Step.X));
  const float cellUp = static_cast<float>(camera.ToScreenUnits(2 * MapChip::Step.Y));
  const Point grip = camera.ToScreenPosition(PlacedRideCell() + middle);
  const int toTheColumn = static_cast<int>((static_cast<float>(grip.X - open.Left()) - kEdgeRoom) / cellAcross);
  const int toTheBar = static_cast<int>((static_cast<float>(grip.Y - open.Top()) - kEdgeRoom) / cellUp);
  ASSERT_GE(toTheColumn, 3);
  ASSERT_GE(toTheBar, 3);
  const Location start = PlacedRideCell();
  carry("left-to-the-point-column", Location(-toTheColumn, toTheColumn));
  carry("back-from-the-point-column", Location(toTheColumn, -toTheColumn));
  carry("up-to-the-top-bar", Location(-toTheBar, -toTheBar));
  carry("back-from-the-top-bar", Location(toTheBar, toTheBar));
  carry("two-cells-down-right", Location(2, 0));
  EXPECT_EQ(cellOf(PlacedRideCell()), cellOf(start + Location(2, 0)));
}

// A path laid by the mouse: Confirm stands by the chosen cell, under it or level with it beside it, and one click on it
// takes the start; the end dragged from the start four cells up the screen's right goes with the pointer, and Confirm
// stands by it there, where one click lays the five cells; at the next start, from the end of the line just laid,
// Confirm is by that cell again.
TEST_F(RealMouseInAWideWindowTest, ThePathsConfirmHangsUnderTheChosenCellFromTheStartToTheEnd) {
  StartANewPark();
  GameForm& park = GameForm::GetInstance();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  WaitFor("the look to end", [&] { return park.CurrentState() == GameForm::STATE_MAIN && !camera.IsMoving(); });
  // The building guide has been read in an earlier build.
  Data::Event[EventData::ID_TUTORIAL_BUILD].AddExeCount(1);
  park.ChangeToBuildState(Rows::Chip::kSandstonePath);
  const auto plan = [&]() -> BuildPlan& { return As<BuildState>(park.GetState())->Plan(); };
  // Confirm's face, as the state lays out its buttons, in view units, hangs under the cell or, where the bar at the
  // foot lifts the row, stands level with it beside it; the hand aims at its middle.
  const auto confirmUnderTheCursor = [&](const std::string& when) {
    for (int frame = 0; frame < 10; ++frame) EXPECT_TRUE(Step());
    const Rect confirm = As<BuildState>(park.GetState())->ButtonAreas().First();
    const Point cell = camera.ToScreenPosition(plan().Cursor());
    const int halfWidth = camera.ToScreenUnits(MapChip::Step.X), halfHeight = camera.ToScreenUnits(MapChip::Step.Y);
    const Rect tile(cell.X - halfWidth, cell.Y - halfHeight, 2 * halfWidth, 2 * halfHeight);
    const bool under = std::abs(confirm.X + confirm.Width / 2 - cell.X) <= 1 && confirm.Top() == cell.Y + kButtonsBelow;
    const int gap = std::max({0, confirm.Left() - tile.Right(), tile.Left() - confirm.Right()});
    const bool beside = confirm.Top() < cell.Y + kButtonsBelow && confirm.Top() < tile.Bottom() &&
                        tile.Top() < confirm.Bottom() && gap <= confirm.Width / 2;
    EXPECT_TRUE(under || beside) << when << ": Confirm at (" << confirm.X << ", " << confirm.Y
                                 << ") is neither under the cell at (" << cell.X << ", " << cell.Y
                                 << ") nor beside it";
    return InWindow(static_cast<float>(confirm.X) + static_cast<float>(confirm.Width) / 2.0f,
                    static_cast<float>(confirm.Y) + static_cast<float>(confirm.Height) / 2.0f);
  };
  const Graphics::Point startsConfirm = confirmUnderTheCursor("choosing the start");
  Shot("path-start");
  Click(startsConfirm);
  WaitFor("the start to be taken", [&] { return plan().IsSelectEndPointMode(); });
  const Location start = plan().Cursor();
  constexpr int kCells = 4;
  const Location end = start + Location(0, -kCells);
  const auto at = [](const Graphics::Point& p) {
    return std::to_string(ToInt(p[0])) + " " + std::to_string(ToInt(p[1]));
  };
  const Graphics::Point from = InWindow(start), to = InWindow(end);
  Do("mousemove --window %1 " + at(from) + " mousedown 1 sleep 0.1 mousemove --window %1 " +
     at({(from[0] + to[0]) / 2, (from[1] + to[1]) / 2}) + " sleep 0.1 mousemove --window %1 " + at(to) +
     " sleep 0.3 mouseup 1");
  WaitForTheMapToSettle();
  Shot("path-dragged-out");
  ASSERT_EQ(std::pair(plan().Cursor().Xi, plan().Cursor().Yi), std::pair(end.Xi, end.Yi))
      << "the end did not go with the pointer";
  ASSERT_EQ(plan().Selections().Count(), kCells + 1);
  Click(confirmUnderTheCursor("the end dragged out"));
  WaitFor("the path to be laid", [&] { return plan().IsSelectStartPointMode(); });
  Shot("path-laid");
  const Map& map = AppData::GetInstance().GetWorld().GetMap();
  for (int cell = 0; cell <= kCells; ++cell) {
    EXPECT_TRUE(map.ExistsMapChipOrBuilding(Data::Chip[Rows::Chip::kSandstonePath], start + Location(0, -cell)))
        << "no path " << cell << " cells from the start";
  }
  EXPECT_EQ(plan().Cursor(), end);
  confirmUnderTheCursor("the next start");
}

class RealMouseInPortraitTest : public RealMouseTest {
 protected:
  PixelSize WindowToOpen() const override { return {480, 852}; }
};

// The row of a clicked cell and the name over it stand at the foot of the view, which in a tall portrait window lies
// far below its middle. The cell glides to stand just over them there too, so that they read as its own; where a
// building beside it would stand under them or between, they stand just over the cell instead.
TEST_F(RealMouseInPortraitTest, AClickedPathStandsJustOverItsNameAndItsButtons) {
  StartANewPark();
  ASSERT_GT(GameView::GetInstance().GetGameHeight(), GameView::GetInstance().GetGameWidth()) << "not a portrait view";
  DragAPathToTheMiddle();
  const ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  ClickInThePark([] { return InWindow(FreePathNearTheMiddle()); }, "the path's buttons",
                 [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); });
  WaitFor("the path to glide to its place", [&] { return !camera.IsGliding(); });
  for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(Step());
  Shot("portrait-path-and-its-row");

  ASSERT_TRUE(buttons.IsRowShown()) << "the row went before it could be seen";
  ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << "no name drawn over the row";
  const Rect row = buttons.DrawnAreas()[0], name = buttons.DrawnAreas()[1];
  const int path = camera.ToScreenPosition(PointF(camera.Cursor())).Y;
  const int tile = camera.ToScreenUnits(2 * MapChip::Step.Y);
  if (name.Y > path) {
    // Unless it rose to bring them off a building beside it, which the park's gate can be.
    const int rise = buttons.PickedCellRise();
    EXPECT_LE(name.Y - path - rise, 2 * tile) << "the name stands " << name.Y - path
                                              << " below the path, whose tile is " << tile << " high, and which rose "
                                              << rise;
  } else {
    // Where a building of the park's gate stands under them or between, they stand just over the path.
    EXPECT_LE(path - row.Bottom(), 2 * tile) << "the row ends " << path - row.Bottom() << " over the path, whose tile is "
                                             << tile << " high";
  }
  EXPECT_GT(row.Y, name.Y) << "the row stands over its name";
}

// Between the inventor's two lines his scene plays: the click that closes the first brings its curtain in, the scene
// plays out and leaves, and the second line opens at once. Nothing holds either window in its opening: his balloon
// stands bare only for the frames in which a window opens before its content shows, and the scene lasts its own
// curtains and timeline, so that between the two pages the player sees one of them or the scene, and never an empty
// balloon or a plain box for longer.
TEST_F(RealMouseTest, TheInventorsSceneBetweenHisTwoLinesLeavesNoBareWindowStanding) {
  StartANewPark();
  S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint));
  const String speaker = Data::EventChara[Rows::EventChara::kInventor].name;
  const auto isTalk = [](const Ref<FormBase>& form) { return static_cast<bool>(As<SubFormTalkSub>(form)); };
  const auto nameDrawn = [&] {
    return std::any_of(texts_.begin(), texts_.end(), [&](const auto& drawn) { return drawn.first == speaker; });
  };
  AppData::GetInstance().ExecuteScript(Data::Event[Rows::Event::kMeetTheInventor].execScript, {}, 0, String(), -1);
  WaitFor("his first line", [&] { return isTalk(FormManager::GetInstance().GetTopForm()) && nameDrawn(); });
  const Ref<FormBase> first = FormManager::GetInstance().GetTopForm();
  for (int frame = 0; frame < 150; ++frame) ASSERT_TRUE(Step());

  // Each frame from the click on, by what stands on top.
  enum class Shown { FirstLine, Park, Scene, BareBalloon, SecondLine };
  std::vector<Shown> frames;
  std::optional<int64_t> releasedAt, sceneAt;
  const Graphics::Point middle = MiddleOfTheView();
  Do("mousemove --window %1 " + std::to_string(ToInt(middle[0])) + " " + std::to_string(ToInt(middle[1])));
  LetTheHandRest();
  ASSERT_TRUE(ClickBetweenFrames());
  const auto classify = [&]() -> Shown {
    const Ref<FormBase> top = FormManager::GetInstance().GetTopForm();
    if (top == first) return Shown::FirstLine;
    if (top && top->GetTypeName().Contains(u"NewAttraction")) return Shown::Scene;
    if (isTalk(top)) return nameDrawn() ? Shown::SecondLine : Shown::BareBalloon;
    return Shown::Park;
  };
  for (int frame = 0; frame < 400 && (frames.empty() || frames.back() != Shown::SecondLine); ++frame) {
    ASSERT_TRUE(Step());
    if (!releasedAt && velmo::Input::Current().GetMouseButtonUp(0)) releasedAt = GameMillis();
    frames.push_back(classify());
    if (frames.back() == Shown::Scene && !sceneAt) sceneAt = GameMillis();
  }
  ASSERT_EQ(frames.back(), Shown::SecondLine) << "his second line did not come";
  ASSERT_TRUE(releasedAt.has_value()) << "the click was not seen";
  ASSERT_TRUE(sceneAt.has_value()) << "his scene did not play";
  Shot("inventor-second-line");

  const auto count = [&](Shown shown) { return std::count(frames.begin(), frames.end(), shown); };
  const auto firstOf = [&](Shown shown) { return std::find(frames.begin(), frames.end(), shown) - frames.begin(); };
  // The scene is the click's answer, and the hand had rested before it: nothing holds it back.
  EXPECT_LE(*sceneAt - *releasedAt, FormManager::kHandSettleMillis) << "the scene was held back";
  // Its curtain in, its timeline and its curtain out, and not a frame more.
  constexpr int kSceneTimeline = 70;
  constexpr int kSceneFrames =
      SubFormEx::START_SCREEN_EFFECT_FRAME + kSceneTimeline + SubFormEx::FINISH_SCREEN_EFFECT_FRAME;
  EXPECT_LE(count(Shown::Scene), kSceneFrames);
  // The park shows alone only while the hand rests, before the scene: the second line follows the scene at once.
  EXPECT_EQ(std::count(frames.begin() + firstOf(Shown::Scene), frames.end(), Shown::Park), 0)
      << "the park stood between the scene and his second line";
  // His balloon shows bare for the frames in which a window opens, before its content shows, only.
  EXPECT_LE(count(Shown::BareBalloon), SubFormEx::kWindowOpen);
}

// The park's play begins with its cursor in the middle of the view, where no one put it, after a building mode as at the
// start. To the hand on the mouse its outline would be a stray mark over whatever stands there: it shows once a click
// has put the cursor on a cell, and at the keys once an arrow has moved it; leaving a building mode or dragging the map
// shows none.
TEST_F(RealMouseTest, TheCursorsOutlineShowsOnceAClickOrAnArrowHasPutItOnACell) {
  StartANewPark();
  beforeFrame_ = [] { S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint)); };
  const ScopeGuard stopHolding([this] { beforeFrame_ = nullptr; });
  GameForm& park = GameForm::GetInstance();
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const auto settle = [&] {
    for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(Step());
  };
  const auto outlined = [] { return CursorMarks::Drawn().framed; };
  const auto buildAndGoBack = [&](bool byKeys) {
    WaitFor("the look to end", [&] { return park.CurrentState() == GameForm::STATE_MAIN && !camera.IsMoving(); });
    park.ChangeToBuildState(Rows::Chip::kSandstonePath);
    const Graphics::Point back = WaitForText(Language::LT(u"戻る"));
    ASSERT_TRUE(outlined()) << "the building mode shows no marker";
    if (byKeys) {
      Key("Escape");
    } else {
      Click(back);
    }
    WaitFor("the park's play", [&] { return park.CurrentState() == GameForm::STATE_MAIN; });
    settle();
  };
  Data::Event[EventData::ID_TUTORIAL_BUILD].AddExeCount(1);

  buildAndGoBack(/*byKeys=*/false);
  Shot("cursor-after-a-building-mode");
  EXPECT_FALSE(outlined()) << "an outline stands in the middle of the view after the building mode's Back";
  DragAPathToTheMiddle();
  settle();
  EXPECT_FALSE(outlined()) << "an outline stands where the drag left the cursor";

  // Plain lawn offers nothing, and the click's outline is all that answers it.
  const auto lawnNearTheMiddle = [] {
    const Map& map = AppData::GetInstance().GetWorld().GetMap();
    const Location middle = UnderTheMarker();
    for (int reach = 1; reach <= kSearch; ++reach) {
      for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
          const Location cell(middle.Xi + dx, middle.Yi + dy);
          const Entity* chip = map.GetMapChip(cell);
          if (chip && ChipRowOf(*chip).id == Rows::Chip::kLawn && !map.ExistsBuilding(cell) &&
              map.CellDrawnAt(MapChip::ToIsometricViewCenter(cell)) == cell)
            return cell;
        }
      }
    }
    throw std::runtime_error("no lawn in sight");
  };
  Location lawn;
  ClickInThePark([&] { return InWindow(lawn = lawnNearTheMiddle()); }, "the lawn's outline",
                 [&] { return UnderTheMarker() == lawn && outlined(); });
  Shot("cursor-on-a-clicked-lawn");

  buildAndGoBack(/*byKeys=*/true);
  EXPECT_FALSE(outlined()) << "an outline stands in the middle of the view after Escape left the building mode";
  Key("Left");
  settle();
  EXPECT_TRUE(outlined()) << "Left moved a cursor that is not shown";
  Shot("cursor-moved-by-an-arrow");
}

// Guests who stand on a path do not hide it from the hand: a click on them picks the path under them, as on a bare one.
TEST_F(RealMouseTest, AClickOnGuestsStandingOnAPathPicksThePath) {
  StartANewPark();
  beforeFrame_ = [] { S::SetTime(std::min(AppData::GetInstance().GetTime(), kBeforeTheHint)); };
  const ScopeGuard stopHolding([this] { beforeFrame_ = nullptr; });
  DragAPathToTheMiddle();
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  const Location path = FreePathNearTheMiddle();
  const PointF middle = MapChip::ToIsometricViewCenter(path);
  List<Ref<Entity>> crowd;
  for (const PointF& step : {PointF(0, 0), PointF(-6, 2), PointF(6, 2), PointF(0, 4)}) {
    const Ref<Entity> guest = EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], middle + step);
    guest->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
    TasksOf(*guest).AddWait(INT32_MAX);
    crowd.Add(guest);
  }
  for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(Step());
  Shot("guests-on-a-path");
  ClickInThePark([&] { return InWindow(path); }, "the path's buttons under its guests", [&] {
    return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE) && buttons.OrderedButtons()[0].Location == path;
  });
  Shot("guests-on-a-picked-path");
  EXPECT_TRUE(CursorMarks::Drawn().framed);
}

// The window's close button asks before the game ends also while the window is out of the keyboard's focus, as it is
// when the player last typed into another program, and whatever stands over the park: the question comes on top within
// a moment, a click on No gives the park back with its screens as they stood, and a click on Yes, which is the first
// click on the window, ends the game. Pressed twice quickly, the button asks once.
TEST_F(RealMouseTest, TheCloseButtonOfAWindowOutOfFocusAsks) {
  Do("windowfocus --sync %1");
  Click(Language::LT(u"スタート"));
  WaitFor("the slots", [] { return IsOnTop("SaveSlot"); });
  Click(Language::LT(u"空きスロット"));
  WaitFor("the park's name", [] { return IsOnTop("GameStart"); });
  Click(Language::LT(u"スタート"));
  WaitFor("the guide", [] { return AppData::Instance() && AppData::GetInstance().world_ && IsOnTop("Talk"); });
  const Ref<FormBase> talk = FormManager::GetInstance().GetTopForm();
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  // The question's buttons, No first; and how long a person waits for it before taking the close as lost.
  constexpr int kNo = 0, kYes = 1;
  constexpr auto kLongestWait = std::chrono::seconds(5);

  // The hand clicks the answer once the question stands, and tells how long after the close request it came.
  const auto askedAfterClosing = [&](int times, int answer) -> std::optional<std::chrono::milliseconds> {
    TakeTheFocusAway();
    std::atomic<int> asked = 0;
    std::atomic<int64_t> askedAfter = -1;
    const auto closed = std::chrono::steady_clock::now();
    std::jthread hand([&](std::stop_token stop) {
      bool standing = false;
      while (!stop.stop_requested()) {
        const auto* question = dynamic_cast<const MessagePanel*>(WindowPanels::GetInstance().Top());
        const bool quitAsked = question && question->Message().starts_with(Language::LT(u"ゲームを終了します").View());
        if (quitAsked && !standing) {
          if (++asked == 1) {
            askedAfter = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - closed)
                             .count();
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          const auto [x, y] = question->ButtonCenter(answer);
          VirtualDesktop::Do(kTitle, "mousemove --window %1 " + std::to_string(ToInt(x)) + " " +
                                         std::to_string(ToInt(y)) + " sleep 0.2 click 1");
        }
        standing = quitAsked;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
    CloseWindow(times);
    while (asked == 0 && std::chrono::steady_clock::now() - closed < kLongestWait) {
      if (!Step()) break;
    }
    for (int frame = 0; frame < kFramesToAsk && Step(); ++frame) {
    }
    hand.request_stop();
    hand.join();
    EXPECT_LE(asked, 1) << "one press of the button asked more than once";
    if (askedAfter < 0) return std::nullopt;
    return std::chrono::milliseconds(askedAfter.load());
  };

  const auto no = askedAfterClosing(1, kNo);
  ASSERT_TRUE(no) << "no question came within " << kLongestWait.count() << " s of the close request, on " << TopForm();
  EXPECT_LT(*no, kLongestWait);
  EXPECT_FALSE(Platform::Current().IsQuitRequested());
  EXPECT_TRUE(FormManager::GetInstance().GetTopForm() == talk) << "No did not give the guide back, on " << TopForm();
  Shot("out-of-focus-no");

  EXPECT_TRUE(askedAfterClosing(2, kYes)) << "no question came when the button was pressed twice";
  EXPECT_TRUE(Platform::Current().IsQuitRequested() || !Step()) << "Yes did not end the game";
}

}  // namespace
}  // namespace merrow
