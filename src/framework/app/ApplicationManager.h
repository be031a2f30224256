#pragma once

#include <functional>

#include "framework/base/ReflectionUtil.h"
#include "framework/base/Vocabulary.h"

namespace velmo {

// What a game that can be hosted offers to its host.
class IContainerPlugin : public Object {
 public:
  using PlayData = Dictionary<String, AnyValue>;
  virtual PlayData GetGamePlayData(const Array<String>& args) = 0;
  // The key of the game's records.
  virtual Bytes GetEncryptionKey() = 0;
};

enum class BootFlags { Default = 1, AdMob = 4, BackToRoot = 32 };
constexpr BootFlags operator|(BootFlags a, BootFlags b) { return static_cast<BootFlags>(Ordinal(a) | Ordinal(b)); }
constexpr bool HasFlag(BootFlags source, BootFlags flag) { return (source | flag) == source; }

// Lets one application host several games, which are linked into it and registered by name. The work is done on the
// main thread while the caller waits.
class ApplicationManager {
 public:
  using Package = ReflectionUtil::Package;

  static constexpr String kRootModule = u"Game";

  struct Module {
    // Ends the running application object and starts this game's in its place.
    std::function<void()> start;
    // Empty for a game that offers nothing to a host.
    std::function<Ref<IContainerPlugin>()> makePlugin;
  };
  // Its classes are those of the reflection package with the same name.
  static void RegisterModule(const String& name, Module module);

  // --- Changing games

  // An empty name goes back to the root game.
  static void Boot(const String& assemblyName, BootFlags bootFlags) { Boot(assemblyName, 0, bootFlags); }
  static void Boot(const String& assemblyName, int arg, BootFlags bootFlags);
  // Null while the root game runs.
  static const Package* Current();
  static bool IsRootApplication() { return currentAssemblyName_ == kRootModule; }
  static const String& currentAssemblyName() { return currentAssemblyName_; }
  static int BootArg() { return bootArg_; }
  static BootFlags BootFlag() { return bootFlag_; }
  static void ResetBootFlag() { bootFlag_ = BootFlags::Default; }
  static void ReleaseAllResource();

  // --- Snapshots of a game's registered static fields, so that it always starts from the same state. Null is the root.

  static bool CheckBackupedStaticFields(const Package* assembly);
  static void BackupStaticFields(const Package* assembly);
  static void RestoreStaticFields(const Package* assembly);

  // --- Other games' records. Without a plug-in the answers are null or nothing.

  static Ref<IContainerPlugin> GetContainerPlugin(const String& assemblyName);
  // The first key stays. Without one, it is the plug-in's.
  static void RegisterEncryptionKey(const String& assemblyName);
  static void RegisterEncryptionKey(const String& assemblyName, const Bytes& key);
  static Bytes GetEncryptionKey(const String& assemblyName);
  static String SearchKeyAssembly(const Bytes& key);
  // Between these, the record folder and key are that game's.
  static Ref<IContainerPlugin> BeginContainerPlugin(const String& assemblyName);
  static void EndAssemblyCall();
  static std::optional<IContainerPlugin::PlayData> GetGamePlayData(const String& assemblyName,
                                                                   const Array<String>& args);
  // All of record store 0: a count, and then each record with its length.
  static Bytes ReadSystemRecord(const String& assemblyName);
  static void WriteSystemRecord(const String& assemblyName, const Bytes& data);

 private:
  static inline constinit String currentAssemblyName_ = kRootModule;
  static inline int bootArg_ = 0;
  static inline BootFlags bootFlag_ = BootFlags::Default;
};

}  // namespace velmo
