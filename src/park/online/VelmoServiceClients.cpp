#include "park/online/VelmoService.h"

#include "park/online/FriendData.h"
#include "park/online/MyMigration.h"

// The online clients join the service object here: they are made with it, initialised by OnInit, and read and write
// their blocks of the saves. A client that this build lacks contributes an empty block and ignores its own.
namespace merrow {

void VelmoService::MakeClients() {
  friend_ = &MyFriend::GetInstance();
  migration_ = &MyMigration::GetInstance();
}

void VelmoService::OnInit() {
  friend_->Init();
  migration_->Init();
}

void VelmoService::OnStart() {}

VelmoService::SystemBlocks VelmoService::CollectSystemBlocks() {
  return {friend_->Write(), Bytes::Empty(), Bytes::Empty(), migration_->Write()};
}

void VelmoService::DeliverSystemBlocks(const SystemBlocks& blocks) {
  if (!blocks.friendBlock.IsNullOrEmpty()) friend_->Load(blocks.friendBlock);
  if (!blocks.migrationBlock.IsNullOrEmpty()) migration_->Load(blocks.migrationBlock);
}

VelmoService::GameBlocks VelmoService::CollectGameBlocks() { return {friend_->WriteGame(), Bytes::Empty()}; }

void VelmoService::DeliverGameInstallBlock(const Bytes& block) {}

void VelmoService::ResetFriendBonusChecks() { friend_->InitializeData(); }

}  // namespace merrow
