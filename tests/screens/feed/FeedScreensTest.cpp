#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "R/Com.h"
#include "R/FormEditor.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "Rows.h"
#include "framework/app/Canvas.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Image.h"
#include "park/rules/Timeline.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/tables/CharaData.h"
#include "park/util/Define.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/SnsPost.h"
#include "park/tables/WishData.h"
#include "park/tables/WishTextData.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "screens/feed/Parts_SNSPhotoSub.h"
#include "screens/feed/SubFormNewReviewerPopupSub.h"
#include "screens/feed/SubFormReviewerInfoSub.h"
#include "screens/feed/SubFormSNSPhotoPopupSub.h"
#include "screens/feed/SubFormSNSSub.h"
#include "screens/feed/SubFormSNSWishSub.h"
#include "screens/hud/SubFormToastSub.h"
#include "support/ButtonTouch.h"
#include "support/Contrast.h"
#include "support/Overlap.h"
#include "support/ScopedConfig.h"
#include "support/ScreenFixture.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/SoftLabel.h"

namespace merrow {
namespace {

using Tab = SubFormSNSWish::Tab;

// Ends a reviewer's visit from within an update, as the park does, so that the pop-ups queue up in their order.
class VisitEnd : public MyFormBase {
 public:
  explicit VisitEnd(SnsData* review) : MyFormBase(AppData::FORMID_SUB), review_(review) {}

  bool Update() override {
    if (!review_) return Pop();
    std::exchange(review_, nullptr)->PostReview({});
    return true;
  }

 private:
  SnsData* review_;
};

// A reviewer's channel that lets the test read its detail view.
class ChannelProbe : public SubFormReviewerInfoSub {
 public:
  using SubFormReviewerInfoSub::SubFormReviewerInfoSub;
  const String& PhotoText() const { return photoText_; }
  bool IsDetailShown() const { return detailVisible_; }
};

// The review test, with the number of its rows.
class ReviewTestProbe : public SubFormSNSSub {
 public:
  int Rows() const { return rows_.Count(); }
};

// A photo panel whose photo the test can read.
class PhotoProbe : public Parts_SNSPhotoSub {
 public:
  const ReviewPhoto& Photo() const { return photo_; }
};

// The feed, with the ids of its tabs and lists.
class WishFeedProbe : public SubFormSNSWishSub {
 public:
  using SubFormSNSWishSub::SubFormSNSWishSub;
  using SubFormSNSWish::kListUids;
  using SubFormSNSWish::kTabUids;
};

class FeedScreensTest : public ScreenFixture {
 protected:
  FeedScreensTest() { SnsPost::snsPosts_.Clear(); }

  template <class Screen, class... Args>
  Ref<Screen> Open(Args... args) {
    const Ref<Screen> screen = New<Screen>(args...);
    FormManager::GetInstance().Push(screen);
    AwaitScreen();
    return screen;
  }

  void TapMiddle() {
    player_.Tap(HeadlessWindow::kDefaultSize.width / 2, HeadlessWindow::kDefaultSize.height / 2);
    AwaitScreen();
  }

  template <class Row>
  static Row& Completed(Row& row, int serialNumber) {
    row.state_ = Row::STATE_COMPLETED;
    row.new_ = true;
    row.SerialNumber = serialNumber;
    return row;
  }

