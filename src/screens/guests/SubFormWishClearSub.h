#pragma once

#include "screens/guests/SubFormWishClear.h"

namespace merrow {

// A banner that cheers a fulfilled wish, and leaves by itself.
class SubFormWishClearSub : public SubFormWishClear {
 private:
  void FirstUpdate() override;
};

}  // namespace merrow
