#pragma once

#include "screens/events/AnnouncementForm.h"

namespace merrow {

// A banner that cheers a fulfilled wish, and leaves by itself.
class SubFormWishClearSub : public AnnouncementForm {
 private:
  Layout Declare() override;
  void FirstUpdate() override;
};

}  // namespace merrow
