/*
 * Builds the player's text for a refused permission: advice chosen by the type, a line break, then
 * the message.
 */
#include "framework/base/VelmoException.h"

#include "framework/base/Log.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

// Storage advises switching to the device's main account and restarting; the fallback advises
// turning on all of the app's permissions.
String AdviceFor(NotPermitException::PermissionType type) {
  if (type == NotPermitException::PermissionType::Storage) {
    return Language::LT(u"デバイスに設定済みのメインアカウントに切り替えてゲームを再起動してください。", u"");
  }
  return Language::LT(u"アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。", u"");
}

}  // namespace

NotPermitException::NotPermitException(PermissionType type, String message, String displayMessage,
                                       std::exception_ptr exception)
    : VelmoException(std::move(message), std::move(displayMessage), std::move(exception)), type_(type) {}

NotPermitException::NotPermitException(PermissionType type, const String& message, std::exception_ptr exception)
    : NotPermitException(type, message, Concat(AdviceFor(type), u"<br>", message), std::move(exception)) {}

// A cause replaces this exception's own text, so the message given to the constructor is left out.
String NotPermitException::ToString() const {
  return InnerException() ? Log::Describe(InnerException()) : VelmoException::ToString();
}

}  // namespace velmo
