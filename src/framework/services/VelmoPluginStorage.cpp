/*
 * Stores preferences, files and table rows, mostly through the device's plug-in. File checks and
 * reads use the plug-in on Android and the platform's file functions elsewhere, and folder work
 * uses those functions throughout. In the editor captures are also written to the data folder,
 * while the table store is bypassed: writes are dropped and reads give null. Text crosses to the
 * plug-in as UTF-8, and table records as packed bytes.
 */
#include "framework/base/JCalendar.h"
#include "framework/base/Log.h"
#include "framework/base/VelmoException.h"
#include "framework/services/Bridge.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"
#include "platform/Files.h"

namespace velmo {
namespace {

using namespace bridge;
using Path = Files::Path;

// The root folder goes in front with no separator added. With a root of "game/" the key "save" is
// stored as "game/save".
std::string PreferenceKey(const String& key) { return (Config::ROOT_FOLDER + key).ToUtf8(); }

bool BelongsToRunningApplication(const String& key) {
  // With no root folder, a key containing a slash is taken to belong under another application's
  // root and is left out. So "save" belongs and "game/save" does not.
  return Config::ROOT_FOLDER.IsEmpty() ? !key.Contains(u'/') : key.StartsWith(Config::ROOT_FOLDER);
}

// "20240131-235959"
String DateStamp() { return JCalendar::GetInstance()->GetString(u"[YYYY][MM][DD]-[HH][mm][ss]"); }

String CaptureName(const String& file) {
  // Taken once, so that a name cannot end up with two different times if the clock moves on in
  // between.
  const String stamp = DateStamp();
  // A name without a dot is treated as a bare extension: "png" becomes "20240131-235959.png". A
  // name with a dot is kept, and "shot_{date}.png" becomes "shot_20240131-235959.png".
  return (file.Contains(u'.') ? file : Concat(stamp, u'.', file)).Replace(u"{date}", stamp);
}

Path InDataFolder(const String& name) { return Concat(IApplication::GetDataPath(), u'/', name).ToUtf8(); }

Path TmpCaptureFolder() { return InDataFolder(u"tmp/capture"); }

void WriteEditorCapture(Path folder, const String& name, const Bytes& data) {
  // Captures in languages other than Japanese go to a subfolder named by the language code, so the
  // same name in two languages does not collide.
  if (!Language::Japanese()) folder /= Language::GetLanguageCode().ToUtf8();
  // Only the last part of the name is used, so "a/b.png" is written as "b.png" directly in the
  // folder.
  const Path file = folder / Path(name.ToUtf8()).filename();
  CallPlatform<IOException>([&] { Files::Write(file, data.Span()); });
  Log::Info(String::FromUtf8(file.string()));
}

// A folder contains itself.
bool Contains(const Path& folder, const Path& other) {
  // Both paths are made canonical first, which resolves links and ".." and also works for a target
  // that does not exist yet. Seen from "a", the path "a/b" gives "b" and "a" itself gives ".",
  // while "a2" gives "../a2", which a plain comparison of prefixes would get wrong.
  const Path way =
      std::filesystem::weakly_canonical(other).lexically_relative(std::filesystem::weakly_canonical(folder));
  // An empty way means that no relative path exists, as between two drives, so neither folder is
  // inside the other.
  return !way.empty() && *way.begin() != "..";
}

TableValue ToCell(const AnyValue& value) {
  if (value.IsNull()) return TableValue(std::in_place_type<std::nullptr_t>);
  if (value.Is<int>()) return value.To<int>();
  // Whatever is not null, an int or bytes is stored as text. FromCell then returns it as a String,
  // not as the type it had.
  if (!value.Is<Bytes>()) return value.To<String>().ToUtf8();
  const Bytes bytes = value.To<Bytes>();
  return Plugin::Bytes(bytes.begin(), bytes.end());
}

AnyValue FromCell(const TableValue& cell) {
  if (const auto* integer = std::get_if<int>(&cell)) return *integer;
  if (const auto* text = std::get_if<std::string>(&cell)) return String::FromUtf8(*text);
  if (const auto* bytes = std::get_if<Plugin::Bytes>(&cell)) return Bytes::From(*bytes);
  return nullptr;
}

TableStore::Selection ToSelection(const String& where, const Array<String>& whereArgs) {
  TableStore::Selection rows{where.ToUtf8()};
  // Without arguments the where text stands alone. Otherwise they are passed on in the caller's
  // order.
  if (!whereArgs) return rows;
  for (const String& arg : whereArgs) rows.args.push_back(arg.ToUtf8());
  return rows;
}

Bytes Select(const String& table, const String& column, const String& where) {
  if (Config::ENGINE_EDITOR) return nullptr;
  return FromPlugin(
      Call([&](Plugin& plugin) { return plugin.SelectSQL(table.ToUtf8(), ToPlugin(column), where.ToUtf8()); }));
}

}  // namespace

// --- Preferences

void VelmoPlugin::PutPreference(const String& key, const Bytes& data) {
  Tell([&](Plugin& plugin) { plugin.PutPreference(PreferenceKey(key), data.Span()); });
}

Bytes VelmoPlugin::GetPreference(const String& key) {
  return Ask<Bytes>(nullptr, [&](Plugin& plugin) {
    const std::string stored = PreferenceKey(key);
    // Existence is asked first, so a missing key gives null and cannot be confused with stored
    // data.
    return plugin.ExistPreference(stored) ? FromPlugin(plugin.GetPreference(stored)) : nullptr;
  });
}

void VelmoPlugin::RemovePreference(const String& key) {
  Tell([&](Plugin& plugin) { plugin.RemovePreference(PreferenceKey(key)); });
}

Array<String> VelmoPlugin::GetPreferenceKeys() {
  const Array<String> all = FromPlugin(Ask(std::vector<std::string>(), std::mem_fn(&Plugin::GetPreferenceKeys)));
  // The keys come back in their stored form, with the root folder still in front.
  return List<String>::From(all).Where(BelongsToRunningApplication).ToArray();
}

// --- Files

bool VelmoPlugin::FileExists(const String& path) {
  if (OnAndroid()) return Call([&](Plugin& plugin) { return plugin.FileExists(path.ToUtf8()); });
  return CallPlatform<IOException>([&] { return Files::IsFile(path.ToUtf8()); });
}

Bytes VelmoPlugin::ReadFile(const String& path) {
  // A missing file is an ordinary answer here and gives null. Failures while reading are still
  // raised by the calls below.
  if (!FileExists(path)) return nullptr;
  if (OnAndroid()) return FromPlugin(Call([&](Plugin& plugin) { return plugin.ReadFile(path.ToUtf8()); }));
  return FromPlugin(CallPlatform<IOException>([&] { return Files::Read(path.ToUtf8()); }));
}

String VelmoPlugin::SaveToSd(const String& file, const Bytes& data) {
  const String name = CaptureName(file);
  if (Config::ENGINE_EDITOR) WriteEditorCapture(InDataFolder(u"sd"), name, data);
  // Returns the completed name, since the caller cannot know the stamp that was put into it, or
  // null when the save did not succeed. The copy written in the editor has no say in this.
  return Ask(false, [&](Plugin& plugin) { return plugin.SaveToSd(name.ToUtf8(), data.Span()); }) ? name : nullptr;
}

String VelmoPlugin::SaveToTmpCaptureDirectory(const String& file, const Bytes& data) {
  if (Config::ENGINE_EDITOR) WriteEditorCapture(TmpCaptureFolder(), CaptureName(file), data);
  // No name is reported, even when the editor has written the file.
  return nullptr;
}

void VelmoPlugin::DeleteTmpCaptureDirectory() {
  if (Config::ENGINE_EDITOR) CallPlatform<IOException>([] { Files::DeleteFolder(TmpCaptureFolder()); });
}

bool VelmoPlugin::ExistsSaveDirectory(const String& dirName) {
  return CallPlatform<IOException>([&] { return Files::IsFolder(Files::DataFolder() / dirName.ToUtf8()); });
}

void VelmoPlugin::CopyDirectory(const String& src, const String& dst) {
  CallPlatform<IOException>([from = Path(src.ToUtf8()), to = Path(dst.ToUtf8())] {
    // Leaves before anything is deleted, so a missing source does not cost the caller the existing
    // target.
    if (!Files::IsFolder(from)) return;
    // Emptying the target would destroy the source, or the copy would never end.
    if (Contains(from, to) || Contains(to, from)) throw IOException(u"CopyDirectory: one folder contains the other");
    // The target is removed first, so files that the source lacks do not linger. The copy below
    // has no overwrite option and would fail on a file that already exists.
    Files::DeleteFolder(to);
    Files::CreateFolder(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
  });
}

// --- The table store

Bytes VelmoPlugin::PackRecords(const Record& records) {
  TableRecord record;
  for (const auto& [column, value] : records) record.emplace_back(column.ToUtf8(), ToCell(value));
  return Bytes::From(PackTableRecord(record));
}

void VelmoPlugin::InsertSQL(const String& table, const Record& records) {
  // Packing comes before the editor test, so the record's values are converted in the editor too,
  // although nothing is stored there.
  const Bytes packed = PackRecords(records);
  if (!Config::ENGINE_EDITOR) Call([&](Plugin& plugin) { plugin.InsertSQL(table.ToUtf8(), packed.Span()); });
}

void VelmoPlugin::UpdateSQL(const String& table, const Record& records, const String& where,
                            const Array<String>& whereArgs) {
  const Bytes packed = PackRecords(records);
  if (Config::ENGINE_EDITOR) return;
  Call([&](Plugin& plugin) { plugin.UpdateSQL(table.ToUtf8(), packed.Span(), ToSelection(where, whereArgs)); });
}

void VelmoPlugin::DeleteSQL(const String& table, const String& where, const Array<String>& whereArgs) {
  if (Config::ENGINE_EDITOR) return;
  Call([&](Plugin& plugin) { plugin.DeleteSQL(table.ToUtf8(), ToSelection(where, whereArgs)); });
}

bool VelmoPlugin::ExistsSQL(const String& table, const String& where) {
  // The column to read is whatever stands before the first equals sign: "id = 5" gives "id". A
  // condition that is given must therefore begin with a column and an equals sign.
  const String column = where.IsNull() ? nullptr : where.Substring(0, where.IndexOf(u'=')).Trim();
  // Any reply that is not null counts as a match, so in the editor the answer is false.
  return Select(table, column, where) != nullptr;
}

Array<VelmoPlugin::Record> VelmoPlugin::SelectSQL(const String& table, const String& get, const String& where) {
  const Bytes reply = Select(table, get, where);
  // No reply gives a null array, not an empty one, so callers must test for it.
  if (!reply) return nullptr;
  List<Record> records;
  for (const TableRecord& row : CallPlatform<EOFException>([&] { return UnpackTableRecords(reply.Span()); })) {
    Record record;
    for (const auto& [column, cell] : row) record.Set(String::FromUtf8(column), FromCell(cell));
    records.Add(std::move(record));
  }
  return records.ToArray();
}

}  // namespace velmo
