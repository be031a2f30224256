/*
 * Raises the stop flag outside the editor, and reports a failed start-up by blocking the calling
 * thread while the dialog is pushed and polled on the UI thread.
 */
#include "framework/app/XboxManager.h"

#include "framework/app/DialogForm.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/base/JInteger.h"
#include "framework/base/JThread.h"
#include "framework/text/Language.h"

namespace velmo {

void XboxManager::Finish() {
  if (!Config::ENGINE_EDITOR) stop_ = true;
}

void XboxManager::ShowErrorDialog(const String& title, int code) {
  constexpr int kPollMillis = 50;
  constexpr int kRetryDelayMillis = 1000;
  // The reference held here keeps the form alive after it leaves the stack, so the loop can still
  // ask it.
  const Ref<DialogForm> form = IApplication::RunOnUiThread([&] {
    const bool japanese = Language::Japanese();
    auto dialog = New<DialogForm>(Dialog::DIALOG_ERROR, Concat(title, u' ', JInteger::ToHexString(code)),
                                  japanese ? String(u"起動に失敗しました") : u"Startup failed.",
                                  japanese ? String(u"再試行") : u"Retry", false);
    FormManagerBase::GetInstance().Push(dialog);
    return dialog;
  });
  // The form itself is watched, since it may be off the stack again between two looks.
  while (IApplication::RunOnUiThread([&] { return form->CheckUsable(); })) JThread::Sleep(kPollMillis);
  // A caller that starts up again after each return is thereby held to about one attempt a second.
  JThread::Sleep(kRetryDelayMillis);
}

}  // namespace velmo
