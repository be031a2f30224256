#pragma once

#include <array>
#include <mutex>

#include "framework/app/SaveRecorder.h"
#include "framework/data/Point.h"
#include "framework/data/Property.h"
#include "framework/data/Size.h"
#include "park/state/AppConstants.h"
#include "park/state/DelayEvent.h"
#include "park/state/RecordType.h"
#include "park/state/Res.h"
#include "park/state/ScriptCodes.h"
#include "park/state/ZSortQueue.h"
#include "park/util/Merrow.h"
#include "park/util/Sounds.h"

namespace velmo {
class FormBase;
class Graphics;
class Image;
class OutputStream;
class ResourceManager;
class Seb;
class SoundBase;
struct Location;
}  // namespace velmo

namespace merrow {

class BaseData;
class ChipData;
class HeatMapManager;
class ParadeSetting;
class SeasonPointApplicationService;
class TakeData;
class VipReservation;
class World;
enum class PointType;
// The indexes of the saves' values, from SaveIndex.h.
enum SaveInt : int;
enum SaveLong : int;
enum SaveString : int;
enum SystemInt : int;
enum SystemLong : int;
enum SystemString : int;
enum class GameFlag;
enum class StartFlag;

// The one global game object: the two saves, the park that is being played, and the services that everybody shares.
// It needs no application, surfaces or forms. Each group below has its own AppData<Topic>.cpp.
//
// Single values of the park save are read and written through S, at the end of this file: `S::Int(SAVEI_RANK)`.
class AppData : public SaveRecorder, public AppConstants, public ZSortQueue {
 public:
  // Made and set up on first use.
  static AppData& GetInstance() { return apdat_ ? *apdat_ : CreateInstance(); }
  // Null until then.
  static AppData* Instance() { return apdat_; }
  // Closes the park and forgets everything, as if the program had just started.
  static void DestroyInstance();

  AppData();
  ~AppData() override;

  // --- The park that is being played. All of it is replaced by a new game or a load.

  World& GetWorld() const;
  HeatMapManager& GetHeatMapManager() const;
  SeasonPointApplicationService& GetSeasonPointApplicationService() const;
  // A negative season is the current one.
  ParadeSetting& GetParadeSetting(int season = -1) const;

  // Null while no park is open. Its blobs are empty between saves: the live objects below are the truth.
  Ref<Property> save_;
  Ref<World> world_;
  Array<Ref<ParadeSetting>> ParadeSettings;  // By season.
  Ref<SeasonPointApplicationService> seasonPointApplicationService_;
  Ref<HeatMapManager> heatMapManager_;
  // Queues, head first.
  List<int> ReviewerSpawnQueue_;
  List<Ref<VipReservation>> VipSpawnQueue;
  List<DelayEvent> delayEvents_;
  // Asks the park screen to refresh its menu states.
  bool requestUpdateMenuStates_ = false;

  // --- Game flags

  bool CheckSaveFlag(GameFlag flag) const;
  void SetSaveFlag(GameFlag flag, bool value);
  // Setting it also remembers the facility and its place, for scripts that move the camera there.
  void SetSaveFlag(GameFlag flag, int facilityId, const Location& location, bool value);
  bool CheckStartFlag(StartFlag flag) const;
  void SetStartFlag(StartFlag flag, bool value);

  Dictionary<GameFlag, PointF> FlagFacilities_;
  int latestFacilityId_ = -1;

  // --- The system save

  void InitSystemSaveData();
  // From `data`, or else from its record; false when the store has no records yet. A damaged one throws.
  bool LoadSystem(const Bytes& data = nullptr);
  // Appends to the log's last 8,192 characters and saves it. A failing write is ignored.
  void AddErrorLog(const String& text);
  // Fresh records with the default values.
  static Ref<Property> MakeSystemSave();
  static Ref<Property> MakeParkSave();
  // The summary of a slot.
  Property& GetSysGame(int slot) const { return *sysSave_->pros[slot]; }

  int64_t GetHighScore() const;
  int64_t GetNetHighScore() const;
  int64_t GetMoneyHighScore() const;
  int64_t GetMoneyNetHighScore() const;
  void SetHighScore(int64_t score);
  void SetNetHighScore(int64_t score);
  void SetMoneyHighScore(int64_t money);
  void SetMoneyNetHighScore(int64_t money);
  int64_t GetPlayTimeMillis() const;
  bool IsHighSpeedModeUnlocked() const;
  bool IsAutoSaveOn() const;
  bool IsEventCut() const;

