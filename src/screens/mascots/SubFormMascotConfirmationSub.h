#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class CharaData;

// Asks whether to nominate a mascot. The callback gets the answer before the screen closes; the back key gives none.
class SubFormMascotConfirmationSub : public LayoutForm {
 public:
  enum class Result { Cancel = -1, No, Yes };
  using Callback = std::function<void(Result result)>;

  SubFormMascotConfirmationSub(int mascotId, Callback callback);

  using LayoutForm::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  Layout Declare() override;
  void Answer(Result result);

  const CharaData& charaData_;
  Callback callback_;
};

}  // namespace merrow
