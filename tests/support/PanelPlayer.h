#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "framework/base/String.h"
#include "framework/services/WindowPanels.h"
#include "framework/services/panels/Panel.h"
#include "platform/HeadlessWindow.h"

namespace velmo {

// Answers the plug-in's panels through a headless window. While a panel is open it takes its moves in order, a few
// frames apart; with none left, it fails the test and quits rather than wait for ever.
class PanelPlayer {
 public:
  using Move = std::function<void(const Panel& panel)>;

  explicit PanelPlayer(HeadlessWindow& window) : window_(window) {
    window.SetPlayer([this] { Play(); });
  }

  PanelPlayer& Then(Move move) {
    moves_.push_back(std::move(move));
    return *this;
  }
  PanelPlayer& Posts(InputEvent event) {
    return Then([this, event](const Panel&) { window_.Post(event); });
  }
  PanelPlayer& Types(std::u16string text) { return Posts(TextInput{TextInput::Kind::Insert, std::move(text)}); }
  PanelPlayer& Strokes(KeyCode key) {
    return Then([this, key](const Panel&) { window_.Stroke(key); });
  }
  PanelPlayer& Clicks(int button) {
    return Then([this, button](const Panel& panel) {
      const auto [x, y] = panel.ButtonCenter(button);
      window_.Click(x, y);
    });
  }

  bool IsDone() const { return moves_.empty(); }

 private:
  static constexpr int kFramesPerMove = 3;

  void Play() {
    const Panel* panel = WindowPanels::GetInstance().Top();
    if (!panel) frames_ = 0;
    if (!panel || ++frames_ % kFramesPerMove != 0) return;
    if (moves_.empty()) {
      ADD_FAILURE() << "nobody answers the panel " << String(panel->Title());
      return Platform::Current().RequestQuit();
    }
    const Move move = std::move(moves_.front());
    moves_.pop_front();
    move(*panel);
  }

  HeadlessWindow& window_;
  std::deque<Move> moves_;
  int frames_ = 0;
};

}  // namespace velmo
