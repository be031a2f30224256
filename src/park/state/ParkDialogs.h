#pragma once

#include "framework/app/FormBase.h"
#include "park/util/EnumData.h"
#include "park/util/Merrow.h"

namespace merrow {

// Messages and questions for the player: made for the form bases, or shown over the current form.
class ParkDialogs {
 public:
  virtual ~ParkDialogs() = default;

  // --- Made, not yet pushed

  // A SubFormDialogSub of type 3 with the title "メッセージ" and blur, whose answers `cmds` are separated by commas.
  // Its result is 1 for the first answer and 0 for the second.
  virtual Ref<FormBase> MakeQuestion(const String& text, const String& cmds) = 0;
  // The same look, with the tab-separated choices or one OK button. Its result is the index of the choice, or -1 for
  // the back key. No choice is marked beforehand, whatever `defaultSelect` says.
  virtual Ref<FormBase> MakeDialog(const String& text, const String& cmds, int defaultSelect) = 0;
  // SubFormEventSub(title, text, type, no arguments): a message that no EventMessage row holds, whose texts are in the
  // game's language already.
  virtual Ref<FormBase> MakeEventMessage(EventMessageType type, const String& title, const String& text) = 0;

  // --- Pushed over the current form. Those that answer a form answer the one pushed, or null.

  // SubFormTalkSub(talkId, arg, charaIndex, blur, 0). Closing it lets new guests be announced again.
  virtual Ref<FormBase> ShowTalk(int talkId, const String& arg, int charaIndex, bool blur) = 0;
  // SubFormDialogSub(0, " ", message, no labels, no callback, blur, no sounds).
  virtual Ref<FormBase> ShowNotice(const String& message) = 0;
  // SubFormToastSub(text, Standard, until tapped, imgId).
  virtual Ref<FormBase> ShowToast(const String& text, int imgId) = 0;
  // SubFormEventSub(messageId, arg, onClose).
  virtual Ref<FormBase> ShowEventMessage(int messageId, const String& arg, std::function<void()> onClose = nullptr) = 0;
  // SubFormNewsPopupSub(), then SubFormNewsSub(newsId, arg), which is the answer.
  virtual Ref<FormBase> ShowNews(int newsId, const String& arg) = 0;
  // SubFormDialogSub::Show of type 3, with the title "メッセージ" and the buttons "はい" and "いいえ".
  virtual void AskYesNo(const String& text, std::function<void(bool yes)> onAnswer) = 0;
  // SubFormRecommendConfirmationSub(callback), on top of every form.
  virtual void ConfirmRecommendation(std::function<void(bool yes)> onAnswer) = 0;
  // For developers: the screen that uses a Dialog row, with sample data, and `hint`, unless null, as a toast.
  virtual void PreviewDialogText(int dialogId, const String& hint) = 0;
};

}  // namespace merrow
