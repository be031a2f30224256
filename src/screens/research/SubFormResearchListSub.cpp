/*
 * Fills the research list for the facility of the current page and carries a chosen subject
 * through to its result. Choosing a row opens a confirmation whose callback merely stores the
 * answer; a later Update takes that answer, starts the research and pushes the animation and
 * result screens. Starting it also marks the rows as out of date, so the Update after that
 * rebuilds them. The lists filled in UpdateList share one row index with subjects_ and have to be
 * rebuilt together.
 */
#include "screens/research/SubFormResearchListSub.h"

#include "R/Icon.h"
#include "R/Num.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/util/SoundDefine.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "screens/research/ResearchElements.h"
#include "screens/research/SubFormResearchEventSub.h"
#include "screens/research/SubFormResearchResultSub.h"
#include "ui/forms/FormUtil.h"
#include "ui/widgets/NumImage.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/SebImage.h"

namespace merrow {

namespace {

// Lines of the dialog row ResearchDisable.
constexpr int kFinishedLine = 1, kNothingToResearchLine = 2;

PowerData& PowerOf(const SubjectEntry& entry) { return Data::Power[entry.data_->powerId]; }

}  // namespace

SubFormResearchListSub::SubFormResearchListSub(Array<int> facilityIds, int index)
    : facilityIds_(std::move(facilityIds)) {
  maxPage_ = facilityIds_.Length();
  pageNum_ = index;
}

FacilityData& SubFormResearchListSub::CurrentFacility() const { return Data::Facility[facilityIds_[pageNum_]]; }

// Looked up anew at each call, so it follows pageNum_ when the page changes.
ResearchData& SubFormResearchListSub::CurrentResearch() const { return Data::Research[CurrentFacility().researchId]; }

bool SubFormResearchListSub::Init() {
  UpdateList();
  keyFocus_->IsChangePageLeftRight = true;
  return SubFormResearchList::Init();
}

void SubFormResearchListSub::UpdateList() {
  needsUpdateList_ = false;
  const FacilityData& facility = CurrentFacility();
  title_ = Concat(facility.Name(), " ", LT(u"Lv.<0>", facility.Level));
  // pageNum_ counts from zero: the first of three pages reads "1/3", and a lone facility gets no
  // page count.
  if (maxPage_ > 1) title_ = Concat(title_, "  ", pageNum_ + 1, "/", maxPage_);
  AppData::DeleteNew(Data::Power);

  subjects_ = ListSubjects(facility);
  researchNames_.Clear();
  bookFrames_.Clear();
  costValues_.Clear();
  for (const SubjectEntry& entry : subjects_) {
    researchNames_.Add(entry.Name());
    bookFrames_.Add(PowerOf(entry).iconFrame);
    costValues_.Add(ResearchCosts(CurrentResearch(), *entry.data_));
  }
  isEmpty_ = subjects_.IsEmpty();
  if (isEmpty_) parts_Dialogue_->Start(0, DialogData::Get(DialogData::ResearchEmpty));

  InitScrollList();
  // The exchange uses up the remembered subject, so a later rebuild does not select it again. It
  // is found by id because its row may have moved in the new list. UpdateInfo comes last so that
  // the footer explains the restored selection.
  if (const int subjectId = std::exchange(prevSubjectId_, -1); subjectId >= 0) {
    ListAt().SetSelectId(subjects_.FindIndex([=](const SubjectEntry& entry) { return entry.data_->id == subjectId; }));
  }
  UpdateInfo();
}

void SubFormResearchListSub::UpdateInfo() {
  dispInfo_ = SelectedRow();
  isNews_.Clear();
  for (const SubjectEntry& entry : subjects_) isNews_.Add(!entry.isLocked_ && PowerOf(entry).isNew());

  // An empty list or a selection out of range gives no entry, and the footer then falls back to a
  // fixed line.
  const SubjectEntry* entry = dispInfo_ >= 0 && dispInfo_ < subjects_.Count() ? &subjects_[dispInfo_] : nullptr;
  ratioVisible_ = entry && entry->enable_;
  if (!ratioVisible_) {
    // A row that is neither enabled nor locked gets the finished line. A locked row, or no row at
    // all, gets the line that there is nothing to research.
    footerText_ = DialogData::Get(DialogData::ResearchDisable,
                                  entry && !entry->isLocked_ ? kFinishedLine : kNothingToResearchLine);
    // ratio_ keeps its old value here, which does not show because ratioVisible_ is false.
    return;
  }
  const PowerData& power = PowerOf(*entry);
  footerText_ =
      CurrentResearch().GetSpecial(power.type) == 0 ? DialogData::Get(DialogData::ResearchList) : power.GetPowerName();
  ratio_ = CurrentResearch().GetPowerRatio(entry->data_->id);
}

bool SubFormResearchListSub::Update() {
  // Cancel doubles as "no answer waiting", and putting it back makes an answer count once. This
  // update ends here, so the rebuild that ExecResearch asks for waits for the next one.
  if (const Answer answer = std::exchange(resultConfirm_, Answer::Cancel); answer != Answer::Cancel) {
    ExecResearch(answer == Answer::Ticket);
    result_ = Ordinal(Result::Research);
    return true;
  }
  if (needsUpdateList_) UpdateList();
  if (SelectedRow() != dispInfo_) UpdateInfo();
  SubFormResearchList::Update();
  return true;
}

// Works from chosenSubjectId_, stored when the row was chosen, so it does not depend on where the
// selection stands by now. research.SubjectId names the subject during this call and is set back
// to -1 at the end, while prevSubjectId_ lives on until UpdateList reselects the row.
void SubFormResearchListSub::ExecResearch(bool useTicket) {
  ResearchData& research = CurrentResearch();
  const SubjectData& subject = Data::Subject[chosenSubjectId_];
  Data::Power[subject.powerId].new_ = false;
  FormUtil::NeedsUpdateList = needsUpdateList_ = true;
  prevSubjectId_ = research.SubjectId = subject.id;

  // Each goes directly above the list, so the animation plays first and leaves the result on top.
  const bool isPowerUp = StartResearch(research, subject, useTicket);
  // A research that costs nothing has no points to fly, so it goes straight to the result.
  if (TotalResearchCost(research, subject) > 0)
    Push(New<SubFormResearchEventSub>(research.facilityId, subject.id, isPowerUp));
  Push(New<SubFormResearchResultSub>(research.id, subject.id, isPowerUp));
  research.SubjectId = -1;
}

bool SubFormResearchListSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= subjects_.Count() || !subjects_[id].enable_) return false;
  // The row stays selectable when the points do not suffice; the player then gets the refusal
  // sound and an event instead of the confirmation.
  if (!CanPayCosts(costValues_[id])) {
    apdat_.PlaySe(SoundDefine::Disable);
    apdat_.ExecEvent(EventData::ID_NO_POINT);
    return false;
  }
  apdat_.PlaySe(SoundDefine::ClickAndOpen);
  chosenSubjectId_ = subjects_[id].data_->id;
  // The callback holds a weak reference, so it neither keeps this form alive nor writes to one
  // that is gone.
  Push(New<SubFormResearchConfirmationSub>(CurrentResearch().id, chosenSubjectId_, costValues_[id],
                                           [weak = WeakRef(this)](Answer answer) {
                                             if (const auto self = weak.Lock()) self->resultConfirm_ = answer;
                                           }));
  return false;
}

