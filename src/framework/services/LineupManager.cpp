/*
 * Keeps a list of apps from three sources: the packaged line-up, a cache of downloaded files, and
 * the services. Start reads the old stamp, asks the services for a newer list, parses the list it
 * then has, and draws entries at random by weight until enough of them have a banner. GetLineups
 * goes through the same parsing without the network or the draw. Both need the pack to exist, even
 * when the cache holds everything. Most failures are logged and the work goes on with what is at
 * hand.
 */
#include "framework/services/LineupManager.h"

#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/JInteger.h"
#include "framework/base/JRandom.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/data/Compressor.h"
#include "framework/data/Config.h"
#include "framework/data/JarInflater.h"
#include "framework/data/Storage.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Image.h"
#include "framework/services/ServiceCache.h"
#include "framework/services/VelmoBase.h"
#include "framework/text/Language.h"
#include "platform/Files.h"

namespace velmo {
namespace {

constexpr char16_t kPackName[] = u"lineup.dat";
constexpr char16_t kListFile[] = u"list.bin";
constexpr char16_t kStampFile[] = u"update.txt";
// The weight that puts an app that was never shown ahead of all others.
constexpr int kNeverShownBonus = 10'000'000;
// As the ratio for the running app, this leaves the entry's default ratio in force.
constexpr int kNoOverride = -1;

const ServiceCache& Cache() {
  static const ServiceCache cache(u"lineup/");
  return cache;
}

String TextOf(const Bytes& bytes) { return String::FromUtf8(std::string(bytes.begin(), bytes.end())); }

Array<String> Fields(const String& text, const String& separator) {
  return StringUtil::Split(text, separator, true, false, false);
}

// A link that is neither http nor https is the package id of a store page.
bool IsWebLink(const String& url) { return url.Contains(u"http://") || url.Contains(u"https://"); }

// Without Config::PRINT the failure passes silently.
void LogFailure(const Exception& error) {
  if (Config::PRINT) Log::Info(error);
}

// One line of the list: the product id and its entry fields, one a language.
struct ListLine {
  int gameId;
  Array<String> fields;
};

// A line of 12, tab, a, tab, b gives the id 12 and the fields a and b. A field's position is the
// language number by which LoadLineupList looks it up.
List<ListLine> ReadLines(const Bytes& data) {
  List<ListLine> lines;
  for (const String& line : TextOf(Compressor::Expand(data)).Split(u'\n')) {
    const Array<String> fields = Fields(line, u"\t");
    const int gameId = JInteger::ParseInt(fields[0]);
    lines.Add({gameId, fields.Slice(1, fields.Length() - 1)});
  }
  return lines;
}

// --- The authoring project's copy of the line-up, which the editor keeps as the services have it

using Path = Files::Path;

// Three folders above the packs that the editor's game runs on. Null when the project keeps no line-up.
std::optional<Path> ProjectFolder() {
  Path packs = Files::AssetFolder().lexically_normal();
  // A path that ends in a separator has an empty file name, and its parent is only the same path
  // without the separator. Without this step the climb would end one folder short: /w/a/b/c/ first
  // becomes /w/a/b/c, and three steps up is /w.
  if (packs.filename().empty()) packs = packs.parent_path();
  const Path folder = packs.parent_path().parent_path().parent_path() / "Resource" / "903res" / "lineup";
  return Files::IsFolder(folder) ? std::optional(folder) : std::nullopt;
}

void LogCopy(const Path& file) {
  Log::Info(Concat(u"<color=#00FFFF>[COPY] ", String::FromUtf8(file.string()), u"</color>"));
}

void WriteProjectFile(const Path& file, const Bytes& data) {
  CallPlatform<IOException>([&] { Files::Write(file, data ? data.Span() : std::span<const uint8_t>()); });
}

// The downloaded list and its stamp. An unchanged list is left as it is.
void CopyListToProject(const Bytes& list, const Bytes& stamp) {
  if (!Config::ENGINE_EDITOR) return;
  // The lambda holds the arguments by reference, so this relies on the call not returning before
  // the lambda has run.
  IApplication::RunOnUiThread([&] {
    const std::optional<Path> folder = ProjectFolder();
    if (!folder) return;
    const Path listFile = *folder / "list.bin";
    const std::optional<std::vector<uint8_t>> kept = CallPlatform<IOException>([&] { return Files::Read(listFile); });
    // A file that is missing or empty, or a null list, counts as changed and leads to a write. The
    // stamp below is written either way.
    const bool unchanged = kept && !kept->empty() && list && std::ranges::equal(*kept, list.Span());
    if (!unchanged) {
      WriteProjectFile(listFile, list);
      LogCopy(listFile);
    }
    WriteProjectFile(*folder / "update.txt", stamp);
  });
}

// Every banner that the list names, in any language, and the project lacks.
void CopyBannersToProject(const Bytes& list) {
  if (!Config::ENGINE_EDITOR) return;
  IApplication::RunOnUiThread([&] {
    const std::optional<Path> folder = ProjectFolder();
    if (!folder) return;
    List<String> missing;
    for (const ListLine& line : ReadLines(list)) {
      for (const String& field : line.fields) {
        // Parsed only for its file name. ParseEntry would drop the entries that this game does not
        // show, and the project needs those banners too.
        const Ref<LineupData> entry = New<LineupData>();
        entry->Load(line.gameId, field);
        // Entries of several languages may share a banner, so each name is gathered once before
        // anything is fetched.
        const String name = entry->GetFileName();
        // Such a name is never shown, and must not reach outside the folder.
        if (!ServiceCache::IsPlainName(name) || missing.Contains(name)) continue;
        if (!Files::IsFile(*folder / name.ToUtf8())) missing.Add(name);
      }
    }
    for (const String& name : missing) {
      const Path file = *folder / name.ToUtf8();
      // Caught for each banner, so that one the server lacks does not keep the others from being
      // copied.
      try {
        const Array<Bytes> reply = VelmoBase::GetInstance().ConnectLineupImage(name);
        if (reply.IsNullOrEmpty() || reply[0].IsNullOrEmpty()) throw IOException(Concat(u"No banner ", name));
        WriteProjectFile(file, reply[0]);
        LogCopy(file);
      } catch (const Exception&) {
        Log::Info(Concat(u"<color=#FF0000>ラインナップの画像【", name, u"】が開発サーバーに上がっていません。</color>"));
      }
    }
  });
}

// The packaged line-up, or null when the game has none. Closed when the holder goes.
struct Pack {
  Ref<JarInflater> jar;
  Pack() {
    if (const Bytes data = Storage::Read(Storage::MEDIA_RESOURCE, false, kPackName)) jar = New<JarInflater>(data);
  }
  ~Pack() {
    if (jar) jar->Close();
  }
};

}  // namespace

// --- Entries

void LineupData::Load(int gameId, const String& src) {
  gameId_ = gameId;
  // For the id 7, "Text@pkg@_a@1@0,50&12,80" gives the text Text, the link pkg, the banner
  // gm7_a.png, priority 1 and the ratio pairs (0, 50) and (12, 80).
  const Array<String> parts = Fields(src, u"@");
  constexpr int kExplain = 0, kUrl = 1, kFile = 2, kPriority = 3, kRatios = 4;
  explain_ = parts[kExplain];
  url_ = parts[kUrl];
  file_ = parts[kFile];
  priority_ = JInteger::ParseInt(parts[kPriority]);
  List<std::array<int, 2>> ratios;
  for (const String& pair : Fields(parts[kRatios], u"&")) {
    const Array<String> values = Fields(pair, u",");
    ratios.Add({JInteger::ParseInt(values[0]), JInteger::ParseInt(values[1])});
  }
  // GetRatio reads the first pair without looking at the length, so an entry must have at least
  // one.
  if (ratios.IsEmpty()) throw FormatException(u"A line-up entry without ratios.");
  ratio_ = ratios.ToArray();
}

String LineupData::GetFileName() const { return Concat(u"gm", gameId_, file_, u".png"); }

int LineupData::GetRatio() const {
  if (explain_.IsNullOrEmpty() || url_.IsNullOrEmpty()) return 0;
  // The banner's name becomes a cache file's, so one that could leave the cache's folder is never shown.
  if (!ServiceCache::IsPlainName(GetFileName())) return 0;
  if (gameId_ == Config::PID) return 0;
  // An app that the list does not hold is not recommended, and without a list none is.
  const Array<GameAppli> apps = VelmoBase::GetInstance().GetAppList(true, true);
  if (!apps || std::none_of(apps.begin(), apps.end(), [this](const GameAppli& app) { return app.Pid == gameId_; }))
    return 0;
  // The first pair is the default, so its id is not looked at. With (0, 50) and (12, 80) the app
  // with id 12 gets 80 and any other gets 50; with (12, -1) app 12 gets 50 as well.
  for (int i = 1; i < ratio_.Length(); ++i) {
    if (ratio_[i][0] == Config::PID && ratio_[i][1] != kNoOverride) return ratio_[i][1];
  }
  return std::max(ratio_[0][1], 0);
}

// Opens the pack anew for each call and looks there before the cache. Without a pack the answer is
// false even if the cache has the banner, unless the image is already loaded.
bool LineupData::LoadImage() {
  if (image_) return true;
  try {
    const Pack pack;
    if (!pack.jar) return false;
    const String name = GetFileName();
    if (pack.jar->Exist(name)) {
      image_ = Image::Load(pack.jar->GetData(name));
    } else if (Cache().Exist(name)) {
      image_ = Image::Load(Cache().Get(name));
    }
  } catch (const Exception& error) {
    LogFailure(error);
  }
  return image_ != nullptr;
}

void LineupData::UnloadImage() {
  if (image_) image_->Dispose();
  // Must be null after the disposal, or LoadImage would take the disposed image for a loaded one.
  image_ = nullptr;
}

// --- The manager

LineupManager::LineupManager() { instance_ = this; }

void LineupManager::Load(const Bytes& data) {
  const Ref<ByteArrayInputStream> stream = New<ByteArrayInputStream>(data);
  const int count = StreamUtil::ReadShort(*stream);
  // Each counter takes one byte, so a count above the bytes left means damaged data. It is refused
  // before showCount_ changes.
  if (count < 0 || count > stream->Available()) throw IOException(Concat(u"A line-up count of ", count));
  List<int> counts;
  for (int i = 0; i < count; ++i) counts.Add(StreamUtil::ReadByte(*stream));
  showCount_ = counts.ToArray();
}

// The layout that Load reads: a short with the number of counters, then a byte for each. A
// counter's position is its product id.
Bytes LineupManager::Write() const {
  ByteArrayOutputStream os;
  StreamUtil::WriteShort(os, showCount_.Length());
  for (const int count : showCount_) StreamUtil::WriteByte(os, count);
  return os.ToByteArray();
}

bool LineupManager::ExistPreferences(const String& key) { return Cache().Exist(key); }
Bytes LineupManager::GetPreferences(const String& key) { return Cache().Get(key); }
void LineupManager::PutPreferences(const String& key, const Bytes& data) { Cache().Put(key, data); }

void LineupManager::MakeAppliLinkUrl() {
  const String package = IApplication::GetPackageName();
  const String shortName = package.Substring(package.LastIndexOf(u'.') + 1);
  // The referrer's own = and & are written as %3D and %26, so that they stay inside that one
  // parameter. ParseEntry fills <0> with the package id of the recommended app; the short name is
  // the last part of this game's package.
  appliLinkUrl_ = Concat(
      u"market://details?id=<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D", shortName,
      u"_title%26utm_campaign%3Dbanner");
}

Ref<LineupData> LineupManager::ParseEntry(int gameId, const String& field) const {
  const Ref<LineupData> entry = New<LineupData>();
  entry->Load(gameId, field);
  // Needs appliLinkUrl_, so MakeAppliLinkUrl has to run before any list is parsed.
  if (!IsWebLink(entry->url_)) entry->url_ = StringUtil::Replace(appliLinkUrl_, entry->url_);
  // The null keeps the slot's place, since the position stands for the language.
  return entry->GetRatio() > 0 ? entry : nullptr;
}

void LineupManager::LoadLineupList(const Bytes& data) {
  try {
    // One row a line: the product id, then one slot a language, empty where the entry is not shown.
    List<Array<Ref<LineupData>>> rows;
    for (const ListLine& line : ReadLines(data)) {
      List<Ref<LineupData>> slots;
      for (const String& field : line.fields) slots.Add(ParseEntry(line.gameId, field));
      rows.Add(slots.ToArray());
    }
    List<Ref<LineupData>> chosen;
    // Starts at the player's language and steps down until one has an entry to show. With language
    // 2, slot 1 is tried only if no row has an entry in slot 2, and slot 0 only after that.
    // Languages are not mixed.
    for (int language = Language::Get(); language >= 0 && chosen.IsEmpty(); --language) {
      for (const Array<Ref<LineupData>>& slots : rows) {
        if (language < slots.Length() && slots[language]) chosen.Add(slots[language]);
      }
    }
    // Set only once the whole list is parsed, so a list that fails midway leaves the earlier one
    // in place.
    lineupList_ = chosen.ToArray();
  } catch (const Exception& error) {
    LogFailure(error);
  }
}

void LineupManager::RefreshList(const String& stamp) {
  const Array<Bytes> parts = VelmoBase::GetInstance().ConnectLineupList(stamp);
  // Null leaves the cached list and stamp as they are.
  if (!parts) return;
  // The list goes before its stamp. If the work stops between the two, the old stamp is still
  // there and the next Start asks with it again.
  PutPreferences(kListFile, parts[0]);
  PutPreferences(kStampFile, parts[1]);
  CopyListToProject(parts[0], parts[1]);
}

bool LineupManager::LoadBanner(LineupData& entry, const JarInflater& pack) {
  const String name = entry.GetFileName();
  if (pack.Exist(name)) {
    entry.image_ = Image::Load(pack.GetData(name));
  } else if (ExistPreferences(name)) {
    entry.image_ = Image::Load(GetPreferences(name));
  } else {
    const Array<Bytes> reply = VelmoBase::GetInstance().ConnectLineupImage(name);
    if (reply.IsNullOrEmpty() || reply[0].IsNullOrEmpty()) return false;
    // Kept for later runs, which then find it in the cache. The name is fit for a file because
    // GetRatio gives 0 to an entry whose name is not plain, and such entries do not reach the
    // list.
    PutPreferences(name, reply[0]);
    entry.image_ = Image::Load(reply[0]);
  }
  return entry.image_ != nullptr;
}

void LineupManager::Start(int num) {
  try {
    MakeAppliLinkUrl();
    const Pack pack;
    if (!pack.jar) return;
    // Read before the refresh, which replaces the cached stamp.
    const String stamp = ReadStamp(*pack.jar);
    // A refresh that fails, for instance without a network, still leaves the cached or packaged
    // list to choose from.
    try {
      RefreshList(stamp);
    } catch (const Exception& error) {
      LogFailure(error);
    }
    const Bytes list = ReadList(*pack.jar);
    if (!list) return;
    LoadLineupList(list);
    CopyBannersToProject(list);
    // Has to come before the choice and the counting below, which both index showCount_ by product
    // id.
    GrowShowCounts();
    const List<Ref<LineupData>> chosen = ChooseWithBanners(num, *pack.jar);
    // All or nothing: with num 3 and only two banners, nothing new is shown, no counter rises and
    // the loaded images are let go.
    if (chosen.Count() == num) {
      showLineups_ = chosen.ToArray();
      for (const Ref<LineupData>& entry : showLineups_) ++showCount_[entry->gameId_];
    } else {
      UnloadImage();
    }
  } catch (const Exception& error) {
    LogFailure(error);
  }
}

String LineupManager::ReadStamp(const JarInflater& pack) {
  String stamp;
  try {
    stamp = ExistPreferences(kStampFile) ? TextOf(GetPreferences(kStampFile)) : u"";
    // An empty cached stamp counts as none.
    if (stamp.IsEmpty() && pack.Exist(kStampFile)) stamp = TextOf(pack.GetData(kStampFile));
  } catch (const Exception& error) {
    LogFailure(error);
  }
  return stamp;
}

Bytes LineupManager::ReadList(const JarInflater& pack) {
  try {
    return ExistPreferences(kListFile) ? GetPreferences(kListFile) : pack.GetData(kListFile);
  } catch (const Exception& error) {
    LogFailure(error);
    return {};
  }
}

void LineupManager::GrowShowCounts() {
  int largestId = -1;
  for (const Ref<LineupData>& entry : lineupList_) largestId = std::max(largestId, entry->gameId_);
  // With 10 counters and a largest id of 14 the array grows to 15, the new ones at 0. An empty
  // list gives 0 here and changes nothing.
  if (largestId + 1 <= showCount_.Length()) return;
  List<int> counts = List<int>::From(showCount_);
  while (counts.Count() < largestId + 1) counts.Add(0);
  showCount_ = counts.ToArray();
}

List<int64_t> LineupManager::SelectionWeights() const {
  List<int64_t> weights;
  for (const Ref<LineupData>& entry : lineupList_) {
    int64_t weight = entry->GetRatio();
    // A ratio of 50 becomes 10,000,050 for an unshown app with priority 1 or more, and stays 50
    // once it was shown. The bonuses of 215 such entries exceed an int, hence the 64-bit weights.
    if (showCount_[entry->gameId_] == 0 && entry->priority_ >= 1) weight += kNeverShownBonus;
    if (entry->gameId_ == Config::PID) weight = 0;
    weights.Add(weight);
  }
  return weights;
}

List<Ref<LineupData>> LineupManager::ChooseWithBanners(int num, const JarInflater& pack) {
  List<int64_t> weights = SelectionWeights();
  JRandom random(JSystem::CurrentTimeMillis());
  List<Ref<LineupData>> chosen;
  // Each round sets one weight to 0, so the loop ends even when no banner can be loaded.
  while (chosen.Count() < num) {
    int64_t sum = 0;
    for (const int64_t weight : weights) sum += weight;
    if (sum < 1) break;
    const int64_t r = random.NextInt(static_cast<int>(std::min<int64_t>(sum, INT32_MAX)));
    int pick = 0;
    // Walks the running total until it passes r. With weights 50, 0 and 30, r from 0 to 49 picks
    // the first and 50 to 79 the third; a weight of 0 is never picked. As r is below the sum, the
    // walk stays inside the list.
    for (int64_t total = weights[0]; total <= r; total += weights[++pick]) {
    }
    const Ref<LineupData>& entry = lineupList_[pick];
    // A banner that fails costs only its own entry, not the draw.
    try {
      if (LoadBanner(*entry, pack)) chosen.Add(entry);
    } catch (const Exception& error) {
      LogFailure(error);
    }
    // Tried once, whether its banner came or not.
    weights[pick] = 0;
  }
  return chosen;
}

Array<Ref<LineupData>> LineupManager::GetLineups() {
  if (!lineupList_.IsNullOrEmpty()) return lineupList_;
  MakeAppliLinkUrl();
  const Pack pack;
  if (!pack.jar) return lineupList_;
  Bytes list;
  try {
    list = ExistPreferences(kListFile) ? GetPreferences(kListFile) : nullptr;
  } catch (const Exception& error) {
    LogFailure(error);
  }
  // In a step of its own, so that a cached list that cannot be read still falls back to the pack.
  if (!list) {
    try {
      list = pack.jar->GetData(kListFile);
    } catch (const Exception& error) {
      LogFailure(error);
    }
  }
  if (!list) return nullptr;
  LoadLineupList(list);
  return lineupList_;
}

void LineupManager::UnloadImage() {
  // The entries stay in the list, and LoadImage can bring their banners back.
  for (const Ref<LineupData>& entry : lineupList_) entry->UnloadImage();
}

}  // namespace velmo
