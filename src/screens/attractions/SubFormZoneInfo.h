#pragma once

#include "screens/attractions/SubFormFacilityInfo.h"

namespace merrow {

// The layout of the information screen of a zone.
class SubFormZoneInfo : public SubFormFacilityInfo {
 public:
  SubFormZoneInfo() : SubFormZoneInfo({}, 0) {}

 protected:
  SubFormZoneInfo(Entries entries, int index)
      : SubFormFacilityInfo(InformationForms::Type::Zone, std::move(entries), index) {}
};

}  // namespace merrow
