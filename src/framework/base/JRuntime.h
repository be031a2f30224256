#pragma once

#include <cstdint>

namespace velmo {

// The running process.
class JRuntime {
 public:
  static JRuntime& GetRuntime();

  void Exit(int status);
  // In bytes.
  int64_t FreeMemory();
  int64_t TotalMemory();
  // Memory is released with its last Ref, so there is never any to reclaim.
  void Gc() {}

 private:
  JRuntime() = default;
};

}  // namespace velmo
