#include "framework/services/HttpObject.h"

#include <charconv>

#include "framework/app/Dialog.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ClockTime.h"
#include "framework/base/JCalendar.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/base/VelmoException.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/services/Http.h"
#include "framework/text/Language.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"

namespace velmo {
namespace {

constexpr std::chrono::seconds kTimeout{60};

String TimeStampParam() {
  JCalendar now;
  now.SetTimeInMillis(ClockTime::GetTime());
  return Concat(u"_ts=", now.GetString(u"[YYYY][MM][DD][HH][mm][ss]"));
}

// The four bytes by which the service knows that a body arrived whole.
std::string PostMarker() {
  const auto marker = std::stoul("0" + Settings::Current()->Text("service.post_marker"));
  return {static_cast<char>(marker >> 24), static_cast<char>(marker >> 16), static_cast<char>(marker >> 8),
          static_cast<char>(marker)};
}

Array<Bytes> CutIntoParts(const Bytes& data) {
  ByteArrayInputStream stream(data);
  List<Bytes> parts;
  while (stream.Available() > 0) parts.Add(StreamUtil::Read(stream, StreamUtil::ReadInt(stream)));
  return parts.ToArray();
}

bool PlayerWantsRetry() {
  const bool japanese = Language::Japanese();
  const auto pick = [&](const String& ja, const String& en) { return japanese ? ja : en; };
  const Ref<Dialog> dialog =
      New<Dialog>(Config::GUI_DIALOG ? Dialog::DIALOG_ERROR : Dialog::DIALOG_YESNO, pick(u"接続確認", u"Connection"));
  dialog->SetText(pick(u"ネットワーク接続に失敗しました。\n電波が無いか、通信が許可されていない可能性があります。",
                       u"Failure to network connection. \nOr radio waves do not, there is a possibility that the "
                       u"communication is not permitted."));
  if (!Config::GUI_DIALOG) dialog->SetButtons(pick(u"再接続,中止", u"Retry,Cancel").Split(u','));
  return dialog->ShowSelection() == Dialog::BUTTON_YES;
}

}  // namespace

Array<Bytes> HttpObject::Connect(const String& url, const Bytes& send, bool check, bool split) {
  for (int offers = 0;; ++offers) {
    try {
      return _connect(url, send, check, split);
    } catch (const Exception&) {
      if (!askRetry_) throw;
      if (offers > 0) JThread::Sleep(500);
      if (!PlayerWantsRetry()) throw;
    }
  }
}

Array<Bytes> HttpObject::_connect(String url, const Bytes& send, bool check, bool split) {
  askRetry_ = false;
  if (url.Contains(u"get_score.php")) return {Bytes::From(std::string_view("OK\n0,0"))};
  interrupted_ = false;
  std::unique_lock lock(failureLock_);
  failure_ = {};
  lock.unlock();

  url = Concat(url, url.Contains(u'?') ? u'&' : u'?', TimeStampParam());
  if (Config::TRACE_URL && Config::PRINT) Log::Info(Concat(u"[URL] ", url));
  try {
    if (url.Contains(u"NULLGWDOCOMO")) throw IOException(u"carrier address");
    if (!Config::INTERNET) throw Exception(u"インターネット通信は無効です！。Config.INTERNETを確認してください。");
    url = Http::GetHttpsUrl(url);
    const std::string reply = Transfer(url, send);
    const Bytes data = Bytes::From(check ? CheckHeader(reply) : std::string_view(reply));
    return split ? CutIntoParts(data) : Array<Bytes>{data};
  } catch (const Exception&) {
    lock.lock();
    failure_.url = url;
    if (failure_.code == HTTP_OK) failure_.code = HTTP_NG;
    throw;
  }
}

std::string HttpObject::Transfer(const String& url, const Bytes& send) {
  HttpClient::Request request{url.ToUtf8(), std::nullopt, kTimeout, [this] { return interrupted_ || JThread::abort_; }};
  if (send) request.body = std::string(send.begin(), send.end()) + (Config::POST_MARK ? PostMarker() : "");
  connecting_ = true;
  const ScopeGuard idle([this] { connecting_ = false; });
  try {
    return HttpClient::Send(request);
  } catch (const std::runtime_error& error) {
    if (request.isCancelled()) throw ThreadInterruptedException(u"interrupted");
    askRetry_ = IsRetryEnable;
    throw IOException(String::FromUtf8(error.what()));
  }
}

// Returns what follows the header line. A refusal has a code on its next line and a text on the one after.
std::string_view HttpObject::CheckHeader(std::string_view reply) {
  if (reply.size() < 2) throw IOException(Concat(u"response ", reply.size(), u" bytes"));
  const std::string_view rest = reply.substr(std::min<size_t>(reply.size(), 3));
  if (reply.starts_with("OK")) return rest;

  Failure refusal{.reply = String::FromUtf8(reply)};
  const Array<String> lines = String::FromUtf8(rest).Split(u'\n');
  const std::string code = lines[0].Trim().ToUtf8();
  const auto [end, problem] = std::from_chars(code.data(), code.data() + code.size(), refusal.code);
  if (problem != std::errc() || end != code.data() + code.size()) {
    refusal.code = HTTP_NG;
    refusal.text = String::FromUtf8(rest).Replace(u'<', u'(').Replace(u'>', u')').Replace(u'\n', u' ');
  } else if (lines.Length() > 1) {
    refusal.text = lines[1].Replace(u'|', u'\n');
  }
  if (Config::PRINT) Log::Info(Concat(u"Http\t\t[error]", refusal.code, u":", refusal.text));
  const std::lock_guard lock(failureLock_);
  failure_ = refusal;
  throw VelmoException(u"http error", refusal.text);
}

void HttpObject::Interrupt() {
  interrupted_ = true;
  const std::lock_guard lock(failureLock_);
  failure_.url = nullptr;
  failure_.code = HTTP_NG;
}

HttpObject::Failure HttpObject::LastFailure() const {
  const std::lock_guard lock(failureLock_);
  return failure_;
}

String HttpObject::GetErrorText() const {
  if (const String text = LastFailure().text; !text.IsNull()) return text;
  if (Language::Japanese()) return Language::TranslateText(u"通信を許可し電波状況<br>を確認して下さい");
  return u"Make sure to allow connection to network and<br>check your signal quality.";
}

int HttpObject::PopErrorCode() {
  const std::lock_guard lock(failureLock_);
  return std::exchange(failure_.code, HTTP_OK);
}

String HttpObject::PopErrorText() {
  const String text = GetErrorText();
  const std::lock_guard lock(failureLock_);
  failure_.text = nullptr;
  return text;
}

String HttpObject::PopErrorUrl() {
  const std::lock_guard lock(failureLock_);
  return std::exchange(failure_.url, nullptr);
}

}  // namespace velmo