  static AppData& Park() { return AppData::GetInstance(); }
};

TEST_F(FeedScreensTest, NewPostsFillThePromotionGaugeOnce) {
  Completed(Data::Sns[0], 1);
  Completed(Data::Wish[0], 2);
  SnsPost::AddPost(SnsData::Type::Notice, 1);
  const List<TimelineEntry> entries = ListTimeline();
  ASSERT_EQ(entries.Count(), 3);
  EXPECT_EQ(entries[0]->type_, SnsData::Type::Notice);
  EXPECT_EQ(entries[2].get(), &Data::Sns[0]);

  S::Int(SAVEI_PROMOTION_GAUGE) = 50;
  S::Int(SAVEI_PROMOTION_TICKET) = 0;
  Open<SubFormSNSWishSub>(Tab::Wish);
  Press("escape");
  EXPECT_EQ(Park().GetPromotionGauge(), 50);
  EXPECT_EQ(GetTimelineNewCount(), 3);

  const auto feed = Open<SubFormSNSWishSub>(Tab::Wish);
  for (const String& tab : List<String>{u"Posts", u"Wishes", u"Posts"}) {
    Tap(tab);
    player_.Frames(200);
    EXPECT_EQ(Park().GetPromotionGauge(), 6);
    EXPECT_EQ(Park().GetPromotionTicketsStock(), 1);
  }
  Press("escape");
  EXPECT_TRUE(feed->IsFinished());
  EXPECT_EQ(GetTimelineNewCount(), 0);
}

TEST_F(FeedScreensTest, LastVisitPostsAPhotoThatTheChannelShows) {
  const List<SnsData*> reviews = ListReviewsOf(0);
  for (SnsData* review : reviews) review->state_ = SnsData::STATE_COMPLETED;
  SnsData& last = *reviews.First();
  last.state_ = SnsData::STATE_FOUND;
  last.Experience = last.requiredExp;
  CharaData& reviewer = Data::Chara[Data::Reviewer[0].charaId];
  reviewer.Find();
  Open<VisitEnd>(&last);

  player_.WaitForForm("SNSPhotoPopup");
  TapMiddle();
  EXPECT_TRUE(IsOnTop("SNSPhotoPopup"));
  player_.WaitUntil("the photo", [&] { return player_.Sees(u"A photo was posted!"); });
  TapMiddle();
  EXPECT_TRUE(IsOnTop("ReviewerComplete"));
  player_.Settle();

  Data::Menu[MenuData::ID_SNSCHANNEL].Find();
  Open<SubFormSNSWishSub>(Tab::Channel);
  Tap(reviewer.name);
  ASSERT_TRUE(IsOnTop("ReviewerInfo"));
  Tap(last.GetTargetName(false));
  EXPECT_TRUE(player_.Sees(u"Posted"));
  Press("right");
  Press("right");
  EXPECT_FALSE(player_.Sees(last.GetTargetName(false)));
  Press("escape");
  EXPECT_FALSE(player_.Sees(u"Posted"));
  EXPECT_TRUE(IsOnTop("ReviewerInfo") && last.PhotoNew);
  Press("escape");
  EXPECT_TRUE(IsOnTop("SNSWish"));
  EXPECT_FALSE(last.PhotoNew || reviewer.new_);
}

TEST_F(FeedScreensTest, AReviewerComesToTheParkAndPostsThePhoto) {
  constexpr int kMostSeconds = 600;
  GrowSamplePark();
  player_.Settle();
  // One more visit completes the easiest review of the first reviewer, on a ride that the park has.
  const List<SnsData*> reviews = ListReviewsOf(0);
  SnsData& review = **std::ranges::min_element(reviews, {}, [](const SnsData* each) { return each->requiredExp; });
  Data::Chara[Data::Reviewer[0].charaId].Find();
  ASSERT_TRUE(review.CanReview());
  review.Experience = review.requiredExp - 1;

  review.Notice();
  for (int second = 0; second < kMostSeconds && !review.IsCompleted(); ++second) {
    if (!Park().IsTopFormGame()) player_.Settle();
    player_.Frames(30);
  }
  ASSERT_TRUE(review.IsCompleted()) << player_.Describe();
  player_.WaitForForm("SNSPhotoPopup");
  player_.WaitUntil("the photo", [&] { return player_.Sees(u"A photo was posted!"); });
  EXPECT_TRUE(review.PhotoNew);
}

TEST_F(FeedScreensTest, EachPostedPhotoShowsOnlyItsOwnWords) {
  const List<SnsData*> reviews = ListReviewsOf(0);
  ASSERT_GE(reviews.Count(), 2);
  SnsData& worded = Completed(*reviews[0], 1);
  SnsData& wordless = Completed(*reviews[1], 2);
  wordless.commentId = -1;
  ASSERT_NE(Data::WishText.Find(worded.commentId), nullptr);
  const auto channel = Open<ChannelProbe>(List<int>{0}, 0);

  Tap(worded.GetTargetName(false));
  ASSERT_TRUE(channel->IsDetailShown());
  EXPECT_FALSE(channel->PhotoText().IsNullOrEmpty());
  TouchButtonOf(Key::ID::_6);  // The next photo's arrow.
  AwaitScreen();
  EXPECT_TRUE(player_.Sees(wordless.GetTargetName(false)));
  EXPECT_TRUE(channel->PhotoText().IsEmpty());
  TouchButtonOf(Key::ID::_7);
  AwaitScreen();
  EXPECT_FALSE(channel->PhotoText().IsNullOrEmpty());
}

TEST_F(FeedScreensTest, ARestartedPhotoHoldsNoBalloonOfAnEarlierOne) {
  const auto goodsOf = [](GoodsCategory category) {
    return Require(Data::Goods.FindFirst([&](const GoodsData& goods) { return goods.category == category; })).id;
  };
  SnsData balloon = Data::Sns[0], cap = Data::Sns[0];
  balloon.targetType = cap.targetType = ReviewType::Goods;
  balloon.targetId = goodsOf(GoodsCategory::Balloon);
  cap.targetId = goodsOf(GoodsCategory::Hat);
  balloon.state_ = cap.state_ = SnsData::STATE_COMPLETED;

  const auto panel = New<PhotoProbe>();
  panel->Start(balloon, Parts_SNSPhotoSub::Mode::ReviewerInfo);
  ASSERT_EQ(panel->Photo().goodsFrame_, 1);
  panel->Start(cap, Parts_SNSPhotoSub::Mode::ReviewerInfo, /*restartOk=*/true);
  EXPECT_EQ(panel->Photo().goodsFrame_, 0);
  EXPECT_EQ(panel->Photo().goodsImgId_, Data::Goods[cap.targetId].imgId);
}

TEST_F(FeedScreensTest, TheReviewTestListsEveryReviewWhenSwitched) {
  // Two open reviews, at the end of the table.
  for (SnsData& review : Data::Sns) review.state_ = SnsData::STATE_COMPLETED;
  const int count = Data::Sns.Length();
  for (const int id : {count - 2, count - 1}) Data::Sns[id].state_ = SnsData::STATE_FOUND;
  const ScopedConfig config;
  Config::DEBUG = true;  // The switch is for developers.
  const auto screen = Open<ReviewTestProbe>();
  ASSERT_EQ(screen->Rows(), 2);

  Tap(u"Switch");
  ASSERT_EQ(screen->Rows(), count);
  for (int row = 1; row < count; ++row) {
    player_.Key("down");
    player_.Frames(3);
  }
  AwaitScreen();
  Tap(u"Switch");
  EXPECT_EQ(screen->Rows(), 2);
  Press("escape");
  EXPECT_TRUE(screen->IsFinished());
}

TEST_F(FeedScreensTest, AParkWithThreeStarsIsAskedForARating) {
  // Skipping the story counted the third star as reached, and the question as asked.
  Data::Event[Rows::Event::kRateThePark].NewGame();
  S::SetTime(15 * AppData::kSecondsPerHour);
  player_.WaitForForm("ReviewConfirmation");
  AwaitScreen();
  Tap(u"Rate It");
  EXPECT_FALSE(IsOnTop("ReviewConfirmation"));
}

TEST_F(FeedScreensTest, WishOpensByMouseOrKeysButALockedTabDoesNot) {
  Data::Menu[MenuData::ID_SNSCHANNEL].state_ = MenuData::STATE_LOCKED;
  Data::Wish[0].state_ = WishData::STATE_RELEASED;
  Open<SubFormSNSWishSub>(Tab::Wish);
  Press("2");
  Tap(Data::Chara[Data::Wish[0].charaId].Name());
  EXPECT_TRUE(IsOnTop("WishInfo"));
  Press("escape");
  for (const char* key : {"down", "down", "enter"}) Press(key);
  EXPECT_TRUE(IsOnTop("WishInfo"));
}

// What one frame draws: the place and colour of each element, and whether it fills its box.
struct DrawnBox {
  editor::Rect box;
  bool fills;
  int color;
};

TEST_F(FeedScreensTest, PanelsAndPostsDrawTheirWhiteBoxes) {
  const auto drawnBy = [this](const Ref<FormBase>& screen) {
    player_.CloseAll();
    FormManager::GetInstance().Push(screen);
    player_.Frames(80);
    std::vector<DrawnBox> drawn;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
      if (node.bounds) drawn.push_back({*node.bounds, node.FillsRectangle(), node.color.At(kNoRow)});
    };
    player_.Frames(1);
    ElementNode::drawObserver_ = nullptr;
    return drawn;
  };
  // A box keeps its colours to itself; a frame has one colour.
  const auto has = [](const std::vector<DrawnBox>& drawn, int width, int height, bool fills) {
    return std::ranges::any_of(drawn, [&](const DrawnBox& d) {
      return d.box.width == width && d.box.height == height && d.fills == fills && (fills || d.color == kWhite);
    });
  };

