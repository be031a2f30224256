#pragma once

#include "framework/base/Array.h"

namespace velmo {

/// Scrambles bytes in place with a repeating key. The current key is shared by all threads and starts as one zero
/// byte, which changes nothing. A key of unsigned bytes is shared with its giver; one of signed bytes is copied.
class Encrypter {
 public:
  Encrypter() = delete;

  /// Also forgets the pushed keys.
  static void SetEncryptionKey(const Bytes& key);
  static void SetEncryptionKey(const Array<int8_t>& key) { SetEncryptionKey(Bytes::From(key)); }
  static void PushEncryptionKey(const Bytes& key);
  static void PushEncryptionKey(const Array<int8_t>& key) { PushEncryptionKey(Bytes::From(key)); }
  /// Does nothing when no key is pushed.
  static void PopEncryptionKey();
  /// Remembers the current key; RestoreKey returns to it, any number of times.
  static void BackupKey();
  static void RestoreKey();

  static void Encode(const Bytes& src);
  static void Encode(const Bytes& src, const Bytes& key);
  static void Encode(const Bytes& src, const Array<int8_t>& key) { Encode(src, Bytes::From(key)); }
  static void Decode(const Bytes& src) { Encode(src); }
  static void Decode(const Bytes& src, const Bytes& key) { Encode(src, key); }
  static void Decode(const Bytes& src, const Array<int8_t>& key) { Encode(src, key); }
};

}  // namespace velmo
