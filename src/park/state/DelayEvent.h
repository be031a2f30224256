#pragma once

#include "park/state/ScriptCodes.h"
#include "park/util/Merrow.h"

namespace velmo {
class InputStream;
class OutputStream;
}  // namespace velmo

namespace merrow {

// The rest of a script, waiting for its step. The queue of these is saved with the park.
struct DelayEvent {
  DelayEvent() = default;
  // Shares the script and copies the argument values.
  DelayEvent(ScriptLines script, int line, int wait, const ScriptLine& argi = nullptr, int charaIndex = -1);

  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& stream);

  int line_ = 0;  // The first still to run.
  int wait_ = 0;  // Park steps.
  int charaIndex_ = -1;
  ScriptLines script_;
  ScriptLine argi_;
};

}  // namespace merrow