  // The pop-ups' white panels stop a pixel short of the window's inside, so that its right outline shows.
  EXPECT_TRUE(has(drawnBy(New<SubFormNewReviewerPopupSub>(0)), 206, 75, true)) << "the new reviewer's panel";
  SnsData& review = Completed(*ListReviewsOf(0)[0], 1);
  EXPECT_TRUE(has(drawnBy(New<SubFormSNSPhotoPopupSub>(review.id)), 206, 61, true)) << "the posted photo's panel";

  // A guest's post of a wish is framed in white; a reviewer's post is not.
  const WishTextData& text = Data::WishText[0];
  SnsPost::AddPost(SnsData::Type::WishText, text.id);
  EXPECT_TRUE(has(drawnBy(New<SubFormSNSWishSub>(Tab::Timeline)), 214, 53, false)) << "the wish post's frame";
  SnsPost::snsPosts_.Clear();
  SnsPost::AddPost(SnsData::Type::Normal, review.id);
  EXPECT_FALSE(has(drawnBy(New<SubFormSNSWishSub>(Tab::Timeline)), 214, 53, false)) << "a review's post";
}

// The guest who stands at a post's right end stands whole beside the posts' scroll bar, in every pose that a post
// gives its poster: the clip that keeps the figure off the bar cuts nothing of it at its right.
TEST_F(FeedScreensTest, PostersStandWholeBesideTheScrollBar) {
  // A review's poster reaches the row's foot; a guest's is cut at its picture's face.
  constexpr int kPosterClipWidth = 35, kPosterClipHeight = 46, kFramedPosterClipHeight = 41;
  const float scale = static_cast<float>(HeadlessWindow::kDefaultSize.width) /
                      static_cast<float>(GameView::GetInstance().GetGameWidth());
  const auto isPosterClip = [&](const RectangleF& clip) {
    const float height = (clip.bottom - clip.top) / scale;
    return std::abs((clip.right - clip.left) / scale - kPosterClipWidth) < 1 &&
           (std::abs(height - kPosterClipHeight) < 1 || std::abs(height - kFramedPosterClipHeight) < 1);
  };
  std::vector<int> poses;
  for (const WishTextData& text : Data::WishText) {
    if (std::ranges::find(poses, text.sebId) != poses.end()) continue;
    poses.push_back(text.sebId);
    SnsPost::snsPosts_.Clear();
    SnsPost::AddPost(SnsData::Type::WishText, text.id);
    player_.CloseAll();
    Open<SubFormSNSWishSub>(Tab::Timeline);
    int posters = 0;
    velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
      if (!drawn.clip || !isPosterClip(*drawn.clip)) return;
      const std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      ++posters;
      EXPECT_LE(shown->right, drawn.clip->right + 0.5F)
          << "pose " << text.sebId << ": the figure reaches " << (shown->right - drawn.clip->right) / scale
          << " pixels past the scroll bar's edge";
    };
    const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
    player_.Frames(1);
    EXPECT_GT(posters, 0) << "pose " << text.sebId;
  }
}

