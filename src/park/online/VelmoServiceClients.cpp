#include "park/online/VelmoService.h"

// The online clients join the service object here: they are made with it, initialised by OnInit, and read and write
// their blocks of the saves. A client that this build lacks contributes an empty block and ignores its own.
namespace merrow {

void VelmoService::MakeClients() {}

void VelmoService::OnInit() {}

void VelmoService::OnStart() {}

VelmoService::SystemBlocks VelmoService::CollectSystemBlocks() {
  return {Bytes::Empty(), Bytes::Empty(), Bytes::Empty(), Bytes::Empty()};
}

void VelmoService::DeliverSystemBlocks(const SystemBlocks& blocks) {}

VelmoService::GameBlocks VelmoService::CollectGameBlocks() { return {Bytes::Empty(), Bytes::Empty()}; }

void VelmoService::DeliverGameInstallBlock(const Bytes& block) {}

void VelmoService::ResetFriendBonusChecks() {}

}  // namespace merrow
