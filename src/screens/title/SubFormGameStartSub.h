#pragma once

#include <functional>

#include "screens/title/SubFormGameStart.h"

namespace merrow {

// Lets the player name a new park and start it.
class SubFormGameStartSub : public SubFormGameStart {
 public:
  using Callback = std::function<void(const String& name, bool skipTutorial)>;

  // The callback runs as the screen closes, unless the player went back.
  explicit SubFormGameStartSub(Callback callback = nullptr) : callback_(std::move(callback)) {}

  bool Init() override;
  bool OnTouch(Key::ID key) override;
  using SubFormGameStart::OnTouch;
  void OnFinish() override;

  void ShowNameInputPanel();

 private:
  Callback callback_;
  bool startNewGame_ = false;
  bool skipTutorialForDebug_ = false;
};

}  // namespace merrow
