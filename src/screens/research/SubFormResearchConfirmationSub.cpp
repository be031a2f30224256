/*
 * Fills the confirmation from the tables and answers its two buttons. The ticket button only marks
 * the ticket as chosen, hides itself and starts the sparkle. The ticket is spent in Confirm, which
 * then reports through result_ and the callback.
 */
#include "screens/research/SubFormResearchConfirmationSub.h"

#include "framework/data/StringUtil.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/util/SoundDefine.h"

namespace merrow {

namespace {

constexpr int kCertain = 100;

}  // namespace

SubFormResearchConfirmationSub::SubFormResearchConfirmationSub(int researchId, int subjectId, Array<int> costValues,
                                                               Callback callback)
    : callback_(std::move(callback)) {
  const ResearchData& research = Data::Research[researchId];
  costValues_ = std::move(costValues);
  title_ = Data::Power[Data::Subject[subjectId].powerId].name;
  text_ = DialogData::Get(DialogData::ResearchConfirm, 0, research.Name);
  ratio_ = research.GetPowerRatio(subjectId);
  thumbnailImgId_ = Data::Facility[research.facilityId].thumbnailImgId;

  const Array<String> buttonNames = StringUtil::Split(DialogData::Get(DialogData::DialogButtonResearch), u",");
  confirmName_ = buttonNames[0];
  ticketNum_ = apdat_.GetResearchTicketsStock();
  ticketVisible_ = ticketNum_ >= 1 && ratio_ < kCertain && buttonNames.Length() >= 2;
}

bool SubFormResearchConfirmationSub::Update() {
  constexpr int kUpdatesPerFrame = 4;
  if (dropItemCount_ > 0) {
    --dropItemCount_;
    // The frame rises at every fourth update: 11 left gives 1 / 4 = 0, 8 left gives 1, 4 left
    // gives 2, and 0 left gives 3, the blank frame.
    dropItemFrame_ = std::min((DROPITEM_SPAN - dropItemCount_) / kUpdatesPerFrame, kBlankEffectFrame);
    ratio_ = kCertain;
  }
  SubFormResearchConfirmation::Update();
  return true;
}

bool SubFormResearchConfirmationSub::OnTouch(Key::ID key) {
  if (key == kConfirmKey) {
    Confirm();
    return true;
  }
  if (key == kTicketKey && !useTicket_) ChooseTicket();
  return SubFormResearchConfirmation::OnTouch(key);
}

void SubFormResearchConfirmationSub::ChooseTicket() {
  useTicket_ = true;
  ticketVisible_ = false;
  dropItemCount_ = DROPITEM_SPAN;
  apdat_.PlaySe(SoundDefine::DropItem);
  ResetKeyFocus();
}

void SubFormResearchConfirmationSub::Confirm() {
  // A ticket is asked for only if it was chosen, and if it can't be spent the answer falls back to
  // Yes.
  const Result answer = useTicket_ && apdat_.UseResearchTicket() ? Result::Ticket : Result::Yes;
  apdat_.PlaySe(SoundDefine::ConfirmationOk);
  result_ = Ordinal(answer);
  // The call runs on a copy, which stays alive even if the callback destroys this form, so nothing
  // after it here may touch the form.
  if (const Callback callback = callback_) callback(answer);
}

}  // namespace merrow
