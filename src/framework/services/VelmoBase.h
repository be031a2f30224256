#pragma once

#include <atomic>
#include <mutex>

#include "framework/base/Vocabulary.h"

namespace velmo {

class ConnectObject;

// The base of the game's service object: the player's identity at the maker's web services, and the requests to them.
// Requests block their caller and throw when they fail, as they do at once while the settings name no host.
class VelmoBase : public Object {
 public:
  static constexpr int kNoReservedSave = 0, kReservedSave = 1, kReservedSaveAll = 2;
  static constexpr int NETLEVEL_LOW = 0, NETLEVEL_MIDDLE = 1, NETLEVEL_HIGH = 2;
  static constexpr int ACCESSCOUNT_COMMON = 0, ACCESSCOUNT_USER = 1;
  static constexpr int ERROR_MAINTENANCE = 2;

  // The game's service object, or a stand-by one.
  static VelmoBase& GetInstance();
  // Null until the game has made its service object.
  static VelmoBase* TryGetInstance() { return instance_; }

  VelmoBase();
  ~VelmoBase() override;

  // --- The game's hooks

  // Once a frame.
  virtual void Update() {}
  virtual void Save() = 0;
  virtual void SaveAll() = 0;
  virtual void OnSaveGameBegin() {}
  virtual void OnSaveGameEnd() {}
  virtual void Finish() { start_ = false; }
  virtual String Proc_changeUrl(const String& url, const String& cgi) { return url; }

  // The service flag word: bits 0-15 travel with the system save, bits 16-31 with each game save.
  bool Check(int bit) const { return (flag_ & bit) != 0; }
  void On(int bit) { flag_ |= bit; }
  void Off(int bit) { flag_ &= ~bit; }

  // Whether the game counts as being played.
  bool GetGameState() const { return isPlaying_; }
  void SetGameState(bool playing);
  void SetReserveSave(bool all) { reserveSave_ = std::max(reserveSave_, all ? kReservedSaveAll : kReservedSave); }

  // --- Addresses

  // "&key=value", encoded; empty for an empty value.
  static String MakeQuery(const String& query, const String& param);
  // `cgi` is a name in the product's folder, or a whole address, with its own query. The query comes out scrambled.
  String MakeUrl(const String& cgi, const Bytes& send = nullptr);
  static String MakeUrl(VelmoBase* service, int version, const String& userId, const String& host, String cgi,
                        const Bytes& send);
  // -1 takes a digit's default.
  void SetLogLevel(const String& cgi, int send, int recv, int query);

  // --- Requests

  // Logs in first if need be, and afterwards sends whatever else is waiting.
  static Array<Bytes> Connect(const String& cgi, const Bytes& send, bool split, bool autoLogin);
  static Bytes Connect(const String& cgi, const Bytes& send = nullptr);
  // One request to another host, with no identity.
  static Bytes SConnect(const String& host, const String& cgi, const Bytes& send);
  // For a complete address.
  Array<Bytes> HttpConnect(const String& url, const Bytes& send, bool check, bool split);
  Bytes HttpConnect(const String& url, const Bytes& send, bool check) {
    return HttpConnect(url, send, check, false)[0];
  }
  Ref<ConnectObject> ReadyConnection();

  // False after a failure that the network level lets pass.
  virtual bool ConnectLogin(bool enforce, bool retry);
  const String& GetUserId() const { return userId_; }
  const String& GetFriendId() const { return friendId_; }
  // Sets the game's clock from the server's.
  void ConnectTime();
  Array<String> ConnectGift(const String& pw);
  // An operation on the account, such as deleting it. False when there is no account.
  bool ConnectUser(const String& operation_mode, const String& other);

  // Pushes a text to a friend; nothing while the notification manager has push messages off.
  void ConnectNotificationSend(const String& friendId, const String& text, const String& key);
  // The maker's line-up of apps, when `time` is not the list's latest: the list and its new time, or null.
  Array<Bytes> ConnectLineupList(const String& time);
  Array<Bytes> ConnectLineupImage(const String& files);
  // Serves the CGIs that all of the maker's apps share; ends in "/".
  String GetCommonServer();
  // Off while offline.
  static inline std::atomic<bool> IsUpdateLineup = true;

  void AccessCounter(int type, const String& name, int64_t up = 1, bool save = true);
  virtual void ConnectAccessCounter();

  // --- Requests that can wait: each is tried at most `count` times within `day` days; -1 is no limit

  static void ConnectAsync(const String& cgi, const Bytes& send, int count = 2, int day = 1);
  int GetAsyncConnectNum() const;
  void ExecuteConnectTask();
  // Ignores failures.
  static void ExecuteAsyncConnects();

  static inline std::atomic<bool> OfflineMode = false;
  std::atomic<bool> login_ = false;
  int reserveSave_ = kNoReservedSave;
  bool reserveSaveEnable_ = true;

 protected:
  // What follows every request.
  virtual void Connected();

  static inline VelmoBase* instance_ = nullptr;

  String host_;
  int appliVersion_ = 0;
  int latestVersion_ = 0;
  int networkLevel_ = NETLEVEL_LOW;
  std::atomic<int> flag_ = 0;

 private:
  friend class ConnectObject;

  using Counters = Dictionary<String, int64_t>;
  struct ConnectTask {
    String url;
    Bytes body;
    int64_t time;
    int countMax, dayMax;
    int count = 0;
  };

  Ref<ConnectObject> ConnectionOfCaller() const;
  void ReadLogin(const Array<String>& lines);
  void SendCounters(Counters& counters, const String& cgi, const String& moreQuery);
  void KeepIfWorthRetrying(const ConnectTask& task);

  String userId_ = u"";
  String friendId_ = u"";
  String gcmId_;
  int pkgId_ = -1;
  Array<String> arguments_ = Array<String>::Empty();
  bool start_ = false;
  bool isPlaying_ = false;
  Dictionary<String, int> cgiLogLevel_;

  // Guards the four lists, and is never held during a request.
  mutable std::mutex listsLock_;
  Counters accessCounter_, userCounter_;
  List<Ref<ConnectObject>> connects_;
  List<ConnectTask> connectTaskList_;
  std::mutex taskRunLock_;
};

}  // namespace velmo
