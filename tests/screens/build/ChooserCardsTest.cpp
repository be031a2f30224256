#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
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

bool Meet(const RectangleF& a, const RectangleF& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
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
// pieces stand, and its count of pieces held stay inside the card's frame with a pixel to spare, and clear of the
// plate that its picture stands on; the picture stays on its plate. In both languages, either way up.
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
  std::vector<String> figures;
  for (const ImgId image : {R::Num::IMG_NUM_8X10_B, R::Num::IMG_NUM_8X10_R, R::Num::IMG_NUM_5X7_O})
    figures.push_back(Res::GetImage(image)->GetFullName());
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
    const float inset = kInsideTheFrame * perCell - 0.05f;
    int figuresSeen = 0;
    // A column at a time, until every card has been in view.
    for (int column = 0; column <= group.chipIds.Length() / 2; ++column) {
      std::vector<RectangleF> cardsDrawn, platesDrawn, marks, picturesDrawn;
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
        } else if (std::ranges::find(thumbnails, drawn.name) != thumbnails.end() && shown.right > shown.left &&
                   shown.bottom > shown.top) {
          picturesDrawn.push_back(shown);
        }
      };
      const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
      player.Frames(1);
      drawnBoxObserver = nullptr;
      ASSERT_FALSE(cardsDrawn.empty());
      for (const RectangleF& mark : marks) {
        const bool insideACard = std::ranges::any_of(cardsDrawn, [&](const RectangleF& on) {
          return mark.left >= on.left + inset && mark.right <= on.right - inset && mark.top >= on.top + inset &&
                 mark.bottom <= on.bottom - inset;
        });
        const bool onAPicture = std::ranges::any_of(platesDrawn, [&](const RectangleF& under) { return Meet(mark, under); });
        // Cards cut at the ends of the list hold marks cut with them.
        const bool inView = std::ranges::any_of(cardsDrawn, [&](const RectangleF& on) { return Meet(mark, on); });
        if (!inView) continue;
        ++figuresSeen;
        EXPECT_TRUE(insideACard) << Describe(mark) << " runs into or past its card's frame";
        EXPECT_FALSE(onAPicture) << Describe(mark) << " stands on a picture's plate";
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

INSTANTIATE_TEST_SUITE_P(Languages, ChooserCardsTest, testing::Values("en", "ja"),
                         [](const auto& info) { return info.param == std::string("en") ? "English" : "Japanese"; });

}  // namespace
}  // namespace merrow
