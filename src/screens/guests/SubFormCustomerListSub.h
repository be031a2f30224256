#pragma once

#include "screens/guests/SubFormCustomerList.h"

namespace merrow {

class CharaData;

// Lists the visitors who can become fans, and opens the profiles of those already met.
class SubFormCustomerListSub : public SubFormCustomerList {
 public:
  // The kinds that have been met, or whose way to the park is open.
  static List<CharaData*> GetList();
  // 0 with nobody to list, 2 while somebody is new, else 1.
  static int GetMenuState();

  bool Init() override;
  bool Update() override;
  bool OnSelectedScrollList(int id) override;
  void OnFinish() override;
  int GetMouseWheelOrientation() const override;

 private:
  void UpdateInfo();

  List<CharaData*> customers_;
  bool dirty_ = false;  // Profiles have been looked at.
};

}  // namespace merrow
