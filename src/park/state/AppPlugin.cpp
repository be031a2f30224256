/*
 * Passes the game's requests to the device's plug-in and traces them while logging is on.
 */
#include "park/state/AppPlugin.h"

#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "platform/Plugin.h"

namespace merrow {

void AppPlugin::Trace(const String& request) {
  if (log_) Log::DebugLog(Concat(u"AppPlugin: ", request));
}

void AppPlugin::Init(int language, bool log) {
  log_ = log;
  Trace(Concat(u"init, language ", language));
}

void AppPlugin::Finish() {
  IApplication::RunOnUiThread([] {
    // Traced first, since clearing log_ silences Trace.
    Trace(u"finish");
    log_ = false;
  });
}

void AppPlugin::LaunchMailer(const String& subject, const String& text) {
  // Capturing by reference relies on the caller waiting: subject and text must live until the work
  // is done.
  IApplication::RunOnUiThread([&] {
    Trace(u"launchMailer");
    Intent mail;
    mail.action = "android.intent.action.SEND";
    mail.type = "message/rfc822";
    mail.extras = {{"android.intent.extra.SUBJECT", subject.ToUtf8()}, {"android.intent.extra.TEXT", text.ToUtf8()}};
    CallPlatform([&] { Plugin::Current().StartActivity(mail); });
  });
}

}  // namespace merrow
