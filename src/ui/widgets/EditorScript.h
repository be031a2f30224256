#pragma once

#include "park/util/Merrow.h"

namespace merrow::editor {

// The side of the canvas from which a position is measured, and of a picture at which it is held.
enum class HorizontalAlignment { NONE = -1, LEFT, CENTER, RIGHT };
enum class VerticalAlignment { NONE = -1, TOP, MIDDLE, BOTTOM };

// The ids under which a screen registers its behaviours and sheets with ScriptData.
enum class TYPE_ID { NONE = -1, MAX };
enum class SEB_ID { NONE = -1, MAX };

// What one object of a scene does during one step.
struct Script {
  TYPE_ID ScriptTypeId = TYPE_ID::NONE;
  float PosX = 0, PosY = 0;  // Where it is to go.
  String Text;               // For its balloon.
  // NONE measures from the left or the top, and leaves the object's picture held as it was.
  editor::HorizontalAlignment HorizontalAlignment = editor::HorizontalAlignment::NONE;
  editor::VerticalAlignment VerticalAlignment = editor::VerticalAlignment::NONE;
  bool IsFlipX = false;  // It faces left.
};

// The timing of one step.
struct ScriptEvent {
  static constexpr int kNoJump = -1;

  int WaitFrame = 0;  // It lasts at least this long.
  bool IsWaitForClick = false;
  int EventId = -1;          // Its label.
  int EventIdEnd = kNoJump;  // The label of the step that follows it.
};

}  // namespace merrow::editor
