#pragma once

#include <any>
#include <atomic>
#include <exception>

#include "framework/app/FormWorker.h"
#include "ui/forms/MyFormBase.h"

namespace merrow {

class MyMigration;

// The screen on which the player sends the game data to another device or receives it, and the worker that runs one
// migration request at a time. Results are applied on the main thread at the next update.
class MigrationForm : public MyFormBase {
  friend class MigrationFormLayout;

 public:
  static constexpr int FORMID_MIGRATION = 915;
  static constexpr int STATE_MIGRATION = 0;
  static constexpr int DLGID_MIG_START = 901;
  static constexpr int KEY_VALUE_MIGRATION_SELECT = 8192000;
  enum { THSTATE_NONE = -1, THSTATE_RUN, THSTATE_SUCCEED, THSTATE_FAILURE };
  enum {
    THMODE_START = 1,
    THMODE_MIG_START,
    THMODE_MIG_READ,
    THMODE_MIG_CANCEL,
    THMODE_MIG_STATE,
    THMODE_MIG_ACCOUNTT,
  };
  // The two account stamps of one record may lie this far apart, in seconds.
  static constexpr int64_t kStampTolerance = 59;

  // The interactive screen.
  static Ref<MigrationForm> CreateMigration();
  // A screen that runs one request at once, applies its result and closes.
  static Ref<MigrationForm> CreateMigrationThread(int thMode, std::any arg);

  MigrationForm();

  bool Init() override;
  bool Update() override;
  // Lets a request that still runs end on its own, and applies its answer once it is in.
  bool Finish() override;
  void Draw(Graphics& g) override;
  String ToString() const override { return Concat(u"MigrationForm:", state_); }
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  void Run();
  void ThreadStart(int mode, std::any arg);
  void ThreadInterrupt();
  void SetSoftLabel();
  void ChangeState(int state);
  bool IsMigrationStart() const;
  static bool GetMigrationReboot() { return migrationReboot_; }

  // The records of a download, checked before anything is written: the system save, then slot 1's save or nothing.
  static Array<Bytes> ReadDownload(const Bytes& data);

  static std::array<int, 2> GetAnchorPos(int w, int h, int offX, int offY, int areaW, int areaH, int anchor);
  std::array<int, 2> GetAnchorPos(int w, int h) const;
  static void FillBox(Graphics& g, int x, int y, int w, int h, std::initializer_list<int> colors);
  static void FillArcRect(Graphics& g, int x, int y, int w, int h, int r);

  static inline MyMigration* mig_ = nullptr;
  static inline std::atomic<bool> migrationReboot_ = false;

  int state_ = STATE_MIGRATION;
  int migrationSelect_ = 0;
  int frame_ = 0;
  String date_;
  std::atomic<bool> working_ = false;
  int thMode_ = 0;
  std::atomic<int> thState_ = THSTATE_NONE;
  std::any thArguments_, thResult_;
  std::exception_ptr thException_;
  String thError_;
  int thExeOrderMode_ = -1;
  std::any thExeOrderArg_;
  FormWorker worker_;
  String kaUserId_ = u"", kaUserCode_ = u"";
  int64_t kaTimeStamp_ = 0;

 private:
  // The worker's outcome, which has left THSTATE_RUN: applied, or its error shown.
  void TakeOutcome();
  void ApplyResult();
  void ApplyDownload(const Array<Bytes>& records);
  void UpdateIdle();
  void AskRestore();
  void OpenCodeEntry();

  Ref<MyFormBase> layout_;  // What the screen shows: a MigrationFormLayout, made by Init.
};

}  // namespace merrow