// A guest's post shows the facility in a framed picture at the row's right end, and its poster stands in that picture:
// the clip that cuts the figure lies on the picture's face, inside its frame, so that no part of the portrait sticks
// out past the frame, into the scroll bar or down to the foot of the list. A post about no facility keeps the frame,
// with its poster alone in it: the bare portrait used to end on the row's divider, as if cut off by it.
TEST_F(FeedScreensTest, PostersStandInsideTheirPostsPictures) {
  constexpr int kFaceWidth = 56, kFaceHeight = 41;
  constexpr int kFacility = 0;  // The first facility, as a guest's post names the one it is about.
  const auto guest = std::ranges::find_if(Data::Chara, &CharaData::CanBeFan);
  ASSERT_NE(guest, Data::Chara.end());
  const auto aboutNoFacility =
      std::ranges::find_if(Data::WishText, [](const WishTextData& text) { return text.facilityId < 0; });
  ASSERT_NE(aboutNoFacility, Data::WishText.end());
  for (const bool aboutAFacility : {true, false}) {
    SCOPED_TRACE(aboutAFacility ? "a post about a facility" : "a post about no facility");
    player_.CloseAll();
    SnsPost::snsPosts_.Clear();
    if (aboutAFacility) {
      SnsPost::AddPost(SnsData::Type::WishText, Data::WishText[0].id, {guest->id, kFacility});
    } else {
      SnsPost::AddPost(SnsData::Type::WishText, aboutNoFacility->id, {guest->id});
    }
    Open<SubFormSNSWishSub>(Tab::Timeline);

    std::optional<editor::Rect> face, poster;
    // The poster's figure is the one child of the rows drawn from the people's pack whatever the row.
    const auto holdsAFigure = [](const ElementNode& node) {
      return std::ranges::any_of(node.children, [](const Element& child) {
        const Bound<Pack>& pack = child.Node().pack;
        return !pack.IsVariable() && pack.At(kNoRow) == Pack::CHARA;
      });
    };
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
      if (!node.bounds) return;
      if (node.bounds->width == kFaceWidth && node.bounds->height == kFaceHeight) face = node.bounds;
      if (holdsAFigure(node)) poster = node.bounds;
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    player_.Frames(1);
    ASSERT_TRUE(face && poster);
    EXPECT_TRUE(poster->x >= face->x && poster->y >= face->y && poster->x + poster->width <= face->x + face->width &&
                poster->y + poster->height <= face->y + face->height)
        << "the poster's clip (" << poster->x << ", " << poster->y << ") " << poster->width << " x " << poster->height
        << " on a face of (" << face->x << ", " << face->y << ") " << face->width << " x " << face->height;
  }
}

