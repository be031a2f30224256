#pragma once

#include "screens/events/SubFormParadeElementInfo.h"

namespace merrow {

class CharaData;
class SubFormParadeSettingSub;

// Pages through the parade's cast, and adds a member to the line-up or takes it out.
class SubFormParadeElementInfoSub : public SubFormParadeElementInfo {
 public:
  // The ids are those of the setting screen's grid, in its order.
  SubFormParadeElementInfoSub(List<int> elementIds, int index, SubFormParadeSettingSub* settingForm);
  // One card, only to look at.
  explicit SubFormParadeElementInfoSub(int elementId) : SubFormParadeElementInfoSub({elementId}, 0, nullptr) {}
  ~SubFormParadeElementInfoSub() override;

  bool Init() override;
  void UpdatePage() override;
  using SubFormParadeElementInfo::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  void UpdateInfo();
  void UpdateButton();
  void OnDrawParadeCast(Graphics& g, int x, int y) override;

  List<int> elementIds_;
  Ref<SubFormParadeSettingSub> settingForm_;
  const CharaData* currentChara_ = nullptr;
};

}  // namespace merrow
