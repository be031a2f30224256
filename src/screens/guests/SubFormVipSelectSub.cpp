/*
 * Fills the lists from the VIP table and turns a choice into the map's VIP state.
 */
#include "screens/guests/SubFormVipSelectSub.h"

#include "park/state/AppData.h"
#include "park/systems/VipSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/VipData.h"
#include "park/util/SoundDefine.h"
#include "park/world/World.h"
#include "screens/hud/SubFormMenuSub.h"
#include "screens/park/GameForm.h"
#include "ui/forms/FormManager.h"

namespace merrow {

bool SubFormVipSelectSub::Init() {
  // Each VIP adds one entry to each list, so a row's number is also the VIP's index in the table,
  // which is what OnSelectedScrollList passes on.
  for (const VipData& vip : Data::Vip) {
    const CharaData& chara = Require(vip.GetCharaData());
    charaImgIds_.Add(chara.imgId);
    charaNames_.Add(chara.Name());
    explains_.Add(LT(vip.explain, u"<pic=point1><pic=point2><pic=point3><pic=point4>"));
    invitationsNums_.Add(vip.InvitationsNum());
  }
  return SubFormVipSelect::Init();
}

bool SubFormVipSelectSub::OnSelectedScrollList(int id) {
  // With no invitation possible, the choice does nothing and makes no sound.
  if (!World::Current().GetSystem<VipSystem>().CanInviteVip()) return true;
  apdat_.PlaySe(SoundDefine::SelectedScrollList);
  GameForm::GetInstance().ChangeToVipState(id);
  if (const auto menu = formMan_.FindForm<SubFormMenuSub>()) menu->Close();
  return true;
}

}  // namespace merrow
