/*
 * Wraps the common dialog for the staff screens, as a yes or no question with a callback or as a
 * plain refusal.
 */
#include "screens/staff/StaffDialogs.h"

#include "park/state/AppData.h"
#include "park/tables/DialogData.h"

namespace merrow {

void AskAboutStaff(int dialogId, const String& name, SubFormDialogSub::Callback callback, const Array<int>& seIds) {
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, DialogData::Get(DialogData::DialogTitleConfirm),
                         DialogData::Get(dialogId, 0, name), DialogData::Get(DialogData::DialogButtonYesNo),
                         std::move(callback), /*blur=*/true, seIds);
}

// Gives no callback, so the calling screen does not learn when the message is closed.
void RefuseStaffRequest(int dialogId) {
  AppData::GetInstance().PlaySe(Se::Refuse);
  SubFormDialogSub::Show(DialogData::Get(dialogId));
}

}  // namespace merrow
