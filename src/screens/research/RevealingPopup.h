#pragma once

#include "screens/events/AnnouncementForm.h"
#include "screens/research/ResearchElements.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

// A pop-up whose message unrolls from the top. A touch completes the message, and the next one closes the pop-up.
class RevealingPopup : public AnnouncementForm {
 public:
  using LayoutForm::OnTouch;
  bool OnTouch(Key::ID key) override;

 protected:
  static constexpr Key::ID kScreenKey = Key::ID::_0;

  explicit RevealingPopup(int messageHeight);

  // In every update; answers whether a touch would close the pop-up.
  virtual bool UpdateNext() { return IsRevealed(); }
  virtual bool IsNextKey(Key::ID key) const { return IsScreenTouch(key); }
  virtual void PlayCloseSe();
  bool IsRevealed() const { return wait_.Count() == 0; }

  // As much of the text as has unrolled, and the arrow that invites the closing touch.
  Element Revealed(Element text);
  Element NextArrow() { return NextMark(3); }

 private:
  void Advance() override;

  FormUtil::Wait wait_;
  bool isRevealing_ = false;
};

}  // namespace merrow