// New posts bring up a toast over the feed that closes by itself two seconds later. From the first frame that the feed
// shows its way out, "Back" stays on the right soft key while the toast stands, and one click on it, or Escape, closes
// the toast and the feed together.
TEST_F(FeedScreensTest, BackShowsAndClosesTheFeedWhileItsToastStands) {
  constexpr int kMostFrames = 90;
  for (const bool byMouse : {true, false}) {
    const std::string how = byMouse ? "a click on Back" : "Escape";
    player_.CloseAll();
    SnsPost::AddPost(SnsData::Type::Notice, 1);
    FormManager::GetInstance().Push(New<SubFormSNSWishSub>(Tab::Timeline));
    const String& shown = Canvas::GetInstance().GetSoftLabelR();
    const String back = SoftLabel::Text(SOFT::MODORU);
    bool backShown = false;
    for (int frame = 0; frame < kMostFrames && !IsOnTop("Toast"); ++frame) {
      player_.Frames(1);
      backShown |= shown == back;
      if (backShown) {
        EXPECT_EQ(shown.ToUtf8(), back.ToUtf8()) << how << ": lost at frame " << frame;
      }
    }
    ASSERT_TRUE(IsOnTop("Toast")) << how << ": no toast for the new post";
    player_.Frames(1);
    EXPECT_EQ(shown.ToUtf8(), back.ToUtf8()) << how << ": no way out while the toast stands";
    if (byMouse) {
      player_.Tap(u"Back");
    } else {
      player_.Key("escape");
    }
    AwaitScreen();
    EXPECT_FALSE(IsOnTop("Toast")) << how;
    EXPECT_FALSE(IsOnTop("SNSWish")) << how << ": the feed stays open";
  }
}

// Grows `into` to hold `box` too: a nine-slice strip is drawn in pieces, and a text of several lines line by line.
void Spread(std::optional<RectangleF>& into, const RectangleF& box) {
  into = into ? RectangleF{std::min(into->left, box.left), std::min(into->top, box.top),
                           std::max(into->right, box.right), std::max(into->bottom, box.bottom)}
              : box;
}

// The toast that counts the new posts covers no word of the feed under it, neither the window's title nor its tabs
// nor a post, nor the money or Back, and stands whole on the screen with its text inside it, in either language and
// at every shape of window; and the NEW badge of the posts' tab stands clear of the tab's icon.
TEST(FeedToastTest, NeitherTheToastNorTheTabsBadgeHidesWhatItSpeaksOf) {
  for (const char* language : {"en", "ja"}) {
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    const String strip = R::Window::ImgNineSlice08()->GetFullName();
    for (const PixelSize size :
         {PixelSize{1280, 800}, PixelSize{852, 532}, PixelSize{720, 1280}, PixelSize{500, 800}}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width) + "x" + std::to_string(size.height));
      player.Resize(size);
      player.CloseAll();
      SnsPost::snsPosts_.Clear();
      for (int post = 0; post < 3; ++post) SnsPost::AddPost(SnsData::Type::Notice, 1);
      FormManager::GetInstance().Push(New<SubFormSNSWishSub>(Tab::Timeline));
      for (int frame = 0; frame < 90 && player.TopFormName().find("Toast") == std::string::npos; ++frame)
        player.Frames(1);
      ASSERT_NE(player.TopFormName().find("Toast"), std::string::npos);
      player.Frames(SubFormToastSub::DEFAULT_FADE_SPAN);

      // The screen under the toast is drawn first, then the strip and its text, then the soft keys.
      const String message = DialogData::Get(DialogData::ToastPromotionPoint, 0, u"3");
      std::optional<RectangleF> stripBox;
      std::optional<RectangleF> toastText;
      std::vector<std::pair<String, RectangleF>> words;
      drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
        if (drawn.kind == velmo::DrawnBox::Kind::Picture && drawn.name == strip) {
          Spread(stripBox, drawn.box);
        }
        if (drawn.kind != velmo::DrawnBox::Kind::Text || drawn.name.IsNullOrEmpty()) return;
        if (stripBox && message.Contains(drawn.name)) {
          Spread(toastText, drawn.box);
          return;
        }
        // Only what its clip lets show: the status bar rolls its counters through a box.
        RectangleF shown = drawn.box;
        if (drawn.clip) {
          shown = {std::max(shown.left, drawn.clip->left), std::max(shown.top, drawn.clip->top),
                   std::min(shown.right, drawn.clip->right), std::min(shown.bottom, drawn.clip->bottom)};
        }
        if (shown.left < shown.right && shown.top < shown.bottom) words.emplace_back(drawn.name, shown);
      };
      const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
      player.Frames(1);
      drawnBoxObserver = nullptr;
      ASSERT_TRUE(stripBox && toastText);
      ASSERT_FALSE(words.empty());
      for (const auto& [text, box] : words) {
        EXPECT_FALSE(Overlap(*stripBox, box))
            << "the toast covers \"" << text.ToUtf8() << "\" at " << box.left << "," << box.top;
      }
      EXPECT_TRUE(stripBox->left >= 0 && stripBox->top >= 0 && stripBox->right <= static_cast<float>(size.width) &&
                  stripBox->bottom <= static_cast<float>(size.height))
          << "the toast runs off the screen";
      EXPECT_TRUE(toastText->left >= stripBox->left && toastText->right <= stripBox->right &&
                  toastText->top >= stripBox->top && toastText->bottom <= stripBox->bottom)
          << "the toast's text runs past its strip";

      for (const DrawnOverlap& overlap : player.Overlaps()) {
        EXPECT_NE(overlap.kind, DrawnOverlap::Kind::BadgeOverPicture) << overlap.ToString();
      }
    }
  }
}

