#include "park/online/VelmoService.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"

#include "park/online/FriendData.h"
#include "park/online/InstallManager.h"
#include "park/online/MyLineup.h"
#include "park/online/MyMigration.h"
#include "park/online/MyNotify.h"

// The online clients join the service object here: they are made with it, initialised by OnInit, and read and write
// their blocks of the saves. A client that this build lacks contributes an empty block and ignores its own.
namespace merrow {

void VelmoService::MakeClients() {
  friend_ = &MyFriend::GetInstance();
  lineup_ = &MyLineup::GetInstance();
  install_ = &MyInstall::GetInstance();
  notify_ = &MyNotify::GetInstance();
  migration_ = &MyMigration::GetInstance();
}

// The friend client needs no initialisation.
void VelmoService::OnInit() {
  lineup_->Init();
  install_->Init();
  migration_->Init();
}

// Registers the player's nickname again; a failure never reaches the caller.
void VelmoService::OnStart() {
  if (!friend_->CheckRegistFriend()) return;
  try {
    friend_->CgiRegistFriend(friend_->GetFriendName(), friend_->GetMinuteMy());
  } catch (const std::exception& error) {
    if (Config::PRINT) Log::Print(Concat(u"VelmoService.OnStart: ", String::FromUtf8(error.what())));
  }
}

VelmoService::SystemBlocks VelmoService::CollectSystemBlocks() {
  return {friend_->Write(), lineup_->Write(), install_->Write(), migration_->Write()};
}

void VelmoService::DeliverSystemBlocks(const SystemBlocks& blocks) {
  if (!blocks.friendBlock.IsNullOrEmpty()) friend_->Load(blocks.friendBlock);
  if (!blocks.lineupBlock.IsNullOrEmpty()) lineup_->Load(blocks.lineupBlock);
  if (!blocks.installBlock.IsNullOrEmpty()) install_->Load(blocks.installBlock);
  if (!blocks.migrationBlock.IsNullOrEmpty()) migration_->Load(blocks.migrationBlock);
}

VelmoService::GameBlocks VelmoService::CollectGameBlocks() { return {friend_->WriteGame(), install_->WriteGame()}; }

void VelmoService::DeliverGameInstallBlock(const Bytes& block) { install_->LoadGame(block); }

void VelmoService::ResetFriendBonusChecks() { friend_->InitializeData(); }

}  // namespace merrow
