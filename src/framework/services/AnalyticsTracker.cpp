/*
 * Restores saved hits, sends them one at a time and writes the queue back after each attempt.
 * Setup fills the queue and calls DispatchPageView, whose worker goes through OldestUrl, Send and
 * Settle until nothing is left or a request fails. The lock guards the queue but is not held
 * during a request, while the sending flag admits one worker at a time. Save and DispatchPageView
 * do nothing before Setup has set isSetup_.
 */
#include "framework/services/AnalyticsTracker.h"

#include <atomic>
#include <locale>
#include <mutex>
#include <random>

#include "framework/app/IApplication.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLocale.h"
#include "framework/base/JLong.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/services/HttpObject.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {
namespace {

// Leads the saved text, so an emptied queue is stored as "1" and not as an empty string. The next
// Setup then restores it and does not call TrackFirstRun again.
constexpr char16_t kFormatMark[] = u"1";

struct AnalyticsData {
  String Url;
  int Retry = 0;
  int64_t Date = 0;
};

std::mutex lock_;
List<AnalyticsData> analyticsBuffer_;
std::atomic<bool> isSetup_ = false;
std::atomic<bool> sending = false;

// Reads the lines that Save writes: address, retry count and date, with tabs between.
void RestoreQueue(const String& lines) {
  if (lines.IsEmpty()) return;
  const std::lock_guard lock(lock_);
  for (const String& line : lines.Split(u'\n')) {
    const Array<String> parts = line.Split(u'\t');
    analyticsBuffer_.Add({parts[0], JInteger::ParseInt(parts[1]), JLong::ParseLong(parts[2])});
  }
}

void TrackFirstRun() {
  const String trackingId = Config::GetSetting("analytics.tracking_id");
  const String referrer = VelmoPlugin::GetInstallReferrer(nullptr);
  if (!referrer.IsNullOrEmpty()) {
    AnalyticsTracker::TrackPageView(false, trackingId, {u"referrer", referrer});
  } else if (Config::IsAndroidDevice() && !Config::DEBUG) {
    AnalyticsTracker::TrackPageView(false, trackingId, {u"noreferrer", JLocale::GetDefault().ToString()});
  }
}

// Null when the queue is empty.
String OldestUrl() {
  const std::lock_guard lock(lock_);
  return analyticsBuffer_.IsEmpty() ? nullptr : analyticsBuffer_.First().Url;
}

bool Send(const String& url) {
  try {
    New<HttpObject>(false)->Connect(url, nullptr, false);
    return true;
  } catch (const Exception& error) {
    Log::Info(error);
    return false;
  }
}

// Index 0 is still the hit that was sent, because hits join at the end and only the one worker
// removes them. A failed hit stays first and is tried again at the next dispatch.
void Settle(bool sent) {
  const std::lock_guard lock(lock_);
  if (sent) {
    analyticsBuffer_.RemoveAt(0);
  } else {
    ++analyticsBuffer_.First().Retry;
  }
}

void Run() {
  // Clears the flag on every way out, an exception included; otherwise no later dispatch could
  // start a worker.
  const ScopeGuard done([] { sending = false; });
  for (bool sent = true; sent && !OldestUrl().IsNull();) {
    sent = Send(OldestUrl());
    Settle(sent);
    AnalyticsTracker::Save();
  }
}

}  // namespace

void AnalyticsTracker::Setup() {
  if (isSetup_.exchange(true)) return;
  try {
    if (const String saved = PlayerPrefs::GetString(ANALYTICS_KEY); !saved.IsEmpty()) {
      RestoreQueue(saved.Substring(1));
    } else {
      TrackFirstRun();
      Save();
    }
    DispatchPageView();
  } catch (const std::exception& error) {
    // The hits before a damaged line stay queued.
    Log::Info(error);
  }
}

void AnalyticsTracker::DispatchPageView() {
  // The exchange comes last, so an earlier reason to return leaves the flag unset.
  if (!isSetup_ || Config::ENGINE_EDITOR || OldestUrl().IsNull() || sending.exchange(true)) return;
  New<JThread>(Run)->Start();
}

void AnalyticsTracker::Save() {
  if (!isSetup_) return;
  IApplication::RunOnUiThread([] {
    const std::lock_guard lock(lock_);
    List<String> lines;
    for (const AnalyticsData& hit : analyticsBuffer_) lines.Add(Concat(hit.Url, u'\t', hit.Retry, u'\t', hit.Date));
    PlayerPrefs::SetString(ANALYTICS_KEY, Concat(kFormatMark, String::Join(u"\n", lines)));
    PlayerPrefs::Save();
  });
}

const Array<String> AnalyticsTracker::HIT_TYPES = {u"pageview", u"screenview", u"event",     u"transaction",
                                                   u"item",     u"social",     u"exception", u"timing"};

String AnalyticsTracker::Encode(const String& url) {
  constexpr std::string_view kUnreservedMarks = "-._~";
  StringBuilder encoded;
  // Works on UTF-8 bytes, so "é" becomes "%C3%A9". The padding keeps two digits for small bytes: a
  // line feed is "%0A".
  for (const char c : url.ToUtf8()) {
    const auto byte = static_cast<uint8_t>(c);
    if (std::isalnum(c, std::locale::classic()) || kUnreservedMarks.find(c) != kUnreservedMarks.npos) {
      encoded.Append(c);
    } else {
      encoded.Append(u'%').Append(JInteger::ToHexString(byte).ToUpperAscii().PadLeft(2, u'0'));
    }
  }
  return encoded.ToString();
}

String AnalyticsTracker::MakeClientId() {
  std::random_device random;
  StringBuilder id;
  // The 4 is fixed and v becomes 8, 9, a or b, the version and variant marks of a random GUID.
  for (const char place : std::string_view("xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx")) {
    id.Append(place == 'x' ? "0123456789abcdef"[random() % 16] : place == 'v' ? "89ab"[random() % 4] : place);
  }
  return id.ToString();
}

String AnalyticsTracker::GetApplicationName() {
  const String package = IApplication::GetPackageName();
  // From "com.example.game" comes "game".
  return package.Substring(package.LastIndexOf(u'.') + 1);
}

}  // namespace velmo
