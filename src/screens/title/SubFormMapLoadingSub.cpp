#include "screens/title/SubFormMapLoadingSub.h"

#include "framework/app/IApplication.h"
#include "framework/base/Log.h"

namespace merrow {

SubFormMapLoadingSub::SubFormMapLoadingSub(std::function<bool()> load) : load_(std::move(load)) {
  blur_ = false;  // The park belongs to the worker.
  IApplication::SetScreenLimit(false);
}

bool SubFormMapLoadingSub::Update() {
  switch (state_) {
    case Stage::NotStarted:
      state_ = Stage::Loading;
      worker_.Start(this, [this] { Run(); });
      break;
    case Stage::Loading:
      break;
    case Stage::Loaded:
      state_ = Stage::Closing;
      break;
    case Stage::Closing:
      return Close();
  }
  SubFormMapLoading::Update();
  return true;
}

// The park belongs to the worker until the load has ended, so a screen closed from outside, as by quitting, lets the
// load run on to its end, and the game waits for it before it quits.
bool SubFormMapLoadingSub::Finish() {
  worker_.RunOnAfterClosing();
  return SubFormMapLoading::Finish();
}

void SubFormMapLoadingSub::Run() {
  try {
    if (!load_()) result_ = kFailed;
    state_ = Stage::Loaded;
  } catch (const std::exception& error) {
    Log::Error(error);
    IApplication::RunOnUiThread([this] { PopWithResult(kFailed); });
  }
}

}  // namespace merrow
