/*
 * Shows what the contracted workers are doing and lets the player give a free one a job.
 * CollectItems gathers the jobs and pads them with free entries, and UpdateInfo copies them into
 * the lists that the layout reads. A tap on a busy cell moves the camera to the site, and one on a
 * free cell opens the job list. That list's result is stored by its callback and handled in the
 * next Update, which either closes the form or refreshes it.
 */
#include "screens/build/SubFormConstructionSub.h"

#include "framework/app/Canvas.h"
#include "park/components/WorkerComponent.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/WorkerSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/util/Define.h"
#include "park/world/AreaId.h"
#include "park/world/Camera.h"
#include "park/world/Entity.h"
#include "park/world/InfraConstruction.h"
#include "park/world/World.h"
#include "screens/hud/SubFormDialogSub.h"

namespace merrow {

namespace {

List<Ref<Entity>> Workers() { return World::Current().GetEntities(EntityType::Worker); }

}  // namespace

bool SubFormConstructionSub::Init() {
  // Fixes the number of cells for the life of the form; UpdateInfo writes that many entries, so
  // the lists must be sized before it runs.
  workerNum_ = S::Int(SAVEI_CONTRACTED_WORKERS_NUM);
  progressVisibles_.Resize(workerNum_);
  progressRates_.Resize(workerNum_);
  locationNames_.Resize(workerNum_);
  UpdateInfo();
  canvas_.SetInputGuardJoystick();
  return SubFormConstruction::Init();
}

void SubFormConstructionSub::CollectItems() {
  constexpr int kFreeRatio = 101;  // Sorts before any job.
  items_.Clear();
  // The expansion jobs must come first: items_ starts empty, so its count equals the worker's
  // index in Workers(), which OnSelectedScrollList later uses to find the worker again.
  for (const Ref<Entity>& worker : Workers()) {
    items_.Add({ItemType::Expansion, items_.Count(), Require(worker->GetComponent<WorkerComponent>()).ProgressRate()});
  }
  for (const AreaData& area : Data::Area) {
    if (!area.IsInDevelopment()) continue;
    const InfraConstruction* works =
        World::Current().GetSystem<ConstructionSystem>().FindInfraConstruction(area.GetAreaId());
    // An area in development without works of its own counts as 0 percent.
    items_.Add({ItemType::Area, area.id, works ? works->ProgressRate() : 0});
  }
  // Has to be settled before the padding below, which brings the count up to workerNum_ and would
  // make this false every time.
  buildEnable_ = items_.Count() < workerNum_;
  for (int i = 0; items_.Count() < workerNum_; ++i) items_.Add({ItemType::Free, i, kFreeRatio});
  // Negating the ratio sorts downwards. With four workers and jobs at 40 and 70 the order is 101,
  // 101, 70, 40: free cells first, then the job nearest its end.
  items_.SortBy([](const Item& item) { return -item.Ratio; });
}

void SubFormConstructionSub::UpdateInfo() {
  enum Message { kWorkerFree, kAllBusy, kNoContract };
  CollectItems();
  // The padding guarantees at least workerNum_ items. If there are more jobs than that, the least
  // advanced ones get no cell.
  for (int cell = 0; cell < workerNum_; ++cell) {
    const Item& item = items_[cell];
    // A free cell receives 101 here, which does not show because its gauge and number belong to
    // the hidden busy look.
    progressRates_[cell] = item.Ratio;
    progressVisibles_[cell] = item.Type != ItemType::Free;
    locationNames_[cell] =
        item.Type == ItemType::Area ? LT(Data::Area[item.Id].name) : Define::CONSTRUCTION_CATEGORY_NAMES[0];
  }
  // With no contract workerNum_ is 0, so buildEnable_ is false as well; the second test tells that
  // case from a full crew.
  text_ = DialogData::Get(DialogData::ConstructionExplain, buildEnable_     ? kWorkerFree
                                                           : workerNum_ < 1 ? kNoContract
                                                                            : kAllBusy);
  speedNum_ = apdat_.GetConstructionCardsStock();
  speedButtonVisible_ = speedNum_ > 0;
  speedBrightness_ = WorkerSystem::CanSpeedUp() ? kOpaque : 128;
}

bool SubFormConstructionSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= items_.Count()) return false;  // A row drawn for another screen's list.
  const Item& item = items_[id];
  switch (item.Type) {
    case ItemType::Free:
      OfferJobs(id);
      return false;
    case ItemType::Area:
      // Update closes the form once the camera is moving.
      SubFormInfraListSub::MoveCameraTo(Data::Area[item.Id]);
      break;
    case ItemType::Expansion:
      World::Current().GetCamera().StartMove(Workers()[item.Id]->Position(), SubFormInfraListSub::kCameraFrames, false);
      break;
  }
  apdat_.PlaySe(Se::Cancel);
  return true;
}

void SubFormConstructionSub::OfferJobs(int cell) {
  // Hides this window behind the job list; the next Update shows it again.
  windowVisible_ = false;
  apdat_.ExecEvent(EventData::ID_CONSTRUCTION_1ST);
  apdat_.PlaySe(Se::Click);
  // The callback merely records the result, and holds the form weakly in case it is gone by then.
  Push(New<SubFormInfraListSub>(cell), [weak = WeakRef(this)](int result) {
    if (const auto self = weak.Lock()) self->resultInfra_ = SubFormInfraListSub::Result{result};
  });
}

bool SubFormConstructionSub::OnTouch(Key::ID key) {
  // The button stays visible but dimmed when speeding up is impossible, so the key can still
  // arrive and is turned away here.
  if (key != kSpeedUpKey || !speedButtonVisible_ || !WorkerSystem::CanSpeedUp()) return false;
  apdat_.PlaySe(Se::Stamp);
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, DialogData::Get(DialogData::ConstructionSpeedUpConfirm),
                         [weak = WeakRef(this)](SubFormDialogSub::Result answer) {
                           const auto self = weak.Lock();
                           if (!self || answer != SubFormDialogSub::Result::Yes) return;
                           // The card is spent only after a Yes, and UpdateInfo then refreshes the
                           // rates, the stock and the button; using the last card hides it.
                           WorkerSystem::SpeedUp();
                           self->apdat_.UseConstructionCard();
                           self->UpdateInfo();
                         });
  return false;
}

bool SubFormConstructionSub::Update() {
  using Result = SubFormInfraListSub::Result;
  if (World::Current().GetCamera().IsMoving()) Close();
  if (resultInfra_ == Result::Expansion) {
    Close();
    return true;
  }
  // Taking the result and resetting it in one step makes one refresh per visit to the job list.
  if (std::exchange(resultInfra_, Result::Default) != Result::Default) UpdateInfo();
  windowVisible_ = true;
  SubFormConstruction::Update();
  return true;
}

}  // namespace merrow
