/*
 * Lists the rows of the table that the mode selects and opens the chosen one. ListRows gathers the
 * ids once in Init, and FillTexts turns them into texts, then and again after a visit to the
 * details. The ids and both text lists share one order, so a row number from the grid indexes ids_
 * directly.
 */
#include "screens/title/SubFormDebugEditSub.h"

#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MascotData.h"
#include "park/tables/ResearchData.h"
#include "screens/guests/SubFormCustomerInfoSub.h"
#include "screens/title/SubFormDebugInfoSub.h"

namespace merrow {

namespace {

struct RowTexts {
  String name;
  String value;
};

// The id belongs to the mode's own table. A research or a mascot has no name of its own here, so
// it borrows that of its facility or character.
RowTexts Describe(SubFormDebugEditSub::Mode mode, int id) {
  switch (mode) {
    case SubFormDebugEditSub::MODE_FACILITY_EDIT:
      return {Data::Facility[id].Name(), Concat(u"Lv.", Data::Facility[id].Level)};
    case SubFormDebugEditSub::MODE_RESEARCH_EDIT:
      return {Data::Facility[Data::Research[id].facilityId].Name(),
              Concat(LT(u"研究回数"), u" ", Data::Research[id].ResearchCnt)};
    case SubFormDebugEditSub::MODE_MASCOT_EDIT:
      return {Data::Chara[Data::Mascot[id].charaId].Name(), Concat(LT(u"人気"), u" ", Data::Mascot[id].Popularity)};
    case SubFormDebugEditSub::MODE_GUEST_EDIT:
      return {Data::Chara[id].Name(), Data::Chara[id].IsFan ? String(u"ﾌｧﾝです") : String(u" ")};
  }
  return {};
}

}  // namespace

bool SubFormDebugEditSub::Init() {
  ListRows();
  FillTexts();
  return SubFormDebugEdit::Init();
}

void SubFormDebugEditSub::ListRows() {
  ids_.Clear();
  switch (mode_) {
    case MODE_FACILITY_EDIT:
      title_ = u"施設のエディット";
      // Taken from the research table, so a facility that no research names is not listed. Sorting
      // then puts the ids in ascending order, whatever the order of the researches.
      for (const ResearchData& research : Data::Research) ids_.Add(research.facilityId);
      ids_.Sort();
      break;
    case MODE_RESEARCH_EDIT:
      title_ = u"研究のエディット";
      for (const ResearchData& research : Data::Research) ids_.Add(research.id);
      break;
    case MODE_MASCOT_EDIT:
      title_ = u"マスコットのエディット";
      for (const MascotData& mascot : Data::Mascot) ids_.Add(mascot.id);
      break;
    case MODE_GUEST_EDIT:
      title_ = u"ゲストのエディット";
      for (const CharaData& chara : Data::Chara) {
        if (chara.category == CharaCategory::Customer) ids_.Add(chara.id);
      }
      break;
  }
}

void SubFormDebugEditSub::FillTexts() {
  names_.Clear();
  valueTexts_.Clear();
  for (const int id : ids_) {
    const RowTexts texts = Describe(mode_, id);
    names_.Add(Concat(id, u":", texts.name));
    valueTexts_.Add(texts.value);
  }
}

bool SubFormDebugEditSub::Update() {
  // The flag is cleared as it is read, so the texts are rebuilt once per visit and not in each
  // frame.
  if (std::exchange(dirty_, false)) FillTexts();
  return SubFormDebugEdit::Update();
}

bool SubFormDebugEditSub::OnSelectedScrollList(int row) {
  // Set before the push, so the first Update after it rebuilds the texts.
  dirty_ = true;
  if (mode_ == MODE_GUEST_EDIT) {
    Push(New<SubFormCustomerInfoSub>(ids_[row]));
  } else {
    Push(New<SubFormDebugInfoSub>(mode_, ids_[row]));
  }
  return false;
}

}  // namespace merrow
