#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "framework/app/AppEvent.h"
#include "framework/base/Vocabulary.h"

namespace velmo {

class Font;
class FormBase;
class Graphics;
class JThread;
class SurfaceBase;
class SurfaceManagerBase;

// The stack of forms. It initialises and finishes them, updates the top one and paints them all. A form is never taken
// off at once: it is marked, and finishes at the next step. The game derives its manager from this one.
//
// Push and Pop may be called from any thread; the rest belongs to the main thread unless it says otherwise.
class FormManagerBase : public Object {
 public:
  // A form's process mode.
  static constexpr int MODE_INIT = 0;       // Its Init is due.
  static constexpr int MODE_PREUPDATE = 1;  // Touches and keys are read before its next update.
  static constexpr int MODE_UPDATE = 2;
  static constexpr int MODE_DRAW = 3;  // Updated, and not again until it has been painted.
  static constexpr int MODE_FINISH = 4;

  enum class CallMethodType { Init, Update, Draw, Resume, Suspend, Finish };
  // Draws the loading screen, given the milliseconds since it came up.
  using AsyncMethod = std::function<void(Graphics& g, int64_t deltaTime)>;
  using OnCaptureCompleted = std::function<void(const Array<String>& files)>;

  FormManagerBase();
  ~FormManagerBase() override;

  // The manager made last. Throws when there is none.
  static FormManagerBase& GetInstance() { return Require(instance_); }
  static FormManagerBase* TryGetInstance() { return instance_; }

  // --- The stack; index 0 is the bottom

  // Null when the stack is empty.
  Ref<FormBase> GetTopForm() const;
  Ref<FormBase> GetDownForm() const;
  // The form whose method is being called, else the top one.
  Ref<FormBase> GetCurrentForm() const;
  Ref<FormBase> GetForm(int index) const { return formStack_[index]; }
  int GetFormsNum() const { return formStack_.Count(); }
  const List<Ref<FormBase>>& Forms() const { return formStack_; }
  // -1 when it is not on the stack.
  int GetFormIndex(const Ref<FormBase>& form) const { return formStack_.IndexOf(form); }
  bool CheckUsable(const Ref<FormBase>& form) const;
  Ref<FormBase> Top() const { return GetTopForm(); }
  Ref<FormBase> Front() const { return GetTopForm(); }
  Ref<FormBase> Down() const { return GetDownForm(); }
  Ref<FormBase> Back() const { return GetDownForm(); }
  Ref<FormBase> Current() const { return GetCurrentForm(); }
  int Count() const { return GetFormsNum(); }

  // A form that is already on the stack only moves. These all return true.
  bool Push(Ref<FormBase> form) { return Push(nullptr, std::move(form)); }
  // Directly above `position`, or below it; at the top, or the bottom, when that form is not alive.
  bool Push(Ref<FormBase> position, Ref<FormBase> form, bool before = false);
  // Marks the form, or the top one, to be finished.
  bool Pop(Ref<FormBase> form = nullptr);
  // Finishes every other form. With `async`, Finish and Init run on a worker behind the loading screen.
  bool ChangeCurrentForm(Ref<FormBase> form, bool async = false);
  // Spares dialog forms.
  bool RemoveAllForms();
  // Pops everything above the highest main window.
  bool RemoveAllDialogs();
  bool MoveToTop(Ref<FormBase> form);
  bool MoveToDown(Ref<FormBase> form);
  // Takes a form that has started off the stack, unfinished, and shows what it covered; `PutBack` returns it above
  // `position` as it was, without starting it again. Main thread only.
  void StepAside(const Ref<FormBase>& form);
  void PutBack(Ref<FormBase> position, Ref<FormBase> form);

  // --- Lifecycle

  bool CheckInitOrFinish() const;
  // Finishes marked forms from the top down, then initialises new ones from the bottom up.
  void ExecuteInitAndFinish();
  virtual bool DoMethod(FormBase& form, CallMethodType method, Graphics* g = nullptr);
  bool IsFormChanging() const { return asyncThread_ || asyncChange_; }
  void StopAsyncThread();
  void SetAsyncMethod(AsyncMethod method) { asyncMethod_ = std::move(method); }
  // The top form's Resume runs in the next frame.
  virtual void Resume();
  // An overlay that is drawn after all surfaces and takes no part in the stack.
  void SetPrintForm(Ref<FormBase> form);

  // --- Events and the back key

