/*
 * Carries out one web request for a waiting thread and turns the reply into byte parts or an
 * exception. Connect repeats _connect for as long as the player agrees to retry. Each attempt has
 * the main thread create the transfer, poll it and complete it, while the calling thread sleeps
 * between polls. Interrupt may come from another thread meanwhile, so request_ is guarded by
 * requestLock_ and the outcome kept for the getters by failureLock_; the two are not held
 * together.
 */
#include "framework/services/HttpObject.h"

#include <charconv>

#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ClockTime.h"
#include "framework/base/JCalendar.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/base/VelmoException.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/services/Http.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"
#include "platform/BigEndian.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"

namespace velmo {
namespace {

// The platform request's own limit lies this far past the poll's, in case the clock stands still.
constexpr std::chrono::milliseconds kTransferMargin{5'000};

String TimeStampParam() {
  JCalendar now;
  now.SetTimeInMillis(ClockTime::GetTime());
  return Concat(u"_ts=", now.GetString(u"[YYYY][MM][DD][HH][mm][ss]"));
}

// The four bytes by which the service knows that a body arrived whole.
std::string PostMarker() {
  // The leading zero lets an empty text parse as 0 where stoul would throw, and changes no number,
  // as the base is ten. A setting of 258 gives the bytes 0, 0, 1, 2.
  const auto marker = std::stoul("0" + Settings::Current()->Text("service.post_marker"));
  return {static_cast<char>(marker >> 24), static_cast<char>(marker >> 16), static_cast<char>(marker >> 8),
          static_cast<char>(marker)};
}

// Each part of a split reply stands behind its length, most significant byte first.
constexpr size_t kPartLengthSize = 4;

void Trace(int point) { VelmoPlugin::LogAndroidOnly(Concat(u"[HttpObject._connect] ", point)); }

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
      // Only a timeout or an error of the transfer sets askRetry_, and only with IsRetryEnable on.
      // A refusal by the service or an interrupt is thrown on without asking. The first question
      // comes at once, later ones after a pause.
      if (!askRetry_) throw;
      if (offers > 0) JThread::Sleep(kRetryPauseMillis);
      if (!PlayerWantsRetry()) throw;
    }
  }
}

Array<Bytes> HttpObject::_connect(String url, const Bytes& send, bool check, bool split) {
  Trace(1);
  askRetry_ = false;
  // Answered without a request, and before failure_ is reset.
  if (url.Contains(u"get_score.php")) return {Bytes::From(std::string_view("OK\n0,0"))};
  interrupted_ = false;
  {
    const std::lock_guard lock(failureLock_);
    failure_ = {};
  }

  // The stamp is made anew for each attempt. It follows "&" when the address already has a query,
  // as in "a?x=1&_ts=", and "?" otherwise.
  url = Concat(url, url.Contains(u'?') ? u'&' : u'?', TimeStampParam());
  if (Config::TRACE_URL && Config::PRINT) Log::Info(Concat(u"[URL] ", ServiceReply::WithoutSecrets(url)));
  Bytes body = send;
  if (send && Config::POST_MARK) body = Bytes::From(std::string(send.begin(), send.end()) + PostMarker());
  Trace(2);
  const int64_t startMillis = JSystem::CurrentTimeMillis();
  // Stands outside the try block, so the request is released after the handler below has noted the
  // failure, and after a success too.
  const ScopeGuard disposed([this] { DisposeRequest(); });
  try {
    // A carrier gateway's address belongs to other phones, and is never sent.
    if (url.Contains(u"NULLGWDOCOMO")) throw IOException(u"carrier address");
    if (!Config::INTERNET) throw Exception(u"インターネット通信は無効です！。Config.INTERNETを確認してください。");
    url = Http::GetHttpsUrl(url);
    const std::string address = url.ToUtf8();
    // The main thread makes the platform request's steps; this thread waits for each.
    IApplication::RunOnUiThread([&] { CreateRequest(address, body); });
    Trace(3);
    while (!IApplication::RunOnUiThread([&] { return Poll(startMillis); })) {
      Trace(4);
      JThread::Sleep(kPollMillis);
    }
    Trace(4);
    Trace(5);
    Array<Bytes> parts = IApplication::RunOnUiThread([&] { return Complete(check, split); });
    Trace(6);
    return parts;
  } catch (const Exception&) {
    const std::lock_guard lock(failureLock_);
    failure_.url = url;
    // CheckHeader has already stored the code and text of a refusal, so a code of 12 stays 12. A
    // timeout stores none and becomes HTTP_NG here.
    if (failure_.code == HTTP_OK) failure_.code = HTTP_NG;
    throw;
  }
}

void HttpObject::CreateRequest(const std::string& url, const Bytes& body) {
  const std::chrono::milliseconds limit = std::chrono::milliseconds(TimeoutMillis()) + kTransferMargin;
  HttpClient::Request request{url, std::nullopt, limit, [] { return JThread::abort_.load(); }};
  if (body) request.body = std::string(body.begin(), body.end());
  std::shared_ptr<HttpClient::Transfer> transfer;
  // A failed start becomes an IOException, which the handler in _connect catches. It leaves
  // askRetry_ false, so the player is not asked.
  try {
    transfer = HttpClient::Start(std::move(request));
  } catch (const std::runtime_error& error) {
    throw IOException(String::FromUtf8(error.what()));
  }
  const std::lock_guard lock(requestLock_);
  // Interrupt sets its flag before it takes this lock. So either it finds the transfer in request_
  // and cancels it, or the flag is seen here and the transfer is not kept.
  if (!interrupted_) request_ = std::move(transfer);
}

