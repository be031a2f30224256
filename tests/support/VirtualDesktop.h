#pragma once

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace velmo {

// An X server of the test's own, on which real windows open for as long as it lives.
class VirtualDesktop {
 public:
  VirtualDesktop() : server_(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1400x900x24 2>/dev/null", "r")) {
    int display = 0;
    if (!server_ || std::fscanf(server_, "%d %d", &pid_, &display) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), /*replace=*/1);
    setenv("SDL_VIDEODRIVER", "x11", /*replace=*/1);
  }
  VirtualDesktop(const VirtualDesktop&) = delete;
  ~VirtualDesktop() {
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
    kill(pid_, SIGTERM);
    pclose(server_);
  }

  // Runs xdotool commands, in which %1 is the window with that title.
  static bool Do(const std::string& title, const std::string& commands) {
    return std::system(("xdotool search --sync --name '" + title + "' " + commands).c_str()) == 0;
  }

 private:
  FILE* server_;
  int pid_ = 0;
};

}  // namespace velmo
