#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The social feed and its buttons.
List<ScreenEntry> FeedScreens();

// The feed's pop-ups that code opens with arguments.
struct FeedScreen {
  // -1 for all the reviewers who were requested.
  static const ScreenMaker<Ref<MyFormBase>(int reviewerId)> NewReviewerPopup;
  static const ScreenMaker<Ref<MyFormBase>(int reviewId)> SNSPhotoPopup;
  static const ScreenMaker<Ref<MyFormBase>(int reviewerId)> ReviewerComplete;
};

}  // namespace merrow
