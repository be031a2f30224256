#pragma once

#include <utility>
#include <vector>

#include "park/state/ScriptCodes.h"
#include "park/tables/Data.h"
#include "park/tables/TalkData.h"

namespace merrow {

// For as long as it lives, the talks that a script shows leave the park sharp behind them, as a talk's row can ask: a
// look for one of them leaves the talk room beside what it shows.
class SharpTalks {
 public:
  explicit SharpTalks(const ScriptLines& script) {
    for (const ScriptLine& line : script) {
      if (line.Length() < 2 || line[0] != Ordinal(ScriptCommand::Talk)) continue;
      if (TalkData* talk = Data::Talk.Find(line[1])) {
        marked_.emplace_back(talk, talk->flag);
        talk->flag |= TalkData::FLAG_BLUR_DISABLE;
      }
    }
  }
  ~SharpTalks() {
    for (const auto& [talk, flag] : marked_) talk->flag = flag;
  }
  SharpTalks(const SharpTalks&) = delete;
  SharpTalks& operator=(const SharpTalks&) = delete;

 private:
  std::vector<std::pair<TalkData*, int>> marked_;
};

}  // namespace merrow
