#include "framework/app/Canvas.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLocale.h"
#include "framework/base/JLong.h"
#include "framework/base/Log.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/Compressor.h"
#include "framework/data/Config.h"
#include "framework/services/NotifyManager.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoBase.h"

namespace velmo {
namespace {

constexpr std::string_view kCompressedMark = "ZIP";

String Migration(const String& mode, const String& pw) {
  return Concat(u"migration.php", VelmoBase::MakeQuery(u"mode", mode), VelmoBase::MakeQuery(u"pw", pw));
}

// A pack's file name, without its blanks, as one value of the page's query: an "&" or "#" in it stays part of the name.
String PageFileName(const String& name) {
  return URLEncoder::Encode(name.Replace(u" ", u"").Replace(u"\u3000", u""));
}

}  // namespace

// --- Moving a save to another device

String VelmoBase::ConnectMigrationStart(const Bytes& data) {
  if (OfflineMode) return nullptr;
  return ServiceReply::Text(Connect(Concat(u"migration.php", MakeQuery(u"mode", u"start")), data));
}

Bytes VelmoBase::ConnectMigrationRead(const String& pw) {
  if (OfflineMode) return nullptr;
  return Expand(Connect(Migration(u"read", pw)));
}

int VelmoBase::ConnectMigrationComplete(const String& pw) {
  if (OfflineMode) return -1;
  return ServiceReply::Int(Connect(Migration(u"complete", pw)));
}

int VelmoBase::ConnectMigrationCancel(const String& pw) {
  if (OfflineMode) return -1;
  return ServiceReply::Int(Connect(Migration(u"cancel", pw)));
}

int64_t VelmoBase::ConnectMigrationCheck(const String& pw, int64_t backUserid) {
  if (OfflineMode) return -1;
  const Bytes reply = Connect(Concat(Migration(u"check", pw), MakeQuery(u"back_userid", Concat(backUserid))));
  try {
    const int64_t number = ServiceReply::Long(reply);
    return number < 1 ? -1 : number;
  } catch (const Exception&) {
    return -1;
  }
}

int VelmoBase::ConnectMigrationState(const String& pw) {
  if (OfflineMode) return -1;
  return ServiceReply::Int(Connect(Migration(u"state", pw)));
}

Bytes VelmoBase::Expand(const Bytes& data) {
  if (!data || data.Length() <= int(kCompressedMark.size())) return data;
  if (!std::equal(kCompressedMark.begin(), kCompressedMark.end(), data.begin())) return data;
  return Compressor::Expand(Bytes::From(std::span(data.Data() + kCompressedMark.size(), data.Length() - kCompressedMark.size())));
}

// --- Push messages

void VelmoBase::ConnectNotificationSend(const String& friendId, const String& text, const String& key) {
  if (OfflineMode) return;
  const NotifyManager* notifications = NotifyManager::TryGetInstance();
  if (notifications && !notifications->IsPushEnable()) {
    Log::Info(u"プッシュ通知が無効になっています。VelmoBase.SetPushNotification で有効にしてください。");
    return;
  }
  Connect(Concat(u"notification.php", MakeQuery(u"friendid", GetFriendId()), MakeQuery(u"mode", u"send"),
                 MakeQuery(u"to_friendid", friendId), MakeQuery(u"key", key)),
          ServiceReply::Utf8(text));
}

// --- Language packs on the common server

bool VelmoBase::ConnectLangPackCheck(const String& file, const String& ver, int64_t hash) {
  const String cgi = Concat(CommonCgi(u"langpack.php"), MakeQuery(u"mode", u"check"), MakeQuery(u"file", file),
                            MakeQuery(u"ver", ver), MakeQuery(u"hash", Concat(hash)));
  return ServiceReply::Int(Connect(cgi)) == 1;
}

void VelmoBase::ConnectLangPackSet(const String& file, const String& ver, int64_t hash, const String& data) {
  const String cgi = Concat(CommonCgi(u"langpack.php"), MakeQuery(u"mode", u"set"), MakeQuery(u"file", file),
                            MakeQuery(u"ver", ver), MakeQuery(u"hash", Concat(hash)));
  Connect(cgi, ServiceReply::Utf8(data));
}

void VelmoBase::ConnectLangPackWeb(const String& file, const String& copyFile) {
  String page = Concat(CommonCgi(u"langpack.php"), u"?file=", PageFileName(file));
  if (!copyFile.IsNull()) page = Concat(page, u"&file2=", PageFileName(copyFile));
  Canvas::OpenBrowser(page);
}

Array<Bytes> VelmoBase::ConnectLangPackLib() {
  return Connect(Concat(CommonCgi(u"langpack.php"), MakeQuery(u"mode", u"lib"),
                        MakeQuery(u"lang", JLocale::GetDefault().ToString())),
                 true);
}

Array<Bytes> VelmoBase::ConnectLangPackLib(const String& fromLang, const String& toLang) {
  return Connect(Concat(CommonCgi(u"langpack.php"), MakeQuery(u"mode", u"lib"), MakeQuery(u"from", fromLang),
                        MakeQuery(u"lang", toLang)),
                 true);
}

// --- The maker's line-up

Array<Bytes> VelmoBase::ConnectLineupList(const String& time) {
  if (!IsUpdateLineup) return nullptr;
  const Array<Bytes> parts =
      Connect(Concat(CommonCgi(u"lineup.php"), MakeQuery(u"mode", u"list"), MakeQuery(u"time", time)), nullptr, true,
              false);
  return parts.IsNullOrEmpty() ? nullptr : parts;
}

Array<Bytes> VelmoBase::ConnectLineupImage(const String& files) {
  return Connect(Concat(CommonCgi(u"lineup.php"), MakeQuery(u"mode", u"img"), MakeQuery(u"files", files)), nullptr,
                 true, false);
}

}  // namespace velmo
