/*
 * Sets up a buttonless notice by changing two inherited fields after the base constructor.
 */
#include "screens/hud/SubFormDialogSave.h"

#include "park/util/Format.h"

namespace merrow {

SubFormDialogSave::SubFormDialogSave() : SubFormDialogSub(LT(u"ゲームセーブ中")) {
  buttonsVisible_ = false;
  loopCounterEx_ = kWindowOpen;
}

}  // namespace merrow
