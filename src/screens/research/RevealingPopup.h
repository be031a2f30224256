#pragma once

#include "ui/forms/FormUtil.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A pop-up whose message unrolls from the top. A touch completes the message, and the next one closes the pop-up.
class RevealingPopup : public LayoutForm {
 public:
  bool Update() override;
  void Draw(Graphics& g) override;
  using LayoutForm::OnTouch;
  bool OnTouch(Key::ID key) override;

 protected:
  static constexpr Key::ID kScreenKey = Key::ID::_0;

  explicit RevealingPopup(int messageHeight);

  // When the pop-up first comes to the top. Nothing is drawn before.
  virtual void FirstUpdate() = 0;
  // In every update; answers whether a touch would close the pop-up.
  virtual bool UpdateNext() { return IsRevealed(); }
  virtual bool IsNextKey(Key::ID key) const { return key == kScreenKey || key == Key::ID::SELECT; }
  virtual void PlayCloseSe();
  bool IsRevealed() const { return wait_.Count() == 0; }

  // As much of the text as has unrolled, and the arrow that invites the closing touch.
  Element Revealed(Element text);
  Element NextArrow();

  String message_;

 private:
  FormUtil::Wait wait_;
  int messageHeight_ = 0;
  bool nextVisible_ = false;
  bool isFirstUpdated_ = false;
};

}  // namespace merrow
