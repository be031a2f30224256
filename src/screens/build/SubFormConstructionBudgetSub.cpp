/*
 * Lets the player choose a plan and an equipment level, and signs the contract after a question.
 * Init copies the plans into row lists, and UpdateInfo prices them again whenever the level
 * changes. Update picks the right soft key by whether the selected row can be paid, and OnTouch
 * acts on that key: it confirms the row or looks for a plan within the park's means. Sign pays,
 * stores the contract and closes the form.
 */
#include "screens/build/SubFormConstructionBudgetSub.h"

#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/tables/WorkerData.h"
#include "park/util/Define.h"
#include "screens/build/Prices.h"
#include "screens/hud/SubFormDialogSub.h"

namespace merrow {

bool SubFormConstructionBudgetSub::Init() {
  IsCloseBySoftKeyModoru = false;
  for (const WorkerData& plan : Data::Worker) {
    plans_.Add(&plan);
    names_.Add(LT(plan.name, plan.additionalWorkersNum));
  }
  // Only the sizes are set here; the prices depend on the equipment level and come from
  // UpdateInfo.
  costs_.Resize(plans_.Count());
  costImgIds_.Resize(plans_.Count());
  // The stored level becomes an index into each plan's costs and the equipment names, so it is
  // brought into range first.
  equipmentNo_ = std::clamp(S::WorkerEquipment(), 0, kTopEquipment);
  initialIndex_ = FindPlan(S::Int(SAVEI_CONTRACTED_WORKERS_NUM));
  return SubFormConstructionBudget::Init();
}

int SubFormConstructionBudgetSub::FindPlan(int workers) const {
  return plans_.FindIndex([workers](const WorkerData* plan) { return plan->additionalWorkersNum == workers; });
}

void SubFormConstructionBudgetSub::UpdateInfo() {
  isUpdatedInfo_ = true;
  for (int row = 0; row < plans_.Count(); ++row) {
    costs_[row] = plans_[row]->cost[equipmentNo_];
    costImgIds_[row] = PriceImage(costs_[row]);
  }
  UpdateCursor();
}

void SubFormConstructionBudgetSub::UpdateCursor() {
  // Remembers the row that the picture shows, so that Update can notice a selection that has moved
  // since. Without a selection the crew is empty.
  dispInfo_ = SelectedRow();
  workerNum_ = dispInfo_ < 0 ? 0 : plans_[dispInfo_]->additionalWorkersNum;
}

bool SubFormConstructionBudgetSub::Update() {
  const int row = SelectedRow();
  defaultSoftId2_ = row >= 0 && apdat_.CheckMoney(costs_[row]) ? SOFT::KETTEI : SOFT::OMAKASE;
  if (!isUpdatedInfo_) UpdateInfo();
  if (row != dispInfo_) UpdateCursor();
  SubFormConstructionBudget::Update();
  return true;
}

void SubFormConstructionBudgetSub::Draw(Graphics& g) {
  // Nothing is drawn until the first Update has filled in the prices.
  if (isUpdatedInfo_) SubFormConstructionBudget::Draw(g);
}

bool SubFormConstructionBudgetSub::OnTouch(Key::ID key) {
  if (key == kLowerKey || key == kHigherKey) {
    // Clamping makes a key press at either end harmless even though its arrow is hidden there. The
    // prices must follow at once, as the affordability test in Update reads them.
    equipmentNo_ = std::clamp(equipmentNo_ + (key == kHigherKey ? 1 : -1), 0, kTopEquipment);
    UpdateInfo();
  } else if (key == Key::ID::SOFT2 || key == Key::ID::BACK) {
    if (softId2_ == SOFT::OMAKASE) {
      ChooseAffordablePlan();
      return false;
    }
    if (softId2_ == SOFT::KETTEI && SelectedRow() >= 0) OnSelectedScrollList(SelectedRow());
  }
  SubFormConstructionBudget::OnTouch(key);
  return false;
}

void SubFormConstructionBudgetSub::ChooseAffordablePlan() {
  const auto select = [this](int row) {
    ListAt().GotoScrollStart();
    ListAt().SetSelectId(row);
    UpdateInfo();
  };
  // Starts from the crew now selected, or from the contracted one when no row is selected.
  const int wanted = SelectedRow() >= 0 && workerNum_ >= 0 ? workerNum_ : S::Int(SAVEI_CONTRACTED_WORKERS_NUM);
  // From row 3 at level 2 the search tries rows 3, 2 and 1 at level 2, then the same rows at level
  // 1, then at level 0. Row 0 is left out of the loop because it is the fallback below, which
  // keeps the equipment as it is.
  for (int level = equipmentNo_; level >= 0; --level) {
    for (int row = FindPlan(wanted); row >= 1; --row) {
      if (!apdat_.CheckMoney(plans_[row]->cost[level])) continue;
      equipmentNo_ = level;
      return select(row);
    }
  }
  select(0);
}

bool SubFormConstructionBudgetSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= plans_.Count()) return false;  // A row drawn for another screen's list.
  const WorkerData& plan = *plans_[id];
  // Checked here as well as in Update, since a row can be picked while the soft key offers
  // something else.
  if (!apdat_.CheckMoney(plan.cost[equipmentNo_])) {
    apdat_.ExecEvent(EventData::ID_NO_MONEY);
    return false;
  }
  const int question = plan.additionalWorkersNum != 0 ? DialogData::WorkerContract : DialogData::WorkerNoContract;
  const String terms = Concat(plan.additionalWorkersNum, u"\t", Define::CONSTRUCTION_EQUIPMENT_NAMES[equipmentNo_]);
  // The answer comes later, so the form is held weakly and may be gone by then. The plan is
  // captured by reference, which holds because it points into the Data::Worker table and not into
  // this form.
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, DialogData::Get(DialogData::DialogTitleConfirm),
                         DialogData::Get(question, 0, terms), DialogData::Get(DialogData::DialogButtonYesNo),
                         [weak = WeakRef(this), &plan](SubFormDialogSub::Result answer) {
                           const auto self = weak.Lock();
                           if (self && answer == SubFormDialogSub::Result::Yes) self->Sign(plan);
                         });
  return false;
}

void SubFormConstructionBudgetSub::Sign(const WorkerData& plan) {
  apdat_.PayCost(plan.cost[equipmentNo_], RecordType::LaborCost, /*showNoMoneyTalk=*/true);
  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = plan.additionalWorkersNum;
  S::SetWorkerEquipment(equipmentNo_);
  Close();
}

}  // namespace merrow
