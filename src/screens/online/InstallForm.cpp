#include "screens/online/InstallForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/JThread.h"
#include "framework/base/JTimeZone.h"
#include "framework/base/Log.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/VelmoClub.h"
#include "framework/services/WebBox.h"
#include "framework/text/Language.h"
#include "park/online/InstallManager.h"
#include "park/online/VelmoService.h"
#include "park/online/VelmoText.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "screens/online/LoginForm.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

struct TypeConfig {
  int leftLabel, rightLabel, offsetY;
};
// By screen type.
constexpr TypeConfig configData_[] = {
    {AppData::SOFT_NONE, AppData::SOFT_MODORU, 13},
    {AppData::SOFT_NONE, AppData::SOFT_NONE, 13},
    {AppData::SOFT_NONE, AppData::SOFT_NONE, 13},
    {AppData::SOFT_NONE, AppData::SOFT_MODORU, 13},
};

constexpr int kSubScreenFormId = 3;
constexpr int kDirectionKeys[] = {Canvas::KEY_LEFT, Canvas::KEY_UP, Canvas::KEY_RIGHT, Canvas::KEY_DOWN};
// The steps of the other types' sequences; each starts from 0 at Init. A type 3 screen has its own,
// WEB_VIEW_STEP_SAVE to WEB_VIEW_STEP_CLOSE.
enum BonusStep { kBonusSave, kBonusStartWorker, kBonusWait };
enum NoInstallStep { kGuideWait, kGuideOpen, kGuideClose };
enum BootWaitStep { kWaitStartWorker, kWaitForBonus };
constexpr int kFirstStep = 0;

constexpr int kWebWidthPercent = 95, kWebHeightPercent = 80, kWholePercent = 100;
// The worker's first counted update, at which the screens are drawn once more before it is given its head start.
constexpr int kFirstWorkerFrame = 1;
constexpr int64_t kWorkerHeadStartMillis = 50;

// The install client's send data, for the player's account.
Bytes SendData() { return MyInstall::GetInstance().WriteSendData(LoginForm::GetUsrObjId()); }

// The code is the server's text, which may hold characters that a query gives a meaning of their own.
String InstallListQuery(const String& code) {
  return Concat(u"?code=", URLEncoder::Encode(code), VelmoBase::MakeQuery(u"tmzone", JTimeZone::GetDefault()->GetID()),
                VelmoBase::MakeQuery(u"_lh", Language::GetLanguageCode()));
}

String TextOf(const Bytes& reply) { return reply ? String::FromUtf8(std::string(reply.begin(), reply.end())) : u""; }

}  // namespace

InstallForm::InstallForm(int type) : MyFormBase(FORMID_INSTALL_BONUS), type_(type) {}

InstallForm::~InstallForm() = default;

Ref<InstallForm> InstallForm::CreateWeb(const String& url, const String& postData) {
  const Ref<InstallForm> form = New<InstallForm>(TYPE_WEB_VIEW);
  form->url_ = url;
  form->postData_ = postData;
  return form;
}

Ref<InstallForm> InstallForm::MakeInstallBootWait(const String& arg) {
  const Ref<InstallForm> form = New<InstallForm>(TYPE_BOOT_WAIT);
  form->arg_ = arg;
  return form;
}

bool InstallForm::Init() {
  MyFormBase::Init();
  if (type_ == TYPE_BOOT_WAIT) {
    close_ = false;
  } else {
    processStep_ = kFirstStep;
  }
  return true;
}

bool InstallForm::Update() {
  MyFormBase::Update();
  if (!TakeWorkerResult()) {
    if (threadState_ == THSTATE_RUN) {
      threadFrame_ = NextCount(threadFrame_);
    } else {
      if (std::ranges::count_if(kDirectionKeys, [&](int key) { return (canvas_.GetKeyState() & key) != 0; }) > 1)
        canvas_.ClearKeyBuffer();
      switch (type_) {
        case TYPE_INSTALL_BONUS:
          StepInstallBonus();
          break;
        case TYPE_NO_INSTALL:
          StepNoInstall();
          break;
        case TYPE_BOOT_WAIT:
          StepBootWait();
          break;
        case TYPE_WEB_VIEW:
          StepWebView();
          break;
      }
    }
  }
  UpdateSoftLabels();
  if (threadState_ == THSTATE_NONE && apdat_.IsPushSoftLabel(AppData::SOFT_MODORU)) Pop();
  return true;
}

bool InstallForm::TakeWorkerResult() {
  untilActiveHide_ = false;
  if (threadState_ == THSTATE_FAILURE) {
    threadState_ = THSTATE_NONE;
    if (Config::PRINT) Log::Info(error_);
    Pop();
    return true;
  }
  if (threadState_ != THSTATE_SUCCESS) return false;
  threadState_ = THSTATE_NONE;
  if (threadType_ == THTYPE_INSTALL_RECIEVE) {
    VelmoService::GetInstance().SaveAll();
  } else {
    Push(CreateWeb(url_, nullptr));
    if (MyInstall::GetInstance().EnableTodayBonus()) Push(MakeInstallBootWait(arg_));
  }
  Pop();
  return true;
}

