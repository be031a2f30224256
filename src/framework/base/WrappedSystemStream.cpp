#include "framework/base/WrappedSystemStream.h"

#include <algorithm>

#include "framework/base/Exception.h"

namespace velmo {

int64_t WrappedSystemStream::Length() const { throw NotSupportedException(u"The stream has no length"); }

void WrappedSystemStream::SetLength(int64_t) { throw NotSupportedException(u"The stream has no length"); }

int64_t WrappedSystemStream::Position() const { return ist && ist->CanSeek() ? ist->Position() : position; }

void WrappedSystemStream::SetPosition(int64_t value) {
  if (value == position) return;
  if (ist && value == markedPosition) return ist->Reset();
  if (!ist || !ist->CanSeek()) throw NotSupportedException(u"The stream cannot seek");
  ist->SetPosition(value);
}

void WrappedSystemStream::OnMark(int nb) {
  markedPosition = position;
  ist->Mark(nb);
}

int WrappedSystemStream::Read(std::span<uint8_t> buffer) {
  const int count = std::max(ist->Read(buffer), 0);
  position += count;
  return count;
}

int WrappedSystemStream::ReadByte() {
  const int next = ist->Read();
  if (next != -1) ++position;
  return next;
}

void WrappedSystemStream::Write(std::span<const uint8_t> bytes) {
  ost->Write(bytes);
  position += static_cast<int>(bytes.size());
}

void WrappedSystemStream::WriteByte(uint8_t value) {
  ost->Write(value);
  ++position;
}

void WrappedSystemStream::Flush() {
  if (ost) ost->Flush();
}

void WrappedSystemStream::Close() {
  if (ist) ist->Close();
  if (ost) ost->Close();
}

}  // namespace velmo
