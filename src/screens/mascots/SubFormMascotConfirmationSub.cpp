/*
 * Fills in the mascot's name and image on construction, then turns the two answer keys into a
 * result, a callback and the closing of the screen.
 */
#include "screens/mascots/SubFormMascotConfirmationSub.h"

#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/MascotData.h"
#include "park/util/SoundDefine.h"
#include "screens/mascots/MascotElements.h"

namespace merrow {

SubFormMascotConfirmationSub::SubFormMascotConfirmationSub(int mascotId, Callback callback)
    : charaData_(Require(Data::Mascot[mascotId].GetCharaData())), callback_(std::move(callback)) {
  mascotName_ = charaData_.Name();
  mascotImgId_ = charaData_.imgId;
}

bool SubFormMascotConfirmationSub::OnTouch(Key::ID key) {
  if (key == kYesKey) {
    apdat_.PlaySe(SoundDefine::MascotConfirmationOk);
    Answer(Result::Yes);
  } else if (key == kNoKey) {
    Answer(Result::No);
  }
  // The base class sees each key, even one that has just closed the screen.
  return SubFormMascotConfirmation::OnTouch(key);
}

void SubFormMascotConfirmationSub::Answer(Result result) {
  // Stores 1 for Yes and 0 for No, ahead of the callback, which may be null.
  result_ = Ordinal(result);
  if (callback_) callback_(result);
  Close();
}

}  // namespace merrow
