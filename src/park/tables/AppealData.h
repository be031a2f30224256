#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// Something that the player can say when haggling for a mascot.
class AppealData : public BaseData {
 public:
  static constexpr int FLAG_INIT_FOUND = 1;

  // Columns
  String buttonText;
  String text;
  int point = 0;
  int iconFrame = 0;
  int type = 0;  // An index of the mascot's `draftTypeRate`.
  ScriptLines termScript;

  void NewGame() override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
