#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/Log.h"
#include "framework/data/Encrypter.h"
#include "framework/data/Storage.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/Config.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoBase.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

constexpr int kColumnIds = 50;

// The column ids of the list's header.
enum Column {
  kPid = 0,
  kLanguage = 1,
  kName = 2,
  kAndPkg = 10,
  kAndPrice = 11,
  kAndDate = 12,
  kIOSId = 20,
  kIOSPrice = 21,
  kIOSDate = 22,
  kIOSPkg = 23,
};

}  // namespace

Array<GameAppli> VelmoBase::LoadAppList(const Bytes& data, int& date) {
  date = -1;
  if (data.IsNullOrEmpty()) return Array<GameAppli>::Empty();
  ByteArrayInputStream stream(data);
  date = StreamUtil::ReadInt(stream);
  const Array<String> lines = StreamUtil::ReadString(stream).Split(u'\n');

  std::array<int, kColumnIds> position;
  position.fill(-1);
  const Array<String> header = lines[0].Split(u',');
  for (int p = 0; p < header.Length(); ++p) {
    const int id = JInteger::ParseInt(header[p].Trim());
    if (id < 0 || id >= kColumnIds) throw FormatException(Concat(u"app list column ", id));
    position[id] = p;
  }

  List<GameAppli> apps;
  for (int row = 1; row < lines.Length(); ++row) {
    const Array<String> fields = lines[row].Split(u',');
    const auto field = [&](Column column) -> std::optional<String> {
      if (position[column] < 0) return std::nullopt;
      return fields[position[column]];
    };
    const auto number = [&](Column column, int absent) {
      const std::optional<String> text = field(column);
      return text ? JInteger::ParseInt(text->Trim()) : absent;
    };
    const auto date = [&](Column column) {
      const std::optional<String> text = field(column);
      if (!text) return -1;
      // A date below -1 counts as released.
      const int64_t value = JLong::ParseLong(text->Trim());
      return static_cast<int>(value < -1 ? 0 : value);
    };
    GameAppli app;
    app.Pid = number(kPid, 0);
    if (const auto language = field(kLanguage)) app.Language = language->ToLowerAscii().Trim();
    if (const auto name = field(kName)) app.Name = *name;
    if (const auto package = field(kAndPkg)) app.AndPkg = *package;
    app.AndPrice = number(kAndPrice, 0);
    app.AndDate = date(kAndDate);
    if (const auto id = field(kIOSId)) app.IOSId = *id;
    app.IOSPrice = number(kIOSPrice, 0);
    app.IOSDate = date(kIOSDate);
    if (const auto package = field(kIOSPkg)) app.IOSPkg = *package;
    apps.Add(std::move(app));
  }
  return apps.ToArray();
}

void VelmoBase::LoadAppList() {
  const auto take = [this](const Bytes& data) {
    int date = 0;
    Array<GameAppli> apps = LoadAppList(data, date);
    const std::lock_guard lock(identityLock_);
    if (date > appListDate_) {
      appList_ = std::move(apps);
      appListDate_ = date;
    }
  };
  try {
    if (const Bytes packaged = Storage::Read(Storage::MEDIA_RESOURCE, true, APPLIST_RESOURCE)) take(packaged);
  } catch (const Exception& error) {
    Log::Info(u"applist.txt", error);
  }
  try {
    const Bytes cached = Storage::Read(Storage::MEDIA_DATAFOLDER, true, APPLIST_FILE);
    if (!cached) return;
    Encrypter::Decode(cached);
    take(cached);
  } catch (const Exception& error) {
    Log::Info(APPLIST_FILE, error);
  }
}

Bytes VelmoBase::ConnectAppList(int localFileDate) {
  if (!IsUpdateAppList) return nullptr;
  const Bytes reply =
      Connect(Concat(CommonCgi(u"appli.php"), u"?mode=update&date=", localFileDate), nullptr);
  return reply.IsNullOrEmpty() ? nullptr : reply;
}

void VelmoBase::RefreshAppList() {
  int held = 0;
  {
    const std::lock_guard lock(identityLock_);
    held = appListDate_;
  }
  const Bytes data = ConnectAppList(held);
  if (!data) return;
  int date = 0;
  Array<GameAppli> apps = LoadAppList(data, date);
  {
    const std::lock_guard lock(identityLock_);
    appList_ = std::move(apps);
    appListDate_ = date;
  }
  Encrypter::Encode(data);
  Storage::Write(Storage::MEDIA_DATAFOLDER, true, APPLIST_FILE, data);
}

Array<GameAppli> VelmoBase::GetAppList(bool languageOnly, bool releaseOnly) {
  bool empty = false;
  {
    const std::lock_guard lock(identityLock_);
    empty = appList_.IsNullOrEmpty();
  }
  if (empty) LoadAppList();
  const auto languagePasses = [](const GameAppli& app) {
    if (app.Language.IsNullOrEmpty()) return true;
    if (Language::Japanese()) return app.Language == u"ja";
    if (Language::English()) return app.Language == u"en";
    return true;
  };
  const auto released = [](const GameAppli& app) {
    switch (Config::APPLI_TYPE) {
      case Config::APPLITYPE_ANDROID:
        return app.IsReleaseAndroid();
      case Config::APPLITYPE_IPHONE:
        return app.IsReleaseIOS();
      case Config::APPLITYPE_STEAM:
        return false;
      default:
        return true;
    }
  };
  const std::lock_guard lock(identityLock_);
  List<GameAppli> kept;
  for (const GameAppli& app : appList_) {
    if ((!languageOnly || languagePasses(app)) && (!releaseOnly || released(app))) kept.Add(app);
  }
  return kept.ToArray();
}

}  // namespace velmo
