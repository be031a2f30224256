#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A tip of the headline ticker.
class TipsData : public BaseData {
 public:
  static constexpr int FLAG_NAVIGATION = 1;

  // Columns
  bool mute = false;
  ScriptLines beginScript;  // Must hold for the tip to be shown.
  ScriptLines endScript;    // Once it has held, the tip is over for this park.
  String text;
  String word;  // Replaces "<r>".

  // The park's state
  bool isEnd_ = false;
  int IntervalCount = 0;  // Picks since the tip was last shown; not saved.

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
