#include "framework/app/IApplication.h"
#include "framework/app/UIException.h"
#include "framework/base/JCalendar.h"
#include "framework/base/JLocale.h"
#include "framework/base/JSystem.h"
#include "framework/base/Progress.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/Config.h"
#include "framework/services/ConnectionException.h"
#include "framework/services/Http.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {
namespace {

constexpr int kNoStoredFile = -200;
constexpr int kPlainVersion = 100;
// No save is larger; a size beyond it is a damaged or hostile reply.
constexpr int64_t kLargestDownload = 64 << 20;

String Device() {
  if (Config::ENGINE_EDITOR) return u"Editor";
  if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID) return IApplication::RunOnUiThread([] { return VelmoPlugin::GetModel(); });
  return u"iOS";
}

// "error=", the failed request's CGI and code, then the failure's text from its kind's name on.
String ErrorLine(const std::exception& error) {
  StringBuilder line;
  line.Append(u"error=");
  if (const String url = Http::GetErrorUrl(); !url.IsNullOrEmpty()) {
    const String path = url.Substring(0, url.Contains(u'?') ? url.IndexOf(u'?') : url.Length());
    String piece = path.Substring(path.LastIndexOf(u'/') + 1);
    if (const int dot = piece.LastIndexOf(u'.'); dot >= 0) piece = piece.Substring(0, dot);
    line.Append(Concat(piece, u",", Http::GetErrorCode(), u"\n"));
  }
  const auto* failure = dynamic_cast<const Exception*>(&error);
  const String text = failure ? failure->ToString() : String::FromUtf8(error.what());
  const String kind = failure ? failure->ClassName() : String(u"");
  const int from = kind.IsEmpty() ? -1 : text.IndexOf(kind);
  line.Append(from >= 0 ? text.Substring(from) : text);
  if (const auto* connection = dynamic_cast<const ConnectionException*>(&error)) {
    line.Append(Concat(u",", connection->GetStatus()));
  } else if (const auto* ui = dynamic_cast<const UIException*>(&error)) {
    line.Append(Concat(u",", ui->GetStatus()));
  }
  return line.ToString();
}

bool IsRefusal(const Bytes& reply) { return reply && reply.Length() > 1 && reply[0] == 'N' && reply[1] == 'G'; }

String DownloadBase(const String& code) {
  const String file = code.IsNullOrEmpty() ? String(u"save.bin") : Concat(URLEncoder::Encode(code), u".bin");
  return Concat(VelmoBase::URL_SP(), u"&ver=", Config::APPLI_VERSION, u"&load=", file);
}

void SetProgress(Progress* progress, int value) {
  if (progress) progress->SetValue(value);
}

}  // namespace

String VelmoBase::URL_SP() {
  const String host = Config::GetHost("support");
  if (host.IsNullOrEmpty()) return u"";
  const String folder = Config::GetSetting("service.support_folder");
  const String cgi = ServiceReply::Debugging() ? String(u"save_debug.php") : String(u"save.php");
  const String base = host.StartsWith(u"http") ? host : Concat(u"https://", host);
  return Concat(base, base.EndsWith(u"/") ? "" : "/", folder, u"/", cgi, u"?pid=", Config::PID);
}

String VelmoBase::SupportUploadTag(const String& name) {
  JCalendar now;
  now.SetTimeInMillis(JSystem::CurrentTimeMillis());
  String tag = Concat(u"(", now.GetString(u"[YYYY].[MM].[DD]_[HH].[mm].[ss]"), u")");
  const String cleaned =
      name.IsNull() ? String(u"") : name.Replace(u"\b", u"").Replace(u"\r", u"").Replace(u"\n", u"").Replace(u"\t", u"").Trim();
  if (!cleaned.IsEmpty()) tag += URLEncoder::Encode(Concat(u" ", cleaned));
  return tag;
}

