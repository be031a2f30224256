/*
 * Carries out engine operations through ReflectionUtil, choosing the class, member name and
 * argument list by engine version. The choice rests on three version checks that go through
 * CheckEngineVersion, which compares kEngineVersion with a threshold and remembers the answer.
 * Screenshot and texture operations first call RegisterEngine, so that the names they invoke lead
 * to the C++ implementations here. The build settings only pass values on to classes named under
 * "Editor", which are not registered here. A getter and its setter must branch on the same check,
 * or they would reach different properties.
 */
#include "framework/base/EngineUtil.h"

#include <algorithm>
#include <mutex>

#include "framework/base/JInteger.h"
#include "framework/base/Log.h"
#include "framework/base/ReflectionUtil.h"
#include "framework/graphics/Texture.h"
#include "platform/Files.h"
#include "platform/Gpu.h"
#include "platform/ImageCodec.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace velmo {
namespace {

constexpr String kApplicationClass = u"Engine.Application";
constexpr String kScreenCaptureClass = u"Engine.ScreenCapture";
constexpr String kPlayerSettings = u"Editor.PlayerSettings";
constexpr String kSplashScreenSettings = u"Editor.PlayerSettings.SplashScreen";
constexpr String kAndroidSettings = u"Editor.PlayerSettings.Android";
constexpr String kIPhoneSettings = u"Editor.PlayerSettings.iOS";
constexpr String kBuildSettings = u"Editor.BuildSettings";

// The editor's numbers for build targets, and for the groups that they belong to.
constexpr int kIPhoneTarget = 9, kAndroidTarget = 13, kConsoleTarget = 38;
// SwitchActiveBuildTarget passes kNoGroup for a target that its table does not list.
constexpr int kIPhoneGroup = 4, kAndroidGroup = 7, kConsoleGroup = 27, kNoGroup = -1;
constexpr int kIPhoneOs7 = 24;

bool HasSettingsByGroup() { return EngineUtil::CheckEngineVersion(u"5.6.4"); }
bool HasSeparateModules() { return EngineUtil::CheckEngineVersion(u"2018.1.0"); }
bool HasReinitialize() { return EngineUtil::CheckEngineVersion(u"2021.3.11"); }

// The leading numbers of a text such as "2021.3.11b2".
Array<String> VersionParts(const String& version) {
  const String trimmed = version.Trim();
  // Cuts at the first character that is neither a dot nor a digit: "2021.3.11b2" becomes
  // "2021.3.11" and then the parts 2021, 3 and 11. Without the cut, the last part "11b2" would go
  // to the number parser.
  const auto* end = std::ranges::find_if_not(trimmed, [](char16_t c) { return c == u'.' || (c >= u'0' && c <= u'9'); });
  return trimmed.Substring(0, static_cast<int>(end - trimmed.begin())).Split(u'.');
}

void SaveScreen(const String& path) {
  const PixelSize size = Window::Current().ScreenSize();
  Bitmap bitmap{size.width, size.height, {}};
  for (const GpuColor& pixel : Gpu::Current().ReadPixels({0, 0, size.width, size.height})) {
    // Alpha is always written as fully opaque, whatever the screen buffer holds there, so the
    // saved picture has no see-through areas.
    bitmap.rgba.insert(bitmap.rgba.end(), {pixel.r, pixel.g, pixel.b, UINT8_MAX});
  }
  Files::Write(path.ToUtf8(), ImageCodec::EncodePng(bitmap));
}

// The engine's classes, as they are reached by name.
struct ScreenCaptureClass {
  static void CaptureScreenshot(const String& path) {
    // The outer lambda copies the path because it runs after this call has returned. The inner one
    // may capture by reference, since CallPlatform runs it at once. Standard exceptions from
    // reading, encoding or writing become an IOException.
    Platform::Current().AfterNextPaint([path] { CallPlatform<IOException>([&] { SaveScreen(path); }); });
  }
};

struct ImageConversionClass {
  static Bytes EncodeToPNG(const Ref<Texture>& texture) { return texture->EncodeToPNG(); }

