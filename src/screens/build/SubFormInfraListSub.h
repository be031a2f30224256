#pragma once

#include "screens/build/SubFormInfraList.h"

namespace merrow {

class AreaData;

// Gives a free worker a job: widening the grounds, or developing one of the ways to the park.
class SubFormInfraListSub : public SubFormInfraList {
 public:
  enum class Result { Default = -1, Expansion = 1, Area };
  struct Item {
    const AreaData* area = nullptr;  // Null for widening the grounds.

    int BuildCost() const;
    String Name() const;
    bool isNew() const;
  };

  static constexpr int kCameraFrames = 15;

  // Widening, until the grounds are complete, and the next area of each category.
  static List<Item> GetList();
  // 0 with nothing to do, 2 with something new, else 1.
  static int GetMenuState();
  // Empty for a category without a name.
  static String CategoryNames(int category);
  static void MoveCameraTo(const AreaData& area);

  explicit SubFormInfraListSub(int /*workerIndex*/ = 0) {}

  bool Init() override;
  bool Update() override;
  bool OnSelectedScrollList(int id) override;
  void OnChangeSelectScrollList(int id) override { UpdateInfo(); }
  bool OnTouch(Key::ID key) override { return key == Key::ID::_0 && Execute(); }

  void UpdateInfo();
  // Acts on the selected row; true when the screen is to close.
  bool Execute();

 private:
  void Order(const AreaData& area);

  List<Item> items_;
  int resultConfirm_ = 0;
};

}  // namespace merrow
