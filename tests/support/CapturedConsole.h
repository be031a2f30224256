#pragma once

#include <memory>
#include <string_view>

#include "framework/base/List.h"
#include "framework/base/String.h"
#include "platform/Device.h"

namespace velmo {

/// Keeps what is written to the debug console, for as long as it lives; the machine's own console comes back after.
class CapturedConsole {
 public:
  CapturedConsole() {
    auto console = std::make_unique<Console>();
    lines_ = &console->lines;
    Device::Install(std::move(console));
  }
  CapturedConsole(const CapturedConsole&) = delete;
  CapturedConsole& operator=(const CapturedConsole&) = delete;
  ~CapturedConsole() { Device::Install(nullptr); }

  const List<String>& Lines() const { return *lines_; }

 private:
  struct Console : Device {
    void WriteDebug(std::string_view message) override { lines.Add(String::FromUtf8(message)); }
    List<String> lines;
  };

  const List<String>* lines_;
};

}  // namespace velmo
