/*
 * Plays the warning sound and opens a yes-or-no dialog that holds on to the callback until it is
 * answered.
 */
#include "screens/mascots/QuitQuestion.h"

#include "park/state/AppData.h"
#include "park/tables/DialogData.h"
#include "park/util/SoundDefine.h"
#include "screens/hud/SubFormDialogSub.h"

namespace merrow {

void ShowQuitQuestion(int dialogId, std::function<void()> onYes) {
  AppData::GetInstance().PlaySe(SoundDefine::Warn);
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, DialogData::Get(DialogData::DialogTitleConfirm),
                         DialogData::Get(dialogId), DialogData::Get(DialogData::DialogButtonYesNo),
                         [onYes = std::move(onYes)](SubFormDialogSub::Result answer) {
                           if (answer == SubFormDialogSub::Result::Yes) onYes();
                         });
}

}  // namespace merrow
