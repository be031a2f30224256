/*
 * Lays the online clients' data out as a fixed sequence of blocks in the system save and the game
 * saves, and hands it back on load. Blocks carry no names, so writer and reader must agree on
 * order and number. The flag word decides which optional blocks a load reads or delivers, and must
 * therefore be restored before OnLoad and OnLoadGame run.
 */
#include "park/online/VelmoService.h"

#include "framework/base/InputStream.h"
#include "framework/base/Log.h"
#include "framework/data/StreamUtil.h"
#include "park/state/AppData.h"

namespace merrow {
namespace {

Ref<VelmoService> service;

void WriteBlock(OutputStream& os, const Bytes& block) { StreamUtil::Write(os, block, true); }

Bytes ReadBlock(InputStream& stream) { return StreamUtil::Read(stream, true); }

}  // namespace

VelmoService& VelmoService::GetInstance() {
  if (!service) instance_ = (service = New<VelmoService>()).Get();
  return *service;
}

void VelmoService::DestroyInstance() { service = nullptr; }

// The flag word is written before the blocks it announces, so the install and migration flags are on from the start,
// and after every load, which replaces the word.
VelmoService::VelmoService() {
  apdat_ = &AppData::GetInstance();
  MakeClients();
  AnnounceSystemBlocks();
}

void VelmoService::Save() { AppData::GetInstance().SaveSystem(); }

void VelmoService::SaveAll() {
  AppData& apdat = AppData::GetInstance();
  // Without an open park only the system save is written.
  if (apdat.save_) {
    apdat.SaveGame(true, true);
    apdat.SaveGame(false, true);
  }
  apdat.SaveSystem();
}

bool VelmoService::IsVersionUpAvailable(bool fetch) {
  // Without fetch, the comparison uses the latest version already known.
  if (fetch) ConnectVersion();
  return GetAppliVersion() < GetLatestVersion();
}

void VelmoService::Finish() { VelmoBase::Finish(); }

void VelmoService::Connected(const String& cgi, const Bytes& send, bool split) { VelmoBase::Connected(cgi, send, split); }

void VelmoService::Update() { VelmoBase::Update(); }

// --- The system save

void VelmoService::WriteSystemBlocks(OutputStream& os, const SystemBlocks& blocks) {
  // This empty block and the fifth one hold places that the reader skips; dropping either would
  // shift the blocks after it.
  WriteBlock(os, Bytes::Empty());
  WriteBlock(os, blocks.friendBlock);
  WriteBlock(os, blocks.lineupBlock);
  WriteBlock(os, blocks.installBlock);
  WriteBlock(os, Bytes::Empty());
  WriteBlock(os, blocks.migrationBlock);
}

VelmoService::SystemBlocks VelmoService::ReadSystemBlocks(InputStream& stream, int flags) {
  SystemBlocks blocks;
  ReadBlock(stream);
  blocks.friendBlock = ReadBlock(stream);
  blocks.lineupBlock = ReadBlock(stream);
  // With flags 1 the install block is read and the migration block stays empty; with flags 3 both
  // are read.
  if (flags & FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA) blocks.installBlock = ReadBlock(stream);
  // Data that ends before the fifth block is accepted, so that placeholder is skipped only if
  // bytes remain.
  if (stream.Available() > 0) ReadBlock(stream);
  if (flags & FLAG_MIGRATION_SYSTEM_SAVE_DATA) blocks.migrationBlock = ReadBlock(stream);
  return blocks;
}

void VelmoService::OnWrite(OutputStream& os) { WriteSystemBlocks(os, CollectSystemBlocks()); }

void VelmoService::OnLoad(InputStream& stream) {
  // The loaded flags must be used before both are switched on again; announcing first would make
  // the reader expect blocks that the save may not contain.
  DeliverSystemBlocks(ReadSystemBlocks(stream, GetFlag()));
  AnnounceSystemBlocks();
}

// --- The game save

void VelmoService::WriteGameBlocks(OutputStream& os, const GameBlocks& blocks) {
  WriteBlock(os, Bytes::Empty());
  WriteBlock(os, blocks.friendBlock);
  WriteBlock(os, blocks.installBlock);
  WriteBlock(os, Bytes::Empty());
}

void VelmoService::OnNewGame(bool take) { ResetFriendBonusChecks(); }

void VelmoService::OnWriteGame(OutputStream& os) { WriteGameBlocks(os, CollectGameBlocks()); }

void VelmoService::OnLoadGame(InputStream& stream) {
  // Takes all four blocks off the stream in written order, whatever the flags say, so the read
  // position ends after this section. Only the third, the install block, is kept, and it is
  // delivered only if its flag is on.
  ReadBlock(stream);
  ReadBlock(stream);
  const Bytes install = ReadBlock(stream);
  ReadBlock(stream);
  ResetFriendBonusChecks();
  if (Check(FLAG_INSTALL_BONUS_GAME_SAVE_DATA)) DeliverGameInstallBlock(install);
}

}  // namespace merrow