void InstallForm::StepInstallBonus() {
  switch (processStep_) {
    case kBonusSave:
      VelmoService::GetInstance().SaveAll();
      processStep_ = kBonusStartWorker;
      break;
    case kBonusStartWorker:
      if (!LoginForm::IsLogined()) {
        // The account's login page links it first; the player comes back for the bonus.
        New<LoginForm>()->OpenLoginPage();
        Pop();
        break;
      }
      ThreadStart(THTYPE_INSTALL_BONUS);
      processStep_ = kBonusWait;
      break;
    default:
      break;
  }
}

void InstallForm::StepNoInstall() {
  switch (processStep_) {
    case kGuideWait:
      processStep_ = kGuideOpen;
      break;
    case kGuideOpen:
      processStep_ = kGuideClose;
      if (!Canvas::OpenBrowser(VelmoClub::SITE_URL())) Push(SubForm::MakeDialog(VelmoText::LT(u"通信に失敗しました")));
      break;
    default:
      Pop();
      break;
  }
}

void InstallForm::StepBootWait() {
  if (close_) {
    Pop();
    return;
  }
  if (processStep_ == kWaitStartWorker) {
    ThreadStart(THTYPE_INSTALL_RECIEVE);
    processStep_ = kWaitForBonus;
  }
}

void InstallForm::StepWebView() {
  switch (processStep_) {
    case WEB_VIEW_STEP_SAVE:
      processStep_ = WEB_VIEW_STEP_SHOW;
      break;
    case WEB_VIEW_STEP_SHOW:
      ShowWebView();
      processStep_ = WEB_VIEW_STEP_CLOSE;
      break;
    default:
      if (web_) web_->Dispose();
      Pop();
      break;
  }
}

void InstallForm::ShowWebView() {
  const int gw = view_.GetGameWidth(), gh = view_.GetGameHeight();
  const int w = gw * kWebWidthPercent / kWholePercent, h = gh * kWebHeightPercent / kWholePercent;
  static const WebBox::OnWebViewClosed kIgnoreClosing = [] {};
  web_ = New<WebBox>(kIgnoreClosing, WebBoxFlags::None);
  web_->LoadUrl(url_);
  web_->SetViewRect(&view_, (gw - w) / 2, (gh - h) / 2, w, h);
}

void InstallForm::UpdateSoftLabels() {
  const TypeConfig& config = configData_[type_];
  if (threadState_ == THSTATE_NONE) {
    SetSoftLabel(config.leftLabel, config.rightLabel);
  } else {
    SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  }
}

void InstallForm::ThreadStart(int type) {
  threadType_ = type;
  error_ = nullptr;
  threadFrame_ = 0;
  threadState_ = THSTATE_RUN;
  worker_.Start(this, [this] { Run(); });
}

// The worker runs on rather than being interrupted: the services may already have handed out the bonus that its reply
// carries, and a reply cut off would lose it. The game waits for it before it quits.
bool InstallForm::Finish() {
  worker_.RunOnAfterClosing();
  return MyFormBase::Finish();
}

// The install client belongs to the main thread, which reads it for its saves and its screens: what it sends is
// written there, and the reply is applied there, while the worker waits.
void InstallForm::Run() {
  try {
    const String server = Config::VELMO_ACOUNT_SERVER;
    const Bytes sendData = IApplication::RunOnUiThread(SendData);
    if (threadType_ == THTYPE_INSTALL_BONUS) {
      const String code = TextOf(VelmoBase::Connect(server + u"recv_app_data/oneTimePassword.php?tmtyp=1", sendData));
      // Without a code there is no page to show, so the screen closes as after any failure.
      if (code.IsEmpty()) throw IOException(u"The account server gave no one-time code.");
      arg_ = code;
      url_ = Concat(server, u"installList.php", InstallListQuery(code));
    } else {
      const String reply =
          TextOf(VelmoBase::Connect(Concat(server, u"recv_app_data/getBonus.php", InstallListQuery(arg_)), sendData));
      if (!reply.IsEmpty()) IApplication::RunOnUiThread([&reply] { MyInstall::GetInstance().ApplyBonusReply(reply); });
    }
    threadState_ = THSTATE_SUCCESS;
  } catch (const Exception& error) {
    error_ = String::FromUtf8(error.what());
    threadState_ = THSTATE_FAILURE;
  }
}

void InstallForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  SetPageOrigin(g, x_, y_, configData_[type_].offsetY);
  const ScopeGuard resetOrigin([&g] { g.SetOrigin(0, 0); });
  if (untilActiveHide_ || !IsShownOver()) return;
  if (IsActive() && threadState_ != THSTATE_NONE) {
    if (threadFrame_ == kFirstWorkerFrame) formMan_.DrawAllForms();
    if (threadFrame_ <= kFirstWorkerFrame) {
      JThread::Yield();
      JThread::Sleep(kWorkerHeadStartMillis);
    }
  }
}

// On top, or under sub-screens of its own type only.
bool InstallForm::IsShownOver() const {
  if (IsTopForm()) return true;
  const List<Ref<FormBase>>& forms = formMan_.Forms();
  const int self = forms.FindIndex([this](const Ref<FormBase>& form) { return form.Get() == this; });
  const Ref<FormBase> top = formMan_.GetTopForm();
  if (self < 0 || !top || top->GetId() != kSubScreenFormId) return false;
  const std::optional<int> topType = ParkHost::Current().GetSubFormType(*top);
  if (topType != type_) return false;
  for (int i = self + 1; i < forms.Count(); ++i) {
    if (forms[i]->GetId() != kSubScreenFormId) return false;
  }
  return true;
}

}  // namespace merrow
