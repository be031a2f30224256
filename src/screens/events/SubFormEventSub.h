#pragma once

#include <functional>

#include "park/util/EnumData.h"
#include "screens/events/SubFormEvent.h"

namespace merrow {

// Tells the player that something has happened, and closes at a click once its text is typed out.
class SubFormEventSub : public SubFormEvent {
 public:
  // Tabs separate the `args`. The callback, which pays out what the message promises, runs as the window opens.
  SubFormEventSub(int eventMessageDataId, const String& args, std::function<void()> callback);
  SubFormEventSub(String title, const String& message, EventMessageType type, const String& args);

  using SubFormEvent::OnClick;
  bool OnClick(Key::ID key) override;

 private:
  void FirstUpdate() override;

  EventMessageType type_;
  std::function<void()> callback_;
};

}  // namespace merrow
