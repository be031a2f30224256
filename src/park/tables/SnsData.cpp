/*
 * Loads review rows from table cells, saves and restores their progress, and turns feed posts into
 * rows that the screens can draw. ReadColumns fills the columns, while Serialize and Deserialize
 * carry the state that changes in play, after the base class's part. RestorePostData takes columns
 * from the Sns row behind a post, then lays the post's own values over them. GetTargetName
 * resolves a target through whichever table the review type selects.
 */
#include "park/tables/SnsData.h"

#include "framework/data/StreamUtil.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MascotData.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/ShowData.h"
#include "park/tables/SnsPost.h"
#include "park/tables/VehicleData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

namespace {

struct TargetName {
  String name;
  bool isKnown;
};

// The id means a row of a different table for each type. A mascot takes its name from its
// character but its found state from its own row. Among parade elements just a float leads on to a
// vehicle; the others count as unknown, so a masked name becomes UNFOUND_NAME.
TargetName NameTarget(ReviewType type, int targetId) {
  switch (type) {
    case ReviewType::Attraction:
    case ReviewType::Location:
      return {Data::Facility[targetId].Name(), Data::Facility[targetId].isFound()};
    case ReviewType::Mascot:
      return {Data::Chara[Data::Mascot[targetId].charaId].Name(), Data::Mascot[targetId].isFound()};
    case ReviewType::Food:
    case ReviewType::Goods:
      return {Data::Goods[targetId].name, Data::Goods[targetId].isFound()};
    case ReviewType::Show:
      return {Data::Show[targetId].name, Data::Show[targetId].IsExist()};
    case ReviewType::Parade:
      if (const ParadeElementData& element = Data::ParadeElement[targetId]; element.type == ParadeElementType::Float) {
        const VehicleData& vehicle = Data::Vehicle[element.elementId];
        return {vehicle.GetName(), vehicle.isFound()};
      }
      return {u"", false};
    default:
      return {u"", false};
  }
}

}  // namespace

// The reads name no column, so their order is the table's column order; moving one shifts the
// values of those after it.
void SnsData::ReadColumns(StringArrayStream& cells) {
  targetId = cells.GetInt();
  facilityId = cells.GetInt();
  targetName = cells.GetString();
  floatMascotId = cells.GetInt();
  reviewerId = cells.GetInt();
  reviewerName = cells.GetString();
  photoRes = cells.GetInt();
  imageId = cells.GetInt();
  charaFrame = cells.GetInt();
  targetType = cells.GetEnum<ReviewType>();
  noticeId = cells.GetInt();
  commentId = cells.GetInt();
  requiredExp = cells.GetInt();
  orderNumber = cells.GetInt();
  expRating = cells.GetInt();
  powerId = cells.GetInt();
  termValue = cells.GetInt();
  rewardType = cells.GetInt();
  rewardNum = cells.GetInt();
  rewardId = cells.GetInt();
  flag = cells.GetInt();
}

ReviewerData* SnsData::GetReviewerData() const { return Data::Reviewer.Find(reviewerId); }

String SnsData::GetTargetName(bool mask) const {
  const TargetName target = NameTarget(targetType, targetId);
  return mask && !target.isKnown ? Define::UNFOUND_NAME : target.name;
}

void SnsData::RestorePostData(const SnsPost& post) {
  const bool isOfReview = post.type_ == Type::Normal || post.type_ == Type::Notice;
  // The other kinds of post hold ids of other tables in dataId_, so entry 0 supplies their
  // columns.
  const SnsData& source = Data::Sns[isOfReview ? post.dataId_ : 0];
  reviewerId = source.reviewerId;
  imageId = source.imageId;
  targetId = source.targetId;
  facilityId = source.facilityId;
  charaFrame = source.charaFrame;
  targetType = source.targetType;
  noticeId = source.noticeId;
  commentId = source.commentId;
  requiredExp = source.requiredExp;
  powerId = source.powerId;

  type_ = post.type_;
  SerialNumber = post.SerialNumber;
  new_ = post.new_;
  // For a guest or text post this is a Wish or WishText id, not one of Sns.
  id = post.dataId_;

  const auto argument = [&](int index, int absent) {
    return IListExtension::GetValueOrDefault(post.argi_, index, absent);
  };
  if (type_ == Type::WishText) {
    charaId_ = argument(0, -1);
    variousId_ = argument(1, -1);
  } else if (type_ == Type::Normal) {
    // The indexes follow the order in which PostReview passes the figures. A missing one leaves
    // the field as it was.
    Experience = argument(0, Experience);
    ExpPlus = argument(1, ExpPlus);
    Marks = argument(2, Marks);
  }
}

void SnsData::NewGame() {
  Experience = IntervalCount = 0;
  PhotoNew = false;
}

// Order and widths are the save format and must match Deserialize. Marks fits a short: three
// grades of 2 make 2 + 32 + 512 = 546.
void SnsData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, SerialNumber);
  StreamUtil::WriteShort(stream, Experience);
  StreamUtil::WriteShort(stream, ExpPlus);
  StreamUtil::WriteShort(stream, Marks);
  StreamUtil::WriteByte(stream, IntervalCount);
  StreamUtil::WriteBoolean(stream, PhotoNew);
}

void SnsData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  SerialNumber = StreamUtil::ReadInt(stream);
  Experience = StreamUtil::ReadShort(stream);
  ExpPlus = StreamUtil::ReadShort(stream);
  Marks = StreamUtil::ReadShort(stream);
  IntervalCount = StreamUtil::ReadByte(stream);
  PhotoNew = StreamUtil::ReadBoolean(stream);
}

}  // namespace merrow
