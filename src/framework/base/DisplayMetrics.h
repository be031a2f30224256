#pragma once

#include <atomic>

#include "framework/base/Ref.h"

namespace velmo {

// The display's figures as of the last Update, which the shell calls about once a second on the main thread.
// Any thread may read them.
class DisplayMetrics : public Object {
 public:
  DisplayMetrics() { Current(); }

  static void Update();

  // 1 at 160 dots per inch.
  static float Density() { return Current().density; }
  static int DensityDPI() { return Current().densityDpi; }
  static float ScaledDensity() { return Current().scaledDensity; }
  static float XDPI() { return Current().xDpi; }
  static float YDPI() { return Current().yDpi; }
  // At the rendering resolution.
  static int WidthPixels() { return Current().widthPixels; }
  static int HeightPixels() { return Current().heightPixels; }

  static void SetDensity(float value) { Current().density = value; }
  static void SetDensityDPI(int value) { Current().densityDpi = value; }
  static void SetScaledDensity(float value) { Current().scaledDensity = value; }
  static void SetXDPI(float value) { Current().xDpi = value; }
  static void SetYDPI(float value) { Current().yDpi = value; }
  static void SetWidthPixels(int value) { Current().widthPixels = value; }
  static void SetHeightPixels(int value) { Current().heightPixels = value; }

 private:
  struct Figures {
    std::atomic<float> density;
    std::atomic<int> densityDpi;
    std::atomic<float> scaledDensity;
    std::atomic<float> xDpi;
    std::atomic<float> yDpi;
    std::atomic<int> widthPixels;
    std::atomic<int> heightPixels;
  };

  // The first use runs Update.
  static Figures& Current();
  static void Measure(Figures& figures);
  static void MeasureDevice(Figures& figures);
};

}  // namespace velmo
