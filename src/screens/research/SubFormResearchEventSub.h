#pragma once

#include <optional>

#include "screens/research/SubFormResearchEvent.h"

namespace merrow {

// Shows the points that were spent flying into the facility. The outcome is settled already, and nothing changes here.
class SubFormResearchEventSub : public SubFormResearchEvent {
 public:
  // The frames at which the research ends and the screen closes.
  static constexpr int RESEARCH_SPAN = 120;
  static constexpr int TOTAL_SPAN = 150;

  SubFormResearchEventSub(int facilityId, int subjectId, bool isPowerUp);

  bool Update() override;
  bool OnTouchEvent(TouchEvent& e) override;
  using SubFormResearchEvent::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  // One research point: it rises, flies to the facility, and is absorbed or bounces off.
  struct Point {
    struct Pose {
      int x, y;
      int degrees = 0;
      int alpha = kOpaque;
      bool isAbsorbing = false;
    };

    // None while it is out of sight.
    std::optional<Pose> PoseAt(int frameCnt, int basex, int basey) const;

    int frame_;  // Its kind.
    int delay_, duration_;
    int dstX_, dstY_;
    int rotSpeed_;  // Degrees a frame.
    int radius_;    // The height of its bounce.
    bool result_;   // Absorbed.
  };

  void MakePoints(const List<int>& kinds);
  void Step();
  void EndResearch();
  void UpdateFlash();
  bool HasResearchEnded() const { return frameCnt_ >= RESEARCH_SPAN; }
  void OnDrawPoints(Graphics& g, int basex, int basey) override;

  bool isPowerUp_;
  String powerName_;
  List<Point> points_;
  int frameCnt_ = 0;
  bool isTouch_ = false;  // Held, which hurries the animation.
  bool canExit_ = false;  // The touch began after the end, so that letting go of a held one does not skip it.
  bool effectReq_ = false;
  int effectCnt_ = 0;
};

}  // namespace merrow