// The wish tab sets its label where its icon's square ends, so the icon's picture keeps clear of its right edge.
TEST_F(FeedScreensTest, TheWishTabsIconStandsClearOfItsLabel) {
  constexpr int kLeastGap = 2, kLabelWidth = 42, kLabelHeight = 12;
  Open<SubFormSNSWishSub>(Tab::Timeline);
  std::optional<editor::Rect> icon;
  std::vector<editor::Rect> labels;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
    if (!node.bounds) return;
    if (node.pack.At(kNoRow) == Pack::ICON && node.image.At(kNoRow) == R::Icon::IMG_ICO16X16_WISH) icon = node.bounds;
    if (node.bounds->width == kLabelWidth && node.bounds->height == kLabelHeight) labels.push_back(*node.bounds);
  };
  player_.Frames(1);
  ElementNode::drawObserver_ = nullptr;
  ASSERT_TRUE(icon);
  const auto label = std::ranges::min_element(labels, {}, [&](const editor::Rect& text) {
    return text.x >= icon->x && text.y < icon->y + icon->height && icon->y < text.y + text.height ? text.x : INT_MAX;
  });
  ASSERT_NE(label, labels.end());

  const Image& picture = *R::Icon::ImgIco16x16Wish();
  int shownRight = 0;
  for (int y = 0; y < picture.GetHeight(); ++y) {
    for (int x = 0; x < picture.GetWidth(); ++x) {
      if (static_cast<unsigned>(picture.GetARGBPixel(x, y)) >> 24 != 0) shownRight = std::max(shownRight, x + 1);
    }
  }
  const int iconRight = icon->x + shownRight * icon->width / picture.GetWidth();
  EXPECT_GE(label->x - iconRight, kLeastGap) << "icon at " << icon->x << ", label at " << label->x;
}

// A NEW badge shows whole beside the key focus: on the Posts tab, over whose top edge it hangs, and on a post, in whose
// corner it sits, the breathing frame of the focus leaves the badge's pixels alone in every frame of a breath.
TEST_F(FeedScreensTest, TheKeyFocusFrameStaysOffTheNewBadges) {
  constexpr int kBreathFrames = 31;
  SnsPost::AddPost(SnsData::Type::WishText, Data::WishText[0].id);
  const auto feed = Open<WishFeedProbe>(Tab::Timeline);
  const Image* frame = Res::GetImage(ImgId{Pack::FORMEDITOR, R::FormEditor::IMG_EFFECT_KEY_SELECT}).Get();
  const auto isBadge = [](const ElementNode& node) {
    return node.pack.At(kNoRow) == R::Com::SEB_NEW.pack && node.sheet.At(kNoRow) == R::Com::SEB_NEW.index;
  };
  const auto cut = [](const velmo::DrawnBox& drawn) {
    RectangleF box = drawn.box;
    if (drawn.clip) {
      box = {std::max(box.left, drawn.clip->left), std::max(box.top, drawn.clip->top),
             std::min(box.right, drawn.clip->right), std::min(box.bottom, drawn.clip->bottom)};
    }
    return box;
  };
  const struct {
    const char* what;
    int uid;
    std::vector<const char*> keys;
  } focused[] = {
      {"the Posts tab", WishFeedProbe::kTabUids[Ordinal(Tab::Timeline)], {"down", "up", "up"}},
      {"the first post", WishFeedProbe::kListUids[Ordinal(Tab::Timeline)], {"down", "down"}},
  };
  for (const auto& [what, uid, keys] : focused) {
    SCOPED_TRACE(what);
    // The arrows show the focus, then move it.
    feed->keyFocus_->ResetFocus(uid);
    for (const char* key : keys) {
      if (feed->keyFocus_->GetFocusUId() != uid) Press(key);
    }
    ASSERT_EQ(feed->keyFocus_->GetFocusUId(), uid);

    std::vector<velmo::DrawnBox> sinceLastElement, frames;
    std::vector<RectangleF> badges;
    velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
      (drawn.image.Get() == frame ? frames : sinceLastElement).push_back(drawn);
    };
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
      if (isBadge(node)) {
        for (const velmo::DrawnBox& drawn : sinceLastElement) {
          if (const std::optional<RectangleF> shown = ShownBox(drawn)) badges.push_back(*shown);
        }
      }
      sinceLastElement.clear();
    };
    const ScopeGuard stopWatching([] {
      velmo::drawnBoxObserver = nullptr;
      ElementNode::drawObserver_ = nullptr;
    });
    int framesNearABadge = 0;
    for (int update = 0; update < kBreathFrames; ++update) {
      frames.clear();
      badges.clear();
      player_.Frames(1);
      ASSERT_FALSE(frames.empty()) << "the focus frame is drawn";
      ASSERT_FALSE(badges.empty()) << "the badges are drawn";
      for (const RectangleF& badge : badges) {
        const RectangleF around{badge.left - 8, badge.top - 8, badge.right + 8, badge.bottom + 8};
        bool near = false;
        for (const velmo::DrawnBox& piece : frames) {
          near = near || Overlap(cut(piece), around);
          EXPECT_FALSE(Overlap(cut(piece), badge))
              << "in update " << update << " the frame lights (" << cut(piece).left << ", " << cut(piece).top
              << ")-(" << cut(piece).right << ", " << cut(piece).bottom << ") over the badge at (" << badge.left
              << ", " << badge.top << ")";
        }
        framesNearABadge += near;
      }
    }
    EXPECT_GT(framesNearABadge, 0) << "the frame passes by a badge";
  }
}

