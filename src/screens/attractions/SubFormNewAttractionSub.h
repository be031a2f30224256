#pragma once

#include "screens/attractions/SubFormNewAttraction.h"

namespace merrow {

// Plays the scene of the new idea to its jingle.
class SubFormNewAttractionSub : public SubFormNewAttraction {
 public:
  bool Update() override;
  void Draw(Graphics& g) override;
  void OnFinish() override;

 private:
  bool isFirstUpdated_ = false;
};

}  // namespace merrow
