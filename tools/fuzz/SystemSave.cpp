#include <string_view>

#include "FuzzTarget.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/data/RecordStore.h"
#include "framework/data/StreamUtil.h"
#include "park/online/FriendData.h"
#include "park/online/InstallManager.h"
#include "park/online/MyLineup.h"
#include "park/online/MyMigration.h"
#include "park/online/VelmoService.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"

namespace fuzz {
namespace {

using merrow::VelmoService;
using velmo::Bytes;
using velmo::StreamUtil;

constexpr int kServiceBlockVersion = 1;
// The account type that uses the public hosts.
constexpr int kPublicAccount = 1;

void WriteCounter(velmo::OutputStream& os, std::u16string_view name, int64_t value) {
  StreamUtil::WriteByte(os, 1);
  StreamUtil::WriteString(os, velmo::String(name));
  StreamUtil::WriteLong(os, value);
}

// The online service's block as a started service wrote it into the system saves of earlier builds, with an account, its counters and a request that waits
// to be sent, followed by the clients' own blocks. (Writing it takes a running game; reading it does not.)
Bytes ServiceBlock() {
  VelmoService::GetInstance();
  VelmoService::friend_->SetFriendName(u"Fuzz");
  velmo::ByteArrayOutputStream os;
  StreamUtil::WriteByte(os, kServiceBlockVersion);
  StreamUtil::WriteString(os, u"100200300");
  StreamUtil::WriteString(os, u"F042");
  StreamUtil::WriteByte(os, kPublicAccount);
  StreamUtil::WriteInt(os, 3);
  StreamUtil::WriteLong(os, 0);
  StreamUtil::WriteInt(os, VelmoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA | VelmoService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  StreamUtil::WriteLong(os, 0);
  WriteCounter(os, u"boot", 3);
  WriteCounter(os, u"park", 1);
  StreamUtil::WriteInt(os, 1);
  StreamUtil::WriteString(os, u"friend/regist");
  StreamUtil::WriteBoolean(os, true);
  StreamUtil::Write(os, Bytes::From(std::string_view("name=Fuzz&minute=12")), true);
  StreamUtil::WriteLong(os, 0);
  for (const int count : {1, 3, 5}) StreamUtil::WriteByte(os, count);
  VelmoService::WriteSystemBlocks(os, {VelmoService::friend_->Write(), VelmoService::lineup_->Write(),
                                       VelmoService::install_->Write(), VelmoService::migration_->Write()});
  return os.ToByteArray();
}

}  // namespace

// The system save as the boot reads it, after its record's checksum has passed: one of a new park, and one written by an
// earlier build, which carried the online service's block as a second blob that loading now drops.
Target MakeTarget() {
  return {
      .setUp = OpenPark,
      .read = [](const Bytes& data) { merrow::AppData::GetInstance().LoadSystem(data); },
      .seeds = [] {
        merrow::AppData& park = merrow::AppData::GetInstance();
        park.SaveGame(false, true);
        const Bytes current = velmo::RecordStore::ReadRecord(merrow::RS_SYSTEM, merrow::RSSYS_SYSSAVE);
        const velmo::Ref<velmo::Property> older = velmo::New<velmo::Property>(merrow::S::System());
        older->bins = velmo::Array<Bytes>{older->bins[merrow::SYSSAVEB_TAKE], ServiceBlock()};
        return std::vector<Bytes>{current, older->ToByteArray()};
      },
  };
}

}  // namespace fuzz