  // Only a FormatException counts as a damaged picture and gives false. Other failures pass
  // through to the caller.
  static bool LoadImage(const Ref<Texture>& texture, const Bytes& data) {
    try {
      texture->LoadImage(data);
      return true;
    } catch (const FormatException& error) {
      Log::Info(error);
      return false;
    }
  }
};

// Must run before the first Invoke on these classes. Later calls cost only the flag check, and
// threads that arrive during the first registration wait for it. Only the newer names are
// registered, which are the ones that kEngineVersion selects.
void RegisterEngine() {
  static std::once_flag once;
  std::call_once(once, [] {
    ReflectionUtil::Register<ScreenCaptureClass>(ReflectionUtil::kEngineCorePackage, kScreenCaptureClass)
        .AddMethod(u"CaptureScreenshot", &ScreenCaptureClass::CaptureScreenshot);
    ReflectionUtil::Register<Texture>(ReflectionUtil::kEngineCorePackage, u"Engine.Texture")
        .AddMethod(u"Reinitialize", &Texture::Resize);
    ClassInfo& conversion = ReflectionUtil::Register<ImageConversionClass>(ReflectionUtil::kImageConversionPackage,
                                                                           ReflectionUtil::kImageConversionClass);
    conversion.AddMethod(u"EncodeToPNG", &ImageConversionClass::EncodeToPNG);
    conversion.AddMethod(u"LoadImage", &ImageConversionClass::LoadImage);
  });
}

}  // namespace

bool EngineUtil::CheckEngineVersion(const String& version) {
  static std::mutex cacheLock;
  static Dictionary<String, bool> cache;
  // Held from the lookup to the insertion, so that two threads cannot both miss and add the same
  // version. IsAtLeast does not take this lock, so calling it here cannot deadlock.
  std::lock_guard lock(cacheLock);
  if (const bool* answer = cache.Find(version)) return *answer;
  return cache.Add(version, IsAtLeast(kEngineVersion, version));
}

// The first differing part decides, and parts compare as numbers: 5.10 is at least 5.6 because 10
// - 6 is positive, though as text "10" sorts before "6". If the shared parts are equal the answer
// is true, so "5.6" also counts as at least "5.6.4".
bool EngineUtil::IsAtLeast(const String& engineVersion, const String& version) {
  const Array<String> have = VersionParts(engineVersion);
  const Array<String> want = VersionParts(version);
  for (int i = 0; i < std::min(have.Length(), want.Length()); ++i) {
    const int difference = JInteger::ParseInt(have[i]) - JInteger::ParseInt(want[i]);
    if (difference != 0) return difference > 0;
  }
  return true;
}

void EngineUtil::CaptureScreenshot(const String& path) {
  RegisterEngine();
  const String& owner = HasSeparateModules() ? kScreenCaptureClass : kApplicationClass;
  Log::Info(Concat(u"[EngineUtil.CaptureScreenshot] ", owner));
  ReflectionUtil::Invoke(owner, u"CaptureScreenshot", {path});
}

Bytes EngineUtil::EncodeToPNG(Texture& texture) {
  RegisterEngine();
  if (!HasSeparateModules()) return ReflectionUtil::Invoke<Bytes>(texture, u"EncodeToPNG");
  // The newer interface is a static method that takes the texture as its first argument. The older
  // one is a method of the texture itself. LoadImage splits in the same way.
  return ReflectionUtil::Invoke<Bytes>(ReflectionUtil::kImageConversionClass, u"EncodeToPNG", {Ref(&texture)});
}

bool EngineUtil::LoadImage(Texture& texture, const Bytes& data) {
  RegisterEngine();
  if (!HasSeparateModules()) return ReflectionUtil::Invoke<bool>(texture, u"LoadImage", {data});
  return ReflectionUtil::Invoke<bool>(ReflectionUtil::kImageConversionClass, u"LoadImage", {Ref(&texture), data});
}

bool EngineUtil::Resize(Texture& texture, int width, int height) {
  RegisterEngine();
  ReflectionUtil::Invoke(texture, HasReinitialize() ? String(u"Reinitialize") : String(u"Resize"), {width, height});
  // Success is read back from the texture and not from the invoked method, whose result is
  // ignored.
  return texture.Width() == width && texture.Height() == height;
}

String EngineUtil::bundleIdentifier() {
  if (!HasSettingsByGroup()) return ReflectionUtil::GetValue<String>(kPlayerSettings, u"bundleIdentifier");
  return ReflectionUtil::GetValue<String>(kPlayerSettings, u"applicationIdentifier");
}