  // Null until it is loaded or initialised.
  Ref<Property> sysSave_;

  // --- Slots. The summaries lie in the system save, which none of these writes to storage.

  struct SaveSlotInfo {
    // The slot is clamped to those that exist.
    static const SaveSlotInfo& GetSaveSlotInfo(int slot);
    // The slot that owns a record or its backup, or -1.
    static int FindSlot(int recordId);

    int SaveRecordId;
    int SaveBackupRecordId;
    int SaveDataExistFlagSystemSaveIntId;
    int SaveDataDescriptionSystemSaveStrId;
    int SaveDataMoneySystemSaveLngId;
  };

  static int GetSaveRecordId(int slot) { return SaveSlotInfo::GetSaveSlotInfo(slot).SaveRecordId; }
  static int GetSaveBackupRecordId(int slot) { return SaveSlotInfo::GetSaveSlotInfo(slot).SaveBackupRecordId; }
  bool SaveDataExists(int slot) const;
  String GetSaveDataDescription(int slot) const;
  // When in its park the open park was last saved, in the words of its slot's line ("Y1 Summer 10:18"); null while it
  // has no save of its own.
  String LastSaveTime() const;
  // Whether the open park stands as its last save in this session wrote it, so that quitting now loses nothing.
  bool IsParkAsLastSaved() const;
  // Whether the last save of the open park in this session was an automatic one, which the player did not ask for.
  bool WasLastSaveAutomatic() const { return parkIsInItsSlot_ && lastSaveWasAutomatic_; }
  int64_t GetSaveDataMoney(int slot) const;
  void SetSaveDataExists(int slot, bool exists);
  void EmptySaveDataDescription(int slot);
  // For a slot whose last save cannot be read, in place of the park's name and time.
  void MarkSaveDataDamaged(int slot);
  // The line of a slot whose park no longer reads.
  static String DamagedSaveDescription();
  // From the given park save, or else the current one.
  void SetSaveDataDescription(int slot, const Property* save = nullptr);
  void SetSaveDataMoney(int slot, const Property* save = nullptr);
  // Describes the slot, and its money, from the park that its file holds now, as that park's save described it; false,
  // changing nothing, when that park does not read.
  bool DescribeSlotFromItsPark(int slot);

  // Where the next save goes.
  static inline int currentSaveSlot_ = 0;
  // False for a new park until its first save has reached its slot, whose backup is then another park's.
  bool parkIsInItsSlot_ = false;

  // --- A park's life. These need the tables, the packs and the system save. To save, call SaveGame.

  // Replaces the park by a blank one; it comes before LoadGame, and NewGame does it itself.
  void InitGameData();
  // When either of these throws, no park is open afterwards.
  bool NewGame(int slot, const String& parkName, bool carryOver = false);
  void LoadGame(int slot, const Bytes& data = nullptr);
  void OnGameLoaded() {}
  void CloseGame();
  void DeleteGame(int slot);

  void ReserveAutoSave();
  bool IsReservedAutoSave() const { return autoSave_; }
  void ResetAutoSaveReservation() { autoSave_ = false; }

  // --- The blobs of the park save

  struct TableBlob {
    int table;  // As Data::GetData numbers them.
    int blob;
    // Older saves do not hold it.
    int minAppliVersion = 100;
    int minSaveDataVersion = 1;
  };

  static List<TableBlob> GetDataList();
  // One SAVEB_ blob, from the live park.
  Bytes PackSave(int blob) const;
  // With `share`, the rows' shared state instead of their own.
  void SerializeData(const List<TableBlob>& tables, Property& record, bool share);
  void DeserializeData(const List<TableBlob>& tables, const Property& record, bool share) const;
  // For DATA_EVENT, the rows placed by id; else null.
  static Array<BaseData*> AdjustDataList(const Array<BaseData*>& rows, int type);

  // --- The ending and the next lap

  void OnEnding(bool forced = false);
  bool IsEndingFlagEnabled() const;
  int GetLap() const;
  // Captures what carries over; the next write of the system save stores it.
  void UpdateTakeData();
  bool TakeDataExists() const;

  // --- Scripts. Each answers the screen that its last line opened, if any; that screen is already pushed.

