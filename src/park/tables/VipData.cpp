#include "park/tables/VipData.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "park/components/CustomerComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/util/StreamUtil2.h"
#include "park/util/StringArrayStream.h"
#include "park/world/Entity.h"
#include "park/world/StatusType.h"

namespace merrow {

void VipData::ReadColumns(StringArrayStream& cells) {
  charaId = cells.GetInt();
  initHappinessAdditionValue = cells.GetInt();
  maxSuccessNum = cells.GetInt();
  firstSuccessScript = cells.GetIntDoubleArray();
  successScript = cells.GetIntDoubleArray();
  failureScript = cells.GetIntDoubleArray();
  explain = cells.GetString();
  flag = cells.GetInt();
}

CharaData* VipData::GetCharaData() const { return Data::Chara.Find(charaId); }

int VipData::CalcInitHappiness() const {
  return Data::Chara[charaId].Statuses()[StatusType::Happiness] + initHappinessAdditionValue * successesNum_;
}

void VipData::OnSucceeded(int chipDataId, const Entity& vip) {
  LogResult(vip);
  AppData::GetInstance().ExecuteScript(successesNum_ == 0 ? firstSuccessScript : successScript);
  ParkHost::Current().ShowVipResult(true, id);
  ++successesNum_;
  succeededAttractionChipDataIds_.Add(chipDataId);
}

void VipData::OnFailed(const Entity& vip) {
  LogResult(vip);
  AppData::GetInstance().ExecuteScript(failureScript);
  ParkHost::Current().ShowVipResult(false, id);
  ++failuresNum_;
}

void VipData::LogResult(const Entity& vip) const {
  if (!Config::DEBUG) return;
  const Status& happiness = vip.Require<CustomerComponent>().Statuses()[StatusType::Happiness];
  Log::Info(Concat(u"[VIP 幸福度] ", happiness.Value(), u"/", happiness.MaxValue(), u" (現在値/最大値)"));
}

void VipData::NewGame() {
  successesNum_ = failuresNum_ = 0;
  succeededAttractionChipDataIds_.Clear();
}

void VipData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, successesNum_);
  StreamUtil::WriteInt(stream, failuresNum_);
  StreamUtil2::WriteIntHashSet(stream, succeededAttractionChipDataIds_);
}

void VipData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  successesNum_ = StreamUtil::ReadInt(stream);
  failuresNum_ = StreamUtil::ReadInt(stream);
  succeededAttractionChipDataIds_ = StreamUtil2::ReadIntHashSet(stream);
}

}  // namespace merrow
