#pragma once

#include "framework/base/Exception.h"

namespace velmo {

// A failed connection that knows no status of its own. Support code catches it and reads the status.
class ConnectionException : public Exception {
 public:
  using Exception::Exception;
  int GetStatus() const { return -1; }
};

}  // namespace velmo