  // `argi` replaces every line that has its code. `arg` holds tab-separated texts for "<0>", "<1>" and so on.
  Ref<FormBase> ExecEvent(int id, const ScriptLine& argi = nullptr, const String& arg = u"", int charaIndex = -1);
  // Starts the events whose conditions hold, until one opens a screen.
  Ref<FormBase> ExecEvent();
  bool IsFirstExecEvent(int id) const;
  Ref<FormBase> ExecuteScript(const ScriptLines& script, const ScriptLine& argi = nullptr, int line = 0,
                              const String& arg = u"", int charaIndex = -1);
  Ref<FormBase> ExecuteScript(const ScriptLines& script, const String& arg, int charaIndex = -1) {
    return ExecuteScript(script, nullptr, 0, arg, charaIndex);
  }
  // One command.
  Ref<FormBase> ExecuteScript(const ScriptLine& scr, const String& arg = u"", int charaIndex = -1);
  void ExecDelayEvent(int id);
  void ExecDelayEvent(const ScriptLines& script, int wait);
  // One park step of the queue: counts the waits down and resumes the scripts that are due.
  void UpdateDelayEvents();
  // Fills the placeholders, "<name>", "<point>" and the tags below.
  String Replace(const String& text, const String& args = nullptr) const;

  // "<v0>" to "<v9>" and "<s0>" to "<s9>". They last for the run, across parks.
  static Dictionary<String, int> VariableTagReplacementTable;
  static Dictionary<String, String> StringTagReplacementTable;

  // --- Conditions. A line that is too short or names no row is false.

  // Whether an event would start by itself now.
  bool CheckTerm(int id) const;
  // Whether every line holds; `allowNoTerm` answers for a script without lines.
  bool CheckTerm(const ScriptLines& script, bool allowNoTerm) const;
  // The progress is that of the first line that fails, or else of the last.
  bool CheckTermProgress(const ScriptLines& script, TermProgress& progress, bool allowNoTerm) const;
  bool CheckTerm(const ScriptLine& scr) const;
  bool CheckTerm(const ScriptLine& scr, TermProgress& progress) const;
  // The number that a condition asks for, as the line holds it; 1 for a yes-or-no test.
  int GetTermTarget(const ScriptLine& scr) const;
  static bool Compare(int64_t value, int64_t target, int comparer, TermProgress& progress);
  static bool CalcCompleteRatio(const ScriptLine& scr, int num, int denom, int denomDefine, TermProgress& progress);

  // A negative id counts all.
  int GetFacilityBuiltNum(int facilityId) const;
  int GetZoneBuiltNum(int zoneId) const;
  // The chip that stands on the map for a build command; any other chip stands for itself.
  static int GetRelatedChipId(int chipId);
  static ChipData* GetRelatedChipData(int facilityId);
  bool CanFacilityBuild(int facilityId) const;
  int64_t GetReview() const;

  // --- The game clock. A day is a season.

  int GetTime() const;
  int GetHour() const { return GetTime() / kSecondsPerHour; }
  int GetMinute() const { return GetTime() / 60 % 60; }
  int GetSeason() const;
  int GetNextSeason() const { return (GetSeason() + 1) % SEASON_END; }
  int GetYear() const;
  void AddYear(int year);
  // Untranslated; empty for a number that is no season.
  static String GetSeasonName(int season);
  String GetSeasonName() const { return GetSeasonName(GetSeason()); }
  // From `from` until before `to`, across midnight if need be.
  bool IsHourBetween(int from, int to) const;
  bool IsNight() const { return !IsDaylight(); }
  bool IsDaylight() const { return IsDaylightHour(GetHour()); }
  static constexpr bool IsDaylightHour(int hour) { return hour >= HOUR_MORNING && hour < HOUR_NIGHT; }
  static int GetTimeZone(int hour);
  int GetTimeZone() const { return GetTimeZone(GetHour()); }
  // The clock's speed in percent, and the game seconds that a step takes.
  static int GetAddTimeRate(int timeZone);
  int GetAddTimeRate() const { return GetAddTimeRate(GetTimeZone()); }
  static int GetAddTime(int addTimeRate) { return std::max(1, addTimeRate * FRAME_TIME / 100); }
  int GetAddTime() const { return GetAddTime(GetAddTimeRate()); }
  int GetAddClock() const;

  // --- Real time; -1 while it is unknown

