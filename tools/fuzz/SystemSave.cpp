#include "FuzzTarget.h"
#include "framework/data/RecordStore.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"

namespace fuzz {

// The system save as the boot reads it, after its record's checksum has passed.
Target MakeTarget() {
  using velmo::Bytes;
  return {
      .setUp = OpenPark,
      .read = [](const Bytes& data) { merrow::AppData::GetInstance().LoadSystem(data); },
      .seeds = [] {
        merrow::AppData::GetInstance().SaveGame(false, true);
        return std::vector<Bytes>{velmo::RecordStore::ReadRecord(merrow::RS_SYSTEM, merrow::RSSYS_SYSSAVE)};
      },
  };
}

}  // namespace fuzz
