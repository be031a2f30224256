#include "park/tables/WishTextData.h"

#include "framework/data/BitUtil.h"
#include "park/tables/Data.h"
#include "park/tables/SnsData.h"
#include "park/tables/SnsPost.h"
#include "park/util/Random.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

namespace {

int CountAlternatives(int headId) {
  int count = 0;
  for (const WishTextData* row; (row = Data::WishText.Find(headId + count + 1)) && row->group;) ++count;
  return count;
}

}  // namespace

void WishTextData::ReadColumns(StringArrayStream& cells) {
  group = cells.GetBool();
  freq = cells.GetInt();
  charaId = cells.GetInt();
  facilityId = cells.GetInt();
  sebRes = cells.GetInt();
  sebId = cells.GetInt();
  timeline = cells.GetString();
  wishTitle = cells.GetString();
  wishExplain = cells.GetString();
  wishTweet = cells.GetString();
  snsNotice = cells.GetString();
  snsPhoto = cells.GetString();
  snsBad = cells.GetString();
  word = cells.GetString();
}

void WishTextData::Post(const Array<int>& argi) const {
  const int textId = group ? id : id + math::Random::Rand(CountAlternatives(id) + 1);
  SnsPost::AddPost(SnsData::Type::WishText, textId, argi);
}

void WishTextData::PostIfAny(int id, const Array<int>& argi) {
  if (const WishTextData* row = Data::WishText.Find(id)) row->Post(argi);
}

int WishTextData::GoodsTarget(int goodsId) {
  return BitUtil::Join(int16_t{SnsData::VARIOUSID_GOODS}, static_cast<int16_t>(goodsId));
}

}  // namespace merrow
