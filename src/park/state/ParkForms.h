#pragma once

#include "framework/app/FormBase.h"
#include "park/util/Merrow.h"

namespace merrow {

// The stack of forms, for the park and the form bases, which cannot see the screens' classes.
class ParkForms {
 public:
  virtual ~ParkForms() = default;

  // Whether the park view is the top form, with no screen above it.
  virtual bool IsParkOnTop() const = 0;
  // Of a SubForm, its `type_` and its `winType_`; none for any other form.
  virtual std::optional<int> GetSubFormType(const FormBase& form) const = 0;
  virtual std::optional<int> GetWindowType(const FormBase& form) const = 0;
  // MyFormBase::CheckDraw.
  virtual bool IsFormDrawn(const FormBase& form) const = 0;
  // Sets the form's pop callback and pushes it over the form manager's current form; false when nothing was pushed.
  virtual bool PushForm(const Ref<FormBase>& form, std::function<void(int result)> onPop) = 0;
  // Finishes a form at once and takes it off the stack (FormManager::RemoveForm).
  virtual void RemoveForm(FormBase& form) = 0;
};

}  // namespace merrow
