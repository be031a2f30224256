#pragma once

#include <cstdint>
#include <exception>

#include "framework/base/JThread.h"

// Small things that the application, the form manager and the canvas share.
namespace velmo {

class SurfaceBase;
class SurfaceManagerBase;

// The canvas's surface manager and its first surface, the game view. Null until the game has built them.
SurfaceManagerBase* FindSurfaceManager();
SurfaceBase* FindFirstSurface();

// For a short sleep whose caller has its own reason to stop: neither an interruption nor termination ends the thread.
void SleepThroughAbort(int64_t millis);

// On the main thread: waits up to `millis` for work queued for it (IApplication::RunOnUiThread), without running it,
// and answers whether some is queued.
bool WaitForQueuedWork(int64_t millis);
// From any thread: waits up to `millis` until another thread waits for work that it queued for the main thread, and
// answers whether one does. That thread gets no further until the main thread runs its queue.
bool WaitForAwaitedWork(int64_t millis);

void ShowShortToast(const String& text);

// Runs a step whose failure must not stop the caller, and reports that failure.
template <class Step>
void Survive(const char* where, Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    ReportSwallowed(where, error);
  }
}

// Once the application terminates, a sleep aborts its caller. On the main thread that ends only this step.
template <class Step>
void IgnoringAbort(Step&& step) {
  try {
    step();
  } catch (const ThreadAbort&) {
  }
}

}  // namespace velmo
