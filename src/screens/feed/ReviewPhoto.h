#pragma once

#include <functional>

#include "ui/layout/Element.h"

namespace merrow {

class SnsData;

// What the photo of a review is made of: a backdrop, and the reviewer posing with the food or goods under review.
struct ReviewPhoto {
  static ReviewPhoto Of(const SnsData& review);
  // The element that draws the photo of each row.
  static Element Declare(std::function<const ReviewPhoto&(int row)> photoOf);

  int bgImgId_ = 0;
  int charaImgId_ = 0;
  int charaFrame_ = -1;  // Negative for no figure.
  int charaX_ = 0, charaY_ = 0;
  bool foodVisible_ = false;  // With the hand that holds it.
  bool goodsVisible_ = false;
  int goodsImgId_ = -1;
  int goodsFrame_ = 0;
};

}  // namespace merrow
