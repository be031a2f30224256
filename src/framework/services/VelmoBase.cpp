#include "framework/services/VelmoBase.h"

#include <regex>

#include "framework/app/Dialog.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/base/JThread.h"
#include "framework/base/SceneObject.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/services/AnalyticsTracker.h"
#include "framework/services/Http.h"
#include "framework/services/ITapjoy.h"
#include "framework/services/NotifyManager.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"
#include "platform/Settings.h"

namespace velmo {
namespace {

constexpr int kSystemProgress = 0, kGameProgress = 1;
constexpr int kNetworkRetryPauseMillis = 500;

int ShowDialog(int type, const String& text) {
  const Ref<Dialog> dialog = New<Dialog>(type, u"ﾒｯｾｰｼﾞ");
  dialog->SetText(text);
  return dialog->ShowSelection();
}

void RemoveFormsAndTerminate() {
  try {
    if (FormManagerBase* forms = FormManagerBase::TryGetInstance()) forms->RemoveAllForms();
  } catch (const Exception&) {
    // Terminating matters more.
  }
  if (IApplication* app = IApplication::TryGetInstance()) app->Terminate();
}

// A numeric address, or a host of the virtual servers that some countries block.
bool MayBeBlockedAbroad(const String& host) {
  static const std::regex numeric("[0-9]+\\.[0-9.]+");
  if (std::regex_search(host.ToUtf8(), numeric)) return true;
  const std::string domain = Settings::Current()->Text("service.blocked_hosting_domain");
  return !domain.empty() && host.ToUtf8().find(domain) != std::string::npos;
}

}  // namespace

// Stands in while the game has made no service object, and saves nothing.
class VelmoBase::VelmoDummy : public VelmoBase {
  void Save() override {}
  void SaveAll() override {}
  void OnSaveGameBegin() override {}
  void OnSaveGameEnd() override {}
};

VelmoBase& VelmoBase::GetInstance() {
  if (instance_) return *instance_;
  static const Ref<VelmoBase> dummy = [] {
    Ref<VelmoBase> made = New<VelmoDummy>();
    ServiceReply::IgnoringFailure([&] { made->LoadAppList(); });
    return made;
  }();
  return *dummy;
}

VelmoBase::VelmoBase() = default;

VelmoBase::~VelmoBase() {
  if (instance_ == this) instance_ = nullptr;
}

// --- State

void VelmoBase::SetGameState(bool playing) {
  if (isPlaying_.exchange(playing) == playing) return;
  if (NotifyManager* notifications = NotifyManager::TryGetInstance()) {
    playing ? notifications->DoCancel() : notifications->DoNotify();
  }
}

void VelmoBase::SetOfflineMode(bool offline) {
  OfflineMode = offline;
  IsUpdateAppList = !offline;
  IsUpdateLineup = !offline;
}

bool VelmoBase::CheckNetwork() { return Config::INTERNET; }

ITapjoy* VelmoBase::GetTapjoy() {
  return IApplication::RunOnUiThread([]() -> ITapjoy* {
    const Ref<SceneObject> main = SceneObject::Find(u"Main");
    if (!main) return nullptr;
    return dynamic_cast<ITapjoy*>(main->GetComponent<SceneComponent>().Get());
  });
}

void VelmoBase::Update() { UpdateBackupReserve(); }

// --- The start sequence

void VelmoBase::Init(int ver, const String& devHost, const String& pubHost, const Bytes& data, int networkLevel) {
  if (init_) return;
  const bool reset = PlayerPrefs::GetInt(PREF_RESET, 0) == 1;
  {
    const std::lock_guard lock(identityLock_);
    pubHost_ = pubHost;
  }
  Finish();

  appliVersion_ = ver;
  networkLevel_ = networkLevel;
  {
    const std::lock_guard lock(identityLock_);
    publicHost_ = pubHost;
    developHost_ = devHost;
  }
  accountType_ = -1;
  {
    const std::lock_guard lock(countersLock_);
    accessCounter_.Clear();
    userCounter_.Clear();
  }
  prgStart_[kSystemProgress] = prgStart_[kGameProgress] = 0;
  processNow_ = 0;
  processList_.Clear();

  AddStartProcess(u"login", 2, 2);
  AddStartProcess(u"applist");
  AddStartProcess(u"start");
  const int builtIn = processList_.Count();
  OnInit();
  if (processList_.Count() != builtIn) processProgressOn_ = true;
  AddStartProcess(u"end");

  LoadAppList();
  Load(reset ? Bytes() : data);
  ChooseHosts(devHost, pubHost);

  if (startCount_ == 0) AccessCounter(ACCESSCOUNT_COMMON, u"first_boot", 1, true);
  AccessCounter(ACCESSCOUNT_COMMON, u"boot", 1, true);
  if (startCount_ != INT32_MAX) ++startCount_;

  init_ = true;
  Save();
  if (PlayerPrefs::GetInt(PREF_RESET, 0) == 1) {
    PlayerPrefs::DeleteKey(PREF_RESET);
    PlayerPrefs::Save();
  }
}

void VelmoBase::ChooseHosts(const String& devHost, const String& pubHost) {
  const bool debug = ServiceReply::Debugging();
  const int account = accountType_;
  String host = account == 0 ? devHost : account == 1 ? pubHost : debug ? devHost : pubHost;
  String common = debug ? COM_DEV() : COM_PUB();
  if (account == 0) common = COM_DEV();
  if (account == 1) common = COM_PUB();
  {
    const std::lock_guard lock(identityLock_);
    COMMON_SERVER = common;
    host_ = host;
  }
  if (!OfflineMode) {
    ConfirmDebugServer(devHost, pubHost);
    if (init_) return;  // The player chose to quit.
  }
  const std::lock_guard lock(identityLock_);
  if (!host_.IsNullOrEmpty()) {
    if (!host_.StartsWith(u"http")) host_ = Concat(u"http://", host_);
    if (!host_.EndsWith(u"/")) host_ = Concat(host_, u"/");
    host_ = Http::GetHttpsUrl(host_);
  }
}

// A save from the other server than the build's asks which one to use.
void VelmoBase::ConfirmDebugServer(const String& devHost, const String& pubHost) {
  const bool debug = ServiceReply::Debugging();
  const auto useHost = [&](const String& host) {
    const std::lock_guard lock(identityLock_);
    host_ = host;
  };
  if (!debug && accountType_ == 0) {
    ShowDialog(Dialog::DIALOG_INFO, u"開発サーバーのユーザーIDです。\n開発サーバーへ接続します。");
    return useHost(devHost);
  }
  if (!debug || accountType_ != 1) return;
  if (Config::GUI_DIALOG) {
    ShowDialog(Dialog::DIALOG_INFO, u"本番サーバーのユーザーIDです。\n本番サーバーへ接続します。");
    return useHost(pubHost);
  }
  for (;;) {
    switch (ShowDialog(Dialog::DIALOG_YESNOCANCEL, u"本番サーバーのユーザーIDです。\n本番サーバーへ接続しますか？")) {
      case Dialog::BUTTON_YES:
        if (ShowDialog(Dialog::DIALOG_YESNO, u"本番サーバーへ接続します。") == Dialog::BUTTON_YES) {
          return useHost(pubHost);
        }
        break;
      case Dialog::BUTTON_NO:
        if (ShowDialog(Dialog::DIALOG_YESNO, u"開発サーバーへ接続します。") == Dialog::BUTTON_YES) {
          accountType_ = 0;
          {
            const std::lock_guard lock(identityLock_);
            COMMON_SERVER = COM_DEV();
          }
          return useHost(devHost);
        }
        break;
      case Dialog::BUTTON_CANCEL:
        RemoveFormsAndTerminate();
        init_ = true;
        return;
      default:
        break;
    }
  }
}

void VelmoBase::Start() {
  if (!init_) throw InvalidOperationException(u"VelmoServiceが初期化されていません");
  if (start_) return;
  prgStart_[kSystemProgress] = prgStart_[kGameProgress] = 0;
  if (!OfflineMode) {
    if (networkLevel_ > NETLEVEL_LOW && !IApplication::RunOnUiThread([this] { return NetworkCheck(); })) {
      RemoveFormsAndTerminate();
      return;
    }
    const std::lock_guard lock(identityLock_);
    if (Config::DEBUG && MayBeBlockedAbroad(pubHost_)) {
      VelmoPlugin::ShowToast(
          Concat(u"『", pubHost_, u"』は海外でブロックされる可能性があります。\n別の名前でドメインを登録しましょう。"), 0);
    }
  }
  // The list is read again each time, so that processes queued meanwhile run too.
  while (processNow_ < processList_.Count()) {
    RunStartProcess(processList_[processNow_]);
    ++processNow_;
  }
}

void VelmoBase::RunStartProcess(StartProcess& process) {
  const String name = process.Name;
  if (name == u"login") {
    const bool retry = networkLevel_ >= NETLEVEL_HIGH || (networkLevel_ == NETLEVEL_MIDDLE && !CheckNetwork());
    ConnectLogin(false, retry);
    SetSystemStartProgress(kLoggedInProgress);
  } else if (name == u"applist") {
    ServiceReply::IgnoringFailure([this] { RefreshAppList(); });
    SetSystemStartProgress(kProgressDone);
  } else if (name == u"start") {
    OnStart();
  } else if (name == u"end") {
    prgStart_[kGameProgress] = kProgressDone;
    start_ = true;
    AnalyticsTracker::DispatchPageView();
  } else {
    OnStart(name);
  }
}

bool VelmoBase::NetworkCheck() {
  const bool japanese = Language::Japanese();
  for (int tries = 0;; ++tries) {
    if (CheckNetwork()) return true;
    if (tries > 0) JThread::Sleep(kNetworkRetryPauseMillis);
    const String title = japanese ? String(u"接続確認") : String(u"Connection");
    const Ref<Dialog> dialog = New<Dialog>(Config::GUI_DIALOG ? Dialog::DIALOG_ERROR : Dialog::DIALOG_YESNO, title);
    dialog->SetText(japanese ? String(u"ネットワークが検出されませんでした。\n電波が無いか、通信が許可されていない可能性があります。")
                             : String(u"Network was not detected. \nOr radio waves do not, there is a possibility that "
                                      u"the communication is not permitted."));
    if (Config::GUI_DIALOG) {
      dialog->Show();
      return false;
    }
    dialog->SetButtons(String(japanese ? u"再接続,中止" : u"Retry,Cancel").Split(u','));
    if (dialog->ShowSelection() != Dialog::BUTTON_YES) return false;
  }
}

void VelmoBase::Restart(const String& userId) {
  const bool wasInit = init_;
  ExecuteAsyncConnects();
  Reset();
  if (!wasInit) return;
  init_ = start_ = login_ = false;
  {
    const std::lock_guard lock(identityLock_);
    userId_ = userId;
    friendId_ = netUserId_ = u"";
  }
  flag_ = 0;
  IApplication::RunOnUiThread([this] {
    Init(appliVersion_, developHost_, publicHost_, nullptr, networkLevel_);
  });
  if (IApplication::IsTermination()) return;
  Start();
  Save();
}

void VelmoBase::Reset() {
  IApplication::RunOnUiThread([] {
    PlayerPrefs::SetInt(PREF_RESET, 1);
    PlayerPrefs::Save();
  });
}

void VelmoBase::AddStartProcess(const String& name, int taskCount, int weight) {
  processList_.Add({.Name = name, .Weight = weight, .TaskIndex = 0, .TaskCount = taskCount});
}

void VelmoBase::SetSystemStartProgress(int progress) {
  std::atomic<int>& value = prgStart_[kSystemProgress];
  value = std::max(value.load(), std::min(progress, kProgressDone));
}

void VelmoBase::SetOnStartProgress(int progress) {
  std::atomic<int>& value = prgStart_[kGameProgress];
  value = std::max(value.load(), std::min(progress, kProgressDone));
}

int VelmoBase::GetStartProgress() const {
  if (!processProgressOn_) return (prgStart_[kSystemProgress] + prgStart_[kGameProgress]) / 2;
  int total = 0, done = 0;
  for (int i = 0; i < processList_.Count(); ++i) {
    const StartProcess& process = processList_[i];
    total += process.Weight;
    if (i < processNow_) done += process.Weight;
    if (i == processNow_ && process.TaskCount != 0) done += process.Weight * process.TaskIndex / process.TaskCount;
  }
  return total == 0 ? 0 : done * 100 / total;
}

}  // namespace velmo
