#pragma once

#include <functional>

#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "park/util/Merrow.h"

namespace merrow {

class SubForm;

// The game's one stack of forms.
class FormManager : public FormManagerBase {
 public:
  using FormTest = std::function<bool(FormBase& form)>;

  static constexpr int kFramesPerSecond = 30;

  // Made on first use.
  static FormManager& GetInstance();
  static void DestroyInstance();

  FormManager();

  // Counts the update passes, for whatever blinks.
  int LoopCounter() const { return loopCounter_; }

  // The lowest form that is a T, or null.
  template <class T>
  Ref<T> FindForm() const {
    return As<T>(Forms().Find([](const Ref<FormBase>& form) { return static_cast<bool>(As<T>(form)); }));
  }
  Ref<SubForm> GetSubForm(int type) const;
  // The screen on top takes no press for a moment after it came there; the soft keys, which are its own, wait too.
  bool IsTopTouchSuspended() const;
  // Whether a live form that covers others, above or below this one, passes the test.
  bool ExistsFormInFront(const FormBase& form, const FormTest& test) const;
  bool ExistsFormInBack(const FormBase& form, const FormTest& test) const;

  // Finishes a form at once and takes it off the stack.
  bool RemoveForm(FormBase& form);
  // The park is open, under whatever screens stand over it.
  bool HasPlayToLose() const override;
  // The play since the park's last save, or the whole park when it has none.
  String PlayLostByQuitting() const override;
  void DrawBackForm(Graphics& g);
  bool IsDrawAll() const { return drawall_; }

  // Forms that are off the stack but will be shown again.
  void PushTmpStack(Ref<FormBase> form) { tmpStack_.Add(std::move(form)); }
  Ref<FormBase> PopTmpStack() { return tmpStack_.IsEmpty() ? nullptr : tmpStack_.TakeLast(); }
  void ClearTmpStack() { tmpStack_.Clear(); }

 protected:
  void PreUpdate() override;
  void Updated() override;

 private:
  bool ExistsFormAmong(int first, int end, const FormTest& test) const;

  int loopCounter_ = 0;
  int lastTopFormId_ = -1;
  List<Ref<FormBase>> tmpStack_;
};

}  // namespace merrow
