#pragma once

#include <array>

#include "screens/events/AnnouncementForm.h"

namespace merrow {

// An event's score counting up beside its pot, then the bonus for happy guests, then the verdict.
class SubFormEventResult : public AnnouncementForm {
 protected:
  enum TimeLineEventId { Gauge, HappyBonusStart, HappyBonusEnd, Popularity, Fixed };
  static constexpr int kCommentHeight = 50;
  static constexpr int kCounterPitch = 45;

  Layout Declare() override;
  virtual void OnDrawEmotions(Graphics& g, int x, int y) {}
  virtual void OnDrawEffects(Graphics& g, int x, int y) {}
  virtual void OnDrawHappyCharas(Graphics& g, int x, int y) {}

  int bgImgId_ = 0, potImgId_ = 0, charaFrame_ = 0;
  std::array<int, 4> points_{};
  int num_ = 0;
  float gaugeValue_ = 0;
  int rankFrame_ = 0, rankY_ = 0;
  bool newRecordVisible_ = false;
  int happyNum_ = 0, happyBonus_ = 0;
  int popularity_ = 0;

 private:
  Element Scene();
  Element Counters();
  Element Comment();
  Element Rating();
  Element HappyBanner();
};

}  // namespace merrow
