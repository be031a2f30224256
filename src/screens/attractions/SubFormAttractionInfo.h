#pragma once

#include "screens/attractions/SubFormFacilityInfo.h"

namespace merrow {

// The layout of the information screen of an attraction.
class SubFormAttractionInfo : public SubFormFacilityInfo {
 public:
  SubFormAttractionInfo() : SubFormAttractionInfo({}, 0) {}

 protected:
  SubFormAttractionInfo(Entries entries, int index)
      : SubFormFacilityInfo(InformationForms::Type::Attraction, std::move(entries), index) {}
};

}  // namespace merrow
