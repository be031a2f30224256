#pragma once

#include <array>
#include <atomic>
#include <mutex>

#include "framework/base/Vocabulary.h"
#include "framework/services/ErrorCode.h"
#include "framework/services/GameAppli.h"
#include "framework/services/GameDataRecord.h"

namespace velmo {

class ConnectObject;
class InputStream;
class ITapjoy;
class JThread;
class OutputStream;
class Progress;

// The base of the game's service object: the player's identity at the maker's web services, the requests to them and
// what is kept of them in the saves. Requests block their caller and throw when they fail, as they do at once while the
// settings name no host. Requests run on workers; the main thread only makes the short steps of the transport.
class VelmoBase : public Object {
 public:
  static constexpr int kNoReservedSave = 0, kReservedSave = 1, kReservedSaveAll = 2;
  static constexpr int NETLEVEL_LOW = 0, NETLEVEL_MIDDLE = 1, NETLEVEL_HIGH = 2;
  static constexpr int ACCESSCOUNT_COMMON = 0, ACCESSCOUNT_USER = 1;
  static constexpr int MIGRATION_NONE = -1, MIGRATION_START = 0, MIGRATION_COMPLETE = 1;
  static constexpr int ERROR_MAINTENANCE = ErrorCode::ERROR_MAINTENANCE;
  static constexpr String APPLIST_FILE = u"app/list.bin";
  static constexpr String APPLIST_RESOURCE = u"applist.txt";
  static constexpr String PREF_RESET = u"_tv_reset";
  static constexpr String BACKUP_RESERVE_PREF = u"BACKUP_RESERVE";
  static constexpr String BACKUP_LASTTIME_PREF = u"BACKUP_LASTTIME";
  static constexpr String BACKUP_INTERVAL_PREF = u"BACKUP_INTERVAL";
  static constexpr String BACKUP_LASTDATE_PREF = u"BACKUP_LASTDATE";
  static constexpr String BACKUP_AUTO_PREF = u"BACKUP_AUTO";
  static constexpr String BATCH_CONNECTION_PREF = u"BATCH_CONNECTION";
  // Pieces of the support upload.
  static constexpr int kSupportPieceSize = 1 << 20;

  // The common server and the backup service, public and for development, as "https://host/"; empty while unset.
  static String COM_PUB();
  static String COM_DEV();
  static String SAVE_PUB();
  static String SAVE_DEV();

  // A counter of the service, sent as "name+value".
  struct AccessCount {
    String name;
    int64_t value = 0;
    String ToString() const;
  };

  // A request that must reach the service some time; kept in the system save.
  struct ConnectTask {
    String url_;
    Bytes send_;
    int64_t time_ = 0;  // ms of the framework clock, when queued.
    int count_ = 0;     // Tries made.
    int dayMax_ = -1;   // Lifetime in whole days; -1 is no limit.
    int countMax_ = -1;  // Tries allowed; -1 is no limit.

    void Serialize(OutputStream& os) const;
    static ConnectTask Deserialize(InputStream& stream);
  };

  // A request of one start, kept to be sent in one batch at the next.
  struct ConnectCommand {
    String url;
    String decodeUrl;
    Bytes send;
    Bytes result;  // The stored reply; each answers once.
    bool Equals(const String& otherUrl, const Bytes& otherSend) const;
  };

  // A step of the start sequence, whose tasks show its progress.
  struct StartProcess {
    String Name;
    int Weight = 1;
    int TaskIndex = 0;
    int TaskCount = 1;
  };

  // A piece of the support upload.
  struct SpTask {
    String File;  // "info" or "save".
    Bytes Data;
    int Position = 0;
  };

  // Answers the bytes to back up, or null.
  using BackupDelegate = std::function<Bytes()>;

  // --- The object

  // The game's service object, or a stand-by one that saves nothing.
  static VelmoBase& GetInstance();
  // Null until the game has made its service object.
  static VelmoBase* TryGetInstance() { return instance_; }

  VelmoBase();
  ~VelmoBase() override;

  // --- The hooks of the game, in this order

