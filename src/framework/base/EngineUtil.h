#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace velmo {

class Texture;

// The operations whose place or name depends on the version of the engine, the layer that draws and runs the frames.
class EngineUtil {
 public:
  static constexpr String kEngineVersion = u"7000.0.0";

  EngineUtil() = delete;

  // Whether the engine is at least that dotted version. Only the parts that both have are compared.
  static bool CheckEngineVersion(const String& version);
  static bool IsAtLeast(const String& engineVersion, const String& version);

  // Saves the next picture that is painted, as PNG.
  static void CaptureScreenshot(const String& path);
  static Bytes EncodeToPNG(Texture& texture);
  // False, with the texture unchanged, for a damaged picture.
  static bool LoadImage(Texture& texture, const Bytes& data);
  static bool Resize(Texture& texture, int width, int height);

  // There is no collected heap.
  static int64_t GetManagedHeapSize() { return 0; }
  static int64_t GetManagedUsedSize() { return 0; }

  // Build settings, which live in the package "Editor". Where nobody has registered it, each of these throws.
  static String bundleIdentifier();
  static void SetBundleIdentifier(const String& identifier);
  static bool showEngineSplashScreen();
  static void SetShowEngineSplashScreen(bool show);
  static void SetiPhoneBundleIdentifier(const String& identifier);
  static String AndroidBundleIdentifier();
  static void SetScriptingBackend(int targetGroup, int scriptingImplementation);
  static void SetAndroidArchitecture(int architecture);
  static void SwitchActiveBuildTarget(int buildTarget);
  static void SetiPhoneTargetOSVersion(int targetGroup, int osVersion);
  static bool SetArchitecture(int targetGroup, int architecture);
};

}  // namespace velmo
