#pragma once

#include "framework/data/Property.h"
#include "park/util/Merrow.h"

namespace velmo {
class FormManagerBase;
class Graphics;
class IApplication;
class TouchEvent;
}  // namespace velmo

namespace merrow {

class AppData;
class MyFormBase;
class SubForm;

// Moves the game to another device through the maker's migration service. The old device uploads its saves and shows
// the data code that it gets, polling every ten seconds until the new device has taken them. The state is the
// migration block of the system save; the migration screen changes it.
class Migration : public Object {
 public:
  static constexpr int MIGSAVEP_END = 0, MIGSAVEI_END = 3, MIGSAVEL_END = 0, MIGSAVES_END = 1, MIGSAVEB_END = 0;
  static constexpr int MIGSAVEI_MIGRATION_VER = 0, MIGSAVEI_MIGRATION_STATE = 1, MIGSAVEI_FORCE_MIGRATION = 2;
  static constexpr int MIGSAVES_MIGRATION_CODE = 0;
  static constexpr int kBlockVersion = 147;
  static constexpr int DLGID_MIG_CANCEL = 900;
  // The touch value of the migration button.
  static constexpr int kButtonValue = 20180622;
  static constexpr int64_t kStatePollMillis = 10000;

  static inline Migration* instance_ = nullptr;
  static inline IApplication* app_ = nullptr;
  static inline FormManagerBase* fm_ = nullptr;
  static inline AppData* apdat_ = nullptr;

  Migration();
  ~Migration() override;

  virtual void Init();
  virtual Bytes Write();
  virtual void Load(const Bytes& data);

  // A migration is started while the state is 0 (waiting) or 1 (taken).
  static bool IsMigrationStarted();
  int State() const { return migSave_->ints[MIGSAVEI_MIGRATION_STATE]; }
  void SetState(int state) { migSave_->ints[MIGSAVEI_MIGRATION_STATE] = state; }
  bool IsForced() const { return migSave_->ints[MIGSAVEI_FORCE_MIGRATION] == 1; }
  void SetForced(bool forced) { migSave_->ints[MIGSAVEI_FORCE_MIGRATION] = forced ? 1 : 0; }
  String Code() const { return migSave_->strs[MIGSAVES_MIGRATION_CODE]; }
  void SetCode(const String& code) { migSave_->strs[MIGSAVES_MIGRATION_CODE] = code; }
  static bool migrationReboot();

  // --- On a title screen

  // True lets the host go on; false while a migration is started, which it then runs, but for the frame in which its
  // cancel key was pressed.
  bool Update(MyFormBase& host);
  // True when nothing was drawn.
  bool Draw(Graphics& g);
  static void DrawButton(Graphics& g, int x, int y, float scale);
  // False when the touch was taken.
  static bool OnTouchEvent(TouchEvent& e);

  static Ref<Property> MakeBlock();

  Ref<SubForm> dialog_;
  int64_t migrationCheckTime_ = 0;
  int CANCEL_SOFT_KEY = 3;
  Ref<Property> migSave_;
};

// The game's migration client.
class MyMigration : public Migration {
 public:
  static constexpr int kCancelSoftKey = 20;  // "中止"

  static MyMigration& GetInstance();
  static void DestroyInstance();
  void Init() override;
};

}  // namespace merrow
