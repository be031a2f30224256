#pragma once

#include <atomic>

#include "framework/app/FormWorker.h"
#include "ui/forms/MyFormBase.h"

namespace velmo {
class WebBox;
}

namespace merrow {

// The steps of the install bonus. It draws nothing of its own: the player sees the web page, the browser, a dialog or
// the bonus that its steps open, and its network work runs on a worker.
class InstallForm : public MyFormBase {
 public:
  static constexpr int FORMID_INSTALL_BONUS = 905;
  static constexpr int TYPE_INSTALL_BONUS = 0, TYPE_NO_INSTALL = 1, TYPE_BOOT_WAIT = 2, TYPE_WEB_VIEW = 3;
  static constexpr int THTYPE_INSTALL_BONUS = 0, THTYPE_INSTALL_RECIEVE = 1;
  static constexpr int THSTATE_NONE = 0, THSTATE_RUN = 1, THSTATE_SUCCESS = 2, THSTATE_FAILURE = 3;
  static constexpr int WEB_VIEW_STEP_SAVE = 0, WEB_VIEW_STEP_SHOW = 1, WEB_VIEW_STEP_CLOSE = 2;

  // Asks the waiting screen to close.
  static inline std::atomic<bool> close_ = false;

  InstallForm() : InstallForm(TYPE_INSTALL_BONUS) {}
  explicit InstallForm(int type);
  ~InstallForm() override;

  // A page in a web view over the game.
  static Ref<InstallForm> CreateWeb(const String& url, const String& postData);
  // Waits for the bonus of the one-time code `arg`.
  static Ref<InstallForm> MakeInstallBootWait(const String& arg);

  bool Init() override;
  bool Update() override;
  // Lets a worker that still runs end on its own, so that a reply that the services have acted on is kept.
  bool Finish() override;
  void Draw(Graphics& g) override;
  String ToString() const override { return Concat(u"InstallForm:", type_); }

  void ThreadStart(int type);
  int GetType() const { return type_; }
  int GetThreadState() const { return threadState_; }
  const String& GetUrl() const { return url_; }
  const Ref<WebBox>& GetWebBox() const { return web_; }

 private:
  void Run();
  // The worker's outcome, taken over at the next update; true when the screen closed.
  bool TakeWorkerResult();
  void StepInstallBonus();
  void StepNoInstall();
  void StepBootWait();
  void StepWebView();
  void ShowWebView();
  void UpdateSoftLabels();
  bool IsShownOver() const;

  int type_ = TYPE_INSTALL_BONUS;
  bool untilActiveHide_ = true;
  int x_ = 0, y_ = 0;
  int processStep_ = 0;
  int dialogId_ = -1;
  int threadType_ = THTYPE_INSTALL_BONUS;
  // Written last by the worker, so the fields before it are complete once it says so.
  std::atomic<int> threadState_ = THSTATE_NONE;
  FormWorker worker_;
  int threadFrame_ = 0;
  String error_;
  Ref<WebBox> web_;
  String url_;
  String postData_;
  String arg_;
};

}  // namespace merrow
