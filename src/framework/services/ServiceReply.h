#pragma once

#include "framework/base/Vocabulary.h"

namespace velmo {

class InputStream;

// Reading the data of the services' replies, which are UTF-8 texts, lines and decimal numbers.
class ServiceReply {
 public:
  ServiceReply() = delete;

  // The UTF-8 text, without a leading byte-order mark; empty for null.
  static String Text(const Bytes& reply);
  static Bytes Utf8(const String& text);
  // Cut at "\n", each trimmed; empty lines stay unless `skipEmpty`.
  static Array<String> Lines(const Bytes& reply, bool skipEmpty = false);
  // The whole text, trimmed, as a decimal number; anything else is a FormatException.
  static int Int(const Bytes& reply);
  static int64_t Long(const Bytes& reply);
  // The first part, or null.
  static Bytes First(const Array<Bytes>& parts);
  // A block after its 4-byte length: null for -1, and an IOException for any other negative length or one that
  // overruns the stream.
  static Bytes ReadBlock(InputStream& stream);
  // The text with the values of the identifying and secret parameters (user ids, keys, passwords) blanked, for logs.
  static String WithoutSecrets(const String& text);
  // Answers when the debugging switch is on and when the input recorder records or replays.
  static bool Debugging();
  // Runs the step, and logs what it throws instead of passing it on.
  static void IgnoringFailure(const std::function<void()>& step);
};

}  // namespace velmo
