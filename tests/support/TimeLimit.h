#pragma once

#include <string>

namespace velmo {

// Every outside program that a test runs gets a time limit, so that one that hangs fails its test instead of stalling
// the whole run. It is sent SIGTERM at the limit, and SIGKILL a few seconds later if it is still there.
inline constexpr int kCommandSeconds = 60;
inline constexpr int kKillAfterSeconds = 5;

// `command`, a shell command line, run under the limit; the exit status of a program that was stopped is 124.
inline std::string WithTimeLimit(const std::string& command, int seconds = kCommandSeconds) {
  return "timeout --kill-after=" + std::to_string(kKillAfterSeconds) + " " + std::to_string(seconds) + " " + command;
}

}  // namespace velmo
