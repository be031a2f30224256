#pragma once

#include "screens/events/AnnouncementForm.h"

namespace merrow {

// A banner that cheers a fulfilled wish.
class SubFormWishClear : public AnnouncementForm {
 protected:
  Layout Declare() override;
};

}  // namespace merrow
