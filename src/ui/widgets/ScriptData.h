#pragma once

#include "ui/widgets/EditorScript.h"

namespace velmo {
class ResourceManager;
}

namespace merrow::editor {

// A sheet that the objects of a scene can show.
struct SebAnimData {
  enum class LayerId { NONE = -1, HEAD, BODY, FOOT, MAX };
  static constexpr LayerId DefaultLayerNum[] = {LayerId::HEAD, LayerId::BODY, LayerId::FOOT};

  Ref<ResourceManager> Res;
  int SebId = 0;
  bool IsFlip = false;
};

// A way for an object to behave during a step. It takes designated initialisers, in this order.
struct ScriptTypeData {
  enum class MOVE_TYPE { BySpeed, OverFrames, OverFramesSmoothly };

  bool IsVisible = true;
  SEB_ID SebAnimId = SEB_ID::NONE;   // Seen from the front,
  SEB_ID SebAnimIdU = SEB_ID::NONE;  // and from behind.
  // The step lasts until the sheet has played this often; without the wait, once.
  bool IsWaitSebLoop = false;
  int MaxSebLoopNumForWait = 1;

  bool IsMove = false;
  MOVE_TYPE MoveType = MOVE_TYPE::BySpeed;
  float MoveSpeed = 0;  // Pixels a frame.
  int MaxFrame = 0;

  // Swinging keeps the object busy even when both radii are 0.
  int SpinNum = 1;
  int SpinFrameNum = 20;
  int SpinRadiusX = 0, SpinRadiusY = 0;

  // The speech balloon.
  bool IsShowFukidashi = false;
  int FrameNumFukidashi = 20;
  int FukidashiPlusX = 0, FukidashiPlusY = 0;
};

// The sheets and behaviours that scripts refer to. It starts empty.
struct ScriptData {
  static ScriptData& GetInstance() {
    static ScriptData instance;
    return instance;
  }

  Dictionary<SEB_ID, editor::SebAnimData> SebAnimData;
  Dictionary<TYPE_ID, editor::ScriptTypeData> ScriptTypeData;
};

}  // namespace merrow::editor
