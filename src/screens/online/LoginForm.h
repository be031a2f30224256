#pragma once

#include <array>
#include <atomic>
#include <functional>

#include "ui/forms/MyFormBase.h"

namespace velmo {
class TouchEvent;
}

namespace merrow {

// The link to the player's account at the maker's account service. The service knows this installation by its key
// and answers, once the player has logged in on its page, with the user object id that names the account from then on.
// Every value put into a page address is first encrypted by the service itself. The form draws nothing: its statics
// and its routines are what the game uses.
class LoginForm : public MyFormBase {
 public:
  static constexpr int FORMID_LOGIN = 911;
  static constexpr int TYPE_MYPAGE = 0, TYPE_LOGIN = 1, TYPE_RESET = 0, TYPE_CANCEL = 1;
  static constexpr int WND_TYPE_MYPAGE_RELOGIN = 0, WND_TYPE_RESET_CANCEL = 1;
  static constexpr int FILL_MARGIN_W = 4, FILL_MARGIN_H = 1;
  static constexpr String ENC_KEY_0 = u"0", ENC_KEY_1 = u"1", ENC_KEY_2 = u"2", ENC_KEY_3 = u"3", ENC_KEY_4 = u"4";
  static constexpr String ENC_PID_ERR_01 = u"E101", ENC_PID_ERR_02 = u"E102";
  static constexpr String ENC_USRID_ERR_01 = u"E111", ENC_USRID_ERR_02 = u"E112";
  static constexpr String ENC_FRIID_ERR_01 = u"E121", ENC_FRIID_ERR_02 = u"E122";
  static constexpr int kButtonValue = 1;
  static constexpr int64_t kResetHoldMillis = 5000;

  explicit LoginForm(int type = -1);
  String ToString() const override { return u"LoginForm"; }

  // --- The two preferences

  static String GetKey();
  static void SetKey();
  // Read on the main thread; a worker waits for it.
  static String GetUsrObjId();
  static bool IsLogined() { return !GetUsrObjId().IsEmpty(); }
  static void ResetUsrObjId();
  static bool isOpenLoginPage() { return flgLogin; }

  // --- The routines, one server step a frame

  void CheckOpenPage();
  void OpenLoginPage();
  void OpenMyPage();
  void OpenFriendSearch();
  void GetUsrObjIdFromSrv(const String& key, std::function<void()> then = nullptr);

  // The page addresses, from the encrypted values.
  static String LoginPageUrl(const String& product, const String& key, const String& friendId);
  static String MyPageUrl(const String& user, const String& product, const String& key, const String& friendId);
  static String FriendSearchUrl(const String& user, const String& product, const String& key);

  // --- The account button

  // The button's hook, asked by a host screen; false when it took the touch.
  static bool OnButtonTouch(TouchEvent& e);
  static void DrawButton(Graphics& g, int x, int y);

  static inline std::atomic<int64_t> touchBegin_ = 0;
  static inline std::atomic<bool> flgLogin = false;
  static inline String msg_ = u"";

  int type_;
  int select_ = 0;
  const std::array<std::array<String, 2>, 2> selectButtons_{{{u"マイページ", u"再ログイン"}, {u"リセット", u"退会"}}};

 private:
  // Encrypts the values in turn, then hands them over; a value that comes back empty ends with its error code.
  void Encrypt(List<std::pair<String, String>> values, List<String> errorCodes,
               std::function<void(const List<String>&)> then);
  void Fail(const String& code);
};

}  // namespace merrow
