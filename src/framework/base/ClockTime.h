#pragma once

#include <cstdint>

namespace velmo {

// The game's clock, in milliseconds since 1970 UTC. It is the device's until it is set from the server; then it runs on
// from that value, whatever is done to the device's. Usable from any thread.
class ClockTime {
 public:
  ClockTime() = delete;

  static int64_t GetTime();
  // `precision` is the pause between advances, in milliseconds.
  static void SetTime(int64_t time, int precision);
  // Asks the server again in the background, if our own counter keeps the time.
  static void UpdateServerTime();
  // False once the server has said that it has no time page.
  static bool IsServerConnection();
  // Stops the counter.
  static void Destroy();
};

}  // namespace velmo
