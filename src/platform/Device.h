#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// What the machine says about itself, and its services to a process. Usable from any thread.
// A test overrides the answers that it cares about.
class Device {
 public:
  // Bytes of the process's heap.
  struct Memory {
    int64_t free;
    int64_t total;
  };
  // How fine the display is. Density 1 stands for 160 dots per inch.
  struct DisplayDensity {
    float density = 1;
    int densityDpi = 160;
    float scaledDensity = 1;
    float xDpi = 160;
    float yDpi = 160;
  };
  enum class ThreadPriority { Normal, Highest, Lowest };

  virtual ~Device() = default;

  static Device& Current();
  // Null brings the real machine back.
  static void Install(std::unique_ptr<Device> device);

  virtual std::string Model() const;
  // The name that its owner has given the machine.
  virtual std::string Name() const;
  virtual int ProcessorCount() const;
  virtual std::optional<Memory> HeapMemory() const;
  virtual DisplayDensity Density() const { return {}; }

  // Writes one message, in UTF-8, to the debug output. Messages of different threads do not mix.
  virtual void WriteDebug(std::string_view message);
  // The system's number for the calling thread.
  static int CurrentThreadId();
  // A wish: without privileges a thread can be made less urgent, but not more.
  virtual void SetThreadPriority(int threadId, ThreadPriority priority);
  // Ends the process at once.
  virtual void Exit(int status);
};

}  // namespace velmo
