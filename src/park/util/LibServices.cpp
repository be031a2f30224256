/*
 * Builds the addresses that the game opens or fetches, and makes room by collecting garbage and
 * calling Unuse on the images of registered packs. Packs are registered first and visited later
 * through a list shared by the whole file. The script host sits in one file-wide string, which has
 * to be set before a script address is built. Store links are templates that are filled in and
 * handed to the browser.
 */
#include "framework/app/Canvas.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/services/Http.h"
#include "park/util/Lib.h"

namespace merrow {

namespace {

// Weak, so that no texture outlives the GPU.
List<WeakRef<ResourceManager>> lifeTimePacks;
// Null until SetHost runs, which GetScriptUrl takes as the sign that no host was given. Afterwards
// it ends in a slash.
constinit String serverAddress;

String PlatformWord() {
  const ConstArray<String, 3> kByAppliType = {u"docomo", u"softbank", u"android"};
  return IListExtension::GetValueOrDefault(kByAppliType, Config::APPLI_TYPE, u"");
}

}  // namespace

// The caller builds the message before DEBUG is tested, so a Concat in the argument costs its time
// even when nothing is printed.
void Lib::Log(const String& str) {
  if (Config::DEBUG) velmo::Log::Println(str);
}

// Blocks the calling thread for about 100 ms, roughly three frames at 30 a second.
void Lib::Gc() {
  constexpr int kPauseMillis = 100;
  JSystem::Gc();
  JThread::Yield();
  try {
    JThread::Sleep(kPauseMillis);
  } catch (const ThreadInterruptedException&) {
    // A shorter pause does no harm.
  }
  JThread::Yield();
}

void Lib::AddLifeImage(ResourceManager& res) { lifeTimePacks.Add(&res); }

void Lib::AllUnuseImage() {
  for (const WeakRef<ResourceManager>& pack : lifeTimePacks) {
    // A pack that has died leaves a null entry in the list, and a live one may have no images.
    // Both end as a null array, for which the loop relies on CountOf giving zero.
    const Array<Ref<Image>> images = pack ? pack->img : nullptr;
    for (int i = IListExtension::CountOf(images) - 1; i >= 0; --i) {
      if (!images[i]) continue;
      images[i]->Unuse();
      Log(Concat(u"unuse ", images[i]->GetName()));
    }
  }
}

String Lib::GetStoreLink(const String& destPackageName, const String& srcPackageName, const String& referrerName) {
  // Keeps what follows the last dot: com.example.farm gives farm. Without a dot LastIndexOf gives
  // -1, so the whole name is kept.
  const String source = srcPackageName.Substring(srcPackageName.LastIndexOf(u'.') + 1);
  // The campaign text is already percent-encoded, %3D for = and %26 for &, so that the store
  // receives it as one referrer value. The source and referrer names go in as they are.
  return StringUtil::Replace(
      Concat(u"market://details?id=<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D", source,
             u"_", referrerName, u"%26utm_campaign%3Dbanner"),
      destPackageName);
}

void Lib::OpenGooglePlayBrowser(const String& destPackageName, const String& srcPackageName,
                                const String& referrerName) {
  Canvas::OpenBrowser(GetStoreLink(destPackageName, srcPackageName, referrerName));
}

void Lib::OpenAmazonStoreBrowser(const String& destPackageName, const String& /*srcPackageName*/,
                                 const String& /*referrerName*/) {
  Canvas::OpenBrowser(StringUtil::Replace(u"amzn://apps/android?p=<0>", destPackageName));
}

// The scheme is added here, so the host comes without one. A trailing slash is added only if
// missing, so GetScriptUrl can append to the address directly.
void Lib::SetHost(const String& host) { serverAddress = Concat(u"http://", host, host.EndsWith(u"/") ? "" : "/"); }

// With APPLI_TYPE 2, PID 151 and list.php, the part after the host is android/gm151/cgi/list.php.
String Lib::GetScriptUrl(const String& cgi) {
  if (serverAddress.IsNull()) throw InvalidOperationException(u"No host is set.");
  return Concat(serverAddress, PlatformWord(), u"/gm", Config::PID, u"/cgi/", cgi);
}

Bytes Lib::ConnectPHP(const String& cgi) { return Http::Connect(GetScriptUrl(cgi), Bytes(), false); }

}  // namespace merrow
