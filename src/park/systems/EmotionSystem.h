#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

// Gives visitors the emotions of the facilities that they ride, stay in and walk past.
class EmotionSystem : public SystemBase {
 public:
  void OnCreate() override { AddEvent(&EmotionSystem::OnCustomerCellChanged); }
  void OnUpdate(int frameCount) override;

 private:
  void OnCustomerCellChanged(const CustomerCellChangedEvent& ev);
};

}  // namespace merrow
