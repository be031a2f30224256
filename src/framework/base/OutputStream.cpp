/*
 * Passes bytes on to the wrapped system stream. When that stream only presents another
 * OutputStream, writes go straight to the inner one, which unwraps its own layer in turn.
 */
#include "framework/base/OutputStream.h"

#include "framework/base/VelmoException.h"
#include "framework/base/WrappedSystemStream.h"

namespace velmo {

Ref<WrappedSystemStream> OutputStream::GetWrappedStream() { return New<WrappedSystemStream>(*this); }

OutputStream* OutputStream::Inner() const {
  const auto* presented = dynamic_cast<const WrappedSystemStream*>(Wrapped.Get());
  return presented ? &Require(presented->OutputStream()) : nullptr;
}

void OutputStream::Write(int b) {
  if (!Wrapped) throw NotImplementedException(u"The stream has nothing to write to");
  if (OutputStream* inner = Inner()) return inner->Write(b);
  Wrapped->WriteByte(static_cast<uint8_t>(b));
}

void OutputStream::Write(std::span<const uint8_t> bytes) {
  if (OutputStream* inner = Inner()) return inner->Write(bytes);
  if (Wrapped) return Wrapped->Write(bytes);
  // With nothing wrapped, each byte goes through the virtual Write(int) that a subclass supplies;
  // without an override the first byte throws, and an empty span does nothing.
  for (const uint8_t byte : bytes) Write(byte);
}

void OutputStream::Flush() {
  if (Wrapped) Wrapped->Flush();
}

void OutputStream::Close() {
  if (Wrapped) Wrapped->Close();
}

}  // namespace velmo
