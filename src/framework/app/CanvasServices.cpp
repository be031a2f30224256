/*
 * Opens links in the browser or the store page, makes the device vibrate, and keeps the ad banner
 * in step with the settings. OpenBrowser checks the address and may swap it for the store page,
 * then Open adds the language, rewrites store links and passes the result to the window.
 * UpdateAdMobView is the entry point for the banner: it compares the wanted state with
 * hasAdMobView_ and lets ChangeAdMobView run the creation or removal. Links and banner changes
 * both go through IApplication::RunOnUiThread, and updateAdMobViewRun_ keeps a second banner
 * change from starting while one is pending.
 */
#include "framework/app/Canvas.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/base/EngineUtil.h"
#include "framework/base/JInteger.h"
#include "framework/base/Log.h"
#include "framework/base/Regex.h"
#include "framework/services/AdMobPlugin.h"
#include "framework/services/AdMobView.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

constexpr int64_t kDefaultVibrationMillis = 100;
constexpr char16_t kNoLinkHere[] = u"このバージョンではリンクを開けません";

String StorePage(const String& package) { return Concat(Config::GetHost("store_details"), u"?id=", package); }

String WithLanguage(const String& url) {
  const String parameter = Concat(url.Contains(u'?') ? "&" : "?", u"_lh=", Language::GetLanguageCode());
  const int fragment = url.LastIndexOf(u'#');
  return url.Insert(fragment >= 0 ? fragment : url.Length(), parameter);
}

String WithoutStoreScheme(const String& url) {
  static const Regex kStoreLink(u"market://details\\?id=([a-zA-Z0-9._<>]+)");
  const RegexMatch match = kStoreLink.Match(url);
  if (!match) return url;
  return Concat(StorePage(match.Group(1)), u"&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_campaign%3Dgm",
                Config::PID);
}

// Listeners get the address as it was passed in, before the language and the store rewriting are
// applied.
bool Open(const String& url) {
  FormManagerBase::ProcessEvent(AppEventType::Browser, {url});
  Canvas::lastOpenBrowserFrame_ = IApplication::TotalFrames();
  const String link = WithoutStoreScheme(WithLanguage(url));
  Log::Info(u"[OpenURL] " + link);
  return Window::Current().OpenUrl(link.ToUtf8());
}

// A missing or empty parameter counts as a match, so the banner is then left alone.
bool WasBannerMadeForAnotherHeight() {
  if (Config::APPLI_TYPE != Config::APPLITYPE_ANDROID || !EngineUtil::CheckEngineVersion(u"5.6.4")) return false;
  const String madeFor = VelmoPlugin::GetParam(u"ADMOB_SCREEN_HEIGHT");
  return !madeFor.IsNullOrEmpty() && JInteger::ParseInt(madeFor) != VelmoPlugin::GetHeight();
}

}  // namespace

// Without a host in the settings an address is only a path, or nothing: the player hears that there is no link.
bool Canvas::OpenBrowser(const String& url) {
  if (url.IsNullOrEmpty() || !url.Contains(u"://")) {
    IApplication::RunOnUiThread([] { VelmoPlugin::ShowToast(Language::LT(kNoLinkHere), 0); });
    return false;
  }
  try {
    // Only the exact site address is redirected; any other address is opened as given.
    const bool toStore =
        Config::Platform() == Platforms::Android && Config::JUMP_TO_PLAY_STORE && url == Config::URL_SITE;
    const String link = toStore ? StorePage(VelmoPlugin::GetPackageName()) : url;
    // The lambda borrows link by reference, so it has to finish before this function returns. Its
    // result is what the caller gets.
    return IApplication::RunOnUiThread([&] {
      if (Config::ENGINE_EDITOR && IApplication::TryGetInstance()) IApplication::GetCurrentApp().openBrowsing_ = true;
      return Open(link);
    });
  } catch (const Exception&) {
    Log::Info(u"ブラウザの起動に失敗しました。" + url);
    return false;
  }
}

bool Canvas::JumpReview() {
  return OpenBrowser(Concat(Config::GetHost("review"), u"?gid=", Config::PID, u"&lh=",
                            Language::Japanese() ? "ja" : "en", u"&action=write-review"));
}

String Canvas::ImeOnBlock(const String& text, int displayMode, int inputMode) {
  return VelmoPlugin::ImeOnBlock(text, displayMode, inputMode);
}

// Passing false starts nothing, and it does not stop a vibration that is already running.
void Canvas::Vibrator(bool flag) {
  if (flag) Vibrator(kDefaultVibrationMillis);
}

// A single length becomes a two-entry pattern: 100 is passed on as {0, 100}.
void Canvas::Vibrator(int64_t millis) { Vibrator(Array<int64_t>{0, millis}); }

void Canvas::Vibrator(const Array<int64_t>& pattern) { VelmoPlugin::Vibrator(pattern); }

// --- The banner

bool Canvas::UpdateAdMobView() {
  if (updateAdMobViewRun_ || !IApplication::GetReadyAd() || Config::ENGINE_EDITOR) return false;
  // This removal waits, so hasAdMobView_ is already false at the comparison below and the same
  // call goes on to create a new banner.
  if (Config::ADMOB_ENABLE && hasAdMobView_ && WasBannerMadeForAnotherHeight()) {
    ChangeAdMobView(&Canvas::RemoveAdMobView, true);
  }
  if (Config::ADMOB_ENABLE == hasAdMobView_) return false;
  ChangeAdMobView(Config::ADMOB_ENABLE ? &Canvas::CreateAdMobView : &Canvas::RemoveAdMobView, false);
  // True means that a change was handed over, not that a banner now exists.
  return true;
}

void Canvas::ChangeAdMobView(void (Canvas::*change)(), bool wait) {
  // Set before the hand-over, so that a further update is refused even while the lambda is still
  // queued.
  updateAdMobViewRun_ = true;
  IApplication::RunOnUiThread(
      [this, change] {
        // The guard clears the flag on every way out, including an exception; otherwise no later
        // update would get past its first check.
        const ScopeGuard done([this] { updateAdMobViewRun_ = false; });
        (this->*change)();
      },
      wait);
}

void Canvas::CreateAdMobView() {
  const auto banner = AdMobPlugin::CreateAdMobView(Config::AD_SIZE, AdMobPlugin::ResolveUnitId(Config::AD_UNIT_ID),
                                                   Config::AD_LOCATION);
  // hasAdMobView_ stays false here, so a later UpdateAdMobView tries again.
  if (!banner) return;
  admobView_ = New<AdMobView>(banner);
  hasAdMobView_ = true;
}

void Canvas::RemoveAdMobView() {
  hasAdMobView_ = false;
  // The member is emptied before Dispose, so admobView_ does not refer to a disposed view.
  if (const Ref<AdMobView> view = std::exchange(admobView_, nullptr)) view->Dispose();
}

}  // namespace velmo
