#include "framework/app/IApplication.h"
#include "framework/base/URLDecoder.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/Base64.h"
#include "framework/data/Encrypter.h"
#include "framework/data/MD5.h"
#include "framework/data/Config.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoBase.h"
#include "framework/text/Language.h"
#include "platform/Settings.h"

namespace velmo {
namespace {

constexpr int kDefaultLogLevel = 222;

Bytes SettingBytes(std::string_view name) { return Bytes::From(Settings::Current()->Text(name)); }

// "https://host/" for a host setting, or empty.
String SecureBase(std::string_view host) {
  const String name = Config::GetHost(host);
  if (name.IsNullOrEmpty()) return u"";
  const String base = name.StartsWith(u"http") ? name : Concat(u"https://", name);
  return base.EndsWith(u"/") ? base : Concat(base, u"/");
}

// Cuts the text at the first mark, and returns what followed it.
String CutOff(String& text, char16_t mark) {
  const int at = text.IndexOf(mark);
  if (at < 0) return u"";
  return std::exchange(text, text.Substring(0, at)).Substring(at + 1);
}

// "friend_get" for "friend/friend_get.php".
String CgiName(const String& cgi) {
  const int end = cgi.Contains(u".php") ? cgi.IndexOf(u".php") : cgi.IndexOf(u".cgi");
  if (end < 0) return cgi;
  const String path = cgi.Substring(0, end);
  return path.Substring(path.LastIndexOf(u'/') + 1);
}

// Matches "/gm[0-9]+/cgi/".
bool NamesProductFolder(const String& cgi) {
  for (int product = cgi.IndexOf(u"/gm"); product >= 0; product = cgi.IndexOf(u"/gm", product + 1)) {
    int end = product + 3;
    while (end < cgi.Length() && cgi[end] >= u'0' && cgi[end] <= u'9') ++end;
    if (end > product + 3 && cgi.Substring(end).StartsWith(u"/cgi/")) return true;
  }
  return false;
}

String Scrambled(const String& query) {
  const Bytes bytes = ServiceReply::Utf8(query);
  Encrypter::Encode(bytes, SettingBytes("service.query_key"));
  const String text = Base64::Encode(bytes);
  return Concat(u"&_1=", URLEncoder::Encode(text), u"&_2=", MD5::GetValue(ServiceReply::Utf8(text)));
}

String Unscrambled(const String& value) {
  const Bytes bytes = Base64::Decode(URLDecoder::Decode(value));
  Encrypter::Decode(bytes, SettingBytes("service.query_key"));
  return ServiceReply::Text(bytes);
}

}  // namespace

String VelmoBase::COM_PUB() { return SecureBase("common"); }
String VelmoBase::COM_DEV() { return SecureBase("common_dev"); }
String VelmoBase::SAVE_PUB() { return SecureBase("backup"); }
String VelmoBase::SAVE_DEV() { return SecureBase("backup_dev"); }

String VelmoBase::MakeQuery(const String& query, const String& param) {
  if (param.IsNullOrEmpty()) return u"";
  return Concat(query.StartsWith(u"&") ? "" : "&", query, query.EndsWith(u"=") ? "" : "=",
                URLEncoder::Encode(param.Replace(u"\b", u"")));
}

String VelmoBase::MakeQuery(const String& query, int param) { return MakeQuery(query, Concat(param)); }

String VelmoBase::MakeUrl(const String& cgi, const Bytes& send) {
  return MakeUrl(this, appliVersion_, GetUserId(), Host(), cgi, send);
}

String VelmoBase::MakeUrl(VelmoBase* service, int version, const String& userId, const String& host, String cgi,
                          const Bytes& send) {
  String base;
  if ((cgi.StartsWith(u"http://") || cgi.StartsWith(u"https://")) && cgi.Contains(u'/')) {
    const int folder = cgi.LastIndexOf(u'/') + 1;
    base = cgi.Substring(0, folder);
    cgi = cgi.Substring(folder);
  }
  const bool absolute = !base.IsNull();
  if (!absolute && host.IsNullOrEmpty()) throw IOException(u"no service host");
  const String name = CgiName(cgi), package = IApplication::GetPackageName();

  // The plain query: the CGI's own, then the standard parameters that it lacks.
  String query = CutOff(cgi, cgi.Contains(u'?') ? u'?' : u'&');
  if (!query.IsEmpty()) query = Concat(u"&", query);
  const std::pair<String, String> standard[] = {
      {u"pid", Concat(Config::PID)}, {u"ver", Concat(version)}, {u"userid", userId}, {u"pkg", package}};
  for (const auto& [key, value] : standard) {
    if (!query.Contains(Concat(u"&", key, u"="))) query += MakeQuery(key, value);
  }
  query = query.Replace(u"&&", u"&");
  if (!query.IsEmpty()) cgi = Concat(cgi, u"?", query.Substring(1));

  String url;
  if (absolute) {
    url = base + cgi;
  } else {
    const bool phone =
        Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE;
    url =
        NamesProductFolder(cgi) ? host + cgi : Concat(host, phone ? "android" : "", u"/gm", Config::PID, u"/cgi/", cgi);
    if (service) url = service->Proc_changeUrl(url, cgi);
  }
  if (url.Contains(u"NULLGWDOCOMO")) throw IOException(u"carrier address");

  // The query travels scrambled; the service reads these few beside it in plain.
  const String plain = CutOff(url, u'?');
  const int level = service ? service->cgiLogLevel_.GetOrDefault(name, kDefaultLogLevel) : kDefaultLogLevel;
  query = Concat(plain.IsEmpty() ? plain : Scrambled(plain), send ? Concat(u"&_3=", MD5::GetValue(send)) : String(),
                 u"&hl=", Language::Japanese() ? "ja" : "en", u"&log=", level, u"&pkg=", package);
  return Concat(url, u"?", query.Substring(1));
}

String VelmoBase::DecodeUrl(const String& url) {
  String text = url;
  if (const int at = text.IndexOf(u"_1="); at >= 0) {
    const int start = at + 3;
    const int end = text.IndexOf(u'&', start) >= 0 ? text.IndexOf(u'&', start) : text.Length();
    text = Concat(text.Substring(0, at), Unscrambled(text.Slice(start, end)), text.Substring(end));
  }
  text = URLDecoder::Decode(text);
  const int question = text.IndexOf(u'?');
  if (question < 0) throw ArgumentException(u"not a service address");
  List<String> kept;
  for (const String& item : text.Substring(question + 1).Split(u'&')) {
    if (item.StartsWith(u"_2=") || item.StartsWith(u"hl=") || item.StartsWith(u"log=") || kept.Contains(item)) continue;
    kept.Add(item);
  }
  return Concat(text.Substring(0, question), u"?", String::Join(u"&", kept));
}

String VelmoBase::GetCommonServer() {
  const std::lock_guard lock(identityLock_);
  if (COMMON_SERVER.IsNull()) COMMON_SERVER = ServiceReply::Debugging() ? COM_DEV() : COM_PUB();
  return COMMON_SERVER;
}

String VelmoBase::CommonCgi(const String& name) {
  const String server = GetCommonServer();
  if (server.IsNullOrEmpty()) throw IOException(u"no common server");
  return Concat(server, u"com/cgi/", name);
}

String VelmoBase::Encode(const String& src) {
  if (!Config::DEBUG) return u"";
  const Bytes bytes = ServiceReply::Utf8(Base64::Encode(src));
  Encrypter::Encode(bytes, SettingBytes("service.string_key"));
  List<String> numbers;
  for (const uint8_t byte : bytes) numbers.Add(Concat(int(byte)));
  return String::Join(u",", numbers);
}

String VelmoBase::Decode(const Array<int>& src) {
  Bytes bytes(src.Length());
  for (int i = 0; i < src.Length(); ++i) bytes[i] = static_cast<uint8_t>(src[i]);
  Encrypter::Decode(bytes, SettingBytes("service.string_key"));
  return ServiceReply::Text(Base64::Decode(ServiceReply::Text(bytes)));
}

void VelmoBase::SetLogLevel(const String& cgi, int send, int recv, int query) {
  cgiLogLevel_.Set(cgi, (send == -1 ? 200 : send * 100) + (recv == -1 ? 20 : recv * 10) + (query == -1 ? 3 : query));
}

}  // namespace velmo
