#pragma once

#include "screens/events/AnnouncementForm.h"
#include "screens/guests/Parts_FansSub.h"

namespace merrow {

// The fans' panel under confetti and a spotlight, before a curtain.
class SubFormFan : public AnnouncementForm {
 protected:
  Layout Declare() override;

  Ref<Parts_FansSub> parts_Fans_;
};

}  // namespace merrow
