/*
 * Keeps the park's feed as a capped list, and writes and reads single posts for the save. AddPost
 * stamps and appends a post, then trims the list from its old end.
 */
#include "park/tables/SnsPost.h"

#include "framework/data/StreamUtil.h"
#include "park/state/ParkHost.h"
#include "park/tables/SnsData.h"
#include "park/tables/Data.h"
#include "park/tables/WishData.h"
#include "park/tables/WishTextData.h"
#include "park/util/ParkUtil.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

// The array is cloned so that later changes by the caller do not reach the post; null stays null.
SnsPost::SnsPost(SnsData::Type type, int dataId, const Array<int>& argi)
    : type_(type), dataId_(dataId), argi_(argi ? argi.Clone() : nullptr), SerialNumber(ParkUtil::GetSerialNumber()) {}

void SnsPost::AddPost(SnsData::Type type, int dataId, const Array<int>& argi) {
  ParkHost::Current().RefreshFeedCount();
  snsPosts_.Add(New<SnsPost>(type, dataId, argi));
  // With 101 posts one is removed from the front; below the limit the max keeps the count at 0.
  snsPosts_.RemoveRange(0, std::max(0, snsPosts_.Count() - SNS_POSTDATA_MAX));
}

void SnsPost::Serialize(OutputStream& stream) const {
  StreamUtil::WriteBoolean(stream, new_);
  StreamUtil::WriteInt(stream, SerialNumber);
  StreamUtil::WriteInt(stream, dataId_);
  // The kind is saved as its number, so reordering the enum would change the meaning of saved
  // posts.
  StreamUtil::WriteInt(stream, Ordinal(type_));
  StreamUtil::WriteArray(stream, argi_);
}

void SnsPost::Deserialize(InputStream& stream) {
  new_ = StreamUtil::ReadBoolean(stream);
  SerialNumber = StreamUtil::ReadInt(stream);
  dataId_ = StreamUtil::ReadInt(stream);
  type_ = SnsData::Type{StreamUtil::ReadInt(stream)};
  argi_ = StreamUtil::ReadArray<Array<int>>(stream);
  // The kind must be read by now, as it selects the table that dataId_ is checked against. An
  // unknown number falls through to the exception.
  switch (type_) {
    case SnsData::Type::Normal:
    case SnsData::Type::Notice:
      return StreamUtil2::CheckRowId(dataId_, Data::Sns);
    case SnsData::Type::Guest:
      return StreamUtil2::CheckRowId(dataId_, Data::Wish);
    case SnsData::Type::WishText:
      return StreamUtil2::CheckRowId(dataId_, Data::WishText);
  }
  throw ArgumentOutOfRangeException(Concat(u"SnsPost.Deserialize : no kind ", Ordinal(type_)));
}

}  // namespace merrow
