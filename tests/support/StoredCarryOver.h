#pragma once

#include <climits>

#include "framework/base/ByteArrayOutputStream.h"
#include "framework/data/StreamUtil.h"
#include "park/state/TakeData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MascotData.h"
#include "park/tables/ShopData.h"

namespace merrow {

// A carry-over as the ending stores it, written byte by byte as an older or damaged save may hold it: each list gives
// one row that today's tables have, after any ids given, and `cut` bytes come off its end.
struct StoredCarryOver {
  List<int> foreignIds;
  int cut = 0;

  Bytes Write() const {
    ByteArrayOutputStream out;
    const auto list = [&](int id, auto values) {
      StreamUtil::WriteInt(out, foreignIds.Count() + 1);
      for (const int foreign : foreignIds) {
        StreamUtil::WriteInt(out, foreign);
        values();
      }
      StreamUtil::WriteInt(out, id);
      values();
    };
    StreamUtil::WriteInt(out, 4);
    list(Data::Facility.begin()->id, [&] { StreamUtil::WriteInt(out, Ordinal(FacilityBonusFlags::BuildCostFree)); });
    list(Data::Goods.begin()->id, [&] {
      StreamUtil::WriteShort(out, kGoodsLevel);
      StreamUtil::WriteShort(out, 0);
    });
    list(Data::Mascot.begin()->id, [&] { StreamUtil::WriteInt(out, kMascotLevel); });
    list(Data::Shop.begin()->id, [&] {
      for (const int value : {kUpkeepRatio, 2, 5, 10}) StreamUtil::WriteInt(out, value);
    });
    StreamUtil::WriteInt(out, Ordinal(TakeData::IntId::End));
    for (int id = 0; id < Ordinal(TakeData::IntId::End); ++id) {
      StreamUtil::WriteInt(out, id == Ordinal(TakeData::IntId::SkipTimer) ? kSkipTimers : 0);
    }
    StreamUtil::WriteInt(out, 1);
    StreamUtil::WriteLong(out, kMoney);
    const Bytes whole = out.ToByteArray();
    return whole.Slice(0, whole.Length() - cut);
  }

  // Past every table, and negative.
  static List<int> IdsNoTableHas() {
    const int past = Data::Facility.Length() + Data::Goods.Length() + Data::Mascot.Length() + Data::Shop.Length();
    return {past, -1, INT_MIN, INT_MAX};
  }

  // From the end: the money (8 bytes), its count, the ten ints, their count, and half the shop's record (20 bytes).
  static constexpr int kIntoTheShop = 8 + 4 + 4 * 10 + 4 + 10;
  static constexpr int kGoodsLevel = 3, kMascotLevel = 4, kUpkeepRatio = 70, kSkipTimers = 4;
  static constexpr int64_t kMoney = 1'000'000;
};

}  // namespace merrow