  static int64_t GetTimeMillis();
  static int64_t GetTimeSeconds();
  static int GetRealYear();
  static int GetRealMonth();  // From 1.
  static int GetRealDay(int64_t timeMillis = GetTimeMillis());
  static int GetRealDayOfWeek();
  static int GetRealHour();
  static int GetRealMinute();

  // Added to it in debug builds.
  static inline int debugRealTimeChangeYears = 0, debugRealTimeChangeDays = 0, debugRealTimeChangeHours = 0,
                    debugRealTimeChangeMinutes = 0;

  // --- Money and figures

  int64_t GetMoney() const;
  // Both book the sum and answer the new balance, which may be negative.
  int64_t AddMoney(int64_t add, RecordType recordType);
  int64_t SubMoney(int64_t sub, RecordType recordType);
  bool CheckMoney(int64_t price, bool showNoMoneyTalk = false);
  // Pays only what the park can afford.
  bool PayCost(int64_t cost, RecordType recordType, bool showNoMoneyTalk = false);

  int64_t GetDailySales() const;
  int64_t GetYearlySales() const;
  int64_t GetLastYearlySales() const;
  int64_t GetBestDailySales() const;
  int64_t GetBestYearlySales() const;
  int64_t GetTotalCustomersNum() const;
  int GetCurrentCustomersNum() const;
  int GetDailyCustomersNum() const;
  int GetYearlyCustomersNum() const;
  int GetLastYearlyCustomersNum() const;
  int GetBestDailyCustomersNum() const;
  int GetBestDailyVisitorsNum() const;
  int GetDailyHappyCustomersNum() const;
  int GetPopularity() const;
  // What the park's figures show: facilities that are about to close still count.
  int GetShownPopularity() const;
  int GetYearlyPopularity() const;
  int GetBestPopularity() const;
  int GetBestAnnualRankingRank() const;
  int GetRank() const;
  // The percentage of today's visitors who are happy.
  int GetHappiness() const;
  // Contracted workers who are neither in the park nor developing an area.
  int GetRemainingWorkersNum() const;

  // --- Points, tickets and gauges. Each Use answers whether there was one to take.

  int GetPoint(PointType type) const;
  bool CheckPoint(PointType type, int value) const { return GetPoint(type) >= value; }
  void AddPoint(PointType type, int value, bool includeTotal);
  bool SubPoint(PointType type, int value);

  int GetSkipTimersStock() const;
  bool CheckSkipTimer(int value = 1) const { return GetSkipTimersStock() >= value; }
  void AddSkipTimer(int value);
  bool UseSkipTimer();

  int GetPromotionTicketsStock() const;
  bool CheckPromotionTicket(int value = 1) const { return GetPromotionTicketsStock() >= value; }
  void AddPromotionTicket(int value);
  bool UsePromotionTicket();

  int GetResearchTicketsStock() const;
  void AddResearchTicket(int value);
  bool UseResearchTicket();

  int GetConstructionCardsStock() const;
  bool CheckConstructionCard(int value = 1) const { return GetConstructionCardsStock() >= value; }
  void AddConstructionCard(int value);
  bool UseConstructionCard();

  int GetVipTicket() const;
  bool CheckVipTicket(int value = 1) const { return GetVipTicket() >= value; }
  void AddVipTicket(int value);
  bool UseVipTicket();

  int GetRecommendTicket() const;
  bool CheckRecommendTicket(int value = 1) const { return GetRecommendTicket() >= value; }
  void AddRecommendTicket(int value);
  bool UseRecommendTicket();

  // A full gauge turns into a ticket.
  int GetPromotionGauge() const;
  void AddPromotionGauge(int value);
  int GetResearchTicketGauge() const;
  void AddResearchTicketGauge(int value);

  // --- Settings and platform

  int GetPriority() const;
  bool IsPriorityDrawing() const;
  bool IsPriorityPerformance() const;
  bool IsDrawingHumanBalloon() const;
  bool IsMenuOpen(int menu) const;
  int GetSaveDataVersion() const;
  void ChangeResolution() const;
  // Hooks that need no work on this platform.
  void ChangeHumanDrawCut() {}
  void InitImageAtlas() {}

  static bool IsPlayOnSwitch() { return false; }
  static bool IsPlayOnPS4() { return false; }
  static bool IsPlayOnCS();
  static bool IsAmazon();
  static bool IsZhCN();
  static bool IsEnglish();

