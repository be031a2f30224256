/*
 * Connects the strip of designs to one attraction: Init gathers the found designs, and a selection
 * is applied to the attraction at once.
 */
#include "screens/attractions/SubFormAttractionDesignSub.h"

#include "park/rules/VehicleDesigns.h"
#include "park/state/AppData.h"
#include "park/tables/AttractionData.h"
#include "park/tables/Data.h"
#include "park/tables/VehicleData.h"
#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

SubFormAttractionDesignSub::SubFormAttractionDesignSub(int attractionId) {
  attraction_ = &Data::Attraction[attractionId];
}

bool SubFormAttractionDesignSub::Init() {
  AppData::DeleteNew(Data::Vehicle);
  // Must come before the base class's Init, as the strip takes its rows and its initial selection
  // from designs_.
  designs_ = FoundDesigns(*attraction_);
  return SubFormAttractionDesign::Init();
}

void SubFormAttractionDesignSub::OnChangeSelectScrollList(int) { apdat_.PlaySe(SoundDefine::SelectedScrollList); }

bool SubFormAttractionDesignSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= designs_.Count()) return false;  // A row drawn for another screen's list.
  ChooseDesign(*attraction_, designs_[id]);
  apdat_.PlaySe(SoundDefine::SettingChange);
  // True closes the strip once the design is applied.
  return true;
}

}  // namespace merrow
