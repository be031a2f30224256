#include "park/online/InstallManager.h"
#include "park/online/MyLineup.h"
#include "park/online/MyNotify.h"
#include "park/online/VelmoService.h"

// The online clients join the service object here: they are made with it, initialised by OnInit, and read and write
// their blocks of the saves. A client that this build lacks contributes an empty block and ignores its own.
namespace merrow {

void VelmoService::MakeClients() {
  lineup_ = &MyLineup::GetInstance();
  install_ = &MyInstall::GetInstance();
  notify_ = &MyNotify::GetInstance();
}

void VelmoService::OnInit() {
  lineup_->Init();
  install_->Init();
}

void VelmoService::OnStart() {}

VelmoService::SystemBlocks VelmoService::CollectSystemBlocks() {
  return {Bytes::Empty(), lineup_->Write(), install_->Write(), Bytes::Empty()};
}

void VelmoService::DeliverSystemBlocks(const SystemBlocks& blocks) {
  if (!blocks.lineupBlock.IsNullOrEmpty()) lineup_->Load(blocks.lineupBlock);
  if (!blocks.installBlock.IsNullOrEmpty()) install_->Load(blocks.installBlock);
}

VelmoService::GameBlocks VelmoService::CollectGameBlocks() { return {Bytes::Empty(), install_->WriteGame()}; }

void VelmoService::DeliverGameInstallBlock(const Bytes& block) { install_->LoadGame(block); }

void VelmoService::ResetFriendBonusChecks() {}

}  // namespace merrow
