#include "screens/guests/SubFormNewGuestSub.h"

#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

}  // namespace merrow
