#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class AttractionData;
class VehicleData;

// A strip of the designs found for an attraction's vehicles. Picking one applies it and closes the strip.
class SubFormAttractionDesignSub : public LayoutForm {
 public:
  explicit SubFormAttractionDesignSub(int attractionId);

  bool Init() override;
  bool OnSelectedScrollList(int id) override;
  void OnChangeSelectScrollList(int id) override;

 protected:
  Layout Declare() override;

 private:
  Element Cell();
  const VehicleData& VehicleAt(int cell) const;

  AttractionData& attraction_;
  List<int> designs_;
};

}  // namespace merrow
