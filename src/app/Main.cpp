/*
 * Starts the game, drives it frame by frame and takes it down again. OnCreate builds the shared
 * state and makes the boot form current; from then on OnUpdate runs the form manager once a frame
 * and OnDraw has it paint. Whatever a frame throws ends up in OnUpdate, which turns it into a
 * dialog by its type: trouble with the saves folder or a permission ends the run, while any other
 * failure is logged first and may lead to the support screen. OnDestroy undoes the setup in an
 * order that the remaining references dictate.
 */
#include "app/Main.h"

#include "app/BootForm.h"
#include "app/ScreenList.h"
#include "framework/app/Canvas.h"
#include "framework/app/Dialog.h"
#include "framework/base/FrameKeeper.h"
#include "framework/base/JLocale.h"
#include "framework/base/JavaPlugin.h"
#include "framework/base/Log.h"
#include "framework/base/VelmoException.h"
#include "framework/graphics/Graphics.h"
#include "framework/services/Http.h"
#include "framework/text/Balloon.h"
#include "framework/text/Language.h"
#include "park/online/VelmoService.h"
#include "park/state/AppData.h"
#include "park/state/AppPlugin.h"
#include "park/state/Res.h"
#include "park/util/AnalyticsSender.h"
#include "park/util/MyConfig.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "screens/online/LoginForm.h"
#include "screens/online/SpForm.h"
#include "screens/park/GameForm.h"
#include "screens/park/GameHost.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/UIFormManager.h"
#include "ui/surfaces/SurfaceManager.h"

namespace merrow {
namespace {

// With the developer's switches on, holding a key runs the game fast or slow.
constexpr int kUnlimitedFps = 120, kFastFps = 900, kSlowFps = 2;

// Later lines win: with all three switches on and both keys held, the target goes from 120 to 900
// and ends at 2.
void ApplyDeveloperFrameRates(FormManager& forms) {
  Canvas& canvas = Canvas::GetInstance();
  if (Config::FPS_UNLIMITED) forms.SetTargetFps(kUnlimitedFps);
  if (Config::DEBUG_FAST && canvas.CheckKeyState(Canvas::KEY_4)) forms.SetTargetFps(kFastFps);
  if (Config::DEBUG_SLOW && canvas.CheckKeyState(Canvas::KEY_ASTERISK)) forms.SetTargetFps(kSlowFps);
}

// A damaged settings file of the player's is left out, and the game starts on its own; the player learns which file
// and where, so that it can be mended.
void TellOfIgnoredSettings() {
  const auto& ignored = velmo::Settings::Current()->Ignored();
  if (!ignored) return;
  Log::Info(String::FromUtf8(ignored->path + ": line " + std::to_string(ignored->line) + ": " + ignored->reason));
  // A tab would start a web address in a dialog's text.
  const String file = String::FromUtf8(ignored->path).Replace(u"\t", u" ");
  // A line number of 0 or less means there is no line to name, so the text for an unreadable file
  // is used.
  const String text = ignored->line > 0
                          ? LT(u"設定ファイル<br>{0}<br>の{1}行目に誤りがあるため、このファイルを使わずに起動しました。")
                                .Replace(u"{1}", Concat(ignored->line))
                          : LT(u"設定ファイル<br>{0}<br>を読めないため、このファイルを使わずに起動しました。");
  const Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, LT(u"ｴﾗｰ"));
  // The path goes in last, so a path that itself contains {1} is shown as it is and not filled
  // with the line number.
  dialog->SetText(text.Replace(u"{0}", file));
  dialog->Show();
}

String DescribeForms() {
  StringBuilder text;
  for (const Ref<FormBase>& form : FormManager::GetInstance().Forms()) text.Append(form->ToString()).Append(u'\n');
  return text.ToString();
}

}  // namespace

Main::Main() { Init(*this); }

Main::~Main() = default;

FormManagerBase* Main::GetFormManager() { return &FormManager::GetInstance(); }

const Config::Values* Main::GameConfig() { return &MyConfig::Values(); }

// A pad's L held on the title brings up the support screen over it.
bool Main::ShowSupportForm() {
  FormManager::GetInstance().Push(New<SpForm>());
  return true;
}

void Main::OnAwake() { JavaPlugin::Init(); }

void Main::OnCreate() {
  AppPlugin::Init(Language::Get(), Config::PRINT);
  SetViewport(kViewportWidth, kViewportHeight);
  AppData& apdat = AppData::GetInstance();
  SurfaceManager::Setup();
  ScreenRegistry::Install(AllScreens());
  host_ = std::make_unique<GameHost>();
  // ParkHost gets a bare pointer while host_ keeps the ownership, so the pointer has to be
  // withdrawn before host_ is reset.
  ParkHost::Install(host_.get());
  apdat.frmBoot_ = New<BootForm>();
  apdat.frmGame_ = New<GameForm>();

  Canvas::GetInstance().SetBackground(Graphics::BLACK);
  FormManager::GetInstance().ChangeCurrentForm(apdat.frmBoot_);
  Language::LoadTranslateTable();
  // Only an empty key is set, so one that exists already is kept.
  if (LoginForm::GetKey().IsEmpty()) LoginForm::SetKey();
}

