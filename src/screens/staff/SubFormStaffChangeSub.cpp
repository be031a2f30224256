/*
 * Fills in the two houses and carries out the exchange of their staff once it is confirmed. A yes
 * to the question asked in OnTouch sets isConfirmed_, and Update acts on it later. The preview
 * constructor leaves from_ and to_ null, so a confirmation there closes the form without an
 * exchange.
 */
#include "screens/staff/SubFormStaffChangeSub.h"

#include "park/rules/Staffing.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/StaffData.h"
#include "park/world/Entity.h"
#include "screens/staff/StaffDialogs.h"

namespace merrow {

SubFormStaffChangeSub::SubFormStaffChangeSub(Ref<Entity> from, Ref<Entity> to)
    : from_(std::move(from)), to_(std::move(to)) {
  houseNames_ = {HouseName(*from_), HouseName(*to_)};
  cards_ = {StaffCard(StaffOf(*from_)), StaffCard(StaffOf(*to_))};
}

SubFormStaffChangeSub::SubFormStaffChangeSub(std::array<int, 2> staffIds) {
  for (const int side : {0, 1}) {
    houseNames_[side] = LT(u"キャストの家<0>", side + 1);
    cards_[side] = StaffCard(Data::Staff.Find(staffIds[side]));
  }
}

SubFormStaffChangeSub::~SubFormStaffChangeSub() = default;

// The change key falls through to the last test and returns false, so the form stays open for the
// answer.
bool SubFormStaffChangeSub::OnTouch(Key::ID key) {
  if (key == kChangeKey) {
    apdat_.PlaySe(Se::Click);
    AskAboutStaff(DialogData::StaffChangeConfirm, cards_[0].name, NoteYes(this, &SubFormStaffChangeSub::isConfirmed_),
                  {Se::Stamp, Se::Cancel});
  }
  if (key != kCancelKey && key != Key::ID::BACK) return false;
  apdat_.PlaySe(Se::Cancel);
  return true;
}

bool SubFormStaffChangeSub::Update() {
  if (!std::exchange(isConfirmed_, false)) return SubFormStaffChange::Update();
  if (from_) ExchangeStaff(*from_, *to_);
  result_ = Ordinal(Result::Replaced);
  Close();
  return true;
}

}  // namespace merrow
