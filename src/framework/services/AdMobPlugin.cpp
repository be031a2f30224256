/*
 * Passes banner and interstitial requests to the plug-in through Ask and Tell, which run a step on
 * the main thread and wait for it. Away from Android the step is skipped and the fallback comes
 * back, so creation yields a null handle. The other calls accept a null handle: they do nothing,
 * or report false or the None state.
 */
#include "framework/services/AdMobPlugin.h"

#include "framework/base/Log.h"
#include "framework/base/Regex.h"
#include "framework/services/Bridge.h"
#include "framework/services/InterstitialAd.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"

namespace velmo {

using namespace bridge;

String AdMobPlugin::ResolveUnitId(const String& unit) {
  if (unit.IsNull() || !unit.Contains(u'@')) return unit;
  // In English, "@ja a1 @en b2" gives "b2": the id ends at white space or at the next @.
  return Regex(Concat(Language::Japanese() ? "@ja" : "@en", u"\\s+([^\\s@]+)")).Match(unit).Group(1);
}

AdMobPlugin::Banner AdMobPlugin::CreateAdMobView(int adSize, const String& adUnitId, int location) {
  if (Config::PRINT) Log::Info(Concat(u"AdMobPlugin CreateAdMobView(", adUnitId, u')'));
  // Stored before Ask, so the size is remembered even where no banner is made.
  AdSize = adSize;
  return Ask<Banner>(nullptr, [&](Plugin& plugin) {
    // The canvas makes the banner again when the screen no longer has this height.
    VelmoPlugin::SetParam(u"ADMOB_SCREEN_HEIGHT", Concat(Window::Current().Height()));
    return plugin.CreateAdMobView(adSize, adUnitId.ToUtf8(), Config::FULLSCREEN, location);
  });
}

void AdMobPlugin::RemoveAdMobView(const Banner& banner) {
  // The plug-in's call takes no handle; the banner only decides whether it is made.
  if (banner) Tell(std::mem_fn(&Plugin::RemoveAdMobView));
}

void AdMobPlugin::Start(const Banner& banner) {
  if (banner) Tell([&](Plugin&) { banner->Start(); });
}

bool AdMobPlugin::IsStart(const Banner& banner) {
  return banner && Ask(false, [&](Plugin&) { return banner->IsStart(); });
}

bool AdMobPlugin::IsLoad(const Banner& banner) {
  return banner && Ask(false, [&](Plugin&) { return banner->IsLoad(); });
}

AdMobPlugin::Interstitial AdMobPlugin::LoadInterstitialAd(const String& adUnitId) {
  try {
    return Ask<Interstitial>(nullptr, [&](Plugin& plugin) { return plugin.StartInterstitialAd(adUnitId.ToUtf8()); });
  } catch (const Exception&) {
    // A failed start looks like no advertisement, and GetInterstitialAdState reports None for it.
    return nullptr;
  }
}

int AdMobPlugin::GetInterstitialAdState(const Interstitial& ad) {
  constexpr int kNone = Ordinal(InterstitialAd::State::None);
  return ad ? Ask(kNone, [&](Plugin&) { return ad->GetState(); }) : kNone;
}

void AdMobPlugin::ShowInterstitialAd(const Interstitial& ad) {
  if (ad) Tell([&](Plugin&) { ad->Show(); });
}

}  // namespace velmo
