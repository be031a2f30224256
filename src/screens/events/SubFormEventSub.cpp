/*
 * Shows a message whose words come from a table row or from the caller, with a scene and jingle
 * chosen by its type, and closes on a click once the text has been read to its end.
 */
#include "screens/events/SubFormEventSub.h"

#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/EventMessageData.h"
#include "ui/widgets/MyTextLayout.h"

namespace merrow {

SubFormEventSub::SubFormEventSub(int eventMessageDataId, const String& args, std::function<void()> callback)
    : callback_(std::move(callback)) {
  const EventMessageData& row = Data::EventMessage[eventMessageDataId];
  type_ = row.type;
  title_ = row.title;
  message_ = apdat_.Replace(row.text, args);
}

SubFormEventSub::SubFormEventSub(String title, const String& message, EventMessageType type, const String& args)
    : type_(type) {
  title_ = std::move(title);
  message_ = apdat_.Replace(message, args);
}

void SubFormEventSub::FirstUpdate() {
  const int scene = Ordinal(type_);
  // Types strictly between Event1 and MAX_ID have a frame of their own; any other value falls back
  // to that of Event1.
  GotoTimeLineFrame(scene > Event1 && scene < MAX_ID ? scene : Event1);
  apdat_.PlayJingleEx(type_ == EventMessageType::Sad ? Jingle::Sad : Jingle::Happy);
  if (callback_) callback_();
}

bool SubFormEventSub::OnClick(Key::ID key) {
  if (TapOnPage(key, TextOf(kMessage)) == PageTap::ReadsOn) {
    apdat_.PlaySe(Se::Cancel);
    Close();
  }
  return SubFormEvent::OnClick(key);
}

}  // namespace merrow
