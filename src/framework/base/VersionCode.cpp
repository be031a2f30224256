/*
 * Puts a version number in front of data blocks and, while one is read, makes its version current
 * through a stack. Opening a reader pushes and disposing it pops the last entry, so nested readers
 * must be disposed innermost first.
 */
#include "framework/base/VersionCode.h"

#include "framework/base/Exception.h"
#include "framework/data/JarInflater.h"
#include "framework/data/StreamUtil.h"

namespace velmo {

VersionCode& VersionCode::Push(int version) {
  queue_.Add(version);
  return *this;
}

void VersionCode::Pop() {
  if (!queue_.IsEmpty()) queue_.TakeLast();
}

// Opened while an old block is being read, the new block gets that block's version, not Latest.
Ref<ByteArrayOutputStream> VersionCode::OpenWrite() { return New<VersionOutputStream>(*this); }

Ref<ByteArrayInputStream> VersionCode::OpenRead(const Bytes& data) { return New<VersionInputStream>(data, *this); }

Ref<ByteArrayInputStream> VersionCode::OpenRead(const JarInflater& jar, const String& file) {
  return jar.Exist(file) ? OpenRead(jar.GetData(file)) : nullptr;
}

VersionOutputStream::VersionOutputStream(const VersionCode& version) { StreamUtil::WriteInt(*this, version.Version()); }

VersionInputStream::VersionInputStream(const Bytes& data, VersionCode& version) : ByteArrayInputStream(data) {
  const int stored = StreamUtil::ReadInt(*this);
  // Refused before Push, so a failure leaves no entry behind.
  if (stored > version.Latest()) {
    throw Exception(
        Concat(u"書き込まれているバージョンが新しすぎるため読み込めません。アップデートが必要です。データバージョン[",
               stored, u"] > アプリバージョン[", version.Latest(), u"]"));
  }
  code_ = &version.Push(stored);
}

void VersionInputStream::Dispose() {
  // Emptying code_ first means that Dispose followed by the destructor pops once.
  if (const auto code = std::exchange(code_, nullptr)) code->Pop();
  Close();
}

}  // namespace velmo
