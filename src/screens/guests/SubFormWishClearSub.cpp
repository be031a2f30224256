/*
 * Adds the jingle to the banner, started on the first update.
 */
#include "screens/guests/SubFormWishClearSub.h"

#include "park/state/AppData.h"
#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

void SubFormWishClearSub::FirstUpdate() { apdat_.PlayJingle(SoundDefine::WishCompleted); }

}  // namespace merrow
