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

String ServiceReply::WithoutSecrets(const String& text) {
  constexpr String kSecretKeys[] = {u"_1=", u"userid=", u"gcmid=", u"keyword2=", u"pw=", u"key="};
  StringBuilder kept;
  for (int at = 0; at < text.Length();) {
    const String rest = text.Substring(at);
    const String* key = std::ranges::find_if(kSecretKeys, [&](const String& k) {
      const bool startsParameter = at == 0 || text[at - 1] == u'&' || text[at - 1] == u'?' || text[at - 1] == u'_';
      return startsParameter && rest.StartsWith(k);
    });
    if (key == std::end(kSecretKeys)) {
      kept.Append(std::u16string_view(&text.View()[at], 1));
      ++at;
      continue;
    }
    kept.Append(*key).Append(u"***");
    at += key->Length();
    while (at < text.Length() && text[at] != u'&' && text[at] != u'\n' && text[at] != u' ') ++at;
  }
  return kept.ToString();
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
