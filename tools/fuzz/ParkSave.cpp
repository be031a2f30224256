#include "FuzzTarget.h"
#include "framework/data/RecordStore.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"

namespace fuzz {

// A park save as a slot is loaded, after its record's checksum has passed.
Target MakeTarget() {
  using velmo::Bytes;
  constexpr int kSlot = 1;
  return {
      .setUp = OpenPark,
      .read =
          [](const Bytes& data) {
            merrow::AppData& park = merrow::AppData::GetInstance();
            park.InitGameData();
            park.LoadGame(kSlot, data);
          },
      .seeds = [] {
        merrow::AppData::GetInstance().SaveGame(false, true);
        return std::vector<Bytes>{velmo::RecordStore::ReadRecord(merrow::RS_SYSTEM, merrow::RSSYS_SAVE2)};
      },
  };
}

}  // namespace fuzz
