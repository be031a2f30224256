#pragma once

#include <memory>

#include "framework/app/IApplication.h"
#include "park/util/Merrow.h"
#include "platform/Window.h"

namespace merrow {

class ParkHost;

// The game's application object. It sets the game up, runs the forms each frame, and catches what escapes them.
class Main : public IApplication {
 public:
  // The logical screen is never smaller than this.
  static constexpr int kViewportWidth = kLeastScreen.width, kViewportHeight = kLeastScreen.height;

  Main();
  ~Main() override;

  FormManagerBase* GetFormManager() override;
  void OnReceiveReferrer(const String& referrer);

 protected:
  const Config::Values* GameConfig() override;
  bool ShowSupportForm() override;
  void OnAwake() override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDraw() override;
  void OnSuspend() override;
  void OnDestroy() override;

 private:
  void RunFrame();
  void ReportFailure(const std::exception& error);
  void EndWithMessage(const String& title, const String& text);

  std::unique_ptr<ParkHost> host_;
  bool settingsChecked_ = false;
};

}  // namespace merrow