  // --- Forms. With no form manager the stack counts as empty.

  using FormTest = std::function<bool(FormBase& form)>;

  // Over the current form.
  bool Push(const Ref<FormBase>& form, std::function<void(int result)> onPop = nullptr);
  bool IsTopForm(const FormBase* form) const;
  bool IsTopForm(int formId) const;
  // True when there are no screens at all.
  bool IsTopFormGame() const;
  bool IsTopSubForm(int subFormType) const;
  int CountSubFormNum() const;
  // Removes the lowest sub-form of the type, at once.
  void RemoveSubForm(int subFormType, const FormBase* notRemoveSubForm = nullptr);
  bool PopAllSubForms();
  // Whether a live, drawn form above or below this one passes the test.
  bool ExistsFormInFront(const FormBase& form, const FormTest& test) const;
  bool ExistsFormInBack(const FormBase& form, const FormTest& test) const;
  bool IsWindowTypeOf(const FormBase* form, int windowType) const;
  bool IsFullScreenForm(const FormBase* form) const { return IsWindowTypeOf(form, WINDOW_FULL); }
  // Whether `key`, or the soft key that bears the label, went down in this frame.
  bool IsPushSoftLabel(int softlabel, int key = 0) const;
  bool IsPortrait() const;
  // Keeps the middle of the park view in the middle when the view changes size; true if the camera moved.
  bool WindowChangeCamera();

  // The application makes these two and hands them over.
  Ref<FormBase> frmBoot_;
  Ref<FormBase> frmGame_;
  // Updates since the open sub-form's window appeared, up to 20.
  int windowFrame_ = 0;

  // --- Small services

  template <class T>
  static constexpr T ClampMin(T val, std::type_identity_t<T> min) {
    return val < min ? min : val;
  }
  template <class T>
  static constexpr T ClampMax(T val, std::type_identity_t<T> max) {
    return val > max ? max : val;
  }
  // The minimum wins when the bounds cross.
  template <class T>
  static constexpr T Clamp(T val, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return ClampMin(ClampMax(val, max), min);
  }
  // Clears the new mark of the rows that a screen has shown.
  template <class Table>
  static void DeleteNew(Table&& table) {
    for (auto&& row : table) ClearShownMark(row);
  }

  // Web addresses. A null value leaves its pair out.
  static String MakeQuery(const String& query, const String& param);
  static String CgiRankingURL(const String& m, const String& r, const String& p);
  static String CgiRegistScoreURL(const String& m, const String& s, const String& r);
  // Downloads a data file, in its parts. Blocks.
  static Array<Bytes> PhpDlFile(const String& dir, const String& file);
  static String GetHttpErrorText();

  // --- Sounds, by the ids of Se, Bgm and Jingle. An id without a sound, or a package not yet loaded, is silent.

  // Of the effects asked for in a frame only the last one sounds, and a click gives way to any other.
  void PlaySe(int se);
  // Once a frame. Answers the effect that it started, or -1.
  int PlaySeFinal();
  void StopSe(int se);
  void StopAllSe();
  // Clicks while a deciding key is held.
  void CheckTouchSound();

  // Loops in place of any other music. What is playing already plays on.
  void PlayBgm(int bgm);
  void StopBgm(int bgm);
  void StopAllBgm();
  int GetPlayingBgm() const;
  // In percent of the player's level; a negative ratio is all of it.
  void SetBgmVolume(int ratio);

  // A jingle is an effect that mutes the music until shortly after its end.
  void PlayJingle(int jingle);
  // The first cuts another jingle short, and the second gives way to it.
  void PlayJingleEx(int jingle);
  void PlayJingleNotBusy(int jingle);
  void StopJingle();
  // Null brings the music back; `wait` is the frames that it stays down after the jingle.
  void SetJingle(const Ref<SoundBase>& sound, int wait = 20, int bgmVolumeRatio = 0);
  const Ref<SoundBase>& GetJingle() const { return jingle_; }
  // Once a frame, after the forms have updated.
  void UpdateJingle();

  // --- Resource packs

  // From any thread, in place of what the slot holds; -1 does nothing. A missing or damaged pack throws. Off the main
  // thread it waits for the main thread to take the pack over.
  void LoadResource(int rsId);
  // For a run without the boot form: every package of the boot that is not loaded yet, with no atlases, and their
  // geometry. The packs outlive this object, so only the first call of a process takes long.
  void LoadAllResources(bool withSounds = false);
  // The slot keeps the disposed pack.
  static void DisposeResource(int rsId);
  void InitResourceManagerTable();

