#include "framework/base/InputStream.h"

#include "framework/base/VelmoException.h"
#include "framework/base/WrappedSystemStream.h"

namespace velmo {
namespace {

SystemStream& Positioned(const Ref<SystemStream>& wrapped) {
  if (!wrapped) throw NotSupportedException(u"The stream has no position");
  return *wrapped;
}

}  // namespace

Ref<WrappedSystemStream> InputStream::GetWrappedStream() { return New<WrappedSystemStream>(*this); }

InputStream* InputStream::Inner() const {
  const auto* presented = dynamic_cast<const WrappedSystemStream*>(Wrapped.Get());
  return presented ? &Require(presented->InputStream()) : nullptr;
}

int InputStream::Read() {
  if (!Wrapped) throw NotImplementedException(u"The stream has nothing to read from");
  return Wrapped->ReadByte();
}

int InputStream::Read(std::span<uint8_t> buffer) {
  if (InputStream* inner = Inner()) return inner->Read(buffer);
  if (Wrapped) {
    const int count = Wrapped->Read(buffer);
    return count > 0 ? count : -1;
  }
  for (uint8_t& slot : buffer) {
    const int next = Read();
    if (next == -1) return -1;
    slot = static_cast<uint8_t>(next);
  }
  return static_cast<int>(buffer.size());
}

int64_t InputStream::Skip(int64_t cnt) {
  if (InputStream* inner = Inner()) return inner->Skip(cnt);
  int64_t skipped = 0;
  while (skipped < cnt && Read() != -1) ++skipped;
  return skipped;
}

int InputStream::Available() {
  InputStream* inner = Inner();
  return inner ? inner->Available() : 0;
}

bool InputStream::MarkSupported() {
  InputStream* inner = Inner();
  return inner ? inner->MarkSupported() : CanSeek();
}

void InputStream::Mark(int readlimit) {
  if (InputStream* inner = Inner()) return inner->Mark(readlimit);
  if (const auto base = As<WrappedSystemStream>(BaseStream)) base->OnMark(readlimit);
  if (Wrapped) mark = Wrapped->Position();
}

void InputStream::Reset() {
  if (!Wrapped) throw IOException(u"The stream cannot go back");
  if (InputStream* inner = Inner()) return inner->Reset();
  Wrapped->SetPosition(mark);
}

int64_t InputStream::Position() const { return Positioned(Wrapped).Position(); }

void InputStream::SetPosition(int64_t position) { Positioned(Wrapped).SetPosition(position); }

void InputStream::Close() {
  if (Wrapped) Wrapped->Close();
}

void InputStream::PushVersion(int version) {
  versionStack_.Add(version);
  version_ = version;
}

void InputStream::PopVersion() {
  if (versionStack_.IsEmpty()) return;
  versionStack_.TakeLast();
  version_ = versionStack_.IsEmpty() ? 0 : versionStack_.Last();
}

}  // namespace velmo
