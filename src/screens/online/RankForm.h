#pragma once

#include <atomic>

#include "framework/app/FormWorker.h"
#include "ui/forms/MyFormBase.h"

namespace merrow {

// The high-score ranking in the older soft-key style: the player's high score and places, and one page at a time of
// the weekly or the all-time ranking. Opening it registers the local high score.
class RankForm : public MyFormBase {
 public:
  static constexpr int STATE_TOP = 0, STATE_RANK_MENU = 1, STATE_RANK = 2, STATE_MY_RANK = 3;
  static constexpr int TOPMENU_MY_RANK = 0, TOPMENU_RANK = 1;
  // The ranges that the server knows; the two rankings use the week and all time.
  static constexpr int MYRANK_TODAY = 0, MYRANK_WEEK = 1, MYRANK_MONTH = 2, MYRANK_ALL = 3, MYRANK_END = 4;
  static constexpr int RANKFOCUS_MY = 0, RANKFOCUS_HIGH = 1;
  static const Array<String> TOP_MENU;
  static const Array<String> RANK_MENU;

  RankForm();
  ~RankForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  String ToString() const override { return Concat(u"RankForm:", state_); }

  void ChangeState(int state);
  // Sends the request on a worker; its reply is parsed at a later update.
  void Connect(const String& url);
  // The worker's hand-over: the reply, or null after a failure. Parsed at the next update.
  void TakeReply(const Bytes& reply);
  // Parses the reply of the last request.
  void Connected();

  int GetState() const { return state_; }
  const Array<String>& GetMyRank() const { return myRank_; }
  const Array<int64_t>& GetRankChanges() const { return rankChanges_; }
  const List<Array<String>>& GetRankData() const { return rankData_; }
  int GetRankPage() const { return rankPage_; }
  int GetRankPageNext() const { return rankPageNext_; }
  bool IsRankUp() const { return rankUp_; }
  bool IsPending() const { return running_ || connected_; }
  // The address of the last request.
  const String& GetUrl() const { return url_; }

 private:
  void Run();
  void UpdateStateTop();
  void UpdateStateRank();
  void RequestRanking(int range, int page);
  void SetSoftLabel();
  void ParseRegistration(const Array<String>& lines);
  void ParseRanking(const Array<String>& lines);
  int ShownRange() const { return rankMenuSelect_ == 0 ? MYRANK_WEEK : MYRANK_ALL; }

  friend class RankFormLayout;
  // The high score of the shown ranking, local, and its name, marked when the service has not had it yet.
  int64_t HighScore() const;
  String HighScoreName() const;
  // Points or money, as the shown ranking counts.
  String Score(int64_t score) const;
  // The score of a row of the ranking.
  static int64_t ScoreOf(const Array<String>& row);
  // The places in one of the top page's rankings, the week's or all time.
  String ShownPlaces(int range) const;

  int frame_ = 0;
  int page_ = 0;
  int state_ = STATE_TOP;
  int topMenuSelect_ = 0;
  int rankMenuSelect_ = 0;
  Array<String> myRank_;
  Array<int64_t> rankChanges_;
  int rankPage_ = 0;
  int rankPageNext_ = -1;
  List<Array<String>> rankData_;
  int rankFocus_ = RANKFOCUS_HIGH;
  int nextRankFocus_ = RANKFOCUS_HIGH;
  String url_;
  Bytes recv_;
  // The worker writes `recv_`, then `connected_`, then clears `running_`.
  std::atomic<bool> running_ = false;
  std::atomic<bool> connected_ = false;
  FormWorker worker_;
  bool isDraw_ = false;
  bool darken_ = false;
  bool registered_ = false;
  bool rankUp_ = false;
  Ref<FormBase> errorDialog_;
  Ref<MyFormBase> layout_;  // What the pages show: a RankFormLayout, made by Init.
};

}  // namespace merrow
