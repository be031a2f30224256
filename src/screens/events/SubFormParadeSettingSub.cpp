/*
 * Lets the player put a season's parade together, from the grid or from the card of a single
 * element. Both ways end in Toggle, which changes lineUp_ and then refreshes the popularity and
 * the new marks through UpdateInfo. The card works on this same object, so isDirty_ has Update
 * refresh once more after a card was opened. OnFinish applies the line-up when the screen ends.
 */
#include "screens/events/SubFormParadeSettingSub.h"

#include "framework/base/Log.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ParadeData.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/VehicleData.h"
#include "screens/events/SubFormParadeElementInfoSub.h"
#include "screens/hud/SubFormDialogSub.h"

namespace merrow {

namespace {

// An element wears the new mark of its vehicle or character.
void MarkSeen(const ParadeElementData& element) { Require(element.GetBaseData()).deleteNew_ = true; }

// Both tables are swept, since an element's mark may sit in either.
void ClearSeenMarks() {
  AppData::DeleteNew(Data::Vehicle);
  AppData::DeleteNew(Data::Chara);
}

}  // namespace

int SubFormParadeSettingSub::GetMenuState() {
  // Swept before isNew() is asked below, so that marks already flagged for deletion do not count
  // as new.
  AppData::DeleteNew(Data::ParadeElement);
  const List<ParadeElementData*> elements = ParadeLineUp::Available();
  if (elements.IsEmpty()) return 0;
  return elements.Any([](const ParadeElementData* element) { return element->isNew(); }) ? 2 : 1;
}

bool SubFormParadeSettingSub::Init() {
  IsCloseBySoftKeyModoru = false;
  UpdateInfo();
  return SubFormParadeSetting::Init();
}

void SubFormParadeSettingSub::UpdateList() {
  lineUp_.OpenSeason(activeSeason_);
  UpdateInfo();
}

void SubFormParadeSettingSub::UpdateInfo() {
  isDirty_ = false;
  ClearSeenMarks();
  popularity_ = Require(Require(ParadeData::GetChipData()).GetFacilityData()).CalcRegularPopularity(activeSeason_);
}

void SubFormParadeSettingSub::Toggle(int index) {
  // A change that is neither Added nor Removed makes no sound, but the screen is refreshed all the
  // same.
  const ParadeLineUp::Change change = lineUp_.Toggle(index);
  if (change == ParadeLineUp::Change::Added) {
    MarkSeen(*lineUp_.Elements()[index]);
    apdat_.PlaySe(Se::Stamp);
  } else if (change == ParadeLineUp::Change::Removed) {
    apdat_.PlaySe(Se::Cancel);
  }
  UpdateInfo();
}

bool SubFormParadeSettingSub::HasSelectedCell() const {
  // With an empty line-up this is false for whatever row, so the DATA key is not offered and opens
  // nothing.
  return SelectedRow() >= 0 && SelectedRow() < lineUp_.Elements().Count();
}

bool SubFormParadeSettingSub::Update() {
  defaultSoftId1_ = HasSelectedCell() ? SOFT::DATA : SOFT::NONE;
  if (isDirty_) UpdateInfo();
  return SubFormParadeSetting::Update();
}

bool SubFormParadeSettingSub::OnSelectedScrollList(int id) {
  if (id < lineUp_.Elements().Count()) Toggle(id);
  return false;
}

bool SubFormParadeSettingSub::OnTouch(Key::ID key) {
  if (key == kResetKey) ConfirmReset();
  if (key == Key::ID::SOFT1 && HasSelectedCell()) OpenElementInfo();
  return SubFormParadeSetting::OnTouch(key);
}

void SubFormParadeSettingSub::OpenElementInfo() {
  List<int> ids;
  for (const ParadeElementData* element : lineUp_.Elements()) ids.Add(element->id);
  apdat_.PlaySe(Se::Click);
  // The card flags marks as seen while it is open, so Update must refresh this screen afterwards.
  isDirty_ = true;
  // The ids were added in the grid's order, so the card's page number is a valid index for Toggle
  // and IsSelected here.
  Push(New<SubFormParadeElementInfoSub>(std::move(ids), SelectedRow(), this));
}

void SubFormParadeSettingSub::ConfirmReset() {
  // The answer comes through a callback that may outlive this screen. The weak reference does not
  // keep the screen alive, and Lock() holds it while the line-up is cleared.
  const auto onAnswer = [weak = WeakRef(this)](SubFormDialogSub::Result answer) {
    const auto self = weak.Lock();
    if (!self || answer != SubFormDialogSub::Result::Yes) return;
    self->lineUp_.Clear();
    self->UpdateInfo();
  };
  apdat_.PlaySe(Se::Refuse);
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, DialogData::Get(DialogData::DialogTitleConfirm),
                         DialogData::Get(DialogData::ParadeNoCheckConfirm),
                         DialogData::Get(DialogData::DialogButtonYesNo), onAnswer, /*blur=*/true,
                         Array<int>{Se::Critical, Se::Cancel});
}

void SubFormParadeSettingSub::OnFinish() {
  lineUp_.Apply();
  // Everything listed counts as seen on leaving, chosen or not. The flags must be set before the
  // sweep that follows.
  for (const ParadeElementData* element : lineUp_.Elements()) MarkSeen(*element);
  ClearSeenMarks();
  SubFormParadeSetting::OnFinish();
}

bool SubFormParadeSettingSub::VelmoParade() const {
  constexpr int kFirstId = 58, kLastId = 60;
  int count = 0;
  for (int i = 0; i < lineUp_.Elements().Count(); ++i) {
    const int id = lineUp_.Elements()[i]->elementId;
    if (IsSelected(i) && id >= kFirstId && id <= kLastId) ++count;
  }
  Log::Info(Concat(u"---------------------------------------------", count));
  // The ids 58 to 60 are three values, and 60 - 58 = 2, so the count has to reach 3.
  return count > kLastId - kFirstId;
}

}  // namespace merrow
