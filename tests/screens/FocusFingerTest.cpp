/*
 * Opens three grid screens in a running game, walks the focus with arrow keys and checks the boxes
 * drawn in a single frame after each key. An observer collects the card pieces and the finger;
 * Cards joins the pieces into whole cards, and FocusMiddle tells which card holds the focus. The
 * finger is then tested against the other cards. The observer is a global hook, so it is set for
 * just the frame being measured and cleared before the collected boxes go out of scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "R/FormEditor.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"
#include "framework/text/Language.h"
#include "park/state/Res.h"
#include "playtest/Player.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubFormEx.h"
#include "ui/surfaces/GameView.h"
#include "support/Overlap.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

using velmo::DrawnBox;
using velmo::drawnBoxObserver;

std::string Describe(const RectangleF& box) {
  // The casts drop fractions, so an edge at 10.9 reads as 10 and a slight overlap may look like
  // mere touching in the message.
  return std::to_string(static_cast<int>(box.left)) + "," + std::to_string(static_cast<int>(box.top)) + "-" +
         std::to_string(static_cast<int>(box.right)) + "," + std::to_string(static_cast<int>(box.bottom));
}

// The cards of a grid as drawn, each the box round the pieces that touch one another: a card framed of nine pieces is
// one card, and cards with room between them stay apart.
std::vector<RectangleF> Cards(std::vector<RectangleF> pieces) {
  std::vector<RectangleF> cards;
  while (!pieces.empty()) {
    RectangleF card = pieces.back();
    pieces.pop_back();
    // Passes repeat until one adds nothing, because a grown card can reach pieces it missed
    // before. From 0-10, a pass over 20-30 and then 10-20 skips the first and takes the second;
    // the card is now 0-20, and the next pass takes 20-30.
    for (bool grew = true; grew;) {
      grew = false;
      for (auto piece = pieces.begin(); piece != pieces.end();) {
        if (Apart(card, *piece) > 0) {
          ++piece;
          continue;
        }
        card = {std::min(card.left, piece->left), std::min(card.top, piece->top), std::max(card.right, piece->right),
                std::max(card.bottom, piece->bottom)};
        piece = pieces.erase(piece);
        grew = true;
      }
    }
    cards.push_back(card);
  }
  return cards;
}

// Where the focus stands, in the window's pixels: the middle of the rectangle that the top screen's focus holds.
std::optional<std::pair<float, float>> FocusMiddle(PixelSize window) {
  const Ref<SubFormEx> top = As<SubFormEx>(FormManagerBase::TryGetInstance()->GetTopForm());
  if (!top || !top->keyFocus_->rectFocus_) return std::nullopt;
  const editor::Rect& focus = top->keyFocus_->rectFocus_->bounds;
  // The width's ratio serves both axes. With a game width of 320 in a 1280 pixel window it is 4,
  // so a focus at x 10, 20 wide, has its middle at 80.
  const float perUnit = static_cast<float>(window.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
  return std::pair{(static_cast<float>(focus.x) + static_cast<float>(focus.width) / 2) * perUnit,
                   (static_cast<float>(focus.y) + static_cast<float>(focus.height) / 2) * perUnit};
}

struct GridScreen {
  const char* what;
  std::function<void(Player&)> open;
  // Full names of the images whose drawn boxes count as pieces of a card.
  std::vector<String> cardPictures;
  // Pressed in order without reopening the screen, so each key starts from where the last one left
  // the focus.
  std::vector<const char*> keys;
};

class FocusFingerTest : public testing::TestWithParam<const char*> {
 protected:
  // Declared before the player, which reads its path when constructed and is destroyed first.
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = GetParam()}}};
};

// Walked by the arrow keys, the finger that marks the focused card in a grid covers no other card: in the stall
// chooser of a path, the Build list and the Menu, in both languages, either way up.
TEST_P(FocusFingerTest, TheFingerCoversNoCardButItsOwn) {
  player.NewPark();
  const auto name = [](const Ref<Image>& image) { return image->GetFullName(); };
  Seb& chooserCards = *R::Window::ObjWindowBg();
  const GridScreen screens[] = {
      {"the stall chooser", [](Player& p) { p.Open(u"BuildingObj"); },
       {chooserCards.GetImage(chooserCards.GetSprite(0, 0).TexId())->GetFullName()},
       {"right", "right", "down", "left", "left", "right"}},
      {"the Build list", [](Player& p) { p.Open(u"Building"); },
       {name(R::Window::ImgNineSlice06())},
       {"down", "right", "down", "left", "right"}},
      {"the Menu", [](Player& p) { p.Tap(Language::LT(u"メニュー")); },
       {name(R::Icon::ImgMenuIconButton()), name(R::Window::ImgNineSlice21())},
       {"right", "right", "down", "left", "down", "right"}},
  };
  const String finger = name(Res::GetImage(R::FormEditor::IMG_FINGER));

  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    player.Resize(size);
    for (const GridScreen& screen : screens) {
      SCOPED_TRACE(std::string(screen.what) + " at " + std::to_string(size.width));
      player.CloseAll();
      screen.open(player);
      player.Frames(20);
      int cardsPointedAt = 0;
      for (const char* key : screen.keys) {
        SCOPED_TRACE(key);
        player.Key(key);
        player.Frames(3);
        std::vector<RectangleF> pieces;
        std::optional<RectangleF> hand;
        drawnBoxObserver = [&](const DrawnBox& drawn) {
          const std::optional<RectangleF> shown = ShownBox(drawn);
          if (!shown) return;
          if (drawn.name == finger) {
            hand = shown;
          } else if (std::ranges::find(screen.cardPictures, drawn.name) != screen.cardPictures.end()) {
            pieces.push_back(*shown);
          }
        };
        // Clears the observer even if the frame throws, since it refers to locals of this pass.
        const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
        player.Frames(1);
        drawnBoxObserver = nullptr;
        const auto middle = FocusMiddle(size);
        // Such a key is skipped and not counted; the minimum after the loop keeps the test from
        // passing with nothing compared.
        if (!hand || !middle) continue;
        const std::vector<RectangleF> cards = Cards(pieces);
        const auto focused = std::ranges::find_if(cards, [&](const RectangleF& card) {
          // Right and bottom edges are excluded, so a point on an edge shared by two cards belongs
          // to one of them.
          return card.left <= middle->first && middle->first < card.right && card.top <= middle->second &&
                 middle->second < card.bottom;
        });
        // The focus may stand on a tab above the grid.
        if (focused == cards.end()) continue;
        ++cardsPointedAt;
        for (const RectangleF& card : cards) {
          // Compares addresses, which works because the iterator points into this same vector.
          if (&card == &*focused) continue;
          EXPECT_FALSE(Overlap(*hand, card)) << "the finger at " << Describe(*hand) << " covers the card at "
                                              << Describe(card) << ", beside the focused one at "
                                              << Describe(*focused);
        }
      }
      // Two keys may go uncounted: six keys need four hits, the Build list's five need three.
      EXPECT_GE(cardsPointedAt, static_cast<int>(screen.keys.size()) - 2) << "the finger pointed at a card too seldom";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, FocusFingerTest, testing::Values("en", "ja"),
                         [](const auto& info) { return info.param == std::string("en") ? "English" : "Japanese"; });

}  // namespace
}  // namespace merrow
