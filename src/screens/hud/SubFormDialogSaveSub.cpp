#include "screens/hud/SubFormDialogSaveSub.h"

#include "framework/base/Log.h"
#include "park/state/AppData.h"

namespace merrow {

// The save waits for the second update, so that the notice has been drawn.
bool SubFormDialogSaveSub::Update() {
  if (state_ == Step::Opening) {
    defaultSoftId1_ = defaultSoftId2_ = SOFT::NONE;
    state_ = Step::Saving;
  } else if (state_ == Step::Saving) {
    Save();
    defaultSoftId2_ = SOFT::MODORU;
    state_ = Step::Done;
  }
  return SubFormDialogSave::Update();
}

void SubFormDialogSaveSub::Save() {
  try {
    apdat_.SaveGame(/*automatic=*/false, /*immediate=*/true);
    message_ = LT(u"ゲームセーブ完了");
  } catch (const std::exception& error) {
    Log::Info(error);
    message_ = SaveFailureText(error);
  }
}

}  // namespace merrow
