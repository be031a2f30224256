#pragma once

#include "screens/build/SubFormConstruction.h"
#include "screens/build/SubFormInfraListSub.h"

namespace merrow {

// Shows what the contracted workers are doing. A free one can be given a job, and a busy one visited.
class SubFormConstructionSub : public SubFormConstruction {
 public:
  bool Init() override;
  bool Update() override;
  bool OnSelectedScrollList(int id) override;
  bool OnTouch(Key::ID key) override;

  void UpdateInfo();

 private:
  enum class ItemType { Free, Expansion, Area };
  struct Item {
    ItemType Type;
    int Id;     // A worker's place among the workers, or an area's row.
    int Ratio;  // Percent done.
  };

  void CollectItems();
  void OfferJobs(int cell);

  int workerNum_ = 0;
  bool buildEnable_ = false;  // A worker is free.
  SubFormInfraListSub::Result resultInfra_ = SubFormInfraListSub::Result::Default;
  List<Item> items_;
};

}  // namespace merrow
