#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A small window with one message. It has no way out of its own: its opener closes it.
class SubFormMsgBox : public LayoutForm {
 public:
  explicit SubFormMsgBox(String message = u"") : message_(std::move(message)) {}

 protected:
  Layout Declare() override;

  String message_;
};

class SubFormMsgBoxSub : public SubFormMsgBox {
 public:
  using SubFormMsgBox::SubFormMsgBox;
};

}  // namespace merrow
