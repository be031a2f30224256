#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class Parts_EventVenuesSub;

// A season's events, under the venues of the selected one.
class SubFormEventList : public LayoutForm {
 protected:
  // The rating letters' frame for an event that has never ended.
  static constexpr int kNoRating = 7;

  Layout Declare() override;

  String title_, eventName_;
  int parkImgId_ = 0, rankFrame_ = kNoRating;
  bool windowVisible_ = true, selected_ = false;
  Ref<Parts_EventVenuesSub> parts_EventVenues_;

  List<String> names_;
  List<int> pointFrames_, costs_, costImgIds_, nameColors_;
  List<bool> isNews_, crownVisibles_, beingHeldVisibles_;

 private:
  Element Row();
};

}  // namespace merrow
