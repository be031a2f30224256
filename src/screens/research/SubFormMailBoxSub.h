#pragma once

#include "screens/research/SubFormMailBox.h"

namespace merrow {

// The park's mails, newest first, to be filtered, read and deleted.
class SubFormMailBoxSub : public SubFormMailBox {
 public:
  // 0 while there is no mail, else 1.
  static int GetMenuState();
  // The mails of one MailType, or with a negative tab all of them, newest first.
  static List<MailData*> GetList(int tab);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormMailBox::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int id) override;
  int GetMouseWheelMode() const override;
  int GetMouseWheelOrientation() const override;

 private:
  void UpdateList();
  String CountText() const;
  void AskToDelete(int row);
  void Delete(int row);

  bool dirty_ = false;    // Mails have been read since the last update.
  int rowToDelete_ = -1;  // Confirmed, and deleted once the box is on top again.
};

}  // namespace merrow
