/*
 * Loads a balloon's text with its two flag words and matches situations against them.
 */
#include "park/tables/BalloonData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void BalloonData::ReadColumns(StringArrayStream& cells) {
  text = cells.GetString();
  flag = cells.GetInt();
  flag2 = cells.GetInt();
}

bool BalloonData::CheckFlag(int64_t bits) const {
  constexpr int64_t kFirstUpperBit = int64_t{1} << 31;
  // Bit 35 is looked up as bit 3 of `flag2`, bit 3 itself in `flag`.
  return bits >= kFirstUpperBit ? (flag2 & (bits >> 32)) != 0 : Check(static_cast<int>(bits));
}

}  // namespace merrow
