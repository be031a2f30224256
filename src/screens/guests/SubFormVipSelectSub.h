#pragma once

#include "screens/guests/SubFormVipSelect.h"

namespace merrow {

// Chooses the VIP to invite, and sends the player to the map to point at an attraction. No ticket is spent yet.
class SubFormVipSelectSub : public SubFormVipSelect {
 public:
  bool Init() override;
  void OnChangeSelectScrollList(int id) override { selected_ = id; }
  bool OnSelectedScrollList(int id) override;
};

}  // namespace merrow
