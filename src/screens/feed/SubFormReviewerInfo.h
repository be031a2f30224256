#pragma once

#include "screens/feed/Parts_SNSPhotoSub.h"

namespace merrow {

// One reviewer to a page: a card above a grid of photos, or above one photo with its post.
class SubFormReviewerInfo : public LayoutForm {
 protected:
  static constexpr Key::ID kCloseDetailKey = Key::ID::_1;
  static constexpr Key::ID kPreviousPhotoKey = Key::ID::_7;
  static constexpr Key::ID kNextPhotoKey = Key::ID::_6;
  static constexpr Key::ID kPhotoKey = Key::ID::_0;  // Does nothing, but lets the focus rest on the photo.
  static constexpr int kPostedPhoto = 334;
  static constexpr int kColumns = 3;

  Layout Declare() override;
  virtual void OnInitModuleParts_SNSPhoto(Parts_SNSPhotoSub& panel, int cell) {}
  virtual void OnLoopedKeyFocus(Key::ID key) {}

  // The card
  String title_;
  String charaName_;
  String explain_;
  int charaImgId_ = 0;
  bool inPark_ = false;
  bool isCompleted_ = false;
  int okNum_ = 0;
  int totalNum_ = 0;

  // The grid, an entry to a cell
  List<bool> isNews_;
  List<String> facilityNames_;
  List<Ref<Parts_SNSPhotoSub>> parts_SNSPhoto_;
  int initialSelectedId_ = -1;

  // The detail view
  bool detailVisible_ = false;
  String photoName_;
  String photoText_;
  int photoYear_ = 0;  // From 0.
  int photoSeasonFrame_ = 0;
  std::array<bool, 2> arrowVisibles_{};
  Ref<Parts_SNSPhotoSub> Parts_PostedPhoto_;

 private:
  Element Card();
  Element Grid();
  Element Detail();
};

}  // namespace merrow
