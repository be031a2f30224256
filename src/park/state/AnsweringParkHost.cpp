/*
 * Does at once the work that would follow a talk, a message or an announcement.
 */
#include "park/state/AnsweringParkHost.h"

#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/CharaData.h"

namespace merrow {

Ref<FormBase> AnsweringParkHost::ShowTalk(int talkId, const String& arg, int charaIndex, bool blur) {
  AppData::GetInstance().SetSaveFlag(GameFlag::NewCustomerLocked, false);
  return nullptr;
}

Ref<FormBase> AnsweringParkHost::ShowEventMessage(int messageId, const String& arg, std::function<void()> onClose) {
  // The callback may be empty, and otherwise runs before this returns.
  if (onClose) onClose();
  return nullptr;
}

void AnsweringParkHost::AnnounceRequestedCustomers(bool reviewers) { CharaData::DropNewCustomerRequests(reviewers); }

}  // namespace merrow
