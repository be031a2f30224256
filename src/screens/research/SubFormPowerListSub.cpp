/*
 * Collects a facility's researched powers and its bonuses once, in the constructor, and afterwards
 * only follows the selection. Each update turns the selected power or bonus into the text of
 * explain_, which the base layout shows. The two lists act as one choice: selecting in either
 * clears the other.
 */
#include "screens/research/SubFormPowerListSub.h"

#include "R/Num.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/ResourceManager.h"
#include "park/rules/FacilityBonus.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "screens/research/ResearchElements.h"
#include "ui/widgets/NumImage.h"
#include "ui/widgets/ScrollList.h"

namespace merrow {

SubFormPowerListSub::SubFormPowerListSub(int facilityId)
    : researchData_(Data::Research[Data::Facility[facilityId].researchId]) {
  const FacilityData& facility = Data::Facility[facilityId];
  facilityName_ = facility.Name();
  // subjects_ grows in step with the three display lists, so one row index serves all four. A
  // subject without a rank is left out of them all.
  for (int index = 0; researchData_.subjectIds && index < researchData_.subjectIds.Length(); ++index) {
    const SubjectData& subject = Data::Subject[researchData_.subjectIds[index]];
    const int rank = researchData_.GetSpecial(subject.powerId);
    if (rank <= 0) continue;
    const PowerData& power = Data::Power[subject.powerId];
    subjects_.Add(&subject);
    powerNames_.Add(power.GetPowerName());
    powerFrames_.Add(power.iconFrame);
    maxVisibles_.Add(rank >= subject.maxStars);
  }
  // A bonus's id is both the frame of its icon and the line of its explanation.
  for (const int id : FacilityBonus::GetIds(facility)) bonusFrames_.Add(id);
  isEmpty_ = subjects_.IsEmpty() && bonusFrames_.IsEmpty();
}

bool SubFormPowerListSub::Init() {
  if (isEmpty_) parts_Dialogue_->Start(0, DialogData::Get(DialogData::SpecialEmpty));
  const bool ready = SubFormPowerList::Init();
  UpdateInfo();
  return ready;
}

bool SubFormPowerListSub::Update() {
  UpdateInfo();
  return SubFormPowerList::Update();
}

// The power row is tried first; a bonus is explained only while the row is out of range, as -1 is.
void SubFormPowerListSub::UpdateInfo() {
  const int row = SelectedRow(kPowerListUid), cell = SelectedRow(kBonusListUid);
  if (row >= 0 && row < subjects_.Count()) {
    explain_ = ExplainPower(*subjects_[row]);
  } else if (cell >= 0 && cell < bonusFrames_.Count()) {
    explain_ = DialogData::Get(DialogData::AttractionBonusNames, bonusFrames_[cell]);
  } else {
    explain_ = u"";
  }
}

String SubFormPowerListSub::ExplainPower(const SubjectData& subject) const {
  const Array<int>& values = subject.effectValues;
  const int rank = researchData_.GetSpecial(subject.powerId);
  // Rank 1 reads the first value, and a rank past the end takes the last: with three values, rank
  // 5 reads index 2. The empty check must come first, as std::clamp needs a lower bound no greater
  // than the upper.
  const int value = values.IsNullOrEmpty() ? 0 : values[std::clamp(rank, 1, values.Length()) - 1];
  return StringUtil::Replace(Data::Power[subject.powerId].description, Concat("<co=00b0f0>", value, "</co>"));
}

void SubFormPowerListSub::OnChangeSelectScrollList(int id) {
  // Without this a power row left selected would keep a newly selected bonus from being explained,
  // since UpdateInfo prefers the row.
  if (ScrollList* other = FindList(id < TOUCHID_BONUSLIST ? kBonusListUid : kPowerListUid)) other->SetSelectId(-1);
}

void SubFormPowerListSub::OnDrawStars(Graphics& g, int x, int y, int row) {
  constexpr int kMostInARow = 3, kPitch = 12;
  // Rank 3 draws stars at x, x - 12 and x - 24; rank 4 draws one star with the number 4.
  const int rank = researchData_.GetSpecial(subjects_[row]->powerId);
  if (rank > kMostInARow) {
    NumImage::Draw(g, *R::Num::Res(), R::Num::SEB_NUM_8X10, Concat(rank), x + 15, y + 16, {.anchor = Center});
    DrawRowStar(g, x - 16, y);
    return;
  }
  for (int star = 0; star < rank; ++star) DrawRowStar(g, x - star * kPitch, y);
}

}  // namespace merrow
