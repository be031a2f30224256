#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Image.h"
#include "framework/text/WideKana.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/SnsPost.h"
#include "playtest/Player.h"
#include "screens/feed/SubFormSNSWishSub.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

// A button or panel that a screen stands on or near an edge of the view.
struct EdgePiece {
  const char* what;
  std::function<void(Player&)> open;
  const char16_t* picture;  // The start of its picture's name.
};

// The feed shows its promote button while the posts that came since the last look fill the promotion gauge.
void OpenFeedWithNewPosts(Player& player) {
  SnsPost::snsPosts_.Clear();
  SnsData& post = Data::Sns[0];
  post.state_ = SnsData::STATE_COMPLETED;
  post.new_ = true;
  post.SerialNumber = 1;
  SnsPost::AddPost(SnsData::Type::Notice, 2);
  S::Int(SAVEI_PROMOTION_GAUGE) = 0;
  FormManager::GetInstance().Push(New<SubFormSNSWishSub>(SubFormSNSWish::Tab::Timeline));
}

void OpenByName(Player& player, const char16_t* screen) { player.Open(String(screen), 0); }

// The part of a drawn picture, drawn unmirrored, that shows: its pixels that are not clear, in window pixels.
RectangleF Shown(const DrawnBox& drawn) {
  const Image& picture = *drawn.image;
  const float left = std::min(drawn.source.left, drawn.source.right),
              top = std::min(drawn.source.top, drawn.source.bottom);
  const float right = std::max(drawn.source.left, drawn.source.right);
  const float bottom = std::max(drawn.source.top, drawn.source.bottom);
  int first = INT_MAX, last = INT_MIN, upper = INT_MAX, lower = INT_MIN;
  for (int y = ToInt(top); y < ToInt(bottom); ++y) {
    for (int x = ToInt(left); x < ToInt(right); ++x) {
      if (static_cast<unsigned>(picture.GetARGBPixel(x, y)) >> 24 == 0) continue;
      first = std::min(first, x), last = std::max(last, x + 1), upper = std::min(upper, y),
      lower = std::max(lower, y + 1);
    }
  }
  if (first > last) return {};
  const float perX = drawn.box.Width() / (right - left), perY = drawn.box.Height() / (bottom - top);
  return {drawn.box.left + (static_cast<float>(first) - left) * perX,
          drawn.box.top + (static_cast<float>(upper) - top) * perY,
          drawn.box.left + (static_cast<float>(last) - left) * perX,
          drawn.box.top + (static_cast<float>(lower) - top) * perY};
}

const EdgePiece kPieces[] = {
    {"the feed's promote button", OpenFeedWithNewPosts, u"menu_button_00"},
    {"the menu's promote button", [](Player& player) { OpenByName(player, u"Menu"); }, u"menu_button_00"},
    {"the menu's site button", [](Player& player) { OpenByName(player, u"Menu"); }, u"site_button"},
};

struct View {
  const char* language;
  PixelSize size;
};

void PrintTo(const View& view, std::ostream* out) {
  *out << view.language << " " << view.size.width << "x" << view.size.height;
}

class EdgeButtonsInsideTheWindowTest : public testing::TestWithParam<View> {
 protected:
  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = GetParam().language}, .size = GetParam().size}};
};

// Each button that stands along the view's edge is drawn whole inside the window, its rim and what it holds with it,
// standing or lying on its side and in either language: the feed's promote button stood a pixel past the foot of a
// standing window, which cut its rim and its ticket count away.
TEST_P(EdgeButtonsInsideTheWindowTest, EachStandsWholeInsideTheWindow) {
  constexpr int kMostFrames = 200;
  constexpr float kRounding = 0.5f;
  const float width = static_cast<float>(GetParam().size.width), height = static_cast<float>(GetParam().size.height);
  player_.NewPark();
  const float room = -kRounding;
  for (const EdgePiece& piece : kPieces) {
    SCOPED_TRACE(piece.what);
    piece.open(player_);
    std::vector<RectangleF> drawn;
    drawnBoxObserver = [&](const DrawnBox& box) {
      if (box.kind == DrawnBox::Kind::Picture && box.name.StartsWith(String(piece.picture)))
        drawn.push_back(Shown(box));
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    // A button that fades in is measured once it is whole.
    for (int frame = 0; frame < kMostFrames && drawn.empty(); ++frame) player_.Frames(1);
    drawnBoxObserver = nullptr;
    ASSERT_FALSE(drawn.empty()) << "not drawn over " << player_.TopFormName();
    for (const RectangleF& box : drawn) {
      SCOPED_TRACE(std::to_string(box.left) + "," + std::to_string(box.top) + "," + std::to_string(box.right) + "," +
                   std::to_string(box.bottom));
      EXPECT_GE(box.left, room) << "cut at the left";
      EXPECT_GE(box.top, room) << "cut at the top";
      EXPECT_LE(box.right, width - room) << "cut at the right";
      EXPECT_LE(box.bottom, height - room) << "cut at the foot";
    }
    player_.CloseAll();
    player_.Frames(20);
  }
}

// The title's site key shows its globe left of its caption: the caption stands clear of the globe and of the key's
// right rim, by a pixel of the game at least. サイト, widened to the whole width of a key, met the globe and the rim.
TEST_P(EdgeButtonsInsideTheWindowTest, TheSiteKeysCaptionStandsClearOfItsGlobeAndRim) {
  constexpr float kLeastGap = 1;  // In the game's pixels.
  player_.WaitForForm("Title");
  player_.Frames(30);
  const float scale =
      static_cast<float>(GetParam().size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
  const String caption = LT(u"ｻｲﾄ");
  std::vector<DrawnBox> pictures;
  std::optional<RectangleF> words;
  drawnBoxObserver = [&](const DrawnBox& box) {
    if (box.kind == DrawnBox::Kind::Picture && box.image) pictures.push_back(box);
    if (box.kind == DrawnBox::Kind::Text && (box.name == caption || box.name == WidenKana(caption))) words = box.box;
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  player_.Frames(1);
  drawnBoxObserver = nullptr;
  ASSERT_TRUE(words);
  // The key is the picture that the caption stands on, and its globe the picture on the key left of the caption.
  const auto holds = [](const RectangleF& outer, const RectangleF& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
  };
  const auto key = std::ranges::find_if(pictures, [&](const DrawnBox& box) { return holds(box.box, *words); });
  ASSERT_NE(key, pictures.end());
  const auto globe = std::ranges::find_if(pictures, [&](const DrawnBox& box) {
    const float middleX = (box.box.left + box.box.right) / 2, middleY = (box.box.top + box.box.bottom) / 2;
    return &box != &*key && key->box.left < middleX && middleX < words->left && key->box.top < middleY &&
           middleY < key->box.bottom;
  });
  ASSERT_NE(globe, pictures.end());
  const RectangleF face = Shown(*key), mascot = Shown(*globe);
  EXPECT_GE(words->left - mascot.right, kLeastGap * scale) << "the caption meets the globe";
  EXPECT_GE(face.right - words->right, kLeastGap * scale) << "the caption meets the key's rim";
}

INSTANTIATE_TEST_SUITE_P(Views, EdgeButtonsInsideTheWindowTest,
                         testing::Values(View{"ja", {720, 1280}}, View{"en", {720, 1280}}, View{"ja", {1280, 800}},
                                         View{"en", {1280, 800}}),
                         [](const auto& info) {
                           return std::string(info.param.language) + "_" + std::to_string(info.param.size.width) + "x" +
                                  std::to_string(info.param.size.height);
                         });

}  // namespace
}  // namespace merrow
