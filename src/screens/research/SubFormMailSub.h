#pragma once

#include "screens/research/SubFormMail.h"

namespace merrow {

class MailData;
class TalkData;

// Types out guests' letters page by page. The arrows go from letter to letter, and each one shown counts as read.
class SubFormMailSub : public SubFormMail {
 public:
  SubFormMailSub(List<MailData*> mails, int index);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormMail::OnClick;
  bool OnClick(Key::ID key) override;
  using SubFormMail::OnTouch;
  bool OnTouch(Key::ID key) override;
  void UpdatePage() override;

 private:
  void UpdateInfo();
  void ShowSender(const TalkData* talk);
  void ShowPage(int page);
  void ReadOn();
  MailData& CurrentMail() const { return Require(mails_[pageNum_]); }
  bool IsOnLastPage() const { return currentPage_ >= currentMessages_.Count() - 1; }

  List<MailData*> mails_;
  List<String> currentMessages_;
  int currentPage_ = 0;
};

}  // namespace merrow
