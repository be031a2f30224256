#pragma once

#include "framework/data/Point.h"
#include "screens/guests/Parts_Fans.h"

namespace merrow {

// Shows one fan. Once every kind of visitor is a fan, the others walk by behind it. It is blank until Start.
class Parts_FansSub : public Parts_Fans {
 public:
  static constexpr int WALK_SPAN = 120;  // The usual length of a crossing, in updates.

  // A negative id takes any kind that can be a fan. Only the first call counts.
  void Start(int charaId, bool completed);

  bool Update() override;
  void Draw(Graphics& g) override;
  void OnTimeLineEvent(int eventId) override;

  // The introduction is over, and the others may walk.
  bool IsFixed = false;

 private:
  struct Fan {
    void Walk();

    int imgId_ = -1;
    int delay_ = 0;  // Until its first crossing.
    int span_ = 0;   // Of this crossing; 0 between two.
    int count_ = 0;
    int frameNo_ = 0;
    Point pos_{};  // Across the window, and from the walking line.
  };

  void OnDrawFans(const OnDrawData& at) override;

  List<Fan> fans_;
  bool started_ = false;
  bool completed_ = false;
};

}  // namespace merrow
