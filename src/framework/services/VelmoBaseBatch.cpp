#include <regex>

#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/data/Base64.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/Config.h"
#include "framework/services/HttpObject.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoBase.h"

namespace velmo {

// The requests of the previous start, with their replies, and those of this one. One worker uses it at a time.
struct VelmoBase::Batch {
  // Key bit 0: the pattern's commands are carried over a start that does not send them.
  struct Pattern {
    int key = 0;
    std::regex expression;
  };
  static constexpr int kCarriedOver = 1;

  std::mutex lock;
  List<Pattern> patterns;
  List<ConnectCommand> batch, next;
  List<String> records;

  static Batch& Get() {
    static Batch& state = *new Batch;
    return state;
  }

  static Pattern Parse(const String& text) {
    Pattern pattern;
    String expression = text;
    if (const int tab = text.IndexOf(u'\t'); tab >= 0) {
      pattern.key = std::stoi(text.Substring(0, tab).ToUtf8());
      expression = text.Substring(tab + 1);
    }
    pattern.expression = std::regex(Concat(u"\\b", expression, u"\\b").ToUtf8());
    return pattern;
  }

  static bool Matches(const Pattern& pattern, const String& decodeUrl) {
    return std::regex_search(decodeUrl.ToUtf8(), pattern.expression);
  }

  const Pattern* Matching(const String& decodeUrl) const {
    for (const Pattern& pattern : patterns) {
      if (Matches(pattern, decodeUrl)) return &pattern;
    }
    return nullptr;
  }
};

namespace {

constexpr String kBuiltInPatterns[] = {
    u"login\\.php\\?userid=[0-9]+", u"counter\\.php\\?values=boot\\+1&", u"appli\\.php\\?mode=update",
    u"regist_friend\\.php",        u"friend_get\\.php",                 u"arena_log\\.php\\?mode=list",
    u"gamedata\\.php\\?mode=get",  u"1\tlineup\\.php\\?mode=list",      u"friend_random\\.php",
};

Bytes SavedForm(const List<VelmoBase::ConnectCommand>& commands) {
  ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, commands.Count());
  for (const VelmoBase::ConnectCommand& command : commands) {
    StreamUtil::WriteString(os, command.url);
    StreamUtil::WriteString(os, command.decodeUrl);
    StreamUtil::Write(os, command.send, true);
  }
  return os.ToByteArray();
}

List<VelmoBase::ConnectCommand> FromSavedForm(const Bytes& data) {
  ByteArrayInputStream stream(data);
  const int count = StreamUtil::ReadInt(stream);
  List<VelmoBase::ConnectCommand> commands;
  for (int i = 0; i < count; ++i) {
    VelmoBase::ConnectCommand command;
    command.url = StreamUtil::ReadString(stream);
    command.decodeUrl = StreamUtil::ReadString(stream);
    command.send = ServiceReply::ReadBlock(stream);
    commands.Add(std::move(command));
  }
  return commands;
}

Bytes RequestBody(const List<VelmoBase::ConnectCommand>& commands) {
  ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, commands.Count());
  for (const VelmoBase::ConnectCommand& command : commands) {
    StreamUtil::WriteString(os, command.url);
    StreamUtil::Write(os, command.send, true);
  }
  return os.ToByteArray();
}

String LoggedReply(const Bytes& part) {
  constexpr int kLongest = 100;
  const String text = ServiceReply::Text(part).Replace(u"\n", u"\\n");
  return text.Length() > kLongest ? Concat(text.Substring(0, kLongest), u"...") : text;
}

}  // namespace

bool VelmoBase::ConnectCommand::Equals(const String& otherUrl, const Bytes& otherSend) const {
  if (url != otherUrl || send.IsNull() != otherSend.IsNull()) return false;
  return send.IsNull() || std::ranges::equal(send, otherSend);
}

