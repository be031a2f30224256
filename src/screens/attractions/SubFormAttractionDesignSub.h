#pragma once

#include "screens/attractions/SubFormAttractionDesign.h"

namespace merrow {

// A strip of the designs found for an attraction's vehicles. Picking one applies it and closes the strip.
class SubFormAttractionDesignSub : public SubFormAttractionDesign {
 public:
  explicit SubFormAttractionDesignSub(int attractionId);

  bool Init() override;
  bool OnSelectedScrollList(int id) override;
  void OnChangeSelectScrollList(int id) override;
};

}  // namespace merrow
