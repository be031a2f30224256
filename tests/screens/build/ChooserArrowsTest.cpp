#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "R/FormEditor.h"
#include "R/Window.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "screens/build/SubFormBuildingObjSub.h"
#include "screens/park/GameForm.h"
#include "support/Overlap.h"
#include "support/TempPlayerFolder.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

using velmo::DrawnBox;
using velmo::drawnBoxObserver;

// In view pixels: the least space between an arrowhead and the cards beside it, so that it reads as the list's own
// control and not as a mark on a card or on the map.
constexpr float kClearOfTheCards = 1;

std::string Describe(const RectangleF& box) {
  return std::to_string(box.left) + "," + std::to_string(box.top) + "-" + std::to_string(box.right) + "," +
         std::to_string(box.bottom);
}

String PictureOf(Seb& sheet) { return sheet.GetImage(sheet.GetSprite(0, 0).TexId())->GetFullName(); }

struct Drawn {
  std::vector<RectangleF> cards, arrows;
  // For each arrow, the solid fills drawn before it in the frame that hold its head whole.
  std::vector<std::vector<RectangleF>> platesUnder;
};

// Where the view's scale leaves a side a hair past another that it meets.
constexpr float kRounding = 0.01F;

// How far the inner rectangle keeps inside the outer one at its nearest side; negative where it runs out.
float Inset(const RectangleF& outer, const RectangleF& inner) {
  return std::min(
      {inner.left - outer.left, inner.top - outer.top, outer.right - inner.right, outer.bottom - inner.bottom});
}

bool Holds(const RectangleF& outer, const RectangleF& inner) { return Inset(outer, inner) >= -kRounding; }

Drawn DrawFrame(Player& player) {
  const String card = PictureOf(*R::Window::ObjWindowBg()), arrow = PictureOf(*R::FormEditor::ArwYoko());
  Drawn drawn;
  std::vector<RectangleF> fills;
  drawnBoxObserver = [&](const DrawnBox& box) {
    if (box.kind == DrawnBox::Kind::Fill && box.showsUnder == 0) fills.push_back(box.box);
    if (box.kind != DrawnBox::Kind::Picture) return;
    // A card at an end of the list shows only what its clip lets through.
    const RectangleF shown =
        box.clip ? RectangleF{std::max(box.box.left, box.clip->left), std::max(box.box.top, box.clip->top),
                              std::min(box.box.right, box.clip->right), std::min(box.box.bottom, box.clip->bottom)}
                 : box.box;
    if (box.name == card && shown.right > shown.left) drawn.cards.push_back(shown);
    if (box.name == arrow) {
      drawn.arrows.push_back(ShownBox(box).value_or(box.box));
      auto& under = drawn.platesUnder.emplace_back();
      std::ranges::copy_if(fills, std::back_inserter(under),
                           [&](const RectangleF& fill) { return Holds(fill, drawn.arrows.back()); });
    }
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  player.Frames(1);
  return drawn;
}

// The chooser that a path's Place button opens holds more kinds than one page shows, and its scroll arrows stand beside
// the cards, outside the list: in every frame of their sway, on a wide window and on tall ones, each arrowhead keeps a
// clear gap from every card and lies whole inside the window. They stood over the last column's edge.
TEST(ChooserArrowsTest, TheScrollArrowsStandClearOfTheCardsAndInsideTheWindow) {
  constexpr int kSwayFrames = 16;  // Both of an arrow's looks, twice.
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path()}}};
  player.NewPark();
  const ChipGroupData& group = Data::ChipGroup[Data::Chip[Rows::Chip::kSandstonePath].ChipGroupId()];
  ASSERT_GT(group.chipIds.Length(), 8) << "one page of cards";
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}, PixelSize{500, 800}}) {
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
    player.Resize(size);
    const auto& lot = GameForm::GetInstance().GetWorld().GetMap().Lot();
    GameForm::GetInstance().Push(New<SubFormBuildingObjSub>(group.id, Location(lot.Left() + 20, lot.Top() + 20)));
    player.Frames(25);
    const float unit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    const RectangleF window{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    // At the first page only the right arrow shows; clicked until the list has scrolled to its end, only the left.
    RectangleF rightArrow{};
    for (const std::string end : {"first page", "last page"}) {
      if (end == "last page") {
        for (int column = 0; column < group.chipIds.Length() / 2; ++column) {
          player.Tap((rightArrow.left + rightArrow.right) / 2, (rightArrow.top + rightArrow.bottom) / 2);
          player.Frames(10);
        }
      }
      int arrowsSeen = 0;
      for (int frame = 0; frame < kSwayFrames; ++frame) {
        const Drawn drawn = DrawFrame(player);
        ASSERT_FALSE(drawn.cards.empty()) << where;
        const float middle = (drawn.cards.front().left + drawn.cards.back().right) / 2;
        for (const RectangleF& arrow : drawn.arrows) {
          ++arrowsSeen;
          EXPECT_EQ(arrow.left > middle, end == "first page")
              << where << ", " << end << ": the arrow on the wrong side";
          if (end == "first page") rightArrow = arrow;
          const std::string what = where + ", " + end + ": the arrow at " + Describe(arrow);
          EXPECT_TRUE(arrow.left >= window.left && arrow.right <= window.right) << what << " runs past the window";
          for (const RectangleF& card : drawn.cards) {
            EXPECT_GE(Apart(arrow, card), kClearOfTheCards * unit) << what << " against the card at " << Describe(card);
          }
        }
      }
      EXPECT_GT(arrowsSeen, 0) << where << ", " << end << ": no arrow";
    }
    player.Key("escape");
    player.Frames(10);
  }
}

