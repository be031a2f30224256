#pragma once

#include <atomic>

#include "framework/app/FormWorker.h"
#include "framework/app/LibraryFormBase.h"

namespace velmo {

class DialogForm;

// The black screen behind the checks that a console makes at boot. It hands over to `nextForm_` when they are done.
class SplashForm : public LibraryFormBase {
 public:
  enum State {
    STATE_SPLASHWAIT,
    STATE_FADEIN,
    STATE_CHECKBROKEN,
    STATE_TROPHYINIT,
    STATE_CHECKSPACE,
    STATE_CHECKSPACE_C,
    STATE_RESTART,
    STATE_RESTORE,
    STATE_AUTOSAVE,
    STATE_READY,
    STATE_EXITGAME,
    STATE_ARCADESPLASH,
    STATE_CLOUDLOAD,
    STATE_CLOUDWAIT,
    STATE_RESUMECHECK
  };

  SplashForm();
  ~SplashForm() override;

  void ChangeState(State state);
  // -1 skips the trophies, in a debug build.
  void SetTrophyData(int trophyMax);
  // How many saves the cloud keeps.
  static void SetiCloudDataNum(int count) { iCloudDataNum_ = count; }
  // A console's room for saves, which nothing here has to reserve.
  void SetReserveSaveSize(int /*size*/) {}
  // Asks in the background whether another device has changed the cloud save, for STATE_RESUMECHECK.
  void StartResumeCheck();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  String ToString() const override { return Concat(u"SplashForm:", Ordinal(state_)); }

  Ref<FormBase> nextForm_;

 private:
  void Ask(int type, const String& text, const String& cmds = nullptr);
  void UpdateResumeCheck(std::optional<bool> answer);

  State state_ = STATE_SPLASHWAIT;
  int frame_ = 0;
  Ref<DialogForm> dialogForm_;
  bool trophySkip_ = false;
  std::atomic<bool> checking_ = false;
  std::atomic<bool> tagChange_ = false;
  FormWorker resumeCheck_;
  std::optional<bool> saveAutoTextLayout_;
  static inline int iCloudDataNum_ = 3;
};

}  // namespace velmo
