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

// Window sizes stay within what a desktop player could set, either way up.
constexpr int kShortestSide = 360, kLongestShortSide = 1200;
constexpr int kShortestLongSide = 640, kLongestSide = 1920;
// A drag moves at most this share of the window.
constexpr float kLongestDragShare = 0.5f;
constexpr int kMostWheelNotches = 3;
// Lets the park's time pass now and then: between one and five seconds.
constexpr int kFewestIdleFrames = 30, kMostIdleFrames = 150;

enum class Action { TapDrawn, TapAnywhere, Drag, Wheel, Key, Resize, Idle, Count };
// Out of their sum; most taps land on something that was drawn, so that the game is really played.
constexpr std::array<double, static_cast<size_t>(Action::Count)> kWeights{
    /*TapDrawn=*/50, /*TapAnywhere=*/12, /*Drag=*/10, /*Wheel=*/5, /*Key=*/20, /*Resize=*/1, /*Idle=*/2};

std::vector<std::string> KeyNames() {
  std::vector<std::string> names{"up", "down", "left", "right", "enter", "escape", "space"};
  for (char c = '0'; c <= '9'; ++c) names.emplace_back(1, c);
  for (char c = 'a'; c <= 'z'; ++c) names.emplace_back(1, c);
  return names;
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
  }
  ~Monkey() { player_.SetFrameHook(nullptr); }
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  void PlayOne() {
    switch (static_cast<Action>(actions_(random_))) {
      case Action::TapDrawn:
        return TapDrawn();
      case Action::TapAnywhere: {
        const auto [x, y] = Anywhere();
        return player_.Tap(x, y);
      }
      case Action::Drag:
        return Drag();
      case Action::Wheel:
        return player_.Wheel(Between(1, kMostWheelNotches) * (Chance() ? 1 : -1));
      case Action::Key:
        return player_.Key(keys_[Between(0, static_cast<int>(keys_.size()) - 1)]);
      case Action::Resize:
        return player_.Resize(AnySize());
      case Action::Idle:
        return player_.Frames(Between(kFewestIdleFrames, kMostIdleFrames));
      case Action::Count:
        break;
    }
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
  bool Chance() { return Between(0, 1) == 1; }

  std::pair<float, float> Anywhere() {
    const PixelSize size = Window::Current().WindowSize();
    return {Between(0.0f, static_cast<float>(size.width - 1)), Between(0.0f, static_cast<float>(size.height - 1))};
  }

  void TapDrawn() {
    const std::vector<Player::DrawnText>& texts = player_.Texts();
    if (texts.empty()) {
      const auto [x, y] = Anywhere();
      return player_.Tap(x, y);
    }
    const Player::DrawnText& text = texts[Between(0, static_cast<int>(texts.size()) - 1)];
    player_.Tap(text.x, text.y);
  }

  void Drag() {
    const PixelSize size = Window::Current().WindowSize();
    const auto [x1, y1] = Anywhere();
    const float reachX = size.width * kLongestDragShare, reachY = size.height * kLongestDragShare;
    const float x2 = std::clamp(x1 + Between(-reachX, reachX), 0.0f, size.width - 1.0f);
    const float y2 = std::clamp(y1 + Between(-reachY, reachY), 0.0f, size.height - 1.0f);
    player_.Drag(x1, y1, x2, y2);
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
    auto& window = static_cast<HeadlessWindow&>(Window::Current());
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
  const std::vector<std::string> keys_ = KeyNames();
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