bool SubFormResearchListSub::OnTouch(Key::ID key) {
  // A sideways key other than LEFT turns the page forward. The base class receives the key as
  // well.
  if (Key::IsSideways(key)) key == Key::ID::LEFT ? MinusPage() : PlusPage();
  return SubFormResearchList::OnTouch(key);
}

void SubFormResearchListSub::UpdatePage() {
  apdat_.PlaySe(SoundDefine::ChangePage);
  UpdateList();
  SubFormResearchList::UpdatePage();
}

void SubFormResearchListSub::OnDrawStars(Graphics& g, int basex, int basey, int id) {
  constexpr int kPitch = 12;
  const SubjectData& subject = *subjects_[id].data_;
  const int rank = CurrentResearch().GetSpecial(subject.powerId);
  g.SetRenderMode(Graphics::OP_ADD, kOpaque);
  ScopeGuard restore([&] { g.SetRenderMode(); });
  // With rank 2 and maxStars 5, the stars at basex and basex + 12 are passed true and the three
  // from basex + 24 on are passed false.
  for (int star = 0; star < subject.maxStars; ++star) {
    // Our star fills its 32-pixel frame: at full size, 12 pixels apart, the stars would pile up and cross the row's
    // lower edge.
    DrawRowStar(g, basex + star * kPitch, basey, star < rank);
  }
}

void SubFormResearchListSub::OnDrawPoints(Graphics& g, int basex, int basey, int id) {
  constexpr int kPitch = 38, kMostShown = 2;
  const Array<int>& costs = costValues_[id];
  g.SetRenderMode(Graphics::OP_ADD, kOpaque);
  ScopeGuard restore([&] { g.SetRenderMode(); });
  // kind walks the costs while shown counts the ones drawn, so zero costs leave no gap. Costs of
  // {0, 30, 0, 5} put kind 1 at basex and kind 3 at basex + 38; a third nonzero cost would not be
  // drawn. The digits' image is chosen for each kind by itself, so one cost can show as payable
  // beside one that is not.
  for (int kind = 0, shown = 0; kind < costs.Length() && shown < kMostShown; ++kind) {
    if (costs[kind] == 0) continue;
    const int x = basex + shown++ * kPitch;
    SebImage::Draw(*R::Icon::Res(), g, x, basey, R::Icon::SEB_ICO16X16_POINT, kind);
    NumImage::Draw(
        g, *R::Num::Res(), R::Num::SEB_NUM_8X10, Concat(costs[kind]), x + 25, basey + 4,
        {.anchor = TopCenter, .imageId = CanPayCost(costs, kind) ? R::Num::IMG_NUM_8X10_B : R::Num::IMG_NUM_8X10_R});
  }
}

}  // namespace merrow
