#include "playtest/Monkey.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include "framework/services/WindowPanels.h"
#include "framework/services/panels/Panel.h"
#include "platform/HeadlessWindow.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace merrow {
namespace {

using std::chrono::steady_clock;

// No single event takes this long on the real clock unless the game has stopped drawing frames.
constexpr auto kHangTime = std::chrono::seconds(90);
constexpr auto kWatchInterval = std::chrono::seconds(1);

// A child does not wait for the screen to settle: each input has a frame to land in and one to be answered in.
constexpr int kFramesPerInput = 2;
// A drag moves the pointer over this many frames, at most this share of the window.
constexpr int kDragSteps = 4;
constexpr float kLongestDragShare = 0.5f;
// Window sizes stay within what a desktop player could set, either way up.
constexpr int kShortestSide = 360, kLongestShortSide = 1200;
constexpr int kShortestLongSide = 640, kLongestSide = 1920;
constexpr int kMostWheelNotches = 3;
// Lets the park's time pass now and then: between one and five seconds.
constexpr int kFewestIdleFrames = 30, kMostIdleFrames = 150;

enum class Action { TapDrawn, TapAnywhere, Drag, Wheel, Key, Resize, Idle, Count };
// Out of their sum; most taps land on something that was drawn, so that the game is really played.
constexpr std::array<double, static_cast<size_t>(Action::Count)> kWeights{
    /*TapDrawn=*/50, /*TapAnywhere=*/12, /*Drag=*/10, /*Wheel=*/5, /*Key=*/20, /*Resize=*/1, /*Idle=*/2};

// The arrows, Enter, Escape, space, the digits and the letters.
std::vector<KeyCode> Keys() {
  std::vector<KeyCode> keys{KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right,
                            KeyCode::Return, KeyCode::Escape, KeyCode::Space};
  for (int digit = 0; digit <= 9; ++digit) keys.push_back(static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + digit));
  for (int letter = 0; letter < 26; ++letter) keys.push_back(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + letter));
  return keys;
}

// Ends the program when the player has made no progress for too long; a hung frame cannot be interrupted otherwise.
class HangWatch {
 public:
  explicit HangWatch(int seed) : seed_(seed), thread_([this](std::stop_token stop) { Watch(stop); }) {}

  void Progress(int64_t event, std::string form) {
    const std::lock_guard lock(lock_);
    event_ = event;
    form_ = std::move(form);
    last_ = steady_clock::now();
  }

 private:
  void Watch(std::stop_token stop) {
    std::unique_lock lock(lock_);
    while (!stop.stop_requested()) {
      wake_.wait_for(lock, stop, kWatchInterval, [] { return false; });
      if (stop.stop_requested() || steady_clock::now() - last_ < kHangTime) continue;
      std::cerr << "playtest: monkey seed " << seed_ << ", event " << event_ << " (in " << form_
                << "): no frame for " << std::chrono::duration_cast<std::chrono::seconds>(kHangTime).count()
                << " seconds" << std::endl;
      std::_Exit(EXIT_FAILURE);
    }
  }

  const int seed_;
  std::mutex lock_;
  std::condition_variable_any wake_;
  int64_t event_ = 0;
  std::string form_;
  steady_clock::time_point last_ = steady_clock::now();
  // Last, so that it stops before the rest goes.
  std::jthread thread_;
};

class Monkey {
 public:
  explicit Monkey(Player& player) : player_(player), random_(player.GetOptions().seed) {
    player_.SetFrameHook([this] { AnswerPanel(); });
    // The monkey never waits for a screen, so it plays through the start and the loads too: only in lockstep does
    // each event find the game as it did in the run before.
    player_.SetLockstep(true);
  }
  ~Monkey() {
    player_.SetLockstep(false);
    player_.SetFrameHook(nullptr);
  }
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  void PlayOne() {
    switch (static_cast<Action>(actions_(random_))) {
      case Action::TapDrawn:
        return TapDrawn();
      case Action::TapAnywhere: {
        const auto [x, y] = Anywhere();
        return Tap(x, y);
      }
      case Action::Drag:
        return Drag();
      case Action::Wheel:
        TheWindow().TurnWheel(static_cast<float>(Between(1, kMostWheelNotches) * (Chance() ? 1 : -1)));
        return Answered();
      case Action::Key:
        TheWindow().Stroke(keys_[Between(0, static_cast<int>(keys_.size()) - 1)]);
        return Answered();
      case Action::Resize:
        TheWindow().Resize(AnySize());
        return Answered();
      case Action::Idle:
        return player_.Frames(Between(kFewestIdleFrames, kMostIdleFrames));
      case Action::Count:
        break;
    }
  }

