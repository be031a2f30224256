#pragma once

#include "framework/services/VelmoBase.h"
#include "park/util/Merrow.h"

namespace merrow {

class AppData;
class MyFriend;
class MyInstall;
class MyLineup;
class MyMigration;
class MyNotify;

// The game's service object: it makes the online clients and places their blocks in the saves, after the framework's.
class VelmoService : public VelmoBase {
 public:
  static constexpr int FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA = 1;
  static constexpr int FLAG_MIGRATION_SYSTEM_SAVE_DATA = 2;
  static constexpr int FLAG_INSTALL_BONUS_GAME_SAVE_DATA = 0x200000;

  // Made on first use, and from then on also the framework's.
  static VelmoService& GetInstance();
  static void DestroyInstance();

  VelmoService();

  // The system save, at once.
  void Save() override;
  // The open park as well, automatic and regular, then the system save.
  void SaveAll() override;
  // With `fetch`, asks the service for the latest version first.
  bool IsVersionUpAvailable(bool fetch);

  void OnInit() override;
  void OnStart() override;
  void OnLoad(InputStream& stream) override;
  void OnWrite(OutputStream& os) override;
  void OnNewGame(bool take) override;
  void OnLoadGame(InputStream& stream) override;
  void OnWriteGame(OutputStream& os) override;
  void Finish() override;
  void Connected(const String& cgi, const Bytes& send, bool split) override;
  void Update() override;
  void OnSaveGameBegin() override {}
  void OnSaveGameEnd() override {}

  // The service part of the system save, after the framework's block: six length-prefixed blocks, of which the
  // install and migration blocks are read only when the flag word announces them.
  struct SystemBlocks {
    Bytes friendBlock, lineupBlock, installBlock, migrationBlock;
  };
  static void WriteSystemBlocks(OutputStream& os, const SystemBlocks& blocks);
  static SystemBlocks ReadSystemBlocks(InputStream& stream, int flags);
  // The service part of a game save: four blocks.
  struct GameBlocks {
    Bytes friendBlock, installBlock;
  };
  static void WriteGameBlocks(OutputStream& os, const GameBlocks& blocks);

  // The clients, each a singleton of its own.
  static inline AppData* apdat_ = nullptr;
  static inline MyFriend* friend_ = nullptr;
  static inline MyLineup* lineup_ = nullptr;
  static inline MyInstall* install_ = nullptr;
  static inline MyNotify* notify_ = nullptr;
  static inline MyMigration* migration_ = nullptr;

 private:
  // Where the clients join in.
  void MakeClients();
  SystemBlocks CollectSystemBlocks();
  void DeliverSystemBlocks(const SystemBlocks& blocks);
  GameBlocks CollectGameBlocks();
  void DeliverGameInstallBlock(const Bytes& block);
  void ResetFriendBonusChecks();
  void AnnounceSystemBlocks() { On(FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA | FLAG_MIGRATION_SYSTEM_SAVE_DATA); }
};

}  // namespace merrow