  void ProcessEvent(const AppEvent& evt);
  // To the application's manager, if there is one.
  static void ProcessEvent(AppEventType type, List<String> args = {});
  // With `terminate`, a back key that no form takes asks whether to quit. True when a form went back a step on itself
  // with it, closing nothing.
  bool ProcessBackKey(bool terminate = true);
  void ShowTerminationDialog();
  // The quit question in the player's language, with the manager's line on what quitting loses, if it has one.
  static String QuitQuestion();
  // The window is being closed: asks the quit question, once, where play could be lost, and is then true; false where
  // the game may end at once.
  bool AskBeforeClosing();
  bool CheckShowTerminationDialog() const { return showTerminationDialog_; }
  // Blocks; true when the player wants to quit.
  virtual bool DoTerminationDialog();
  // Whether ending now could lose play that a question should guard. The title's manager has none.
  virtual bool HasPlayToLose() const { return false; }
  // What quitting now loses, in the player's language, for the quit question; empty where nothing is at stake.
  virtual String PlayLostByQuitting() const { return String(); }

  // --- The frame

  // The frame's update. Always true.
  bool Execute();
  // The frame's paint.
  virtual void OnDraw();
  // Draws the forms. The game's main surface calls it during the paint.
  void Draw(Graphics& g);
  void DrawLoading(Graphics& g, int screenAlpha, int screenColor, const String& text);
  void DrawPrintForm(Graphics& g);
  void DoTouchEvents();
  void DrawAllForms(bool /*flush*/ = false) { drawall_ = true; }
  void DrawSkip() { drawskip_ = true; }
  bool IsDrawSkip() const { return drawskip_; }
  void SurfaceChanged() { surfaceChanged_ = true; }
  // Keeps the next update from catching up on lost time.
  void Deactivate();

  int GetTargetFps() const;
  void SetTargetFps(int fps) { tagFps_ = fps; }
  int GetFps() const { return fps_; }
  int64_t GetUpdateStartTime() const { return updateStartTime_; }
  // True during the second and later updates of one frame.
  bool IsFrameSkipped() const { return frameSkipped_; }
  void StartVibrator(int /*millis*/) { vibrationPending_ = true; }
  void StopVibrator() { vibrationPending_ = false; }

  // --- Holding and pausing

  // For so many frames no form is updated and none takes touches.
  virtual void SetWait(int frames);
  void ProcWait();
  bool IsWait() const { return wait_ > 0; }
  Ref<FormBase> GetWaitForm() const;
  void SetPause(bool pause);
  bool IsPause() const { return pause_; }
  // While paused, lets one frame run.
  void FrameAdvance();
  void SetSlow(bool slow);
  bool IsSlow() const { return slow_; }

  // --- For worker threads

  // Parks the frame thread at the end of its pass, and lets it go.
  void BeginSynchronize();
  void EndSynchronize() { requestSynchronize_ = false; }
  // Keeps the next pass from starting. Unlocking returns the milliseconds that the frame thread waited.
  void LockUpdate();
  int64_t UnlockUpdate();
  // Waits for the end of the next update. False when the main thread starts to wait for something instead.
  bool WaitLateUpdate();

  // --- Screen capture

  // Saves a picture for each entry "width:height,suffix" of the table (null: a table to suit the screen), with the game
  // paused. Capture asks for the storage permission first. `method` is called on the main thread.
  void Capture(Ref<SurfaceBase> view, Array<String> captureTables, OnCaptureCompleted method, bool saveToTmpDirectory,
               bool fullscreen);
  void Capture2(Ref<SurfaceBase> view, Array<String> captureTables, OnCaptureCompleted method, bool saveToTmpDirectory,
                bool fullscreen);
  bool IsCapturing() const { return capturing_; }

 protected:
  // Decides the frame's keys, before the top form's update.
  virtual void PreUpdate();
  virtual void Updated() {}
  virtual void PreDraw() {}
  virtual void Drawn() {}
  virtual void OnProcessEvent(const AppEvent&) {}
  virtual void OnWaitFinished() {}
  // Before each dispatch of the touches, while what came since the last one can still be put off to the next.
  virtual void TouchesArriving(SurfaceManagerBase& /*surfaces*/) {}
  // Before the quit question is asked over the last frame painted: takes off the screen what is still coming up by
  // itself, and is true when it did, so that a frame without it is painted first.
  virtual bool ClearTheWayForTheQuitQuestion() { return false; }
  // How many forms, from the bottom of the stack, stay in the frame that the quit question stands over; those above
  // wait behind it undrawn, so that it reads alone, and come back as they were once it is answered. All by default.
  virtual int FormsShownUnderTheQuitQuestion() const { return formStack_.Count(); }
  // The quit question is due or on the screen.
  bool IsQuitQuestionStanding() const { return askingToQuit_ || showTerminationDialog_; }

  // Takes a form off the stack and keeps it alive until the frame ends.
  void RemoveFormAt(int index);

