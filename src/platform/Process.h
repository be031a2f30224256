#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmo {

/// Another program, started without a shell and with its standard output captured. It is ended with this object.
class Process {
 public:
  /// `arguments[0]` is the program's path. Null when it cannot be started.
  static std::shared_ptr<Process> Start(const std::vector<std::string>& arguments);

  Process(const Process&) = delete;
  ~Process();

  /// Waits until the program has closed its output and ended.
  std::vector<uint8_t> ReadToEnd();
  /// These two may be called from any thread.
  bool IsRunning();
  void Kill();

 private:
  Process(int id, int output) : id_(id), output_(output) {}

  bool Reap(int options);

  std::mutex mutex_;
  /// 0 once the program has ended, since the system may then give the number to another.
  int id_;
  int output_;
};

}  // namespace velmo
