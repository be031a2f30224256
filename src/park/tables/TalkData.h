#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

// One conversation window.
class TalkData : public BaseData {
 public:
  static constexpr int FLAG_BLUR_DISABLE = 1;

  // Columns
  TalkCharaType charaType =
      TalkCharaType::NONE;  // EventChara speakers come from their own table, all others from Chara.
  int eventCharaId = 0;     // Below 0, the caller names the speaker.
  bool done = false;
  int res = 0;
  int jingleId = 0;    // Below 0 for none.
  String word;         // Replaces "<r>".
  Array<String> text;  // One message a page.

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
