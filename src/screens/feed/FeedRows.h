#pragma once

#include "park/util/Merrow.h"
#include "park/util/ResourceId.h"

// The rows of the feed's three lists, as they are shown.
namespace merrow {

class ReviewerData;
class SnsData;
class WishData;

// The small picture beside a guest's post: the facility's thumbnail, or else its own sprite.
struct FacilityPicture {
  bool visible = false;
  int thumbnailImgId = -1;
  Pack pack = Pack::BUILDING;
  int sebId = -1;
  int imgId = -1;
  int layer = -1;  // -1 is the first two.
};

struct TimelineRow {
  enum class Variant { ReviewInProgress, WishComeTrue, Notice, GuestPost, CompletedReview };

  static TimelineRow Of(const SnsData& entry);

  Variant variant = Variant::GuestPost;
  String name = u"";  // The poster's, or the label of a completed review's link.
  String explain = u"";
  int charaImgId = -1;
  int charaSebId = -1;
  int year = 0;  // From 1.
  int season = 0;
  int marks = 0;
  FacilityPicture facility;
};

struct WishRow {
  static WishRow Of(const WishData& wish);

  String wish;
  String name;
  int charaImgId = -1;
  // The reward is a picture of goods, or else a frame of the reward sheet.
  bool goodsVisible = false;
  int goodsImgId = 0;
  int goodsFrame = 0;
};

struct ChannelRow {
  static ChannelRow Of(const ReviewerData& reviewer, bool inPark);

  String name;
  String category;
  int charaImgId = -1;
  int charaBright = 0;  // A silhouette until the reviewer is found.
  int photoNum = 0;
  int photoDenom = 0;
  bool inPark = false;
};

}  // namespace merrow
