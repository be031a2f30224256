#pragma once

#include <array>

#include "screens/attractions/InformationScreen.h"
#include "ui/layout/OneSize.h"
#include "ui/forms/OnDrawData.h"

namespace merrow {

class Parts_BonusInfoSub;
class Parts_LevelGaugeSub;
class Parts_SpecialsSub;

// The layout of the information screen of anything but an attraction or a zone, with a state for each kind of object.
class SubFormObjInfo : public InformationScreen {
 public:
  enum TimeLineEventId { FEE, ENVIRONMENT, SHOP, PARADE, BONUS, MAX_ID };
  enum FOCUS { BUTTON0 = 45, BUTTON1 = 154, GOODS_LIST = 185 };
  static constexpr Key::ID kSettingKey = Key::ID::_1, kResearchKey = Key::ID::_2;
  static constexpr int kGoodsColumns = 5;

  // With no facility to show.
  SubFormObjInfo() : SubFormObjInfo({}, 0) {}

 protected:
  // The figures whose changes are shown beside them.
  enum Plus { kPopularity, kFee, kUpkeep, kMaxStock };

  struct Button {
    String text = u"";
    bool visible = false;
    bool enabled = true;

    bool IsUsable() const { return visible && enabled; }
  };

  // A slot of a shop, or the cell after them that leads to the items.
  struct GoodsCell {
    enum Background { kFilled, kEmpty, kItems };

    int goodsId = -1;
    Background background = kEmpty;
    int imgId = -1;
    int level = 0;
    int affinity = 0;
    bool markVisible = false;
    int effectFrame = 0;
    bool effectVisible = false;

    bool HasGoods() const { return goodsId >= 0; }
  };

  SubFormObjInfo(Entries entries, int index)
      : InformationScreen(InformationForms::Type::Object, std::move(entries), index) {}
  Layout Declare() override;

  virtual void OnDrawFacility(Graphics& g, int x, int y) {}
  virtual void OnDrawPlus(Graphics& g, int x, int y, Plus figure) {}

  String title_ = u"", name_ = u"", explain_ = u"", feeName_ = u"";
  bool pageNumberVisible_ = true;
  bool shopExplainVisible_ = false;
  int popularity_ = 0, fee_ = 0, upkeep_ = 0;
  int thumbnailImgId_ = -1;  // Without one, the building itself is drawn.
  int stockNum_ = 0;
  bool stockVisible_ = false;
  std::array<Button, 2> buttons_;

  int staffImgId_ = -1, pointFrame_ = 0;
  bool staffVisible_ = false;

  int level_ = 0, courseLength_ = 0, capacity_ = 0;

  int goodsStockNum_ = 0, goodsStockAdd_ = 0;
  bool goodsOutOfStock_ = false;
  List<GoodsCell> cells_;
  int itemNum_ = 0;

  Ref<Parts_SpecialsSub> parts_Specials_;
  Ref<Parts_LevelGaugeSub> parts_LevelGauge_;
  Ref<Parts_BonusInfoSub> parts_BonusInfo_;

 private:
  // The one size of the captions of the page's figures.
  Ref<OneSize> captionSize_ = New<OneSize>();

  Element Body();
  Element Portrait();
  Element FeeRow();
  Element UpkeepRow();
  Element StockRows();
  Element ParadeRows();
  Element Shelves();
  Element BottomButton(const Button& button, Key::ID key, int dx);
  Element DownMark();
  Element PlusMark(Plus figure);
};

}  // namespace merrow