  virtual void OnInit() {}
  virtual void OnStart() {}
  virtual void OnStart(const String& processName) {}
  // The game's part of the system save, after the framework's.
  virtual void OnLoad(InputStream& stream) {}
  virtual void OnWrite(OutputStream& os) {}
  virtual void OnNewGame(bool take) {}
  // The game's part of a game save.
  virtual void OnLoadGame(InputStream& stream) {}
  virtual void OnWriteGame(OutputStream& os) {}
  virtual void Finish() { start_ = false; }
  // False after a failure that the network level lets pass.
  virtual bool ConnectLogin(bool enforce, bool retry);
  virtual void ConnectAccessCounter();
  // What follows every request: the push token, the counters and the connect tasks.
  virtual void Connected(const String& cgi, const Bytes& send, bool split);
  // Once a frame, on the main thread.
  virtual void Update();
  virtual void Save() = 0;
  virtual void SaveAll() = 0;
  virtual bool HandleActivityResult(int requestCode, int resultCode, const Ref<Object>& data) { return false; }
  virtual void OnSaveGameBegin() {}
  virtual void OnSaveGameEnd() {}
  virtual String Proc_changeUrl(const String& url, const String& cgi) { return url; }
  // Around the login request; the first may change what is sent.
  virtual void OnPreConnection(String& url, Bytes& send) {}
  virtual void OnPostConnection(const String& url, const Bytes& send, const Bytes& recv) {}

  // --- State

  bool IsInit() const { return init_; }
  bool IsStart() const { return start_; }
  bool IsGamePlaying() const { return isPlaying_; }
  bool GetGameState() const { return isPlaying_; }
  int GetStartCount() const { return startCount_; }
  int GetAccountType() const { return accountType_; }
  void SetGameState(bool playing);

  // The service flags: bits 0-15 travel with the system save, 16-31 with the game save.
  bool Check(int bit) const { return (flag_ & bit) != 0; }
  void On(int bit) { flag_ |= bit; }
  void Off(int bit) { flag_ &= ~bit; }
  int GetFlag() const { return flag_; }

  static bool GetOfflineMode() { return OfflineMode; }
  static void SetOfflineMode(bool offline);
  void SetLogLevel(const String& cgi, int send, int recv, int query);
  void SetReserveSave(bool all) { reserveSave_ = std::max(reserveSave_, all ? kReservedSaveAll : kReservedSave); }
  void SetReserveSaveEnable(bool enable) { reserveSaveEnable_ = enable; }
  // The offer wall of the scene object "Main", or null.
  ITapjoy* GetTapjoy();
  // Any internet at all.
  static bool CheckNetwork();

  // --- The start sequence

  // First half: the identity from `data` (a system-save block), the hosts and the boot counters.
  void Init(int ver, const String& devHost, const String& pubHost, const Bytes& data, int networkLevel);
  // Second half: runs the start processes; a failed one is resumed by the next Start.
  void Start();
  // Starts again under another user id.
  void Restart() { Restart(u""); }
  void Restart(const String& userId);
  // The next Init starts from an empty service save.
  void Reset();
  // The next Init runs in full.
  void Reboot() { init_ = false; }
  void AddStartProcess(const String& name) { AddStartProcess(name, 1, 1); }
  void AddStartProcess(const String& name, int taskCount) { AddStartProcess(name, taskCount, taskCount); }
  void AddStartProcess(const String& name, int taskCount, int weight);
  // Raise, and never lower, the framework's and the game's progress, 0-100.
  void SetSystemStartProgress(int progress);
  // The framework's progress as the login starts, once it has ended, and at the end of the start.
  static constexpr int kLoginProgress = 25, kLoggedInProgress = 50, kProgressDone = 100;
  void SetOnStartProgress(int progress);
  int GetStartProgress() const;

  // --- The saves

  // The framework block of the system save, then OnWrite's part; empty before Init.
  Bytes Write();
  void Load(const Bytes& data);
  // The game's flags, then OnWriteGame's part.
  Bytes WriteGame();
  void LoadGame(const Bytes& data);
  void NewGame(bool take);

  // --- Addresses

  // "&key=value", encoded; empty for an empty value.
  static String MakeQuery(const String& query, const String& param);
  static String MakeQuery(const String& query, int param);
  // `cgi` is a name in the product's folder, or a whole address, with its own query. The query comes out scrambled.
  String MakeUrl(const String& cgi, const Bytes& send = nullptr);
  static String MakeUrl(VelmoBase* service, int version, const String& userId, const String& host, String cgi,
                        const Bytes& send);
  // The readable form of a MakeUrl address, for logs and batches.
  static String DecodeUrl(const String& url);
  String GetCommonServer();
  // A debugging code for texts; empty unless debugging.
  static String Encode(const String& src);
  static String Decode(const Array<int>& src);

