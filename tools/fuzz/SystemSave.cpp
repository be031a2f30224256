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

// The online service's block as a started service writes it, with an account, its counters and a request that waits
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

// The system save as the boot reads it, after its record's checksum has passed, and then the online service's block
// that it carries, as the service reads it when it starts.
Target MakeTarget() {
  return {
      .setUp = OpenPark,
      .read =
          [](const Bytes& data) {
            merrow::AppData& park = merrow::AppData::GetInstance();
            park.LoadSystem(data);
            VelmoService::GetInstance().Load(park.GetServiceSaveData());
          },
      .seeds = [] {
        merrow::AppData& park = merrow::AppData::GetInstance();
        park.SaveGame(false, true);
        const Bytes withoutService = velmo::RecordStore::ReadRecord(merrow::RS_SYSTEM, merrow::RSSYS_SYSSAVE);
        merrow::S::System().bins[merrow::SYSSAVEB_SERVICE] = ServiceBlock();
        return std::vector<Bytes>{withoutService, merrow::S::System().ToByteArray()};
      },
  };
}

}  // namespace fuzz
