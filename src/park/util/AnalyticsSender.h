#pragma once

#include "park/util/ConstArray.h"
#include "park/util/Merrow.h"

namespace merrow {

// Reports where the game was installed from, as one hit of a web-analytics service. The endpoint and the tracking id
// are settings, and while either is empty nothing is sent. Sending blocks.
class AnalyticsSender {
 public:
  enum class HitType { PageView, ScreenView, Event, Transaction, Item, Social, Exception, Timing };

  static constexpr String INSTALL_REFERRER_KEY = u"_InstallReferrer";
  static inline const ConstArray<String, 8> HIT_TYPES = {u"pageview", u"screenview", u"event",     u"transaction",
                                                         u"item",     u"social",     u"exception", u"timing"};

  AnalyticsSender() = delete;

  // The referrer

  // Sends it on a worker. One that does not get through is kept for the next start.
  static void OnReceiveReferrer(const String& referrer);
  // True when no referrer is left to send.
  static bool RetrySendInstallReferrer();
  // The callback runs on the worker.
  static void RetrySendInstallReferrerAsync(std::function<void(bool)> callback = {});
  static bool SendReferrer(const String& referrer);

  // These wait for the main thread, and only log a failure; loading then answers null.
  static void SaveInstallReferrer(const String& referrer);
  static String LoadInstallReferrer();
  static void DeleteInstallReferrer();

  // Single hits

  // `param` holds the hit's own pairs, from MakeQuery. True when the request completed.
  static bool SendData(HitType hitType, const String& id, const Array<String>& param);
  static String MakeRequest(HitType hitType, const String& id, const Array<String>& param);
  // Empty for a null value.
  static String MakeQuery(const String& query, const String& param);
  static String MakeQuery(const String& query, int param) { return MakeQuery(query, Concat(param)); }
  // Percent-encodes all but the unreserved characters.
  static String Encode(const String& url);
  static String MakeClientId();
  static String GetApplicationName();
};

namespace analytics {

// The game's way into the framework's page-view tracker.
struct AnalyticsTracker {
  // From the settings; empty by default.
  static String PROPERTY_ID();

  static void TrackPageView(bool packageName, const Array<String>& p) {
    TrackPageViewId(packageName, PROPERTY_ID(), p);
  }
  static void TrackPageViewId(bool packageName, const String& id, const Array<String>& p);
  // Called when the game is suspended. Page views are never queued, so there is nothing to send.
  static void DispatchPageView() {}
};

}  // namespace analytics

}  // namespace merrow