void VelmoBase::StartConnectBatching(const Array<String>& extCgiList) {
  if (OfflineMode) return;
  Batch& state = Batch::Get();
  List<ConnectCommand> saved;
  {
    const std::lock_guard lock(state.lock);
    state.patterns.Clear();
    for (const String& pattern : kBuiltInPatterns) state.patterns.Add(Batch::Parse(pattern));
    if (extCgiList) {
      for (const String& pattern : extCgiList) state.patterns.Add(Batch::Parse(pattern));
    }
    state.batch.Clear();
    state.next.Clear();
  }
  IApplication::RunOnUiThread([&saved] {
    if (!PlayerPrefs::HasKey(BATCH_CONNECTION_PREF)) return;
    try {
      saved = FromSavedForm(Base64::Decode(PlayerPrefs::GetString(BATCH_CONNECTION_PREF)));
    } catch (const Exception& error) {
      saved.Clear();
      if (Config::PRINT) Log::Info(error);
    }
  });
  if (!saved.IsEmpty()) {
    const int64_t start = JSystem::CurrentTimeMillis();
    const Array<Bytes> parts = CgiBatch(RequestBody(saved));
    if (parts && parts.Length() > saved.Count()) throw IOException(u"more replies than batched requests");
    for (int i = 0; parts && i < parts.Length(); ++i) saved[i].result = parts[i];
    if (Config::PRINT) {
      StringBuilder log;
      log.Append(Concat(u"通信バッチの実行結果(", JSystem::CurrentTimeMillis() - start, u"ms)"));
      for (int i = 0; parts && i < parts.Length(); ++i) {
        log.Append(Concat(u"\n#", i + 1, u" ", saved[i].decodeUrl, u"\n\t[", String(Concat(parts[i].Length())).PadLeft(3),
                          u" bytes] ", LoggedReply(parts[i])));
      }
      Log::Info(ServiceReply::WithoutSecrets(log.ToString()));
    }
  }
  const std::lock_guard lock(state.lock);
  state.batch = std::move(saved);
  isStartConnectBatching = true;
}

Array<Bytes> VelmoBase::CgiBatch(const Bytes& post) {
  if (OfflineMode) return nullptr;
  VelmoBase& service = GetInstance();
  return service.HttpConnect(service.MakeUrl(u"batch.php", post), post, true, true);
}

Array<Bytes> VelmoBase::RegistConnectBatching(const String& url, const Bytes& send, bool check, bool split) {
  if (OfflineMode || url.IsNull() || !isStartConnectBatching || !url.Contains(u".php")) return nullptr;
  Batch& state = Batch::Get();
  const std::lock_guard lock(state.lock);

  Bytes stored;
  for (ConnectCommand& command : state.batch) {
    if (command.result && command.Equals(url, send)) {
      stored = std::exchange(command.result, nullptr);
      break;
    }
  }
  if (!state.next.Any([&](const ConnectCommand& command) { return command.Equals(url, send); })) {
    const String decoded = DecodeUrl(url);
    if (state.Matching(decoded)) {
      state.next.Add({url, decoded, send, nullptr});
      state.records.Add(Concat(u"○\t", decoded));
    } else {
      state.records.Add(Concat(u"×\t", decoded));
    }
  }
  if (!stored) return nullptr;

  // A stored refusal is not used, so that the player sees the service's own answer.
  const std::string_view reply(reinterpret_cast<const char*>(stored.Data()), stored.Length());
  if (check && (reply.size() < 2 || !reply.starts_with("OK"))) return nullptr;
  return HttpObject::CutIntoParts(check ? reply.substr(std::min<size_t>(reply.size(), 3)) : reply, split);
}

Bytes VelmoBase::RegistConnectBatching(const String& url, const Bytes& send, bool check) {
  return ServiceReply::First(RegistConnectBatching(url, send, check, false));
}

void VelmoBase::EndConnectBatching() {
  if (!isStartConnectBatching.exchange(false)) return;
  Batch& state = Batch::Get();
  Bytes saved;
  List<String> records;
  {
    const std::lock_guard lock(state.lock);
    for (const Batch::Pattern& pattern : state.patterns) {
      if ((pattern.key & Batch::kCarriedOver) == 0) continue;
      const auto matches = [&](const ConnectCommand& command) { return Batch::Matches(pattern, command.decodeUrl); };
      if (state.next.Any(matches)) continue;
      for (const ConnectCommand& command : state.batch) {
        if (matches(command)) state.next.Add({command.url, command.decodeUrl, command.send, nullptr});
      }
    }
    saved = SavedForm(state.next);
    records = state.records;
  }
  IApplication::RunOnUiThread([&saved] {
    PlayerPrefs::SetString(BATCH_CONNECTION_PREF, Base64::Encode(saved));
    PlayerPrefs::Save();
  });
  if (Config::PRINT && !records.IsEmpty()) {
    Log::Info(ServiceReply::WithoutSecrets(Concat(u"バッチ記録\t接続先\n", String::Join(u"\n", records))));
  }
}

List<String> VelmoBase::GetBatchRecords() {
  Batch& state = Batch::Get();
  const std::lock_guard lock(state.lock);
  return state.records;
}

}  // namespace velmo
