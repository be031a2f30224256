#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "screens/events/SubFormEventSub.h"
#include "screens/hud/SubFormDialogSub.h"
#include "screens/hud/SubFormNewsPopupSub.h"
#include "screens/hud/SubFormNewsSub.h"
#include "screens/hud/SubFormTalkSub.h"
#include "screens/hud/SubFormToastSub.h"
#include "screens/online/InstallForm.h"
#include "screens/park/GameForm.h"
#include "screens/park/GameHost.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {
namespace {

// A dialog whose result is the index of the chosen button.
class ChoiceDialog : public SubFormDialogSub {
 public:
  ChoiceDialog(const String& text, const String& cmds)
      : SubFormDialogSub(cmds.IsNullOrEmpty() || !cmds.Contains(u"\t") ? kNotice : kQuestion, LT(u"メッセージ"), text,
                         cmds.IsNullOrEmpty() ? String() : cmds.Replace(u"\t", u",")) {}

  bool Pop() override {
    // The dialog itself answers 1 for its first button and 0 for its second.
    if (result_ >= 0 && !std::exchange(isConverted_, true)) result_ = 1 - result_;
    return SubFormDialogSub::Pop();
  }

 private:
  bool isConverted_ = false;
};

// The rows of the Dialog table are named after the screens that show them: "TitleEventList", "StaffSelect".
const ScreenEntry* ScreenOfText(int dialogId) {
  const ScreenEntry* best = nullptr;
  for (const DialogData::TestData& text : DialogData::testDatas_) {
    if (text.id != dialogId) continue;
    for (const ScreenEntry& screen : ScreenRegistry::All()) {
      const bool fits =
          screen.home == ScreenEntry::Home::Stack && screen.name != u"Title" && text.name.Contains(screen.name);
      if (fits && (!best || screen.name.Length() > best->name.Length())) best = &screen;
    }
  }
  return best;
}

}  // namespace

Ref<FormBase> GameHost::MakeQuestion(const String& text, const String& cmds) {
  return New<SubFormDialogSub>(SubFormDialogSub::kQuestion, LT(u"メッセージ"), text, cmds);
}

Ref<FormBase> GameHost::MakeDialog(const String& text, const String& cmds, int defaultSelect) {
  return New<ChoiceDialog>(text, cmds);
}

Ref<FormBase> GameHost::MakeEventMessage(EventMessageType type, const String& title, const String& text) {
  return New<SubFormEventSub>(title, text, type, String());
}

Ref<FormBase> GameHost::MakeInstallForm(int type) { return New<InstallForm>(type); }

void GameHost::CloseInstallBootWait() { InstallForm::close_ = true; }

// A talk that a look left room for stands where it leaves the look's subject clear.
Ref<FormBase> GameHost::ShowTalk(int talkId, const String& arg, int charaIndex, bool blur) {
  const World* world = AppData::GetInstance().world_.Get();
  const int windowY = world ? world->GetCamera().TalkShiftY() : 0;
  return Open(New<SubFormTalkSub>(talkId, arg, charaIndex, blur, windowY));
}

Ref<FormBase> GameHost::ShowNotice(const String& message) {
  return Open(New<SubFormDialogSub>(SubFormDialogSub::kNotice, u" ", message));
}

void GameHost::AskYesNo(const String& text, std::function<void(bool yes)> onAnswer) {
  using Result = SubFormDialogSub::Result;
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, text,
                         [onAnswer](Result result) { onAnswer(result == Result::Yes); });
}

// The news waits for a tap anywhere, and a tap beside it also reaches the park's button under it, not the map.
Ref<FormBase> GameHost::ShowToast(const String& text, int imgId) {
  const Ref<SubFormToastSub> toast =
      New<SubFormToastSub>(text, SubFormToastSub::Style::Standard, SubFormToastSub::kUntilTapped, imgId);
  toast->PassTapsOn([](float x, float y) {
    if (GameForm* park = GameForm::TryGetInstance()) park->PassOnTap(x, y);
  });
  return Open(toast);
}

Ref<FormBase> GameHost::ShowEventMessage(int messageId, const String& arg, std::function<void()> onClose) {
  return Open(New<SubFormEventSub>(messageId, arg, std::move(onClose)));
}

// Both stand over the form that is current now, the banner above the article, which shows once the banner has gone.
// Where no form is running, the current form is the top one, which the banner becomes as soon as it has come up: the
// article opened over that would hide it.
Ref<FormBase> GameHost::ShowNews(int newsId, const String& arg) {
  const Ref<FormBase> below = FormManager::GetInstance().GetCurrentForm();
  OpenOver(below, New<SubFormNewsPopupSub>());
  return OpenOver(below, New<SubFormNewsSub>(newsId, arg));
}

void GameHost::PreviewDialogText(int dialogId, const String& hint) {
  if (!hint.IsNull()) ShowToast(hint, -1);
  if (const ScreenEntry* screen = ScreenOfText(dialogId)) {
    Open(screen->sample ? screen->sample() : screen->make());
  } else {
    ShowNotice(DialogData::Get(dialogId));
  }
}

}  // namespace merrow
