/*
 * Holds a script that waits to go on, with its line, remaining steps and arguments, and moves it
 * to and from a stream.
 */
#include "park/state/DelayEvent.h"

#include "park/util/Lib.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

DelayEvent::DelayEvent(ScriptLines script, int line, int wait, const ScriptLine& argi, int charaIndex)
    : line_(line), wait_(wait), charaIndex_(charaIndex), script_(std::move(script)), argi_(Lib::CopyArray(argi)) {}

void DelayEvent::Serialize(OutputStream& os) const {
  StreamUtil::WriteInt(os, line_);
  StreamUtil::WriteInt(os, wait_);
  StreamUtil::WriteInt(os, charaIndex_);
  Lib::WriteIntDoubleArray(os, script_);
  StreamUtil2::WriteIntArray(os, argi_);
}

// The stream has no field names, so the order here must match Serialize exactly.
void DelayEvent::Deserialize(InputStream& stream) {
  line_ = StreamUtil::ReadInt(stream);
  wait_ = StreamUtil::ReadInt(stream);
  charaIndex_ = StreamUtil::ReadInt(stream);
  script_ = Lib::ReadIntDoubleArray(stream);
  argi_ = StreamUtil2::ReadIntArray(stream);
}

}  // namespace merrow
