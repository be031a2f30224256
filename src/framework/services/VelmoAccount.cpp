#include "framework/services/VelmoAccount.h"

#include <mutex>
#include <random>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/ServerRequest.h"
#include "framework/base/JThread.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/Config.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

constexpr int kKeyDigits = 12;
constexpr int kWaitStepMillis = 100;

std::mutex cacheLock;
String userObjectId;  // Null until first read.
std::exception_ptr error;
Subscription fetching, opening;

// Runs the request across frames and hands its answer on when it is over.
void WhenAnswered(const String& url, const Array<String>& keys, std::function<void(const String&)> then,
                  Subscription& token) {
  const Ref<ServerRequest> request = IApplication::GetInstance().DoProcOnSrv(url, keys);
  token = IApplication::AddUpdatedEvent([request, then = std::move(then), &token] {
    if (request->Step()) return;
    const String answer = IApplication::GetRetOfSrvProc();
    token.Cancel();
    then(answer);
  });
}

}  // namespace

String VelmoAccount::Key() {
  if (const String key = PlayerPrefs::GetString(PREF_KEY); !key.IsEmpty()) return key;
  std::random_device random;
  StringBuilder key;
  while (key.Length() < kKeyDigits) key.Append(u"0123456789abcdef"[random() % 16]);
  PlayerPrefs::SetString(PREF_KEY, key.ToString());
  return key.ToString();
}

String VelmoAccount::UserObjectId() {
  {
    const std::lock_guard lock(cacheLock);
    if (!userObjectId.IsNull()) return userObjectId;
  }
  const String stored = IApplication::RunOnUiThread([] { return PlayerPrefs::GetString(PREF_USROBJID); });
  const std::lock_guard lock(cacheLock);
  if (userObjectId.IsNull()) userObjectId = stored;
  return userObjectId;
}

void VelmoAccount::SetUserObjectId(const String& id) {
  const std::lock_guard lock(cacheLock);
  userObjectId = id;
}

void VelmoAccount::UpdateUserObjectId() {
  WhenAnswered(
      Concat(Config::NUMB_SERVER, u"getUsrObjId.php"), {Key()},
      [](const String& id) {
        if (!id.IsNullOrEmpty()) {
          PlayerPrefs::SetString(PREF_USROBJID, id);
          PlayerPrefs::Save();
          SetUserObjectId(id);
        }
        IsOpendLoginPage = false;
      },
      fetching);
}

bool VelmoAccount::OpenLoginPage() {
  if (IApplication::CheckUiThread()) throw InvalidOperationException(u"UIスレッドからは開けません");
  IsOpendLoginPage = true;
  {
    const std::lock_guard lock(cacheLock);
    error = nullptr;
  }
  IApplication::RunOnUiThread([] { StartLoginPage(); });
  while (IsOpendLoginPage) JThread::Sleep(kWaitStepMillis);
  {
    const std::lock_guard lock(cacheLock);
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
  }
  return IsLogined();
}

// The page opens in the browser; the fetch that Resume starts when the player comes back ends the wait.
void VelmoAccount::StartLoginPage() {
  const String key = Key();
  WhenAnswered(
      Concat(Config::NUMB_SERVER, u"getEncKeyOpenSSL.php"), {Concat(Config::PID), u"0"},
      [key](const String& answer) {
        if (answer.IsNullOrEmpty()) {
          const String text = Concat(Language::LT(u"サーバーエラーが発生しました。"), Language::LT(u"\n(<0>)", u"E101"));
          {
            const std::lock_guard lock(cacheLock);
            error = std::make_exception_ptr(IOException(text));
          }
          IsOpendLoginPage = false;
          return;
        }
        Canvas::OpenBrowser(Concat(Config::NUMB_SERVER, u"html/login.html?keyword1=", URLEncoder::Encode(answer),
                                   u"&keyword2=", key));
      },
      opening);
}

}  // namespace velmo
