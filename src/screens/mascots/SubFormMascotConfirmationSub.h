#pragma once

#include "screens/mascots/SubFormMascotConfirmation.h"

namespace merrow {

class CharaData;

// Asks whether to nominate a mascot. The callback gets the answer before the screen closes; the back key gives none.
class SubFormMascotConfirmationSub : public SubFormMascotConfirmation {
 public:
  enum class Result { Cancel = -1, No, Yes };
  using Callback = std::function<void(Result result)>;

  SubFormMascotConfirmationSub(int mascotId, Callback callback);

  using SubFormMascotConfirmation::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  void Answer(Result result);

  const CharaData& charaData_;
  Callback callback_;
};

}  // namespace merrow
