#pragma once

#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/List.h"

namespace velmo {

class JarInflater;

// The versions of blocks of data that carry theirs in front. It must outlive the streams opened over it.
class VersionCode : public Object {
 public:
  explicit VersionCode(int version) : latest_(version) {}

  // The newest version that the application can read.
  int Latest() const { return latest_; }
  void SetLatest(int version) { latest_ = version; }
  // That of the innermost block being read; else Latest.
  int Version() const { return queue_.IsEmpty() ? latest_ : queue_.Last(); }
  operator int() const { return Version(); }

  VersionCode& Push(int version);
  void Pop();

  Ref<ByteArrayOutputStream> OpenWrite();
  Ref<ByteArrayInputStream> OpenRead(const Bytes& data);
  // Null when the pack has no such entry.
  Ref<ByteArrayInputStream> OpenRead(const JarInflater& jar, const String& file);

 private:
  int latest_;
  List<int> queue_;
};

// A block that begins with the code's present version.
class VersionOutputStream : public ByteArrayOutputStream {
 public:
  explicit VersionOutputStream(const VersionCode& version);

  void Dispose() override { Flush(); }
};

// Reads a block's version, and makes it the code's until the stream is disposed or destroyed. A block newer than
// Latest is refused.
class VersionInputStream : public ByteArrayInputStream {
 public:
  VersionInputStream(const Bytes& data, VersionCode& version);
  ~VersionInputStream() override { VersionInputStream::Dispose(); }

  void Dispose() override;

 private:
  Ref<VersionCode> code_;  // Null once disposed.
};

}  // namespace velmo