  List<Ref<FormBase>> formStack_;
  Ref<FormBase> currentForm_;
  bool drawall_ = true;
  int tagFps_ = 0;
  // Paces frames here instead of leaving that to the platform.
  bool manualFpsControl_ = false;

 private:
  friend class ScreenCapture;

  // Whether a pass has completed the frame or another must follow.
  enum class Pass { Complete, Again };

  void Insert(const Ref<FormBase>& position, const Ref<FormBase>& form, bool before);
  void MarkFinished(Ref<FormBase> form);
  void ExposeHighestLive();
  void Synchronized(const std::function<void()>& change);
  void ParkWhileSynchronizing();
  void RestoreGameState(const Ref<FormBase>& form);
  static void ShowLabelsOf(const FormBase& form);
  void ShowReorderedStack();
  void RunInitAndFinishPass();
  void AdvanceFormAt(int index, int mode);
  void CleanUpAfterLifecycleCall();
  void WarnOnce(const FormBase& form, const String& methodName);
  void StartAsyncChange();
  bool OfferToLiveForms(const std::function<bool(FormBase&)>& takes);
  void ShowTerminationForm();
  void ConfirmExit();

  Pass RunPassAndReservedSave();
  Pass RunPass();
  bool ClearIfTerminating();
  bool PrepareVisibleFrame();
  void WaitForUpdateLock();
  void ResumeTopForm();
  bool AskToQuit();
  Pass UpdateForms();
  bool ServiceChangedTopForm();
  bool UpdateTextPanel();
  Pass UpdateTopForm();
  void HandKeysTo(const Ref<FormBase>& form);
  bool DispatchTouches();
  int CountUpdates(const FormBase& form);
  bool RunUpdates(const Ref<FormBase>& form, int count);
  void CompletePass();
  void OnUpdated();
  void PaceFrame();
  void CountFrame();

  void Paint(Graphics& g, SurfaceManagerBase* surfaces);
  void MarkPainted();
  void DrawForms(Graphics& g);
  int LastFormDrawn() const;
  bool HidesFormsFromTheQuitQuestion() const;
  bool IsFormShown(int index, int last) const;
  void DrawForm(Graphics& g, const Ref<FormBase>& form, bool last);
  void DrawFloatingComponents(Graphics& g);

  static inline FormManagerBase* instance_ = nullptr;

  Ref<FormBase> printForm_;
  bool resume_ = false;
  bool drawskip_ = false;
  bool softlabel_ = true;
  bool showTerminationDialog_ = false;
  // A frame without the forms that wait behind the quit question has been painted since it became due.
  bool paintedForTheQuitQuestion_ = false;
  // The quit question is on the screen.
  bool askingToQuit_ = false;
  std::atomic<bool> termination_ = false;
  bool notifiedExitEvent_ = false;
  bool surfaceChanged_ = false;
  bool surfaceInitialized_ = false;
  bool serviceUpdate_ = false;
  bool warning_ = false;
  // For each form that has been made current: whether the game counted as being played when it first was.
  List<std::pair<WeakRef<FormBase>, bool>> formIsGame_;
  Ref<Font> fontBuf_;

  bool pause_ = false;
  // The game has been paused at least once, outside a replay.
  bool pauseToast_ = false;
  bool frameAdvance_ = false;
  bool slow_ = false;
  int slowCount_ = 0;
  int wait_ = 0;
  WeakRef<FormBase> waitForm_;
  bool capturing_ = false;
  int captureCount_ = 0;

  std::atomic<int64_t> updateStartTime_ = 0;
  int64_t endUpdateTime_ = 0;
  WeakRef<FormBase> endUpdateForm_;
  // The form on top when the keys were last read.
  WeakRef<FormBase> keysOwner_;
  // Milliseconds carried over between frames when a form has its own update rate.
  int frameRateBuf_ = 0;
  bool frameSkipped_ = false;
  int64_t oldTime_ = 0;
  int64_t fpsTime_ = 0;
  int64_t profilerTime_ = 0;
  int fps_ = 0;
  int frameCount_ = 0;
  bool vibrationPending_ = false;

  std::atomic<std::thread::id> thread_;
  std::atomic<bool> requestSynchronize_ = false;
  std::atomic<bool> synchronizing_ = false;
  std::atomic<bool> waitLateUpdate_ = false;
  std::mutex lockUpdateLock_;
  int lockUpdateCount_ = 0;
  // When the frame thread first found the update locked; 0 while it has not.
  int64_t lockUpdateTime_ = 0;

  bool asyncChange_ = false;
  Ref<JThread> asyncThread_;
  std::exception_ptr asyncException_;
  int64_t asyncBeginTime_ = 0;
  AsyncMethod asyncMethod_;
};

}  // namespace velmo
