#pragma once

#include "screens/feed/SubFormSNS.h"

namespace merrow {

// For developers: why each open review stands where it does. A row's button completes its review, and choosing a row
// has the reviewer come for it tomorrow. The left soft key switches to a list of all reviews with their ratings.
class SubFormSNSSub : public SubFormSNS {
 public:
  bool Init() override;
  bool OnSelectedScrollList(int id) override;
  bool OnTouch(Key::ID key) override;
  bool OnTouch(CUSTOM_KEY_ID key) override;
  void OnFinish() override;

 private:
  void Fill();
  void Refill();
  void UpdateDebugInfo(int index);

  List<SnsData*> reviews_;
};

}  // namespace merrow
