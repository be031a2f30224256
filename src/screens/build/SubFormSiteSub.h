#pragma once

#include "screens/build/SubFormSite.h"

namespace merrow {

// Opens the game's web site and is gone at once.
class SubFormSiteSub : public SubFormSite {
 public:
  bool Init() override;
};

}  // namespace merrow
