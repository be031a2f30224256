#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// "さらに！": the pop-ups with which a script announces one more gift. They give nothing themselves, and close once
// their slide and their fanfare are over, or after `totalSpan` updates.
class FurtherPopup : public LayoutForm {
 public:
  enum TimeLineEventId { PlayFanfare, Fixed };

  bool Update() override;
  void OnTimeLineEvent(int eventId) override;

 protected:
  explicit FurtherPopup(int totalSpan) : totalSpan_(totalSpan) {}

 private:
  int totalSpan_;
  int frameCnt_ = 0;
  bool isFixed_ = false;
};

// Only the words, on a banner.
class SubFormFurtherSub : public FurtherPopup {
 public:
  static constexpr int TOTAL_SPAN = 90;

  SubFormFurtherSub() : FurtherPopup(TOTAL_SPAN) {}
  void OnTimeLineEvent(int eventId) override;

 private:
  Layout Declare() override;
};

// With the picture and the name of an item.
class FurtherItemPopup : public FurtherPopup {
 public:
  static constexpr int TOTAL_SPAN = 60;

  bool Update() override;

 protected:
  FurtherItemPopup() : FurtherPopup(TOTAL_SPAN) {}

 private:
  bool isFirstUpdated_ = false;
};

// A skip timer.
class SubFormFurther_skipSub : public FurtherItemPopup {
  Layout Declare() override;
};

// A megaphone, for recommending an attraction.
class SubFormFurther_osusumeSub : public FurtherItemPopup {
  Layout Declare() override;
};

}  // namespace merrow
