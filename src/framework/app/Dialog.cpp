/*
 * Puts a message or a question before the player and reports the button that answered it. Open
 * takes one of two routes: the device's dialog, which blocks until it has the answer, or a
 * DialogForm, whose answer arrives later through Finish. For the second route current_ holds the
 * open dialog, guarded by currentMutex, so that the closing form can find it. Both routes end up
 * opening the address from the text if the player agreed.
 */
#include "framework/app/Dialog.h"

#include <algorithm>
#include <mutex>

#include "framework/app/Canvas.h"
#include "framework/app/DialogForm.h"
#include "framework/data/Config.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

std::mutex currentMutex;
Ref<Dialog> current_;

void SetCurrent(Ref<Dialog> dialog) {
  const std::lock_guard lock(currentMutex);
  // Swapping leaves the old dialog in the parameter, which outlives the lock, so its destructor
  // does not run while the mutex is held.
  std::swap(current_, dialog);
}

List<Dialog::Button> UsualButtons(int type) {
  if (type != Dialog::DIALOG_YESNO && type != Dialog::DIALOG_YESNOCANCEL) {
    return {{Language::LT(u"了解"), Dialog::BUTTON_OK}};
  }
  List<Dialog::Button> buttons{{Language::LT(u"はい"), Dialog::BUTTON_YES},
                               {Language::LT(u"いいえ"), Dialog::BUTTON_NO}};
  if (type == Dialog::DIALOG_YESNOCANCEL) buttons.Add({Language::LT(u"中止"), Dialog::BUTTON_CANCEL});
  return buttons;
}

}  // namespace

Dialog::Dialog(int type, const String& title)
    : font_(New<Font>()), title_(Language::TranslateText(title, true)), background_(Graphics::BLACK), type_(type) {}

void Dialog::SetText(const String& msg) {
  const Array<String> pieces = StringUtil::Split(msg, u"\t");
  msg_ = pieces.IsNullOrEmpty() ? u"" : Language::TranslateText(pieces[0], true).Replace(u"<br>", u"\n");
  // Null when there is no tab, so an address from an earlier text does not linger.
  url_ = pieces.IsNullOrEmpty() || pieces.Length() < 2 ? nullptr : pieces[1];
}

List<Dialog::Button> Dialog::ButtonsOf(int type, const String& cmds) {
  List<Button> usual = UsualButtons(type);
  if (cmds.IsNullOrEmpty()) return usual;
  const bool numbered = type < DIALOG_INFO || type > DIALOG_YESNOCANCEL;
  const Array<String> labels = StringUtil::Split(cmds, u",");
  List<Button> buttons;
  // With "a,b,c", DIALOG_YESNO gives a = 4 and b = 8 and drops c; a kind outside 0 to 4 gives 0, 1
  // and 2.
  for (int i = 0; i < labels.Length() && (numbered || i < usual.Count()); ++i) {
    buttons.Add({labels[i], numbered ? i : usual[i].result});
  }
  return buttons.IsEmpty() ? usual : buttons;
}

String Dialog::JoinedLabels() const { return cmds_ ? String::Join(u",", cmds_) : nullptr; }

int Dialog::Open(OnFinishMethod method) {
  if (Config::GUI_DIALOG) {
    onFinishMethod_ = std::move(method);
    Start();
    return kNoAnswer;
  }
  const int result = VelmoPlugin::ShowDialog(type_, title_, msg_, JoinedLabels());
  OpenAddressIfAgreed(result);
  // The key that answered must not also act on the screen below.
  Canvas::GetInstance().ClearKeyBuffer();
  if (method) method(result);
  return result;
}

Ref<Dialog> Dialog::Current() {
  const std::lock_guard lock(currentMutex);
  return current_;
}

void Dialog::Start() {
  SetCurrent(this);
  DialogForm::Start(type_, title_, msg_, JoinedLabels());
}

void Dialog::Finish() {
  // current_ may hold the last reference, and members are still used after it is cleared.
  const Ref<Dialog> keepAlive = this;
  const int result = DialogForm::GetResult();
  // Before the callback, which may show another dialog.
  SetCurrent(nullptr);
  // The method is taken out before it runs, so a callback that shows this dialog again can store a
  // new one.
  if (const OnFinishMethod method = std::exchange(onFinishMethod_, nullptr)) method(result);
  OpenAddressIfAgreed(result);
}

// Error texts and server messages pass through here too; the browser takes only http and https addresses.
void Dialog::OpenAddressIfAgreed(int result) const {
  if (!url_.IsNull() && (result == BUTTON_YES || result == BUTTON_OK)) Canvas::OpenBrowser(url_);
}

}  // namespace velmo
