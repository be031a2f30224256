#pragma once

#include <atomic>
#include <functional>

#include "framework/app/FormWorker.h"
#include "screens/title/SubFormMapLoading.h"

namespace merrow {

// Covers the screen while a worker builds or loads a park, and then closes with one of the two results.
class SubFormMapLoadingSub : public SubFormMapLoading {
 public:
  static constexpr int kLoaded = -1;
  static constexpr int kFailed = 0;

  // `load` runs on the worker, and answers whether it succeeded.
  explicit SubFormMapLoadingSub(std::function<bool()> load);

  bool Update() override;
  // Lets a load that still runs end on its own.
  bool Finish() override;

  // Whether the worker is still building or loading the park.
  bool IsLoaderBusy() const { return state_ == Stage::Loading; }

 private:
  enum class Stage { NotStarted, Loading, Loaded, Closing };

  void Run();

  std::function<bool()> load_;
  FormWorker worker_;
  std::atomic<Stage> state_ = Stage::NotStarted;  // The worker sets the result before it moves this on.
};

}  // namespace merrow
