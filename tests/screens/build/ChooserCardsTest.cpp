#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "R/Com.h"
#include "R/Num.h"
#include "R/Window.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/state/Res.h"
#include "park/tables/ChipData.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "playtest/Player.h"
#include "screens/build/SubFormBuildingObjSub.h"
#include "screens/park/GameForm.h"
#include "support/TempPlayerFolder.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

using velmo::DrawnBox;
using velmo::drawnBoxObserver;

// In the cell's pixels: the chosen card's gold frame, four rings of its art drawn at 84 %, and a pixel clear inside it.
constexpr float kInsideTheFrame = 4 * 0.84f + 1;
// A price keeps a margin of the card's face inside the frame that reads as one: "18,000円" ran up to the frame.
constexpr float kPriceInsideTheFrame = 4 * 0.84f + 3;
// In the cell's pixels: the least room between a mark and the plate that its card's picture stands on, so that the two
// read apart at a glance.
constexpr float kClearOfThePlate = 1.5f;

bool Meet(const RectangleF& a, const RectangleF& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RectangleF Grown(const RectangleF& box, float by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

std::string Describe(const RectangleF& box) {
  return std::to_string(box.left) + "," + std::to_string(box.top) + "-" + std::to_string(box.right) + "," +
         std::to_string(box.bottom);
}

class ChooserCardsTest : public testing::TestWithParam<const char*> {
 protected:
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = GetParam()}}};
};

// In the chooser that a path's Place button opens, each card's price, at the most it can cost once all but one of its
// pieces stand, and its count of pieces held stay inside the card's frame, the count with a pixel to spare and the
// price with a clear margin, and a clear gap away from the plate that its picture stands on; the picture stays on its
// plate. In both languages, either way up.
TEST_P(ChooserCardsTest, PricesAndCountsStandClearOfThePicturesInsideTheFrames) {
  player.NewPark();
  const ChipGroupData& group = Data::ChipGroup[Data::Chip[Rows::Chip::kSandstonePath].ChipGroupId()];
  ASSERT_GT(group.chipIds.Length(), 8) << "one page of cards";
  for (const int chipId : group.chipIds) {
    FacilityData& facility = *Data::Chip[chipId].GetFacilityData();
    const int most = std::max(1, std::accumulate(facility.rankStocks.begin(), facility.rankStocks.end(),
                                                 facility.initStock));
    facility.Find(false);
    facility.Stock = most;
    facility.BuildNum = most - 1;
  }

  Seb& cards = *R::Window::ObjWindowBg();
  const String card = cards.GetImage(cards.GetSprite(0, 0).TexId())->GetFullName();
  const String plate = Res::GetImage(R::Window::IMG_OBJ_THUMB_PLATE)->GetFullName();
  std::vector<String> figures, prices;
  for (const ImgId image : {R::Num::IMG_NUM_8X10_B, R::Num::IMG_NUM_8X10_R, R::Num::IMG_NUM_5X7_O})
    figures.push_back(Res::GetImage(image)->GetFullName());
  for (const ImgId image : {R::Num::IMG_NUM_8X10_B, R::Num::IMG_NUM_8X10_R})
    prices.push_back(Res::GetImage(image)->GetFullName());
  const String newMark = Res::GetImage(R::Com::IMG_NEW)->GetFullName();
  std::vector<String> thumbnails;
  for (const int chipId : group.chipIds) {
    const ChipData& chip = Data::Chip[chipId];
    thumbnails.push_back(Res::GetResManager(Pack{chip.res})->img[chip.imgId]->GetFullName());
  }

  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    SCOPED_TRACE(std::to_string(size.width));
    player.Resize(size);
    const auto& lot = GameForm::GetInstance().GetWorld().GetMap().Lot();
    GameForm::GetInstance().Push(New<SubFormBuildingObjSub>(group.id, Location(lot.Left() + 20, lot.Top() + 20)));
    player.Frames(25);
    const float perCell = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    // Less what the scaling of the card and the figures leaves in the last places.
    const float inset = kInsideTheFrame * perCell - 0.05f, priceInset = kPriceInsideTheFrame * perCell - 0.05f;
    const float clearance = kClearOfThePlate * perCell;
    int figuresSeen = 0;
    // A column at a time, until every card has been in view.
    for (int column = 0; column <= group.chipIds.Length() / 2; ++column) {
      std::vector<RectangleF> cardsDrawn, platesDrawn, marks, picturesDrawn;
      std::vector<bool> isPrice;  // For each mark.
      drawnBoxObserver = [&](const DrawnBox& drawn) {
        if (drawn.kind != DrawnBox::Kind::Picture) return;
        const RectangleF shown = drawn.clip ? RectangleF{std::max(drawn.box.left, drawn.clip->left),
                                                         std::max(drawn.box.top, drawn.clip->top),
                                                         std::min(drawn.box.right, drawn.clip->right),
                                                         std::min(drawn.box.bottom, drawn.clip->bottom)}
                                            : drawn.box;
        if (drawn.name == card) {
          cardsDrawn.push_back(drawn.box);
        } else if (drawn.name == plate) {
          platesDrawn.push_back(drawn.box);
        } else if (drawn.name == newMark || std::ranges::find(figures, drawn.name) != figures.end()) {
          marks.push_back(drawn.box);
          isPrice.push_back(std::ranges::find(prices, drawn.name) != prices.end());
        } else if (std::ranges::find(thumbnails, drawn.name) != thumbnails.end() && shown.right > shown.left &&
                   shown.bottom > shown.top) {
          picturesDrawn.push_back(shown);
        }
      };
      const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
      player.Frames(1);
      drawnBoxObserver = nullptr;
      ASSERT_FALSE(cardsDrawn.empty());
      for (size_t i = 0; i < marks.size(); ++i) {
        const RectangleF& mark = marks[i];
        const float across = isPrice[i] ? priceInset : inset;
        const bool insideACard = std::ranges::any_of(cardsDrawn, [&](const RectangleF& on) {
          return mark.left >= on.left + across && mark.right <= on.right - across && mark.top >= on.top + inset &&
                 mark.bottom <= on.bottom - inset;
        });
        const bool onAPicture = std::ranges::any_of(
            platesDrawn, [&](const RectangleF& under) { return Meet(Grown(mark, clearance), under); });
        // Cards cut at the ends of the list hold marks cut with them.
        const bool inView = std::ranges::any_of(cardsDrawn, [&](const RectangleF& on) { return Meet(mark, on); });
        if (!inView) continue;
        ++figuresSeen;
        EXPECT_TRUE(insideACard) << Describe(mark) << " runs into or past its card's frame";
        EXPECT_FALSE(onAPicture) << Describe(mark) << " stands on or against a picture's plate";
      }
      for (const RectangleF& picture : picturesDrawn) {
        // The plate's clip lies on whole pixels of the window.
        const bool onAPlate = std::ranges::any_of(platesDrawn, [&](const RectangleF& under) {
          return picture.left >= under.left - 1 && picture.right <= under.right + 1 && picture.top >= under.top - 1 &&
                 picture.bottom <= under.bottom + 1;
        });
        EXPECT_TRUE(onAPlate) << Describe(picture) << " leaves its plate";
      }
      player.Key("right");
      player.Key("right");
    }
    EXPECT_GT(figuresSeen, 2 * group.chipIds.Length()) << "a price and a count on every card";
    player.Key("escape");
    player.Frames(10);
  }
}

