/*
 * XORs bytes in place with a repeating key, so one operation both scrambles and restores. The
 * current key, the stack of pushed keys and the backup form one state, reached only under a mutex.
 */
#include "framework/data/Encrypter.h"

#include <mutex>

#include "framework/base/List.h"

namespace velmo {
namespace {

struct Keys {
  Bytes key_ = Bytes(1);
  Bytes storedKey_;
  List<Bytes> keyStack_;
};

std::mutex keysMutex;

Keys& SharedKeys() {
  static Keys keys;
  return keys;
}

template <class Action>
auto WithKeys(Action action) {
  // Held while the action runs. The mutex is not recursive, so an action must not call WithKeys
  // again.
  const std::lock_guard lock(keysMutex);
  return action(SharedKeys());
}

}  // namespace

void Encrypter::SetEncryptionKey(const Bytes& key) {
  WithKeys([&](Keys& keys) {
    keys.key_ = key;
    keys.keyStack_.Clear();
  });
}

void Encrypter::PushEncryptionKey(const Bytes& key) {
  WithKeys([&](Keys& keys) { keys.keyStack_.Add(std::exchange(keys.key_, key)); });
}

void Encrypter::PopEncryptionKey() {
  WithKeys([](Keys& keys) {
    if (!keys.keyStack_.IsEmpty()) keys.key_ = keys.keyStack_.TakeLast();
  });
}

void Encrypter::BackupKey() {
  WithKeys([](Keys& keys) { keys.storedKey_ = keys.key_; });
}

void Encrypter::RestoreKey() {
  WithKeys([](Keys& keys) {
    if (keys.storedKey_) keys.key_ = keys.storedKey_;
  });
}

void Encrypter::Encode(const Bytes& src) {
  // The key is fetched under the lock, but the XOR runs after its release.
  Encode(src, WithKeys([](Keys& keys) { return keys.key_; }));
}

void Encrypter::Encode(const Bytes& src, const Bytes& key) {
  const std::span<uint8_t> data = src.Span();
  if (data.empty()) return;
  const std::span<const uint8_t> pad = key.Span();
  // An empty key would never advance `start` in the loop below, so it is refused first.
  CheckIndex(0, key.Length());
  for (size_t start = 0; start < data.size(); start += pad.size()) {
    const size_t count = std::min(pad.size(), data.size() - start);
    for (size_t i = 0; i < count; ++i) data[start + i] ^= pad[i];
  }
}

}  // namespace velmo
