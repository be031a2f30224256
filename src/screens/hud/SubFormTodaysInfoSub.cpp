/*
 * Copies the park's figures for the day into the form's fields and handles the paging. The day and
 * show are read once in Init, while the ranking is rebuilt whenever the second page is entered. A
 * row chosen there opens the guest's own screen, found through charas_, which keeps the same order
 * as the rows.
 */
#include "screens/hud/SubFormTodaysInfoSub.h"

#include "park/state/AppData.h"
#include "park/systems/ParkSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/ShowData.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "screens/guests/SubFormCustomerInfoSub.h"
#include "screens/hud/NewRecordBadge.h"
#include "screens/hud/Parts_DialogueSub.h"

namespace merrow {
namespace {

constexpr int kOpeningHour = 8;
constexpr int kNoShowText = 3;
constexpr int kAssistantFace = 0;
constexpr int kBadgeY = -10;

}  // namespace

bool SubFormTodaysInfoSub::Init() {
  keyFocus_->IsChangePageLeftRight = true;
  FillDay();
  FillShow();
  // The day's fields are filled before the base Init so that it starts with real values; the frame
  // is set after it, because an empty ranking needs the dialogue part.
  const bool result = SubFormTodaysInfo::Init();
  SetTimeLineFrame();
  return result;
}

void SubFormTodaysInfoSub::FillDay() {
  year_ = apdat_.GetYear();
  season_ = apdat_.GetSeason();
  message_ = DialogData::Get(DialogData::TodaysInfoHishoMessage);
  openTime_ = LT(u"本日の開園時間 {0}:00 - {1}:00")
                  .Replace(u"{0}", Concat(kOpeningHour))
                  .Replace(u"{1}", Concat(ParkSystem::ClosingTime()));
  guestsToday_ = Comma(apdat_.GetDailyCustomersNum());
  guestsStaying_ = Comma(apdat_.GetCurrentCustomersNum());
  newRecordVisible_ = NewRecordBadge::IsEarned();
}

void SubFormTodaysInfoSub::FillShow() {
  const ShowData* show = Data::Show.Find(ShowData::GetShowId());
  const CharaData* star = show ? Data::Chara.Find(show->mainCharaId) : nullptr;
  showVisible_ = show != nullptr;
  showName_ = show ? show->name : DialogData::Get(DialogData::ShowSetting, kNoShowText);
  // With no show, or a show whose star is not found, the image is -1.
  showImgId_ = star ? star->imgId : -1;
}

void SubFormTodaysInfoSub::SetTimeLineFrame() {
  GotoTimeLineFrame(pageNum_ == 0 ? page1 : page2);
  // The ranking is filled before InitScrollList, so that the list is set up for the new number of
  // rows.
  if (IsOnTimeLineFrame(page2)) UpdateInfo();
  InitScrollList();
}

void SubFormTodaysInfoSub::UpdateInfo() {
  charas_ = Data::Chara.Where([](const CharaData& chara) {
    return chara.category == CharaCategory::Customer && chara.isFound() && chara.DailyEnterCount > 0;
  });
  // The negated count puts the largest first: 12 and 5 sort as -12 and -5.
  charas_.SortBy([](const CharaData* chara) { return -chara->DailyEnterCount; });

  rankingTitle_ = DialogData::Get(DialogData::TodaysInfoRanking);
  ranking_.Clear();
  total_ = 0;
  for (const CharaData* chara : charas_) {
    ranking_.Add({chara->Name(), chara->imgId, chara->DailyEnterCount});
    // The total is summed from the rows, so kinds not yet found are left out of it.
    total_ += chara->DailyEnterCount;
  }
  emptyVisible_ = charas_.IsEmpty();
  if (emptyVisible_) parts_Dialogue_->Start(kAssistantFace, DialogData::Get(DialogData::TodaysInfoRankingEmpty));
}

bool SubFormTodaysInfoSub::Update() {
  newRecordY_ = kBadgeY + NewRecordBadge::Bob(update_);
  // The first page has no list, so a focus left over from the second is dropped.
  if (IsOnTimeLineFrame(page1) && keyFocus_->rectFocus_) keyFocus_->ResetFocus();
  // The screen closes itself as soon as the camera moves.
  if (apdat_.GetWorld().GetCamera().IsMoving()) return PopWithResult(0);
  return SubFormTodaysInfo::Update();
}

bool SubFormTodaysInfoSub::OnTouch(Key::ID key) {
  if (Key::IsSideways(key)) key == Key::ID::LEFT ? MinusPage() : PlusPage();
  return SubFormTodaysInfo::OnTouch(key);
}

void SubFormTodaysInfoSub::UpdatePage() {
  apdat_.PlaySe(Se::Click);
  // The frame follows pageNum_, which must already hold the new page here.
  SetTimeLineFrame();
  SubFormTodaysInfo::UpdatePage();
}

bool SubFormTodaysInfoSub::OnSelectedScrollList(int index) {
  if (IsOnTimeLineFrame(page2) && index >= 0 && index < charas_.Count()) OpenGuest(*charas_[index]);
  return false;
}

// Its pages are the ranked kinds that can become fans.
void SubFormTodaysInfoSub::OpenGuest(const CharaData& chosen) {
  if (!chosen.CanBeFan()) return;
  List<int> ids;
  for (const CharaData* chara : charas_) {
    if (chara->CanBeFan()) ids.Add(chara->id);
  }
  apdat_.PlaySe(Se::Click);
  // The index counts within the filtered ids: if kinds 7, 4 and 9 are ranked and 4 cannot be a
  // fan, choosing 9 opens index 1. The check at the top ensures that the chosen kind is in the
  // list.
  Push(New<SubFormCustomerInfoSub>(ids, ids.IndexOf(chosen.id)));
}

}  // namespace merrow
