#pragma once

#include "screens/shops/SubFormObjInfo.h"

namespace merrow {

class ResearchData;

// Shows a shop, a facility, a mascot's or a staff member's house, or the parade. Here the player fills a shop's slots
// and uses items on it.
class SubFormObjInfoSub : public SubFormObjInfo {
 public:
  enum class Type { FEE, ENVIRONMENT, MASCOT, STAFF, SHOP, PARADE };
  enum class Mode { Normal, MenuSetting };
  // The entries of the dialog row ButtonObjInfo.
  enum ButtonText { kSetParade, kResearch, kResearchCompleted, kResearchLocked, kMascot, kStaff };

  SubFormObjInfoSub(Entries entries, int index);
  // The counter of a zone, by itself.
  explicit SubFormObjInfoSub(const Ref<FormUtil::RankingEntry>& entry);

  bool Init() override;
  bool Update() override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int id) override;
  bool OnTouch(Key::ID key) override;
  using SubFormObjInfo::OnTouch;

 private:
  void UpdateFacility() override;
  void SetTimeLineFrame() override;
  Focus CurrentFocus() const override;
  void OnDrawFacility(Graphics& g, int x, int y) override;
  void OnDrawPlus(Graphics& g, int x, int y, Plus figure) override;

  // What is wrong with the page that was asked for, or null.
  String FindError() const;
  Entity& CurrentEntity() const { return *CurrentEntry().facilityEntity_; }
  void MakeCells();
  void PrepareKind();
  void UpdateInfo();
  void UpdateParade();
  void UpdateShop();
  void UpdateStaffHouse();
  void UpdateShopPopularityAndFee();

  void OnSelectedGoods(int goodsId);
  void OnUsedItem(int goodsId);
  void SetRegularMode(bool regular);
  void Apply(bool useItem);
  void UpdateDropEffect();
  void UpdateFluctuation();

  void OpenSetting();
  void OpenOver(const Ref<MyFormBase>& screen);

  void PlaceFocus();
  void LetFocusTurnPages();

  Mode mode_ = Mode::Normal;
  Type type_ = Type::ENVIRONMENT;
  int orgPageNum_;
  int oldPage_ = -1;
  const ChipData* currentChip_ = nullptr;
  const ResearchData* currentResearch_ = nullptr;
  bool isDirty_ = false;  // Another screen may have changed the figures.
  // While a change is shown, a shop counts as open and stocked, so that the change shows at any hour.
  bool isRegularMode_ = false;
  int slotNum_ = 0;
  int slotNo_ = 0;  // The cell that was chosen last.
  FormUtil::Fluctuation fluctuation_;
  FormUtil::DropItemEffect dropItem_;
};

}  // namespace merrow
