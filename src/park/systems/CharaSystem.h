#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

class CharaData;

// Releases the kinds of visitor that the park has earned, and has them announced.
class CharaSystem : public SystemBase {
 public:
  static bool IsAppearanceAreaOpened(const CharaData& charaData);
  // Only guests who come from a developed area are news.
  static bool NeedOpenNewCustomerForm(const CharaData& charaData);

  void OnCreate() override { AddEvent(&CharaSystem::OnHourChanged); }
  void OnLoad() override;
  void OnUpdate(int frameCount) override;

 private:
  void OnHourChanged(const HourChangedEvent& ev);
};

}  // namespace merrow
