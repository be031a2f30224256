#pragma once

#include "screens/online/MigrationForm.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// What the migration screen shows: the help panel with its two choices and their regions, and the loading line while
// a request runs. The MigrationForm that owns it keeps the state, the choice and the worker, and draws it with the
// origin on the square of the online screens.
class MigrationFormLayout : public LayoutForm {
 public:
  explicit MigrationFormLayout(MigrationForm& form) : form_(form) {}

 protected:
  Layout Declare() override;

 private:
  Element Loading() const;
  Element Help();
  // Sending, 0, or receiving, 1.
  Element Choice(int row) const;

  MigrationForm& form_;
};

}  // namespace merrow
