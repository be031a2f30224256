#pragma once

#include <functional>

#include "screens/company/SubFormAggregate.h"

namespace merrow {

// The day's summary: it ends a seasonal event, lists how the guests felt and why they left, and then opens the balance
// report.
class SubFormAggregateSub : public SubFormAggregate {
 public:
  // The callback runs when the report has closed, and must pop the summary. Without one it closes by itself.
  explicit SubFormAggregateSub(std::function<void()> callback = nullptr) : callback_(std::move(callback)) {}

  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormAggregate::OnClick;
  bool OnClick(Key::ID key) override;
  bool OnSelectedScrollList(int id) override;

 private:
  enum class State { INIT, EFFECT, EVENT, EVENT0, EMO, RETURN_REASON, FINISH };

  void UpdateState();
  void OnNext();
  void OpenReport();
  // Builds the page of the current state.
  void UpdateInfo();
  template <class Table>
  void ListTallies(const Table& table);

  std::function<void()> callback_;
  State state_ = State::INIT;
  int waitCnt_ = 0;
};

}  // namespace merrow
