/*
 * Collects what the photo of a review needs into a plain struct, and declares the element that
 * draws it. Of() does the table lookups once, and Declare() only reads the struct through a
 * function of the row, so a list and a single panel can use the same element.
 */
#include "screens/feed/ReviewPhoto.h"

#include "R/Chara.h"
#include "R/Charapart.h"
#include "R/Sns.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/GoodsData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/SnsData.h"
#include "park/util/ConstArray.h"
#include "ui/layout/Elements.h"
#include "ui/widgets/Pos.h"

namespace merrow {

using namespace layout;

namespace {

// Where the reviewer stands, by ReviewType.
constexpr ConstArray<Pos, 7> tbl_chrpos{{{28, 31}, {28, 32}, {34, 34}, {28, 32}, {28, 32}, {28, 30}, {28, 30}}};
constexpr int kBalloonFrame = 1;

}  // namespace

ReviewPhoto ReviewPhoto::Of(const SnsData& review) {
  // The table is indexed by the ordinal of the review type and has 7 entries, so a new type needs
  // a position here as well, in the enum's order.
  const Pos stand = tbl_chrpos[Ordinal(review.targetType)];
  ReviewPhoto photo{.bgImgId_ = review.imageId,
                    .charaImgId_ = Data::Chara[Data::Reviewer[review.reviewerId].charaId].imgId,
                    .charaFrame_ = review.charaFrame,
                    .charaX_ = stand.x,
                    .charaY_ = stand.y,
                    .foodVisible_ = review.targetType == ReviewType::Food,
                    .goodsVisible_ = review.targetType == ReviewType::Goods};
  // Only for food and goods is the target an id in the goods table. For the other types the lookup
  // is skipped and the image id stays -1.
  if (photo.foodVisible_ || photo.goodsVisible_) {
    const GoodsData& goods = Data::Goods[review.targetId];
    photo.goodsImgId_ = goods.imgId;
    // Goods other than balloons keep frame 0.
    if (goods.category == GoodsCategory::Balloon) photo.goodsFrame_ = kBalloonFrame;
  }
  return photo;
}

Element ReviewPhoto::Declare(std::function<const ReviewPhoto&(int row)> photoOf) {
  // Turns a member pointer into a function of the row. `photoOf` is copied into each one, as they
  // outlive this call.
  const auto of = [photoOf](auto field) { return [photoOf, field](int row) { return photoOf(row).*field; }; };
  // Food and goods use the same image id but are drawn by different children, the food as a plain
  // picture under a hand. All are children of the figure, so they move with it, and a negative
  // `charaFrame_` takes them away together.
  const auto isFood = of(&ReviewPhoto::foodVisible_);
  const auto goodsImage = of(&ReviewPhoto::goodsImgId_);
  return Sprite(R::Sns::SEB_SNS_BG)
      .Size(56, 42)
      .Centered()
      .Image(of(&ReviewPhoto::bgImgId_))
      .Children({
          Sprite(R::Chara::SEB_SUBFORM_SNS)
              .Size(36, 45)
              .Image(of(&ReviewPhoto::charaImgId_))
              .Frame(of(&ReviewPhoto::charaFrame_))
              .OffsetX(of(&ReviewPhoto::charaX_))
              .OffsetY(of(&ReviewPhoto::charaY_))
              .ShownIf([photoOf](int row) { return photoOf(row).charaFrame_ >= 0; })
              .Children({
                  Picture(Pack::CHARAPART, goodsImage).Unscaled().Offset(-1, -27).ShownIf(isFood),
                  Picture(R::Charapart::IMG_HAND)
                      .Source(36, 45, 18, 45)
                      .Size(18, 45)
                      .Centered()
                      .Offset(-22, -45)
                      .ShownIf(isFood),
                  Sprite(R::Charapart::SEB_SNS_GOODS)
                      .Image(goodsImage)
                      .Frame(of(&ReviewPhoto::goodsFrame_))
                      .ShownIf(of(&ReviewPhoto::goodsVisible_)),
              }),
      });
}

}  // namespace merrow
