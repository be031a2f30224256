#pragma once

#include "ui/forms/MyFormBase.h"

namespace merrow {

// The ranking button that a screen may draw, and the short server flows behind it: registering the player's value and
// opening the maker's ranking pages. Every value meant for a page is encrypted by the server first, and the player's
// own identity travels only while the account is linked.
class RankingForm : public MyFormBase {
 public:
  static constexpr int FORMID_RANKING = 912;
  static constexpr int PROC_TYPE_OPEN = 10, PROC_TYPE_OPEN_ALL = 11, PROC_TYPE_SET = 20, PROC_TYPE_SET_VIEW = 21,
                       PROC_TYPE_SET_OPEN = 22, PROC_TYPE_SET_OPEN_ALL = 23;
  static constexpr char16_t ENC_PID_ERR_01[] = u"E201", ENC_PID_ERR_02[] = u"E202", ENC_USRID_ERR_01[] = u"E211",
                            ENC_USRID_ERR_02[] = u"E212", ENC_USRID_ERR_03[] = u"E213", ENC_RET_ERR_01[] = u"E221",
                            ENC_RET_ERR_02[] = u"E222";
  // Of the button's touch region.
  static constexpr int kButtonValue = 20180209;

  RankingForm();
  String ToString() const override { return u"RankingForm"; }

  // Remembers the kind, the value and the flow that a release of the button starts.
  static void DrawButton(Graphics& g, int x, int y, int type, const String& value, int proc);
  // False when the event was the button's.
  static bool OnButtonTouchEvent(TouchEvent& e);
  static void DoProcRanking(int proc, const String& type, const String& value);

  // The flows, each over the next frames.
  void OpenRankPage(const String& type, const String& pid);
  void SetRankData(const String& value, const String& type, const String& pid, std::function<void()> then = nullptr);
  void SetAndViewRankData(const String& value, const String& type, const String& pid);
  void SetAndOpenRankData(const String& value, const String& type, const String& pid);
  void SetAndOpenAllRankData() {}
  void OpenAllRankPage();

  // The last error for the player, and the last registration's answer.
  static const String& GetMessage() { return msg_; }
  static const String& GetLastResult() { return ret_; }

 private:
  using Answer = std::function<void(const String& answer)>;

  // Posts the keys and goes on with the answer, empty when the request failed.
  void Ask(const String& url, const Array<String>& keys, Answer next);
  // The same, but an empty answer ends the flow with the error code.
  void Post(const String& url, const Array<String>& keys, const String& errorCode, Answer next);
  void Encrypt(const String& text, const String& mode, const String& errorCode, Answer next);
  void Fail(const String& errorCode);
  static void OpenPage(const String& url);

  static inline String value_;
  static inline String type_;
  static inline int proc_ = 0;
  static inline String msg_ = u"";
  static inline String ret_ = u"";

};

}  // namespace merrow