void Main::OnUpdate() {
  try {
    // The flag is set before the message is shown, so a failure while showing it is handled below
    // and not repeated every frame.
    if (!std::exchange(settingsChecked_, true)) TellOfIgnoredSettings();
    RunFrame();
  } catch (const SavesFolderInUse& error) {
    Log::Info(String::FromUtf8(error.what()));
    EndWithMessage(LT(u"ｴﾗｰ"), LT(u"このセーブフォルダは、もう一つ起動しているゲームが使っています：\n<0>\n"
                                  u"そちらを閉じてから、起動し直してください。",
                                  String::FromUtf8(error.Folder())));
  } catch (const SavesFolderUnusable& error) {
    Log::Info(String::FromUtf8(error.what()));
    EndWithMessage(LT(u"ｴﾗｰ"), error.Failure().SavesFolderMessage());
  } catch (const NotPermitException&) {
    EndWithMessage(
        LT(u"確認"),
        LT(u"起動できません。<br>権限：ストレージを許可して起動し直してください。\n※ゲームの保存に必要となります。"));
  } catch (const std::exception& error) {
    // Both saves folder exceptions derive from std::exception, so this general handler has to stay
    // last.
    ReportFailure(error);
  }
}

void Main::RunFrame() {
  FormManager& forms = FormManager::GetInstance();
  // The rate is reset before the forms run, so a form that wants another one, as the boot form
  // wants 120 while it loads, must ask again in each frame.
  forms.SetTargetFps(FormManager::kFramesPerSecond);
  forms.Execute();
  AppData::GetInstance().UpdateJingle();
  ApplyDeveloperFrameRates(forms);
  Platform::Current().SetTargetFrameRate(forms.GetTargetFps());
}

// The failure goes into the system save's log, which stays on this machine unless the player sends the report.
void Main::ReportFailure(const std::exception& error) {
  ReportSwallowed("Main::OnUpdate", error);
  const String description = Log::Describe(error);
  AppData& apdat = AppData::GetInstance();
  // With no system save there is no log to write to, so the player gets a plain message, with the
  // details only in a debug run.
  if (!apdat.sysSave_) {
    EndWithMessage(LT(u"ｴﾗｰ"),
                   Concat(LT(u"エラーが発生しました。"), Config::DEBUG ? Concat(u"\n", description) : String()));
    return;
  }
  // Logged before the question, so the entry is there whatever the player answers.
  apdat.AddErrorLog(Concat(description, u":", DescribeForms()));
  const Ref<Dialog> question = New<Dialog>(Dialog::DIALOG_YESNO, LT(u"ｴﾗｰ"));
  question->SetText(
      LT(u"エラーが発生しました\n問題解決の為にエラー情報を送信して頂けませんか？\n（※個人情報は送信されません）"));
  if (question->Show() != Dialog::BUTTON_YES) {
    // A declined report sends nothing.
    FormManager::GetInstance().RemoveAllForms();
    TerminateCheck();
    return;
  }
  String origin = u"";
  // The origin is assigned in one go; if looking up the country or the package fails, it stays
  // empty and the report goes on without it.
  try {
    origin = Concat(u"国ｺｰﾄﾞ:", JLocale::GetDefault().country_, u"\n", u"pkg   :", GetPackageName(), u"\n");
  } catch (const std::exception&) {
  }
  apdat.AddErrorLog(Concat(origin, u"e:", description, u"\n"));
  // Unlike the other outcomes, this one neither removes the forms nor calls TerminateCheck.
  SpForm::Show(error, false);
}

void Main::EndWithMessage(const String& title, const String& text) {
  const Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, title);
  dialog->SetText(text);
  dialog->Show();
  FormManager::GetInstance().RemoveAllForms();
  TerminateCheck();
}

// A failed draw costs only the rest of that picture: it is reported, and no dialog or ending
// follows.
void Main::OnDraw() {
  try {
    FormManager::GetInstance().OnDraw();
  } catch (const std::exception& error) {
    ReportSwallowed("Main::OnDraw", error);
  }
}

void Main::OnSuspend() { analytics::AnalyticsTracker::DispatchPageView(); }

void Main::OnReceiveReferrer(const String& referrer) { AnalyticsSender::OnReceiveReferrer(referrer); }

// Forms refer to the surfaces and to AppData, and pictures to the GPU, so the order matters.
void Main::OnDestroy() {
  // Gives up the hold on the folder that BootForm::Init takes.
  velmo::Files::LetGoOfDataFolder();
  UIFormManager::Dispose();
  FormManager::DestroyInstance();
  ParkHost::Install(nullptr);
  host_.reset();
  FrameKeeper::Release();
  AppData::DestroyInstance();
  // A second release, for anything handed to the keeper while AppData was being destroyed; it has
  // to go before the surfaces do.
  FrameKeeper::Release();
  VelmoService::DestroyInstance();
  Http::ForgetFinished();
  SurfaceManager::Teardown();
  Balloon::DisposeTemplate();
  R::Res::Dispose();
  AppPlugin::Finish();
}

}  // namespace merrow
