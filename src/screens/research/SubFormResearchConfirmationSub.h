#pragma once

#include <functional>

#include "screens/research/SubFormResearchConfirmation.h"

namespace merrow {

// Asks before a research is paid for. It spends only the ticket, and only on confirming; backing out answers nothing.
class SubFormResearchConfirmationSub : public SubFormResearchConfirmation {
 public:
  enum class Result { Cancel = -1, No, Yes, Ticket };
  using Callback = std::function<void(Result result)>;

  static constexpr int DROPITEM_SPAN = 12;

  SubFormResearchConfirmationSub(int researchId, int subjectId, Array<int> costValues, Callback callback = nullptr);

  bool Update() override;
  using SubFormResearchConfirmation::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  void ChooseTicket();
  void Confirm();

  Callback callback_;
  bool useTicket_ = false;
  int dropItemCount_ = 0;  // Updates left of the ticket's sparkle.
};

}  // namespace merrow
