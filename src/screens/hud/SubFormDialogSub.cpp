#include "screens/hud/SubFormDialogSub.h"

#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "framework/data/RecordStore.h"
#include "framework/data/WriteFailure.h"
#include "park/state/AppData.h"
#include "platform/Preferences.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

Array<String> ButtonTexts(const String& cmds, bool isQuestion) {
  if (!cmds.IsNull()) return cmds.Split(u',');
  return isQuestion ? Array<String>{LT(u"はい"), LT(u"いいえ")} : Array<String>{LT(u"了解")};
}

}  // namespace

SubFormDialogSub::SubFormDialogSub(int type, String title, String message, const String& cmds, Callback callback,
                                   bool blur, Array<int> seIds)
    : isQuestion_(type == kQuestion), callback_(std::move(callback)), seIds_(std::move(seIds)) {
  blur_ = blur;
  title_ = std::move(title);
  message_ = std::move(message);
  const Array<String> texts = ButtonTexts(cmds, isQuestion_);
  for (int i = 0; i < std::ssize(buttonTexts_); ++i) buttonTexts_[i] = i < texts.Length() ? texts[i] : String(u"");
}

SubFormDialogSub::SubFormDialogSub(String message, Callback callback)
    : SubFormDialogSub(kNotice, u"メッセージ", std::move(message), nullptr, std::move(callback)) {}

void SubFormDialogSub::Construct() {
  SubFormDialog::Construct();
  GotoTimeLineFrame(isQuestion_ ? select2 : select1);
}

bool SubFormDialogSub::Show(int type, const String& title, const String& message, const String& cmds, Callback callback,
                            bool blur, const Array<int>& seIds) {
  IApplication::RunOnUiThread([&] {
    FormManager::GetInstance().Push(
        New<SubFormDialogSub>(type, title, message, cmds, std::move(callback), blur, seIds));
  });
  return true;
}

bool SubFormDialogSub::Show(int type, const String& message, Callback callback) {
  return Show(type, LT(u"メッセージ"), message, nullptr, std::move(callback));
}

bool SubFormDialogSub::Show(const String& message, Callback callback, bool blur) {
  return Show(kNotice, LT(u"メッセージ"), message, nullptr, std::move(callback), blur);
}

void SubFormDialogSub::ShowExitGameDialog() {
  Show(kQuestion, FormManager::QuitQuestion(), [](Result answer) {
    if (answer == Result::Yes) FormManager::GetInstance().RemoveAllForms();
  });
}

namespace {

// The game's words for a failed save, and under them, when a file could not be written, that the last save is kept and
// why, such as a full disk.
String SaveFailureWords(const std::optional<WriteFailure>& write) {
  const String failed = LT(u"セーブに失敗しました");
  return write ? Concat(failed, u"\n", write->KeptAndWhy()) : failed;
}

}  // namespace

// The automatic save fails in the park's own time, whatever the hand is doing.
void SubFormDialogSub::ShowSaveFailure(const std::optional<WriteFailure>& write) {
  FormManager::GetInstance().OpenUnasked(nullptr,
                                         New<SubFormDialogSub>(kNotice, LT(u"メッセージ"), SaveFailureWords(write)));
}

String SubFormDialogSub::SaveFailureText(const std::exception& error) { return SaveFailureWords(WriteFailure::Of(error)); }

// Unwritten settings are kept for this run all the same, and each later change is written again when it can be.
// Unreadable ones give way to the defaults for the run, and the file stays as it was.
void SubFormDialogSub::ShowFileTroubles() {
  const auto notice = [](const String& text) {
    FormManager::GetInstance().OpenUnasked(nullptr, New<SubFormDialogSub>(kNotice, LT(u"メッセージ"), text));
  };
  if (const std::optional<FileWriteError> unkept = Preferences::Current().TakeUnkept()) {
    Log::Info(*unkept);
    notice(WriteFailure::MessageFor(*unkept));
  }
  if (const auto unread = Preferences::Current().TakeUnread()) {
    Log::Print(String::FromUtf8(unread->what()));
    notice(Concat(LT(u"設定を読み込めませんでした。\n今回は初めの設定で始め、ファイルはそのままにします。"), u"\n",
                  LT(u"このファイルを読み込めません：\n<0>", String::FromUtf8(unread->path1().string()))));
  }
  if (const String aside = RecordStore::TakeRefusedAside(); !aside.IsNull()) {
    notice(Concat(LT(u"読み込めないセーブファイルを、消さずに移しました。"), u"\n", LT(u"移した先：\n<0>", aside)));
  }
}

bool SubFormDialogSub::OnClick(Key::ID key) {
  if ((key == kFirstButton || key == kSecondButton) && !IsFinished()) {
    const Result answer = key == kFirstButton ? Result::Yes : Result::No;
    PlayButtonSe(Ordinal(key));
    result_ = Ordinal(answer);
    if (callback_) callback_(answer);
    Close();
  }
  return SubFormDialog::OnClick(key);
}

void SubFormDialogSub::PlayButtonSe(int id) {
  const int usual = id == Ordinal(kFirstButton) ? Se::Click : Se::Cancel;
  const int sound = seIds_ && id < seIds_.Length() ? seIds_[id] : usual;
  if (sound >= 0) apdat_.PlaySe(sound);
}

}  // namespace merrow
