/*
 * Switches between the root application and the games registered as modules, and lets one game's
 * data be reached while another is running. Boot makes a module the current one, after releasing
 * the resources of the last. The plug-in calls instead borrow a game's surroundings for a moment:
 * BeginContainerPlugin puts its folder and encryption key in force, and EndAssemblyCall puts the
 * former ones back. Both routes work on the global Config::ROOT_FOLDER, so the order of the steps
 * matters. Beside these stand a table of encryption keys by game and snapshots of static fields,
 * which can be put back later.
 */
#include "framework/app/ApplicationManager.h"

#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/Log.h"
#include "framework/base/VelmoException.h"
#include "framework/data/AssetReader.h"
#include "framework/data/Encrypter.h"
#include "framework/data/RecordStore.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Offscreen.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/SoundPlayer.h"

namespace velmo {
namespace {

Dictionary<String, ApplicationManager::Module> modules;
Dictionary<String, Bytes> encryptionKeyTable;
// By package, then by "Class.field".
Dictionary<const ApplicationManager::Package*, Dictionary<String, AnyValue>> assemblyTable;
// Holds a single folder, so one Begin must be ended before the next one starts.
String rootFolderBackup = u"";

bool IsBlank(const String& name) { return name.IsNull() || name.Trim().IsEmpty(); }

// A game named "abc" gets "abc/"; the root module and a blank name get an empty prefix.
String FolderOf(const String& name) {
  return IsBlank(name) || name == ApplicationManager::kRootModule ? String(u"") : Concat(name, u"/");
}

// Arrays are copied; objects are shared.
template <class... Elements>
AnyValue CopyArrays(const AnyValue& value) {
  // The fold tests the value against each element type in turn; one that matches none, such as a
  // plain number or an object, is returned as it came.
  AnyValue copy = value;
  ((value.Is<Array<Elements>>() ? void(copy = value.To<Array<Elements>>().Clone()) : void()), ...);
  return copy;
}
AnyValue CopyValue(const AnyValue& value) {
  if (!value.Is<Array<Array<int>>>()) return CopyArrays<bool, uint8_t, int, int64_t, float, String>(value);
  const auto rows = value.To<Array<Array<int>>>().Clone();
  // Cloning the outer array still leaves the rows shared, so each row is cloned too. A null row
  // stays null.
  for (Array<int>& row : rows) row = row ? row.Clone() : row;
  return rows;
}

void ForEachStaticField(const ApplicationManager::Package* assembly,
                        const std::function<void(const String& key, const VariableInfo& field)>& visit) {
  // Null stands for the entry assembly, which fits Current(), as that gives null for the root
  // application.
  if (!assembly) assembly = IApplication::GetEntryAssembly();
  if (!assembly) return;
  for (const auto& [fullName, type] : *assembly) {
    for (const VariableInfo& field : type->fields) {
      // The try sits inside the loop, so a field that throws is logged and the remaining ones are
      // still visited.
      try {
        if (field.isStatic && field.set) visit(Concat(type->Name(), u".", field.name), field);
      } catch (const Exception& error) {
        Log::Info(error);
      }
    }
  }
}

// Runs `call` with the game's plug-in, folder and key; gives a default result when it has no plug-in.
template <class Result, class Call>
Result CallInto(const String& assemblyName, Call call) {
  return IApplication::RunOnUiThread([&]() -> Result {
    const Ref<IContainerPlugin> plugin = ApplicationManager::BeginContainerPlugin(assemblyName);
    if (!plugin) return Result();
    // Set up only after the null check, because without a plug-in Begin has changed nothing that
    // could be put back. From here on the folder and key return even when the call throws.
    const ScopeGuard end(ApplicationManager::EndAssemblyCall);
    return call(*plugin);
  });
}

Ref<RecordStore> OpenSystemStore(const String& assemblyName) {
  return RecordStore::OpenRecordStore(0, nullptr, ApplicationManager::GetEncryptionKey(assemblyName));
}

// A record may have been written while another game's key was in force.
Bytes ReadWithAnyKey(const RecordStore& store, int record, const String& assemblyName) {
  try {
    return store.ReadRecord(record);
  } catch (const IllegalFileException&) {
    // Other kinds of failure never get here; only an illegal file suggests a wrong key. The key
    // that works is left set in the Encrypter, and EndAssemblyCall later restores the one from
    // before the whole call.
    for (const auto& [owner, key] : encryptionKeyTable) {
      try {
        Encrypter::SetEncryptionKey(key);
        const Bytes data = store.ReadRecord(record);
        Log::Info(Concat(u"[ApplicationManager.ReadSystemRecord] ", assemblyName, u"「", owner,
                         u"」の暗号化キーが適用されていました。"));
        return data;
      } catch (const Exception&) {
      }
    }
    // The inner failures have been handled by now, so this passes on the exception of the first
    // read.
    throw;
  }
}

}  // namespace

void ApplicationManager::RegisterModule(const String& name, Module module) { modules.Set(name, std::move(module)); }

const ApplicationManager::Package* ApplicationManager::Current() {
  return IsRootApplication() ? nullptr : ReflectionUtil::FindPackage(currentAssemblyName_);
}

void ApplicationManager::Boot(const String& assemblyName, int arg, BootFlags bootFlags) {
  IApplication::RunOnUiThread([&] {
    const bool toRoot = assemblyName.IsNullOrEmpty();
    // Stored ahead of the early return below, so a request for the root updates the argument and
    // flags even if the root is already running.
    bootArg_ = arg;
    bootFlag_ = toRoot ? bootFlags | BootFlags::BackToRoot : bootFlags;
    Offscreen::DisposeAll();
    if (toRoot && IsRootApplication()) return;

    const String name = toRoot ? kRootModule : assemblyName;
    const Module* module = modules.Find(name);
    // Both checks come before anything of the running game is released, apart from the offscreens,
    // so a missing module leaves its packs, images, folder and name in place.
    if (!module) throw Exception(Concat(u"「", name, u"」のDLLが見つかりません。"));
    if (!module->start) throw Exception(Concat(u"「", name, u"」の Main クラスが見つかりません。"));
    ReleaseAllResource();
    // Folder and name change before start(), so the module's start code already sees its own.
    Config::ROOT_FOLDER = FolderOf(name);
    currentAssemblyName_ = name;
    module->start();
    // Follows start(), so the caller's flag has the last word for a game; a return to the root
    // leaves the setting alone.
    if (!toRoot) Config::ADMOB_ENABLE = HasFlag(bootFlags, BootFlags::AdMob);
    AssetReader::_init();
  });
}

void ApplicationManager::ReleaseAllResource() {
  SoundPlayer::GetInstance().StopAll();
  for (auto packs = ResourceManager::All(); !packs.IsEmpty();) packs.TakeLast()->Dispose();
  for (auto images = Image::All(); !images.IsEmpty();) images.TakeLast()->Dispose();
}

bool ApplicationManager::CheckBackupedStaticFields(const Package* assembly) {
  return assemblyTable.ContainsKey(assembly);
}

void ApplicationManager::BackupStaticFields(const Package* assembly) {
  // Starts from an empty snapshot, so a second backup replaces the first. It is filed under the
  // pointer as passed: one taken with null is found again only with null, although its fields come
  // from the entry assembly.
  Dictionary<String, AnyValue>& snapshot = assemblyTable.Set(assembly, {});
  ForEachStaticField(assembly, [&](const String& key, const VariableInfo& field) {
    snapshot.Set(key, CopyValue(field.get(nullptr)));
  });
}

void ApplicationManager::RestoreStaticFields(const Package* assembly) {
  const auto* snapshot = assemblyTable.Find(assembly);
  if (!snapshot) return;
  ForEachStaticField(assembly, [&](const String& key, const VariableInfo& field) {
    // Copied once more, so that later writes to the live arrays do not reach the snapshot and it
    // can be restored again. A field without a saved value keeps its present one.
    if (const AnyValue* value = snapshot->Find(key)) field.set(nullptr, CopyValue(*value));
  });
}

Ref<IContainerPlugin> ApplicationManager::GetContainerPlugin(const String& assemblyName) {
  const Module* module = modules.Find(assemblyName);
  if (module && module->makePlugin) return module->makePlugin();
  Log::Info(Concat(u"[ApplicationManager.GetContainerPlugin] ",
                   module ? Concat(assemblyName, u" に IContainerPlugin を実装したクラスが見つかりません。")
                          : Concat(u"アセンブリ ", assemblyName, u" の読み込みに失敗しました。")));
  return nullptr;
}

void ApplicationManager::RegisterEncryptionKey(const String& assemblyName) {
  if (IsBlank(assemblyName) || encryptionKeyTable.ContainsKey(assemblyName)) return;
  const Ref<IContainerPlugin> plugin = GetContainerPlugin(assemblyName);
  if (!plugin) return;
  Encrypter::BackupKey();
  // Whatever asking the plug-in does to the Encrypter's key is undone on the way out.
  const ScopeGuard restore(Encrypter::RestoreKey);
  RegisterEncryptionKey(assemblyName, plugin->GetEncryptionKey());
}

void ApplicationManager::RegisterEncryptionKey(const String& assemblyName, const Bytes& key) {
  // The first key registered for a name stays; later ones are ignored without a message.
  if (!IsBlank(assemblyName) && !encryptionKeyTable.ContainsKey(assemblyName))
    encryptionKeyTable.Add(assemblyName, key);
}

Bytes ApplicationManager::GetEncryptionKey(const String& assemblyName) {
  // A name without a key gives an empty result that tests false, on which BeginContainerPlugin
  // falls back to the plug-in's own key.
  return encryptionKeyTable.GetOrDefault(assemblyName);
}

String ApplicationManager::SearchKeyAssembly(const Bytes& key) {
  for (const auto& [name, registered] : encryptionKeyTable) {
    // Compares the bytes themselves, so a copy of a registered key is found as well. The result is
    // a null string when no game has it.
    if (registered.SequenceEqual(key)) return name;
  }
  return nullptr;
}

// A caller that gets a plug-in must call EndAssemblyCall afterwards; one that gets null must not.
Ref<IContainerPlugin> ApplicationManager::BeginContainerPlugin(const String& assemblyName) {
  const Ref<IContainerPlugin> plugin = GetContainerPlugin(assemblyName);
  if (!plugin) return nullptr;
  rootFolderBackup = std::exchange(Config::ROOT_FOLDER, FolderOf(assemblyName));
  // Must follow the change of folder, and EndAssemblyCall repeats it after changing the folder
  // back.
  RecordStore::Setup();
  Encrypter::BackupKey();
  const Bytes key = GetEncryptionKey(assemblyName);
  Encrypter::SetEncryptionKey(key ? key : plugin->GetEncryptionKey());
  return plugin;
}

void ApplicationManager::EndAssemblyCall() {
  Config::ROOT_FOLDER = rootFolderBackup;
  RecordStore::Setup();
  Encrypter::RestoreKey();
}

std::optional<IContainerPlugin::PlayData> ApplicationManager::GetGamePlayData(const String& assemblyName,
                                                                              const Array<String>& args) {
  return CallInto<std::optional<IContainerPlugin::PlayData>>(
      assemblyName, [&](IContainerPlugin& plugin) { return plugin.GetGamePlayData(args); });
}

// The bundle is the number of records followed by the records in index order: two records give 2,
// record 0, record 1. WriteSystemRecord reads the same layout, so the two must change together.
// Without a plug-in the result is the default Bytes.
Bytes ApplicationManager::ReadSystemRecord(const String& assemblyName) {
  return CallInto<Bytes>(assemblyName, [&](IContainerPlugin&) {
    const Ref<RecordStore> store = OpenSystemStore(assemblyName);
    ByteArrayOutputStream bundle;
    const int count = store->GetNumRecords();
    StreamUtil::WriteInt(bundle, count);
    for (int i = 0; i < count; ++i) StreamUtil::Write(bundle, ReadWithAnyKey(*store, i, assemblyName), true);
    return bundle.ToByteArray();
  });
}

void ApplicationManager::WriteSystemRecord(const String& assemblyName, const Bytes& data) {
  CallInto<void>(assemblyName, [&](IContainerPlugin&) {
    const Ref<RecordStore> store = OpenSystemStore(assemblyName);
    ByteArrayInputStream bundle(data);
    const int count = StreamUtil::ReadInt(bundle);
    // Writes indexes from 0 up to the bundle's count; a bundle of three leaves a fourth record in
    // the store untouched.
    for (int i = 0; i < count; ++i) store->WriteRecord(i, StreamUtil::Read(bundle, true));
  });
}

}  // namespace velmo