// Where a picture drawn into `box` from `source` shows its pixel at a point of the screen; none outside the box.
std::optional<int> PixelUnder(const velmo::DrawnBox& drawn, float x, float y) {
  const RectangleF& box = drawn.box;
  if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return std::nullopt;
  const RectangleF& from = drawn.source;
  const float u = from.left + (x - box.left) * (from.right - from.left) / (box.right - box.left);
  const float v = from.top + (y - box.top) * (from.bottom - from.top) / (box.bottom - box.top);
  return drawn.image->GetARGBPixel(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
}

// The Posts tab's NEW badge, which bobs a pixel up now and then, sits wholly on the window's plain panel below the
// title bar, a pixel and more clear of the frame's line all round, and off the tab's label, in either language and
// either way up.
TEST(FeedTabBadgeTest, StandsOnThePanelClearOfTheFrameAndTheLabel) {
  constexpr int kBobFrames = 17;  // The badge's sheet holds each of its two places for eight.
  constexpr int kOpeningFrames = 24;
  constexpr float kTabHeight = 22;
  for (const char* language : {"en", "ja"}) {
    const TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    const Image* const badge = R::Com::ImgNew().Get();
    const Image* const window = R::Window::ImgNineSlice28().Get();
    SnsPost::snsPosts_.Clear();
    SnsPost::AddPost(SnsData::Type::WishText, Data::WishText[0].id);
    const String label = LT(Define::SNS_WISH_TAB_NAMES[Ordinal(Tab::Timeline)]);
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
      const std::string what = std::string(language) + " at " + std::to_string(size.width);
      player.Resize(size);
      FormManager::GetInstance().Push(New<SubFormSNSWishSub>(Tab::Timeline));
      player.Frames(kOpeningFrames);
      const float perUnit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
      int seen = 0;
      for (int frame = 0; frame < kBobFrames; ++frame) {
        std::vector<velmo::DrawnBox> panel;
        std::vector<RectangleF> badges, labels;
        velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
          if (drawn.kind == velmo::DrawnBox::Kind::Text && drawn.name == label) labels.push_back(drawn.box);
          if (drawn.kind != velmo::DrawnBox::Kind::Picture) return;
          if (drawn.image.Get() == window) panel.push_back(drawn);
          if (drawn.image.Get() == badge) badges.push_back(ShownBox(drawn).value_or(drawn.box));
        };
        const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
        player.Frames(1);
        velmo::drawnBoxObserver = nullptr;
        ASSERT_FALSE(panel.empty()) << what;
        ASSERT_FALSE(labels.empty()) << what << ": " << player.Describe();
        // The panel's own colour, at the middle of the window.
        const auto middle = std::ranges::max_element(panel, {}, [](const velmo::DrawnBox& d) {
          return (d.box.right - d.box.left) * (d.box.bottom - d.box.top);
        });
        const int body =
            PixelUnder(*middle, (middle->box.left + middle->box.right) / 2, (middle->box.top + middle->box.bottom) / 2)
                .value();
        // The tab's badge stands on the label's line or just above it; the posts' badges are further down.
        const RectangleF& line = labels.front();
        for (const RectangleF& shown : badges) {
          if (shown.bottom <= line.top - kTabHeight * perUnit || shown.top >= line.bottom) continue;
          ++seen;
          // The badge and a pixel round it, sampled at the middle of every screen pixel.
          const auto meetsFrame = [&]() -> std::optional<std::pair<float, float>> {
            for (float y = std::floor(shown.top - perUnit) + 0.5f; y < shown.bottom + perUnit; ++y) {
              for (float x = std::floor(shown.left - perUnit) + 0.5f; x < shown.right + perUnit; ++x) {
                for (const velmo::DrawnBox& piece : panel) {
                  const std::optional<int> under = PixelUnder(piece, x, y);
                  if (under && *under != body) return std::pair{x, y};
                }
              }
            }
            return std::nullopt;
          };
          if (const auto met = meetsFrame()) {
            ADD_FAILURE() << what << ", frame " << frame << ": the badge at " << shown.left << ", " << shown.top
                          << " meets the window's frame at " << met->first << ", " << met->second;
          }
          for (const RectangleF& text : labels) EXPECT_FALSE(Overlap(shown, text)) << what << ": the badge on the label";
        }
      }
      EXPECT_GT(seen, 0) << what << ": no badge on the Posts tab";
      player.CloseAll();
    }
  }
}

