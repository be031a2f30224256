#pragma once

#include <array>
#include <atomic>

#include "framework/app/FormWorker.h"
#include "framework/app/LibraryFormBase.h"
#include "framework/data/Rect.h"

namespace velmo {

class DialogForm;
class TextLayout;

// Walks the player through deleting the account: a warning, four padlocks, a last question, and then the request and
// the removal of every record. All forms close afterwards.
class AccountDeleteForm : public LibraryFormBase {
 public:
  enum Page { PAGE_0_SELECT, PAGE_1_FOURCORNERS, PAGE_2_FINALANSWER, PAGE_3_DELETE, PAGE_4_EXIT };

  // Both texts go to the service with the request.
  AccountDeleteForm(String operation_mode, String other);
  ~AccountDeleteForm() override;

  // What the player quotes to support in order to have the account deleted.
  static String MakePassword();
  Page GetPage() const { return page_; }

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  // Lets a deletion that still runs end on its own.
  bool Finish() override;
  bool OnTouchEvent(TouchEvent& e) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  // Runs on the worker, after the records are gone.
  std::function<void()> deleteFunc_;

 private:
  enum ThreadState { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCEED, THSTATE_FAILURE };
  enum { SELECT_YES, SELECT_NO };

  void ChangePage(int page);
  void GoBack();
  void Run();
  void UpdateDeletion();
  void DrawPadlocks(Graphics& g, const Rect& window);
  void DrawYesAndNo(Graphics& g, const Rect& window);

  String sendInfoOperationMode_, sendInfoOther_;
  Page page_ = PAGE_0_SELECT;
  std::array<bool, 4> lock_{};
  Ref<TextLayout> textLay_;
  Ref<DialogForm> dialogForm_;
  std::atomic<ThreadState> thState_ = THSTATE_NONE;
  FormWorker deletion_;
};

}  // namespace velmo
