/*
 * Carries out the hiring, dismissal and paging behind the information page. A decision made in
 * OnContractKey, or in the question it asks, is noted in isConfirmed_, and Update then acts on
 * staffHouse_ and closes the form. pageNum_ picks from staffIds_ the member whose card is shown
 * and hired, so UpdateData has to run after a change of page.
 */
#include "screens/staff/SubFormStaffInfoSub.h"

#include "park/rules/Staffing.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/StaffData.h"
#include "park/world/Entity.h"
#include "screens/build/Prices.h"
#include "screens/staff/StaffDialogs.h"

namespace merrow {

SubFormStaffInfoSub::SubFormStaffInfoSub(int staffId, Ref<Entity> staffHouse)
    : staffIds_{staffId}, staffHouse_(std::move(staffHouse)) {}

SubFormStaffInfoSub::SubFormStaffInfoSub(List<int> applicantIds, Ref<Entity> staffHouse, int selectedPage)
    : staffIds_(std::move(applicantIds)), staffHouse_(std::move(staffHouse)) {
  isApplicant_ = true;
  // A selectedPage of -1, for example, opens page 0; a larger one must be below the number of
  // applicants, as it indexes staffIds_.
  pageNum_ = std::max(0, selectedPage);
}

SubFormStaffInfoSub::~SubFormStaffInfoSub() = default;

bool SubFormStaffInfoSub::Init() {
  buttonText_ = DialogData::Get(DialogData::ButtonStaffInfo, isApplicant_ ? 1 : 0);
  maxPage_ = staffIds_.Count();
  UpdateData();
  return SubFormStaffInfo::Init();
}

void SubFormStaffInfoSub::UpdateData() {
  card_ = StaffCard(&Data::Staff[staffIds_[pageNum_]]);
  contractImgId_ = PriceImage(card_.contractMoney);
}

void SubFormStaffInfoSub::UpdatePage() {
  apdat_.PlaySe(Se::Click);
  UpdateData();
  SubFormStaffInfo::UpdatePage();
}

bool SubFormStaffInfoSub::OnTouch(Key::ID key) {
  if (key == kReplaceKey) {
    apdat_.PlaySe(Se::Click);
    // Nothing is moved here; the form ends with this result for its opener to act on.
    result_ = Ordinal(Result::Replace);
    return true;
  }
  if (key == kContractKey) OnContractKey();
  // An applicant's page has one button, which leaves the sideways keys free.
  if (maxPage_ > 1 && key == Key::ID::LEFT) InputKeyIdForPage(keyIdPageLeft_);
  if (maxPage_ > 1 && key == Key::ID::RIGHT) InputKeyIdForPage(keyIdPageRight_);
  return false;
}

void SubFormStaffInfoSub::OnContractKey() {
  if (!isApplicant_) {
    apdat_.PlaySe(Se::Refuse);
    AskAboutStaff(DialogData::StaffDismissConfirm, card_.name, NoteYes(this, &SubFormStaffInfoSub::isConfirmed_));
  } else if (apdat_.CheckMoney(card_.contractMoney)) {
    // Hiring asks no question: with enough money the flag is set straight away, and otherwise it
    // stays false and the page stays open.
    isConfirmed_ = true;
  } else {
    RefuseStaffRequest(DialogData::NoContractMoney);
  }
}

bool SubFormStaffInfoSub::Update() {
  if (!std::exchange(isConfirmed_, false)) return SubFormStaffInfo::Update();
  if (staffHouse_) isApplicant_ ? Hire() : Dismiss();
  Close();
  return true;
}

void SubFormStaffInfoSub::Hire() {
  // A failed hire leaves result_ untouched, and Update still closes the form.
  if (!HireStaff(*staffHouse_, *card_.staff)) return;
  apdat_.PlayJingleEx(Se::Win);
  result_ = Ordinal(Result::Contract);
}

void SubFormStaffInfoSub::Dismiss() {
  apdat_.PlayJingleEx(Se::Close);
  DismissStaff(*staffHouse_);
}

}  // namespace merrow
