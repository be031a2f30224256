#include "framework/base/IntentUtil.h"

#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/Exception.h"
#include "framework/data/Base64.h"
#include "framework/data/CRC64.h"
#include "framework/data/Compressor.h"
#include "framework/data/Encrypter.h"
#include "framework/data/StreamUtil.h"
#include "platform/Settings.h"

namespace velmo {
namespace {

Bytes AppToAppKey() {
  return Bytes::From(CallPlatform([] { return Settings::Current()->AppToAppKey(); }));
}

}  // namespace

String IntentUtil::PackSendData(const Bytes& sendData) {
  return EncodeSendData(AddCrcTo(Compressor::Compress(sendData)));
}

Bytes IntentUtil::UnpackReceivedData(const String& receivedData) {
  return Compressor::Expand(RemoveCrcFrom(DecodeReceivedData(receivedData)));
}

Bytes IntentUtil::AddCrcTo(const Bytes& sendData) {
  ByteArrayOutputStream summed(CRC64::SIZE + sendData.Length());
  StreamUtil::WriteLong(summed, CRC64::GetValue(sendData));
  summed.Write(sendData);
  return summed.ToByteArray();
}

String IntentUtil::EncodeSendData(const Bytes& sendData) {
  Encrypter::Encode(sendData, AppToAppKey());
  return Base64::Encode(sendData);
}

Bytes IntentUtil::DecodeReceivedData(const String& receivedData) {
  const Bytes bytes = Base64::Decode(receivedData);
  Encrypter::Decode(bytes, AppToAppKey());
  return bytes;
}

Bytes IntentUtil::RemoveCrcFrom(const Bytes& receivedData) {
  ByteArrayInputStream summed(receivedData);
  const int64_t checksum = StreamUtil::ReadLong(summed);
  const Bytes body = receivedData.Slice(CRC64::SIZE, summed.Available());
  if (checksum != CRC64::GetValue(body)) throw Exception();
  return body;
}

}  // namespace velmo
