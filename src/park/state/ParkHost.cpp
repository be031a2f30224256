#include "park/state/ParkHost.h"

#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"

namespace merrow {
namespace {

ParkHost* installedHost = nullptr;

}  // namespace

ParkHost& ParkHost::Current() {
  static ParkHost silent;
  return installedHost ? *installedHost : silent;
}

void ParkHost::Install(ParkHost* host) { installedHost = host; }

Ref<FormBase> ParkHost::ShowTalk(int talkId, const String& arg, int charaIndex, bool blur) {
  AppData::GetInstance().SetSaveFlag(GameFlag::NewCustomerLocked, false);
  return nullptr;
}

Ref<FormBase> ParkHost::ShowEventMessage(int messageId, const String& arg, std::function<void()> onClose) {
  if (onClose) onClose();
  return nullptr;
}

void ParkHost::AnnounceRequestedCustomers(bool reviewers) {
  for (CharaData& chara : Data::Chara) {
    if (chara.IsReviewer() == reviewers) chara.RequestNewCustomer = false;
  }
}

}  // namespace merrow