// Done when the request has ended, was taken away by Interrupt, or has run out of time, which disposes it.
bool HttpObject::Poll(int64_t startMillis) {
  const std::lock_guard lock(requestLock_);
  // Being done is tested before the time, so a reply that is there by a late poll still counts. An
  // empty request_ ends the loop as well, and Complete finds out why.
  if (!request_ || request_->IsDone()) return true;
  if (JSystem::CurrentTimeMillis() - startMillis < TimeoutMillis()) return false;
  request_ = nullptr;
  return true;
}

Array<Bytes> HttpObject::Complete(bool check, bool split) {
  std::shared_ptr<HttpClient::Transfer> request;
  {
    const std::lock_guard lock(requestLock_);
    // This reference keeps the transfer, and the body that is viewed below, alive even if
    // Interrupt empties request_ meanwhile.
    request = request_;
  }
  // Must come before the test for a missing request: an interrupt and a timeout both leave
  // request_ empty, and only the flag tells them apart.
  if (interrupted_) {
    askRetry_ = false;
    throw ThreadInterruptedException(u"interrupted");
  }
  if (!request) {
    askRetry_ = IsRetryEnable.load();
    throw IOException(u"timeout");
  }
  if (const std::optional<std::string> error = request->Error()) {
    askRetry_ = IsRetryEnable.load();
    throw IOException(String::FromUtf8(*error));
  }
  const std::string_view reply = request->Body();
  return CutIntoParts(check ? CheckHeader(reply) : reply, split);
}

void HttpObject::DisposeRequest() {
  std::shared_ptr<HttpClient::Transfer> request;
  {
    const std::lock_guard lock(requestLock_);
    // The lock is given up before waiting for the main thread, which may itself need it in Poll;
    // holding it would block both.
    request = std::exchange(request_, nullptr);
  }
  // At termination the main thread no longer serves the queue, and the request ends here.
  if (!request || JThread::abort_) return;
  try {
    IApplication::RunOnUiThread([&request] { request = nullptr; });
  } catch (const std::exception&) {
    // Only the request's own end failed, and the outcome stands.
  }
}

bool HttpObject::IsConnect() const {
  const std::lock_guard lock(requestLock_);
  return request_ != nullptr;
}

Array<Bytes> HttpObject::CutIntoParts(std::string_view data, bool split) {
  // Uncut data is always one part, even when empty, which the caller that takes element 0 relies
  // on. Split data that is empty gives no parts.
  if (!split) return {Bytes::From(data)};
  List<Bytes> parts;
  while (!data.empty()) {
    if (data.size() < kPartLengthSize) throw IOException(u"truncated reply");
    const uint64_t length = ReadBigEndian(data.substr(0, kPartLengthSize));
    data.remove_prefix(kPartLengthSize);
    // The length is compared with what remains after the prefix, because substr would quietly
    // shorten a part that is too long. The bytes 0, 0, 0, 2, "ab", 0, 0, 0, 0 give "ab" and an
    // empty part.
    if (length > data.size()) throw IOException(u"truncated reply");
    parts.Add(Bytes::From(data.substr(0, length)));
    data.remove_prefix(length);
  }
  return parts.ToArray();
}

// Returns what follows the header line. A refusal has a code on its next line and a text on the one after.
std::string_view HttpObject::CheckHeader(std::string_view reply) {
  if (reply.size() < 2) throw IOException(Concat(u"response ", reply.size(), u" bytes"));
  // Skips the two status letters and the line break, so "OK\n0,0" leaves "0,0". The minimum keeps
  // a bare "OK" in range, with nothing left.
  const std::string_view rest = reply.substr(std::min<size_t>(reply.size(), 3));
  if (reply.starts_with("OK")) return rest;

  Failure refusal{.reply = String::FromUtf8(reply)};
  const Array<String> lines = String::FromUtf8(rest).Split(u'\n');
  const std::string code = lines[0].Trim().ToUtf8();
  const auto [end, problem] = std::from_chars(code.data(), code.data() + code.size(), refusal.code);
  // The whole line must be a number that fits. "NG\n12\nNo|entry" gives code 12 and a text of two
  // lines, while "NG\n<b>x" gives HTTP_NG and the text "(b)x".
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
  std::shared_ptr<HttpClient::Transfer> request;
  {
    const std::lock_guard lock(requestLock_);
    request = std::exchange(request_, nullptr);
  }
  // Cancelled outside the lock, so that Poll on the main thread is not held up by it.
  if (request) request->Cancel();
  request = nullptr;
  const std::lock_guard lock(failureLock_);
  failure_.url = nullptr;
  failure_.code = HTTP_NG;
}

HttpObject::Failure HttpObject::LastFailure() const {
  const std::lock_guard lock(failureLock_);
  return failure_;
}

String HttpObject::GetErrorText() const {
  // A null text means that the service gave no reason, and the general advice is returned instead.
  // The same happens after PopErrorText.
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
  // Locked only now, because GetErrorText takes failureLock_ itself.
  const std::lock_guard lock(failureLock_);
  failure_.text = nullptr;
  return text;
}

String HttpObject::PopErrorUrl() {
  const std::lock_guard lock(failureLock_);
  return std::exchange(failure_.url, nullptr);
}

}  // namespace velmo
