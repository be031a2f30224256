#pragma once

#include <functional>
#include <memory>

#include "framework/base/String.h"

namespace velmo {

class Process;

// The editor's stand-in for the device's dialogs: the program "DesktopDialogs" in the working folder.
class DesktopDialog {
 public:
  using OnClosed = std::function<void()>;

  DesktopDialog() = delete;

  // Runs the program with the arguments that are not null, the kind of window first, and waits for its answers; any of
  // them may be null. The result is null outside the editor, without the program, and for the kind "web", which is left
  // running. From any thread; `onClosed` is called on the main one.
  static Array<String> ShowDesktopDialog(OnClosed onClosed, const Array<String>& args);
  static Array<String> ShowDesktopDialog(const Array<String>& args) { return ShowDesktopDialog(nullptr, args); }

  // The program that was left running last, or null. Main thread.
  static std::shared_ptr<Process> LastProcess();
  // Ends every program that was left running. Main thread.
  static void EndProcesses();
};

}  // namespace velmo