  // --- Sending

  // Logs in first if need be, and afterwards runs Connected.
  static Array<Bytes> Connect(const String& cgi, const Bytes& send, bool split, bool autoLogin);
  // The first part, or null.
  static Bytes Connect(const String& cgi, const Bytes& send = nullptr);
  static Array<Bytes> Connect(const String& cgi, bool split) { return Connect(cgi, nullptr, split, true); }
  // For a complete address: from the batch, on the caller's connection object, or on its own HttpObject.
  Array<Bytes> HttpConnect(const String& url, const Bytes& send, bool check, bool split);
  Bytes HttpConnect(const String& url, const Bytes& send, bool check);
  // Binds the calling thread's requests to a connection object until it is disposed.
  Ref<ConnectObject> ReadyConnection();
  // One request to another host, with no identity.
  static Bytes SConnect(const String& host, const String& cgi, const Bytes& send);

  // --- The account

  bool IsLogin() const { return login_; }
  Array<String> CgiLogin(const String& userid, const String& c, const String& pkg, const String& r, Bytes send);
  String GetUserId() const;
  String GetFriendId() const;
  String GetNetUserId() const;
  // -1 when absent; an id that is not a number throws.
  int GetUserIdInt() const;
  int GetFriendIdInt() const;
  int GetNetUserIdInt() const;
  bool CheckUserId() const { return !GetUserId().IsEmpty(); }
  bool CheckFriendId() const { return !GetFriendId().IsEmpty(); }
  bool CheckNetUserId() const { return !GetNetUserId().IsEmpty(); }
  void SetNetUserId(const String& id);
  int GetPackageId() const { return pkgId_; }
  int GetArgumentsNum() const;
  // Empty, or 0, out of range.
  String GetArgument(int index) const;
  int GetArgumentInt(int index) const;
  // An operation on the account, such as deleting it. False when there is no account.
  bool ConnectUser(const String& operation_mode, const String& other);

  // --- Small requests

  void AccessCounter(int type, const String& name) { AccessCounter(type, name, 1, true); }
  void AccessCounter(int type, const String& name, int64_t up) { AccessCounter(type, name, up, true); }
  void AccessCounter(int type, const String& name, int64_t up, bool save);
  List<AccessCount> GetAccessCounters(int type) const;
  Array<String> ConnectGift(const String& pw);
  String CgiTime();
  // Sets the framework clock from the server's.
  void ConnectTime();
  String CgiVersion();
  void ConnectVersion();
  int GetLatestVersion() const { return latestVersion_ != 0 ? latestVersion_.load() : appliVersion_.load(); }
  int GetAppliVersion() const { return appliVersion_; }
  Bytes ConnectRegistScore(const String& m, const String& s, const String& r, const String& all);
  Bytes ConnectGetScore(const String& m);
  Bytes ConnectRanking(const String& m, const String& r, const String& p);
  void ConnectNotificationRegist(const String& gcmId);

  // --- Game data

  static constexpr String TABLE_GAMEDATA = u"t_gamedata";
  static constexpr String TABLE_USER = u"t_user";
  static constexpr int COLUMN_UNKNOWN = -1, COLUMN_NUMBER = 0, COLUMN_TEXT = 1, COLUMN_DATA = 2;
  // Means "no value" for a search.
  static constexpr int64_t kNoValue = INT64_MIN;
  using Records = List<Ref<GameDataRecord>>;

