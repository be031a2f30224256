#pragma once

#include <atomic>

#include "framework/app/FormWorker.h"
#include "ui/forms/MyFormBase.h"

namespace velmo {
class Image;
}

namespace merrow {

// Other players' parks near the player's own year, to visit, and the parks that most players have visited. The
// service work runs on a worker while the page shows that it is connecting.
class MatchForm : public MyFormBase {
 public:
  static constexpr int FORMID_MATCH = 904;
  static constexpr int TYPE_MATCHING = 0, TYPE_RANKING = 1;
  static constexpr int THTYPE_MATCHING = 0, THTYPE_RANKING = 1, THTYPE_DOWNLOAD = 2;
  static constexpr int THSTATE_NONE = 0, THSTATE_RUN = 1, THSTATE_SUCCESS = 2, THSTATE_FAILURE = 3;
  static constexpr int USER_MAX = 3;
  static constexpr int TOPRANK_MAX = 7;

  // One player's park.
  struct UserRecord {
    int rank_ = 0;
    int friendId_ = 0;
    int number_ = 0;
    int visitor_ = 0;
    String parkName_ = u"";
    int year_ = 0, month_ = 0, week_ = 0;
    int64_t money_ = 0;
    String country_ = u"";
    String name_ = u"--";
    Ref<Image> image_;
  };

  // A picture to send with the player's own park at the next job; null for none.
  static inline Bytes upload_;

  MatchForm() : MatchForm(TYPE_MATCHING) {}
  explicit MatchForm(int type);
  ~MatchForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  // Lets a job that still runs end on its own.
  bool Finish() override;
  bool CheckMainWindow() override { return false; }
  String ToString() const override { return Concat(u"MatchForm:", type_); }

  void ThreadStart(int type);
  int GetThreadState() const { return threadState_; }
  const List<UserRecord>& GetUserList() const { return userList_; }
  const std::array<List<UserRecord>, 2>& GetRankList() const { return rankList_; }

  // "3,5,2,120000": year, month, week and money.
  static void ReadSummary(const String& summary, UserRecord& user);
  // The players to offer: up to USER_MAX of the found ones, never the player's own.
  static List<int> PickPlayers(const List<int>& friendIds, int ownFriendId);

 private:
  void Run();
  void RunMatching();
  void RunRanking();
  void RunDownload();
  void ReplaceSlotPark(const Bytes& park);
  void ReinitialiseGameForm();
  void UploadOwnPark();
  void UpdateMatching();
  void AskToVisit(int row);
  void SetSoftlabel();
  friend class MatchFormLayout;
  void DrawCommand(Graphics& g, const String& text, int x, int y, bool active);
  // A region over a row of players, which chooses it.
  void AddRowTouch(Graphics& g, int x, int y, int width, int height, int row);
  // "3y 5m": the year and the month that the player's park has reached.
  static String PlayedDate(const UserRecord& user);

  int type_ = TYPE_MATCHING;
  bool untilActiveHide_ = true;
  int select_ = 0;
  int command_ = 0;
  int x_ = 0, y_ = 0;
  int loopCounter_ = 0;
  bool draw_ = false;
  List<UserRecord> userList_;
  UserRecord dlUser_;
  std::array<List<UserRecord>, 2> rankList_;
  int threadType_ = THTYPE_MATCHING;
  // A visit's park is in the slot and on screen, and the game form is still to be made anew. Main thread.
  bool parkReplaced_ = false;
  // Written last by the worker: the results are complete once it leaves THSTATE_RUN.
  std::atomic<int> threadState_ = THSTATE_NONE;
  String error_;
  FormWorker worker_;
  Ref<MyFormBase> layout_;  // What the page shows: a MatchFormLayout, made by Init.
};

}  // namespace merrow
