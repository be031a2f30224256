/*
 * Turns the research rows into list entries and acts on the one the player picks. Init fills the
 * arrays for the list, plus chipDataArray_, which leads from a picked row back to its chip. A row
 * for a chip group opens a further form with the same callback, while another row reports its chip
 * id and puts this form on the temporary stack.
 */
#include "screens/build/SubFormBuildingSub.h"

#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "screens/build/SubFormBuildingObjSub.h"
#include "screens/park/GameForm.h"
#include "ui/forms/FormManager.h"

namespace merrow {

bool SubFormBuildingSub::Init() {
  // Each pass adds one entry to every list, so a single index serves them all. Skipping a row in
  // just one list would shift its picture, name or price against the chip.
  for (const ResearchData& research : Data::Research) {
    const ChipData& chip = Data::Chip[Data::Facility[research.facilityId].chipDataId];
    chipDataArray_.Add(&chip);
    imgIds_.Add(chip.imgId);
    sebIds_.Add(chip.sebId);
    names_.Add(chip.Name());
    resources_.Add(Pack{chip.res});
    costs_.Add(chip.CalcBuildCost());
  }
  return SubFormBuilding::Init();
}

bool SubFormBuildingSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= chipDataArray_.Count()) return false;  // A row drawn for another screen's list.
  const ChipData& chip = *chipDataArray_[id];
  if (chip.category == ChipCategory::Command && chip.type == ChipType::ChipGroup) {
    Push(New<SubFormBuildingObjSub>(chip.ChipGroupId(), Location(0, 0), callback_));
  } else {
    if (callback_) callback_(chip.id);
    // The build state brings the list back when the player backs out of it.
    formMan_.PushTmpStack(Ref<FormBase>(this));
  }
  return true;
}

bool SubFormBuildingSub::OnTouch(Key::ID key) {
  if (key != Key::ID::SOFT1) return false;
  GameForm::GetInstance().ChangeState(GameForm::STATE_DESTRUCT);
  return true;
}

}  // namespace merrow