  Ref<GameDataRecord> ConnectGameData(const Ref<GameDataRecord>& gameData) { return ConnectGameData(nullptr, gameData); }
  Ref<GameDataRecord> ConnectGameData(const String& tbname, const Ref<GameDataRecord>& gameData);
  Records ConnectGameData(const Records& dataList) { return ConnectGameData(nullptr, dataList); }
  // Writes, updates and reads; answers clones of the records, with what was read.
  Records ConnectGameData(const String& tbname, const Records& dataList);
  List<int> ConnectGameDataNumbers(const String& tbname);
  Records ConnectGameDataSearch(const String& get, const String& where, const String& order, const String& count,
                                int logic);
  Records ConnectGameDataSearch(const String& tbname, const String& get, const String& where, const String& order,
                                const String& count, int logic);
  Records ConnectGameDataSearch(const String& get, const String& where, const String& order, const String& column,
                                int64_t value, int64_t low, int64_t high, const String& count, int logic);
  Records ConnectGameDataSearch(const String& tbname, const String& get, const String& where, const String& order,
                                const String& column, int64_t value, int64_t low, int64_t high, const String& count,
                                int logic);
  std::array<Records, 2> ConnectGameDataRanking(int friendId, const String& get, const String& where,
                                                const String& column, const String& top, bool self,
                                                const String& order);
  std::array<Records, 2> ConnectGameDataRanking(const String& tbname, int friendId, const String& get,
                                                const String& where, const String& column, const String& top,
                                                bool self, const String& order);
  static int GetColumnType(const String& table, const String& column);
  static Bytes ToDBValue(const String& table, const String& name, const Bytes& value);
  static Bytes FromDBValue(const String& table, const String& name, const Bytes& value);
  static String CorrectGetGameData(const String& get);
  static String CorrectWhereGameData(const String& where);

  // --- Batching the requests of a start

  static void StartConnectBatching(const Array<String>& extCgiList = nullptr);
  static Array<Bytes> CgiBatch(const Bytes& post);
  // Null when the request goes to the network.
  static Array<Bytes> RegistConnectBatching(const String& url, const Bytes& send, bool check, bool split);
  static Bytes RegistConnectBatching(const String& url, const Bytes& send, bool check);
  static void EndConnectBatching();
  static bool IsStartConnectBatching() { return isStartConnectBatching; }
  // One line per request seen while batching: "○" or "×", a tab and its decoded address.
  static List<String> GetBatchRecords();

  // --- Requests that can wait: each is tried at most `count` times within `day` days; -1 is no limit

  static void ConnectAsync(const String& cgi, const Bytes& send) { ConnectAsync(cgi, send, 2, 1); }
  static void ConnectAsync(const String& cgi, const Bytes& send, int count, int day);
  int GetAsyncConnectNum() const;
  List<ConnectTask> GetConnectTasks() const;
  void ExecuteConnectTask();
  // Ignores failures.
  static void ExecuteAsyncConnects();

  // --- Migration, push messages, language packs and the line-up

  String ConnectMigrationStart(const Bytes& data);
  Bytes ConnectMigrationRead(const String& pw);
  int ConnectMigrationComplete(const String& pw);
  int ConnectMigrationCancel(const String& pw);
  // -1 unless the reply is a number of 1 or more.
  int64_t ConnectMigrationCheck(const String& pw, int64_t backUserid);
  int ConnectMigrationState(const String& pw);
  // Data that begins with "ZIP" is expanded.
  static Bytes Expand(const Bytes& data);
  void ConnectNotificationSend(const String& friendId, const String& text, const String& key);
  bool ConnectLangPackCheck(const String& file, const String& ver, int64_t hash);
  void ConnectLangPackSet(const String& file, const String& ver, int64_t hash, const String& data);
  void ConnectLangPackWeb(const String& file, const String& copyFile);
  Array<Bytes> ConnectLangPackLib();
  Array<Bytes> ConnectLangPackLib(const String& fromLang, const String& toLang);
  Array<Bytes> ConnectLineupList(const String& time);
  Array<Bytes> ConnectLineupImage(const String& files);

  // --- The maker's app list

  // The packaged list and the cache, whichever is newer.
  void LoadAppList();
  static Array<GameAppli> LoadAppList(const Bytes& data, int& date);
  Bytes ConnectAppList(int localFileDate);
  Array<GameAppli> GetAppList(bool languageOnly, bool releaseOnly);
  int GetAppListDate() const { return appListDate_; }

  // --- Save backup

  void SetBackupMethod(BackupDelegate method);
  void SetBackupMethod(BackupDelegate method, int64_t autoBackupInterval);
  static bool IsAutoBackup();
  static void SetAutoBackup(bool on);
  // Per frame: reserves a backup when one is due, and starts the upload of a reserved one.
  void UpdateBackupReserve();
  bool BackupUpload();
  void BackupUploadReserve();
  int64_t GetLastBackupTime();
  void ConnectSaveSet(const Bytes& data);
  String ConnectSaveServer();
  static Bytes Compress(const Bytes& data, bool verify);
  int GetFailedBackupCount() const { return failedBackupCount_; }
  // What the backup thread sleeps after an outcome: true, false, or a failure of the request.
  static int64_t BackupPauseMillis(std::optional<bool> uploaded, int failedBefore);

