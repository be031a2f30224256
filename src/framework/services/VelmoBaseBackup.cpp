#include "framework/app/IApplication.h"
#include "framework/base/ClockTime.h"
#include "framework/base/JRandom.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/data/Compressor.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/data/Config.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoBase.h"

namespace velmo {
namespace {

constexpr int64_t kShortestInterval = 259'200'000;  // 3 days, in ms.
constexpr int kIntervalSpread = 345'600'000;        // Up to 4 days more.
constexpr int64_t kPauseAfterSuccess = 180'000;
constexpr int64_t kPauseWithoutData = 30'000;
constexpr int64_t kPausesAfterFailure[] = {300'000, 600'000, 1'800'000, 3'600'000};
constexpr int kPrimaryKeyProduct = 85;  // Backs up under the net user id.
constexpr std::string_view kCompressedMark = "ZIP";

int NowSeconds() { return static_cast<int>(ClockTime::GetTime() / 1000); }

void Reserve(bool on) {
  IApplication::RunOnUiThread([on] {
    on ? PlayerPrefs::SetInt(VelmoBase::BACKUP_RESERVE_PREF, 1) : PlayerPrefs::DeleteKey(VelmoBase::BACKUP_RESERVE_PREF);
    PlayerPrefs::Save();
  });
}

}  // namespace

void VelmoBase::SetBackupMethod(BackupDelegate method) {
  const int random = JRandom(JSystem::CurrentTimeMillis()).NextInt() & INT32_MAX;
  SetBackupMethod(std::move(method), kShortestInterval + random % kIntervalSpread);
}

void VelmoBase::SetBackupMethod(BackupDelegate method, int64_t autoBackupInterval) {
  backupMethod_ = std::move(method);
  autoBackupInterval_ = autoBackupInterval;
  if (autoBackupInterval > 0 && !PlayerPrefs::HasKey(BACKUP_INTERVAL_PREF)) {
    PlayerPrefs::SetInt(BACKUP_INTERVAL_PREF, static_cast<int>(autoBackupInterval / 1000));
    PlayerPrefs::Save();
  }
}

bool VelmoBase::IsAutoBackup() {
  return IApplication::RunOnUiThread([] { return PlayerPrefs::GetInt(BACKUP_AUTO_PREF, 1) == 1; });
}

void VelmoBase::SetAutoBackup(bool on) {
  IApplication::RunOnUiThread([on] {
    PlayerPrefs::SetInt(BACKUP_AUTO_PREF, on ? 1 : 0);
    PlayerPrefs::Save();
  });
}

void VelmoBase::UpdateBackupReserve() {
  if (backingUp_ || !start_ || !backupMethod_) return;
  if (IsAutoBackup() && autoBackupInterval_ > 0) {
    const int limit = PlayerPrefs::GetInt(BACKUP_INTERVAL_PREF, static_cast<int>(autoBackupInterval_ / 1000));
    const int now = NowSeconds();
    if (!PlayerPrefs::HasKey(BACKUP_LASTTIME_PREF)) {
      PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, now);
      PlayerPrefs::Save();
    }
    const int elapsed = now - PlayerPrefs::GetInt(BACKUP_LASTTIME_PREF);
    if (elapsed < 0) {
      PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, now);
      PlayerPrefs::Save();
    } else if (elapsed > limit) {
      PlayerPrefs::SetInt(BACKUP_RESERVE_PREF, 1);
      PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, now);
      PlayerPrefs::DeleteKey(BACKUP_INTERVAL_PREF);
      PlayerPrefs::Save();
    }
  }
  if (PlayerPrefs::GetInt(BACKUP_RESERVE_PREF, 0) != 1) return;
  backingUp_ = true;
  thBackupThread_ = New<JThread>([self = Ref<VelmoBase>(this)] { self->RunBackup(); });
  thBackupThread_->Start();
}

int64_t VelmoBase::BackupPauseMillis(std::optional<bool> uploaded, int failedBefore) {
  if (uploaded) return *uploaded ? kPauseAfterSuccess : kPauseWithoutData;
  return kPausesAfterFailure[std::clamp(failedBefore, 0, int(std::size(kPausesAfterFailure)) - 1)];
}

// The backup thread: it always clears its mark, so that the next frame may start another while a reservation stands.
void VelmoBase::RunBackup() {
  const ScopeGuard ended([this] { backingUp_ = false; });
  Reserve(false);
  std::optional<bool> uploaded;
  try {
    uploaded = BackupUpload();
  } catch (const Exception&) {
    uploaded.reset();
  }
  if (uploaded != true) Reserve(true);
  const int failedBefore = failedBackupCount_;
  if (uploaded == true) failedBackupCount_ = 0;
  JThread::Sleep(BackupPauseMillis(uploaded, failedBefore));
  if (!uploaded) ++failedBackupCount_;
}

bool VelmoBase::BackupUpload() {
  if (!backupMethod_) return false;
  Bytes data;
  try {
    data = backupMethod_();
  } catch (const Exception&) {
    return false;
  }
  if (!data) return false;
  ConnectSaveSet(data);
  IApplication::RunOnUiThread([] {
    const int now = NowSeconds();
    PlayerPrefs::SetInt(BACKUP_LASTDATE_PREF, now);
    PlayerPrefs::DeleteKey(BACKUP_RESERVE_PREF);
    PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, now);
    PlayerPrefs::Save();
  });
  Save();
  return true;
}

void VelmoBase::BackupUploadReserve() { Reserve(true); }

int64_t VelmoBase::GetLastBackupTime() {
  return IApplication::RunOnUiThread([] { return int64_t(PlayerPrefs::GetInt(BACKUP_LASTDATE_PREF, 0)) * 1000; });
}

String VelmoBase::ConnectSaveServer() {
  const String base = ServiceReply::Debugging() ? SAVE_DEV() : SAVE_PUB();
  if (base.IsNullOrEmpty()) throw IOException(u"no backup service");
  return ServiceReply::Text(
      Connect(Concat(base, u"cgi/server.php", MakeQuery(u"pid", Config::PID), MakeQuery(u"userid", GetUserId()))));
}

void VelmoBase::ConnectSaveSet(const Bytes& data) {
  const Bytes body = Compress(data, true);
  String base = ServiceReply::Debugging() ? SAVE_DEV() : SAVE_PUB();
  if (const String host = ConnectSaveServer().Trim(); !host.IsEmpty()) base = Concat(u"https://", host, u"/");
  const String userId = Config::PID == kPrimaryKeyProduct ? GetNetUserId() : GetUserId();
  Connect(Concat(base, u"cgi/savedata.php", MakeQuery(u"mode", u"set"), MakeQuery(u"pkg", IApplication::GetPackageName()),
                 MakeQuery(u"userid", userId)),
          body);
}

Bytes VelmoBase::Compress(const Bytes& data, bool verify) {
  if (data.IsNullOrEmpty()) return data;
  try {
    const Bytes packed = Compressor::Compress(data);
    if (packed.Length() >= data.Length()) return data;
    if (verify && !std::ranges::equal(Compressor::Expand(packed), data)) return data;
    Bytes marked(int(kCompressedMark.size()) + packed.Length());
    std::ranges::copy(kCompressedMark, marked.begin());
    std::ranges::copy(packed, marked.begin() + kCompressedMark.size());
    return marked;
  } catch (const Exception&) {
    return data;
  }
}

}  // namespace velmo
