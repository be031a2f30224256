/*
 * Fetches the account id for this installation's key and opens the account pages in the browser.
 * CheckOpenPage asks the server for the id, stores it, and goes on to the account page or the
 * login page; each page routine first has its values encrypted one by one, then builds the
 * address. Server calls are polled from the update event and continue in a callback, so the
 * routines return before their work is done. Forms made by the button are not pushed and live
 * through the references those callbacks hold.
 */
#include "screens/online/LoginForm.h"

#include "screens/online/HalfScaleButton.h"

#include <random>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/ServerRequest.h"
#include "framework/app/TouchEvent.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/Config.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/VelmoAccount.h"
#include "park/online/VelmoService.h"
#include "park/util/MyConfig.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

constexpr int kGuidDigits = 32, kKeyDigits = 12;
constexpr int kTouchPress = 0, kTouchRelease = 1, kTouchHeld = 13;

void Store(const String& key, const String& value) {
  PlayerPrefs::SetString(key, value);
  PlayerPrefs::Save();
}

// Steps one server request a frame, then hands its answer on.
void RunServerStep(const String& url, const Array<String>& keys, std::function<void(const String&)> then) {
  const Ref<ServerRequest> request = IApplication::GetInstance().DoProcOnSrv(url, keys);
  // Created before the handler, which must capture it to cancel itself.
  auto subscription = std::make_shared<Subscription>();
  *subscription = IApplication::AddUpdatedEvent([request, then = std::move(then), subscription] {
    if (request->Step()) return;
    // Read from the application, not the request, so it is taken before `then` can start another
    // request. A null answer is later turned into an empty one, so callers need only test IsEmpty.
    const String answer = IApplication::GetRetOfSrvProc();
    subscription->Cancel();
    then(answer.IsNull() ? String(u"") : answer);
  });
}

}  // namespace

// `touchBegin_` is static, so making any LoginForm ends a hold being timed.
LoginForm::LoginForm(int type) : MyFormBase(FORMID_LOGIN), type_(type) { touchBegin_ = 0; }

String LoginForm::GetKey() { return PlayerPrefs::GetString(VelmoAccount::PREF_KEY); }

void LoginForm::SetKey() {
  std::random_device random;
  StringBuilder guid;
  while (guid.Length() < kGuidDigits) guid.Append(u"0123456789abcdef"[random() % 16]);
  // Of the 32 random hex digits only the first 12 are kept. Another call replaces the key by which
  // the service knows this installation.
  Store(VelmoAccount::PREF_KEY, guid.ToString().Substring(0, kKeyDigits));
}

String LoginForm::GetUsrObjId() {
  return IApplication::RunOnUiThread([] { return PlayerPrefs::GetString(VelmoAccount::PREF_USROBJID); }, true);
}

void LoginForm::ResetUsrObjId() {
  // An empty id makes IsLogined false. The key stays, and the server is not told.
  Store(VelmoAccount::PREF_USROBJID, u"");
  if (Config::PRINT) Log::Info(u"アカウント連携をリセットしました");
}

void LoginForm::GetUsrObjIdFromSrv(const String& key, std::function<void()> then) {
  RunServerStep(Concat(Config::NUMB_SERVER, u"getUsrObjId.php"), {key}, [then = std::move(then)](const String& id) {
    // An empty answer leaves the stored id alone, so an earlier login still counts. The flag is
    // cleared and `then` runs in either case.
    if (!id.IsEmpty()) Store(VelmoAccount::PREF_USROBJID, id);
    flgLogin = false;
    // The id alone names the account, so it stays out of the log.
    if (Config::PRINT) Log::Info(Concat(u"★", id.IsEmpty() ? u"(none)" : u"(received)"));
    if (then) then();
  });
}

void LoginForm::CheckOpenPage() {
  GetUsrObjIdFromSrv(GetKey(), [self = Ref<LoginForm>(this)] {
    if (IsLogined()) {
      self->OpenMyPage();
    } else {
      self->OpenLoginPage();
    }
  });
}

void LoginForm::Encrypt(List<std::pair<String, String>> values, List<String> errorCodes,
                        std::function<void(const List<String>&)> then) {
  struct Run {
    List<std::pair<String, String>> values;
    List<String> codes;
    List<String> done;
    std::function<void(const List<String>&)> then;
  };
  auto run = std::make_shared<Run>(Run{std::move(values), std::move(errorCodes), {}, std::move(then)});
  // Shared because the step is called again from the answer callback. It captures itself, so both
  // endings set it to null; the form and the run would otherwise never be released.
  auto next = std::make_shared<std::function<void()>>();
  *next = [self = Ref<LoginForm>(this), run, next] {
    if (run->done.Count() == run->values.Count()) {
      run->then(run->done);
      *next = nullptr;
      return;
    }
    // The number of finished values is the index of the next, so results keep the order of
    // `values`, and `errorCodes` needs an entry for each. If the second of three comes back empty,
    // codes[1] is shown and `then` is not called.
    const auto& [value, kind] = run->values[run->done.Count()];
    RunServerStep(Concat(Config::NUMB_SERVER, u"getEncKeyOpenSSL.php"), {value, kind},
                  [self, run, next](const String& encrypted) {
                    if (encrypted.IsEmpty()) {
                      self->Fail(run->codes[run->done.Count()]);
                      *next = nullptr;
                      return;
                    }
                    run->done.Add(encrypted);
                    (*next)();
                  });
  };
  (*next)();
}

