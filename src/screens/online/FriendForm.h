#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "framework/app/FormWorker.h"
#include "park/online/FriendData.h"
#include "ui/forms/MyFormBase.h"

#include "framework/graphics/ResourceManager.h"
#include "framework/text/TextLayout.h"

namespace merrow {

// The friend screen. Each of its states is a FriendForm of one type, stacked on the others and closing itself: the
// nickname, the list, search, requests, reports, the explanation and the bonus offers. Requests run on a worker while
// the connecting panel shows.
class FriendForm : public MyFormBase {
 public:
  static constexpr int FORMID_FRIEND = 901;
  enum Type {
    TYPE_INPUT_NAME,
    TYPE_RENAME,
    TYPE_FRIEND_LIST,
    TYPE_SEARCH,
    TYPE_APPLY,
    TYPE_APPLY_CONFIRM,
    TYPE_APPROVE,
    TYPE_APPROVE2,
    TYPE_REFUSE,
    TYPE_REFUSE2,
    TYPE_ERROR_MSG,
    TYPE_ABOUT_FRIEND,
    TYPE_PLAY_BONUS1,
    TYPE_PLAY_BONUS2,
    TYPE_NEW_FRIEND_BONUS1,
    TYPE_NEW_FRIEND_BONUS2,
    TYPE_FRIEND_LIST_EX,
    TYPE_FRIEND_MENU_SELECT,
    TYPE_NAME_AND_KIYAKU,
    TYPE_APPLY_LIST,
    TYPE_ABOUT_FRIEND2,
    TYPE_END,
  };
  static constexpr int FRIEND_LIST_MAX = 15;
  static constexpr int PLAY_BONUS_END_FRAME = 24;
  static constexpr int PLAY_BONUS2_END_FRAME = 50;
  // The sheets of the friend pack.
  enum {
    RESFRIEND_SEB_TRIAL,
    RESFRIEND_SEB_STUDENT,
    RESFRIEND_SEB_OBJ01,
    RESFRIEND_SEB_EXCLAMATION_MARK00,
    RESFRIEND_SEB_EFFECT00,
    RESFRIEND_SEB_FOUNDATION,
    RESFRIEND_SEB_JUMP_ASSIST00,
    RESFRIEND_SEB_JUMP_ASSIST01,
    RESFRIEND_SEB_TALK_ASSIST00D,
    RESFRIEND_SEB_TALK_ASSIST00R,
    RESFRIEND_SEB_TALK_ASSIST01D,
    RESFRIEND_SEB_TALK_ASSIST01R,
    RESFRIEND_SEB_CLAP_ASSIST00D,
    RESFRIEND_SEB_CLAP_ASSIST00R,
    RESFRIEND_SEB_CLAP_ASSIST01D,
    RESFRIEND_SEB_CLAP_ASSIST01R,
    RESFRIEND_SEB_TICKET,
    RESFRIEND_SEB_NUM_TICKET,
    RESFRIEND_SEB_GET,
  };
  static constexpr int COLOR_WHITE = 0xFFFFFFFF, COLOR_BLACK = 0xFF000000, COLOR_RED = 0xFFFF0000,
                       COLOR_GREEN = 0xFF00FF00, COLOR_BLUE = 0xFF0000FF, COLOR_AQUA = 0xFF0080FF;
  // Touch values: the row or command, and the second selector.
  static constexpr int kSelectValue = 0x20000, kSelect2Value = 65536000;
  static constexpr int kErrorCodeAtLimit = 205;

  FriendForm() : FriendForm(TYPE_INPUT_NAME) {}
  explicit FriendForm(int type);
  FriendForm(int type, Ref<Friend> target);

  static Ref<FriendForm> MakeErrorMsgForm(const String& msg, const String& msg_sub, int errorCode);
  // A message dialog, or an error report when the text has a detail after "&".
  static Ref<MyFormBase> MakeErrorDialog(const String& msg = nullptr, const String& args = nullptr);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouchEvent(TouchEvent& e) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  String ToString() const override { return Concat(u"FriendForm:", type_); }

  // --- The list's rows

  enum class Row { None, Request, Friend, Search };
  // What index i of the list shows, and for a friend row which friend.
  Row RowAt(int index, int& friendIndex) const;
  int Pages() const;

  // --- Drawing primitives

  static void LoadResource();
  static inline Ref<ResourceManager> resFriend_;
  static void DrawGradation(Graphics& g, int dx, int dy, int sx, int sy, int w, int h, int sr, int sg, int sb, int dr,
                            int dg, int db);
  static void DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int c);
  static void DrawRect2(Graphics& g, int x, int y, int w, int h, int c1, int c2);
  static void DrawRect3(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3);
  static void FillRect2(Graphics& g, int x, int y, int w, int h, int c1, int c2);
  static void FillRect3(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3);
  static void FillRect4(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3, int c4);
  static void FillRectShadow(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3);
  static void DrawObi(Graphics& g, int x, int y, int w, int h, int c1, int c2);
  static void DrawBonusObi(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3);
  static void DrawNumImage(Graphics& g, int seb, int value, int x, int y, int padding = 0,
                           int anchor = 1 /* left */);
  // 123456789 as "123,456,789".
  static String GroupDigits(const String& digits);
  std::array<int, 4> DrawCommand(Graphics& g, const String& str, int x, int y, int anchor = 0, bool active = false,
                                 int margin = 1, bool cursor = false);
  // None without the pack or a random player.
  std::optional<std::array<int, 4>> DrawRandomFriend(Graphics& g, int center, int top);
  static String PlayTimeOf(const Friend& player);
  // The hours and the minutes of a play time, as the two arguments of a text.
  static String HoursAndMinutes(int minutes);

  // On a screen with two things to choose, `select_` is one of them: the first is above or on the left.
  static constexpr int kFirstCommand = 0, kSecondCommand = 1, kCommandCount = 2;

  const int type_;
  int frame_ = 0;
  int select_ = 0;
  int select2_ = 0;
  int page_ = 0;
  int listScroll_ = 0;  // the first row of the page that the window shows
  int value1_ = 0;
  int loopCounter_ = 0;
  String text_;
  String text2_;
  Ref<TextLayout> textLay_;
  FriendData* friendData_ = nullptr;
  Ref<Friend> friend_;
  std::atomic<bool> th_ = false;  // A worker runs.
  FormWorker worker_;
  Ref<FriendForm> next_;
  Ref<MyFormBase> layout_;  // What each type shows: a FriendFormLayout, made by Init.

 private:
  void SetTypeSoftLabels();
  void Open(int type, const Ref<Friend>& target = nullptr);
  void Close() { Pop(); }
  bool Back() const;
  void Toggle() { select_ = (select_ + 1) % kCommandCount; }
  void StartWorker(std::function<void()> work, std::function<Ref<MyFormBase>()> onError, bool closeOnError = false);
  void SendInvitation();
  bool OpenPanel(const String& label, int maxLength, int inputMode);

  void UpdateNameEntry();
  void UpdateList();
  void UpdateSearch();
  void UpdateChoice();
  void UpdateApprove2();
  void UpdateOffer();
  void UpdateReport();
  void ClampListRow(int fallback);
  void TakeOffer();

};

}  // namespace merrow
