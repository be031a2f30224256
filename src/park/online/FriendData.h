#pragma once

#include <atomic>
#include <mutex>

#include "framework/data/Property.h"
#include "park/util/Merrow.h"

namespace merrow {

class MyFormBase;

// One player of a reply of the friend service, or of the saved list of new friends.
class Friend : public Object {
 public:
  static constexpr int STATE_APPLY = 1;       // A request waiting for this player's answer.
  static constexpr int STATE_APPLY_WAIT = 2;  // Dropped by the client.
  static constexpr int STATE_FRIEND = 3;
  // Ends a name that the player typed, so that it is shown as it is and never translated.
  static constexpr char16_t kNameEnd = u'\b';

  Friend() = default;
  Friend(String friendId, const String& name, int state = STATE_APPLY, int minute = 0, int updated = 0);

  int friendIdInt_() const;
  bool IsFriend() const { return state_ == STATE_FRIEND; }
  // The name without its end mark, for texts that are built around it.
  static String WithNameEnd(const String& name);

  String friendId_;
  String name_ = u"";
  int state_ = STATE_APPLY;
  int minute_ = 0;
  int updated_ = 0;  // Kept and saved as the service sends it.
};

// What was last counted of a friend's play time.
struct FriendPlayTimeData {
  String friendId_;
  int minute_ = 0;
  int state_ = 0;  // -1 once the friend is gone from the list.
};

// The client of the maker's friend service: the nickname, requests between players, and the bonus that the friends'
// play time earns. Its state is the friend block of the system save. Requests block and throw when they fail; the
// friend screen calls them from its worker, one at a time, while the main thread draws from the lists. What they
// change of the client's state, the lists, the name and the play time, is handed over on the main thread.
class FriendData : public Object {
 public:
  // Slots of the friend save record.
  static constexpr int FRISAVEI_FLAG = 0, FRISAVEI_MINUTE_MY = 1, FRISAVEI_MINUTE_PREVIOUS = 2,
                       FRISAVEI_MINUTE_DIFF = 3, FRISAVEI_MINUTE_TOTAL = 4, FRISAVEI_SAVE_VERSION = 5,
                       FRISAVEI_END = 6;
  static constexpr int FRISAVES_FRIEND_NAME = 0, FRISAVES_END = 1;
  static constexpr int FRISAVEB_FRIEND_HISTORY = 0, FRISAVEB_NEW_FRIEND = 1, FRISAVEB_END = 2;
  static constexpr int FRISAVEP_END = 0, FRISAVEL_END = 0;
  static constexpr int FRISAVE_FLAG_ABOUT_FRIEND = 1;

  static constexpr int kMinuteMillis = 60000;

  // The client that the game made, or null.
  static inline FriendData* instance_ = nullptr;

  FriendData();
  ~FriendData() override;

  // --- Requests

  void CgiRegistFriend(const String& name, int minute);
  // Fills the friends and the pending requests, and answers the friends. The lists are replaced on the main thread.
  virtual List<Ref<Friend>> CgiGetFriendList();
  // Null when nobody has the ID.
  Ref<Friend> CgiSearchFriend(const String& friendId);
  void CgiApplyFriend(const String& friendId);
  void CgiApproveFriend(const String& friendId);
  // Refuses a request, or removes a friend.
  void CgiRefuseFriend(const String& friendId);
  // Null when the service offers nobody, or the player is not registered.
  Ref<Friend> CgiRandomFriend();

  // The list request and the play-time accounting, then the system save. The accounting runs on the main thread.
  void RefreshFriendList();
  // Never fails: on error there is no random player.
  bool UpdateRandomFriend();
  bool ExistRandomFriend() const;
  Ref<Friend> GetRandomFriend() const;

  // --- Play time and the bonus

  // Tickets of the play-time bonus now due.
  int GetPlayBonus() const;
  virtual void PlayBonus(int value) = 0;
  void UpdatePlayTime();

  // --- The player

  bool CheckRegistFriend() const { return !GetFriendName().IsNullOrEmpty(); }
  String GetFriendName() const { return friSave_->strs[FRISAVES_FRIEND_NAME]; }
  // From any thread: the name is set on the main thread, which draws it.
  void SetFriendName(const String& name);
  // The player's own minutes of play, as last registered.
  int GetMinuteMy() const { return friSave_->ints[FRISAVEI_MINUTE_MY]; }
  String GetFriendID() const;
  static bool IsEffectiveRegistName(const String& name, int max = -1);
  static void ActionSendMail(const String& subject, const String& text);
  // The friend screen to open: the nickname entry, a request to `target`, or the list.
  Ref<MyFormBase> GetCurrentForm(const Ref<Friend>& target = nullptr);

  // --- Lists, copied whole so that a refresh on the worker never shows half done

  List<Ref<Friend>> Friends() const;
  List<Ref<Friend>> Requests() const;
  List<Ref<Friend>> NewFriends() const;
  List<FriendPlayTimeData> History() const;
  void RemoveNewFriend(const Ref<Friend>& entry);
  bool IsFriendDataUpdated() const { return friendDataUpdated_; }

  // --- The save block, written and read by the service object

  void Load(const Bytes& data);
  Bytes Write();
  void NewGame(bool take) { InitializeData(); }
  void LoadGame(const Bytes& data) { InitializeData(); }
  Bytes WriteGame() const { return Bytes(0); }
  void InitializeData();
  void Init() {}

  int FRIEND_MAX = 30;
  String INTRODUCTION_SUBJECT, INTRODUCTION_TEXT, INTRODUCTION_APPLY_SUBJECT, INTRODUCTION_APPLY_TEXT;
  Ref<Property> friSave_;
  int PLAY_BONUS_INTERVAL_MINUTE = 40;
  int PLAY_BONUS_MAX = 20;
  int PLAY_NEW_FRIEND_BONUS = 7;
  std::atomic<bool> alreadyCheckPlayTimeBonus_ = false;
  std::atomic<bool> alreadyCheckNewFriendBonus_ = false;
  std::atomic<int> previousUpdateMinute_ = -1;

  // The form of a reply, for the service's stand-in and for tests.
  static List<Ref<Friend>> ParseFriends(const Bytes& reply);

 protected:
  static Ref<Property> MakeSaveRecord();
  // One request to the friend service: its CGI and its query of "&key=value" pairs.
  virtual Bytes Request(const String& cgi, const String& query) const;

 private:
  void RequireRegistered() const;
  void HandOverLists(List<Ref<Friend>> friends, List<Ref<Friend>> requests);
  void AccountPlayTime();
  void Unpack();
  void Pack();

  mutable std::mutex listsLock_;
  List<Ref<Friend>> friendList_;
  List<Ref<Friend>> applyList_;
  List<Ref<Friend>> newFriendList_;
  Ref<Friend> randomFriend_;
  List<FriendPlayTimeData> friendHistory_;
  std::atomic<bool> friendDataUpdated_ = false;
};

// The game's friend client. Its bonus pays nothing.
class MyFriend : public FriendData {
 public:
  static MyFriend& GetInstance();
  static void DestroyInstance();

  MyFriend();
  List<Ref<Friend>> CgiGetFriendList() override { return FriendData::CgiGetFriendList(); }
  void PlayBonus(int value) override;
};

}  // namespace merrow
