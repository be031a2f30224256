#pragma once

#include <gtest/gtest.h>

#include "playtest/Player.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"

namespace merrow {

// The running game, at its title, for widgets that need the view and the pictures.
class WidgetFixture : public testing::Test {
 protected:
  WidgetFixture() { player.WaitForForm("Title"); }

  // Until it takes input.
  template <class Form, class... Args>
  Ref<Form> Open(Args&&... args) {
    const Ref<Form> form = New<Form>(std::forward<Args>(args)...);
    FormManager::GetInstance().Push(form);
    player.Frames(20);
    return form;
  }
  void Press(std::initializer_list<const char*> keys) {
    for (const char* key : keys) player.Key(key);
  }

  TempPlayerFolder folder;
  Player player{{}};
};

}  // namespace merrow
