/*
 * Runs the naming in three phases: an opening talk, the editing, and a closing talk that ends the
 * screen. Update starts the talks and closes the form, while OnTouch only changes the phase or
 * opens the input panel. An entered name goes straight into the research data through SetName, so
 * deciding has nothing left to store.
 */
#include "screens/build/SubFormNameEditSub.h"

#include "park/state/AppData.h"
#include "park/systems/FacilitySystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "park/util/Random.h"
#include "park/world/World.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

namespace {

// Each researched kind counts once however many copies stand, so ten of one and a single one of
// another have equal chances. With none built, the first research row that is unlocked from the
// start and has a maxLevel of at least 1 is taken, and failing that a fixed facility.
int PickFacility() {
  constexpr int kLastResort = 30;
  List<int> built;
  for (const auto& placed : World::Current().GetSystem<FacilitySystem>().EnumerateFacilities()) {
    const ChipData& chip = Data::Chip[placed.chipDataId];
    if (chip.ResearchId() >= 0 && !built.Contains(chip.facilityId)) built.Add(chip.facilityId);
  }
  if (!built.IsEmpty()) return math::Random::Pick(built);
  for (const ResearchData& research : Data::Research) {
    if (research.maxLevel >= 1 && research.Check(ResearchData::FLAG_INIT_UNLOCKED)) return research.facilityId;
  }
  return kLastResort;
}

}  // namespace

// researchData_ is read through facilityData_, so the two members must stay declared in that
// order.
SubFormNameEditSub::SubFormNameEditSub(int facilityId)
    : facilityData_(Data::Facility[facilityId >= 0 ? facilityId : PickFacility()]),
      researchData_(facilityData_.GetResearchData()) {
  name_ = researchData_ ? researchData_->Name : facilityData_.Name();
  imageId_ = facilityData_.thumbnailImgId;
}

bool SubFormNameEditSub::Update() {
  // The phase moves on in the same call, so the opening talk is started only once.
  if (phase_ == Phase::Talk1) {
    apdat_.ExecEvent(EventData::ID_NAME_EDIT1, nullptr, facilityData_.Name());
    phase_ = Phase::Edit;
  } else if (phase_ == Phase::Talk2) {
    apdat_.ExecEvent(EventData::ID_NAME_EDIT2, nullptr, facilityData_.Name());
    Close();
  }
  SubFormNameEdit::Update();
  return true;
}

bool SubFormNameEditSub::OnTouch(Key::ID key) {
  constexpr int kMaxLength = 18;
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  // Back does the same as deciding and does not undo a name already entered.
  if (key == kDecideKey || key == Key::ID::BACK) {
    apdat_.PlaySe(Se::Click);
    phase_ = Phase::Talk2;
  } else if (key == kNameKey) {
    apdat_.PlaySe(Se::PanelLow);
    FormUtil::ShowNameInputPanel(LT(u"ｱﾄﾗｸｼｮﾝの名前"), name_, kMaxLength, [weak = WeakRef(this)](const String& name) {
      if (const auto self = weak.Lock()) self->SetName(name);
    });
  }
  // False even after deciding: the form has to stay until Update has started the closing talk.
  return false;
}

// Without research data there is nowhere to keep a name, so the cancel sound plays and the old
// name remains.
void SubFormNameEditSub::SetName(const String& name) {
  apdat_.PlaySe(researchData_ ? Se::Stamp : Se::Cancel);
  if (researchData_) name_ = researchData_->Name = name;
}

}  // namespace merrow
