/*
 * Offers the jobs and carries the chosen one through to an order. Init turns the items from
 * GetList into the columns that the base lays out, one entry per item, so a row number indexes
 * them all. Execute checks the selected row: widening ends the screen with a result, while an area
 * opens a confirmation first. The answer waits in resultConfirm_ until Update picks it up and
 * places the order.
 */
#include "screens/build/SubFormInfraListSub.h"

#include "R/Com.h"
#include "park/rules/Building.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AreaSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/util/Define.h"
#include "park/world/AreaId.h"
#include "park/world/Camera.h"
#include "park/world/EventManager.h"
#include "park/world/Events.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "screens/build/Prices.h"
#include "screens/build/SubFormInfraConfirmationSub.h"
#include "screens/hud/Parts_DialogueSub.h"

namespace merrow {

int SubFormInfraListSub::Item::BuildCost() const { return area ? area->buildCost : 0; }

String SubFormInfraListSub::Item::Name() const { return area ? area->name : u""; }

// Widening counts as new while the saved number of developed cells is still 0.
bool SubFormInfraListSub::Item::isNew() const { return area ? area->isNew() : S::Int(SAVEI_DEVELOPED_CELLS_NUM) == 0; }

List<SubFormInfraListSub::Item> SubFormInfraListSub::GetList() {
  List<Item> items;
  if (!AppData::GetInstance().CheckSaveFlag(GameFlag::ConstructionCompleted)) items.Add({});
  List<int> seenCategories;
  for (const AreaData& area : Data::Area) {
    // Table order matters: the first area found in a category stands for it. The category is
    // marked as seen before the development check, so while that area is being developed no later
    // one of the same category is offered in its place.
    if (!area.isFound() || area.areaId < 0 || seenCategories.Contains(area.category)) continue;
    seenCategories.Add(area.category);
    if (!area.IsInDevelopment()) items.Add({&area});
  }
  return items;
}

int SubFormInfraListSub::GetMenuState() {
  const List<Item> items = GetList();
  if (items.IsEmpty()) return 0;
  return items.Any([](const Item& item) { return item.isNew(); }) ? 2 : 1;
}

String SubFormInfraListSub::CategoryNames(int category) {
  static const List<int> kNamedCategories{0, 2, 3, 7};
  // The position in the list, not the category itself, selects the name: category 3 is at index 2,
  // while category 1 is absent and gives an empty string.
  const int index = kNamedCategories.IndexOf(category);
  return index < 0 ? u"" : Define::CONSTRUCTION_CATEGORY_NAMES[index];
}

// The camera stays where it is when the area system finds no centre.
void SubFormInfraListSub::MoveCameraTo(const AreaData& area) {
  if (const auto center =
          World::Current().GetSystem<AreaSystem>().TryFindInfraAreaCenterLocation(area.GetAreaId().GetInfraAreaId())) {
    World::Current().GetCamera().StartMove(MapChip::ToIsometricViewCenter(*center), kCameraFrames, false);
  }
}

bool SubFormInfraListSub::Init() {
  constexpr int kExpansionThumbnail = 50;
  title_ = DialogData::Get(DialogData::TitleInfraList);
  items_ = GetList();
  for (const Item& item : items_) {
    names_.Add(item.Name());
    costs_.Add(item.BuildCost());
    // Widening has no area and borrows the name of category 0.
    categoryNames_.Add(CategoryNames(item.area ? item.area->category : 0));
    thumbnailImgIds_.Add(item.area ? item.area->thumbnailId : kExpansionThumbnail);
    isNews_.Add(item.isNew());
    recommendedVisibles_.Add(item.area != nullptr);
  }
  // Needs costs_ complete, as the price pictures are derived from it.
  UpdateInfo();
  listVisible_ = !items_.IsEmpty();
  parts_Dialogue_->Start(R::Com::IMG_EVENT_CHARAS31, DialogData::Get(DialogData::InfraEmpty), -1);
  return SubFormInfraList::Init();
}

void SubFormInfraListSub::UpdateInfo() {
  // This runs again on selection changes and presses; without clearing, the pictures would pile up
  // and no longer match the rows.
  numImgIds_.Clear();
  for (const int cost : costs_) numImgIds_.Add(PriceImage(cost));
}

bool SubFormInfraListSub::OnSelectedScrollList(int) {
  UpdateInfo();
  return Execute();
}

bool SubFormInfraListSub::Execute() {
  const int row = SelectedRow();
  // With an empty list there is no valid row, so a press does nothing.
  if (row < 0 || row >= items_.Count()) return false;
  const Item& item = items_[row];
  if (CheckAreaOrder(apdat_, item.BuildCost(), /*tellPlayer=*/true) != BuildAnswer::Built) return false;

  apdat_.PlaySe(Se::Click);
  if (!item.area) {
    result_ = Ordinal(Result::Expansion);
    EventManager::Send<WorkerCalledEvent>();
    return true;
  }
  // Clears any earlier answer, so that only the confirmation opened now can lead to an order.
  resultConfirm_ = 0;
  // The callback only stores the answer. The weak reference lets it be dropped if this form is
  // gone by then.
  Push(New<SubFormInfraConfirmationSub>(item.area->id), [weak = WeakRef(this)](int result) {
    if (const auto self = weak.Lock()) self->resultConfirm_ = result;
  });
  return false;
}

bool SubFormInfraListSub::Update() {
  // The exchange empties the answer as it is read, so one Yes places one order. Require holds
  // because only rows with an area open the confirmation.
  if (std::exchange(resultConfirm_, 0) == Ordinal(SubFormInfraConfirmationSub::Result::Yes))
    Order(Require(items_[SelectedRow()].area));
  SubFormInfraList::Update();
  return true;
}

void SubFormInfraListSub::Order(const AreaData& area) {
  // The order is answered afresh after the player confirms. Any answer but Built leaves the list
  // open with result_ unchanged.
  if (OrderArea(apdat_, area, /*tellPlayer=*/true) != BuildAnswer::Built) return;
  result_ = Ordinal(Result::Area);
  // Called from Update, where no key handler can return true to end the screen, so the form closes
  // itself.
  Close();
  apdat_.ExecEvent(EventData::ID_CONSTRUCTION_START, nullptr, area.name);
  MoveCameraTo(area);
}

}  // namespace merrow
