/*
 * Looks up the canvas's surfaces with null for whatever is not there yet, and wraps a thread's
 * sleep and the plugin's toast.
 */
#include "framework/app/ShellSupport.h"

#include "framework/app/Canvas.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/JThread.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {

SurfaceManagerBase* FindSurfaceManager() {
  const Canvas* canvas = Canvas::TryGetInstance();
  return canvas ? canvas->GetSurfaceManager() : nullptr;
}

SurfaceBase* FindFirstSurface() {
  SurfaceManagerBase* surfaces = FindSurfaceManager();
  return surfaces && !surfaces->GetSurfaceList().IsEmpty() ? surfaces->GetSurfaceList().First().Get() : nullptr;
}

// Either exception merely cuts the sleep short, and the caller is not told, so it must test its
// own reason to stop afterwards.
void SleepThroughAbort(int64_t millis) {
  try {
    JThread::Sleep(millis);
  } catch (const ThreadInterruptedException&) {
  } catch (const ThreadAbort&) {
  }
}

void ShowShortToast(const String& text) {
  constexpr int kShort = 0;
  VelmoPlugin::ShowToast(text, kShort);
}

}  // namespace velmo
