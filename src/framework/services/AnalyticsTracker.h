#pragma once

#include "framework/base/Vocabulary.h"

namespace velmo {

// A queue of analytics hits that outlasts the run, and is sent oldest first on a worker. From any thread.
class AnalyticsTracker {
 public:
  static constexpr char16_t ANALYTICS_KEY[] = u"_AnalyticsTracker";

  // Restores the queue and starts sending. Only the first call does anything.
  static void Setup();
  // This game records no page views, so the queue holds only what an earlier version has left.
  static void TrackPageView(bool /*packageName*/, const String& /*id*/, const Array<String>& /*p*/) {}
  // Sends until the queue is empty or a request fails.
  static void DispatchPageView();
  static void Save();

  // For building a hit's address.
  static const Array<String> HIT_TYPES;
  // Percent-encodes everything but letters, digits and "-._~".
  static String Encode(const String& url);
  // A new random GUID.
  static String MakeClientId();
  // The last part of the package name.
  static String GetApplicationName();
};

// Support for the iPhone, which has nothing to do here.
class DeviceUtil {};

class RecordUtil {
 public:
  static Bytes GetOldSave(const String& /*path*/) { return nullptr; }
};

}  // namespace velmo
