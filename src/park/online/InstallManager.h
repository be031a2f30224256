#pragma once

#include <functional>

#include "framework/data/Property.h"
#include "park/util/Merrow.h"

namespace velmo {
class FormManagerBase;
class IApplication;
}  // namespace velmo

namespace merrow {

class AppData;

// An app's state as the install services report it.
struct GameAppliState {
  int gid_ = 0;
  int flag_ = 0;

  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& stream);
};

// An install-data id that has been paid out, and when.
struct InstallDataInfo {
  int gid_ = 0;
  int64_t gottenTime_ = 0;
};

// A bonus granted for installing another of the maker's apps.
class BonusItem : public Object {
 public:
  // The companion app's text, packed for another app.
  explicit BonusItem(const String& packed) : BonusItem(IntentUtilUnpack(packed)) {}
  // gid, value, time of receipt, state, install-data gid, then the app states.
  explicit BonusItem(const Bytes& data);

  int GetGid() const { return gid_; }
  int GetBonusValue() const { return bonusValue_; }
  int64_t GetReceivedTimeMillis() const { return receivedTimeMillis_; }
  int GetState() const { return state_; }
  int GetInstallDataGid() const { return installDataGid_; }
  const List<GameAppliState>& GetGameAppliStateList() const { return gameAppliStateList_; }
  void ClampBonusValue(int max) { bonusValue_ = std::min(bonusValue_, max); }

 private:
  static Bytes IntentUtilUnpack(const String& packed);

  int gid_ = 0;
  int bonusValue_ = 0;
  int64_t receivedTimeMillis_ = 0;
  int state_ = 0;
  int installDataGid_ = 0;
  List<GameAppliState> gameAppliStateList_;
};

class IbResult : public Object {
 public:
  IbResult(int response, const String& message) : response_(response), message_(message) {}
  bool IsSuccess() const { return response_ == 0; }
  int GetResponse() const { return response_; }
  const String& GetMessage() const { return message_; }

 private:
  int response_;
  String message_;
};

// Runs the companion app's bonus flow.
class IbHelper : public Object {
 public:
  static constexpr int RESPONSE_RESULT_OK = 0;
  static constexpr int RESPONSE_RESULT_USER_CANCELED = 1;
  static constexpr int RESPONSE_RESULT_ERROR = 2;
  static constexpr int RESPONSE_RESULT_BONUS_ALREADY_RECEIVED = 3;
  static constexpr int IBHELPER_BAD_RESPONSE = -1;
  static constexpr int IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION = -2;
  static constexpr int IBHELPER_USER_CANCELLED = -3;
  static constexpr int IBHELPER_UNKNOWN_INSTALL_BONUS_RESPONSE = -4;
  static constexpr int IBHELPER_UNKNOWN_ERROR = -5;

  // With the result and the bonus, which is null when none came.
  using OnIbBonusFinished = std::function<void(const Ref<IbResult>& result, const Ref<BonusItem>& bonus)>;

  void LaunchBonusFlow(const String& data, int requestCode, const OnIbBonusFinished& listener,
                       const String& extraData);
  void EnableDebugLogging(bool enable) { debugLog_ = enable; }
  void LogDebug(const String& message) const;
  void LogError(const String& message) const;

 private:
  bool debugLog_ = false;
  String debugTag_ = u"IbHelper";
  int requestCode_ = 0;
  OnIbBonusFinished bonusListener_;
};

// What the player has received for installing the maker's other apps. Its block rides in the system save.
class InstallManager : public Object {
 public:
  static constexpr int REQUEST_CODE = 11000;
  static constexpr int STATE_NONE = -1, STATE_RECEIVE = 0, STATE_PROVISION = 1;
  static constexpr int8_t YES = 0, NO = 1;
  // The install block's values.
  static constexpr int INSTALLSAVEI_FALG = 0;
  static constexpr int INSTALLSAVES_SEND_APPLI = 0;
  static constexpr int INSTALLSAVEB_INSTALL_BONUS = 0, INSTALLSAVEB_GAME_APPLI_STATE_LIST = 1;

  // Not 0 switches the daily bonus and the bonus check off; 99 asks for the one-row rate table.
  static inline int LAYOUT_ID = 0;
  static inline String BONUS_NAME = u"ﾎﾞｰﾅｽ";
  static inline int BONUS_MAX = 100;

  static InstallManager* GetInstance() { return instance_; }

  InstallManager();

  virtual Array<Array<int>> GetBonusItemRateTable() const;
  virtual void Init();
  // Applies a granted bonus, then records it.
  virtual bool ExecuteApplyBonus(const Ref<BonusItem>& item);
  // Records the bonus that the flow delivered and saves everything.
  virtual void Provisioning(const Ref<BonusItem>& item);

  // --- The system save
  void Load(const Bytes& data);
  Bytes Write();
  Bytes WriteGame();
  void NewGame(bool /*take*/) {}
  void LoadGame(const Bytes& /*data*/) {}

  // --- The services
  // What the services are told of this player; `objId` null stands for none.
  Bytes WriteSendData(const String& objId) const;
  // Runs the companion app's flow; false when it gave no result.
  bool LaunchBonusFlow();
  // Reads a reply of the bonus request: code, message and the bonus in Base64, separated by "|".
  void ApplyBonusReply(const String& reply);

  bool EnableTodayBonus() const;
  bool EnableBonusItemData(const Ref<BonusItem>& item) const;
  const InstallDataInfo* SearchInstallDataInfo(int gid) const;
  void SetIbResult(int result, const String& message) { ibResult_ = New<IbResult>(result, message); }
  void SetIbBonus(const Ref<BonusItem>& bonus) { ibBonus_ = bonus; }
  const Ref<IbResult>& GetIbResult() const { return ibResult_; }
  const Ref<BonusItem>& GetIbBonus() const { return ibBonus_; }
  static String GetUserObjectId();
  void LogDebug(const String& message) const;
  void LogError(const String& message) const;
  IbHelper& GetIbHelper();

  int GetState() const { return state_; }
  int64_t GetLastReceivedTimeMillis() const { return lastReceivedTimeMillis_; }
  const List<InstallDataInfo>& GetInstallList() const { return installList_; }
  const List<GameAppliState>& GetGameAppliStateList() const { return gameAppliStateList_; }

 protected:
  static inline InstallManager* instance_ = nullptr;
  static inline IApplication* app_ = nullptr;
  static inline FormManagerBase* fm_ = nullptr;
  static inline AppData* apdat_ = nullptr;

 private:
  static Ref<Property> NewInstallSave();
  void UnpackBonusBlock(const Bytes& block);
  void SaveWithRetries();

  Ref<Property> installSave_;
  int8_t hasReceivedToday_ = NO;
  int64_t lastReceivedTimeMillis_ = 0;
  Ref<IbHelper> helper_;
  Ref<IbResult> ibResult_;
  Ref<BonusItem> ibBonus_;
  int state_ = STATE_NONE;
  List<InstallDataInfo> installList_;
  List<GameAppliState> gameAppliStateList_;
};

// The game's install bonus: its rates, and the diamonds that it grants.
class MyInstall : public InstallManager {
 public:
  static MyInstall& GetInstance();

  MyInstall();

  Array<Array<int>> GetBonusItemRateTable() const override;
  void Init() override { InstallManager::Init(); }
  bool ExecuteApplyBonus(const Ref<BonusItem>& item) override;
  void Provisioning(const Ref<BonusItem>& item) override { InstallManager::Provisioning(item); }
};

}  // namespace merrow
