#pragma once

#include <array>

#include "ui/layout/LayoutForm.h"

namespace merrow {

class MailData;

// Two tabs and a delete button over the mails, which end in a row that counts them.
class SubFormMailBox : public LayoutForm {
 protected:
  // A tab's number is that of its MailType.
  static constexpr int kTabs = 2, kAllKinds = -1;
  static constexpr Key::ID kTabKeys[kTabs] = {Key::ID::_0, Key::ID::_1};
  static constexpr Key::ID kDeleteKey = Key::ID::_2;

  Layout Declare() override;
  bool IsMailRow(int row) const { return row >= 0 && row < mails_.Count(); }

  List<MailData*> mails_;
  String footerText_;
  int activeTab_ = kAllKinds;
  std::array<int, kTabs> tabNums_{};
  bool deleteVisible_ = false;

 private:
  Element Tab(int tab);
  Element MailRow();
  // A property that is read from the row's mail.
  template <class Read>
  auto OfMail(Read read) const {
    return [this, read](int row) { return std::invoke(read, *mails_[row]); };
  }
};

}  // namespace merrow
