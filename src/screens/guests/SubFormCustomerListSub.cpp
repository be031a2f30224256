/*
 * Fills the grid with the visitors from GetList and opens their profiles. Init builds the parallel
 * lists once, so row n in each of them is customers_[n]. Afterwards only the news marks change:
 * opening a profile sets dirty_, and a later Update clears the seen marks and rebuilds that list.
 */
#include "screens/guests/SubFormCustomerListSub.h"

#include "framework/app/Canvas.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/WishData.h"
#include "park/util/SoundDefine.h"
#include "screens/guests/SubFormCustomerInfoSub.h"

namespace merrow {

List<CharaData*> SubFormCustomerListSub::GetList() {
  return Data::Chara.Where(
      [](const CharaData& row) { return row.CanBeFan() && (row.isFound() || row.IsAppearanceAreaOpened()); });
}

int SubFormCustomerListSub::GetMenuState() {
  const List<CharaData*> customers = GetList();
  if (customers.IsEmpty()) return 0;
  return customers.Any([](const CharaData* chara) { return chara->isNew(); }) ? 2 : 1;
}

int SubFormCustomerListSub::GetMouseWheelOrientation() const { return Canvas::kWheelVertical; }

bool SubFormCustomerListSub::Init() {
  customers_ = GetList();
  for (const CharaData* chara : customers_) {
    // A kind not yet met keeps its place in the grid, but with question marks and as a silhouette.
    names_.Add(chara->isFound() ? chara->Name() : LT(u"？？？"));
    charaImgIds_.Add(chara->imgId);
    charaBrights_.Add(chara->isFound() ? kOpaque : 0);
    fanVisibles_.Add(chara->IsFan);
    starNums_.Add(
        Data::Wish.CountIf([&](const WishData& wish) { return wish.charaId == chara->id && wish.IsCompleted(); }));
  }
  UpdateInfo();
  return SubFormCustomerList::Init();
}

void SubFormCustomerListSub::UpdateInfo() {
  isNews_.Clear();
  for (const CharaData* chara : customers_) isNews_.Add(chara->isNew());
}

bool SubFormCustomerListSub::Update() {
  // The flag is read and cleared in one step, so the table is not gone through again on each
  // update.
  if (std::exchange(dirty_, false)) {
    AppData::DeleteNew(Data::Chara);
    UpdateInfo();
  }
  return SubFormCustomerList::Update();
}

// The id is a row of the grid, while the profile pages through met visitors only, so the index
// must be found anew. With rows met, unmet, met, choosing row 2 opens index 1 of two ids.
bool SubFormCustomerListSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= customers_.Count() || !customers_[id]->isFound()) return false;
  List<int> ids;
  for (const CharaData* chara : customers_) {
    if (chara->isFound()) ids.Add(chara->id);
  }
  dirty_ = true;
  apdat_.PlaySe(SoundDefine::ClickAndOpen);
  Push(New<SubFormCustomerInfoSub>(ids, ids.IndexOf(customers_[id]->id)));
  return false;
}

void SubFormCustomerListSub::OnFinish() {
  // Closing the list counts each listed kind as seen, even if its profile was not opened.
  for (CharaData* chara : customers_) chara->deleteNew_ = true;
  AppData::DeleteNew(Data::Chara);
}

}  // namespace merrow