 private:
  static HeadlessWindow& TheWindow() { return static_cast<HeadlessWindow&>(Window::Current()); }
  void Answered() { player_.Frames(kFramesPerInput); }

  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
  bool Chance() { return Between(0, 1) == 1; }

  std::pair<float, float> Anywhere() {
    const PixelSize size = TheWindow().WindowSize();
    return {Between(0.0f, static_cast<float>(size.width - 1)), Between(0.0f, static_cast<float>(size.height - 1))};
  }

  void Tap(float x, float y) {
    TheWindow().Click(x, y);
    Answered();
  }

  void TapDrawn() {
    const std::vector<Player::DrawnText>& texts = player_.Texts();
    if (texts.empty()) {
      const auto [x, y] = Anywhere();
      return Tap(x, y);
    }
    const Player::DrawnText& text = texts[Between(0, static_cast<int>(texts.size()) - 1)];
    Tap(text.x, text.y);
  }

  void Drag() {
    const PixelSize size = TheWindow().WindowSize();
    const auto [x1, y1] = Anywhere();
    const float reachX = size.width * kLongestDragShare, reachY = size.height * kLongestDragShare;
    const float x2 = std::clamp(x1 + Between(-reachX, reachX), 0.0f, size.width - 1.0f);
    const float y2 = std::clamp(y1 + Between(-reachY, reachY), 0.0f, size.height - 1.0f);
    HeadlessWindow& window = TheWindow();
    window.MoveMouse(x1, y1);
    window.Press(KeyCode::MouseLeft);
    for (int step = 1; step <= kDragSteps; ++step) {
      window.MoveMouse(x1 + (x2 - x1) * step / kDragSteps, y1 + (y2 - y1) * step / kDragSteps);
      player_.Frames(1);
    }
    window.Release(KeyCode::MouseLeft);
    Answered();
  }

  PixelSize AnySize() {
    const int longSide = Between(kShortestLongSide, kLongestSide);
    const int shortSide = Between(kShortestSide, std::min(kLongestShortSide, longSide));
    return Chance() ? PixelSize{longSide, shortSide} : PixelSize{shortSide, longSide};
  }

  // A blocking panel holds the frame, so it is answered from inside it: a few frames apart, with a click on one of its
  // buttons, or a key.
  void AnswerPanel() {
    constexpr int kFramesPerAnswer = 3;
    const Panel* panel = WindowPanels::GetInstance().Top();
    if (!panel) panelFrames_ = 0;
    if (!panel || ++panelFrames_ % kFramesPerAnswer != 0) return;
    HeadlessWindow& window = TheWindow();
    const int buttons = static_cast<int>(panel->Labels().size());
    const int answer = Between(0, buttons + static_cast<int>(kPanelKeys.size()) - 1);
    if (answer < buttons) {
      const auto [x, y] = panel->ButtonCenter(answer);
      return window.Click(x, y);
    }
    window.Stroke(kPanelKeys[answer - buttons]);
  }

  static constexpr std::array kPanelKeys{KeyCode::Return, KeyCode::Escape, KeyCode::Left, KeyCode::Right};

  Player& player_;
  int panelFrames_ = 0;
  std::mt19937 random_;
  std::discrete_distribution<int> actions_{kWeights.begin(), kWeights.end()};
  const std::vector<KeyCode> keys_ = Keys();
};

}  // namespace

void PlayMonkey(Player& player, int events, std::ostream& out) {
  const int seed = player.GetOptions().seed;
  HangWatch watch(seed);
  Monkey monkey(player);
  int restarts = 0;
  const auto start = steady_clock::now();
  for (int64_t event = 1; event <= events; ++event) {
    watch.Progress(event, player.TopFormName());
    try {
      monkey.PlayOne();
    } catch (const GameEnded&) {
      ++restarts;
      player.Restart();
    } catch (const std::exception& error) {
      throw PlaytestFailure("monkey seed " + std::to_string(seed) + ", event " + std::to_string(event) + ": " +
                            error.what());
    }
  }
  const double seconds = std::chrono::duration<double>(steady_clock::now() - start).count();
  out << "monkey: " << events << " events in " << std::lround(seconds) << " s ("
      << std::lround(events / std::max(seconds, 1e-3)) << " a second), " << restarts << " restarts, seed " << seed
      << std::endl;
}

}  // namespace merrow
