#pragma once

#include "park/tables/BaseData.h"

namespace velmo {
class FormBase;
}  // namespace velmo

namespace merrow {

// Names a screen, so that menus and event scripts can open it by number.
class FormData : public BaseData {
 public:
  struct Screen {
    String className;                       // "form.SubFormMailBoxSub"
    std::function<Ref<FormBase>()> create;  // Empty for a screen that cannot be made without arguments.
  };

  // Columns
  String name;  // What stands between "SubForm" and "Sub" in the class name.

  // The application lists its screens once, at start-up.
  static void SetScreens(List<Screen> screens);
  // A new screen for the caller to push, or null when the id or its name leads to none.
  static Ref<FormBase> CreateSubForm(int formDataId);

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