  // Each is null while its package is not loaded.
  static const Ref<ResourceManager>& resBuilding_() { return R::PackageAt(R::Res::BUILDING); }
  static const Ref<ResourceManager>& resChara_() { return R::PackageAt(R::Res::CHARA); }
  static const Ref<ResourceManager>& resCharapart_() { return R::PackageAt(R::Res::CHARAPART); }
  static const Ref<ResourceManager>& resChip_() { return R::PackageAt(R::Res::CHIP); }
  static const Ref<ResourceManager>& resCom_() { return R::PackageAt(R::Res::COM); }
  static const Ref<ResourceManager>& resConnect_() { return R::PackageAt(R::Res::CONNECT); }
  static const Ref<ResourceManager>& resEffect_() { return R::PackageAt(R::Res::EFFECT); }
  static const Ref<ResourceManager>& resEv_() { return R::PackageAt(R::Res::EV); }
  static const Ref<ResourceManager>& resFormEditor_() { return R::PackageAt(R::Res::FORMEDITOR); }
  static const Ref<ResourceManager>& resFukidashi_() { return R::PackageAt(R::Res::FUKIDASHI); }
  static const Ref<ResourceManager>& resGauge_() { return R::PackageAt(R::Res::GAUGE); }
  static const Ref<ResourceManager>& resIcon_() { return R::PackageAt(R::Res::ICON); }
  static const Ref<ResourceManager>& resLanguage_() { return R::PackageAt(R::Res::LANGUAGE); }
  static const Ref<ResourceManager>& resLoad_() { return R::PackageAt(R::Res::LOAD); }
  static const Ref<ResourceManager>& resMap_() { return R::PackageAt(R::Res::MAP); }
  static const Ref<ResourceManager>& resMoji_() { return R::PackageAt(R::Res::MOJI); }
  static const Ref<ResourceManager>& resNum_() { return R::PackageAt(R::Res::NUM); }
  static const Ref<ResourceManager>& resSound_() { return R::PackageAt(R::Res::SOUND); }
  static const Ref<ResourceManager>& resSystem_() { return R::PackageAt(R::Res::SYSTEM); }
  static const Ref<ResourceManager>& resUisozai_() { return R::PackageAt(R::Res::UISOZAI); }
  static const Ref<ResourceManager>& resVehicle_() { return R::PackageAt(R::Res::VEHICLE); }
  static const Ref<ResourceManager>& resWall_() { return R::PackageAt(R::Res::WALL); }
  static const Ref<ResourceManager>& resWindow_() { return R::PackageAt(R::Res::WINDOW); }
  static const Ref<ResourceManager>& resGame_() { return R::PackageAt(R::Res::GAME); }
  static const Ref<ResourceManager>& resBuildingNight_() { return R::PackageAt(R::Res::BUILDING_NIGHT); }
  static const Ref<ResourceManager>& resChipNight_() { return R::PackageAt(R::Res::CHIP_NIGHT); }
  static const Ref<ResourceManager>& resVehicleNight_() { return R::PackageAt(R::Res::VEHICLE_NIGHT); }
  static const Ref<ResourceManager>& resDebug_() { return R::PackageAt(R::Res::DEBUG); }
  static const Ref<ResourceManager>& resThumbnail_() { return R::PackageAt(R::Res::THUMBNAIL); }
  static const Ref<ResourceManager>& resBuildingSpring_() { return R::PackageAt(R::Res::BUILDING_SPRING); }
  static const Ref<ResourceManager>& resBuildingSummer_() { return R::PackageAt(R::Res::BUILDING_SUMMER); }
  static const Ref<ResourceManager>& resBuildingAutumn_() { return R::PackageAt(R::Res::BUILDING_AUTUMN); }
  static const Ref<ResourceManager>& resBuildingWinter_() { return R::PackageAt(R::Res::BUILDING_WINTER); }
  static const Ref<ResourceManager>& resChipSpring_() { return R::PackageAt(R::Res::CHIP_SPRING); }
  static const Ref<ResourceManager>& resChipSummer_() { return R::PackageAt(R::Res::CHIP_SUMMER); }
  static const Ref<ResourceManager>& resChipAutumn_() { return R::PackageAt(R::Res::CHIP_AUTUMN); }
  static const Ref<ResourceManager>& resChipWinter_() { return R::PackageAt(R::Res::CHIP_WINTER); }
  static const Ref<ResourceManager>& resSns_() { return R::PackageAt(R::Res::SNS); }
  static const Ref<ResourceManager>& resXls_() { return R::PackageAt(R::Res::XLS); }
  static const Ref<ResourceManager>& resImageAtlas_() { return R::PackageAt(R::Res::IMAGE_ATLAS); }