TEST_F(FeedScreensTest, ReviewersAreAnnouncedOneAtATime) {
  for (CharaData& chara : Data::Chara) chara.RequestNewCustomer = false;
  EXPECT_TRUE(Open<SubFormNewReviewerPopupSub>()->IsFinished());

  for (const int id : {0, 1}) Data::Chara[Data::Reviewer[id].charaId].RequestNewCustomer = true;
  Open<SubFormNewReviewerPopupSub>();
  EXPECT_FALSE(Data::Chara[Data::Reviewer[0].charaId].RequestNewCustomer);
  EXPECT_TRUE(Data::Chara[Data::Reviewer[1].charaId].RequestNewCustomer);
}

TEST_F(FeedScreensTest, ReviewTestKeepsOneRequestForAReviewer) {
  const List<SnsData*> reviews = ListReviewsOf(0);
  const auto screen = Open<SubFormSNSSub>();
  for (const int chosen : {0, 1}) screen->OnSelectedScrollList(reviews[chosen]->id);
  EXPECT_FALSE(reviews[0]->ReviewRequested);
  EXPECT_TRUE(reviews[1]->ReviewRequested);
}

// The frame round the chosen tab breathes in and out, and through a whole breath it stays off the tab's icon, which
// stands at the tab's top: drawn in closest, its top line ran across the top of the wishes' balloon.
TEST_F(FeedScreensTest, TheChosenTabsFrameLeavesItsIconWhole) {
  constexpr int kBreathFrames = 31;
  Data::Wish[0].state_ = WishData::STATE_RELEASED;
  Open<SubFormSNSWishSub>(Tab::Timeline);
  const String frame = R::FormEditor::ImgEffectKeySelect()->GetFullName();
  const List<String> icons{R::Icon::ImgIco16x16Timeline()->GetFullName(), R::Icon::ImgIco16x16Wish()->GetFullName(),
                           R::Icon::ImgIco16x16Channel()->GetFullName()};
  for (const String& tab : List<String>{u"Wishes", u"Posts"}) {
    SCOPED_TRACE(tab.ToUtf8());
    Tap(tab);
    std::vector<RectangleF> lines, pictures;
    drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
      const std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      if (drawn.name == frame) {
        // The frame is drawn in pieces, each cut to where it may show.
        RectangleF line = *shown;
        if (drawn.clip) {
          line = {std::max(line.left, drawn.clip->left), std::max(line.top, drawn.clip->top),
                  std::min(line.right, drawn.clip->right), std::min(line.bottom, drawn.clip->bottom)};
        }
        if (line.left < line.right && line.top < line.bottom) lines.push_back(line);
      }
      if (icons.Contains(drawn.name)) pictures.push_back(*shown);
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(kBreathFrames);
    drawnBoxObserver = nullptr;
    ASSERT_FALSE(lines.empty()) << "no frame round the chosen tab";
    ASSERT_FALSE(pictures.empty());
    for (const RectangleF& line : lines) {
      for (const RectangleF& icon : pictures) {
        ASSERT_FALSE(Overlap(line, icon))
            << "the frame's line from " << line.left << "," << line.top << " to " << line.right << "," << line.bottom
            << " crosses an icon from " << icon.left << "," << icon.top << " to " << icon.right << "," << icon.bottom;
      }
    }
  }
}

// With no wishes yet the page says so in a grey that reads on the panel's white: in the pale grey of a hint it read
// only by a hard look.
TEST_F(FeedScreensTest, TheEmptyWishPageSaysSoInAReadableGrey) {
  constexpr double kRunningText = 4.5;
  Open<SubFormSNSWishSub>(Tab::Wish);
  std::optional<int> color;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
    if (node.bounds && node.bounds->width == 200 && node.bounds->height == 30) color = node.color.At(kNoRow);
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  player_.Frames(1);
  ASSERT_TRUE(color) << "no words on the empty page";
  const Image& panel = *R::Window::ImgNineSlice28();
  const int paper = panel.GetARGBPixel(panel.GetWidth() / 2, panel.GetHeight() / 2);
  EXPECT_GE(ContrastRatio(*color, paper), kRunningText);
}

}  // namespace
}  // namespace merrow