Array<VelmoBase::SpTask> VelmoBase::MakeSendDataTask(const Bytes& data, const String& infomation,
                                                     const std::exception* error) {
  StringBuilder info;
  info.Append(Concat(u"dev=", Config::GetPlatform(), u"[", Device(), u"]\n"));
  info.Append(Concat(u"ver=", Config::APPLI_VERSION, u"\n"));
  if (const String userId = GetInstance().GetUserId(); !userId.IsNullOrEmpty()) info.Append(Concat(u"userid=", userId, u"\n"));
  info.Append(Concat(u"locale=", JLocale::GetDefault().ToString(), u"\n"));
  if (!infomation.IsNull()) info.Append(infomation.EndsWith(u"\n") ? infomation : Concat(infomation, u"\n"));
  if (error) info.Append(ErrorLine(*error));

  List<SpTask> tasks{{u"info", ServiceReply::Utf8(info.ToString()), 0}};
  const int size = data ? data.Length() : 0;
  for (int offset = 0, piece = 0; offset < size; offset += kSupportPieceSize, ++piece) {
    const int length = std::min(kSupportPieceSize, size - offset);
    tasks.Add({u"save", Bytes::From(std::span(data.Data() + offset, length)), piece});
  }
  return tasks.ToArray();
}

void VelmoBase::SpOut(const Bytes& data, const String& name, const String& infomation, const std::exception* error) {
  SpOut(nullptr, data, name, infomation, error);
}

void VelmoBase::SpOut(Progress* progress, const Bytes& data, const String& name, const String& infomation,
                      const std::exception* error) {
  SetProgress(progress, 0);
  const String support = URL_SP();
  if (support.IsEmpty()) throw IOException(u"no support service");
  const String tag = SupportUploadTag(name);
  const String package = IApplication::GetPackageName();
  const String info =
      infomation.IsNull() ? Concat(u"pkg=", package) : Concat(u"pkg=", package, u"\n", infomation);
  const Array<SpTask> tasks = MakeSendDataTask(data, info, error);
  for (int i = 0; i < tasks.Length(); ++i) {
    const SpTask& task = tasks[i];
    Http::Connect(Concat(support, u"&ver=", Config::APPLI_VERSION, error ? u"&err=1" : u"", u"&pkg=", package, u"&file=",
                         task.File, u"&index=", task.Position, u"&name=", tag),
                  task.Data, true);
    SetProgress(progress, (i + 1) * 100 / tasks.Length());
  }
}

Bytes VelmoBase::SpIn(const String& code) { return SpIn(nullptr, code); }

Bytes VelmoBase::SpIn(Progress* progress, const String& code) {
  SetProgress(progress, 0);
  if (URL_SP().IsEmpty()) throw IOException(u"no support service");
  const String base = DownloadBase(code);
  const Bytes sizeReply = Http::Connect(Concat(base, u"&size=1"), nullptr, false);
  if (IsRefusal(sizeReply)) {
    const Array<String> lines = ServiceReply::Lines(sizeReply);
    if (lines.Length() > 1 && lines[1] == Concat(kNoStoredFile)) return Bytes::Empty();
    throw IOException(u"the support service refused the download");
  }
  const int64_t size = ServiceReply::Long(sizeReply);
  if (size < 0 || size > kLargestDownload) throw IOException(Concat(u"a download of ", size, u" bytes"));

  Bytes data(static_cast<int>(size));
  int offset = 0;
  while (offset < size) {
    const int length = std::min<int>(kSupportPieceSize, static_cast<int>(size) - offset);
    const Bytes piece = Http::Connect(Concat(base, u"&pos=", offset, u"&len=", length), nullptr, false);
    if (IsRefusal(piece)) break;
    if (!piece || piece.Length() != length) throw IOException(Concat(u"a piece of ", piece ? piece.Length() : 0, u" bytes"));
    std::ranges::copy(piece, data.begin() + offset);
    offset += length;
    SetProgress(progress, static_cast<int>(int64_t(offset) * 100 / size));
  }
  if (offset < size) throw IOException(u"the download ended early");
  if (!Config::DEBUG && !code.IsNullOrEmpty()) {
    Http::Connect(Concat(URL_SP(), u"&ver=", Config::APPLI_VERSION, u"&delete=", URLEncoder::Encode(code), u".bin"),
                  nullptr, true);
  }
  return data;
}

Bytes VelmoBase::SConnect(const String& host, const String& cgi, const Bytes& send) {
  GetInstance();
  const String address =
      Http::GetHttpsUrl(host.IsNullOrEmpty() || host.StartsWith(u"http") ? host : Concat(u"http://", host));
  if (cgi.IsNull()) return nullptr;
  return Http::Connect(MakeUrl(nullptr, kPlainVersion, u"", address, cgi, send), send, true);
}

}  // namespace velmo
