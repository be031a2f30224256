#pragma once

namespace merrow {

// How a ready-made dialog was answered.
struct OnClosedDialog {
  enum class RESULT_ID { NONE = -1, YES, NO, MAX };

  RESULT_ID ResultId = RESULT_ID::NONE;
  int Uid = -1;
};

}  // namespace merrow