  // Null for an empty slot or a number that is no slot.
  static Ref<ResourceManager> GetResourceManager(int rsId);
  static void SetResourceManager(int rsId, const Ref<ResourceManager>& res);

  // --- Pictures that pop out or swing. From any thread; nothing is tracked before InitImageAnimations.

  struct ImageAnimation {
    int kind = 0;  // 1 pops out, 2 swings, 0 stands still.
    int frame = 0;
  };

  void InitImageAnimations();
  void AddImageAnimation(int resId);
  void RemoveImageAnimation(int resId);
  void ReloadImageAnimation();
  void ResetImageAnimation();
  void UpdateImageAnimations();
  ImageAnimation GetImageAnimation(const ResourceManager& res, int imgId) const;

  // --- Drawing. Ratios and scales are percent, and a null pack is the common one.

  using Area = std::array<int, 4>;  // x, y, width, height

  static void DrawHorizontalMeter(Graphics& g, const ResourceManager* res, int sebId, int x, int y, int ratio,
                                  int frame = 0, int gaugeAnchor = 1);
  // Frame 1 at or below `redZoneRatio`.
  static void DrawHorizontalRedZoneMeter(Graphics& g, const ResourceManager* res, int sebId, int x, int y, int ratio,
                                         int redZoneRatio);
  static void DrawVerticalMeter(Graphics& g, const ResourceManager* res, int sebId, int x, int y, int ratio, int frame,
                                int layer, int heightPadding);
  // `numView` of `max` items are visible, from `pos` on.
  static void DrawScrollBar(Graphics& g, int x, int y, int width, int height, int max, int numView, int pos, int alpha,
                            bool alwaysShow);
  static void DrawHorizontalScrollBar(Graphics& g, int x, int y, int width, int height, int max, int numView, int pos,
                                      int alpha, bool alwaysShow);

  // Both move the origin to where the object stands centred, and answer it. The area is by default the view below the
  // top bar.
  static Point SetOffsetPosCenter(Graphics& g, int width, int height, int offsetY,
                                  std::optional<int> areaHeight = std::nullopt);
  static Point WindowOffsetPos(Graphics& g, int windowType, int offsetY);
  // The left and right edge of one of `max` equal columns.
  static std::array<int, 2> GetEvenlyDivisionArea(int left, int right, int padding, int index, int max);

  // A titled frame about the middle of a 240 x 240 screen, moved down by `top`. `center` is the title's.
  static void DrawWindow(Graphics& g, int width, int height, int top, const String& title, int center = 120);
  static void DrawBox(Graphics& g, int x1, int y1, int x2, int y2);
  // A line of text, highlighted while it is active and its form is on top. Answers the highlight's area.
  Area DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active, int margin,
                   const FormBase* form, int selectTextColor = COLOR_COMMAND_TEXT) const;
  // The same in a fixed width, whichever form is on top.
  static Area DrawCommand(Graphics& g, const String& str, int x, int y, int w, int anchor, bool active);
  static void DrawScreenFilter(Graphics& g, int color, int alpha);
  // The picture of a frame's first layer, or null.
  static Ref<Image> GetImage(Seb& seb, int frame);
  // Layer -1 is all layers.
  static void DrawSebScaleLine(Graphics& g, int x, int y, Seb& seb, int frame, int layer, int scale);

  // Draws a number with its units and separators from a number sheet, and answers its width. Sign 1 hides the minus.
  static int DrawNumImage(Graphics& g, ResourceManager& res, const String& value, int sebId, int imgId, int dx, int dy,
                          int padding, int anchor, int lineNo, int addWidth, int sign, int scale);
  // The width that DrawNumImage answers for the text, without drawing it.
  static int MeasureNumImage(ResourceManager& res, const String& value, int sebId, int padding, int sign, int scale);
  static int GetNumImageWidth(const String& value, int res, int seb, int scale, int padding);
  static int GetNumImageWidth(int64_t value, int res, int seb, int scale, int padding) {
    return GetNumImageWidth(Concat(value), res, seb, scale, padding);
  }
  static int GetNumImageHeight(int res, int seb, int scale);

