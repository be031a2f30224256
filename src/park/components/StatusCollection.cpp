/*
 * Builds a visitor's statuses from the character's row, picks out the needs in order of urgency,
 * and saves the whole set with its count.
 */
#include "park/components/StatusCollection.h"

#include <algorithm>

#include "framework/data/StreamUtil.h"
#include "park/components/Status.h"
#include "park/tables/CharaData.h"
#include "park/util/Define.h"
#include "park/util/StreamUtil2.h"
#include "park/world/StatusType.h"

namespace merrow {

StatusCollection::StatusCollection(const CharaData& charaData) {
  for (const StatusType type : StatusType::Values) {
    const int full = charaData.Statuses()[type];
    // A fan's photo status starts at a percentage of its full value, rounded down: 40 percent of
    // 55 gives 22.
    const bool eagerForPhotos = charaData.IsFan && type == StatusType::Photo;
    (*this)[type] = Status(type, type == StatusType::Fun ? Define::MAX_CHARA_STATUS_VALUE : full,
                           eagerForPhotos ? full * Define::INIT_FANS_PHOTO_STATUS_VALUE / 100 : full);
  }
}

StatusCollection::Needs StatusCollection::SortInAscending() const {
  Needs needs;
  auto next = needs.begin();
  for (const StatusType type : StatusType::Values) {
    // The six kinds left fill Needs exactly; one more let through here would write past its end.
    if (type != StatusType::Photo && type != StatusType::Happiness) *next++ = (*this)[type];
  }
  std::ranges::stable_sort(needs, {}, &Status::Value);
  return needs;
}

void StatusCollection::Serialize(OutputStream& stream) const {
  StreamUtil2::WriteCounted(stream, statuses_, StreamUtil::WriteObject<Status>);
}

void StatusCollection::Deserialize(InputStream& stream) {
  const auto stored = StreamUtil::ReadArray<Array<Status>>(stream);
  // The copy writes as many statuses as were read into a fixed array, so the count is checked
  // first.
  if (stored.Length() != kCount) throw IOException(u"A visitor has the wrong number of statuses.");
  std::ranges::copy(stored, statuses_.begin());
}

}  // namespace merrow
