/*
 * Holds a VIP's coming visit as row ids, which are looked up in the tables at each call, along
 * with the season worked out when the reservation was made.
 */
#include "park/systems/VipReservation.h"

#include "park/components/SavedFields.h"
#include "park/state/AppData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/VipData.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

VipReservation::VipReservation(int vipDataId, int targetChipDataId)
    : vipDataId_(vipDataId), targetChipDataId_(targetChipDataId) {
  const AppData& app = AppData::GetInstance();
  // Needs targetChipDataId_ to be set already, as IsVisitToday reads the closing time through it.
  season_ = IsVisitToday() ? app.GetSeason() : app.GetNextSeason();
}

VipData& VipReservation::GetVipData() const { return Data::Vip[vipDataId_]; }

ChipData& VipReservation::TargetChipData() const { return Data::Chip[targetChipDataId_]; }

bool VipReservation::IsVisitToday() const {
  constexpr int kHoursNeeded = 2;
  // With a closing time of 18, hour 15 is early enough and hour 16 is not.
  return AppData::GetInstance().GetHour() < TargetChipData().GetClosingTime() - kHoursNeeded;
}

void VipReservation::Serialize(OutputStream& stream) const {
  WriteFields(stream, vipDataId_, targetChipDataId_, season_);
}

void VipReservation::Deserialize(InputStream& stream) {
  ReadFields(stream, vipDataId_, targetChipDataId_, season_);
  // The getters index the tables with these ids unchecked, so ids from a save are checked here
  // first.
  StreamUtil2::CheckRowId(vipDataId_, Data::Vip);
  StreamUtil2::CheckRowId(targetChipDataId_, Data::Chip);
}

}  // namespace merrow
