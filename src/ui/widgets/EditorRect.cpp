/*
 * Stores a rectangle as four ints in the order x, y, width, height, and reads them back in that
 * order.
 */
#include "ui/widgets/EditorRect.h"

#include "framework/data/StreamUtil.h"
#include "park/util/Merrow.h"

namespace merrow::editor {

void Rect::Serialize(OutputStream& out) const {
  for (int value : {x, y, width, height}) StreamUtil::WriteInt(out, value);
}

void Rect::Deserialize(InputStream& in) {
  for (int* value : {&x, &y, &width, &height}) *value = StreamUtil::ReadInt(in);
}

}  // namespace merrow::editor
