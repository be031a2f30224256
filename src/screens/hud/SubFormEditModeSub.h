#pragma once

#include "screens/hud/SubFormEditMode.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {

enum class EditMode { Normal, Course, Zone };

// The overlay of the build state while a course or a zone is extended. Its button changes to demolishing.
class SubFormEditModeSub : public SubFormEditMode, public IHostDrawnUIForm {
 public:
  explicit SubFormEditModeSub(EditMode editMode);

  using SubFormEditMode::OnTouch;
  bool OnTouch(Key::ID key) override;
};

}  // namespace merrow
