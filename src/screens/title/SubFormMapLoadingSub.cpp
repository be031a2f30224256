#include "screens/title/SubFormMapLoadingSub.h"

#include "framework/app/IApplication.h"
#include "framework/base/JThread.h"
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
      New<JThread>([self = Ref<SubFormMapLoadingSub>(this)] { self->Run(); })->Start();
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
