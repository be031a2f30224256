#pragma once

#include "screens/company/SubFormBalanceReport.h"

namespace merrow {

// The day's results. Today's bar grows and then its point rises; after that a tap or Next shows the points, and another
// closes.
class SubFormBalanceReportSub : public SubFormBalanceReport {
 public:
  // Pixels at the top of each axis.
  static constexpr int BARGRAPH_HEIGHT = 60, LINEGRAPH_HEIGHT = 84;
  // Frames of the animation.
  static constexpr int BARGRAPH_WAIT = 15, BARGRAPH_SPAN = 30;
  static constexpr int LINEGRAPH_WAIT = 45, LINEGRAPH_SPAN = 30;
  static constexpr int TOTAL_SPAN = LINEGRAPH_WAIT + LINEGRAPH_SPAN;

  // The top of an axis: the value rounded up to one significant digit, and at least the minimum.
  static int64_t DecideTopValue(int64_t value, int64_t minimum);

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouchEvent(TouchEvent& e) override;
  bool OnTouch(Key::ID key) override;
  // Next shows once the graphs stand; until then its key says that it is coming.
  bool IsWayOnComing() const override { return isFirstUpdated_ && !IsAnimationOver(); }

 private:
  enum class Phase { Normal, Points };

  void FirstUpdate();
  void ReadHistory();
  void Animate();
  // A day's point, a pixel clear of its bar's right side.
  static constexpr int kPointRadius = 2, kPointGap = 1;
  static constexpr int kPointX = kBarX + kBarWidth + kPointGap + kPointRadius;

  Point PointOf(const OnDrawData& at, int column) const;
  void OnDrawLineGraphLines(const OnDrawData& at) override;
  void OnDrawLineGraph(const OnDrawData& at) override;
  bool IsAnimationOver() const { return phaseCnt_ > TOTAL_SPAN; }

  bool isFirstUpdated_ = false;
  Phase phase_ = Phase::Normal;
  int phaseCnt_ = 0;
  bool isTouch_ = false;
  bool canExit_ = false;    // So that a touch held through the animation does not move on when released.
  int lastStepFrame_ = -1;  // The form manager's frame of the last step on.

  // Oldest first; today is at `currentIndex_`.
  std::array<int, DATA_MAX> salesRecords_{};
  std::array<int, DATA_MAX> customerRecords_{};
  std::array<int, DATA_MAX> pointValues_{};  // Heights on the line graph.
  int currentIndex_ = 0;
  int64_t salesTop_ = 0;
  int64_t customerTop_ = 0;
};

}  // namespace merrow
