#pragma once

#include <functional>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace velmo {

// Hands a text, a link and perhaps a screenshot to the device's share chooser. For the main thread only.
class SNSShareUtil {
 public:
  // Runs when the capture has finished, before the chooser opens. It may be empty.
  using OnCaptureCompleted = std::function<void()>;

  SNSShareUtil() = delete;

  // The text is translated, and its "<br>" become line feeds.
  static void ShareText(const String& text, const String& url);
  static void ShareScreenshot2(const String& text, const String& url, OnCaptureCompleted method = nullptr);
  // Withdrawn: it shares nothing, and only calls `method` after a while.
  static void ShareScreenshot(const String& text, const String& url, OnCaptureCompleted method = nullptr);
  // Shares exactly what it is given. With an image, it waits frame by frame until the file is there.
  static void Share(const String& text, const String& url, const String& imagePath);

  // One capture of the whole canvas.
  static Array<String> GetCaptureTables();
};

}  // namespace velmo