void EngineUtil::SetBundleIdentifier(const String& identifier) {
  if (!HasSettingsByGroup()) return ReflectionUtil::SetValue(kPlayerSettings, u"bundleIdentifier", identifier);
  ReflectionUtil::SetValue(kPlayerSettings, u"applicationIdentifier", identifier);
}

bool EngineUtil::showEngineSplashScreen() {
  if (!HasSettingsByGroup()) return ReflectionUtil::GetValue<bool>(kPlayerSettings, u"showEngineSplashScreen");
  return ReflectionUtil::GetValue<bool>(kSplashScreenSettings, u"show");
}

void EngineUtil::SetShowEngineSplashScreen(bool show) {
  if (!HasSettingsByGroup()) return ReflectionUtil::SetValue(kPlayerSettings, u"showEngineSplashScreen", show);
  ReflectionUtil::SetValue(kSplashScreenSettings, u"show", show);
}

// The newer interface keeps identifiers by target group, so the iPhone group goes along as the
// first argument. The older one has a property for iPhone alone.
void EngineUtil::SetiPhoneBundleIdentifier(const String& identifier) {
  if (!HasSettingsByGroup()) return ReflectionUtil::SetValue(kPlayerSettings, u"iPhoneBundleIdentifier", identifier);
  ReflectionUtil::Invoke(kPlayerSettings, u"SetIdentifier", {kIPhoneGroup, identifier});
}

String EngineUtil::AndroidBundleIdentifier() {
  // The older interface is asked for no Android identifier of its own, so the general one is the
  // answer.
  if (!HasSettingsByGroup()) return bundleIdentifier();
  return ReflectionUtil::Invoke<String>(kPlayerSettings, u"GetIdentifier", {kAndroidGroup});
}

void EngineUtil::SetScriptingBackend(int targetGroup, int scriptingImplementation) {
  if (HasSettingsByGroup()) {
    ReflectionUtil::Invoke(kPlayerSettings, u"SetScriptingBackend", {targetGroup, scriptingImplementation});
  } else {
    // The order differs from the call above: here the value comes before the group, and the
    // setting is chosen by its name.
    ReflectionUtil::Invoke(kPlayerSettings, u"SetInt", {u"ScriptingBackend", scriptingImplementation, targetGroup});
  }
}

void EngineUtil::SetAndroidArchitecture(int architecture) {
  // Below 2018.1.0 the request is dropped without an error.
  if (HasSeparateModules()) ReflectionUtil::SetValue(kAndroidSettings, u"architectures", architecture);
}

void EngineUtil::SwitchActiveBuildTarget(int buildTarget) {
  if (!HasSettingsByGroup()) return ReflectionUtil::Invoke(kBuildSettings, u"SwitchActiveBuildTarget", {buildTarget});
  static const Dictionary<int, int> kGroups{
      {kConsoleTarget, kConsoleGroup}, {kAndroidTarget, kAndroidGroup}, {kIPhoneTarget, kIPhoneGroup}};
  // The newer method wants the group ahead of the target. Target 13 is sent as {7, 13}, and an
  // unlisted target such as 5 as {-1, 5}.
  ReflectionUtil::Invoke(kBuildSettings, u"SwitchActiveBuildTarget",
                         {kGroups.GetOrDefault(buildTarget, kNoGroup), buildTarget});
}

void EngineUtil::SetiPhoneTargetOSVersion(int /*targetGroup*/, int osVersion) {
  if (!HasSettingsByGroup()) return ReflectionUtil::SetValue(kIPhoneSettings, u"osVersion", osVersion);
  // The newer property is a text, and only two values come out of here: 24 gives "7.0" and any
  // other number gives "8.0".
  ReflectionUtil::SetValue(kIPhoneSettings, u"osVersionText", osVersion == kIPhoneOs7 ? u"7.0" : u"8.0");
}

bool EngineUtil::SetArchitecture(int targetGroup, int architecture) {
  if (!HasSettingsByGroup()) return false;
  ReflectionUtil::Invoke(kPlayerSettings, u"SetArchitecture", {targetGroup, architecture});
  // True means that the call was made and did not throw. False means that nothing was changed.
  return true;
}

}  // namespace velmo