 protected:
  void OnSaveGame(bool automatic) override;
  void OnSaveSystem() override;

 private:
  friend class ScriptCommands;

  // A command that a random pick-up has collected.
  struct EventScript {
    ScriptLine Scr;
    String Arg;
    int CharaIndex = -1;
  };

  static AppData& CreateInstance();
  void Init();
  void LoadSoundResource();

  int& Int(SaveInt index) const { return save_->ints[index]; }
  int64_t& Long(SaveLong index) const { return save_->lngs[index]; }
  bool UseOne(SaveInt stock);
  static void ClearShownMark(BaseData& row);
  static void ClearShownMark(BaseData* row) { ClearShownMark(Require(row)); }

  void AddEvents();
  void OnConstructionStarted(int chipDataId);
  void OnConstructionCompleted(int chipDataId, const Location& location);
  void NoteFirstCompletions(const ChipData& chip, const Location& location);

  // Whether the system save, which remembers the slot, could be written.
  bool SelectSlot(int slot);
  void DisposePark();
  void ApplyCarryOver();
  void ClearNewMarksOfBuiltFacilities();
  void PackSaveInternal(int blob, OutputStream& os) const;
  void ReadParkBlobs();
  void RunSave(bool automatic);
  void PrePackSave();
  void UpdateSlotSummary(int slot, const Property& saved, int byteCount);

  static inline AppData* apdat_ = nullptr;

  String platform_;
  List<Subscription> parkEvents_;
  std::recursive_mutex SaveSystemLockObj_;
  Ref<TakeData> take_;
  bool autoSave_ = false;
  int saveLine_ = 0;

  int currentCharaIndex_ = -1;
  // The talk line that the script that runs shows after the line that runs, null where it shows none: a look that the
  // line takes is that talk's.
  ScriptLine talkAhead_;
  // The script that runs, and the one whose look left room for a talk that it has yet to show: the room is that talk's
  // alone, and a talk of another script, such as an event that comes due meanwhile, is not it.
  ScriptLines runningScript_;
  ScriptLines roomScript_;
  bool isRandomPickup_ = false;
  int randomPickupNum_ = 0;
  List<EventScript> randomPickupEventScripts_;

  std::optional<Size> saveView_;
  // The fingerprint of the record that the last save of the open park wrote; none before its first in this session.
  std::optional<uint64_t> lastSaveFingerprint_;
  // Whether that last save was one that the park made by itself at the start of a day; not known for a loaded park.
  bool lastSaveWasAutomatic_ = false;
  Point saveCamCenter_;

  static constexpr int kSoundCount = 89;
  std::array<int, kSoundCount> playSeTable_{};     // The rank of each effect in this frame's queue; 0 when not in it.
  std::array<int64_t, kSoundCount> playSeTime_{};  // When each last started, in milliseconds.
  int playSeCount_ = 0;
  Ref<SoundBase> jingle_;
  int jingleWait_ = 0;

  Dictionary<int, Ref<ResourceManager>> resourceManagerTable_;
  mutable std::mutex imageAnimationLock_;
  std::optional<Dictionary<WeakRef<const ResourceManager>, List<ImageAnimation>>> imageAnimationInfos_;
};

// Single values of the current saves. Each throws while its save is not loaded.
class S {
 public:
  static Property& Save() { return *AppData::GetInstance().save_; }
  static int& Int(SaveInt index) { return Save().ints[index]; }
  static int64_t& Long(SaveLong index) { return Save().lngs[index]; }
  static String& Text(SaveString index) { return Save().strs[index]; }

  static Property& System() { return *AppData::GetInstance().sysSave_; }
  static int& Int(SystemInt index) { return System().ints[index]; }
  static int64_t& Long(SystemLong index) { return System().lngs[index]; }
  static String& Text(SystemString index) { return System().strs[index]; }

  static int Time();
  static void SetTime(int seconds);
  static int EntranceFee();
  static void SetEntranceFee(int fee);
  static int BestEntranceFee();
  static void SetBestEntranceFee(int fee);
  static int WorkerEquipment();
  static void SetWorkerEquipment(int level);
};

}  // namespace merrow