// The marks that a card of the facility chooser draws, as boxes in window pixels: the NEW mark, the count of pieces held
// and the price, each the box round all the pictures that draw it.
struct CardMarks {
  RectangleF card;
  std::optional<RectangleF> isNew, count, price;
};

RectangleF Around(const std::optional<RectangleF>& so_far, const RectangleF& box) {
  if (!so_far) return box;
  return {std::min(so_far->left, box.left), std::min(so_far->top, box.top), std::max(so_far->right, box.right),
          std::max(so_far->bottom, box.bottom)};
}

// Watches the cards of the next frame: every card that is drawn, with the marks drawn on it.
class CardWatch {
 public:
  CardWatch() {
    Seb& cards = *R::Window::ObjWindowBg();
    card_ = cards.GetImage(cards.GetSprite(0, 0).TexId())->GetFullName();
    newMark_ = Res::GetImage(R::Com::IMG_NEW)->GetFullName();
    count_ = Res::GetImage(R::Num::IMG_NUM_5X7_O)->GetFullName();
    for (const ImgId image : {R::Num::IMG_NUM_8X10_B, R::Num::IMG_NUM_8X10_R})
      prices_.push_back(Res::GetImage(image)->GetFullName());
  }

  std::vector<CardMarks> Next(Player& player) const {
    std::vector<CardMarks> cards;
    std::vector<std::pair<const String*, RectangleF>> marks;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture) return;
      if (drawn.name == card_) {
        cards.push_back({drawn.box});
      } else if (drawn.name == newMark_) {
        marks.emplace_back(&newMark_, drawn.box);
      } else if (drawn.name == count_) {
        marks.emplace_back(&count_, drawn.box);
      } else if (std::ranges::find(prices_, drawn.name) != prices_.end()) {
        marks.emplace_back(&prices_[0], drawn.box);
      }
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player.Frames(1);
    for (const auto& [kind, box] : marks) {
      const auto on = std::ranges::find_if(cards, [&](const CardMarks& c) {
        const float x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
        return x >= c.card.left && x < c.card.right && y >= c.card.top && y < c.card.bottom;
      });
      if (on == cards.end()) continue;
      std::optional<RectangleF>& slot = kind == &newMark_ ? on->isNew : kind == &count_ ? on->count : on->price;
      slot = Around(slot, box);
    }
    return cards;
  }

 private:
  String card_, newMark_, count_;
  std::vector<String> prices_;
};

