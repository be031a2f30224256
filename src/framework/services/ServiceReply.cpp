#include "framework/services/ServiceReply.h"

#include "framework/app/ActionReplay.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/InputStream.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/StringUtil.h"

namespace velmo {

String ServiceReply::Text(const Bytes& reply) {
  if (!reply) return u"";
  const String text = String::FromUtf8(std::string_view(reinterpret_cast<const char*>(reply.Data()), reply.Length()));
  return text.StartsWith(u"\uFEFF") ? text.Substring(1) : text;
}

Bytes ServiceReply::Utf8(const String& text) { return Bytes::From(text.ToUtf8()); }

Array<String> ServiceReply::Lines(const Bytes& reply, bool skipEmpty) {
  return StringUtil::Split(Text(reply), u"\n", skipEmpty);
}

int ServiceReply::Int(const Bytes& reply) { return JInteger::ParseInt(Text(reply).Trim()); }

int64_t ServiceReply::Long(const Bytes& reply) { return JLong::ParseLong(Text(reply).Trim()); }

Bytes ServiceReply::First(const Array<Bytes>& parts) { return parts && parts.Length() > 0 ? parts[0] : nullptr; }

Bytes ServiceReply::ReadBlock(InputStream& stream) {
  const int length = StreamUtil::ReadInt(stream);
  if (length == -1) return nullptr;
  if (length < 0 || length > stream.Available()) throw IOException(Concat(u"a block of ", length, u" bytes"));
  return StreamUtil::Read(stream, length);
}

bool ServiceReply::Debugging() { return Config::DEBUG || ActionReplay::Mode() != ActionReplay::Modes::None; }

void ServiceReply::IgnoringFailure(const std::function<void()>& step) {
  try {
    step();
  } catch (const Exception& error) {
    Log::Info(error);
  }
}

}  // namespace velmo
