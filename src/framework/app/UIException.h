#pragma once

#include "framework/base/Exception.h"

namespace velmo {

// A failure of the user interface. Error reports append its status.
class UIException : public Exception {
 public:
  static constexpr int UNDEFINED = 0;
  static constexpr int ILLEGAL_STATE = 1;
  static constexpr int NO_RESOURCES = 2;
  static constexpr int BUSY_RESOURCE = 3;
  static constexpr int UNSUPPORTED_FORMAT = 4;

  // No status is ever recorded.
  int GetStatus() const { return -1; }
};

}  // namespace velmo
