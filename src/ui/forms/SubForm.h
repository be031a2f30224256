#pragma once

#include <atomic>
#include <cstdint>

#include "framework/app/FormWorker.h"
#include "framework/data/PointF.h"
#include "ui/forms/MyFormBase.h"

namespace velmo {
class Image;
class ResourceManager;
}  // namespace velmo

namespace merrow {

// The base of every form that opens over the park or the boot screen.
class SubForm : public MyFormBase {
 public:
  // The type chooses the soft labels and the window of a form that has no layout.
  enum Type { TYPE_TALK, TYPE_DIALOG, TYPE_EVENT, TYPE_CONFIG, TYPE_MANUAL, TYPE_SAVE, TYPE_WAIT, TYPE_MENU, TYPE_END };
  // The one job that a sub-form can run in the background.
  enum ThreadType { THTYPE_GIFT, THTYPE_SAVE };
  enum ThreadStatus { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCESS, THSTATE_FAILURE };

  static constexpr int DLGID_EXIT = 99;
  // How long a window that has just come up over the park, or that opened by itself, takes no press: a person cannot
  // answer a window in the moment it appears, so a click then was meant for what lay there.
  static constexpr int64_t kTouchGuardMillis = 500;
  static constexpr int kFullScreenWindow = 4;
  static inline const String ButtonHaiIIe = u"いいえ\tはい";

  explicit SubForm(int type = TYPE_TALK, int x = 0, int y = 0);
  ~SubForm() override;

  // A closable message with the choices of `cmds`, which tabs separate, or one OK button. Its result is the index of
  // the choice, or -1 for the back key.
  static Ref<SubForm> MakeDialog(const String& text, const String& cmds = nullptr, int defaultSelect = -1);
  static Ref<SubForm> MakeEvent(const String& text, const String& cmds) { return MakeDialog(text, cmds); }
  static Ref<SubForm> MakeTalkForm(int charaId, const String& name, const String& text) { return MakeDialog(text); }

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  // Lets a job that still runs end on its own, so that its outcome is whole once it has.
  bool Finish() override;
  bool Pop() override;
  BackKeyUse ProcessBackKey() override { return BackKeyUse::Kept; }
  bool OnTouchEvent(TouchEvent& e) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  String ToString() const override { return Concat(u"SubForm: ", type_); }

  bool IsMenu() const { return type_ == TYPE_MENU; }
  // Whether the picture of the park behind it is blurred each time it is drawn while it stands, by its own choice and
  // the park's quality setting.
  virtual bool BlursThePark() const;
  // It has stepped off the stack unfinished, to come again: the park shows clear meanwhile, and it comes back as it
  // came the first time, blurring the park anew and taking no touch for its first moment.
  void OnSteppedAside();
  // Whether its touches are suspended now: its regions, and the soft keys while it is on top, take no press.
  bool IsTouchSuspended() const;
  // Whether its last paint on top registered its regions to take presses, and it read what they took; not before its
  // first.
  bool TookTouchesAtLastPaint() const { return tookTouchesAtLastPaint_; }
  // Whether a press that comes in the next frame is read as it reaches a region; a screen whose opening still runs
  // drops it.
  virtual bool ReadsPresses() const { return true; }
  // Its first moment on top begins now: it takes no touch for kTouchGuardMillis, as if it had never painted before.
  void GuardTouchesFrom(int64_t now) {
    touchInvalidTime_ = now;
    tookTouchesAtLastPaint_ = false;
  }

  // Read `gift_` and Error only once the state has left THSTATE_RUN.
  void ThreadStart(ThreadType type);
  ThreadStatus ThreadState() const { return threadState_; }
  const String& Error() const { return error_; }

  // A character from the sheet `sebId` + `direction`, with a picture for each layer; the scale is percent.
  static void DrawHuman(Graphics& g, int x, int y, int sebId, int direction, int frame, const Array<int>& imgIds,
                        int scale = 100);
  static void DrawHuman(Graphics& g, const PointF& position, int sebId, int direction, int frame,
                        const Array<int>& imgIds, int scale = 100);

  // Counts the updates of all sub-forms since the last one opened.
  static inline int frameCounter_ = 0;

  int type_;
  int x_, y_;
  int winType_ = 0, winW_ = 0, winH_ = 0;
  bool untilActiveHide_ = true;  // No update has run yet.
  int loopCounter_ = 0;
  int frame_ = 0;
  int wait_ = 0;     // Updates still to skip.
  int jingle_ = -1;  // To start at the next update.
  bool blur_ = true;
  bool shouldResetImageAnimations = true;
  int dialogId_ = -1;

  // What the touch values of the same names stand for.
  int select_ = 0, select2_ = 0, select3_ = 0;
  int focus_ = 0, scrollValue_ = 0, page_ = 0, value1_ = 0;

  // No touches for kTouchGuardMillis from the first time, or for the length from the second; 0 is none.
  int64_t touchInvalidTime_ = 0;
  int64_t touchInvalidTime2_ = 0, touchInvalidLength_ = 0;
  // The park opened it through its host, as it opens its guides, events, wishes and notices, and not a screen's answer
  // to the player's tap: it takes no touch for its first moment on top, over whatever screen it comes, since a click
  // already on its way was aimed at what lay there.
  bool isOpenedUnasked_ = false;

  // Disposed with the form.
  Ref<Image> offscreen_;
  Ref<ResourceManager> resTitle_;

  String password_;
  Array<String> gift_;
  int threadFrame_ = 0;

 private:
  int* TouchValueField(int type);
  void UpdateBlur();
  static void ShowParkClear();
  bool IsCovered() const;
  void DropTouchesWhileSuspended();
  void Run(ThreadType type);

  int blurFrame_ = -1;
  bool tookTouchesAtLastPaint_ = false;
  std::atomic<ThreadStatus> threadState_ = THSTATE_NONE;
  String error_;
  FormWorker job_;
};

}  // namespace merrow
