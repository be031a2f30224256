#pragma once

#include "screens/research/SubFormFurther.h"

namespace merrow {

// "さらに！": the pop-ups with which a script announces one more gift. They give nothing themselves, and close once
// their slide and their fanfare are over, or after `totalSpan` updates.
template <class Page>
class FurtherPopup : public Page {
 public:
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
class SubFormFurtherSub : public FurtherPopup<SubFormFurther> {
 public:
  static constexpr int TOTAL_SPAN = 90;

  SubFormFurtherSub() : FurtherPopup(TOTAL_SPAN) {}

  void OnTimeLineEvent(int eventId) override;
};

// With the picture and the name of an item.
template <class Page>
class FurtherItemPopup : public FurtherPopup<Page> {
 public:
  static constexpr int TOTAL_SPAN = 60;

  bool Update() override;

 protected:
  FurtherItemPopup() : FurtherPopup<Page>(TOTAL_SPAN) {}

 private:
  bool isFirstUpdated_ = false;
};

extern template class FurtherPopup<SubFormFurther>;
extern template class FurtherPopup<SubFormFurther_skip>;
extern template class FurtherPopup<SubFormFurther_osusume>;
extern template class FurtherItemPopup<SubFormFurther_skip>;
extern template class FurtherItemPopup<SubFormFurther_osusume>;

// A skip timer.
class SubFormFurther_skipSub : public FurtherItemPopup<SubFormFurther_skip> {};

// A megaphone, for recommending an attraction.
class SubFormFurther_osusumeSub : public FurtherItemPopup<SubFormFurther_osusume> {};

}  // namespace merrow
