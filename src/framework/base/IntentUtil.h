#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace velmo {

// Packs bytes into a text for a companion app: compressed, summed, scrambled with the app-to-app key, then Base64.
class IntentUtil {
 public:
  IntentUtil() = delete;

  static String PackSendData(const Bytes& sendData);
  // Throws for a damaged text.
  static Bytes UnpackReceivedData(const String& receivedData);

  // The steps. EncodeSendData scrambles its argument in place.
  static Bytes AddCrcTo(const Bytes& sendData);
  static String EncodeSendData(const Bytes& sendData);
  static Bytes DecodeReceivedData(const String& receivedData);
  static Bytes RemoveCrcFrom(const Bytes& receivedData);
};

}  // namespace velmo