// Beside the cards, an arrowhead stood on the map itself: over the gate, or over a stall, it read as a mark on them
// rather than as the chooser's own control. Each stands on a solid plate of its own, drawn before it, in every frame of
// its sway, at both ends of the list, on wide and tall windows. As on a wide window, the plate's face, inside its rim
// of a pixel of the view, leaves a row and a column round the head, and the rim keeps a column clear of the cards and
// of the window's side. On a window standing up, the plate lay against the cards and the window's side, and the head
// against the plate's rim.
TEST(ChooserArrowsTest, EachScrollArrowStandsOnAPlateOfItsOwn) {
  constexpr int kSwayFrames = 16;
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path()}}};
  player.NewPark();
  const ChipGroupData& group = Data::ChipGroup[Data::Chip[Rows::Chip::kSandstonePath].ChipGroupId()];
  // In view pixels, from the plate's face, which the fill of its rim holds.
  constexpr float kRoundTheHead = 1, kRimAndGap = 2;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}, PixelSize{600, 1024}, PixelSize{500, 800}}) {
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
    player.Resize(size);
    const auto& lot = GameForm::GetInstance().GetWorld().GetMap().Lot();
    GameForm::GetInstance().Push(New<SubFormBuildingObjSub>(group.id, Location(lot.Left() + 20, lot.Top() + 20)));
    player.Frames(25);
    const float unit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    const RectangleF window{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    int arrowsSeen = 0;
    RectangleF rightArrow{};
    for (const std::string end : {"first page", "last page"}) {
      if (end == "last page") {
        for (int column = 0; column < group.chipIds.Length() / 2; ++column) {
          player.Tap((rightArrow.left + rightArrow.right) / 2, (rightArrow.top + rightArrow.bottom) / 2);
          player.Frames(10);
        }
      }
      for (int frame = 0; frame < kSwayFrames; ++frame) {
        const Drawn drawn = DrawFrame(player);
        for (std::size_t i = 0; i < drawn.arrows.size(); ++i) {
          ++arrowsSeen;
          if (end == "first page") rightArrow = drawn.arrows[i];
          const std::string what = where + ", " + end + ": the arrowhead at " + Describe(drawn.arrows[i]);
          // The least of the fills under it is its own; a larger one, such as the screen's, lies under the cards too.
          const auto plate = std::ranges::min_element(
              drawn.platesUnder[i], {}, [](const RectangleF& fill) { return fill.Width() * fill.Height(); });
          ASSERT_NE(plate, drawn.platesUnder[i].end()) << what << " stands on no plate";
          EXPECT_GE(Inset(*plate, drawn.arrows[i]), kRoundTheHead * unit - kRounding)
              << what << " lies against the rim of its plate " << Describe(*plate);
          EXPECT_GE(Inset(window, *plate), kRimAndGap * unit - kRounding)
              << what << ": its plate " << Describe(*plate) << " runs to the window's side";
          for (const RectangleF& card : drawn.cards) {
            EXPECT_GE(Apart(*plate, card), kRimAndGap * unit - kRounding)
                << what << ": its plate " << Describe(*plate) << " lies against the card at " << Describe(card);
          }
        }
      }
    }
    EXPECT_GT(arrowsSeen, 0) << where << ": no arrow";
    player.Key("escape");
    player.Frames(10);
  }
}

}  // namespace
}  // namespace merrow
