#pragma once

#include "screens/hud/SubFormDialogSub.h"

namespace merrow {

// Asks the question of a Dialog row, to be answered yes or no. `seIds` are the buttons' sounds.
void AskAboutStaff(int dialogId, const String& name, SubFormDialogSub::Callback callback,
                   const Array<int>& seIds = nullptr);

// Says with a Dialog row why something cannot be done.
void RefuseStaffRequest(int dialogId);

// A callback that sets a flag of the screen to whether the answer was yes, for the screen's next update to act on.
template <class Screen>
SubFormDialogSub::Callback NoteYes(Screen* screen, bool Screen::*flag) {
  return [weak = WeakRef(screen), flag](SubFormDialogSub::Result answer) {
    if (const Ref<Screen> self = weak.Lock()) (*self).*flag = answer == SubFormDialogSub::Result::Yes;
  };
}

}  // namespace merrow
