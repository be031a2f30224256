#pragma once

#include "framework/data/ISerializable.h"
#include "park/util/Merrow.h"

namespace merrow {

class ChipData;
class VipData;

// An invited VIP who has not arrived yet.
class VipReservation : public Object, public ISerializable {
 public:
  VipReservation() = default;
  VipReservation(int vipDataId, int targetChipDataId);

  VipData& GetVipData() const;
  // The attraction that the VIP comes to see.
  ChipData& TargetChipData() const;
  // That of the visit, as expected at the invitation.
  int Season() const { return season_; }
  // Whether enough of the day is left before the attraction closes.
  bool IsVisitToday() const;

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int vipDataId_ = 0;
  int targetChipDataId_ = 0;
  int season_ = 0;
};

}  // namespace merrow
