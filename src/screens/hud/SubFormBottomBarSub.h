#pragma once

#include "screens/hud/SubFormBottomBar.h"

namespace merrow {

// The bar that slides up while the player builds, moves, demolishes or chooses something on the map. The state that
// adds it to the front overlays sets its texts at any time, and removes it.
class SubFormBottomBarSub : public SubFormBottomBar {
 public:
  static constexpr int FIXED_SPAN = 10;  // Updates of the slide.

  SubFormBottomBarSub();

  const String& Name() const { return name_; }
  void SetName(String name) { name_ = std::move(name); }
  const String& Explain() const { return explain_; }
  void SetExplain(String explain) { explain_ = std::move(explain); }
  const String& BalloonText() const { return balloonText_; }
  void SetBalloonText(String text) { balloonText_ = std::move(text); }
  bool IsBalloonVisible() const { return isBalloonVisible_; }
  void SetIsBalloonVisible(bool visible) { isBalloonVisible_ = visible; }
  // Shown in red while the park cannot pay it.
  int BuildCost() const { return buildCost_; }
  void SetBuildCost(int cost) { buildCost_ = cost; }

  // The screen line of the bar's top once it has slid up. What the park draws there for the player to touch stays above
  // it.
  int RestingTop() const;
  // The screen line of the top of the two figures that peek over the resting bar, which would hide what stands under
  // them.
  int FiguresTop() const { return RestingTop() - kFiguresRise; }

  bool Update() override;

 private:
  int frameCnt_ = 0;
};

}  // namespace merrow
