#pragma once

#include "screens/title/SubFormDebugList.h"

namespace merrow {

// For developers: opens any of the game's main screens with test arguments.
class SubFormDebugListSub : public SubFormDebugList {
 public:
  bool Init() override;
  bool OnSelectedScrollList(int row) override;

 private:
  // Null for a name that no screen has.
  static Ref<SubFormEx> MakeSubForm(const String& name);
};

}  // namespace merrow
