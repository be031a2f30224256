#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/ScreenRegistry.h"
#include "ui/layout/ElementNode.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

// What one frame drew of the windows on screen.
struct DrawnWindows {
  std::vector<RectangleF> frames;  // Each window's frame, in window pixels.
  bool shrunk = false;             // Whether anything was drawn smaller than the view's own scale.
};

DrawnWindows DrawOneFrame(Player& player) {
  std::vector<DrawnBox> pictures;
  std::set<const Image*> framePictures;
  DrawnWindows drawn;
  drawnBoxObserver = [&](const DrawnBox& box) {
    drawn.shrunk |= GameView::GetInstance().IsWindowMode();
    if (box.kind == DrawnBox::Kind::Picture) pictures.push_back(box);
    // The system forms draw their windows by hand, and tell each one's frame.
    if (box.kind == DrawnBox::Kind::Frame) drawn.frames.push_back(box.box);
  };
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
    if (node.bounds && node.FramePicture()) framePictures.insert(node.FramePicture());
  };
  const ScopeGuard stopWatching([] {
    drawnBoxObserver = nullptr;
    ElementNode::drawObserver_ = nullptr;
  });
  player.Frames(1);

  // A frame is its picture, whole or in the pieces of a nine-slice, less what a clip cuts away.
  std::map<const Image*, RectangleF> frames;
  for (const DrawnBox& box : pictures) {
    if (!framePictures.contains(box.image.Get())) continue;
    RectangleF shown = box.box;
    if (box.clip) {
      shown = {std::max(shown.left, box.clip->left), std::max(shown.top, box.clip->top),
               std::min(shown.right, box.clip->right), std::min(shown.bottom, box.clip->bottom)};
    }
    if (shown.Width() <= 0 || shown.Height() <= 0) continue;
    const auto [at, first] = frames.try_emplace(box.image.Get(), shown);
    if (first) continue;
    RectangleF& frame = at->second;
    frame = {std::min(frame.left, shown.left), std::min(frame.top, shown.top), std::max(frame.right, shown.right),
             std::max(frame.bottom, shown.bottom)};
  }
  for (const auto& [picture, frame] : frames) drawn.frames.push_back(frame);
  return drawn;
}

struct Sized {
  PixelSize size;
  bool keepsScale;  // Every window there is drawn at the view's own scale.
};

void PrintTo(const Sized& sized, std::ostream* out) { *out << sized.size.width << "x" << sized.size.height; }

class WindowsInsideTheViewTest : public testing::TestWithParam<Sized> {
 protected:
  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"}, .size = GetParam().size}};
};

// Every window that a screen opens stands whole inside the view, with room between its frame and each side: one as wide
// as a narrow view, or wider, shrinks until it fits. Where the view has the room, none shrinks.
TEST_P(WindowsInsideTheViewTest, EveryWindowStandsWholeInsideTheView) {
  // The least room, in logical pixels, between a frame and a side of the view.
  constexpr float kLeastRoom = 2;
  // The windows that strangers saw cut, or meeting the sides, in a narrow view, the full-width ones of the rankings,
  // and the windows of the online forms, which draw their own: each must be found and measured.
  const std::set<std::string> mustShow{"NewAttraction", "Get",         "ResearchEvent", "Mail",        "Dialog",
                                       "Aggregate",     "TodaysInfo",  "CompanyInfo",   "HighScore",   "RankingList",
                                       "FriendList",    "FriendAbout", "Migration",     "RankForm",    "MatchForm",
                                       "SpForm"};
  const std::set<std::string> kCentredPages{"RankForm", "MatchForm", "SpForm", "Migration", "FriendList", "FriendAbout"};
  // How far, in logical pixels, such a page's window may stand from the middle: its window need not fill the page.
  constexpr float kLeastCentring = 20;
  const PixelSize size = GetParam().size;
  const auto width = static_cast<float>(size.width), height = static_cast<float>(size.height);
  player_.NewPark();
  GrowSamplePark(8);
  const float scale = width / static_cast<float>(GameView::GetInstance().GetGameWidth());
  constexpr float kRounding = 0.5f;
  std::set<std::string> measured;
  for (const ScreenEntry& screen : ScreenRegistry::All()) {
    const std::string name = screen.name.ToUtf8();
    player_.Open(screen.name);
    player_.Frames(40);
    const DrawnWindows drawn = DrawOneFrame(player_);
    if (!drawn.frames.empty()) measured.insert(name);
    const float room = kLeastRoom * scale - kRounding;
    for (const RectangleF& frame : drawn.frames) {
      EXPECT_GE(frame.left, room) << name << "'s window is cut at the left, or meets it";
      EXPECT_LE(frame.right, width - room) << name << "'s window is cut at the right, or meets it";
      EXPECT_GE(frame.top, -kRounding) << name << "'s window is cut at the top";
      EXPECT_LE(frame.bottom, height + kRounding) << name << "'s window is cut at the foot";
    }
    // The online forms lay their page out in the middle of the view, clear of the park's status bar on a tall one.
    if (kCentredPages.contains(name) && !drawn.frames.empty()) {
      const RectangleF& frame = drawn.frames.front();
      EXPECT_NEAR((frame.top + frame.bottom) / 2, height / 2, kLeastCentring * scale) << name << " is not centred";
      EXPECT_NEAR((frame.left + frame.right) / 2, width / 2, kLeastCentring * scale) << name << " is not centred";
    }
    if (GetParam().keepsScale) {
      EXPECT_FALSE(drawn.shrunk) << name << " is drawn smaller than the view";
    }
    player_.CloseAll();
    ASSERT_EQ(player_.TopFormName(), "GameForm") << name;
  }
  for (const std::string& name : mustShow) EXPECT_TRUE(measured.contains(name)) << name << " showed no window";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowsInsideTheViewTest,
                         testing::Values(Sized{{480, 800}, false}, Sized{{500, 800}, false}, Sized{{640, 800}, false},
                                         Sized{{640, 960}, false}, Sized{{720, 1280}, false},
                                         Sized{{1280, 800}, true}),
                         [](const auto& info) {
                           return std::to_string(info.param.size.width) + "x" + std::to_string(info.param.size.height);
                         });

}  // namespace
}  // namespace merrow