// Two boxes touch when they meet or lie side by side with no pixel between them.
bool Touch(const RectangleF& a, const RectangleF& b) {
  constexpr float kGap = 1;
  return a.left < b.right + kGap && b.left < a.right + kGap && a.top < b.bottom + kGap && b.top < a.bottom + kGap;
}

// The facility chooser that a path's Place button opens, with every facility of the group found and new, and all the
// pieces that it can ever have held and none placed, so that each card shows all of its marks at their widest.
class ChooserMarksTest : public ChooserCardsTest {
 protected:
  static const ChipGroupData& Group() {
    return Data::ChipGroup[Data::Chip[Rows::Chip::kSandstonePath].ChipGroupId()];
  }

  void MarkEveryFacilityNewAndHeld() {
    for (const int chipId : Group().chipIds) {
      FacilityData& facility = *Data::Chip[chipId].GetFacilityData();
      facility.Find(true);
      facility.Stock = std::max(1, std::accumulate(facility.rankStocks.begin(), facility.rankStocks.end(),
                                                   facility.initStock));
      facility.BuildNum = 0;
    }
  }

  void OpenTheChooser(PixelSize size) {
    player.Resize(size);
    const auto& lot = GameForm::GetInstance().GetWorld().GetMap().Lot();
    GameForm::GetInstance().Push(New<SubFormBuildingObjSub>(Group().id, Location(lot.Left() + 20, lot.Top() + 20)));
  }
};

// On every card the NEW mark, the count of pieces held and the price keep a pixel apart, in both languages, either way
// up, with the widest count that a card can show.
TEST_P(ChooserMarksTest, TheNewMarkTheCountAndThePriceOfACardNeverTouch) {
  player.NewPark();
  MarkEveryFacilityNewAndHeld();
  const CardWatch watch;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    SCOPED_TRACE(std::to_string(size.width));
    OpenTheChooser(size);
    player.Frames(25);
    int seen = 0;
    for (int column = 0; column <= Group().chipIds.Length() / 2; ++column) {
      // The NEW mark blinks: look on a frame where it shows.
      std::vector<CardMarks> cards;
      for (int frame = 0; frame < 40; ++frame) {
        cards = watch.Next(player);
        if (std::ranges::any_of(cards, [](const CardMarks& c) { return c.isNew.has_value(); })) break;
      }
      for (const CardMarks& card : cards) {
        if (!card.isNew || !card.count) continue;
        ++seen;
        EXPECT_FALSE(Touch(*card.isNew, *card.count))
            << "NEW " << Describe(*card.isNew) << " touches the count " << Describe(*card.count);
        if (!card.price) continue;
        EXPECT_FALSE(Touch(*card.isNew, *card.price)) << "NEW " << Describe(*card.isNew) << " touches the price";
        EXPECT_FALSE(Touch(*card.count, *card.price)) << "the count " << Describe(*card.count) << " touches the price";
      }
      player.Key("right");
      player.Key("right");
    }
    EXPECT_GE(seen, Group().chipIds.Length()) << "a NEW mark and a count on every card";
    player.Key("escape");
    player.Frames(10);
  }
}

// A card whose facility is new shows its NEW mark from the chooser's first frame on, for the first half of every blink.
TEST_P(ChooserMarksTest, ANewCardShowsItsMarkFromTheFirstFrame) {
  player.NewPark();
  MarkEveryFacilityNewAndHeld();
  const CardWatch watch;
  OpenTheChooser({1280, 800});
  constexpr int kShownFrames = 20;
  for (int frame = 0; frame < kShownFrames; ++frame) {
    const std::vector<CardMarks> cards = watch.Next(player);
    if (cards.empty()) continue;  // Before the chooser draws its cards.
    for (const CardMarks& card : cards) EXPECT_TRUE(card.isNew) << "frame " << frame << ": a card without NEW";
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ChooserMarksTest, testing::Values("en", "ja"),
                         [](const auto& info) { return info.param == std::string("en") ? "English" : "Japanese"; });

INSTANTIATE_TEST_SUITE_P(Languages, ChooserCardsTest, testing::Values("en", "ja"),
                         [](const auto& info) { return info.param == std::string("en") ? "English" : "Japanese"; });

}  // namespace
}  // namespace merrow