  // --- Support

  // The support service's address; empty while it has no host.
  static String URL_SP();
  static void SpOut(const Bytes& data, const String& name, const String& infomation, const std::exception* error);
  static void SpOut(Progress* progress, const Bytes& data, const String& name, const String& infomation,
                    const std::exception* error);
  static Array<SpTask> MakeSendDataTask(const Bytes& data, const String& infomation, const std::exception* error);
  static Bytes SpIn(const String& code);
  // Refuses a size that is negative or larger than any save, and a piece that is not of the length asked for.
  static Bytes SpIn(Progress* progress, const String& code);
  // The tag that names an upload: the local time in brackets, then the cleaned name.
  static String SupportUploadTag(const String& name);

  // --- Class-wide switches

  static inline std::atomic<bool> OfflineMode = false;
  static inline std::atomic<bool> IsUpdateAppList = true;
  static inline std::atomic<bool> IsUpdateLineup = true;

  std::atomic<bool> login_ = false;
  int reserveSave_ = kNoReservedSave;
  bool reserveSaveEnable_ = true;

 protected:
  static inline VelmoBase* instance_ = nullptr;

  std::atomic<int> appliVersion_ = 0;
  std::atomic<int> latestVersion_ = 0;
  int networkLevel_ = NETLEVEL_LOW;

 private:
  friend class ConnectObject;
  class VelmoDummy;
  struct Batch;

  Ref<ConnectObject> ConnectionOfCaller() const;
  void ReadLogin(const Array<String>& lines);
  void SendCounters(int type, const String& cgi, const String& moreQuery);
  void KeepIfWorthRetrying(ConnectTask task);
  void RunStartProcess(StartProcess& process);
  void ChooseHosts(const String& devHost, const String& pubHost);
  void ConfirmDebugServer(const String& devHost, const String& pubHost);
  bool NetworkCheck();
  void RefreshAppList();
  void RunBackup();
  String Host() const;
  // The address of a CGI of the common server; an IOException while it has no host.
  String CommonCgi(const String& name);

  // --- Identity, under identityLock_
  mutable std::mutex identityLock_;
  String userId_ = u"";
  String friendId_ = u"";
  String netUserId_ = u"";
  List<String> arguments_;
  List<int> argumentsInt_;
  std::atomic<int> pkgId_ = -1;
  std::atomic<int> accountType_ = 0;
  std::atomic<int> startCount_ = 0;
  std::atomic<int> flag_ = 0;
  int64_t reserved1_ = 0, reserved2_ = 0;

  std::atomic<bool> init_ = false, start_ = false, isPlaying_ = false;

  // --- Hosts, under identityLock_
  String host_;
  String pubHost_, publicHost_, developHost_;
  String COMMON_SERVER;

  // --- Start processes (the thread that runs the start sequence)
  List<StartProcess> processList_;
  int processNow_ = 0;
  bool processProgressOn_ = false;
  std::array<std::atomic<int>, 2> prgStart_{};

  // --- The app list, under identityLock_
  Array<GameAppli> appList_ = Array<GameAppli>::Empty();
  int appListDate_ = 0;

  // --- Backup
  BackupDelegate backupMethod_;
  std::atomic<int64_t> autoBackupInterval_ = 0;
  Ref<JThread> thBackupThread_;
  std::atomic<bool> backingUp_ = false;
  std::atomic<int> failedBackupCount_ = 0;

  Dictionary<String, int> cgiLogLevel_;
  String gcmId_;

  // Guards the counters; never held during a request.
  mutable std::mutex countersLock_;
  List<AccessCount> accessCounter_, userCounter_;
  mutable std::mutex connectsLock_;
  List<Ref<ConnectObject>> connects_;
  // Guards the task list. A run of the tasks holds ExecuteConnectTask_Lock as well, so that two never overlap; the list
  // lock alone is taken by GetAsyncConnectNum, which the main thread asks, so it never waits for a request.
  mutable std::mutex tasksLock_;
  List<ConnectTask> connectTaskList_;
  std::mutex ExecuteConnectTask_Lock;

  static inline std::atomic<bool> isStartConnectBatching = false;
};

}  // namespace velmo
