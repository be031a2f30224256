#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "platform/Plugin.h"

// How the classes of the bridge reach the plug-in.
namespace velmo::bridge {

inline bool OnAndroid() { return Config::IsAndroidDevice(); }

// Runs `step(plugin)` on the main thread and waits for its answer. Its failure is thrown in the caller, and written to
// the log first when the caller is the main thread itself.
template <class Step>
auto Call(Step step) {
  const auto run = [&] { return CallPlatform([&] { return step(Plugin::Current()); }); };
  if (!IApplication::CheckUiThread()) return IApplication::RunOnUiThread(run);
  try {
    return run();
  } catch (const Exception& error) {
    if (Config::PRINT) Log::Info(u"RunOnUiThread:", error);
    throw;
  }
}

// The same on Android. Elsewhere the answer is the fallback.
template <class Result, class Step>
Result Ask(Result fallback, Step step) {
  if (!OnAndroid()) return fallback;
  return Call(step);
}

template <class Step>
void Tell(Step step) {
  if (OnAndroid()) Call(step);
}

inline String FromPlugin(const Plugin::Text& text) { return text ? String::FromUtf8(*text) : nullptr; }
inline Bytes FromPlugin(const std::optional<Plugin::Bytes>& bytes) { return bytes ? Bytes::From(*bytes) : nullptr; }

inline Array<String> FromPlugin(const std::vector<std::string>& texts) {
  List<String> converted;
  for (const std::string& text : texts) converted.Add(String::FromUtf8(text));
  return converted.ToArray();
}

inline Plugin::Text ToPlugin(const String& text) { return text.IsNull() ? Plugin::Text() : text.ToUtf8(); }
// Null counts as empty.
inline std::u16string Units(const String& text) { return std::u16string(text.View()); }

// From the window's pixels to those of the rendering resolution.
inline int ToRenderPixels(int devicePixels) {
  return ToWholeInt(static_cast<float>(devicePixels) * IApplication::GetResolutionScaleRatio() / 100);
}

}  // namespace velmo::bridge
