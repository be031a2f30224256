#pragma once

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "support/TimeLimit.h"

namespace velmo {

// An X server of the test's own, on which real windows open for as long as it lives.
class VirtualDesktop {
 public:
  VirtualDesktop() : server_(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1400x1400x24 2>/dev/null", "r")) {
    if (!server_) throw std::runtime_error("Xvfb did not start");
    // The shell writes its number, which the server takes over, and the server writes its display once it listens.
    const std::string started = ReadWithin(kCommandSeconds);
    int display = 0;
    const bool listening = std::sscanf(started.c_str(), "%d %d", &pid_, &display) == 2;
    if (!listening) {
      if (pid_ > 0) kill(pid_, SIGKILL);
      pclose(server_);
      throw std::runtime_error("Xvfb did not start in time");
    }
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), /*replace=*/1);
    setenv("SDL_VIDEODRIVER", "x11", /*replace=*/1);
  }
  VirtualDesktop(const VirtualDesktop&) = delete;
  ~VirtualDesktop() {
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
    if (pid_ > 0) kill(pid_, SIGTERM);
    pclose(server_);
  }

  // Runs xdotool commands, in which %1 is the window with that title. False when they fail, or when the window does
  // not turn up within the limit.
  static bool Do(const std::string& title, const std::string& commands) {
    const std::string line = "xdotool search --sync --name '" + title + "' " + commands;
    return std::system(WithTimeLimit(line, kCommandLimitSeconds).c_str()) == 0;
  }

  // Shorter than the wait for a frame's condition, so that the test sees a hung command fail.
  static constexpr int kCommandLimitSeconds = 15;

 private:
  // What the server's output holds once it has given two lines, or has ended, or the time is up.
  std::string ReadWithin(int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::string text;
    pollfd output{fileno(server_), POLLIN, 0};
    while (std::ranges::count(text, '\n') < 2) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || poll(&output, 1, static_cast<int>(left.count())) != 1) break;
      char block[64];
      const ssize_t got = read(output.fd, block, sizeof block);
      if (got <= 0) break;
      text.append(block, static_cast<size_t>(got));
    }
    return text;
  }

  FILE* server_;
  int pid_ = 0;
};

}  // namespace velmo
