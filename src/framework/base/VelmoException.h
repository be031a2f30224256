#pragma once

#include "framework/base/Exception.h"

// The framework's own failures, and the standard kinds that only it raises.
namespace velmo {

// A failure with a second text, meant for the player.
class VelmoException : public Exception {
 public:
  explicit VelmoException(String displayMessage) : displayMessage_(std::move(displayMessage)) {}
  VelmoException(String message, String displayMessage, std::exception_ptr exception = nullptr)
      : Exception(std::move(message), std::move(exception)), displayMessage_(std::move(displayMessage)) {}

  const String& DisplayMessage() const { return displayMessage_; }

 private:
  String displayMessage_;
};

// The system refused a permission.
class NotPermitException : public VelmoException {
 public:
  enum class PermissionType { Storage = 0 };

  NotPermitException(PermissionType type, String message, String displayMessage, std::exception_ptr exception);
  // The player is shown advice that suits `type`, then the message.
  NotPermitException(PermissionType type, const String& message, std::exception_ptr exception = nullptr);

  PermissionType Type() const { return type_; }
  // The cause's text, when there is a cause.
  String ToString() const override;

 private:
  PermissionType type_;
};

// A record fails its checksum.
VELMO_EXCEPTION(IllegalFileException, IOException);
VELMO_EXCEPTION(SignInException, IOException);
// A pack is damaged.
VELMO_EXCEPTION(JarFormatException, Exception);
// The input ended before a value was complete.
VELMO_EXCEPTION(EOFException, EndOfStreamException);

VELMO_EXCEPTION(ArithmeticException, Exception);
VELMO_EXCEPTION(NotImplementedException, Exception);
VELMO_EXCEPTION(ObjectDisposedException, InvalidOperationException);
VELMO_EXCEPTION(ArrayTypeMismatchException, Exception);

}  // namespace velmo
