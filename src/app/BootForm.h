#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "framework/app/FormWorker.h"
#include "framework/data/WriteFailure.h"
#include "ui/forms/MyFormBase.h"

namespace merrow {

class SubFormBootSub;

// The start could neither open nor make the folder of the saves, so no park can be read or kept: the player is told
// which folder and what to do, and nothing is written there. `what` is the system's own error, for the log.
class SavesFolderUnusable : public std::runtime_error {
 public:
  SavesFolderUnusable(velmo::WriteFailure failure, const std::string& cause)
      : std::runtime_error(cause), failure_(std::move(failure)) {}

  const velmo::WriteFailure& Failure() const { return failure_; }

 private:
  velmo::WriteFailure failure_;
};

// Another game runs on the player's folder; this one must neither read what that one is writing nor write over it.
class SavesFolderInUse : public std::runtime_error {
 public:
  explicit SavesFolderInUse(const std::string& folder)
      : std::runtime_error("another game is using " + folder), folder_(folder) {}

  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

// The first form. It reads or creates the system save, loads the packs and the tables on workers behind a gauge, and
// hands over to the title screen.
class BootForm : public MyFormBase {
 public:
  enum State { STATE_BOOT, STATE_LOAD, STATE_ERROR = 3, STATE_START_LOAD2, STATE_LOAD2, STATE_WAIT };

  BootForm();
  ~BootForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  // The account, migration and language buttons' hooks look at every touch first, in that order; the first that takes
  // it ends its handling.
  bool OnTouchEvent(TouchEvent& e) override;
  // The boot screen draws from its own pack alone.
  bool DrawsFromAtlasPages() const override { return false; }

  // Whether a worker still loads: the loader itself, or a pack that it queued.
  bool IsLoaderBusy() const { return loaderRunning_ || loadingCount_ > 0; }

 private:
  struct AtlasReading;

  void OpenSystemSave();
  void InitApp();
  void RecoverSystemSave();
  void MarkUsedSlots();
  void ApplyDefaults();

  // On the workers.
  void Run();
  void Load();
  void SaveSystemIfWritable();
  void StartReadingAtlases();
  void LoadAtlases(AtlasReading& reading);
  void QueueLoad(std::function<void()> load);
  void QueuePacks(std::span<const int> packs);
  void WaitForQueuedLoads();
  void Fail(const std::exception& error);

  // While the packs load, the frame loop serves the workers for what is left of each frame (the framework's fast
  // loader), so that a pack's last visit to the main thread and the next pack's first follow each other within a
  // frame rather than a frame apart.
  void ServeLoads(bool serve);
  int StepsDue();
  void _update();
  void ShowError();

  std::atomic<State> state_ = STATE_BOOT;
  std::atomic<int> loadCnt_ = 0;
  std::atomic<int> loadingCount_ = 0;  // Queued loads that have not ended.
  std::atomic<bool> loaderRunning_ = false;
  FormWorker loader_;
  int loadMax_ = 0;
  int wait_ = 0;
  int64_t oldUpdateTime_ = 0;
  bool first_ = false;
  bool servingLoads_ = false;
  bool configuredFastLoader_ = false;
  bool shownError_ = false;
  std::mutex failureLock_;
  std::exception_ptr e_;  // The first failure.
  Ref<SubFormBootSub> bootSubForm_;
  std::shared_ptr<AtlasReading> atlasReading_;
};

}  // namespace merrow