void LoginForm::Fail(const String& code) {
  msg_ = Concat(LT(u"サーバーエラーが発生しました。"), LT(u"\n(<0>)", code));
  FormManager::GetInstance().Push(SubForm::MakeDialog(msg_));
}

String LoginForm::LoginPageUrl(const String& product, const String& key, const String& friendId) {
  // The encrypted values are URL-encoded so that a & or + in them cannot alter the query; the key,
  // hex digits from SetKey, goes in as it is.
  return Concat(Config::NUMB_SERVER, u"html/login.html?keyword1=", URLEncoder::Encode(product), u"&keyword2=", key,
                u"&keyword3=", URLEncoder::Encode(friendId));
}

String LoginForm::MyPageUrl(const String& user, const String& product, const String& key, const String& friendId) {
  return Concat(Config::VELMO_ACOUNT_SERVER, u"mypage.php?keyword=", URLEncoder::Encode(user), u"&keyword1=",
                URLEncoder::Encode(product), u"&keyword2=", key, u"&keyword3=", URLEncoder::Encode(friendId));
}

String LoginForm::FriendSearchUrl(const String& user, const String& product, const String& key) {
  return Concat(Config::VELMO_ACOUNT_SERVER, u"friend_find.php?keyword=", URLEncoder::Encode(user), u"&keyword1=",
                URLEncoder::Encode(product), u"&keyword2=", key);
}

void LoginForm::OpenLoginPage() {
  const String key = GetKey();
  const String friendId = VelmoService::GetInstance().GetFriendId();
  Encrypt({{Concat(MyConfig::PID), ENC_KEY_0}, {friendId, ENC_KEY_4}}, {ENC_PID_ERR_01, ENC_FRIID_ERR_01},
          [key](const List<String>& e) {
            // Set when the page opens; the next answer in GetUsrObjIdFromSrv clears it.
            flgLogin = true;
            Canvas::OpenBrowser(LoginPageUrl(e[0], key, e[1]));
          });
}

void LoginForm::OpenMyPage() {
  const String key = GetKey();
  const String friendId = VelmoService::GetInstance().GetFriendId();
  // The callback picks its values by position: user 0, product 1, friend 2. The pairs, the error
  // codes and these indices must change together.
  Encrypt({{GetUsrObjId(), ENC_KEY_3}, {Concat(MyConfig::PID), ENC_KEY_0}, {friendId, ENC_KEY_4}},
          {ENC_USRID_ERR_01, ENC_PID_ERR_02, ENC_FRIID_ERR_02}, [key](const List<String>& e) {
            flgLogin = true;
            Canvas::OpenBrowser(MyPageUrl(e[0], e[1], key, e[2]));
          });
}

void LoginForm::OpenFriendSearch() {
  const String key = GetKey();
  Encrypt({{GetUsrObjId(), ENC_KEY_3}, {Concat(MyConfig::PID), ENC_KEY_0}}, {ENC_USRID_ERR_01, ENC_PID_ERR_02},
          [key](const List<String>& e) { Canvas::OpenBrowser(FriendSearchUrl(e[0], e[1], key)); });
}

bool LoginForm::OnButtonTouch(TouchEvent& e) {
  if (!e.component || e.component->id != GameView::ID_DLGSEL || e.component->value != kButtonValue) return true;
  const int64_t now = JSystem::CurrentTimeMillis();
  switch (e.type) {
    case kTouchPress:
      touchBegin_ = now;
      return false;
    case kTouchHeld:
      // The limit is exclusive: a press at 1000 resets on the first held event after 6000. Zeroing
      // the start keeps later held events of the same touch from resetting again.
      if (touchBegin_ > 0 && now - touchBegin_ > kResetHoldMillis) {
        touchBegin_ = 0;
        ResetUsrObjId();
        New<LoginForm>()->OpenLoginPage();
        return true;
      }
      return false;
    case kTouchRelease:
      New<LoginForm>()->CheckOpenPage();
      return false;
    default:
      return false;
  }
}

void LoginForm::DrawButton(Graphics& g, int x, int y) {
  Seb& sheet = IsLogined() ? Velmolib::Linked() : Velmolib::Unlinked();
  // The linked sheet is handed over in both states; only the picture drawn by the lambda changes.
  DrawHalfScaleButton(g, x, y, Velmolib::Linked(), kButtonValue, [&](float at, float top) { sheet.Draw(g, at, top); });
}

}  // namespace merrow
