#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "R/Building.h"
#include "R/Chara.h"
#include "R/Charapart.h"
#include "R/Com.h"
#include "R/Effect.h"
#include "R/FormEditor.h"
#include "R/Game.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Argb.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/FigureObserver.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/services/WindowPanels.h"
#include "framework/text/Language.h"
#include "framework/text/TextLayout.h"
#include "park/components/BalloonComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/CustomerFlags.h"
#include "park/components/EffectComponent.h"
#include "park/components/FloatingTexts.h"
#include "park/components/MultilayerSpriteRendererComponent.h"
#include "park/components/PointIconComponent.h"
#include "park/components/QueueComponent.h"
#include "park/components/ScaleComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/SpriteRendererComponent.h"
#include "park/components/StockComponent.h"
#include "park/components/TaskComponent.h"
#include "park/state/AppData.h"
#include "park/state/HudBands.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/state/ScriptCodes.h"
#include "park/systems/ButtonSystem.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/PopupSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/tables/MailData.h"
#include "park/tables/MenuData.h"
#include "park/tables/RankData.h"
#include "park/tables/TalkData.h"
#include "park/tables/TipsData.h"
#include "park/tables/WishData.h"
#include "park/util/Define.h"
#include "park/util/Format.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/util/Script.h"
#include "park/world/Camera.h"
#include "park/world/ConstructionBase.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityManager.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/Time.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "screens/feed/SubFormReviewBar.h"
#include "screens/feed/SubFormReviewBarSub.h"
#include "screens/hud/NewRecordBadge.h"
#include "screens/hud/SubFormBottomBarSub.h"
#include "screens/hud/SubFormDialogSub.h"
#include "screens/hud/SubFormHeadLineSub.h"
#include "screens/hud/SubFormMenuSub.h"
#include "screens/hud/SubFormStatusBar.h"
#include "screens/hud/SubFormStatusBarSub.h"
#include "screens/hud/SubFormSubMenuSub.h"
#include "screens/hud/SubFormTalkSub.h"
#include "screens/hud/SubFormTimeBarSub.h"
#include "screens/hud/SubFormToastSub.h"
#include "screens/hud/TipRotation.h"
#include "screens/hud/WaitForm.h"
#include "screens/park/GameForm.h"
#include "screens/park/GameState.h"
#include "screens/park/PhoneButton.h"
#include "screens/title/SubFormOpeningCeremonySub.h"
#include "support/Contrast.h"
#include "support/Overlap.h"
#include "support/ScreenFixture.h"
#include "support/TempPlayerFolder.h"
#include "support/VisibleRect.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/FormUtil.h"
#include "ui/forms/UIFormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"
#include "ui/surfaces/GamePad.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

// Notices of three kinds, which stack: one with the same words as one shown waits until that one has gone.
const std::array<String, 3> kThreeNotices{u"A guest has a wish", u"A review was posted", u"A reviewer is on the way"};

// A point or a rectangle of the game view, in view units, on the map in map pixels as the camera shows it now.
PointF OnMap(int x, int y) {
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const float perUnit = 100.0f / static_cast<float>(camera.Scale());
  return {camera.Position().X + static_cast<float>(x) * perUnit, camera.Position().Y + static_cast<float>(y) * perUnit,
          0};
}
// The middle of the view, on the map in map pixels.
PointF ViewMiddle() {
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  return camera.Position() +
         PointF(static_cast<float>(camera.GetGameWidth()) / 2, static_cast<float>(camera.GetGameHeight()) / 2, 0);
}
// Moves the view so that its middle is the middle of the area, in map pixels.
void CentreViewOn(const RectangleF& area) {
  Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  camera.SetCameraPosition((area.left + area.right - static_cast<float>(camera.GetGameWidth())) / 2,
                           (area.top + area.bottom - static_cast<float>(camera.GetGameHeight())) / 2);
}
// A villager standing still at a point of the map, by default the middle of the view, drawn at once without fading in.
Ref<Entity> StandingGuest(const PointF& at = ViewMiddle()) {
  const Ref<Entity> guest = EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], at);
  guest->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
  TasksOf(*guest).AddWait(INT32_MAX);
  return guest;
}
RectangleF OnMap(const Rect& rect) {
  const PointF topLeft = OnMap(rect.Left(), rect.Top()), bottomRight = OnMap(rect.Right(), rect.Bottom());
  return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

// Each drawn area clear of each cover, all in map pixels.
void ExpectClear(const std::vector<RectangleF>& areas, const std::vector<RectangleF>& covers, const std::string& what) {
  for (const RectangleF& area : areas) {
    for (const RectangleF& cover : covers) {
      EXPECT_FALSE(Overlap(area, cover)) << what << ": (" << area.left << ", " << area.top << ")-(" << area.right
                                         << ", " << area.bottom << ") under (" << cover.left << ", " << cover.top
                                         << ")-(" << cover.right << ", " << cover.bottom << ")";
    }
  }
}

// A soft key's touch region, in the game's units: the keys' regions are in the pad's.
RectangleF SoftKeyArea(int id, const PixelSize& window) {
  const GamePad& pad = GamePad::GetInstance();
  const Ref<TouchComponent> key = pad.GetComponentId(id);
  if (!key) throw std::runtime_error("no soft key " + std::to_string(id));
  const float perUnit = pad.GetScaleRatio() / 100 * static_cast<float>(GameView::GetInstance().GetGameWidth()) /
                        static_cast<float>(window.width);
  return {static_cast<float>(key->x) * perUnit, static_cast<float>(key->y) * perUnit,
          static_cast<float>(key->x + key->width) * perUnit, static_cast<float>(key->y + key->height) * perUnit};
}

class HudScreensTest : public ScreenFixture {
 protected:
  static bool IsParkOnTop() { return AppData::GetInstance().IsTopFormGame(); }
  // The text drawn with these words in the last frame.
  Player::DrawnText Find(const String& caption) const {
    for (const auto& drawn : player_.Texts()) {
      if (drawn.text == caption) return drawn;
    }
    throw std::runtime_error("no " + caption.ToUtf8() + " on screen");
  }
  // A sale whose money would be drawn on the middle of each of these rectangles of the game view, in view units, is
  // drawn clear of them all.
  void ExpectSalesClearOf(const List<Rect>& pictures, const std::string& what) {
    constexpr int kSale = 200;
    List<Ref<Entity>> sales;
    for (const Rect& picture : pictures)
      sales.Add(EntityFactory::CreateMoneyEffect(OnMap(picture.Center().X, picture.Center().Y), kSale));
    player_.Frames(1);
    for (int i = 0; i < pictures.Count(); ++i) {
      const PointF middle = OnMap(pictures[i].Center().X, pictures[i].Center().Y);
      const std::optional<RectangleF> drawn = sales[i]->Require<EffectComponent>().DrawnArea();
      ASSERT_TRUE(drawn) << what;
      sales[i]->SetPosition(sales[i]->Position() + PointF(middle.X - (drawn->left + drawn->right) / 2,
                                                          middle.Y - (drawn->top + drawn->bottom) / 2, 0));
    }
    player_.Frames(1);
    EXPECT_GE(FloatingTexts::DrawnAreas().size(), pictures.Count()) << what;
    std::vector<RectangleF> covers;
    for (const Rect& picture : pictures) covers.push_back(OnMap(picture));
    ExpectClear(FloatingTexts::DrawnAreas(), covers, what);
    for (const Ref<Entity>& sale : sales) sale->Destroy();
    player_.Frames(1);
  }
  // Whether the chip's picture shows an opaque pixel anywhere in the area, tested a pixel at a time.
  static bool OnPicture(const ChipComponent& chip, const RectangleF& area) {
    for (float y = area.top; y < area.bottom; ++y) {
      for (float x = area.left; x < area.right; ++x) {
        if (chip.DepthOfPictureAt(PointF(x, y, 0))) return true;
      }
    }
    return false;
  }
  // Words whose letters stand a few pixels down on the top of the building's picture, along its middle, are drawn
  // clear of it, risen by no more than the lift off the roofs. They are the only words on the map.
  void ExpectWordsRiseOffTheTopOf(const ChipComponent& roof, const std::string& what) {
    const std::optional<RectangleF> picture = roof.PictureArea();
    ASSERT_TRUE(picture) << what;
    std::optional<PointF> top;
    const float middle = (picture->left + picture->right) / 2;
    for (float y = picture->top; y < picture->bottom && !top; ++y) {
      if (roof.DepthOfPictureAt(PointF(middle, y, 0))) top = PointF(middle, y, 0);
    }
    ASSERT_TRUE(top) << what << ": the picture is clear down its middle";
    const Ref<Entity> words = EntityFactory::CreateTextEffect(nullptr, Define::EFFECT_TEXT_RETURN);
    const ScopeGuard gone([&] { words->Destroy(); });
    words->SetPosition(*top + PointF(0, 0, 30));
    player_.Frames(1);
    const std::optional<RectangleF> natural = words->Require<EffectComponent>().DrawnArea();
    ASSERT_TRUE(natural) << what;
    words->SetPosition(words->Position() + PointF(0, top->Y + 4 - natural->top, 0));
    player_.Frames(1);
    const std::optional<RectangleF> standing = words->Require<EffectComponent>().DrawnArea();
    ASSERT_TRUE(standing) << what;
    ASSERT_TRUE(OnPicture(roof, *standing)) << what << ": the words are not on the roof to begin with";
    ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << what;
    const RectangleF drawn = FloatingTexts::DrawnAreas().front();
    EXPECT_FALSE(OnPicture(roof, drawn)) << what << ": the words drawn at " << drawn.top << " on a roof that begins at "
                                         << top->Y;
    EXPECT_LE(standing->top - drawn.top, FloatingTexts::kMostLiftOffRoofs + FloatingTexts::kGap) << what;
  }
};

TEST_F(HudScreensTest, DialogAnswersOnceAndBackAnswersNothing) {
  using Result = SubFormDialogSub::Result;
  List<Result> answers;
  const auto ask = [&](int type) {
    SubFormDialogSub::Show(type, u"Shall we?", [&](Result answer) { answers.Add(answer); });
    AwaitScreen();
  };
  ask(SubFormDialogSub::kQuestion);
  Tap(u"No");
  ask(SubFormDialogSub::kQuestion);
  Press("escape");
  ask(SubFormDialogSub::kNotice);
  Press("1");  // The key of a second button, which a notice lacks.
  Tap(u"OK");
  EXPECT_EQ(answers, (List<Result>{Result::No, Result::Yes}));
  EXPECT_TRUE(IsParkOnTop());
}

// The left-hand caption is a shade lighter than the right-hand one.
TEST_F(HudScreensTest, DialogCaptionsKeepTheirOwnShades) {
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, u"Shall we?", nullptr);
  AwaitScreen();
  List<int> colors;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
    if (dynamic_cast<const SubFormDialogSub*>(&form)) colors.Add(node.color.At(kNoRow));
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  player_.Frames(1);
  EXPECT_TRUE(colors.Contains(Rgb(8, 28, 58)));
  EXPECT_TRUE(colors.Contains(Rgb(9, 29, 58)));
}

// The answer buttons forgive a near miss below them, but their reach stops at the message above: a click on the
// message, under its words, answers nothing, and one just below Yes still answers Yes. In a wide window and in a tall
// one.
TEST_F(HudScreensTest, AClickOnTheQuitQuestionsMessageAnswersNothingAndOneJustBelowYesAnswersYes) {
  using Result = SubFormDialogSub::Result;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    player_.Resize(size);
    List<Result> answers;
    SubFormDialogSub::Show(SubFormDialogSub::kQuestion, LT(u"メッセージ"), FormManager::QuitQuestion(), nullptr,
                           [&](Result answer) { answers.Add(answer); });
    AwaitScreen();
    const auto yes = Find(u"Yes"), no = Find(u"No"), title = Find(u"Message");
    float lastLine = title.y;
    for (const auto& drawn : player_.Texts()) {
      if (drawn.y > lastLine && drawn.y < yes.y && drawn.x > no.x && drawn.x < yes.x) lastLine = drawn.y;
    }
    ASSERT_GT(lastLine, title.y) << "no message between the title and the buttons";

    // Halfway from the message's last line to the captions lies the foot of the message's box.
    player_.Tap(yes.x, (lastLine + yes.y) / 2);
    EXPECT_TRUE(answers.IsEmpty());
    EXPECT_TRUE(IsOnTop("SubFormDialog"));

    const GameView& view = GameView::GetInstance();
    const float perUnit =
        static_cast<float>(view.LocalTouchToScreen(0, 100)[1] - view.LocalTouchToScreen(0, 0)[1]) / 100;
    constexpr float kCaptionToButtonFoot = 13;  // Game units: the caption stands a unit above the button's middle.
    constexpr float kBelow = 4;                 // Window pixels.
    player_.Tap(yes.x, yes.y + kCaptionToButtonFoot * perUnit + kBelow);
    AwaitScreen();
    EXPECT_EQ(answers, List<Result>{Result::Yes});
    EXPECT_TRUE(IsParkOnTop());
  }
}

// A notice's lone button only goes on, so it keeps its reach over the message: a tap under its words answers it.
TEST_F(HudScreensTest, ATapUnderANoticesMessageGoesOnAsItsLoneButtonDoes) {
  bool answered = false;
  SubFormDialogSub::Show(SubFormDialogSub::kNotice, LT(u"メッセージ"), FormManager::QuitQuestion(), nullptr,
                         [&](SubFormDialogSub::Result) { answered = true; });
  AwaitScreen();
  const auto ok = Find(u"OK"), title = Find(u"Message");
  float lastLine = title.y;
  for (const auto& drawn : player_.Texts()) {
    if (drawn.y > lastLine && drawn.y < ok.y && drawn.x == ok.x) lastLine = drawn.y;
  }
  ASSERT_GT(lastLine, title.y) << "no message between the title and the button";
  player_.Tap(ok.x, (lastLine + ok.y) / 2);
  AwaitScreen();
  EXPECT_TRUE(answered) << "a tap under the notice's words did not go on";
}

// A 94-pixel button 11 pixels further right would stand past the window's right edge.
TEST_F(HudScreensTest, NoticeButtonTakesTheQuestionsRightHandPlace) {
  const auto centreOf = [&](const String& caption) {
    const auto& texts = player_.Texts();
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&](const auto& drawn) { return drawn.text == caption; });
    if (found == texts.end()) throw std::runtime_error("no " + caption.ToUtf8() + " on screen");
    return std::pair{found->x, found->y};
  };
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, u"Shall we?", nullptr);
  AwaitScreen();
  const auto yes = centreOf(u"Yes");
  Press("escape");
  Open(u"DialogOK");
  const auto ok = centreOf(u"OK");
  EXPECT_NEAR(ok.first, yes.first, 1);
  EXPECT_NEAR(ok.second, yes.second, 1);
}

// The buttons down the right edge close their rims inside the window, with room beside them, in either orientation:
// on a tall screen they once stood on its last column and looked cut.
TEST_F(HudScreensTest, TheSideMenuStandsClearOfTheRightEdge) {
  constexpr float kLeastRoom = 1;  // in logical pixels
  const String face = R::Uisozai::ImgMainButton()->GetFullName();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}, PixelSize{720, 1000}}) {
    player_.Resize(size);
    player_.CloseAll();
    player_.Frames(5);
    const float scale = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    int buttons = 0;
    float right = 0;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture || drawn.name != face) return;
      ++buttons;
      right = std::max(right, drawn.box.right);
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(1);
    EXPECT_EQ(buttons, 3) << size.width;
    EXPECT_LE(right, static_cast<float>(size.width) - kLeastRoom * scale) << size.width;
  }
}

// At the usual place the bar would reach over the top of the buttons down the right edge.
TEST_F(HudScreensTest, InformationBarStandsAboveTheSideMenu) {
  constexpr float kCaptionTop = 30, kCaptionHalfHeight = 5, kBarHeight = 50;
  Open(u"InformationBar");
  const int gameHeight = GameView::GetInstance().GetGameHeight();
  const float scale = static_cast<float>(player_.GetOptions().size.height) / static_cast<float>(gameHeight);
  // The status bar's board has the same caption, further left.
  float captionY = -1, captionX = -1;
  for (const auto& drawn : player_.Texts()) {
    if (drawn.text == LT(u"滞在数") && drawn.x > captionX) std::tie(captionX, captionY) = std::pair{drawn.x, drawn.y};
  }
  ASSERT_GE(captionY, 0);
  const float barTop = captionY / scale - kCaptionHalfHeight - kCaptionTop;
  EXPECT_LE(barTop + kBarHeight, GameForm::SideMenuTop(gameHeight));
}

// On a portrait screen the feed and promotion buttons stand down the right edge from the bar's usual top, over its
// figures, and the bar stands just under the point strip.
TEST_F(HudScreensTest, PortraitInformationBarStandsLeftOfTheFeedButtonsAndUnderThePointStrip) {
  constexpr float kCaptionTop = 30, kCaptionHalfHeight = 5, kPointStripTop = 28;
  constexpr int kPointStripFrame = 1;
  const Rect strip = VisibleRect(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), kPointStripFrame);
  const Rect bar = VisibleRect(*R::Uisozai::InformationBar(), *R::Uisozai::ImgInformationBar(), 0);
  for (const PixelSize size : {PixelSize{600, 1000}, PixelSize{800, 1280}}) {
    player_.Resize(size);
    Open(u"InformationBar");
    const int gameWidth = GameView::GetInstance().GetGameWidth();
    const float scale = static_cast<float>(size.width) / static_cast<float>(gameWidth);
    const auto& texts = player_.Texts();
    // The status bar's board has the same caption, further left.
    const auto caption = std::max_element(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
      return (a.text == LT(u"滞在数") ? a.x : -1) < (b.text == LT(u"滞在数") ? b.x : -1);
    });
    ASSERT_EQ(caption->text, LT(u"滞在数")) << size.width;
    // The count stands right-aligned on the caption's line.
    float figureX = -1;
    for (const auto& drawn : texts) {
      if (std::abs(drawn.y - caption->y) < 1) figureX = std::max(figureX, drawn.x);
    }
    EXPECT_LT(figureX / scale, SubFormReviewBar::PortraitLeft(gameWidth)) << size.width;
    const float barTop = caption->y / scale - kCaptionHalfHeight - kCaptionTop;
    EXPECT_GE(barTop + bar.Top(), kPointStripTop + strip.Bottom()) << size.width;
    player_.CloseAll();
    AwaitScreen();
  }
}

// In the row of point stocks over a portrait screen each icon stands on its own plate, with clear columns between one
// stock's plate and the next one's icon: an icon that touched the plate before it read as that stock's.
TEST_F(HudScreensTest, PortraitPointStocksStandApart) {
  constexpr int kPortraitPointsFrame = 1, kStocks = 4, kLeastGap = 2;
  const std::vector<bool> shown =
      ShownColumns(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), kPortraitPointsFrame);
  std::vector<int> gaps;
  for (size_t x = 0; x < shown.size(); ++x) {
    if (shown[x]) continue;
    if (x == 0 || shown[x - 1]) gaps.push_back(0);
    ++gaps.back();
  }
  ASSERT_EQ(gaps.size(), kStocks - 1u);
  for (const int gap : gaps) EXPECT_GE(gap, kLeastGap);
}

// On a landscape screen the park's notices rest just right of the column of point stocks down the left edge, which
// would cover them, and on a portrait screen, with the stocks along the top, just right of the window's edge, which
// cut their plates' ends and the portraits there: with a gap that reads as one, wider from the stocks, whose framed
// counts read as run into a plate that stood as near to them as to the window's edge. Resting there, a plate shows its
// left end closed, as rounded as its right end, not cut straight, and closing just before the portrait, with no empty
// end of plate before the face.
TEST_F(HudScreensTest, NoticesRestClearOfThePointColumnAndTheWindowsEdge) {
  constexpr int kLandscapePointsFrame = 2;
  constexpr int kLeastGapFromTheEdge = 3, kMostGapFromTheEdge = 6, kLeastGapFromTheStocks = 7,
                kMostGapFromTheStocks = 10;
  constexpr int kPortraitRoom = 20;  // From the plate's place: where the notice's portrait is shown from.
  constexpr int kRoundEnd = 8;       // The plate's end is rounded over this many columns at most.
  const Rect column = VisibleRect(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), kLandscapePointsFrame);
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    SCOPED_TRACE(size.width);
    player_.Resize(size);
    player_.Frames(5);
    PopupSystem::AddPopup(u"A guest has a wish");
    const PopupSystem& notices = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
    player_.WaitUntil("the notice to rest",
                      [&] { return notices.Popups().Last().State == PopupSystem::PopupState::Waiting; });
    const PopupSystem::Popup& resting = notices.Popups().Last();
    const int frame = PopupSystem::PlateFrame();
    const Rect notice = VisibleRect(*R::Uisozai::Popup00(), *R::Uisozai::ImgPopup00(), frame);
    const int place = PopupSystem::DrawnX(resting.Position.X), left = place + notice.X;
    const bool besideTheStocks = size.width > size.height;
    const int edge = besideTheStocks ? column.Right() : 0;
    EXPECT_GE(left, edge + (besideTheStocks ? kLeastGapFromTheStocks : kLeastGapFromTheEdge))
        << "against the point stocks or the window's edge";
    EXPECT_LE(left, edge + (besideTheStocks ? kMostGapFromTheStocks : kMostGapFromTheEdge))
        << "far from the point stocks or the window's edge";
    const auto shownAt = [&](int x) {
      return ShownInColumn(*R::Uisozai::Popup00(), *R::Uisozai::ImgPopup00(), frame, x);
    };
    EXPECT_LE(shownAt(notice.X), shownAt(notice.Right() - 1)) << "its left end cut straight";
    EXPECT_GE(place + kPortraitRoom - left, kRoundEnd - 1) << "the portrait stands on the plate's round end";
    EXPECT_LE(place + kPortraitRoom - left, kRoundEnd) << "an empty end of plate before the portrait";
  }
}

// Three notices that come at once slide in one after another, wait and slide out. A plate shows only while its notice
// is on its way in, at rest or on its way out: one waiting its turn, or one that has slid out, leaves no end of an
// empty plate beside the point column.
TEST_F(HudScreensTest, NoticesWaitingTheirTurnOrGoneShowNoPlate) {
  const String plate = R::Uisozai::ImgPopup00()->GetFullName();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    player_.Resize(size);
    player_.Frames(5);
    for (int i = 0; i < 3; ++i) PopupSystem::AddPopup(u"A guest has a wish");
    const PopupSystem& notices = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
    int shownPlates = 0;
    for (int frame = 0; !notices.Popups().IsEmpty(); ++frame) {
      int plates = 0;
      drawnBoxObserver = [&](const DrawnBox& drawn) {
        if (drawn.kind != DrawnBox::Kind::Picture || drawn.name != plate) return;
        const RectangleF clip = drawn.clip.value_or(drawn.box);
        if (std::min(drawn.box.right, clip.right) > std::max(drawn.box.left, clip.left)) ++plates;
      };
      const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
      player_.Frames(1);
      const auto onTheirWay = std::ranges::count_if(notices.Popups(), [](const PopupSystem::Popup& notice) {
        return notice.Position.X > -PopupSystem::GetPopupWidth();
      });
      EXPECT_LE(plates, onTheirWay) << size.width << " at frame " << frame << ": a plate out of its slide shows";
      shownPlates += plates;
    }
    EXPECT_GT(shownPlates, 3 * PopupSystem::WAITING_FRAME_LENGTH) << size.width;
  }
}

// A notice slides in from the window's left edge and out to it as one piece: in every frame its words stand at their
// own place on its plate, and nothing but that edge cuts the plate or the words. Beside the point column of a wide
// window the words had kept to the column's edge and been cut where their room on the plate ended, so that a plate
// sliding in read "A guest has a wi" in the middle of the window.
TEST_F(HudScreensTest, ANoticeSlidesAsOnePieceCutOnlyByTheWindowsEdge) {
  const String plate = R::Uisozai::ImgPopup00()->GetFullName(), wish = u"A guest has a wish";
  const PopupSystem& notices = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    SCOPED_TRACE(size.width);
    player_.Resize(size);
    player_.Frames(5);
    player_.WaitUntil("the park's own notices to leave", [&] { return notices.Popups().IsEmpty(); });
    PopupSystem::AddPopup(wish);
    std::optional<float> wordsFromPlate;
    int sliding = 0;
    for (int frame = 0; !notices.Popups().IsEmpty(); ++frame) {
      std::optional<DrawnBox> shownPlate, words;
      drawnBoxObserver = [&](const DrawnBox& drawn) {
        if (drawn.kind == DrawnBox::Kind::Picture && drawn.name == plate) shownPlate = drawn;
        if (drawn.kind == DrawnBox::Kind::Text && !drawn.name.IsEmpty() && wish.StartsWith(drawn.name)) words = drawn;
      };
      const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
      player_.Frames(1);
      drawnBoxObserver = nullptr;
      if (!shownPlate || shownPlate->box.right <= 0 || !words) continue;
      const std::string where = "at frame " + std::to_string(frame);
      for (const DrawnBox* drawn : {&*shownPlate, &*words}) {
        if (!drawn->clip) continue;
        EXPECT_LE(drawn->clip->left, 0.5f) << where << ": \"" << drawn->name.ToUtf8() << "\" cut right of the edge";
        EXPECT_GE(drawn->clip->right, drawn->box.right) << where << ": \"" << drawn->name.ToUtf8() << "\" cut";
      }
      const float offset = words->box.left - shownPlate->box.left;
      if (!wordsFromPlate) wordsFromPlate = offset;
      EXPECT_NEAR(offset, *wordsFromPlate, 0.5f) << where << ": the words move on the plate";
      sliding += shownPlate->box.left < 0 || notices.Popups().First().State != PopupSystem::PopupState::Waiting;
    }
    EXPECT_GT(sliding, 0) << "the notice never slid";
  }
}

// Stacked notices keep a gap between their plates, in a wide window and in a tall one: their rims met, and so read as
// one thick rim.
TEST_F(HudScreensTest, StackedNoticesKeepAGapBetweenTheirPlates) {
  const String plate = R::Uisozai::ImgPopup00()->GetFullName();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    SCOPED_TRACE(size.width);
    player_.Resize(size);
    player_.Frames(5);
    for (const String& words : kThreeNotices) PopupSystem::AddPopup(words);
    const PopupSystem& notices = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
    player_.WaitUntil("the notices to rest", [&] {
      return std::ranges::all_of(notices.Popups(), [](const PopupSystem::Popup& notice) {
        return notice.State == PopupSystem::PopupState::Waiting;
      });
    });
    std::vector<RectangleF> plates;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind == DrawnBox::Kind::Picture && drawn.name == plate) plates.push_back(drawn.box);
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(1);
    ASSERT_EQ(plates.size(), 3u);
    const float pixelsPerUnit = plates[0].Height() / static_cast<float>(PopupSystem::GetPopupHeight());
    std::ranges::sort(plates, {}, &RectangleF::top);
    for (size_t i = 1; i < plates.size(); ++i) {
      EXPECT_GE(plates[i].top - plates[i - 1].bottom, pixelsPerUnit) << "plates " << i - 1 << " and " << i << " meet";
    }
    player_.WaitUntil("the notices to leave", [&] { return notices.Popups().IsEmpty(); });
  }
}

// Many notices that come while the park's opening show plays stack no lower than the places clear of its banner: the
// later ones wait, and come in once the banner has gone, each of them. Pushed down one by one, the oldest ran over the
// banner on a wide window.
TEST_F(HudScreensTest, NoticesStackClearOfTheOpeningBanner) {
  constexpr int kNotices = 6, kShowFrames = 154;
  const String plate = R::Uisozai::ImgPopup00()->GetFullName();
  const Image* banner = R::Window::ImgOpeningBg().Get();
  // The park's own show, on its first morning, comes and goes first.
  constexpr int kMorning = 6000;
  player_.WaitUntil(
      "the park's own opening show", [] { return ParkHost::Current().IsOpeningShown(); }, kMorning);
  player_.WaitUntil("the park's own show to end", [] { return !ParkHost::Current().IsOpeningShown(); });
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{1920, 1080}, PixelSize{720, 1280}}) {
    SCOPED_TRACE(size.width);
    player_.Resize(size);
    const PopupSystem& notices = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
    player_.WaitUntil("the park's own notices to leave", [&] { return notices.Popups().IsEmpty(); });
    player_.Settle();
    UIFormManager::AddFrontForm(New<SubFormOpeningCeremonySub>());
    player_.Frames(2);
    for (int i = 0; i < kNotices; ++i) PopupSystem::AddPopup(Concat(u"A guest has a wish ", i + 1));
    std::set<String> rested;
    int bannersSeen = 0, mostPlates = 0;
    for (int frame = 0; frame < kShowFrames && !HasFailure(); ++frame) {
      std::vector<RectangleF> plates, banners;
      drawnBoxObserver = [&](const DrawnBox& drawn) {
        if (drawn.kind != DrawnBox::Kind::Picture) return;
        if (drawn.name == plate) plates.push_back(drawn.box);
        if (drawn.image.Get() == banner) banners.push_back(drawn.box);
      };
      const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
      player_.Frames(1);
      bannersSeen += !banners.empty();
      mostPlates = std::max(mostPlates, static_cast<int>(plates.size()));
      for (const PopupSystem::Popup& notice : notices.Popups()) {
        if (notice.State == PopupSystem::PopupState::Waiting) rested.insert(notice.TextLayout->GetText());
      }
      for (const RectangleF& shown : banners) {
        for (const RectangleF& notice : plates) {
          EXPECT_GT(Apart(notice, shown), 0) << "frame " << frame << ": a notice at " << notice.left << ", "
                                             << notice.top << " on the banner at " << shown.left << ", " << shown.top;
        }
      }
    }
    EXPECT_GT(bannersSeen, 0) << "no banner, " << player_.Describe();
    EXPECT_GT(mostPlates, 0) << "no notice came while the banner stood";
    player_.WaitUntil("every notice to come in and go", [&] {
      for (const PopupSystem::Popup& notice : notices.Popups()) {
        if (notice.State == PopupSystem::PopupState::Waiting) rested.insert(notice.TextLayout->GetText());
      }
      return notices.Popups().IsEmpty();
    });
    EXPECT_EQ(rested.size(), static_cast<size_t>(kNotices)) << "a notice held back never came in";
  }
}

// Every guest who may speak in a talk stands inside the pocket under the bubble, in every frame of its picture, as the
// event characters do: the cyclist's helmet rose over the bubble's foot and her pony tail past the pocket's side.
TEST_F(HudScreensTest, EveryGuestInATalkStandsInsideThePocket) {
  const ResourceManager* people = AppData::GetResourceManager(R::Res::CHARA).Get();
  Seb& sheet = *R::Chara::SubformWaitingRight();
  const Rect pocket = SubFormTalk::kPocketInside;
  int checked = 0;
  for (const CharaData& chara : Data::Chara) {
    if (chara.res != R::Res::CHARA || chara.imgId < 0) continue;
    const Image* picture = people->GetImage(chara.imgId);
    if (!picture) continue;
    ++checked;
    for (int frame = 0; frame < sheet.GetMaxFrame(); ++frame) {
      const Rect shown = VisibleRect(sheet, *picture, frame);
      const Rect placed(SubFormTalk::kGuestFootX + shown.X * SubFormTalk::kGuestScale / 100,
                        SubFormTalk::kGuestFootY + shown.Y * SubFormTalk::kGuestScale / 100,
                        shown.Width * SubFormTalk::kGuestScale / 100, shown.Height * SubFormTalk::kGuestScale / 100);
      EXPECT_TRUE(Within(pocket, placed)) << chara.Name().ToUtf8() << " frame " << frame << " at (" << placed.X << ", "
                                          << placed.Y << ")-(" << placed.Right() << ", " << placed.Bottom() << ")";
    }
  }
  EXPECT_GT(checked, 0);
}

// A guest's face shows inside the rim of the notice's plate, which runs unbroken above and below it: the head stood
// over the gold inside the outline, and seemed to poke out of the plate. Guests of a few looks, in either shape of
// window.
TEST_F(HudScreensTest, ANoticesPortraitStandsInsideThePlatesRim) {
  constexpr int kGuests = 3, kRim = 2;  // The plate's outline and the gold inside it.
  const String plate = R::Uisozai::ImgPopup00()->GetFullName();
  const ResourceManager* people = AppData::GetResourceManager(R::Res::CHARA).Get();
  std::vector<const CharaData*> guests;
  for (const CharaData& chara : Data::Chara) {
    if (chara.category == CharaCategory::Customer && chara.res == R::Res::CHARA && guests.size() < kGuests)
      guests.push_back(&chara);
  }
  ASSERT_EQ(guests.size(), static_cast<size_t>(kGuests));
  const PopupSystem& notices = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    SCOPED_TRACE(size.width);
    player_.Resize(size);
    player_.Frames(5);
    player_.WaitUntil("the park's own notices to leave", [&] { return notices.Popups().IsEmpty(); });
    for (size_t i = 0; i < guests.size(); ++i) PopupSystem::AddPopup(kThreeNotices[i], *guests[i]);
    player_.WaitUntil("the notices to rest", [&] {
      return std::ranges::all_of(notices.Popups(), [](const PopupSystem::Popup& notice) {
        return notice.State == PopupSystem::PopupState::Waiting;
      });
    });
    // Each notice draws its plate, then its face; the guests on the map, drawn before, are no notice's.
    std::vector<RectangleF> plates;
    std::vector<std::pair<size_t, RectangleF>> faces;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture) return;
      if (drawn.name == plate) plates.push_back(drawn.box);
      if (plates.empty() || !drawn.image || drawn.image->Resource() != people) return;
      std::optional<RectangleF> shown = ShownBox(drawn);
      if (shown && drawn.clip) {
        shown = RectangleF{std::max(shown->left, drawn.clip->left), std::max(shown->top, drawn.clip->top),
                           std::min(shown->right, drawn.clip->right), std::min(shown->bottom, drawn.clip->bottom)};
      }
      if (shown && shown->right > shown->left && shown->bottom > shown->top)
        faces.emplace_back(plates.size() - 1, *shown);
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(1);
    drawnBoxObserver = nullptr;
    ASSERT_EQ(plates.size(), static_cast<size_t>(kGuests));
    const float pixel = plates[0].Height() / static_cast<float>(PopupSystem::GetPopupHeight());
    constexpr float kRounding = 1;  // In window pixels: the clip takes whole ones.
    // A face may be drawn in layers, each inside its plate's rim.
    std::vector<int> layers(plates.size());
    for (const auto& [index, face] : faces) {
      const RectangleF& on = plates[index];
      ++layers[index];
      EXPECT_GE(face.top, on.top + kRim * pixel - kRounding) << "the face stands over the plate's rim at its top";
      EXPECT_LE(face.bottom, on.bottom - kRim * pixel + kRounding) << "the face stands over the rim at its foot";
    }
    EXPECT_TRUE(std::ranges::none_of(layers, [](int count) { return count == 0; })) << "a notice shows no face";
    player_.WaitUntil("the notices to leave", [&] { return notices.Popups().IsEmpty(); });
  }
}

// The window is closed while a notice rests at the top left: the question whether to quit stands over the frame painted
// last, which then shows no notice, and the notice is back once the question is answered no.
TEST_F(HudScreensTest, NoNoticeStandsUnderTheQuitQuestion) {
  FormManager& forms = FormManager::GetInstance();
  const String plate = R::Uisozai::ImgPopup00()->GetFullName();
  PopupSystem::AddPopup(u"A guest has a wish");
  const PopupSystem& notices = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
  player_.WaitUntil("the notice to rest",
                    [&] { return notices.Popups().Last().State == PopupSystem::PopupState::Waiting; });
  int platesInFrame = 0, platesInLastFrame = 0;
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Picture && drawn.name == plate) ++platesInFrame;
  };
  std::optional<int> platesUnderTheQuestion;
  player_.SetFrameHook([&] {
    if (WindowPanels::GetInstance().Top()) {
      platesUnderTheQuestion = platesInLastFrame;
      WindowPanels::GetInstance().CloseAll();
      return;
    }
    platesInLastFrame = std::exchange(platesInFrame, 0);
  });
  const ScopeGuard unhook([&] {
    player_.SetFrameHook(nullptr);
    drawnBoxObserver = nullptr;
  });
  player_.Frames(2);
  ASSERT_EQ(platesInLastFrame, 1) << "the notice was not shown before the question";
  ASSERT_TRUE(forms.AskBeforeClosing());
  for (int frame = 0; frame < 5 && !platesUnderTheQuestion; ++frame) player_.Frames(1);
  ASSERT_TRUE(platesUnderTheQuestion) << "the question was never asked";
  EXPECT_EQ(*platesUnderTheQuestion, 0) << "the question stood over a notice";
  player_.Frames(2);
  EXPECT_EQ(platesInLastFrame, 1) << "the notice did not come back";
}

// Notices stand still while a screen covers the map. Of those that came meanwhile with the same words, one comes in
// when the map shows again: five wishes made while the settings were open had stacked five like plates down the map's
// left. On the map itself like notices still come in one after another.
TEST_F(HudScreensTest, LikeNoticesThatCameWhileTheMapWasCoveredComeInOnce) {
  const String wish = u"A guest has a wish", costs = u"Upkeep and wages were paid";
  const PopupSystem& notices = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
  const auto count = [&](const String& words) {
    return std::ranges::count_if(
        notices.Popups(), [&](const PopupSystem::Popup& notice) { return notice.TextLayout->GetText() == words; });
  };
  Open(u"Setting");
  ASSERT_FALSE(IsParkOnTop());
  for (int i = 0; i < 5; ++i) PopupSystem::AddPopup(wish);
  PopupSystem::AddPopup(costs);
  PopupSystem::AddPopup(wish);
  EXPECT_EQ(count(wish), 1);
  EXPECT_EQ(count(costs), 1);

  player_.CloseAll();
  ASSERT_TRUE(IsParkOnTop());
  PopupSystem::AddPopup(wish);
  EXPECT_EQ(count(wish), 2) << "on the map";
  player_.Frames(1);
  EXPECT_EQ(notices.Popups().First().State, PopupSystem::PopupState::Entering);
  EXPECT_GE(notices.Popups().First().Frame, 1) << "the first came in once the map showed";
}

// Money that rises under each bar, button and panel over the map is drawn clear of all of them while the park plays
// on, in both orientations, and so is every guest's balloon.
TEST_F(HudScreensTest, MoneyAndBalloonsOverTheMapStayClearOfTheBars) {
  constexpr int kSale = 460, kSteps = 40, kSaleEvery = 8;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    player_.Resize(size);
    player_.Frames(5);
    const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
    ASSERT_FALSE(HudBands::Get().IsEmpty()) << size.width;
    // Each is a bar or a panel at an edge, never the whole screen, which would push everything off it.
    GameView& view = GameView::GetInstance();
    for (const Rect& band : HudBands::Get()) {
      EXPECT_LT(band.Width * band.Height * 4, view.GetGameWidth() * view.GetGameHeight())
          << size.width << ": " << band.X << ", " << band.Y << ", " << band.Width << " x " << band.Height;
    }
    int drawn = 0;
    for (int step = 0; step < kSteps; ++step) {
      if (step % kSaleEvery == 0) {
        const float perUnit = 100.0f / static_cast<float>(camera.Scale());
        for (const Rect& band : HudBands::Get()) {
          const Point middle = band.Center();
          EntityFactory::CreateMoneyEffect(PointF(camera.Position().X + static_cast<float>(middle.X) * perUnit,
                                                  camera.Position().Y + static_cast<float>(middle.Y) * perUnit, 0),
                                           kSale);
        }
      }
      player_.Frames(1);
      ASSERT_FALSE(FloatingTexts::Bands().empty()) << size.width;
      for (const RectangleF& area : FloatingTexts::DrawnAreas()) {
        ++drawn;
        for (const RectangleF& band : FloatingTexts::Bands()) {
          EXPECT_FALSE(Overlap(area, band))
              << size.width << " at step " << step << ": (" << area.left << ", " << area.top << ") under the bar at ("
              << band.left << ", " << band.top << ")-(" << band.right << ", " << band.bottom << ")";
        }
      }
    }
    EXPECT_GT(drawn, kSteps) << size.width;
  }
}

// Money that rises under a badge of the side menu is drawn clear of it, in both orientations: the rank-up mark stands
// out past the left edge of the column of buttons, over the map.
TEST_F(HudScreensTest, MoneyStaysClearOfTheSideMenusBadges) {
  // Every goal of the park's rank holds, so that the menu wears the mark once the park is back on top.
  const ScriptLine holds({static_cast<int>(ScriptCondition::Zero), 0, Script::COMPARA_OVER});
  Data::Rank[AppData::GetInstance().GetRank()].termScript = ScriptLines(RankData::CONDITION_NUM, holds);
  const ScopeGuard restore([] { Data::Rank.RestoreLoadedRows(); });
  ASSERT_TRUE(RankData::CanRankUp());
  const List<const Image*> badges{Res::GetImage(R::Uisozai::IMG_RANKUP_OK).Get(), Res::GetImage(R::Com::IMG_NEW).Get(),
                                  Res::GetImage(R::Uisozai::IMG_NUMBER_BG).Get(),
                                  Res::GetImage(R::Icon::IMG_ICO16X16_MAIL).Get()};
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    const std::string what = std::to_string(size.width);
    player_.Resize(size);
    player_.Open(u"BuildingObj");
    player_.CloseAll();
    player_.Frames(40);
    GameView& view = GameView::GetInstance();
    const float perPixel = static_cast<float>(view.GetGameWidth()) / static_cast<float>(size.width);
    List<Rect> marks;
    velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture || !badges.Contains(drawn.image.Get())) return;
      marks.Add(Rect(ToInt(drawn.box.left * perPixel), ToInt(drawn.box.top * perPixel),
                     ToInt((drawn.box.right - drawn.box.left) * perPixel),
                     ToInt((drawn.box.bottom - drawn.box.top) * perPixel)));
    };
    const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
    player_.Frames(1);
    velmo::drawnBoxObserver = nullptr;
    const Rect face = R::Uisozai::MainButton()->GetBRect();
    ASSERT_TRUE(marks.Any([&](const Rect& mark) { return mark.Left() < view.GetGameWidth() - face.Width; }))
        << what << ": the rank-up mark stands out past the buttons";
    ExpectSalesClearOf(marks, what + ", money under a badge");
  }
}

// Where a drawn picture shows its pixels, in window pixels: the box of its opaque pixels inside the part of it drawn.
RectangleF InkOf(const DrawnBox& drawn) {
  const Image& picture = *drawn.image;
  const RectangleF& cut = drawn.source;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = ToInt(cut.top); y < ToInt(cut.bottom); ++y) {
    for (int x = ToInt(cut.left); x < ToInt(cut.right); ++x) {
      if (static_cast<unsigned>(picture.GetARGBPixel(x, y)) >> 24 == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1), top = std::min(top, y),
      bottom = std::max(bottom, y + 1);
    }
  }
  const float across = drawn.box.Width() / cut.Width(), down = drawn.box.Height() / cut.Height();
  const auto atX = [&](int x) { return drawn.box.left + (static_cast<float>(x) - cut.left) * across; };
  const auto atY = [&](int y) { return drawn.box.top + (static_cast<float>(y) - cut.top) * down; };
  return {atX(left), atY(top), atX(right), atY(bottom)};
}

// The new marks, the count of open wishes and the envelope of unread mails that the park screen lays along the top of
// its side buttons lie on the buttons' faces, below the outline along the face's top, and inside the window, lying on
// its side and standing: the envelope lay on the information button's outline and seemed to stick out over its top.
TEST_F(HudScreensTest, TheSideMenusMarksLieOnTheirButtonsFacesBelowTheirOutline) {
  const ScopeGuard restore([] {
    Data::Wish.RestoreLoadedRows();
    Data::Mail.RestoreLoadedRows();
  });
  Data::Wish[0].state_ = WishData::STATE_RELEASED;
  for (MailData& mail : Data::Mail) {
    if (mail.type != MailType::Guest) continue;
    mail.Find(true);
    break;
  }
  ASSERT_GT(MailData::GetUnreadNum(), 0);
  const Image* face = Res::GetImage(R::Uisozai::IMG_MAIN_BUTTON).Get();
  const List<const Image*> marks{Res::GetImage(R::Com::IMG_NEW).Get(), Res::GetImage(R::Uisozai::IMG_NUMBER_BG).Get(),
                                 Res::GetImage(R::Icon::IMG_ICO16X16_MAIL).Get()};
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string what = std::to_string(size.width) + " x " + std::to_string(size.height);
    player_.Resize(size);
    player_.Open(u"BuildingObj");
    player_.CloseAll();
    player_.Frames(40);
    std::vector<RectangleF> faces;
    std::vector<std::pair<const Image*, RectangleF>> inks;
    velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture) return;
      if (drawn.image.Get() == face) faces.push_back(InkOf(drawn));
      if (marks.Contains(drawn.image.Get())) inks.emplace_back(drawn.image.Get(), InkOf(drawn));
    };
    const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
    player_.Frames(1);
    velmo::drawnBoxObserver = nullptr;
    ASSERT_EQ(faces.size(), 3u) << what;
    for (const Image* mark : marks)
      EXPECT_TRUE(std::ranges::any_of(inks, [&](const auto& ink) { return ink.first == mark; })) << what;
    const float pixel = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    for (const auto& [mark, ink] : inks) {
      const float middle = (ink.left + ink.right) / 2;
      // The button whose top the mark is laid along.
      const auto under = std::ranges::min_element(faces, {}, [&](const RectangleF& button) {
        return middle < button.left || middle > button.right ? INFINITY : std::abs(button.top - ink.top);
      });
      ASSERT_NE(under, faces.end()) << what;
      const std::string at = what + ": a mark at " + std::to_string(ink.left) + ", " + std::to_string(ink.top);
      EXPECT_GE(ink.top, under->top + pixel) << at << " lies on the outline from " << under->top;
      EXPECT_TRUE(ink.left >= 0 && ink.top >= 0 && ink.right <= static_cast<float>(size.width) &&
                  ink.bottom <= static_cast<float>(size.height))
          << at << " runs out of the window";
    }
  }
}

// The column of side buttons, which stands in the middle of the view's height, ends above the telephone at the foot of
// the view's right edge with a clear row between, lying on its side down to the lowest view: taller buttons met it.
TEST_F(HudScreensTest, TheSideMenuEndsAboveTheTelephone) {
  Data::Menu[MenuData::ID_PHONE].state_ = BaseData::STATE_FOUND;
  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 1;
  GameForm::GetInstance().UpdatePhone();
  const Image* face = Res::GetImage(R::Uisozai::IMG_MAIN_BUTTON).Get();
  const Image* phone = R::Game::ImgPhoneButton().Get();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{1060, 795}}) {
    const std::string what = std::to_string(size.width) + " x " + std::to_string(size.height);
    player_.Resize(size);
    player_.Frames(40);  // The telephone slides in.
    float lowest = 0;
    std::optional<float> phoneTop;
    velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture) return;
      if (drawn.image.Get() == face) lowest = std::max(lowest, InkOf(drawn).bottom);
      if (drawn.image.Get() == phone) phoneTop = InkOf(drawn).top;
    };
    const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
    player_.Frames(1);
    velmo::drawnBoxObserver = nullptr;
    ASSERT_TRUE(phoneTop && lowest > 0) << what;
    // A row of the view, less what the window's rounding of it to whole pixels may take.
    const float row = static_cast<float>(size.height) / static_cast<float>(GameView::GetInstance().GetGameHeight());
    EXPECT_GE(*phoneTop - lowest, row - 0.5f)
        << what << ": the side menu ends at " << lowest << ", the telephone begins at " << *phoneTop;
  }
}

// Money that rose beside the side menu while a screen stood over the park is drawn clear of the menu's buttons in every
// frame once the screen has gone, the frame that draws the menu again included, in both orientations: the map's
// picture is drawn before the menu in each frame, so it keeps out of where the menu will stand, not where it last did.
TEST_F(HudScreensTest, MoneyKeepsClearOfTheSideMenuFromTheFrameThatBringsItBack) {
  constexpr int kSale = 200, kFramesAfter = 6;
  const Image* button = Res::GetImage(R::Uisozai::IMG_MAIN_BUTTON).Get();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string what = std::to_string(size.width);
    player_.Resize(size);
    player_.Frames(5);
    const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
    // The menu's buttons as each frame draws them, in map pixels.
    const auto onMap = [&](const RectangleF& pixels) {
      const float perPixel = static_cast<float>(camera.GetGameWidth()) / static_cast<float>(size.width);
      const float perUnit = 100.0f / static_cast<float>(camera.Scale());
      const auto at = [&](float x, float y) {
        return camera.Position() + PointF(x * perPixel * perUnit, y * perPixel * perUnit, 0);
      };
      const PointF from = at(pixels.left, pixels.top), to = at(pixels.right, pixels.bottom);
      return RectangleF{from.X, from.Y, to.X, to.Y};
    };
    std::vector<RectangleF> drawing, drawn;
    velmo::drawnBoxObserver = [&](const velmo::DrawnBox& box) {
      if (box.kind == DrawnBox::Kind::Picture && box.image.Get() == button) drawing.push_back(onMap(box.box));
    };
    const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
    player_.Frames(1);
    const std::vector<RectangleF> faces = std::exchange(drawing, {});
    ASSERT_EQ(faces.size(), 3u) << what;

    SubFormDialogSub::Show(SubFormDialogSub::kNotice, u"Shall we?", nullptr);
    AwaitScreen();
    List<Ref<Entity>> sales;
    for (const RectangleF& face : faces) {
      for (const float down : {0.25f, 0.75f}) {
        const float x = face.left + face.Width() / 3, y = face.top + face.Height() * down;
        sales.Add(EntityFactory::CreateMoneyEffect(PointF(x, y, 0), kSale));
      }
    }
    player_.Frames(2);
    int checked = 0;
    // At the start of each frame, the last one's money and buttons.
    player_.SetFrameHook([&] {
      drawn = std::exchange(drawing, {});
      if (drawn.empty()) return;
      ++checked;
      ExpectClear(FloatingTexts::DrawnAreas(), drawn,
                  what + " at the " + std::to_string(checked) + ". frame of the menu");
    });
    const ScopeGuard unhook([&] { player_.SetFrameHook(nullptr); });
    Tap(u"OK");
    player_.Frames(kFramesAfter);
    EXPECT_TRUE(IsParkOnTop()) << what;
    EXPECT_GT(checked, kFramesAfter) << what;
    for (const Ref<Entity>& sale : sales) {
      if (IsAlive(sale)) sale->Destroy();
    }
  }
}

// Money that rises under any picture of the clock's bar, the feed's button and its count, the ticker's pull tab or the
// telephone is drawn clear of it, in both orientations: a button's face covers the map as its badge does.
TEST_F(HudScreensTest, MoneyStaysClearOfEveryButtonOverTheMap) {
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    player_.Resize(size);
    player_.Frames(40);
    List<Rect> pictures;
    const auto add = [&](const Ref<LayoutForm>& form) {
      ASSERT_TRUE(form) << size.width;
      for (const ElementNode* node : form->Elements()) {
        const bool pictured = node->sheet.IsVariable() || node->sheet.At(kNoRow) >= 0 || node->image.IsVariable() ||
                              node->image.At(kNoRow) >= 0;
        if (!node->bounds || !pictured || node->bounds->width <= 0 || node->bounds->height <= 0) continue;
        pictures.Add(Rect(node->bounds->x, node->bounds->y, node->bounds->width, node->bounds->height));
      }
    };
    add(UIFormManager::SearchFrontForm<SubFormTimeBarSub>());
    add(UIFormManager::SearchFrontForm<SubFormReviewBarSub>());
    add(UIFormManager::SearchFrontForm<SubFormHeadLineSub>());
    if (const Ref<PhoneButton> phone = GameForm::GetInstance().GetPhoneButton(); phone && phone->Enabled())
      pictures.Add(phone->GetBounds());
    ASSERT_GT(pictures.Count(), 3) << size.width;

    ExpectSalesClearOf(pictures, std::to_string(size.width) + ", money under a picture");
  }
}

// Money of many sales at one spot just above the telephone, standing, under the side button over it, stays by that
// spot: the figures that find no room there without passing the button wait, and none climbs over the button and the
// side menu to stand against them far from its sale. Lying on its side the lowest button meets the telephone.
TEST_F(HudScreensTest, MoneyStackedOverTheTelephoneWaitsRatherThanClimbPastTheSideButtons) {
  constexpr int kSale = 100, kSales = 8, kRisen = 7;
  constexpr float kBelowTheRoom = 2;
  Data::Menu[MenuData::ID_PHONE].state_ = BaseData::STATE_FOUND;
  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 1;
  GameForm::GetInstance().UpdatePhone();
  for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{800, 1280}}) {
    const std::string what = std::to_string(size.width);
    player_.Resize(size);
    player_.Frames(40);  // The telephone slides in.
    const Ref<PhoneButton> phone = GameForm::GetInstance().GetPhoneButton();
    ASSERT_TRUE(phone && phone->Enabled()) << what;
    const Rect face = phone->GetBounds();
    // The lowest band over the telephone's face that shares columns with it: a side button.
    std::optional<Rect> above;
    for (const Rect& band : HudBands::Get()) {
      if (band.Top() >= face.Top() || band.Right() <= face.Left() || face.Right() <= band.Left()) continue;
      if (!above || band.Bottom() > above->Bottom()) above = band;
    }
    ASSERT_TRUE(above && above->Bottom() < face.Top()) << what;
    const int left = std::max(face.Left(), above->Left()), right = std::min(face.Right(), above->Right());
    const RectangleF button = OnMap(*above);
    const float spotFoot = OnMap((left + right) / 2, face.Top()).Y - FloatingTexts::kBarEndRoom - kBelowTheRoom;
    const float spotMiddle = OnMap((left + right) / 2, face.Top()).X;

    List<Ref<Entity>> sales;
    for (int i = 0; i < kSales; ++i) sales.Add(EntityFactory::CreateMoneyEffect(OnMap(left, face.Top()), kSale));
    player_.Frames(kRisen);
    for (const Ref<Entity>& sale : sales) {
      const std::optional<RectangleF> drawn = sale->Require<EffectComponent>().DrawnArea();
      ASSERT_TRUE(drawn) << what;
      sale->SetPosition(sale->Position() +
                        PointF(spotMiddle - (drawn->left + drawn->right) / 2, spotFoot - drawn->bottom, 0));
    }
    player_.Frames(1);
    const std::vector<RectangleF>& drawn = FloatingTexts::DrawnAreas();
    EXPECT_GE(drawn.size(), 2) << what << ": a stack stands by the spot";
    EXPECT_LT(drawn.size(), kSales) << what << ": those without room wait";
    for (const RectangleF& figure : drawn) {
      EXPECT_GT(figure.top, button.bottom) << what << ": a figure at (" << figure.left << ", " << figure.top
                                           << ") stands over the side button ending at " << button.bottom;
    }
    ExpectClear(drawn, FloatingTexts::Bands(), what + ", under a bar");
    for (const Ref<Entity>& sale : sales) {
      if (IsAlive(sale)) sale->Destroy();
    }
    player_.Frames(1);
  }
}

// The first guest's money at the gate, standing, rose from under the lowest side button and stood five map pixels below
// its foot, where the guest's dark hair between them joined the two. Money whose figures would meet the foot of the
// side menu's lowest button stands a figure's width (8 map pixels) and a pixel clear of it, standing and lying: below
// it, or beside it where the bar along the foot of a lying screen leaves no room below.
TEST_F(HudScreensTest, MoneyUnderTheLowestSideButtonStandsAFiguresWidthClearOfIt) {
  constexpr int kSale = 100, kRisen = 7;
  constexpr float kFiguresWidthAndAPixel = 8 + 1, kOverTheFoot = 2, kRounding = 0.01f;
  for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{1280, 800}}) {
    const std::string what = std::to_string(size.width);
    player_.Resize(size);
    player_.Frames(2);
    const List<Rect> menu = GameForm::GetInstance().SideMenuCovers();
    ASSERT_GT(menu.Count(), 0) << what;
    const Rect lowest = *std::ranges::max_element(menu, {}, &Rect::Bottom);
    const RectangleF button = OnMap(lowest);
    const float middle = (button.left + button.right) / 2;

    const Ref<Entity> sale = EntityFactory::CreateMoneyEffect({middle, button.bottom, 0}, kSale);
    player_.Frames(kRisen);
    const std::optional<RectangleF> risen = sale->Require<EffectComponent>().DrawnArea();
    ASSERT_TRUE(risen) << what;
    // Its figures' tops, where they stand of themselves, a little over the button's foot.
    sale->SetPosition(sale->Position() +
                      PointF(middle - (risen->left + risen->right) / 2, button.bottom - kOverTheFoot - risen->top, 0));
    player_.Frames(1);
    // Where it is drawn, clear of what it meets: of what the map draws over it now, the nearest across to its spot.
    const std::vector<RectangleF>& placed = FloatingTexts::DrawnAreas();
    ASSERT_FALSE(placed.empty()) << what;
    const auto across = [&](const RectangleF& area) { return std::abs((area.left + area.right) / 2 - middle); };
    const RectangleF* drawn = &*std::ranges::min_element(placed, {}, across);
    const float space = std::max({drawn->top - button.bottom, button.left - drawn->right, drawn->left - button.right,
                                  button.top - drawn->bottom});
    EXPECT_GE(space, kFiguresWidthAndAPixel - kRounding)
        << what << ": the figures at (" << drawn->left << ", " << drawn->top << ")-(" << drawn->right << ", "
        << drawn->bottom << ") under the button's foot at " << button.bottom << ", from " << button.left << " to "
        << button.right;
    sale->Destroy();
    player_.Frames(1);
  }
}

// Two guests who pay at one stall in one frame, and a third who pays there a step later, are shown as figures one over
// another with clear space between them all through their rise, in both orientations and at every zoom: half a figure's
// height at least, as drawn, so that their outlines do not run together into one block.
// Zoomed out, a space kept in map pixels shrank with the figures to a sliver. So are the guests' balloons.
TEST_F(HudScreensTest, SalesAtOneStallInOneFrameAreDrawnALineApart) {
  constexpr int kSale = 200, kLife = 30;
  // Zoomed out, the leading in map pixels is reckoned back from view units, a hair short of its figure at most.
  constexpr float kFigureHeight = 10, kNormalScale = 100, kRounding = 0.01f;
  Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const int normal = camera.Scale();
  const ScopeGuard unzoom([&] { camera.SetScale(normal); });
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player_.Resize(size);
    player_.Frames(5);
    for (const int zoom : {camera.GetScaleMin(), static_cast<int>(kNormalScale), camera.GetScaleMax()}) {
      camera.SetScale(zoom);
      player_.Frames(1);
      const std::string where = std::to_string(size.width) + " at zoom " + std::to_string(camera.Scale());
      const float unitsPerMapPixel = static_cast<float>(camera.Scale()) / kNormalScale;
      const PointF stall = ViewMiddle();
      List<Ref<Entity>> sales{EntityFactory::CreateMoneyEffect(stall, kSale),
                              EntityFactory::CreateMoneyEffect(stall, kSale)};
      player_.Frames(1);
      sales.Add(EntityFactory::CreateMoneyEffect(stall, kSale));
      int stacked = 0;
      for (int frame = 0; frame < kLife / 2; ++frame) {
        player_.Frames(1);
        // With the balloons and any other money over the map, which keep the same space.
        const std::vector<RectangleF>& figures = FloatingTexts::DrawnAreas();
        for (size_t a = 0; a < figures.size(); ++a) {
          for (size_t b = a + 1; b < figures.size(); ++b) {
            const RectangleF& one = figures[a];
            const RectangleF& other = figures[b];
            if (one.right <= other.left || other.right <= one.left) continue;
            ++stacked;
            const float space = std::max(other.top - one.bottom, one.top - other.bottom) * unitsPerMapPixel;
            EXPECT_GE(space, kFigureHeight / 2 - kRounding)
                << where << ", frame " << frame << ": (" << one.left << ", " << one.top << ") and (" << other.left
                << ", " << other.top << ")";
          }
        }
      }
      EXPECT_GT(stacked, kLife / 2) << where;
      for (const Ref<Entity>& sale : sales) {
        if (IsAlive(sale)) sale->Destroy();
      }
      player_.Frames(1);
    }
  }
}

// A guest who pays at a stall while the money of an earlier sale there still rises has the figure rise from above the
// earlier one, in both orientations: it never comes down, also when the earlier one goes.
TEST_F(HudScreensTest, ALaterSaleAtAStallRisesFromAboveTheEarlierOne) {
  constexpr int kSale = 200, kLife = 30, kLater = 10;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player_.Resize(size);
    player_.Frames(5);
    const PointF stall = ViewMiddle();
    const Ref<Entity> earlier = EntityFactory::CreateMoneyEffect(stall, kSale);
    player_.Frames(kLater);
    const Ref<Entity> later = EntityFactory::CreateMoneyEffect(stall, kSale);
    std::optional<float> lastTop;
    for (int frame = 0; frame < kLife - 1; ++frame) {
      player_.Frames(1);
      const std::optional<RectangleF> spot = later->Require<EffectComponent>().DrawnArea();
      ASSERT_TRUE(spot) << size.width;
      // The later is the higher of the two over the stall.
      std::optional<float> top;
      for (const RectangleF& figure : FloatingTexts::DrawnAreas()) {
        if (figure.left == spot->left && figure.right == spot->right)
          top = std::min(top.value_or(figure.top), figure.top);
      }
      ASSERT_TRUE(top) << size.width << " at frame " << frame;
      if (lastTop) {
        EXPECT_LE(*top, *lastTop) << size.width << " at frame " << frame
                                  << (IsAlive(earlier) ? "" : ", the earlier gone");
      }
      lastTop = top;
    }
    EXPECT_FALSE(IsAlive(earlier)) << size.width;
    if (IsAlive(later)) later->Destroy();
    player_.Frames(1);
  }
}

// The box placed for a sale's money is as wide as its figures in the currency shown at the time: set to dollars while
// it stands, it narrows to "$1,500" from "¥150,000", and widens again when set back.
TEST_F(HudScreensTest, MoneysBoxFollowsTheCurrencyWhileItStands) {
  constexpr int kSale = 150'000, kYen = 0, kDollars = 1;
  const ScopeGuard yen([] { S::Int(SYSSAVEI_CURRENCY) = kYen; });
  player_.Frames(5);
  const Ref<Entity> sale = EntityFactory::CreateMoneyEffect(ViewMiddle(), kSale);
  const auto widthIn = [&](int currency) {
    S::Int(SYSSAVEI_CURRENCY) = currency;
    const float expected = static_cast<float>(
        AppData::MeasureNumImage(*R::Num::Res(), YEN(kSale), R::Num::SEB_NUM_8X10, 0, AppData::NO, 100));
    player_.Frames(1);
    const std::optional<RectangleF> area = sale->Require<EffectComponent>().DrawnArea();
    EXPECT_TRUE(area) << currency;
    EXPECT_EQ(area ? area->Width() : 0, expected) << currency;
    return area ? area->Width() : 0;
  };
  const float inYen = widthIn(kYen);
  EXPECT_LT(widthIn(kDollars), inYen);
  EXPECT_EQ(widthIn(kYen), inYen);
  sale->Destroy();
}

// A sale whose money rises partly past the left or the right side of the view is drawn whole within the view, with the
// room kept at its sides, in both orientations and high or low beside the bars: the box that is placed is as wide as
// the figures drawn, the comma of a thousand taking room of its own.
TEST_F(HudScreensTest, MoneyAtTheViewsSideIsDrawnWhole) {
  constexpr int kSale = 2160;
  constexpr float kSideRoom = FloatingTexts::kSideRoom;
  const float figuresWidth = static_cast<float>(
      AppData::MeasureNumImage(*R::Num::Res(), YEN(kSale), R::Num::SEB_NUM_8X10, 0, AppData::NO, 100));
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player_.Resize(size);
    player_.Frames(5);
    const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
    const float width = static_cast<float>(camera.GetGameWidth()), height = static_cast<float>(camera.GetGameHeight());
    // The stall's spot, as fractions of the view, a few pixels in from its side.
    for (const auto& [across, down] : {std::pair{0.0f, 0.2f}, {1.0f, 0.2f}, {0.0f, 0.8f}, {1.0f, 0.8f}}) {
      const std::string what =
          std::to_string(size.width) + " at " + std::to_string(across) + ", " + std::to_string(down);
      const float inward = across == 0 ? 6.0f : -6.0f;
      const Ref<Entity> sale = EntityFactory::CreateMoneyEffect(
          camera.Position() + PointF(across * width + inward, down * height, 0), kSale);
      player_.Frames(2);
      const std::optional<RectangleF> spot = sale->Require<EffectComponent>().DrawnArea();
      ASSERT_TRUE(spot) << what;
      EXPECT_GE(spot->Width(), figuresWidth) << what;
      // Where it is drawn: of the boxes of its width, the nearest to its spot.
      std::optional<RectangleF> drawn;
      const auto off = [&](const RectangleF& box) { return std::abs(box.left - spot->left); };
      for (const RectangleF& box : FloatingTexts::DrawnAreas()) {
        if (box.Width() == spot->Width() && (!drawn || off(box) < off(*drawn))) drawn = box;
      }
      ASSERT_TRUE(drawn) << what;
      EXPECT_GE(drawn->left - camera.Position().X, kSideRoom) << what;
      EXPECT_LE(drawn->right - camera.Position().X, width - kSideRoom) << what;
      sale->Destroy();
      player_.Frames(1);
    }
  }
}

// The money of a sale is drawn over everything on the map, as the balloons are, whatever stands in front of the stall:
// a guest, a fence or a rope drawn over part of its figures left half a sign that read as another one ("x150").
TEST_F(HudScreensTest, MoneyIsDrawnOverEverythingOnTheMap) {
  constexpr int kSale = 150, kTopLayer = 1;
  player_.Frames(5);
  const Ref<Entity> sale = EntityFactory::CreateMoneyEffect(ViewMiddle(), kSale);
  std::vector<int> layers;
  velmo::figureObserver = [&](const String& value, Graphics::Point) {
    if (value == YEN(kSale)) layers.push_back(Graphics::GetCurrent()->GetMeshManager().GetDepthLayer());
  };
  const ScopeGuard stopWatching([] { velmo::figureObserver = nullptr; });
  player_.Frames(3);
  ASSERT_FALSE(layers.empty()) << "the sale was not drawn";
  for (const int layer : layers) EXPECT_EQ(layer, kTopLayer);
  sale->Destroy();
}

// A point that rises off a board at a ride's exit is drawn over everything on the map, as money is, and a guest's face
// or a point flying to the board where it rises is left out while it does: over a crowd at the exit, the faces over
// the guests' heads and the guests walking in front were drawn over its amount.
TEST_F(HudScreensTest, APointRisingOffABoardReadsWholeOverTheFacesAndTheGuests) {
  // The amount is one that nothing else on the screen shows.
  constexpr int kAmount = 4681, kHappy = 1, kLife = 60, kTopLayer = 1;
  player_.Frames(5);
  const Ref<Entity> point = EntityFactory::CreatePointIcon(ViewMiddle(), PointType::Point1, kAmount);
  std::vector<int> layers;
  velmo::figureObserver = [&](const String& value, Graphics::Point) {
    if (value == Concat(kAmount)) layers.push_back(Graphics::GetCurrent()->GetMeshManager().GetDepthLayer());
  };
  const ScopeGuard stopWatching([] { velmo::figureObserver = nullptr; });
  player_.Frames(2);
  ASSERT_FALSE(layers.empty()) << "the point was not drawn";
  for (const int layer : layers) EXPECT_EQ(layer, kTopLayer);

  // A face centred on the point, and one well beside it.
  const SheetEffect happy{
      .sheet = R::Icon::SEB_ICO16X16_EMOTION, .imgId = R::Icon::IMG_ICO16X16_EMOTION, .frame = kHappy, .life = kLife};
  const auto centreOn = [](const Ref<Entity>& face, const RectangleF& target) {
    const RectangleF area = *face->Require<EffectComponent>().MoodArea();
    face->SetPosition(face->Position() + PointF((target.left + target.right - area.left - area.right) / 2,
                                                (target.top + target.bottom - area.top - area.bottom) / 2, 0));
  };
  const RectangleF rising = point->Require<PointIconComponent>().DrawnArea();
  const Ref<Entity> over = happy.CreateAt(ViewMiddle()), beside = happy.CreateAt(ViewMiddle());
  ASSERT_TRUE(over->Require<EffectComponent>().MoodArea() && beside->Require<EffectComponent>().MoodArea());
  centreOn(over, rising);
  centreOn(beside, {rising.left - 3 * rising.Width(), rising.top, rising.right - 3 * rising.Width(), rising.bottom});
  player_.Frames(1);
  const RectangleF risen = point->Require<PointIconComponent>().DrawnArea();
  EXPECT_LT(risen.top, rising.top) << "the point does not rise";
  ASSERT_EQ(FloatingTexts::MoodAreas().size(), 1u) << "the face beside the point is left out, or the one on it drawn";
  ExpectClear(FloatingTexts::MoodAreas(), {risen}, "a face over the rising point");
  for (const Ref<Entity>& made : {point, over, beside}) made->Destroy();
  player_.Frames(1);
}

// A guest's face that pops up under the counters, the clock or any other bar or button over the map waits out of the
// drawing, in both orientations, also at the triple size of a favourite mood: moved out past the bar's edge, a face
// stood on the rim of BUILD, away from its guest hidden under the button. One in the open is drawn. A tired guest's
// "zz" under a bar waits too, and shows once the guest is back in the open.
TEST_F(HudScreensTest, MoodFacesAndNeedsWaitUnderTheBars) {
  constexpr int kTired = 5, kLife = 60;
  for (const float scale : {1.0f, 3.0f}) {
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
      const std::string what = std::to_string(size.width) + " at " + std::to_string(scale);
      player_.Resize(size);
      player_.Frames(5);
      ASSERT_FALSE(HudBands::Get().IsEmpty()) << what;
      const SheetEffect face{.sheet = R::Icon::SEB_ICO16X16_EMOTION,
                             .imgId = R::Icon::IMG_ICO16X16_EMOTION,
                             .frame = kTired,
                             .life = kLife};
      const Ref<Entity> natural = face.CreateAt(OnMap(0, 0));
      const std::optional<RectangleF> naturalArea = natural->Require<EffectComponent>().MoodArea();
      ASSERT_TRUE(naturalArea) << what;
      natural->Destroy();
      List<Ref<Entity>> faces;
      for (const Rect& band : HudBands::Get()) {
        faces.Add(face.CreateAt(OnMap(band.Center().X, band.Center().Y)));
        faces.Last()->AddComponent<ScaleComponent>()->SetValue(scale);
      }
      player_.Frames(2);
      const std::optional<RectangleF> grown = faces.First()->Require<EffectComponent>().MoodArea();
      ASSERT_TRUE(grown) << what;
      EXPECT_FLOAT_EQ(grown->Width(), naturalArea->Width() * scale) << what;
      EXPECT_FLOAT_EQ(grown->Height(), naturalArea->Height() * scale) << what;
      EXPECT_TRUE(FloatingTexts::MoodAreas().empty()) << what << ", a face under a bar";
      ExpectClear(FloatingTexts::MoodAreas(), FloatingTexts::Bands(), what + ", a face under a bar");

      const Ref<Entity> open = face.CreateAt(ViewMiddle());
      open->AddComponent<ScaleComponent>()->SetValue(scale);
      player_.Frames(2);
      const std::optional<RectangleF> openArea = open->Require<EffectComponent>().MoodArea();
      ASSERT_TRUE(openArea) << what;
      EXPECT_EQ(FloatingTexts::MoodAreas(), std::vector{*openArea}) << what << ", a face in the open";
      for (const Ref<Entity>& made : faces) made->Destroy();
      open->Destroy();
      player_.Frames(1);
    }
  }
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string what = std::to_string(size.width);
    player_.Resize(size);
    player_.Frames(5);
    const Ref<Entity> tired = StandingGuest(ViewMiddle());
    tired->Require<CustomerComponent>().FlagOn(CustomerFlags::IsTired);
    player_.Frames(1);
    const auto needArea = [&] { return tired->Require<MultilayerSpriteRendererComponent>().NeedIconArea(); };
    ASSERT_TRUE(needArea()) << what;
    ASSERT_EQ(FloatingTexts::NeedAreas().size(), 1u) << what << ": in the open";
    const PointF open = tired->Position();
    int tried = 0;
    for (const Rect& band : HudBands::Get()) {
      const RectangleF bar = OnMap(band);
      const std::optional<RectangleF> need = needArea();
      ASSERT_TRUE(need) << what;
      if (bar.Width() < need->Width() || bar.Height() < need->Height()) continue;
      tired->SetPosition(tired->Position() + PointF((bar.left + bar.right - need->left - need->right) / 2,
                                                    (bar.top + bar.bottom - need->top - need->bottom) / 2, 0));
      player_.Frames(1);
      if (!tired->Require<MultilayerSpriteRendererComponent>().IsSeen()) {
        tired->SetPosition(open);
        continue;
      }
      ++tried;
      EXPECT_TRUE(FloatingTexts::NeedAreas().empty())
          << what << ": under the bar at " << band.Left() << ", " << band.Top();
      tired->SetPosition(open);
      player_.Frames(1);
      EXPECT_EQ(FloatingTexts::NeedAreas().size(), 1u) << what << ": back in the open";
    }
    EXPECT_GT(tried, 2) << what;
    tired->Destroy();
    player_.Frames(1);
  }
}

// The notices at the top left ("A guest has a wish") keep their places, and a guest's balloon or a sale's money that
// would be drawn under one of them, at rest or sliding in, is drawn clear of it, in both orientations.
TEST_F(HudScreensTest, BalloonsAndMoneyStayClearOfTheNotices) {
  constexpr int kNotices = static_cast<int>(kThreeNotices.size()), kSale = 200;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    player_.Resize(size);
    player_.Frames(5);
    for (const String& words : kThreeNotices) PopupSystem::AddPopup(words);
    const PopupSystem& notices = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
    // The first has come to rest; the later two are still sliding in.
    player_.WaitUntil("the first notice to rest",
                      [&] { return notices.Popups().First().State == PopupSystem::PopupState::Waiting; });
    ASSERT_EQ(notices.Popups().Count(), kNotices) << size.width;
    List<Ref<Entity>> made;
    std::vector<RectangleF> covers;
    for (const PopupSystem::Popup& notice : notices.Popups()) {
      // Where it is drawn now.
      const Rect strip = VisibleRect(*R::Uisozai::Popup00(), *R::Uisozai::ImgPopup00(), PopupSystem::PlateFrame());
      const int x = PopupSystem::DrawnX(notice.Position.X);
      const int left = std::max(0, x + strip.X);
      covers.push_back(
          OnMap(Rect(left, PopupSystem::DrawnY(notice.Position.Y) + strip.Y, x + strip.Right() - left, strip.Height)));
      const PointF middle((covers.back().left + covers.back().right) / 2,
                          (covers.back().top + covers.back().bottom) / 2, 0);
      made.Add(EntityFactory::CreateMoneyEffect(middle, kSale));
      made.Add(New<Entity>(EntityType::Effect, middle));
      made.Last()->AddComponent<BalloonComponent>()->Show(BalloonData::BalloonFlags::STAFF_HOUSE_EMPTY,
                                                          BalloonComponent::kEndless, 0);
    }
    player_.Frames(1);
    // Each figure and balloon is set where it would be drawn on the middle of its notice.
    ASSERT_TRUE(Graphics::GetCurrent());
    Graphics& g = *Graphics::GetCurrent();
    for (int i = 0; i < made.Count(); ++i) {
      const std::optional<RectangleF> drawn = i % 2 == 0 ? made[i]->Require<EffectComponent>().DrawnArea()
                                                         : made[i]->Require<BalloonComponent>().DrawnArea(g);
      ASSERT_TRUE(drawn) << size.width << ": " << i;
      const RectangleF& cover = covers[i / 2];
      made[i]->SetPosition(made[i]->Position() + PointF((cover.left + cover.right - drawn->left - drawn->right) / 2,
                                                        (cover.top + cover.bottom - drawn->top - drawn->bottom) / 2,
                                                        0));
    }
    player_.Frames(1);
    ASSERT_GE(FloatingTexts::DrawnAreas().size(), made.Count()) << size.width;
    ExpectClear(FloatingTexts::DrawnAreas(), covers, std::to_string(size.width) + ", under a notice");
    for (const Ref<Entity>& thing : made) thing->Destroy();
    player_.WaitUntil("the notices to go", [&] { return notices.Popups().IsEmpty(); });
  }
}

// A guest's balloon that would be drawn on the clock at the top left is drawn clear of its face and plate, and the
// telephone stands clear of it too, lying on its side and standing up.
TEST_F(HudScreensTest, BalloonsAndTheTelephoneStayClearOfTheClock) {
  const Rect face = VisibleRect(*R::Uisozai::TimeBar(), *R::Uisozai::ImgTimeBar(), 0);
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}, PixelSize{800, 1280}}) {
    const std::string at = std::to_string(size.width) + " x " + std::to_string(size.height);
    player_.Resize(size);
    player_.Frames(40);
    const Ref<PhoneButton> phone = GameForm::GetInstance().GetPhoneButton();
    ASSERT_TRUE(phone && phone->Enabled()) << at;
    EXPECT_FALSE(Overlap(OnMap(phone->GetBounds()), OnMap(face))) << at << ": the telephone over the clock";

    const Ref<Entity> guest = New<Entity>(EntityType::Effect, OnMap(face.Center().X, face.Center().Y));
    guest->AddComponent<BalloonComponent>()->Show(BalloonData::BalloonFlags::STAFF_HOUSE_EMPTY,
                                                  BalloonComponent::kEndless, 0);
    player_.Frames(1);
    ASSERT_TRUE(Graphics::GetCurrent());
    const std::optional<RectangleF> drawn = guest->Require<BalloonComponent>().DrawnArea(*Graphics::GetCurrent());
    ASSERT_TRUE(drawn) << at;
    const RectangleF clock = OnMap(face);
    guest->SetPosition(guest->Position() + PointF((clock.left + clock.right - drawn->left - drawn->right) / 2,
                                                  (clock.top + clock.bottom - drawn->top - drawn->bottom) / 2, 0));
    player_.Frames(1);
    ASSERT_FALSE(FloatingTexts::DrawnAreas().empty()) << at;
    ExpectClear(FloatingTexts::DrawnAreas(), {clock}, at + ", a balloon under the clock");
    guest->Destroy();
    player_.Frames(1);
  }
}

// On a portrait screen the feed button, with the star of new posts at its top left corner, hangs under the row of point
// stocks with a clear gap of window pixels: the star's tip used to touch the leaf plate's foot.
TEST_F(HudScreensTest, PortraitFeedMarkHangsClearOfThePointStocks) {
  constexpr int kNewPostsFrame = 1, kPortraitPointsFrame = 1, kLeastGap = 2;
  const Rect marked = VisibleRect(*R::Uisozai::ReviewButton(), *R::Uisozai::ImgReviewButton(), kNewPostsFrame);
  const Rect row = VisibleRect(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), kPortraitPointsFrame);
  const auto drawnAt = [](const ElementNode& node, const Rect& shown) {
    return RectangleF(
        static_cast<float>(node.bounds->x + shown.Left()), static_cast<float>(node.bounds->y + shown.Top()),
        static_cast<float>(node.bounds->x + shown.Right()), static_cast<float>(node.bounds->y + shown.Bottom()));
  };
  for (const PixelSize size : {PixelSize{500, 800}, PixelSize{540, 960}, PixelSize{480, 800}}) {
    const std::string at = std::to_string(size.width) + " x " + std::to_string(size.height);
    player_.Resize(size);
    const Ref<SubFormReviewBarSub> feed = UIFormManager::SearchFrontForm<SubFormReviewBarSub>();
    const Ref<SubFormStatusBarSub> bar = UIFormManager::SearchFrontForm<SubFormStatusBarSub>();
    ASSERT_TRUE(feed && bar) << at;
    feed->SetNumber(3);
    player_.Frames(5);
    std::optional<RectangleF> mark, stocks;
    for (const ElementNode* node : feed->Elements()) {
      if (node->bounds && node->sheet.At(kNoRow) == R::Uisozai::SEB_REVIEW_BUTTON && node->image.At(kNoRow) < 0)
        mark = drawnAt(*node, marked);
    }
    for (const ElementNode* node : bar->Elements()) {
      if (node->bounds && node->sheet.At(kNoRow) == R::Uisozai::SEB_STATUS_BAR &&
          node->frame.At(kNoRow) == kPortraitPointsFrame)
        stocks = drawnAt(*node, row);
    }
    ASSERT_TRUE(mark && stocks) << at;
    const float gap =
        kLeastGap * static_cast<float>(GameView::GetInstance().GetGameWidth()) / static_cast<float>(size.width);
    const RectangleF room(mark->left - gap, mark->top - gap, mark->right + gap, mark->bottom + gap);
    EXPECT_FALSE(Overlap(room, *stocks)) << at << ": the mark's top at " << mark->top << ", the stocks' foot at "
                                         << stocks->bottom;
  }
}

// On a portrait screen the row of point stocks stands whole inside the view, in either language, down to the
// narrowest width, with a clear margin before the right edge: it ran past it, and then ended two pixels from it,
// where the last plate seemed to touch the window's edge.
TEST_F(HudScreensTest, PortraitPointStocksStayInsideTheRightEdgeWithAMargin) {
  constexpr int kPortraitPointsFrame = 1, kEdgeMargin = 4;
  const Rect row = VisibleRect(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), kPortraitPointsFrame);
  for (const PixelSize size : {PixelSize{500, 800}, PixelSize{480, 800}, PixelSize{540, 960}, PixelSize{800, 1280}}) {
    const std::string at = std::to_string(size.width) + " x " + std::to_string(size.height);
    player_.Resize(size);
    player_.Frames(5);
    const Ref<SubFormStatusBarSub> bar = UIFormManager::SearchFrontForm<SubFormStatusBarSub>();
    ASSERT_TRUE(bar) << at;
    const int width = GameView::GetInstance().GetGameWidth();
    std::optional<int> stocksRight;
    for (const ElementNode* node : bar->Elements()) {
      if (node->bounds && node->sheet.At(kNoRow) == R::Uisozai::SEB_STATUS_BAR &&
          node->frame.At(kNoRow) == kPortraitPointsFrame)
        stocksRight = node->bounds->x + row.Right();
    }
    ASSERT_TRUE(stocksRight) << at;
    EXPECT_LE(*stocksRight, width - kEdgeMargin) << at << ": the point stocks run up to or past the right edge";
  }
}

// On a portrait screen each point stock's figures end two pixels of its plate's face short of its right rim, as in the
// column of a screen lying on its side: one pixel from it, the figures' own outline ran into the rim, and the last
// stock, beside the window's edge, seemed to have lost its right side.
TEST_F(HudScreensTest, PortraitPointFiguresEndClearOfTheirPlatesRims) {
  constexpr int kPortraitPointsFrame = 1, kStocks = 4;
  constexpr float kRimAndFace = 3;  // In the game's pixels: the plate's outline and two of its face.
  const std::vector<bool> shown =
      ShownColumns(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), kPortraitPointsFrame);
  const int rowLeft = VisibleRect(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), kPortraitPointsFrame).X;
  std::vector<std::pair<int, int>> plates;  // Left and right ends in the frame's own pixels.
  for (size_t x = 0; x < shown.size(); ++x) {
    if (!shown[x]) continue;
    const int column = rowLeft + static_cast<int>(x);
    if (x == 0 || !shown[x - 1]) plates.emplace_back(column, column);
    plates.back().second = column + 1;
  }
  ASSERT_EQ(plates.size(), static_cast<size_t>(kStocks));
  const String digits = R::Num::ImgNum8x9B()->GetFullName();
  for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{500, 800}, PixelSize{800, 1280}}) {
    const std::string at = std::to_string(size.width) + " x " + std::to_string(size.height);
    player_.Resize(size);
    player_.Frames(5);
    const Ref<SubFormStatusBarSub> bar = UIFormManager::SearchFrontForm<SubFormStatusBarSub>();
    ASSERT_TRUE(bar) << at;
    std::optional<float> rowX;
    for (const ElementNode* node : bar->Elements()) {
      if (node->bounds && node->sheet.At(kNoRow) == R::Uisozai::SEB_STATUS_BAR &&
          node->frame.At(kNoRow) == kPortraitPointsFrame)
        rowX = static_cast<float>(node->bounds->x);
    }
    ASSERT_TRUE(rowX) << at;
    const float zoom = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    std::vector<std::optional<float>> figuresRight(kStocks);
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.name != digits) return;
      const std::optional<RectangleF> ink = ShownBox(drawn);
      if (!ink) return;
      const float middle = (ink->left + ink->right) / 2 / zoom - *rowX;
      for (int i = 0; i < kStocks; ++i) {
        if (middle < static_cast<float>(plates[i].first) || middle >= static_cast<float>(plates[i].second)) continue;
        figuresRight[i] = std::max(figuresRight[i].value_or(ink->right), ink->right);
      }
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(1);
    drawnBoxObserver = nullptr;
    for (int i = 0; i < kStocks; ++i) {
      ASSERT_TRUE(figuresRight[i]) << at << ": stock " << i << " has no figures on its plate";
      const float rim = (*rowX + static_cast<float>(plates[i].second)) * zoom;
      constexpr float kRounding = 0.5f;
      EXPECT_LE(*figuresRight[i], rim - kRimAndFace * zoom + kRounding)
          << at << ": stock " << i << "'s figures end at " << *figuresRight[i] << ", its plate at " << rim;
    }
  }
}

// Money that rises where guests' faces stand side by side, and the words over guests who leave there, are drawn clear
// of the faces, in both orientations.
TEST_F(HudScreensTest, MoneyAndWordsRiseClearOfTheFaces) {
  constexpr int kTired = 5, kLife = 60, kFaces = 3, kSale = 200, kFacesApart = 18;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    player_.Resize(size);
    player_.Frames(5);
    const PointF middle = ViewMiddle();
    const SheetEffect face{
        .sheet = R::Icon::SEB_ICO16X16_EMOTION, .imgId = R::Icon::IMG_ICO16X16_EMOTION, .frame = kTired, .life = kLife};
    List<Ref<Entity>> made;
    for (int i = 0; i < kFaces; ++i) {
      made.Add(face.CreateAt(middle + PointF(static_cast<float>(kFacesApart * i), 0, 0)));
    }
    player_.Frames(1);
    // Each figure is set where it would be drawn on the middle face.
    const std::optional<RectangleF> target = made[1]->Require<EffectComponent>().MoodArea();
    ASSERT_TRUE(target) << size.width;
    const PointF aim((target->left + target->right) / 2, (target->top + target->bottom) / 2, 0);
    made.Add(EntityFactory::CreateMoneyEffect(middle, kSale));
    made.Add(EntityFactory::CreateTextEffect(nullptr, Define::EFFECT_TEXT_RETURN));
    made.Last()->SetPosition(middle);
    player_.Frames(1);
    for (int figure = kFaces; figure < made.Count(); ++figure) {
      const std::optional<RectangleF> drawn = made[figure]->Require<EffectComponent>().DrawnArea();
      ASSERT_TRUE(drawn) << size.width;
      made[figure]->SetPosition(made[figure]->Position() + PointF(aim.X - (drawn->left + drawn->right) / 2,
                                                                  aim.Y - (drawn->top + drawn->bottom) / 2, 0));
    }
    player_.Frames(1);
    ASSERT_GE(FloatingTexts::MoodAreas().size(), kFaces) << size.width;
    ASSERT_GE(FloatingTexts::DrawnAreas().size(), 2) << size.width;
    ExpectClear(FloatingTexts::DrawnAreas(), FloatingTexts::MoodAreas(),
                std::to_string(size.width) + ", a figure over a face");
    for (const Ref<Entity>& entity : made) entity->Destroy();
    player_.Frames(1);
  }
}

// A guest's balloon that would cover the "zz" of a tired guest walking in front rises clear of it, in both
// orientations: the icon is drawn with the guest and cannot move.
TEST_F(HudScreensTest, BalloonsRiseClearOfTheNeedsOverWalkersHeads) {
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    player_.Resize(size);
    player_.Frames(5);
    const PointF middle = ViewMiddle();
    const auto walker = [&] { return EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], middle); };
    const Ref<Entity> tired = walker(), talker = walker();
    tired->Require<CustomerComponent>().FlagOn(CustomerFlags::IsTired);
    talker->Require<BalloonComponent>().Show(BalloonData::BalloonFlags::TIRED, BalloonComponent::kEndless, 0);
    // Until both have faded in.
    constexpr int kMostFadeSteps = 60;
    for (int step = 0; step < kMostFadeSteps && tired->Require<SpriteComponent>().Alpha() < SpriteComponent::kOpaque;
         ++step) {
      player_.Frames(1);
    }
    // The talker stands so that its balloon, where it stands, covers the middle of the tired guest's icon.
    const std::optional<RectangleF> icon = tired->Require<MultilayerSpriteRendererComponent>().NeedIconArea();
    ASSERT_TRUE(icon) << size.width;
    ASSERT_TRUE(Graphics::GetCurrent());
    const std::optional<RectangleF> balloon = talker->Require<BalloonComponent>().DrawnArea(*Graphics::GetCurrent());
    ASSERT_TRUE(balloon) << size.width;
    talker->SetPosition(talker->Position() + PointF((icon->left + icon->right - balloon->left - balloon->right) / 2,
                                                    (icon->top + icon->bottom - balloon->top - balloon->bottom) / 2,
                                                    0));
    player_.Frames(1);
    const std::optional<RectangleF> drawnIcon = tired->Require<MultilayerSpriteRendererComponent>().NeedIconArea();
    ASSERT_TRUE(drawnIcon) << size.width;
    ASSERT_FALSE(FloatingTexts::DrawnAreas().empty()) << size.width;
    ExpectClear(FloatingTexts::DrawnAreas(), {*drawnIcon}, std::to_string(size.width) + ", a balloon over a need");
    tired->Destroy();
    talker->Destroy();
    player_.Frames(1);
  }
}

// The "zz" of a tired guest walking beside another stands over its own guest's head to one side: where that lies on the
// other's head, it is left out while it does, as the other would read as the tired one with a bubble on its face, and
// shows again once the other has walked on, in both orientations.
TEST_F(HudScreensTest, ANeedIsLeftOutWhileItWouldLieOnAnotherGuestsHead) {
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string what = std::to_string(size.width);
    player_.Resize(size);
    player_.Frames(5);
    const Ref<Entity> tired = StandingGuest(ViewMiddle());
    tired->Require<CustomerComponent>().FlagOn(CustomerFlags::IsTired);
    player_.Frames(1);
    const std::optional<RectangleF> need = tired->Require<MultilayerSpriteRendererComponent>().NeedIconArea();
    ASSERT_TRUE(need) << what;
    EXPECT_EQ(FloatingTexts::NeedAreas(), std::vector{*need}) << what << ": alone";

    const Ref<Entity> beside = StandingGuest(ViewMiddle());
    const auto headOf = [&] { return *beside->Require<MultilayerSpriteRendererComponent>().HeadArea(); };
    const RectangleF head = headOf();
    beside->SetPosition(beside->Position() + PointF((need->left + need->right - head.left - head.right) / 2,
                                                    need->bottom - (head.top + head.bottom) / 2, 0));
    player_.Frames(1);
    ASSERT_TRUE(Overlap(*need, headOf())) << what;
    EXPECT_TRUE(FloatingTexts::NeedAreas().empty()) << what << ": over another's head";

    beside->Destroy();
    player_.Frames(1);
    EXPECT_EQ(FloatingTexts::NeedAreas(), std::vector{*need}) << what << ": once the other has gone";
    tired->Destroy();
    player_.Frames(1);
  }
}

// A guest's balloon shows only while its guest is drawn: a guest waiting unseen for a seat on a ride, or gone into a
// building, leaves no balloon over the grass where it stands, pointing at nobody; it shows again when the guest does.
TEST_F(HudScreensTest, ABalloonShowsOnlyWhileItsGuestIsDrawn) {
  player_.Resize({1280, 800});
  player_.Frames(5);
  const Ref<Entity> talker = EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], ViewMiddle());
  talker->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
  TasksOf(*talker).AddWait(INT32_MAX);
  talker->Require<BalloonComponent>().Show(BalloonData::BalloonFlags::TIRED, BalloonComponent::kEndless, 0);
  const auto shown = [&] {
    player_.Frames(1);
    const bool drawn = talker->Require<BalloonComponent>().DrawnArea(*Graphics::GetCurrent()).has_value();
    EXPECT_EQ(drawn, !FloatingTexts::DrawnAreas().empty());
    return drawn;
  };
  ASSERT_TRUE(shown()) << "with its guest in sight";
  const std::tuple<const char*, std::function<void(bool)>> hidings[] = {
      {"waiting unseen for a seat",
       [&](bool hide) { talker->Require<SpriteComponent>().SetAlpha(hide ? 0 : SpriteComponent::kOpaque); }},
      {"inside a building", [&](bool hide) { talker->SetVisible(!hide); }},
  };
  for (const auto& [how, hide] : hidings) {
    hide(true);
    EXPECT_FALSE(shown()) << how;
    hide(false);
    EXPECT_TRUE(shown()) << how << ", seen again";
  }
  talker->Destroy();
  player_.Frames(1);
}

// A guest whose head lies under a bar or a panel over the map, as under the column of point counts at the left, says
// nothing, also while only a part of its head is under it: its balloon, moved out beside the bar or standing over its
// edge, had its tail on the counts and no speaker in sight. Back in the open it speaks again, in both orientations.
TEST_F(HudScreensTest, ABalloonWaitsWhileItsGuestsHeadIsUnderABar) {
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string what = std::to_string(size.width) + " x " + std::to_string(size.height);
    player_.Resize(size);
    player_.Frames(5);
    const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
    const Ref<Entity> talker = EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], ViewMiddle());
    talker->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
    TasksOf(*talker).AddWait(INT32_MAX);
    talker->Require<BalloonComponent>().Show(BalloonData::BalloonFlags::TIRED, BalloonComponent::kEndless, 0);
    // Stands the guest with the middle of its head at `head`, in map pixels.
    const auto headAt = [&](const PointF& head) {
      const std::optional<RectangleF> now = talker->Require<MultilayerSpriteRendererComponent>().HeadArea();
      ASSERT_TRUE(now.has_value());
      const PointF middle((now->left + now->right) / 2, (now->top + now->bottom) / 2, 0);
      talker->SetPosition(talker->Position() + (head - middle));
    };
    const auto shown = [&] {
      player_.Frames(1);
      return talker->Require<BalloonComponent>().DrawnArea(*Graphics::GetCurrent()).has_value() &&
             !FloatingTexts::DrawnAreas().empty();
    };
    headAt(ViewMiddle());
    ASSERT_TRUE(shown()) << what << ", in the open";
    player_.Frames(1);
    const std::vector<RectangleF> bars = FloatingTexts::BandsOnMap(camera);
    ASSERT_FALSE(bars.empty()) << what;
    int tried = 0, straddled = 0;
    for (const RectangleF& bar : bars) {
      // The guest stands on the map within the view, and the bar is wide enough to hide a head.
      if (bar.Width() < 16 || bar.Height() < 16) continue;
      const PointF under((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2, 0);
      headAt(under);
      if (!talker->Require<MultilayerSpriteRendererComponent>().IsSeen()) continue;
      ++tried;
      const std::string where = what + ", head under the bar at (" + std::to_string(bar.left) + ", " +
                                std::to_string(bar.top) + ")-(" + std::to_string(bar.right) + ", " +
                                std::to_string(bar.bottom) + ")";
      EXPECT_FALSE(shown()) << where;
      // The head half out past the bar's top, with its middle clear of it, as a guest's under the top of the point
      // counts: the balloon over its hair stood above the count with its tail on it.
      const std::optional<RectangleF> head = talker->Require<MultilayerSpriteRendererComponent>().HeadArea();
      ASSERT_TRUE(head.has_value()) << where;
      headAt(PointF(under.X, bar.top - head->Height() / 4, 0));
      if (talker->Require<MultilayerSpriteRendererComponent>().IsSeen()) {
        ++straddled;
        EXPECT_FALSE(shown()) << where << ", the head partly under it";
      }
      headAt(ViewMiddle());
      EXPECT_TRUE(shown()) << where << ", back in the open";
    }
    EXPECT_GT(straddled, 0) << what;
    EXPECT_GT(tried, 2) << what;
    talker->Destroy();
    player_.Frames(1);
  }
}

// A guest's balloon that would stand a pixel or two beside the column of point stocks keeps a figure's width from it,
// as money does: one that stopped just short of a stock's frame read as run into it.
TEST_F(HudScreensTest, ABalloonBesideThePointStocksKeepsRoomFromThem) {
  constexpr float kNearly = 2;
  player_.Resize({1280, 800});
  player_.Frames(5);
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const Ref<Entity> talker = EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], ViewMiddle());
  const ScopeGuard leave([&] {
    talker->Destroy();
    player_.Frames(1);
  });
  talker->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
  TasksOf(*talker).AddWait(INT32_MAX);
  talker->Require<BalloonComponent>().Show(BalloonData::BalloonFlags::TIRED, BalloonComponent::kEndless, 0);
  player_.Frames(1);
  const std::vector<RectangleF> bars = FloatingTexts::BandsOnMap(camera);
  // The column is the tall band down the view's left side.
  const auto column = std::ranges::find_if(bars, [&](const RectangleF& bar) {
    return bar.left < camera.Position().X + static_cast<float>(camera.GetGameWidth()) / 4 &&
           bar.Height() > bar.Width() * 3 / 2;
  });
  ASSERT_TRUE(column != bars.end()) << "no column of point stocks";
  // The balloon's left end nearly at the column's right, its middle beside the column's middle.
  for (int step = 0; step < 2; ++step) {
    const std::optional<RectangleF> balloon = talker->Require<BalloonComponent>().DrawnArea(*Graphics::GetCurrent());
    ASSERT_TRUE(balloon.has_value());
    talker->SetPosition(talker->Position() +
                        PointF(column->right + kNearly - balloon->left,
                               (column->top + column->bottom) / 2 - (balloon->top + balloon->bottom) / 2, 0));
  }
  player_.Frames(1);
  ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << "the balloon is not shown";
  const RectangleF drawn = FloatingTexts::DrawnAreas().front();
  EXPECT_GE(Apart(drawn, *column), FloatingTexts::kBarSideRoom - 0.5f)
      << "the balloon at (" << drawn.left << ", " << drawn.top << ") by the stocks' column ending at " << column->right;
}

// A guest's wish for a path ("Muddy shoes...") shows while the guest stands on the grass, and not once the cell under
// the guest is paved, where the words would stand over the path that they ask for.
TEST_F(HudScreensTest, AWishForAPathShowsOnlyOverTheGrass) {
  player_.Resize({1280, 800});
  player_.Frames(5);
  Map& map = AppData::GetInstance().GetWorld().GetMap();
  const Ref<Entity> talker = EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], ViewMiddle());
  talker->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
  TasksOf(*talker).AddWait(INT32_MAX);
  // A cell of the lot's grass, brought to the middle of the view.
  Location cell;
  const MapLot& lot = map.Lot();
  const auto found = [&] { return talker->Require<CustomerComponent>().StandsOnBareGround(); };
  for (int y = (lot.Top() + lot.Bottom()) / 2; y < lot.Bottom() && !found(); ++y) {
    for (int x = (lot.Left() + lot.Right()) / 2; x < lot.Right() && !found(); ++x) {
      cell = Location(x, y);
      talker->SetPosition(MapChip::ToIsometricViewCenter(cell));
    }
  }
  const PointF onCell = MapChip::ToIsometricViewCenter(cell);
  CentreViewOn({onCell.X, onCell.Y, onCell.X, onCell.Y});
  ASSERT_TRUE(talker->Require<CustomerComponent>().StandsOnBareGround()) << "no grass in the lot";
  const auto shown = [&] {
    player_.Frames(1);
    return talker->Require<BalloonComponent>().DrawnArea(*Graphics::GetCurrent()).has_value();
  };
  const List<BalloonData*> wishes = Data::Balloon.Where(
      [](const BalloonData& row) { return row.CheckFlag(BalloonData::BalloonFlags::WALK_ON_GROUND); });
  ASSERT_FALSE(wishes.IsEmpty());
  for (const BalloonData* wish : wishes) {
    talker->Require<BalloonComponent>().Show(wish, BalloonComponent::kEndless, 0);
    EXPECT_TRUE(shown()) << wish->text.ToUtf8() << ", on the grass";
  }
  map.BuildSinglepart(Data::Chip[Rows::Chip::kSandstonePath], cell, 0, 0, Map::BuildFlags::SkipConstruction);
  ASSERT_FALSE(talker->Require<CustomerComponent>().StandsOnBareGround());
  for (const BalloonData* wish : wishes) {
    talker->Require<BalloonComponent>().Show(wish, BalloonComponent::kEndless, 0);
    EXPECT_FALSE(shown()) << wish->text.ToUtf8() << ", on the path";
  }
  // Another balloon still shows over the path.
  talker->Require<BalloonComponent>().Show(BalloonData::BalloonFlags::TIRED, BalloonComponent::kEndless, 0);
  EXPECT_TRUE(shown()) << "a tired guest's balloon on the path";
  talker->Destroy();
  player_.Frames(1);
}

// Where the frame that an effect's sprite shows now is drawn at `at`, in map pixels.
RectangleF FrameBox(const Entity& effect, const PointF& at) {
  const auto& sprite = effect.Require<SpriteComponent>();
  const std::optional<Rect> box = ResourceManagerExtension::SebDrawnArea(
      *R::PackageAt(sprite.ResId()), ToInt(at.X), ToInt(at.Y - at.H), sprite.SebId(), sprite.Frame(), sprite.Anchor());
  if (!box) return {at.X, at.Y - at.H, at.X, at.Y - at.H};
  return {static_cast<float>(box->Left()), static_cast<float>(box->Top()), static_cast<float>(box->Right()),
          static_cast<float>(box->Bottom())};
}

// A firework launched from the park just under the bars at the top of the view bursts whole in the sky under them: the
// rocket is drawn no higher than its burst may open, and every frame of the burst stands within the view and clear of
// each bar across its top, in both orientations.
TEST_F(HudScreensTest, AFireworkBurstsWholeUnderTheBarsAtTheTop) {
  constexpr int kFlight = 120;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    player_.Resize(size);
    player_.Frames(5);
    const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
    const int width = camera.GetGameWidth();
    // Under the clock, under the counts and the money at the top right, and in the middle, at the top and lower down.
    for (const Point launch : {Point(60, 150), Point(width - 120, 110), Point(width / 2, 40), Point(width / 2, 128)}) {
      const std::string where = std::to_string(size.width) + " wide, launched at (" + std::to_string(launch.X) + ", " +
                                std::to_string(launch.Y) + ")";
      const Ref<Entity> rocket = EntityFactory::CreateFireworkEffect(OnMap(launch.X, launch.Y));
      Ref<Entity> burst;
      std::set<int> burstFrames;
      for (int frame = 0; frame < kFlight && !(burst && !IsAlive(burst)); ++frame) {
        player_.Frames(1);
        if (!burst && !IsAlive(rocket)) {
          for (const Ref<Entity>& effect :
               AppData::GetInstance().GetWorld().GetEntityManager().GetEntities(EntityType::Effect)) {
            const auto* sprite = effect->GetComponent<SpriteComponent>();
            if (sprite && sprite->SebId() == R::Effect::SEB_HANABI_00 && sprite->ResId() == R::Effect::kId)
              burst = effect;
          }
          ASSERT_TRUE(burst) << where << ": the rocket went without a burst";
        }
        const Ref<Entity>& piece = burst ? burst : rocket;
        if (!IsAlive(piece)) continue;
        const auto& effect = piece->Require<EffectComponent>();
        const PointF at = effect.DrawnPosition();
        const RectangleF drawn = FrameBox(*piece, at + PointF(0, effect.SkyDrop(at), 0));
        const RectangleF view = FloatingTexts::ViewOnMap(camera);
        if (burst) {
          burstFrames.insert(piece->Require<SpriteComponent>().Frame());
          EXPECT_TRUE(drawn.left >= view.left && drawn.top >= view.top && drawn.right <= view.right)
              << where << ": the burst is cut by the view's edge at its top, frame " << frame;
        }
        for (const RectangleF& bar : FloatingTexts::BandsOnMap(camera)) {
          if (bar.bottom > (view.top + view.bottom) / 3) continue;
          EXPECT_FALSE(Overlap(drawn, bar)) << where << ": the firework under a bar at the top, frame " << frame;
        }
      }
      EXPECT_GT(burstFrames.size(), 1u) << where << ": no burst opened";
    }
  }
}

// A guest's balloon that would hide the head of a guest standing behind its own rises clear of it, over one row of
// heads at most, in both orientations; its own guest's head, under its tail, does not lift it. In a crowd whose heads
// no lift within that clears, it is still drawn, over as few of them as it can.
TEST_F(HudScreensTest, ABalloonRisesClearOfTheHeadsOfOtherGuests) {
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string what = std::to_string(size.width);
    player_.Resize(size);
    player_.Frames(5);
    const Ref<Entity> talker = StandingGuest(ViewMiddle());
    talker->Require<BalloonComponent>().Show(BalloonData::BalloonFlags::TIRED, BalloonComponent::kEndless, 0);
    player_.Frames(1);
    const std::optional<RectangleF> said = talker->Require<BalloonComponent>().DrawnArea(*Graphics::GetCurrent());
    ASSERT_TRUE(said) << what;
    ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << what << ": alone";
    EXPECT_EQ(FloatingTexts::DrawnAreas().front(), *said) << what << ": alone, over its own guest";

    // One guest behind, whose head the balloon covers where it stands.
    const Ref<Entity> behind = StandingGuest(ViewMiddle());
    const auto headOf = [](const Ref<Entity>& guest) {
      return *guest->Require<MultilayerSpriteRendererComponent>().HeadArea();
    };
    const RectangleF head = headOf(behind);
    behind->SetPosition(behind->Position() + PointF((said->left + said->right - head.left - head.right) / 2,
                                                    (said->top + said->bottom - head.top - head.bottom) / 2, 0));
    player_.Frames(1);
    ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << what << ": over one head";
    const RectangleF drawn = FloatingTexts::DrawnAreas().front();
    ExpectClear({drawn}, {headOf(behind)}, what + ", a balloon over a head");
    EXPECT_LE(said->top - drawn.top, FloatingTexts::kMostLiftOffHeads + FloatingTexts::kGap) << what;

    // A column of heads, one over another, from under the balloon up past its reach.
    List<Ref<Entity>> crowd;
    const float step = headOf(behind).Height();
    for (float up = step; up <= FloatingTexts::kMostLiftOffHeads + said->Height() + step; up += step) {
      crowd.Add(StandingGuest(behind->Position() - PointF(0, up, 0)));
    }
    player_.Frames(1);
    EXPECT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << what << ": a balloon hemmed in by heads waits";
    for (const Ref<Entity>& guest : crowd) guest->Destroy();
    behind->Destroy();
    talker->Destroy();
    player_.Frames(1);
  }
}

// A guest in a crowd who shows a favourite mood: its face pops up over the guest's head, where the emote draws it, to
// three times its size, over the "zz" of a tired guest beside and the balloon of one who talks. The face is placed
// where it is drawn, so the need under it is left out and the balloon rises clear of it, in both orientations; a face
// placed at its guest's feet let both be drawn through it.
TEST_F(HudScreensTest, AFaceThatPopsUpOverACrowdKeepsItsNeedsAndBalloonsClear) {
  constexpr float kFavourite = 3;
  constexpr int kGrowing = 40;                                // Steps until the face has grown to its size.
  constexpr float kFaceLeftOfGuest = 8, kFaceOverGuest = 40;  // Where the emote draws the face's top left corner.
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string what = std::to_string(size.width);
    player_.Resize(size);
    player_.Frames(5);
    // Three guests who stand still in the middle of the view.
    const auto standing = [&] {
      const Ref<Entity> guest = EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], ViewMiddle());
      guest->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
      TasksOf(*guest).AddWait(INT32_MAX);
      return guest;
    };
    const Ref<Entity> happy = standing(), tired = standing(), talker = standing();
    tired->Require<CustomerComponent>().FlagOn(CustomerFlags::IsTired);
    talker->Require<BalloonComponent>().Show(BalloonData::BalloonFlags::TIRED, BalloonComponent::kEndless, 0);
    happy->Require<TaskComponent>().Emote(Define::EMOTION_FUN, /*popIcon=*/true, /*balloon=*/false, kFavourite);
    player_.Frames(kGrowing);
    const EffectComponent* face = nullptr;
    for (const EffectComponent* effect : World::Current().GetComponents<EffectComponent>()) {
      if (effect->MoodArea()) face = effect;
    }
    ASSERT_TRUE(face) << what;
    const RectangleF grown = *face->MoodArea();
    const PointF& guest = happy->Position();
    EXPECT_NEAR(grown.left, guest.X - kFaceLeftOfGuest, 1) << what;
    EXPECT_NEAR(grown.top, guest.Y - guest.H - kFaceOverGuest, 1) << what;
    // The need and the balloon, where they stand, on the middle of the face where it is drawn.
    const PointF drawnMiddle(guest.X - kFaceLeftOfGuest + grown.Width() / 2,
                             guest.Y - guest.H - kFaceOverGuest + grown.Height() / 2, 0);
    const auto centreOn = [&](const Ref<Entity>& entity, const RectangleF& area) {
      entity->SetPosition(entity->Position() + PointF(drawnMiddle.X - (area.left + area.right) / 2,
                                                      drawnMiddle.Y - (area.top + area.bottom) / 2, 0));
    };
    const std::optional<RectangleF> need = tired->Require<MultilayerSpriteRendererComponent>().NeedIconArea();
    const std::optional<RectangleF> balloon = talker->Require<BalloonComponent>().DrawnArea(*Graphics::GetCurrent());
    ASSERT_TRUE(need && balloon) << what;
    centreOn(tired, *need);
    centreOn(talker, *balloon);
    player_.Frames(1);
    ASSERT_EQ(FloatingTexts::MoodAreas().size(), 1u) << what << ": the face is drawn";
    ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << what << ": the balloon is drawn";
    EXPECT_TRUE(FloatingTexts::NeedAreas().empty()) << what << ": the need under the face is drawn";
    const RectangleF drawnFace = FloatingTexts::MoodAreas().front();
    EXPECT_NEAR(drawnFace.top, guest.Y - guest.H - kFaceOverGuest, 1) << what;
    ExpectClear(FloatingTexts::DrawnAreas(), {drawnFace}, what + ", a balloon over the face");
    for (const Ref<Entity>& entity : {happy, tired, talker}) entity->Destroy();
    player_.Frames(kGrowing);  // Until the face has gone, before the next size.
  }
}

// A crowd at a ride's exit, at the board of points over it: tired guests ("zz") who talk, faces that pop up over them,
// and the money and words of those who pay and leave there, all set on the board. What is drawn of them covers neither
// the board nor one another, in both orientations: the money and words rise clear, a balloon rises clear or waits for
// the one that stands where it would, and a thought that has no room over its guest is left out.
TEST_F(HudScreensTest, ACrowdAtARidesExitLeavesItsBoardAndEveryBalloonReadable) {
  constexpr int kGuests = 3, kFaces = 3, kTired = 5, kLife = 90, kSale = 200;
  GrowSamplePark(1);
  player_.Settle();
  const auto centreOn = [](const Ref<Entity>& entity, const RectangleF& drawn, const RectangleF& target) {
    entity->SetPosition(entity->Position() + PointF((target.left + target.right - drawn.left - drawn.right) / 2,
                                                    (target.top + target.bottom - drawn.top - drawn.bottom) / 2, 0));
  };
  World& world = World::Current();
  const Entity* boardBase = nullptr;
  for (const Entity* building : world.GetEntityManager().PeekEntities(EntityType::Building)) {
    const auto* chip = building->GetComponent<ChipComponent>();
    if (chip && chip->GetChipData().type == ChipType::PointBoardBase) boardBase = building;
  }
  ASSERT_TRUE(boardBase);
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    const std::string what = std::to_string(size.width);
    player_.Resize(size);
    player_.Frames(5);
    const PointF gate = boardBase->Position();
    Camera& camera = world.GetCamera();
    camera.SetCameraPosition(gate.X - static_cast<float>(camera.GetGameWidth()) / 2,
                             gate.Y - static_cast<float>(camera.GetGameHeight()) / 2);
    player_.Frames(2);
    const std::optional<RectangleF> badge = boardBase->Require<ChipComponent>().BadgeArea();
    ASSERT_TRUE(badge) << what;
    const RectangleF board = *badge;

    List<Ref<Entity>> made;
    for (int guest = 0; guest < kGuests; ++guest) {
      made.Add(EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], gate));
      made.Last()->Require<CustomerComponent>().FlagOn(CustomerFlags::IsTired);
      made.Last()->Require<BalloonComponent>().Show(BalloonData::BalloonFlags::TIRED, BalloonComponent::kEndless, 0);
    }
    // Until the guests have faded in.
    constexpr int kMostFadeSteps = 60;
    for (int step = 0; step < kMostFadeSteps && made[0]->Require<SpriteComponent>().Alpha() < SpriteComponent::kOpaque;
         ++step) {
      player_.Frames(1);
    }
    const SheetEffect face{
        .sheet = R::Icon::SEB_ICO16X16_EMOTION, .imgId = R::Icon::IMG_ICO16X16_EMOTION, .frame = kTired, .life = kLife};
    for (int i = 0; i < kFaces; ++i) made.Add(face.CreateAt(gate));
    made.Add(EntityFactory::CreateMoneyEffect(gate, kSale));
    made.Add(EntityFactory::CreateMoneyEffect(gate, kSale));
    made.Add(EntityFactory::CreateTextEffect(nullptr, Define::EFFECT_TEXT_RETURN));
    made.Last()->SetPosition(gate);
    player_.Frames(1);
    // Every other thought stands on the board, and the rest over it, where there is room for one of them.
    constexpr float kOverTheBoard = 40;
    const RectangleF overBoard{board.left, board.top - kOverTheBoard, board.right, board.bottom - kOverTheBoard};
    int thoughts = 0;
    const auto thoughtPlace = [&] { return thoughts++ % 2 == 0 ? board : overBoard; };
    for (const Ref<Entity>& entity : made) {
      if (const auto* walker = entity->GetComponent<MultilayerSpriteRendererComponent>()) {
        const std::optional<RectangleF> need = walker->NeedIconArea();
        ASSERT_TRUE(need) << what;
        centreOn(entity, *need, thoughtPlace());
      } else if (const std::optional<RectangleF> mood = entity->Require<EffectComponent>().MoodArea()) {
        centreOn(entity, *mood, thoughtPlace());
      } else if (const std::optional<RectangleF> figure = entity->Require<EffectComponent>().DrawnArea()) {
        centreOn(entity, *figure, board);
      }
    }
    player_.Frames(1);

    EXPECT_FALSE(FloatingTexts::BadgeAreas().empty()) << what;
    // The guests' balloons at one spot do not stand one over another: one is drawn there, and the others wait.
    EXPECT_GE(FloatingTexts::DrawnAreas().size(), 1 + 3) << what << ": a balloon, and every sale and word, is drawn";
    EXPECT_FALSE(FloatingTexts::MoodAreas().empty() && FloatingTexts::NeedAreas().empty()) << what;
    std::vector<RectangleF> drawn = FloatingTexts::DrawnAreas();
    drawn.insert(drawn.end(), FloatingTexts::MoodAreas().begin(), FloatingTexts::MoodAreas().end());
    drawn.insert(drawn.end(), FloatingTexts::NeedAreas().begin(), FloatingTexts::NeedAreas().end());
    ExpectClear(drawn, FloatingTexts::BadgeAreas(), what + ", over the board");
    for (size_t a = 0; a < drawn.size(); ++a) {
      ExpectClear({drawn[a]}, std::vector<RectangleF>(drawn.begin() + static_cast<std::ptrdiff_t>(a) + 1, drawn.end()),
                  what + ", one over another");
    }
    for (const Ref<Entity>& entity : made) entity->Destroy();
    player_.Frames(1);
  }
}

// A sale just below the stocks, in the middle of the view, rises where it was in both orientations: nothing drawn
// there covers it, so nothing pushes it away.
TEST_F(HudScreensTest, MoneyJustBelowTheBarsRisesWhereTheSaleWas) {
  // The money is drawn some 40 units over the spot of the sale.
  constexpr int kSale = 200, kBelowTheBars = 50;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    player_.Resize(size);
    player_.Frames(5);
    const bool portrait = size.height > size.width;
    const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
    const float perUnit = 100.0f / static_cast<float>(camera.Scale());
    const Size view = ParkHost::Current().ParkViewSize();
    const Ref<Entity> sale = EntityFactory::CreateMoneyEffect(
        camera.Position() + PointF(static_cast<float>(view.Width / 2) * perUnit,
                                   static_cast<float>(SubFormStatusBar::Bottom(portrait) + kBelowTheBars) * perUnit, 0),
        kSale);
    player_.Frames(1);
    const std::optional<RectangleF> standing = sale->Require<EffectComponent>().DrawnArea();
    ASSERT_TRUE(standing) << size.width;
    const std::vector<RectangleF>& drawn = FloatingTexts::DrawnAreas();
    EXPECT_TRUE(std::ranges::any_of(
        drawn, [&](const RectangleF& area) { return area.left == standing->left && area.top == standing->top; }))
        << size.width << ": the money at (" << standing->left << ", " << standing->top << ") was moved";
    sale->Destroy();
  }
}

// Money that has risen where the picker of a build then opens, in the picture of the park that stands still under the
// picker, is drawn clear of the picker's panels, tiles and buttons, in both orientations.
TEST_F(HudScreensTest, MoneyUnderTheBuildPickerMovesClearOfIt) {
  constexpr int kSale = 200;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    player_.Resize(size);
    player_.Frames(5);
    Open(u"BuildingObj");
    const Ref<LayoutForm> picker = As<LayoutForm>(FormManager::GetInstance().GetTopForm());
    ASSERT_TRUE(picker) << size.width;
    const Size view = ParkHost::Current().ParkViewSize();
    List<Rect> covers;
    for (const ElementNode* node : picker->Elements()) {
      if (!node->bounds || node->bounds->width <= 0 || node->bounds->height <= 0) continue;
      if (2 * node->bounds->width * node->bounds->height < view.Width * view.Height)
        covers.Add(Rect(node->bounds->x, node->bounds->y, node->bounds->width, node->bounds->height));
    }
    ASSERT_GT(covers.Count(), 2) << size.width;
    player_.CloseAll();
    player_.Frames(5);

    for (const Rect& cover : covers) EntityFactory::CreateMoneyEffect(OnMap(cover.Center().X, cover.Center().Y), kSale);
    player_.Frames(1);
    // Within the money's life, which it does not outstay under the picker.
    constexpr int kOpeningFrames = 12;
    player_.Open(u"BuildingObj", kOpeningFrames);
    ASSERT_GE(FloatingTexts::DrawnAreas().size(), covers.Count()) << size.width;
    std::vector<RectangleF> onMap;
    for (const Rect& cover : covers) onMap.push_back(OnMap(cover));
    ExpectClear(FloatingTexts::DrawnAreas(), onMap, std::to_string(size.width) + ", money under the picker");
    player_.CloseAll();
  }
}

// Money that rises as the picker of a build opens stands still in the picture of the park under the picker, where the
// park waits: it goes once it has stood as long as it had left to live, rather than read as stuck there.
TEST_F(HudScreensTest, MoneyUnderTheBuildPickerGoesWhenItsLifeIsOver) {
  constexpr int kSale = 200, kMoneyLife = 30;
  player_.Frames(5);
  const Ref<Entity> sale = EntityFactory::CreateMoneyEffect(ViewMiddle(), kSale);
  player_.Frames(2);
  player_.Open(u"BuildingObj", 0);
  player_.Frames(2);
  EXPECT_FALSE(FloatingTexts::DrawnAreas().empty()) << "the sale under the picker as it opens";
  player_.Frames(kMoneyLife);
  EXPECT_TRUE(FloatingTexts::DrawnAreas().empty()) << "the sale still shown past its life";
  // Once gone, it does not come back to finish its rise when the park runs on.
  const auto& money = sale->Require<EffectComponent>();
  const int stoodAt = money.Frame();
  player_.CloseAll();
  player_.WaitUntil("the park to run on", [&] { return money.Frame() != stoodAt; });
  ASSERT_LT(money.Frame(), kMoneyLife) << "its life ran out before the park ran on";
  EXPECT_FALSE(money.DrawnArea()) << "the sale came back after it had gone";
}

// The words that pop up over guests who set off home together ("BYE BYE") and the money of a sale among them are
// drawn clear of one another, in both orientations.
TEST_F(HudScreensTest, WordsOverACrowdStandClearOfOneAnotherAndOfTheMoney) {
  constexpr int kLeavers = 4, kSale = 200;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    player_.Resize(size);
    player_.Frames(5);
    const PointF middle = ViewMiddle();
    for (int leaver = 0; leaver < kLeavers; ++leaver) {
      EntityFactory::CreateTextEffect(nullptr, Define::EFFECT_TEXT_RETURN)
          ->SetPosition(middle + PointF(static_cast<float>(leaver), 0, 30));
    }
    EntityFactory::CreateMoneyEffect(middle, kSale);
    player_.Frames(2);
    const std::vector<RectangleF>& areas = FloatingTexts::DrawnAreas();
    EXPECT_GE(areas.size(), kLeavers + 1) << size.width;
    for (size_t a = 0; a < areas.size(); ++a) {
      for (size_t b = a + 1; b < areas.size(); ++b) {
        EXPECT_FALSE(Overlap(areas[a], areas[b])) << size.width << ": (" << areas[a].left << ", " << areas[a].top
                                                  << ") over (" << areas[b].left << ", " << areas[b].top << ")";
      }
    }
    player_.Frames(30);  // Until they have gone, before the next size.
  }
}

// Money made on the outline of the cell last picked, on the grass or on a path, rises clear of it, a leading apart, in
// both orientations: drawn on it, the figures hid the cell that the outline points out. The outline is the one that
// the park screen draws there.
TEST_F(HudScreensTest, MoneyRisesClearOfThePickedCellsOutline) {
  constexpr int kSale = 200;
  for (const bool onAPath : {false, true}) {
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
      const std::string what = std::string(onAPath ? "a path " : "the grass ") + std::to_string(size.width) + "x" +
                               std::to_string(size.height);
      player_.Resize(size);
      player_.Frames(5);
      ASSERT_TRUE(ParkHost::Current().IsMainState()) << what;
      World& world = AppData::GetInstance().GetWorld();
      Camera& camera = world.GetCamera();
      // The player clicks the cell in the middle of the view.
      camera.SetCursor(ViewMiddle(), false);
      const Point middle = camera.ToScreenPosition(MapChip::ToCellLocation(camera.Cursor()));
      const auto [x, y] = GameView::GetInstance().LocalTouchToScreen(middle.X, middle.Y);
      player_.Tap(static_cast<float>(x), static_cast<float>(y));
      const Location picked = MapChip::ToCellLocation(camera.Cursor());
      ASSERT_EQ(picked, MapChip::ToCellLocation(ViewMiddle())) << what << ": the click picked another cell";
      ASSERT_EQ(world.GetMap().GetBuilding(picked), nullptr) << what;
      if (onAPath) {
        ASSERT_NE(world.GetMap().BuildMapChip(Data::Chip[Rows::Chip::kSandstonePath], picked, 0, 0), nullptr) << what;
      }
      const PointF cell = MapChip::ToSnappedIsometricViewCenter(camera.Cursor());
      const Rect frame = R::Game::SelectFrame()->GetBRect();
      const RectangleF outline{cell.X + static_cast<float>(frame.Left()), cell.Y + static_cast<float>(frame.Top()),
                               cell.X + static_cast<float>(frame.Right()), cell.Y + static_cast<float>(frame.Bottom())};
      // The figures' middle on the outline's middle.
      const Ref<Entity> sale = EntityFactory::CreateMoneyEffect(cell, kSale);
      player_.Frames(1);
      const std::optional<RectangleF> made = sale->Require<EffectComponent>().DrawnArea();
      ASSERT_TRUE(made) << what;
      sale->SetPosition(sale->Position() + PointF(0, (outline.top + outline.bottom - made->top - made->bottom) / 2, 0));
      player_.Frames(1);
      const std::optional<RectangleF> standing = sale->Require<EffectComponent>().DrawnArea();
      ASSERT_TRUE(standing && Overlap(*standing, outline)) << what << ": the sale is not made on the outline";
      ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << what;
      const RectangleF drawn = FloatingTexts::DrawnAreas().front();
      EXPECT_GE(Apart(drawn, outline), FloatingTexts::LeadingOnMap(camera) - FloatingTexts::kGap)
          << what << ": the sale drawn at (" << drawn.left << ", " << drawn.top << ") on the outline at ("
          << outline.left << ", " << outline.top << ")";
      sale->Destroy();
      if (onAPath) world.GetMap().DestroyMapChip(picked);
      player_.Frames(1);
    }
  }
}

// A stall that has sold out hangs its red sign over its counter clear of the heads of the guests served there and of
// those in line before it, whichever way it faces and whatever the guests wear on their heads, the magician's tall hat
// the tallest: drawn in front of them, lower, it lay over their faces. Guests at a counter at the back stand behind the
// stall, which is drawn over them, sign and all.
TEST_F(HudScreensTest, ASoldOutStallsSignHangsClearOfTheHeadsAtItsCounterAndInItsLine) {
  constexpr int kKinds[] = {Rows::Chara::kVillager, Rows::Chara::kChef, Rows::Chara::kLittleWitch,
                            Rows::Chara::kMagician};
  player_.Frames(5);
  World& world = AppData::GetInstance().GetWorld();
  const Location cell = MapChip::ToCellLocation(ViewMiddle());
  velmo::Seb& sign = *R::Building::OutOfStockMark();
  int servedBeforeTheStall = 0;
  for (int facing = 0; facing < Direction::Count; ++facing) {
    Entity* stall = world.GetMap().BuildBuilding(Data::Chip[Rows::Chip::kDrinksStall], cell, 0, facing);
    ASSERT_NE(stall, nullptr) << facing;
    StockComponent& stock = stall->Require<StockComponent>();
    stock.Sub(stock.Value());
    player_.Frames(1);
    const auto& chip = stall->Require<ChipComponent>();
    ASSERT_TRUE(chip.OutOfStockMarkArea()) << facing;
    // Where the sign of this facing is drawn, from the point over the counter that it hangs from.
    const velmo::Sprite drawn = sign.GetSprite(0, facing);
    const PointF at{stall->Position().X, stall->Position().Y + static_cast<float>(MapChip::Step.Y), 0};
    const RectangleF signArea{at.X + static_cast<float>(drawn.X()), at.Y + static_cast<float>(drawn.Y()),
                              at.X + static_cast<float>(drawn.X() + drawn.W()),
                              at.Y + static_cast<float>(drawn.Y() + drawn.H())};
    const auto& queue = stall->Require<QueueComponent>();
    std::vector<PointF> places;
    for (int node = 0; node < queue.GetQueueNodeNum(); ++node) {
      for (int index = 0; index < queue.MaxQueuerNum(); ++index) places.push_back(queue.GetQueuePosition(node, index));
    }
    for (int node = 0; node < queue.GetUsageNodeNum(); ++node) places.push_back(queue.GetUsagePosition(node));
    ASSERT_FALSE(places.empty()) << facing;
    for (const int kind : kKinds) {
      for (const PointF& place : places) {
        const Ref<Entity> guest = EntityFactory::CreateCustomer(Data::Chara[kind], place);
        // Until it shows, standing at its place.
        std::optional<RectangleF> head;
        for (int frame = 0; frame < 20 && !head; ++frame) {
          guest->SetPosition(place);
          player_.Frames(1);
          head = guest->Require<MultilayerSpriteRendererComponent>().HeadArea();
        }
        ASSERT_TRUE(head) << "the guest of kind " << kind << " never shows";
        const float depth = guest->Require<MultilayerSpriteRendererComponent>().CalcDepth();
        const bool signBeforeTheStall =
            depth > static_cast<float>(chip.GetDepth()) && chip.OutOfStockMarkDepth() > depth;
        servedBeforeTheStall += signBeforeTheStall;
        EXPECT_FALSE(signBeforeTheStall && Overlap(*head, signArea))
            << "facing " << facing << ", kind " << kind << " at " << place.X << "," << place.Y
            << ": the sign's foot at " << signArea.bottom << " over a head whose top is at " << head->top;
        guest->Destroy();
      }
    }
    world.GetMap().DestroyBuilding(*stall);
    player_.Frames(1);
  }
  EXPECT_GT(servedBeforeTheStall, 0) << "no guest stood before a stall with its sign drawn in front of them";
}

// A row of points tested against a building's picture at once finds a pixel where one of its points does, and none
// where none does: along the roof's edge and its clear corners, on points a fraction off the map's pixels, from either
// side of the picture and past it.
TEST_F(HudScreensTest, ARowOfPointsMeetsAPictureWhereOneOfThemDoes) {
  player_.Frames(5);
  World& world = AppData::GetInstance().GetWorld();
  Entity* stall =
      world.GetMap().BuildBuilding(Data::Chip[Rows::Chip::kDrinksStall], MapChip::ToCellLocation(ViewMiddle()), 0, 0);
  ASSERT_NE(stall, nullptr);
  player_.Frames(1);
  const auto& chip = stall->Require<ChipComponent>();
  const std::optional<RectangleF> area = chip.PictureArea();
  ASSERT_TRUE(area);
  const ChipComponent::PictureShape shape = chip.ShapeOfPicture();
  constexpr float kPast = 3, kOffPixel = 0.4f;
  constexpr size_t kLongest = 12, kStride = 5;
  std::vector<float> xs;
  for (float x = area->left - kPast + kOffPixel; x < area->right + kPast; ++x) xs.push_back(x);
  int met = 0, clear = 0;
  for (float y = area->top - kPast + kOffPixel; y < area->bottom + kPast; ++y) {
    for (size_t first = 0; first < xs.size(); first += kStride) {
      const std::span<const float> row = std::span(xs).subspan(first, std::min(kLongest, xs.size() - first));
      const bool any = std::ranges::any_of(row, [&](float x) { return shape.IsOpaqueAt(PointF(x, y, 0)); });
      EXPECT_EQ(shape.IsOpaqueAlong(y, row), any) << "at " << row.front() << ".." << row.back() << ", " << y;
      ++(any ? met : clear);
    }
    EXPECT_FALSE(shape.IsOpaqueAlong(y, {}));
  }
  EXPECT_GT(met, 0);
  EXPECT_GT(clear, 0);
}

// The words over a guest who sets off home behind a building ("BYE BYE") rise off the building's roof until no pixel
// of its picture lies under them, as near to their guest as that allows; over open ground they stay where they stand.
TEST_F(HudScreensTest, WordsOverAGuestReadClearOfTheRoofUnderThem) {
  player_.Frames(5);
  World& world = AppData::GetInstance().GetWorld();
  const Camera& camera = world.GetCamera();
  const RectangleF view = FloatingTexts::ViewOnMap(camera);
  // A stall in the middle of the view.
  Entity* stall =
      world.GetMap().BuildBuilding(Data::Chip[Rows::Chip::kDrinksStall], MapChip::ToCellLocation(ViewMiddle()), 0, 0);
  ASSERT_NE(stall, nullptr);
  player_.Frames(1);
  ExpectWordsRiseOffTheTopOf(stall->Require<ChipComponent>(), "a stall");

  // Over open ground, where no building's picture comes near, nothing moves them.
  std::vector<RectangleF> pictures;
  for (const Entity* building : world.GetEntityManager().PeekEntities(EntityType::Building)) {
    if (const auto area = building->Require<ChipComponent>().PictureArea()) pictures.push_back(*area);
  }
  std::optional<PointF> ground;
  for (float y = view.top + 80; y < view.bottom - 60 && !ground; y += 10) {
    for (float x = view.left + 60; x < view.right - 60 && !ground; x += 10) {
      const RectangleF around{x - 30, y - 60, x + 30, y + 10};
      if (std::ranges::none_of(pictures, [&](const RectangleF& area) { return area.Meets(around); }))
        ground = PointF(x, y, 0);
    }
  }
  ASSERT_TRUE(ground) << "no open ground in the view";
  const Ref<Entity> open = EntityFactory::CreateTextEffect(nullptr, Define::EFFECT_TEXT_RETURN);
  open->SetPosition(*ground + PointF(0, 0, 30));
  player_.Frames(1);
  const std::optional<RectangleF> alone = open->Require<EffectComponent>().DrawnArea();
  ASSERT_TRUE(alone);
  ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u);
  EXPECT_EQ(FloatingTexts::DrawnAreas().front(), *alone);
}

// In a park of many buildings, the words over a guest look for the pictures under them only among the buildings that
// stand near enough to reach them: they still rise off the top of a tower, whose picture rises over the cells behind
// its anchor, as off a stall's roof.
TEST_F(HudScreensTest, WordsInAParkOfManyBuildingsRiseOffTheTopOfATower) {
  player_.Frames(5);
  World& world = AppData::GetInstance().GetWorld();
  Map& map = world.GetMap();
  const Location middle = MapChip::ToCellLocation(ViewMiddle());
  Entity* tower = map.BuildBuilding(Data::Chip[Rows::Chip::kWaterTower], middle, 0, 0);
  ASSERT_NE(tower, nullptr);
  // Paths in a block well away from the tower, on the far side of the map, many more than the cells about the words.
  constexpr int kPaths = 1600, kAway = 30;
  const int fromX = middle.Xi + kAway < map.Width() ? middle.Xi + kAway : 0;
  const int fromY = middle.Yi + kAway < map.Height() ? middle.Yi + kAway : 0;
  int built = 0;
  for (int y = fromY; y < map.Height() && built < kPaths; ++y) {
    for (int x = fromX; x < map.Width() && built < kPaths; ++x) {
      if (std::abs(x - middle.Xi) < kAway && std::abs(y - middle.Yi) < kAway) continue;
      if (map.BuildBuilding(Data::Chip[Rows::Chip::kBrickPath], Location(x, y), 0, 0)) ++built;
    }
  }
  ASSERT_GE(world.GetEntityManager().CountEntities(EntityType::Building), kPaths);
  const auto& roof = tower->Require<ChipComponent>();
  const std::optional<RectangleF> picture = roof.PictureArea();
  ASSERT_TRUE(picture);
  // The tower's top in the middle of the view.
  CentreViewOn({picture->left, picture->top, picture->right, picture->top + 1});
  player_.Frames(1);
  // The first paths laid may bring a word from the guide, or a find, over the park.
  player_.Settle();
  ASSERT_TRUE(IsParkOnTop()) << player_.TopFormName();
  ExpectWordsRiseOffTheTopOf(roof, "a tower");
}

// Two sales side by side, the second beginning where the first ends (a ride's gate and a stall beside it), read as two
// amounts in both orientations: where the boxes drawn share a row they stand a figure's width apart, else the newer
// has risen over the older.
TEST_F(HudScreensTest, SalesSideBySideReadAsTwoAmounts) {
  constexpr int kDrink = 150, kTicket = 200;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    player_.Resize(size);
    player_.Frames(5);
    const Ref<Entity> first = EntityFactory::CreateMoneyEffect(ViewMiddle(), kDrink);
    player_.Frames(3);
    // Made away from the first, so that it has not risen over it before it moves beside it.
    const Ref<Entity> second = EntityFactory::CreateMoneyEffect(ViewMiddle() + PointF(0, 60, 0), kTicket);
    player_.Frames(1);
    const std::optional<RectangleF> left = first->Require<EffectComponent>().DrawnArea();
    const std::optional<RectangleF> right = second->Require<EffectComponent>().DrawnArea();
    ASSERT_TRUE(left && right) << size.width;
    second->SetPosition(second->Position() + PointF(left->right - right->left, left->top - right->top, 0));
    player_.Frames(1);
    const std::vector<RectangleF>& areas = FloatingTexts::DrawnAreas();
    ASSERT_EQ(areas.size(), 2u) << size.width;
    const RectangleF& older = areas[0];
    const RectangleF& newer = areas[1];
    const bool shareARow = newer.top < older.bottom && older.top < newer.bottom;
    const float apart = std::max(newer.left - older.right, older.left - newer.right);
    EXPECT_TRUE(!shareARow || apart >= FloatingTexts::kLabelSideRoom)
        << size.width << ": " << apart << " apart at (" << older.left << ", " << older.top << ") and (" << newer.left
        << ", " << newer.top << ")";
    EXPECT_LE(newer.bottom + FloatingTexts::kLeading, older.top + 1) << size.width << ": the newer did not rise over";
    player_.Frames(40);  // Until they have gone, before the next size.
  }
}

// The words over a guest at a stall's counter, in front of it, and the money of the guest's drink lie low on its sign:
// they rise off the stall, by no more than a stall's height, also where a ride stands behind the stall's roof so that
// nothing within that height is clear of every picture. Money left there stood on the sign and roof for all of a busy
// stall's day.
TEST_F(HudScreensTest, WordsAndMoneyOverAGuestAtAStallsCounterRiseOffItsSign) {
  constexpr int kDrink = 150;
  player_.Frames(5);
  World& world = AppData::GetInstance().GetWorld();
  const auto onPicture = [](const ChipComponent& chip, const RectangleF& area) {
    for (float y = area.top; y < area.bottom; ++y) {
      for (float x = area.left; x < area.right; ++x) {
        if (chip.DepthOfPictureAt(PointF(x, y, 0))) return true;
      }
    }
    return false;
  };
  struct Case {
    std::string what;
    std::optional<Location> rideFromStall;
    bool money;
  };
  std::vector<Case> cases;
  for (const bool money : {false, true}) {
    const std::string label = money ? "money " : "words ";
    cases.push_back({label + "alone", std::nullopt, money});
    cases.push_back({label + "with a ride behind", Location(-3, -3, 0), money});
  }
  for (const Case& test : cases) {
    // The first cells near the middle of the view where the stall, and the ride, can stand; taken down after.
    Entity* stall = nullptr;
    Entity* ride = nullptr;
    for (int tried = 0; tried < 8 && !stall; ++tried) {
      const Location cell = MapChip::ToCellLocation(ViewMiddle() + PointF(0, static_cast<float>(tried) * -48, 0));
      if (test.rideFromStall) {
        const Location at(cell.Xi + test.rideFromStall->Xi, cell.Yi + test.rideFromStall->Yi, 0);
        ride = world.GetMap().BuildBuilding(Data::Chip[Rows::Chip::kTeacups], at, 0, 0);
        if (!ride) continue;
      }
      stall = world.GetMap().BuildBuilding(Data::Chip[Rows::Chip::kDrinksStall], cell, 0, 0);
    }
    ASSERT_NE(stall, nullptr) << test.what;
    const ScopeGuard takeDown([&] {
      world.GetMap().DestroyBuilding(*stall);
      if (ride) world.GetMap().DestroyBuilding(*ride);
    });
    player_.Frames(1);
    const auto& chip = stall->Require<ChipComponent>();
    std::optional<RectangleF> picture = chip.PictureArea();
    ASSERT_TRUE(picture) << test.what;
    // The view brings the stall to its middle, with room over its roof.
    CentreViewOn(*picture);
    player_.Frames(1);
    picture = chip.PictureArea();
    ASSERT_TRUE(picture) << test.what;
    // A guest a cell in front of the stall's front corner, whose words or money lie on its counter and sign.
    const PointF guest = stall->Position() + PointF(0, 3 * MapChip::HalfStep.Y * 2 - 4, 0);
    Ref<Entity> words;
    if (test.money) {
      words = EntityFactory::CreateMoneyEffect(guest, kDrink);
    } else {
      words = EntityFactory::CreateTextEffect(nullptr, Define::EFFECT_TEXT_RETURN);
      words->SetPosition(guest + PointF(0, 0, 30));
    }
    player_.Frames(1);
    const std::optional<RectangleF> standing = words->Require<EffectComponent>().DrawnArea();
    ASSERT_TRUE(standing) << test.what;
    ASSERT_TRUE(onPicture(chip, *standing)) << test.what << ": the words are not on the stall to begin with";
    ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << test.what;
    const RectangleF drawn = FloatingTexts::DrawnAreas().front();
    EXPECT_FALSE(onPicture(chip, drawn)) << test.what << ": drawn at " << drawn.top << " from " << standing->top
                                         << " on a stall from " << picture->top << " to " << picture->bottom;
    EXPECT_LE(standing->top - drawn.top, FloatingTexts::kMostLiftOffRoofs + FloatingTexts::kGap) << test.what;
    words->Destroy();
    player_.Frames(3);
  }
}

// A guest's balloon ("Muddy shoes...") that would lie on a building of one cell, a litter bin or a toilet, and hide it
// whole, rises clear of its picture, by no more than a stall's height; one on a ride, larger than any balloon, stays
// over its guest.
TEST_F(HudScreensTest, ABalloonRisesClearOfASmallBuildingAndStaysOverARide) {
  player_.Frames(5);
  World& world = AppData::GetInstance().GetWorld();
  const auto onPicture = [](const ChipComponent& chip, const RectangleF& area) {
    for (float y = area.top; y < area.bottom; ++y) {
      for (float x = area.left; x < area.right; ++x) {
        if (chip.DepthOfPictureAt(PointF(x, y, 0))) return true;
      }
    }
    return false;
  };
  const struct {
    const char* what;
    int chip;
    bool rises;
  } cases[] = {{"a litter bin", Rows::Chip::kLitterBin, true},
               {"a toilet", Rows::Chip::kToilet, true},
               {"a stall", Rows::Chip::kDrinksStall, true},
               {"a ride", Rows::Chip::kTeacups, false}};
  for (const auto& test : cases) {
    Entity* building = nullptr;
    for (int tried = 0; tried < 8 && !building; ++tried) {
      const Location cell = MapChip::ToCellLocation(ViewMiddle() + PointF(0, static_cast<float>(tried) * -48, 0));
      building = world.GetMap().BuildBuilding(Data::Chip[test.chip], cell, 0, 0);
    }
    ASSERT_NE(building, nullptr) << test.what;
    const ScopeGuard takeDown([&] { world.GetMap().DestroyBuilding(*building); });
    player_.Frames(1);
    const auto& chip = building->Require<ChipComponent>();
    std::optional<RectangleF> picture = chip.PictureArea();
    ASSERT_TRUE(picture) << test.what;
    CentreViewOn(*picture);
    player_.Frames(1);
    picture = chip.PictureArea();
    ASSERT_TRUE(picture) << test.what;

    // What the picture shows: its frame is much larger than a bin.
    std::optional<RectangleF> shown;
    for (float y = picture->top; y < picture->bottom; ++y) {
      for (float x = picture->left; x < picture->right; ++x) {
        if (!chip.DepthOfPictureAt(PointF(x, y, 0))) continue;
        shown = shown ? RectangleF{std::min(shown->left, x), std::min(shown->top, y), std::max(shown->right, x + 1),
                                   std::max(shown->bottom, y + 1)}
                      : RectangleF{x, y, x + 1, y + 1};
      }
    }
    ASSERT_TRUE(shown) << test.what;
    // A guest whose balloon, where it stands, has its middle on the middle of what the building's picture shows.
    const Ref<Entity> guest = New<Entity>(EntityType::Effect, building->Position());
    guest->AddComponent<BalloonComponent>()->Show(BalloonData::BalloonFlags::TIRED, BalloonComponent::kEndless, 0);
    player_.Frames(1);
    ASSERT_TRUE(Graphics::GetCurrent());
    const auto balloonArea = [&] { return guest->Require<BalloonComponent>().DrawnArea(*Graphics::GetCurrent()); };
    std::optional<RectangleF> standing = balloonArea();
    ASSERT_TRUE(standing) << test.what;
    guest->SetPosition(guest->Position() + PointF((shown->left + shown->right - standing->left - standing->right) / 2,
                                                  (shown->top + shown->bottom - standing->top - standing->bottom) / 2,
                                                  0));
    player_.Frames(1);
    standing = balloonArea();
    ASSERT_TRUE(standing) << test.what;
    ASSERT_TRUE(onPicture(chip, *standing)) << test.what << ": the balloon is not on the building to begin with";
    ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << test.what;
    const RectangleF drawn = FloatingTexts::DrawnAreas().front();
    if (test.rises) {
      EXPECT_FALSE(onPicture(chip, drawn)) << test.what << ": drawn at " << drawn.top << " from " << standing->top
                                           << " on a building shown from " << shown->top << " to " << shown->bottom;
      EXPECT_LE(standing->top - drawn.top, FloatingTexts::kMostLiftOffRoofs + FloatingTexts::kGap) << test.what;
    } else {
      EXPECT_EQ(drawn, *standing) << test.what << ": the balloon left its guest";
    }
    guest->Destroy();
    player_.Frames(1);
  }
}

// A guest's balloon that would lie on a stall rises clear of its picture; where it would rise onto the head of a guest
// standing behind the stall, it does not stand on that face, over the grass far from its own guest: it waits until the
// other has walked on, and shows again clear of the stall then.
TEST_F(HudScreensTest, ABalloonRisenOffAStallWaitsRatherThanCoverAHeadBehindIt) {
  player_.Frames(5);
  World& world = AppData::GetInstance().GetWorld();
  Entity* stall = nullptr;
  for (int tried = 0; tried < 8 && !stall; ++tried) {
    const Location cell = MapChip::ToCellLocation(ViewMiddle() + PointF(0, static_cast<float>(tried) * -48, 0));
    stall = world.GetMap().BuildBuilding(Data::Chip[Rows::Chip::kDrinksStall], cell, 0, 0);
  }
  ASSERT_NE(stall, nullptr);
  const ScopeGuard takeDown([&] { world.GetMap().DestroyBuilding(*stall); });
  player_.Frames(1);
  const auto& chip = stall->Require<ChipComponent>();
  ASSERT_TRUE(chip.PictureArea());
  CentreViewOn(*chip.PictureArea());
  player_.Frames(1);
  const RectangleF picture = *chip.PictureArea();
  const auto moveBy = [](const Ref<Entity>& entity, const RectangleF& from, const PointF& to) {
    entity->SetPosition(entity->Position() +
                        PointF(to.X - (from.left + from.right) / 2, to.Y - (from.top + from.bottom) / 2, 0));
  };
  // The talker's balloon, where it stands, lies low on the stall's picture, further below its top than a balloon rises
  // off the heads under it.
  constexpr float kOverTheFoot = 12;
  const Ref<Entity> talker = StandingGuest(stall->Position());
  talker->Require<BalloonComponent>().Show(BalloonData::BalloonFlags::TIRED, BalloonComponent::kEndless, 0);
  player_.Frames(1);
  ASSERT_TRUE(Graphics::GetCurrent());
  const auto said = [&] { return talker->Require<BalloonComponent>().DrawnArea(*Graphics::GetCurrent()); };
  ASSERT_TRUE(said());
  moveBy(talker, *said(), PointF((picture.left + picture.right) / 2, picture.bottom - kOverTheFoot, 0));
  player_.Frames(1);
  ASSERT_TRUE(said());
  ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << "alone";
  const RectangleF risen = FloatingTexts::DrawnAreas().front();
  ASSERT_LT(risen.top, said()->top) << "alone, it rises off the stall";

  // A guest behind the stall, its head where the balloon rose to.
  const Ref<Entity> behind = StandingGuest(stall->Position());
  const auto headOf = [&] { return *behind->Require<MultilayerSpriteRendererComponent>().HeadArea(); };
  moveBy(behind, headOf(), PointF((risen.left + risen.right) / 2, (risen.top + risen.bottom) / 2, 0));
  player_.Frames(1);
  ExpectClear(FloatingTexts::DrawnAreas(), {headOf()}, "a balloon over the head behind a stall");
  for (const RectangleF& drawn : FloatingTexts::DrawnAreas()) {
    EXPECT_LE(said()->top - drawn.top, FloatingTexts::kMostLiftOffRoofs + FloatingTexts::kGap);
  }

  behind->Destroy();
  player_.Frames(1);
  EXPECT_EQ(FloatingTexts::DrawnAreas(), std::vector{risen}) << "once the other has gone";
  talker->Destroy();
  player_.Frames(1);
}

// How many rows of an area show a pixel of one of these buildings' pictures.
int RowsOnPictures(const std::vector<const ChipComponent*>& chips, const RectangleF& area) {
  int rows = 0;
  for (float y = area.top; y < area.bottom; ++y) {
    bool met = false;
    for (float x = area.left; x < area.right && !met; ++x) {
      met = std::ranges::any_of(
          chips, [&](const ChipComponent* chip) { return chip->DepthOfPictureAt(PointF(x, y, 0)).has_value(); });
    }
    rows += met ? 1 : 0;
  }
  return rows;
}

// The buildings built on cells about the middle of the view, `apart` cells from the first, on the first cell from the
// middle up on which all can stand; none where none can.
std::vector<Entity*> BuildAboutTheMiddle(const std::vector<int>& kinds, const std::vector<Location>& apart) {
  Map& map = AppData::GetInstance().GetWorld().GetMap();
  constexpr int kTries = 8;
  for (int tried = 0; tried < kTries; ++tried) {
    const Location first = MapChip::ToCellLocation(ViewMiddle() + PointF(0, static_cast<float>(tried) * -48, 0));
    std::vector<Entity*> built;
    for (size_t i = 0; i < kinds.size(); ++i) {
      const Location cell(first.Xi + apart[i].Xi, first.Yi + apart[i].Yi);
      if (Entity* building = map.BuildBuilding(Data::Chip[kinds[i]], cell, 0, 0)) built.push_back(building);
    }
    if (built.size() == kinds.size()) return built;
    for (Entity* building : built) map.DestroyBuilding(*building);
  }
  return {};
}

// A balloon that rose off a stall stands back over its guest in the first drawing after the stall is taken down: the
// buildings under it are looked up afresh in each drawing.
TEST_F(HudScreensTest, ABalloonRisenOffAStallStandsOverItsGuestOnceTheStallIsTakenDown) {
  player_.Frames(5);
  Map& map = AppData::GetInstance().GetWorld().GetMap();
  const std::vector<Entity*> built = BuildAboutTheMiddle({Rows::Chip::kDrinksStall}, {Location(0, 0)});
  ASSERT_EQ(built.size(), 1u);
  Entity* stall = built.front();
  bool standing = true;
  const ScopeGuard takeDown([&] {
    if (standing) map.DestroyBuilding(*stall);
  });
  player_.Frames(1);
  const auto& chip = stall->Require<ChipComponent>();
  ASSERT_TRUE(chip.PictureArea());
  CentreViewOn(*chip.PictureArea());
  player_.Frames(1);
  const RectangleF picture = *chip.PictureArea();
  const Ref<Entity> talker = StandingGuest(stall->Position());
  talker->Require<BalloonComponent>().Show(BalloonData::BalloonFlags::TIRED, BalloonComponent::kEndless, 0);
  player_.Frames(1);
  ASSERT_TRUE(Graphics::GetCurrent());
  const auto said = [&] { return talker->Require<BalloonComponent>().DrawnArea(*Graphics::GetCurrent()); };
  ASSERT_TRUE(said());
  // Its balloon, where it stands, low on the stall's picture.
  constexpr float kOverTheFoot = 12;
  const RectangleF at = *said();
  talker->SetPosition(talker->Position() + PointF((picture.left + picture.right - at.left - at.right) / 2,
                                                  picture.bottom - kOverTheFoot - (at.top + at.bottom) / 2, 0));
  player_.Frames(1);
  ASSERT_TRUE(said());
  ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u);
  ASSERT_LT(FloatingTexts::DrawnAreas().front().top, said()->top) << "it rises off the stall";

  map.DestroyBuilding(*stall);
  standing = false;
  player_.Frames(1);
  ASSERT_TRUE(said());
  EXPECT_EQ(FloatingTexts::DrawnAreas(), std::vector{*said()}) << "with the stall gone";
  talker->Destroy();
  player_.Frames(1);
}

// A tired guest's "zz" or a face that would lie on a toilet's door sign, or on a stall's, gives way to the building and
// is left out; the same a step aside on the grass is drawn.
TEST_F(HudScreensTest, ANeedOrAFaceOverASmallBuildingsSignGivesWayToIt) {
  constexpr int kTired = 5, kLife = 600;
  player_.Frames(5);
  World& world = AppData::GetInstance().GetWorld();
  for (const int kind : {Rows::Chip::kToilet, Rows::Chip::kDrinksStall}) {
    const std::string what = "chip " + std::to_string(kind);
    const std::vector<Entity*> built = BuildAboutTheMiddle({kind}, {Location(0, 0)});
    ASSERT_EQ(built.size(), 1u) << what;
    Entity* building = built.front();
    const ScopeGuard takeDown([&] { world.GetMap().DestroyBuilding(*building); });
    player_.Frames(1);
    const auto& chip = building->Require<ChipComponent>();
    const std::optional<RectangleF> shown = chip.ShownPictureArea();
    ASSERT_TRUE(shown) << what;
    const Ref<Entity> tired = StandingGuest();
    tired->Require<CustomerComponent>().FlagOn(CustomerFlags::IsTired);
    player_.Frames(1);
    const auto needArea = [&] { return tired->Require<MultilayerSpriteRendererComponent>().NeedIconArea(); };
    // Its need on the middle of the front of the building, its sign and door, and then well to its left.
    const auto standAt = [&](float x, float y) {
      const std::optional<RectangleF> need = needArea();
      ASSERT_TRUE(need) << what;
      tired->SetPosition(tired->Position() +
                         PointF(x - (need->left + need->right) / 2, y - (need->top + need->bottom) / 2, 0));
      player_.Frames(1);
    };
    const float front = shown->top + shown->Height() * 2 / 3;
    standAt((shown->left + shown->right) / 2, front);
    ASSERT_TRUE(needArea() && RowsOnPictures({&chip}, *needArea()) > 0) << what << ": the need is not on the building";
    EXPECT_TRUE(FloatingTexts::NeedAreas().empty()) << what << ": the need is drawn over the building";
    standAt(shown->left - 2 * shown->Width(), front);
    ASSERT_TRUE(needArea() && RowsOnPictures({&chip}, *needArea()) == 0) << what;
    EXPECT_EQ(FloatingTexts::NeedAreas().size(), 1u) << what << ": the need on the grass is left out";
    tired->Destroy();

    const SheetEffect tiredFace{
        .sheet = R::Icon::SEB_ICO16X16_EMOTION, .imgId = R::Icon::IMG_ICO16X16_EMOTION, .frame = kTired, .life = kLife};
    const Ref<Entity> face = tiredFace.CreateAt(ViewMiddle());
    player_.Frames(1);
    const auto faceArea = [&] { return face->Require<EffectComponent>().MoodArea(); };
    const auto faceAt = [&](float x, float y) {
      const std::optional<RectangleF> area = faceArea();
      ASSERT_TRUE(area) << what;
      face->SetPosition(face->Position() +
                        PointF(x - (area->left + area->right) / 2, y - (area->top + area->bottom) / 2, 0));
      player_.Frames(1);
    };
    faceAt((shown->left + shown->right) / 2, front);
    ASSERT_TRUE(faceArea() && RowsOnPictures({&chip}, *faceArea()) > 0) << what << ": the face is not on the building";
    EXPECT_TRUE(FloatingTexts::MoodAreas().empty()) << what << ": the face is drawn over the building";
    faceAt(shown->left - 2 * shown->Width(), front);
    EXPECT_EQ(FloatingTexts::MoodAreas().size(), 1u) << what << ": the face on the grass is left out";
    face->Destroy();
    player_.Frames(1);
  }
}

// A balloon over a stall with a toilet behind it, where no lift within a stall's height clears both, does not end on
// the toilet's roof: it stands where no more than its outline lies on the two, or waits out of the drawing.
TEST_F(HudScreensTest, ABalloonBetweenAStallAndAToiletBehindItCoversNeither) {
  player_.Frames(5);
  World& world = AppData::GetInstance().GetWorld();
  constexpr int kOutline = 2;
  int hemmedIn = 0;
  for (const Location& behind :
       {Location(-1, -1), Location(-2, -1), Location(-1, -2), Location(-2, -2), Location(0, -2), Location(-2, 0)}) {
    const std::string what = "toilet " + std::to_string(behind.Xi) + ", " + std::to_string(behind.Yi) + " cells away";
    const std::vector<Entity*> built =
        BuildAboutTheMiddle({Rows::Chip::kDrinksStall, Rows::Chip::kToilet}, {Location(0, 0), behind});
    const ScopeGuard takeDown([&] {
      for (Entity* building : built) world.GetMap().DestroyBuilding(*building);
    });
    ASSERT_EQ(built.size(), 2u) << what;
    Entity* stall = built[0];
    Entity* toilet = built[1];
    player_.Frames(1);
    const std::vector<const ChipComponent*> chips{&stall->Require<ChipComponent>(), &toilet->Require<ChipComponent>()};
    const std::optional<RectangleF> shown = chips.front()->ShownPictureArea();
    ASSERT_TRUE(shown) << what;
    const Ref<Entity> talker = StandingGuest();
    talker->Require<BalloonComponent>().Show(BalloonData::BalloonFlags::TIRED, BalloonComponent::kEndless, 0);
    player_.Frames(1);
    const auto balloonArea = [&] { return talker->Require<BalloonComponent>().DrawnArea(*Graphics::GetCurrent()); };
    // The balloon, where it stands, on the middle of the stall's roof, from its left to its right.
    for (const float across : {0.0f, -0.25f, 0.25f}) {
      const std::optional<RectangleF> standing = balloonArea();
      ASSERT_TRUE(standing) << what;
      talker->SetPosition(
          talker->Position() +
          PointF((shown->left + shown->right) / 2 + shown->Width() * across - (standing->left + standing->right) / 2,
                 shown->top + shown->Height() / 3 - (standing->top + standing->bottom) / 2, 0));
      player_.Frames(1);
      const std::optional<RectangleF> at = balloonArea();
      ASSERT_TRUE(at) << what;
      bool clears = false;
      for (float lift = 0; lift <= FloatingTexts::kMostLiftOffRoofs && !clears; ++lift) {
        clears = RowsOnPictures(chips, {at->left, at->top - lift, at->right, at->bottom - lift}) == 0;
      }
      if (clears) continue;
      ++hemmedIn;
      for (const RectangleF& drawn : FloatingTexts::DrawnAreas()) {
        EXPECT_LE(RowsOnPictures(chips, drawn), kOutline)
            << what << ", " << across << " across: the balloon is drawn on the buildings, from " << at->top << " to "
            << drawn.top;
      }
    }
    talker->Destroy();
    player_.Frames(1);
  }
  EXPECT_GT(hemmedIn, 0) << "no balloon was hemmed in between the two";
}

// A drink's money rises off its stall's sign and roof. With a bin or a toilet behind the stall, where the lift off the
// stall alone leaves the money on that neighbour's picture, so that it reads as the neighbour's takings, it stands
// instead where it lies on no part of the neighbour, nearer its own stall or on that stall's own roof, or straight
// above its own stall where the neighbour stands beside it all the way up.
TEST_F(HudScreensTest, AStallsMoneyDoesNotEndOnTheBuildingBehindIt) {
  constexpr int kDrink = 150;
  player_.Frames(5);
  World& world = AppData::GetInstance().GetWorld();
  const auto apart = [](const RectangleF& a, const RectangleF& b) {
    return std::max({0.0f, a.left - b.right, b.left - a.right}) + std::max({0.0f, a.top - b.bottom, b.top - a.bottom});
  };
  const auto lifted = [](const RectangleF& area, float lift) {
    return RectangleF{area.left, area.top - lift, area.right, area.bottom - lift};
  };
  int landedOnNeighbour = 0;
  for (const int neighbourKind : {Rows::Chip::kLitterBin, Rows::Chip::kToilet}) {
    for (const Location& behind : {Location(-1, -1), Location(-1, 0), Location(0, -1)}) {
      const std::string what =
          std::to_string(neighbourKind) + " at " + std::to_string(behind.Xi) + ", " + std::to_string(behind.Yi);
      const std::vector<Entity*> built =
          BuildAboutTheMiddle({Rows::Chip::kDrinksStall, neighbourKind}, {Location(0, 0), behind});
      const ScopeGuard takeDown([&] {
        for (Entity* building : built) world.GetMap().DestroyBuilding(*building);
      });
      ASSERT_EQ(built.size(), 2u) << what;
      player_.Frames(1);
      // In stock, so that no mark of a sold-out stall stands over its sign.
      ASSERT_TRUE(built[0]->Require<StockComponent>().Restock(100)) << what;
      const ChipComponent& stall = built[0]->Require<ChipComponent>();
      const ChipComponent& neighbour = built[1]->Require<ChipComponent>();
      std::optional<RectangleF> stallArea = stall.ShownPictureArea();
      ASSERT_TRUE(stallArea) << what;
      CentreViewOn(*stallArea);
      player_.Frames(1);
      stallArea = stall.ShownPictureArea();
      const std::optional<RectangleF> neighbourArea = neighbour.ShownPictureArea();
      ASSERT_TRUE(stallArea && neighbourArea) << what;
      // A guest a cell in front of the stall's front corner, at its counter.
      const PointF guest = built[0]->Position() + PointF(0, 3 * MapChip::HalfStep.Y * 2 - 4, 0);
      const Ref<Entity> money = EntityFactory::CreateMoneyEffect(guest, kDrink);
      player_.Frames(1);
      const std::optional<RectangleF> standing = money->Require<EffectComponent>().DrawnArea();
      ASSERT_TRUE(standing) << what;
      // Where the lift off the stall's picture alone would end.
      float offStall = 0;
      while (offStall <= FloatingTexts::kMostLiftOffRoofs && RowsOnPictures({&stall}, lifted(*standing, offStall)) > 0)
        ++offStall;
      if (RowsOnPictures({&neighbour}, lifted(*standing, offStall + FloatingTexts::kGap)) > 0) ++landedOnNeighbour;
      ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << what;
      const RectangleF drawn = FloatingTexts::DrawnAreas().front();
      EXPECT_EQ(RowsOnPictures({&neighbour}, drawn), 0)
          << what << ": drawn on the neighbour at " << drawn.top << " from " << standing->top;
      // On its roof, nearer it than the neighbour, or straight above it where the neighbour stands beside it from
      // the sign up past the roof.
      const bool overOwn = RowsOnPictures({&stall}, drawn) > 0;
      const float middle = (drawn.left + drawn.right) / 2;
      const bool aboveOwn = drawn.bottom <= stallArea->top && stallArea->left <= middle && middle <= stallArea->right;
      EXPECT_TRUE(overOwn || aboveOwn || apart(drawn, *stallArea) <= apart(drawn, *neighbourArea))
          << what << ": drawn nearer the neighbour, at " << drawn.left << ", " << drawn.top << " from " << standing->top
          << ", the stall " << stallArea->left << ", " << stallArea->top << " to " << stallArea->right << ", "
          << stallArea->bottom << ", the neighbour " << neighbourArea->left << ", " << neighbourArea->top << " to "
          << neighbourArea->right << ", " << neighbourArea->bottom;
      EXPECT_LE(standing->top - drawn.top, FloatingTexts::kMostLiftOffRoofs + FloatingTexts::kGap) << what;
      money->Destroy();
      player_.Frames(3);
    }
  }
  EXPECT_GT(landedOnNeighbour, 0) << "no stall's money rose onto the building behind it";
}

// Money that has risen and stands still over its stall keeps its place from one drawing to the next; a bin or a toilet
// built behind the stall while it stands is looked at as one there from the start: the money moves off it.
TEST_F(HudScreensTest, MoneyMovesOffABuildingBuiltBehindItsStallWhileItStands) {
  constexpr int kDrink = 150;
  // Past the few steps of its rise, while it still stands.
  constexpr int kRisen = 10;
  player_.Frames(5);
  World& world = AppData::GetInstance().GetWorld();
  int cameOnNeighbour = 0;
  for (const int neighbourKind : {Rows::Chip::kLitterBin, Rows::Chip::kToilet}) {
    for (const Location& behind : {Location(-1, -1), Location(-1, 0), Location(0, -1)}) {
      const std::string what =
          std::to_string(neighbourKind) + " at " + std::to_string(behind.Xi) + ", " + std::to_string(behind.Yi);
      std::vector<Entity*> built =
          BuildAboutTheMiddle({Rows::Chip::kDrinksStall, neighbourKind}, {Location(0, 0), behind});
      ASSERT_EQ(built.size(), 2u) << what;
      const Location neighbourCell = built[1]->Require<ChipComponent>().GetLocation();
      world.GetMap().DestroyBuilding(*built[1]);
      built.pop_back();
      const ScopeGuard takeDown([&] {
        for (Entity* building : built) world.GetMap().DestroyBuilding(*building);
      });
      player_.Frames(1);
      ASSERT_TRUE(built[0]->Require<StockComponent>().Restock(100)) << what;
      const ChipComponent& stall = built[0]->Require<ChipComponent>();
      std::optional<RectangleF> stallArea = stall.ShownPictureArea();
      ASSERT_TRUE(stallArea) << what;
      CentreViewOn(*stallArea);
      player_.Frames(1);
      const PointF guest = built[0]->Position() + PointF(0, 3 * MapChip::HalfStep.Y * 2 - 4, 0);
      const Ref<Entity> money = EntityFactory::CreateMoneyEffect(guest, kDrink);
      const ScopeGuard letGo([&] { money->Destroy(); });
      player_.Frames(kRisen);
      ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << what;
      const RectangleF alone = FloatingTexts::DrawnAreas().front();
      Entity* neighbour = world.GetMap().BuildBuilding(Data::Chip[neighbourKind], neighbourCell, 0, 0);
      ASSERT_TRUE(neighbour) << what;
      built.push_back(neighbour);
      const ChipComponent& neighbourChip = neighbour->Require<ChipComponent>();
      if (RowsOnPictures({&neighbourChip}, alone) > 0) ++cameOnNeighbour;
      player_.Frames(1);
      ASSERT_EQ(FloatingTexts::DrawnAreas().size(), 1u) << what;
      const RectangleF drawn = FloatingTexts::DrawnAreas().front();
      EXPECT_EQ(RowsOnPictures({&neighbourChip}, drawn), 0)
          << what << ": left on the building built behind, at " << drawn.top << " as before, " << alone.top;
    }
  }
  EXPECT_GT(cameOnNeighbour, 0) << "no building built behind a stall came under its money";
}

// Zoomed out, as a tall window shows the park, a sale's money stands as tall on the screen as at the normal zoom, where
// it is drawn at its own size, 10 map pixels high.
TEST_F(HudScreensTest, MoneyKeepsItsSizeOnTheScreenWhenTheViewIsZoomedOut) {
  constexpr float kFigureHeight = 10;
  player_.Frames(5);
  Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const int before = camera.Scale();
  const ScopeGuard restore([&] { camera.SetScale(before); });
  for (const int zoom : {camera.GetScaleMin(), 75, 100, 150}) {
    camera.SetScale(zoom);
    player_.Frames(1);
    ASSERT_EQ(camera.Scale(), zoom);
    const Ref<Entity> money = EntityFactory::CreateMoneyEffect(ViewMiddle(), 150);
    player_.Frames(1);
    const std::optional<RectangleF> area = money->Require<EffectComponent>().DrawnArea();
    ASSERT_TRUE(area) << zoom;
    const float onScreen = area->Height() * static_cast<float>(zoom) / 100;
    if (zoom >= 100)
      EXPECT_EQ(area->Height(), kFigureHeight) << zoom;
    else
      EXPECT_GE(onScreen, kFigureHeight) << zoom << ": " << area->Height() << " map pixels high";
    money->Destroy();
    player_.Frames(2);
  }
}

// Two points of one mood thrown at one board at once, from one spot, fly as one: the one thrown later is left out of
// the drawing while it would cover the other, and the other is drawn.
TEST_F(HudScreensTest, TwoPointsFlyingSideBySideAreNotDrawnOverEachOther) {
  constexpr int kFlying = 10;
  player_.Frames(5);
  const PointF from = ViewMiddle(), to = ViewMiddle() + PointF(-40, 20, 0);
  const EmotionData& fun = Data::Emotion[Define::EMOTION_FUN];
  const Ref<Entity> first = EntityFactory::CreateEmotionPoint(fun, 1, from, to, 0, nullptr);
  const Ref<Entity> second = EntityFactory::CreateEmotionPoint(fun, 1, from + PointF(3, 0, 0), to, 0, nullptr);
  const ScopeGuard takeDown([&] {
    first->Destroy();
    second->Destroy();
  });
  int bothInSight = 0;
  for (int frame = 0; frame < kFlying; ++frame) {
    player_.Frames(1);
    const auto& one = first->Require<SpriteRendererComponent>();
    const auto& other = second->Require<SpriteRendererComponent>();
    const std::optional<RectangleF> oneArea = one.FlyingPointArea(), otherArea = other.FlyingPointArea();
    if (!oneArea || !otherArea || oneArea->Width() < 4 || otherArea->Width() < 4) continue;
    ++bothInSight;
    Graphics& g = *Graphics::GetCurrent();
    EXPECT_TRUE(FloatingTexts::IsShown(g, one)) << "frame " << frame << ": the first point is left out";
    EXPECT_FALSE(FloatingTexts::IsShown(g, other)) << "frame " << frame << ": the two points are drawn over each other";
  }
  EXPECT_GT(bothInSight, 0);
}

// A point thrown from a guest's mood that flies under a bar over the map, as from a ride at the side of the view under
// the point stocks, is left out of the drawing while it does, as it cannot step aside off its course; one in the open
// is drawn.
TEST_F(HudScreensTest, APointFlyingUnderABarWaitsOutOfSight) {
  player_.Frames(5);
  const std::vector<RectangleF> bars = FloatingTexts::BandsOnMap(AppData::GetInstance().GetWorld().GetCamera());
  ASSERT_FALSE(bars.empty());
  const EmotionData& fun = Data::Emotion[Define::EMOTION_FUN];
  const auto under = [](const RectangleF& bar) {
    return PointF((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2, 0);
  };
  // The widest bar, on which a point fully lies.
  const auto widest =
      std::ranges::max_element(bars, {}, [](const RectangleF& bar) { return std::min(bar.Width(), bar.Height()); });
  const struct {
    const char* what;
    PointF at;
    bool shown;
  } cases[] = {{"under a bar", under(*widest), false}, {"in the open", ViewMiddle(), true}};
  for (const auto& test : cases) {
    // Thrown at a spot a few pixels on, so that it flies about where it was thrown.
    const Ref<Entity> point = EntityFactory::CreateEmotionPoint(fun, 1, test.at, test.at + PointF(4, 0, 0), 0, nullptr);
    const ScopeGuard takeDown([&] { point->Destroy(); });
    int inSight = 0;
    for (int frame = 0; frame < 10; ++frame) {
      player_.Frames(1);
      const auto& renderer = point->Require<SpriteRendererComponent>();
      const std::optional<RectangleF> area = renderer.FlyingPointArea();
      if (!area || area->Width() < 4) continue;
      const bool meetsBar = std::ranges::any_of(bars, [&](const RectangleF& bar) { return bar.Meets(*area); });
      if (meetsBar != !test.shown) continue;
      ++inSight;
      EXPECT_EQ(FloatingTexts::IsShown(*Graphics::GetCurrent(), renderer), test.shown)
          << test.what << ", frame " << frame;
    }
    EXPECT_GT(inSight, 0) << test.what;
  }
}

// The ticker scrolls its text through a window of its own in the strip, between the plates of the window's two soft
// keys, Save and Menu: its words come in at the window's right end and go out at its left, cut a little in from its
// ends and never beside or under a plate. They were cut in the open strip a few pixels from each plate, where they read
// as sliding under the button ("Build the Teacu").
TEST_F(HudScreensTest, TheTickerScrollsInAWindowOfItsOwnBetweenTheSoftKeys) {
  constexpr float kStripHeight = 22;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 600}, PixelSize{720, 1280}}) {
    const std::string where = std::to_string(size.width) + " x " + std::to_string(size.height);
    player_.Resize(size);
    player_.Frames(5);
    GameView& view = GameView::GetInstance();
    const float width = static_cast<float>(size.width);
    const float scale = width / static_cast<float>(view.GetGameWidth());
    const float plate = view.GetSideSoftPlateReach() * scale;
    ASSERT_GT(plate, 0) << where;
    const float stripTop = static_cast<float>(size.height) - kStripHeight * scale;
    const auto softLabel = [](int label) { return Language::TranslateSoftLabel(AppData::softLabels[label]); };
    const std::array<String, 2> keys{softLabel(AppData::SOFT_SAVE), softLabel(AppData::SOFT_MENU)};
    ASSERT_FALSE(keys[0].IsNullOrEmpty() || keys[1].IsNullOrEmpty());
    // Each of the ticker's texts, with the clip that cuts it and the face last filled on the strip before it.
    struct Draw {
      RectangleF clip;
      std::optional<RectangleF> face;
      float left;
    };
    std::vector<Draw> draws;
    std::optional<RectangleF> face;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.box.top < stripTop) return;
      if (drawn.kind == DrawnBox::Kind::Fill) face = drawn.box;
      if (drawn.kind == DrawnBox::Kind::Text && drawn.clip && std::ranges::find(keys, drawn.name) == keys.end())
        draws.push_back({*drawn.clip, face, drawn.box.left});
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    // A whole loop, in which the text crosses every point of the window.
    player_.Frames(SubFormHeadLineSub::Length + 1);
    ASSERT_FALSE(draws.empty()) << "no ticker at " << where;
    const float slack = 1;      // The clip lies on whole pixels.
    const float reach = scale;  // And the strip on whole units of the view.
    const float gap = SubFormHeadLineSub::kPlateGap * scale, margin = SubFormHeadLineSub::kTextMargin * scale;
    float leftmost = width, rightmost = 0, furthestRight = 0;
    for (const auto& [clip, window, left] : draws) {
      ASSERT_TRUE(window) << where << ": the ticker's words are drawn on the bare strip";
      EXPECT_GE(window->left, plate + gap - slack) << where;
      EXPECT_LE(window->right, width - plate - gap + slack) << where;
      EXPECT_GE(clip.left, window->left + margin - slack) << where;
      EXPECT_LE(clip.right, window->right - margin + slack) << where;
      EXPECT_GE(clip.top, window->top - slack) << where;
      EXPECT_LE(clip.bottom, window->bottom + slack) << where;
      leftmost = std::min(leftmost, clip.left);
      rightmost = std::max(rightmost, clip.right);
      furthestRight = std::max(furthestRight, left);
    }
    // The window takes the whole room between the plates, and the words cross all of it, coming in at its right end.
    EXPECT_LE(leftmost, plate + gap + margin + reach) << where;
    EXPECT_GE(rightmost, width - plate - gap - margin - reach) << where;
    EXPECT_GE(furthestRight, rightmost - reach) << where;
  }
}

// The buttons at the park's right edge, the side menu's three, the telephone and, standing, the feed and promote
// buttons, show all of their pictures inside the window, on its side and standing: the telephone and the feed buttons
// hang a few columns past the edge of a standing window, which their pictures leave plain, and standing, the feed
// buttons' round rim ran a column past it. The soft keys' regions reach past the window's corners on purpose, to
// forgive a press that misses.
TEST_F(HudScreensTest, TheParksButtonsStandInsideTheWindow) {
  Data::Menu[MenuData::ID_PHONE].state_ = BaseData::STATE_FOUND;
  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 3;
  S::Int(SAVEI_IS_FEVER_BY_PROMOTION) = AppData::NO;  // No promotion runs.
  AppData::GetInstance().AddPromotionTicket(2);
  GameForm::GetInstance().UpdatePhone();
  GameForm::GetInstance().UpdatePromotionButton();
  const std::pair<String, int> pictures[] = {{R::Uisozai::ImgMainButton()->GetFullName(), 3},
                                             {R::Game::ImgPhoneButton()->GetFullName(), 1},
                                             {R::Uisozai::ImgReviewButton()->GetFullName(), 1},
                                             {R::Uisozai::ImgReviewButton2()->GetFullName(), 1}};
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player_.Resize(size);
    player_.Frames(30);  // The telephone slides in.
    ASSERT_TRUE(GameForm::GetInstance().GetPhoneButton()->Enabled());
    std::vector<std::pair<String, RectangleF>> shown;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      const bool watched =
          std::ranges::any_of(pictures, [&](const auto& picture) { return picture.first == drawn.name; });
      if (const auto box = watched ? ShownBox(drawn) : std::nullopt) shown.emplace_back(drawn.name, *box);
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(1);
    drawnBoxObserver = nullptr;
    for (const auto& [name, count] : pictures) {
      EXPECT_EQ(std::ranges::count(shown, name, &std::pair<String, RectangleF>::first), count)
          << size.width << ": " << name.ToUtf8();
    }
    // In window pixels, each side of a picture's scaled pixel rounded as the window draws it.
    constexpr float kRounding = 0.01F;
    const auto width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    for (const auto& [name, box] : shown) {
      EXPECT_TRUE(box.left >= -kRounding && box.top >= -kRounding && box.right <= width + kRounding &&
                  box.bottom <= height + kRounding)
          << size.width << "x" << size.height << ": " << name.ToUtf8() << " shows (" << box.left << ", " << box.top
          << ")-(" << box.right << ", " << box.bottom << ")";
    }
  }
}

// The telephone's count of free workers stands on its own plate clear of the worker who holds the telephone and of the
// ringing telephone, with one worker free and with more than nine, on its side and standing: the plate stood on the
// worker's legs.
TEST_F(HudScreensTest, ThePhonesCountStandsClearOfTheWorkerAndTheTelephone) {
  Data::Menu[MenuData::ID_PHONE].state_ = BaseData::STATE_FOUND;
  const String worker = R::Chara::ImgWorker00()->GetFullName(), handset = R::Charapart::ImgPhone00()->GetFullName();
  const String ringing = R::Game::ImgPhoneIcon()->GetFullName(), plate = R::Uisozai::ImgNumberBg()->GetFullName();
  const String face = R::Game::ImgPhoneButton()->GetFullName();
  for (const int workers : {1, 12}) {
    S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = workers;
    GameForm::GetInstance().UpdatePhone();
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
      const std::string where =
          std::to_string(workers) + " free, " + std::to_string(size.width) + "x" + std::to_string(size.height);
      player_.Resize(size);
      player_.Frames(40);  // The telephone slides in and counts its workers.
      std::vector<RectangleF> figures, counts;
      std::optional<RectangleF> button;
      drawnBoxObserver = [&](const DrawnBox& drawn) {
        const std::optional<RectangleF> shown = ShownBox(drawn);
        if (!shown) return;
        if (drawn.name == face) button = *shown;
        if (drawn.name == worker || drawn.name == handset || drawn.name == ringing) figures.push_back(*shown);
        if (drawn.name == plate && button && Overlap(*shown, *button)) counts.push_back(*shown);
      };
      const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
      // The worker changes his pose every 24 frames, and the telephone shakes as it rings.
      constexpr int kPoses = 3, kFramesAPose = 24;
      player_.Frames(kPoses * kFramesAPose);
      drawnBoxObserver = nullptr;
      ASSERT_TRUE(button) << where;
      ASSERT_FALSE(counts.empty()) << where;
      ASSERT_GE(figures.size(), 3u) << where;
      for (const RectangleF& count : counts) {
        for (const RectangleF& figure : figures) {
          EXPECT_GT(Apart(count, figure), 0)
              << where << ": the count at (" << count.left << ", " << count.top << ")-(" << count.right << ", "
              << count.bottom << ") on a picture at (" << figure.left << ", " << figure.top << ")-(" << figure.right
              << ", " << figure.bottom << ")";
        }
        EXPECT_TRUE(count.left >= button->left && count.top >= button->top && count.right <= button->right &&
                    count.bottom <= button->bottom)
            << where << ": the count leaves the button's face";
      }
    }
  }
}

// The telephone's new mark lies on its face, a column of the face clear of its outline, as the side buttons' marks do,
// and two clear of the ringing telephone as it shakes, on its side and standing: the mark lay on the face's left
// outline.
TEST_F(HudScreensTest, ThePhonesNewMarkLiesOnItsFaceClearOfTheTelephone) {
  constexpr float kFaceBeforeTheMark = 2, kClearOfTheTelephone = 2;  // In the game's pixels: the outline and one clear.
  Data::Menu[MenuData::ID_PHONE].state_ = BaseData::STATE_FOUND;
  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 1;
  GameForm::GetInstance().UpdatePhone();
  const String face = R::Game::ImgPhoneButton()->GetFullName(), ringing = R::Game::ImgPhoneIcon()->GetFullName();
  const String mark = Res::GetImage(R::Com::IMG_NEW)->GetFullName();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
    player_.Resize(size);
    player_.Frames(40);  // The telephone slides in.
    const Ref<PhoneButton> phone = GameForm::GetInstance().GetPhoneButton();
    ASSERT_TRUE(phone && phone->Enabled()) << where;
    std::optional<RectangleF> button, newMark;
    std::vector<RectangleF> telephones;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      const std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      if (drawn.name == face) button = *shown;
      if (drawn.name == ringing) telephones.push_back(*shown);
      if (drawn.name == mark && button && Overlap(*shown, *button)) newMark = *shown;
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    // The telephone shakes over its first frames of every 60.
    constexpr int kRingCycle = 60;
    for (int frame = 0; frame < kRingCycle; ++frame) {
      phone->SetIsNew(true);
      player_.Frames(1);
    }
    drawnBoxObserver = nullptr;
    ASSERT_TRUE(button && newMark) << where;
    ASSERT_FALSE(telephones.empty()) << where;
    const float pixel = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    const std::string at =
        where + ": the mark at (" + std::to_string(newMark->left) + ", " + std::to_string(newMark->top) + ")";
    EXPECT_GE(newMark->left - button->left, kFaceBeforeTheMark * pixel - 0.01F)
        << at << " lies on the outline from " << button->left;
    EXPECT_GE(newMark->top - button->top, kFaceBeforeTheMark * pixel - 0.01F)
        << at << " lies on the outline from " << button->top;
    for (const RectangleF& telephone : telephones) {
      EXPECT_GE(Apart(*newMark, telephone), kClearOfTheTelephone * pixel - 0.01F)
          << at << " against the telephone at (" << telephone.left << ", " << telephone.top << ")-(" << telephone.right
          << ", " << telephone.bottom << ")";
    }
  }
}

// The park's promote button carries its ticket count inside its face, a column clear of the face's right outline,
// on its side and standing: standing, the count's last figure lay on the outline, at the window's edge.
TEST_F(HudScreensTest, TheParksPromoteCountStandsInsideItsFace) {
  constexpr float kFaceToPictureEnd = 4, kLeastFaceColumns = 1;  // In the game's pixels: the outline and 3 clear.
  S::Int(SAVEI_IS_FEVER_BY_PROMOTION) = AppData::NO;
  AppData::GetInstance().AddPromotionTicket(99);
  GameForm::GetInstance().UpdatePromotionButton();
  const String promote = R::Uisozai::ImgReviewButton2()->GetFullName();
  const String digits = R::Num::ImgNum8x10Navy()->GetFullName();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
    player_.Resize(size);
    player_.Frames(5);
    std::optional<RectangleF> button, count;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.name == promote) button = drawn.box;
      if (drawn.name != digits) return;
      if (const std::optional<RectangleF> shown = ShownBox(drawn); shown && button && Overlap(*shown, *button)) {
        count = count ? RectangleF{std::min(count->left, shown->left), std::min(count->top, shown->top),
                                   std::max(count->right, shown->right), std::max(count->bottom, shown->bottom)}
                      : *shown;
      }
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(1);
    drawnBoxObserver = nullptr;
    ASSERT_TRUE(button && count) << where;
    const float scale = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    const float faceEnd = button->right - kFaceToPictureEnd * scale;  // The outline's left side.
    constexpr float kRounding = 0.5F;  // In window pixels, as the window rounds a scaled pixel's sides.
    EXPECT_LE(count->right, faceEnd - kLeastFaceColumns * scale + kRounding)
        << where << ": the count ends at " << count->right << ", the face's outline begins at " << faceEnd;
  }
}

// The main menu's site and promote buttons stand in the row of the soft keys, clear of Save, Back and each other, and
// the site button covers none of the window's tabs, at every shape of window: at 800 x 600 it lay over the System tab,
// and in portrait it touched the Save key.
TEST_F(HudScreensTest, MenuButtonsStandClearOfItsTabsAndOfTheSoftKeys) {
  constexpr int kTabs = 4;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 600}, PixelSize{800, 500}, PixelSize{800, 1280},
                               PixelSize{720, 1280}, PixelSize{500, 800}}) {
    player_.Resize(size);
    player_.Frames(5);
    Open(New<SubFormMenuSub>(0));
    GameView& view = GameView::GetInstance();
    const float saveRight = SoftKeyArea(GamePad::ID_SOFT1, size).right;
    const float backLeft = SoftKeyArea(GamePad::ID_SOFT2, size).left;
    const auto region = [&view](Key::ID key) {
      const Ref<TouchComponent> found = view.GetComponent(Ordinal(Key::STATE::KEYCLICK), Key::TouchValue(key));
      const Ref<TouchComponent> touch =
          found ? found : view.GetComponent(Ordinal(Key::STATE::KEYPRESS), Key::TouchValue(key));
      return touch ? std::optional(RectangleF{static_cast<float>(touch->x), static_cast<float>(touch->y),
                                              static_cast<float>(touch->x + touch->width),
                                              static_cast<float>(touch->y + touch->height)})
                   : std::nullopt;
    };
    const auto site = region(Key::ID::_0), promote = region(Key::ID::_1);
    ASSERT_TRUE(site && promote) << size.width;
    for (int tab = 0; tab < kTabs; ++tab) {
      const auto button = region(Key::ID{Ordinal(Key::ID::_2) + tab});
      ASSERT_TRUE(button) << size.width << ", tab " << tab;
      EXPECT_FALSE(Overlap(*site, *button))
          << size.width << ": the site button at (" << site->left << ", " << site->top << ") over tab " << tab
          << " at (" << button->left << ", " << button->top << ")";
    }
    // In the row a button's foot is at the screen's or a few pixels above it; raised, it stands over a key. The promote
    // button's picture has a clear column at each side.
    constexpr float kFootRise = 3;
    const auto inRow = [height = static_cast<float>(view.GetGameHeight())](const RectangleF& box) {
      return box.bottom >= height - kFootRise;
    };
    constexpr float kPromoteClearColumn = 1;
    if (inRow(*site)) {
      EXPECT_GE(site->left, saveRight) << size.width;
    }
    if (inRow(*site) && inRow(*promote)) {
      EXPECT_LE(site->right, promote->left) << size.width;
    }
    // The scale of a wide standing window can leave Back's reach over less than a window pixel of the plate's edge.
    const float windowPixel = static_cast<float>(view.GetGameWidth()) / static_cast<float>(size.width);
    if (inRow(*promote)) {
      EXPECT_LT(promote->right - kPromoteClearColumn - windowPixel, backLeft) << size.width;
    }
    // What the promote button's picture shows lies within the window, its plate's outline included: standing, the
    // button hangs a pixel past the bottom edge, which its picture leaves clear.
    constexpr float kPromoteWidth = 90, kPromoteHeight = 34;
    const float scale = static_cast<float>(size.width) / static_cast<float>(view.GetGameWidth());
    std::optional<RectangleF> promoteShown;
    velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
      const bool isPromote = std::abs((drawn.box.right - drawn.box.left) / scale - kPromoteWidth) < 1 &&
                             std::abs((drawn.box.bottom - drawn.box.top) / scale - kPromoteHeight) < 1;
      if (isPromote) promoteShown = ShownBox(drawn);
    };
    const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
    player_.Frames(1);
    velmo::drawnBoxObserver = nullptr;
    ASSERT_TRUE(promoteShown) << size.width;
    EXPECT_LE(promoteShown->bottom, static_cast<float>(size.height) + 0.01F)
        << size.width << "x" << size.height << ": the plate ends " << (promoteShown->bottom - size.height) / scale
        << " pixels past the bottom edge";
    player_.CloseAll();
    AwaitScreen();
  }
}

// The main menu's promote button, its ticket count and its site button stand whole inside the window at every shape
// of it, the narrowest and shortest included. Standing, the two plates' feet are on one line, a few pixels above the
// bottom edge, and each plate keeps clear of the soft key's plate beside it: the promote button's plate reached the
// bottom edge, and its count stood on the edge as if cut by it.
TEST_F(HudScreensTest, MenuPromoteButtonAndItsCountStandWholeAboveTheBottomEdge) {
  constexpr float kLeastFootRoom = 2, kLeastGap = 2;  // In the game's pixels.
  constexpr float kRounding = 0.01F;                  // In window pixels, as the window scales the game's.
  AppData::GetInstance().AddPromotionTicket(3);
  const String promoteName = R::Window::ImgMenuButton00()->GetFullName();
  const String siteName = R::Uisozai::ImgSiteButton()->GetFullName();
  const String digitsName = R::Num::ImgNum8x10Navy()->GetFullName();  // The sheet of the count.
  for (const PixelSize size : {PixelSize{500, 800}, PixelSize{800, 1280}, PixelSize{240, 265}, PixelSize{240, 400},
                               PixelSize{1280, 800}, PixelSize{800, 500}}) {
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
    player_.Resize(size);
    player_.Frames(5);
    Open(New<SubFormMenuSub>(0));
    const float scale = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    const auto width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    std::optional<RectangleF> promote, site, saveKey, backKey;
    std::vector<RectangleF> digits;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      const std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      if (drawn.name == promoteName) promote = shown;
      if (drawn.name == siteName) site = shown;
      if (drawn.name == digitsName) digits.push_back(*shown);
      // The soft keys' plates are the pad's own pictures, which have no name, at the two bottom corners.
      const bool atFoot = drawn.name.IsEmpty() && shown->top < height && shown->bottom >= height;
      if (atFoot && shown->left <= 0) saveKey = shown;
      if (atFoot && shown->right >= width) backKey = shown;
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(1);
    drawnBoxObserver = nullptr;
    ASSERT_TRUE(promote && site && saveKey && backKey) << where;
    const auto text = [](const RectangleF& r) {
      return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
             std::to_string(r.bottom) + ")";
    };
    std::optional<RectangleF> count;
    for (const RectangleF& digit : digits) {
      if (!Overlap(digit, *promote)) continue;
      count = count ? RectangleF{std::min(count->left, digit.left), std::min(count->top, digit.top),
                                 std::max(count->right, digit.right), std::max(count->bottom, digit.bottom)}
                    : digit;
    }
    ASSERT_TRUE(count) << where;

    for (const auto& [name, box] : {std::pair{"the promote button", *promote}, std::pair{"its count", *count},
                                    std::pair{"the site button", *site}}) {
      EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= width) << where << ": " << name << " at " << text(box);
      EXPECT_LE(box.bottom, height - kLeastFootRoom * scale + kRounding)
          << where << ": " << name << " at " << text(box);
    }
    EXPECT_TRUE(count->left >= promote->left && count->right <= promote->right && count->bottom < promote->bottom)
        << where << ": the count at " << text(*count) << " off its plate at " << text(*promote);
    // Lying on its side, the window raises both buttons out of the soft keys' row.
    if (FormUtil::IsPortrait()) {
      EXPECT_LT(std::abs(promote->bottom - site->bottom), 1)
          << where << ": the promote button's foot at " << promote->bottom << ", the site button's at " << site->bottom;
      EXPECT_GE(site->left - saveKey->right, kLeastGap * scale)
          << where << ": Save at " << text(*saveKey) << ", the site button at " << text(*site);
      EXPECT_GE(promote->left - site->right, kLeastGap * scale) << where;
      EXPECT_GE(backKey->left - promote->right, kLeastGap * scale)
          << where << ": the promote button at " << text(*promote) << ", Back at " << text(*backKey);
    }
    player_.CloseAll();
    AwaitScreen();
  }
}

// The mascot that walks in the menu's bottom right corner shows only where no row stands over it, on every tab and
// shape of window: behind the fifth row of the Info tab, Records, only its edge showed past the row's end, like half
// of a question mark.
TEST_F(HudScreensTest, MenuMascotWalksOnlyWhereNoRowCoversIt) {
  constexpr int kMascotSize = 40, kPlateWidth = 164, kPlateHeight = 40;
  int tabsWithTheMascot = 0;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player_.Resize(size);
    player_.Frames(5);
    for (int tab = 0; tab < SubFormMenuSub::TABMAX; ++tab) {
      Open(New<SubFormMenuSub>(tab));
      std::vector<RectangleF> mascots, plates;
      ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
        if (!node.bounds || !dynamic_cast<const SubFormMenuSub*>(&form)) return;
        const editor::Rect& at = *node.bounds;
        if (at.GetWidth() == kMascotSize && at.GetHeight() == kMascotSize) mascots.push_back(Edges(at));
        if (at.GetWidth() == kPlateWidth && at.GetHeight() == kPlateHeight) plates.push_back(Edges(at));
      };
      const ScopeGuard stop([] { ElementNode::drawObserver_ = nullptr; });
      player_.Frames(1);
      ASSERT_FALSE(plates.empty()) << size.width << ", tab " << tab;
      ExpectClear(mascots, plates, std::to_string(size.width) + ", tab " + std::to_string(tab) + ": the mascot");
      tabsWithTheMascot += !mascots.empty();
      player_.CloseAll();
      AwaitScreen();
    }
  }
  EXPECT_GT(tabsWithTheMascot, 0);  // A tab of four rows leaves it room.
}

// A menu row that shows a count and is new, as the mail box is with a letter unread, keeps its new mark clear of the
// count's plate, in both languages, on its side and standing: the mark stood on the plate and hid half of the figure.
TEST(MenuBadgesTest, ARowsNewMarkStandsClearOfItsCount) {
  constexpr int kOpening = 20;
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    Require(Data::Mail.FindFirst([](const MailData& mail) { return mail.type == MailType::Guest; })).Find();
    ASSERT_GT(MailData::GetUnreadNum(), 0);
    MenuData& mailBox = Data::Menu[MenuData::ID_MAILBOX];
    mailBox.state_ = BaseData::STATE_FOUND;
    mailBox.new_ = true;
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
      player.Resize(size);
      int rowsWithBoth = 0;
      for (int tab = 0; tab < SubFormMenuSub::TABMAX; ++tab) {
        FormManager::GetInstance().Push(New<SubFormMenuSub>(tab));
        player.Frames(kOpening);
        std::vector<RectangleF> marks, plates;
        ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
          if (!node.bounds || !dynamic_cast<const SubFormMenuSub*>(&form)) return;
          const Pack pack = node.pack.At(kNoRow);
          if (pack == R::Com::SEB_NEW.pack && node.sheet.At(kNoRow) == R::Com::SEB_NEW.index) {
            marks.push_back(DrawnPicture(*node.bounds, *R::Com::New(), 0));
          } else if (pack == R::Uisozai::IMG_NUMBER_BG.pack && node.image.At(kNoRow) == R::Uisozai::IMG_NUMBER_BG) {
            plates.push_back(Edges(*node.bounds));
          }
        };
        const ScopeGuard stop([] { ElementNode::drawObserver_ = nullptr; });
        // The marks blink: a whole period shows them lit.
        constexpr int kBlinkPeriod = 50;
        for (int frame = 0; frame < kBlinkPeriod; ++frame) player.Frames(1);
        ElementNode::drawObserver_ = nullptr;
        for (const RectangleF& plate : plates) {
          const bool marked = std::ranges::any_of(
              marks, [&](const RectangleF& mark) { return mark.top < plate.bottom && plate.top < mark.bottom; });
          rowsWithBoth += marked;
          for (const RectangleF& mark : marks) {
            EXPECT_GT(Apart(mark, plate), 0)
                << "tab " << tab << ": the new mark at (" << mark.left << ", " << mark.top << ")-(" << mark.right
                << ", " << mark.bottom << ") on the count at (" << plate.left << ", " << plate.top << ")-("
                << plate.right << ", " << plate.bottom << ")";
          }
        }
        player.CloseAll();
        player.Frames(kOpening);
      }
      EXPECT_GT(rowsWithBoth, 0) << "no row showed a count and a new mark";
    }
  }
}

// The device's toast, such as the one that says a link cannot open here, leaves the menu's tabs and its site button
// whole on a window lying on its side, where it used to cover the lowest tab's caption.
TEST_F(HudScreensTest, AToastOverTheMenuLeavesItsTabsAndButtonsClear) {
  constexpr int kTabs = 4;
  velmo::WindowPanels& panels = velmo::WindowPanels::GetInstance();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{1000, 700}, PixelSize{800, 600}}) {
    player_.Resize(size);
    player_.Frames(5);
    Open(New<SubFormMenuSub>(0));
    panels.ShowToast(u"This link is not available in this version", 0);
    player_.Frames(1);
    const std::optional<velmo::GpuRect> toast = panels.ToastArea();
    ASSERT_TRUE(toast) << size.width;
    GameView& view = GameView::GetInstance();
    const float scale = static_cast<float>(size.width) / static_cast<float>(view.GetGameWidth());
    const RectangleF area{static_cast<float>(toast->x) / scale, static_cast<float>(toast->y) / scale,
                          static_cast<float>(toast->x + toast->width) / scale,
                          static_cast<float>(toast->y + toast->height) / scale};
    int found = 0;
    for (int button = 0; button <= kTabs + 1; ++button) {
      const int value = Key::TouchValue(Key::ID{button});
      const Ref<TouchComponent> clicked = view.GetComponent(Ordinal(Key::STATE::KEYCLICK), value);
      const Ref<TouchComponent> region = clicked ? clicked : view.GetComponent(Ordinal(Key::STATE::KEYPRESS), value);
      if (!region) continue;
      ++found;
      const RectangleF box{static_cast<float>(region->x), static_cast<float>(region->y),
                           static_cast<float>(region->x + region->width),
                           static_cast<float>(region->y + region->height)};
      EXPECT_FALSE(Overlap(area, box)) << size.width << ": the toast at (" << area.left << ", " << area.top << ")-("
                                       << area.right << ", " << area.bottom << ") over button " << button << " at ("
                                       << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom
                                       << ")";
    }
    EXPECT_GE(found, kTabs) << size.width;
    panels.CloseAll();
    player_.CloseAll();
    AwaitScreen();
  }
}

TEST_F(HudScreensTest, TimedToastClosesByItself) {
  Open(New<SubFormToastSub>(u"Hello", SubFormToastSub::Style::Promotion, 60, -1, 6));
  EXPECT_TRUE(player_.Sees(u"Hello"));
  player_.Frames(50);
  EXPECT_TRUE(IsParkOnTop());
}

// Its own countdown starts at 0, so the wait it was given never holds it.
TEST_F(HudScreensTest, AWaitFormLeavesAtItsFirstUpdate) {
  FormManager::GetInstance().Push(WaitForm::CreateWait(100));
  player_.Frames(3);
  EXPECT_TRUE(IsParkOnTop()) << player_.TopFormName();
}

TEST_F(HudScreensTest, TalkCompletesThenTurnsThenCloses) {
  const String longPage(u'a', 100);
  ScopedValue pages(Data::Talk[0].text, Array<String>{longPage, longPage});
  AppData::GetInstance().SetSaveFlag(GameFlag::NewCustomerLocked, true);
  Open(New<SubFormTalkSub>(0));
  int presses = 0;
  for (; !IsParkOnTop() && presses < 10; ++presses) {
    player_.Key("enter");
    player_.Frames(2);
  }
  EXPECT_EQ(presses, 4);
  EXPECT_FALSE(AppData::GetInstance().CheckSaveFlag(GameFlag::NewCustomerLocked));
}

// A talk opens as its bubble alone, growing into place for its first few frames; the name plate comes in the same frame
// as the name on it, the speaker beside it and the first words. The plate was part of the window's picture, and in the
// opening frames a blank plate stood under an empty bubble, which read as a talk that had lost its speaker and words.
TEST_F(HudScreensTest, TalkOpensAsItsBubbleAloneAndShowsThePlateOnlyWithNameSpeakerAndWords) {
  // The window's picture is 240 x 160, and the name lies at (71, 125), 132 x 17, in it.
  constexpr float kWindowWidth = 240, kNameX = 71, kNameY = 125, kNameWidth = 132, kNameHeight = 17;
  // The window grows open while its production counter runs up to 2, from -1 at most.
  constexpr int kOpeningFrames = 4;
  const String window = R::Window::ImgWindowTalk()->GetFullName();
  struct Speaker {
    const char* what;
    TalkCharaType type;
    int eventCharaId;
    int charaIndex;
  };
  const int guest = Data::Chara.FindFirst([](const CharaData& chara) { return chara.imgId >= 0; })->id;
  for (const Speaker& speaker :
       {Speaker{"an event character", TalkCharaType::EventChara, Data::Talk[0].eventCharaId, -1},
        Speaker{"a guest", TalkCharaType::Chara, -1, guest}}) {
    ScopedValue type(Data::Talk[0].charaType, speaker.type);
    ScopedValue eventChara(Data::Talk[0].eventCharaId, speaker.eventCharaId);
    FormManager::GetInstance().Push(New<SubFormTalkSub>(0, u"", speaker.charaIndex));

    std::optional<RectangleF> bubble;
    std::vector<velmo::DrawnBox> overIt;  // what the frame draws after the window's picture
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind == DrawnBox::Kind::Picture && drawn.name == window) {
        bubble = bubble
                     ? RectangleF{std::min(bubble->left, drawn.box.left), std::min(bubble->top, drawn.box.top),
                                  std::max(bubble->right, drawn.box.right), std::max(bubble->bottom, drawn.box.bottom)}
                     : drawn.box;
        overIt.push_back(drawn);  // its own pixels count under the name too
      } else if (bubble) {
        overIt.push_back(drawn);
      }
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    int emptyFrames = 0, fullFrames = 0;
    for (int frame = 0; frame < 12; ++frame) {
      bubble.reset();
      overIt.clear();
      player_.Frames(1);
      if (!bubble) {
        EXPECT_EQ(emptyFrames + fullFrames, 0) << speaker.what << ": the window left at frame " << frame;
        continue;
      }
      const float scale = bubble->Width() / kWindowWidth;
      const RectangleF name{bubble->left + kNameX * scale, bubble->top + kNameY * scale,
                            bubble->left + (kNameX + kNameWidth) * scale, bubble->top + (kNameY + kNameHeight) * scale};
      bool underName = false, nameShown = false, wordsShown = false, speakerShown = false;
      for (const DrawnBox& drawn : overIt) {
        const bool onName = drawn.box.Meets(name);
        if (drawn.kind == DrawnBox::Kind::Text && !drawn.name.IsEmpty()) {
          (onName ? nameShown : wordsShown) = true;
        } else if (const std::optional<RectangleF> shown = ShownBox(drawn)) {
          if (shown->Meets(name)) underName = true;
          // The speaker stands at the bubble's foot, left of the plate.
          if (drawn.name != window && shown->left >= bubble->left && shown->right <= name.left &&
              shown->top >= bubble->top + kNameY * scale / 2)
            speakerShown = true;
        }
      }
      const bool content = nameShown || wordsShown || speakerShown;
      if (!content) {
        ++emptyFrames;
        EXPECT_EQ(fullFrames, 0) << speaker.what << ": the window emptied again at frame " << frame;
      } else {
        ++fullFrames;
        EXPECT_TRUE(nameShown && wordsShown && speakerShown)
            << speaker.what << " at frame " << frame << ": name " << nameShown << ", words " << wordsShown
            << ", speaker " << speakerShown;
      }
      EXPECT_EQ(underName, content) << speaker.what << " at frame " << frame
                                    << (underName ? ": a plate without its name" : ": a name without its plate");
    }
    EXPECT_GT(emptyFrames, 0) << speaker.what << ": the window did not grow open";
    EXPECT_LE(emptyFrames, kOpeningFrames) << speaker.what;
    EXPECT_GT(fullFrames, 0) << speaker.what;
    player_.CloseAll();
    AwaitScreen();
  }
}

// Whether the pixel of a drawn picture under a point of the screen is not clear; false off the picture.
bool ShowsAt(const DrawnBox& drawn, float x, float y) {
  const RectangleF& box = drawn.box;
  if (!drawn.image || x < box.left || x >= box.right || y < box.top || y >= box.bottom) return false;
  const RectangleF& from = drawn.source;
  const int column = static_cast<int>(from.left + (x - drawn.box.left) / drawn.box.Width() * (from.right - from.left));
  const int row = static_cast<int>(from.top + (y - drawn.box.top) / drawn.box.Height() * (from.bottom - from.top));
  return static_cast<unsigned>(drawn.image->GetARGBPixel(column, row)) >> 24 != 0;
}

// Over a park that is not blurred behind the talk, the speaker, an event character or a guest, stands wholly on the
// talk window's own picture, and none of it on the map, where it read as one of the guests there.
TEST_F(HudScreensTest, TheTalksSpeakerStandsOnTheWindowAndNotOnThePark) {
  constexpr float kWindowWidth = 240, kNameX = 71, kNameY = 125;
  constexpr int kOpened = 12;
  const String window = R::Window::ImgWindowTalk()->GetFullName();
  const int guest = Data::Chara.FindFirst([](const CharaData& chara) { return chara.imgId >= 0; })->id;
  for (const auto& [what, type, eventCharaId, charaIndex] :
       {std::tuple{"an event character", TalkCharaType::EventChara, Data::Talk[0].eventCharaId, -1},
        std::tuple{"a guest", TalkCharaType::Chara, -1, guest}}) {
    SCOPED_TRACE(what);
    ScopedValue typeOfSpeaker(Data::Talk[0].charaType, type);
    ScopedValue eventChara(Data::Talk[0].eventCharaId, eventCharaId);
    FormManager::GetInstance().Push(New<SubFormTalkSub>(0, u"", charaIndex, false));
    player_.Frames(kOpened);
    std::vector<DrawnBox> windowPieces, afterIt;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture) return;
      (drawn.name == window ? windowPieces : afterIt).push_back(drawn);
    };
    player_.Frames(1);
    drawnBoxObserver = nullptr;
    ASSERT_FALSE(windowPieces.empty());
    RectangleF bubble = windowPieces.front().box;
    for (const DrawnBox& piece : windowPieces) {
      bubble = {std::min(bubble.left, piece.box.left), std::min(bubble.top, piece.box.top),
                std::max(bubble.right, piece.box.right), std::max(bubble.bottom, piece.box.bottom)};
    }
    const float scale = bubble.Width() / kWindowWidth;
    int speakerPixels = 0, offTheWindow = 0;
    for (const DrawnBox& drawn : afterIt) {
      const std::optional<RectangleF> shown = ShownBox(drawn);
      // The speaker stands at the bubble's foot, left of the name plate; the bars beside the window are no part of it.
      if (!shown || shown->left < bubble.left || shown->right > bubble.left + kNameX * scale ||
          shown->top < bubble.top + kNameY * scale / 2)
        continue;
      const RectangleF& from = drawn.source;
      const float perX = drawn.box.Width() / (from.right - from.left),
                  perY = drawn.box.Height() / (from.bottom - from.top);
      for (int row = static_cast<int>(from.top); row < static_cast<int>(from.bottom); ++row) {
        for (int column = static_cast<int>(std::min(from.left, from.right));
             column < static_cast<int>(std::max(from.left, from.right)); ++column) {
          if (static_cast<unsigned>(drawn.image->GetARGBPixel(column, row)) >> 24 == 0) continue;
          const float x = drawn.box.left + (static_cast<float>(column) + 0.5f - from.left) * perX;
          const float y = drawn.box.top + (static_cast<float>(row) + 0.5f - from.top) * perY;
          ++speakerPixels;
          if (std::ranges::none_of(windowPieces, [&](const DrawnBox& piece) { return ShowsAt(piece, x, y); }))
            ++offTheWindow;
        }
      }
    }
    EXPECT_GT(speakerPixels, 0);
    EXPECT_EQ(offTheWindow, 0) << "of " << speakerPixels << " pixels of the speaker";
    player_.CloseAll();
    AwaitScreen();
  }
}

TEST_F(HudScreensTest, MenuOutlivesItsSubMenuButNotAChosenScreen) {
  Data::Menu[MenuData::ID_MAILBOX].ChangeState(MenuData::STATE_LOCKED);
  Open(New<SubFormMenuSub>(0));
  Tap(u"Info");
  Tap(u"???");
  EXPECT_FALSE(Data::Menu[MenuData::ID_MAILBOX].Executed());
  Tap(u"Records");
  EXPECT_TRUE(player_.Sees(u"High Score"));
  Press("escape");
  EXPECT_TRUE(player_.Sees(u"Events"));
  Press("escape");

  Open(New<SubFormMenuSub>());
  ASSERT_TRUE(player_.Sees(u"Records"));
  Tap(u"Today's Park");
  player_.WaitForForm("TodaysInfo");
  CharaData& guest = *Data::Chara.FindFirst([](const CharaData& chara) { return chara.CanBeFan(); });
  guest.Find();
  guest.DailyEnterCount = 3;
  Press("right");
  EXPECT_TRUE(player_.Sees(u"Total"));
  Press("escape");
  EXPECT_TRUE(IsParkOnTop());
  EXPECT_TRUE(Data::Menu[Rows::Menu::kTodaysInfo].Executed());
}

// A screen chosen from the menu goes back to the park when it closes, the menu with it, by Escape as by its own Back
// button.
TEST_F(HudScreensTest, SettingsFromTheMenuCloseToTheParkByEscapeAndByBack) {
  for (const bool byEscape : {true, false}) {
    Open(New<SubFormMenuSub>(0));
    Tap(u"System");
    Tap(u"Settings");
    ASSERT_TRUE(player_.Sees(u"Zoom out")) << player_.TopFormName();
    if (byEscape) {
      Press("escape");
    } else {
      Tap(u"Back");
    }
    EXPECT_TRUE(IsParkOnTop()) << (byEscape ? "Escape: " : "Back: ") << player_.TopFormName();
    player_.CloseAll();
  }
}

// The cross at the top right corner of each menu's window closes it, as Back does, on a screen lying on its side and
// on a standing one.
TEST_F(HudScreensTest, MenusCloseByTheCrossOnTheirWindows) {
  // Where a caption is centred, from the window's top left corner.
  struct Menu {
    std::function<Ref<FormBase>()> screen;
    const char16_t* caption;
    float captionX, captionY;
    float windowWidth;
    std::function<int()> shiftX, shiftY;
  };
  constexpr float kCrossInset = 2;
  const Image& cross = *R::FormEditor::ImgCancelButton();
  const auto none = [] { return 0; };
  for (const PixelSize size : {player_.GetOptions().size, PixelSize{800, 1280}}) {
    player_.Resize(size);
    const float scale = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    for (const Menu& menu : {Menu{[] { return New<SubFormMenuSub>(0); }, u"People", 27, 98, 232,
                                  SubFormMenu::CancelShiftX, SubFormMenu::CancelShiftY},
                             Menu{[] { return New<SubFormSubMenuSub>(); }, u"Records", 102.5f, 21, 205, none, none}}) {
      Open(menu.screen());
      const auto& texts = player_.Texts();
      const auto drawn =
          std::find_if(texts.begin(), texts.end(), [&](const auto& text) { return text.text == String(menu.caption); });
      ASSERT_NE(drawn, texts.end());
      const float crossX = menu.windowWidth - kCrossInset - static_cast<float>(cross.GetWidth()) / 2 - menu.captionX +
                           static_cast<float>(menu.shiftX());
      const float crossY =
          kCrossInset + static_cast<float>(cross.GetHeight()) / 2 - menu.captionY + static_cast<float>(menu.shiftY());
      player_.Tap(drawn->x + crossX * scale, drawn->y + crossY * scale);
      AwaitScreen();
      EXPECT_TRUE(IsParkOnTop()) << String(menu.caption).ToUtf8() << " at " << size.width;
      player_.CloseAll();
    }
  }
}

// The rows of the main menu reach to the window's frame. Where the cross stood inside the corner, a click on the end
// of the first row closed the menu instead of choosing the row.
TEST_F(HudScreensTest, TheEndOfTheMenusFirstRowIsTheRowsAndNotTheCrosss) {
  constexpr int kBuildTab = 0;
  // From the middle of the row's caption: the row's plate ends 82 to the right, and the cross covered its top half.
  constexpr float kToRowEnd = 82 - 5, kUpToCross = 11;
  for (const PixelSize size : {player_.GetOptions().size, PixelSize{800, 1280}}) {
    player_.Resize(size);
    const float scale = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    Open(New<SubFormMenuSub>(kBuildTab));
    // The first row opens the building list; the tab's own caption lies below it.
    const String build = u"Build";
    float x = -1, y = -1;
    for (const auto& drawn : player_.Texts()) {
      if (drawn.text == build && (y < 0 || drawn.y < y)) std::tie(x, y) = std::pair{drawn.x, drawn.y};
    }
    ASSERT_GE(y, 0) << size.width;
    player_.Tap(x + kToRowEnd * scale, y - kUpToCross * scale);
    AwaitScreen();
    EXPECT_FALSE(IsParkOnTop()) << size.width;
    EXPECT_FALSE(IsOnTop("SubFormMenu")) << size.width << ": " << player_.TopFormName();
    player_.CloseAll();
  }
}

// The arrow keys lead from the tab into its list and back. The first key only shows where the focus is.
TEST_F(HudScreensTest, MenuTellsWhetherTheKeysAreOnItsList) {
  const Ref<SubFormMenuSub> menu = New<SubFormMenuSub>(1);
  Open(menu);
  Press("right");
  EXPECT_FALSE(menu->IsOnScrollList());
  Press("right");
  EXPECT_TRUE(menu->IsOnScrollList());
  Press("left");
  EXPECT_FALSE(menu->IsOnScrollList());
}

// What the build states write into the bar, and where it stands.
struct BuildBar : SubFormBottomBarSub {
  using SubFormBottomBarSub::baseY_;
  using SubFormBottomBarSub::buildCostColor_;
};

// The bar rises from below the screen's edge in ten updates. Its price is red while the park cannot pay it, also when
// the price changes after the bar has come up, as it does when the states first write it.
TEST_F(HudScreensTest, BuildBarRisesAndReddensAPriceOutOfReach) {
  const Ref<BuildBar> bar = UIFormManager::AddFrontForm<BuildBar>();
  const ScopeGuard remove([] { UIFormManager::RemoveAllForms<SubFormBottomBarSub>(); });
  List<int> heights;
  for (int update = 0; update <= SubFormBottomBarSub::FIXED_SPAN; ++update) {
    bar->Update();
    heights.Add(bar->baseY_);
  }
  EXPECT_EQ((std::tuple{heights[0], heights[5], heights[10]}), (std::tuple{80, 45, 11}));

  const auto colourOf = [&](int64_t cost) {
    bar->SetBuildCost(static_cast<int>(cost));
    bar->Update();
    return bar->buildCostColor_;
  };
  const int64_t money = AppData::GetInstance().GetMoney();
  EXPECT_EQ(colourOf(money + 1), Rgb(234, 52, 52));
  EXPECT_EQ(colourOf(money), Rgb(30, 30, 30));
  EXPECT_EQ(colourOf(0), Rgb(30, 30, 30));
}

// The build bar rises clear of the Back key in the corner: on a narrow screen it moves left to make room, and on a
// wide one it stays in the middle.
TEST_F(HudScreensTest, BuildBarStandsClearOfTheBackKey) {
  for (const PixelSize size : {PixelSize{800, 1280}, PixelSize{720, 1280}, PixelSize{1280, 800}}) {
    player_.Resize(size);
    player_.Frames(5);
    UIFormManager::AddFrontForm<SubFormBottomBarSub>();
    const ScopeGuard remove([] { UIFormManager::RemoveAllForms<SubFormBottomBarSub>(); });
    std::optional<editor::Rect> bar;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
      if (node.bounds && dynamic_cast<const SubFormBottomBarSub*>(&form) &&
          node.bounds->width == SubFormBottomBar::kBarWidth && node.bounds->height == SubFormBottomBar::kBarHeight)
        bar = *node.bounds;
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    player_.Frames(SubFormBottomBarSub::FIXED_SPAN + 2);
    ASSERT_TRUE(bar) << size.width;
    const RectangleF drawn(bar->x, bar->y, bar->x + bar->width, bar->y + bar->height);
    const RectangleF back = SoftKeyArea(GamePad::ID_SOFT2, size);
    EXPECT_LE(drawn.right, back.left) << size.width << ": the bar ends at " << drawn.right << ", the key begins at "
                                      << back.left;
    EXPECT_GE(drawn.left, 0) << size.width;
    if (size.width > size.height) {
      EXPECT_NEAR(drawn.left + drawn.right, static_cast<float>(GameView::GetInstance().GetGameWidth()), 1);
    }
  }
}

TEST_F(HudScreensTest, MenuStatesRollUpLocksAndNewMarks) {
  constexpr int kInfoTab = 2;
  const auto infoTab = [] { return SubFormMenuSub::GetMenuStates()[kInfoTab]; };
  for (MenuData* menu : Data::Menu[Rows::Menu::kInfoTab].EnumerateChildren()) menu->ChangeState(MenuData::STATE_LOCKED);
  EXPECT_EQ(infoTab(), MenuStates::kNothing);

  // A mark inside the sub menu does not show outside it.
  Data::Menu[Rows::Menu::kRecords].Find(/*isNew=*/false);
  Data::Menu[MenuData::ID_HIGHSCORE].Find(/*isNew=*/true);
  EXPECT_EQ(infoTab(), MenuStates::kOpen);

  MenuData& today = Data::Menu[Rows::Menu::kTodaysInfo];
  today.Find(/*isNew=*/true);
  EXPECT_EQ(infoTab(), MenuStates::kNews);
  today.deleteNew_ = true;
  EXPECT_EQ(infoTab(), MenuStates::kOpen);
}

TEST_F(HudScreensTest, GuidingTipsTakeEverySecondPick) {
  std::vector<TipsData> rows(4);
  for (int id = 0; id < std::ssize(rows); ++id) rows[id].id = id;
  rows[2].flag = TipsData::FLAG_NAVIGATION;
  rows[3].mute = true;
  DataTable<TipsData> loaded = std::exchange(Data::Tips, DataTable<TipsData>(rows));
  const ScopeGuard restore([&] { Data::Tips = std::move(loaded); });

  TipRotation tips;
  List<int> picks;
  for (int i = 0; i < 6; ++i) picks.Add(tips.Next()->id);
  EXPECT_EQ(picks, (List<int>{0, 2, 1, 2, 0, 2}));
}

// The automatic save at the end of a day that cannot be written is told once, with what is kept and why.
TEST_F(HudScreensTest, FailedAutomaticSaveIsToldOnce) {
  // A file in the folder's place makes every write fail, whoever runs the test.
  const std::filesystem::path folder = folder_.Path();
  std::filesystem::remove_all(folder);
  std::ofstream{folder};

  AppData& apdat = AppData::GetInstance();
  apdat.SaveGame(/*automatic=*/true, /*immediate=*/true);
  apdat.FlushAutoSave();
  AwaitScreen();
  std::filesystem::remove(folder);
  std::filesystem::create_directory(folder);

  EXPECT_TRUE(player_.Sees(u"could not be saved"));
  // And that nothing saved before is lost, and which folder would not take the save.
  EXPECT_TRUE(player_.Sees(u"Your last save is safe."));
  EXPECT_TRUE(player_.Sees(u"Something went wrong writing to:"));
  Tap(u"OK");
  EXPECT_TRUE(IsParkOnTop());
}

// The board of park figures at the top right shows each of its rows whole for five and a third seconds and rolls on to
// the next in two thirds of a second, at the game's thirty frames a second: it steps once a drawn frame, neither faster
// nor slower, so about one still in nine catches a row mid-roll.
TEST_F(HudScreensTest, TheBoardRestsOnARowFiveSecondsAndRollsToTheNextInTwoThirdsOfASecond) {
  constexpr int kBoardWidth = 47, kWindowHeight = 18, kRowHeight = 20, kRows = 3, kCycles = 2;
  constexpr int kRestMillis = 5333, kRollMillis = 667, kPageMillis = 6000;
  ASSERT_EQ(FormManager::kFramesPerSecond, 30);
  const auto millis = [](int frames) { return frames * 1000 / FormManager::kFramesPerSecond; };
  // The board draws only the rows that meet its window; each row is told by its caption, and its fourth is its first.
  const std::vector<String> captions{LT(u"全体人気"), LT(u"本日のｹﾞｽﾄ"), LT(u"滞在数")};
  std::optional<int> windowY;
  std::vector<int> rowYs;
  std::vector<int> captionsDrawn;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
    if (!node.bounds || !dynamic_cast<const SubFormStatusBarSub*>(&form) || node.bounds->width != kBoardWidth) return;
    if (node.bounds->height == kRowHeight) rowYs.push_back(node.bounds->y);
    if (node.bounds->height == kWindowHeight) windowY = node.bounds->y;
  };
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    const auto caption = std::ranges::find(captions, drawn.name);
    if (drawn.kind == DrawnBox::Kind::Text && caption != captions.end())
      captionsDrawn.push_back(static_cast<int>(caption - captions.begin()));
  };
  const ScopeGuard stopWatching([] {
    ElementNode::drawObserver_ = nullptr;
    drawnBoxObserver = nullptr;
  });
  // The row shown whole in each frame, or none while the board rolls.
  std::vector<std::optional<int>> shown;
  for (int frame = 0; frame < kCycles * kRows * kPageMillis / 1000 * FormManager::kFramesPerSecond; ++frame) {
    windowY.reset();
    rowYs.clear();
    captionsDrawn.clear();
    player_.Frames(1);
    ASSERT_TRUE(windowY && !rowYs.empty()) << "the board is drawn in every frame";
    const bool atRest = rowYs.size() == 1 && rowYs.front() == *windowY && captionsDrawn.size() == 1;
    shown.push_back(atRest ? std::optional(captionsDrawn.front()) : std::nullopt);
  }
  // The rests and rolls between the first row that comes whole and the last that goes, in frames.
  std::vector<int> rests, rolls;
  for (size_t frame = 1, start = 0; frame <= shown.size(); ++frame) {
    if (frame < shown.size() && shown[frame] == shown[frame - 1]) continue;
    const int length = static_cast<int>(frame - start);
    if (start > 0 && frame < shown.size()) (shown[start].has_value() ? rests : rolls).push_back(length);
    start = frame;
  }
  ASSERT_GE(rests.size(), static_cast<size_t>(kCycles * kRows - 1)) << "the board turns its rows";
  for (const int rest : rests) EXPECT_GE(millis(rest), kRestMillis);
  for (const int roll : rolls) EXPECT_LE(millis(roll), kRollMillis);
  for (size_t page = 0; page < rests.size() && page < rolls.size(); ++page)
    EXPECT_EQ(millis(rests[page] + rolls[page]), kPageMillis);
}

// The badge of a record day stands clear of the bar's figures and captions, its point stocks and the clock, lying on
// its side and standing, at several sizes.
TEST_F(HudScreensTest, NewRecordBadgeCoversNoFigureOfTheBars) {
  GrowSamplePark();
  player_.Calendar(0, 1);
  player_.Until(10);
  AwaitScreen();
  const std::optional<Rect> picture = NewRecordBadge::Picture();
  ASSERT_TRUE(picture);
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{1000, 700}, PixelSize{800, 1280}}) {
    player_.Resize(size);
    std::optional<editor::Rect> badge;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
      if (node.bounds && dynamic_cast<const SubFormStatusBarSub*>(&form) && node.bounds->width == picture->Width &&
          node.bounds->height == picture->Height)
        badge = *node.bounds;
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    // The day's count is weighed again as guests come; the guests' talks that open meanwhile are answered.
    for (int step = 0; step < 90 && !badge; ++step) {
      AppData::GetInstance().SetSaveFlag(GameFlag::BestDailyVisitors, true);
      player_.Settle();
      player_.Frames(10);
    }
    ASSERT_TRUE(badge) << size.width;
    // What the bar's strips show, and what the other bars and panels over the map cover, such as the clock.
    const int gameWidth = GameView::GetInstance().GetGameWidth();
    const bool portrait = size.height > size.width;
    const auto strip = [](int frame, int x, int y) {
      const Rect shown = VisibleRect(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), frame);
      return Rect(shown.X + x, shown.Y + y, shown.Width, shown.Height);
    };
    List<Rect> others{strip(0, gameWidth - 220, 0), portrait ? strip(1, 52, 28) : strip(2, 0, 70)};
    const List<Rect> own = UIFormManager::SearchFrontForm<SubFormStatusBarSub>()->Bands(gameWidth);
    // The notices that slide in at the top left lie under the bars, in places of their own.
    const List<Rect> notices = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>().CoveredAreas();
    for (const Rect& band : HudBands::Get()) {
      if (!own.Contains(band) && !notices.Contains(band)) others.Add(band);
    }
    const RectangleF mark(badge->x, badge->y, badge->x + badge->width, badge->y + badge->height);
    for (const Rect& other : others) {
      EXPECT_FALSE(Overlap(mark, {static_cast<float>(other.Left()), static_cast<float>(other.Top()),
                                  static_cast<float>(other.Right()), static_cast<float>(other.Bottom())}))
          << size.width << ": the badge at (" << mark.left << ", " << mark.top << ") meets (" << other.X << ", "
          << other.Y << ", " << other.Width << " x " << other.Height << ")";
    }
  }
}

// The works that open the car park's land, which a new park has not opened yet; null when they could not start.
Ref<ConstructionBase> StartCarParkWorks() {
  ConstructionSystem& works = World::Current().GetSystem<ConstructionSystem>();
  if (!works.StartInfraConstruction(Data::Area[Rows::Area::kCloverCarPark])) return nullptr;
  return works.Constructions().Last();
}

// A rectangle of the game view, in view units, on the map as the camera shows it now.
RectangleF BandOnMap(const Camera& camera, const Rect& band) {
  const float perUnit = 100.0f / static_cast<float>(camera.Scale());
  const PointF origin = camera.Position();
  return {origin.X + static_cast<float>(band.Left()) * perUnit, origin.Y + static_cast<float>(band.Top()) * perUnit,
          origin.X + static_cast<float>(band.Right()) * perUnit,
          origin.Y + static_cast<float>(band.Bottom()) * perUnit};
}

// The middle of the game view on the map, as the camera shows it now.
PointF ViewOnMapMiddle(const Camera& camera) {
  return camera.Position() +
         PointF(static_cast<float>(camera.GetGameWidth()) / 2, static_cast<float>(camera.GetGameHeight()) / 2);
}

// A works' board of the time left, with its Finish button above it, moves out from under the bars over the map and
// the corner keys' plates, and down into the view from past its top, so that the button is seen whole and can be
// pressed; on a screen lying on its side and on ones standing up. Where it cannot stand both clear of the bars and
// whole in the view, it stays in the view. The Menu key's plate, which rises above the ticker's strip, hid the corner
// of a board that stood just clear of the strip.
TEST_F(HudScreensTest, WorksBoardAndItsFinishButtonStandWholeInTheViewClearOfTheBars) {
  constexpr float kPastTheTop = 20, kUnderTheStrip = 4, kIntoTheKey = 4;
  // Without workers to call there is no telephone, which would stand between a board at the foot and the Menu key.
  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 0;
  GameForm::GetInstance().UpdatePhone();
  const Ref<ConstructionBase> works = StartCarParkWorks();
  ASSERT_TRUE(works);
  Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  // Where the view moves, from where the sign stands and where the status bar's strip lies on the map: so that the
  // sign would stand in the middle of the strip; a little past the top, two fifths of the way across the view; or
  // just under the strip at the right side, where on a screen standing up the bars along the top and down the side
  // leave it no way out within the view.
  struct Placing {
    const char* name;
    bool clearStandingUp;
    std::function<PointF(const RectangleF& sign, const RectangleF& strip)> place;
  };
  const Placing placings[] = {
      {"in the strip", true,
       [&](const RectangleF& sign, const RectangleF& strip) {
         return PointF((sign.left + sign.right - strip.left - strip.right) / 2,
                       (sign.top + sign.bottom - strip.top - strip.bottom) / 2) +
                camera.Position();
       }},
      {"past the top", true,
       [&](const RectangleF& sign, const RectangleF&) {
         const float across = static_cast<float>(camera.GetGameWidth()) * 2 / 5;
         return PointF((sign.left + sign.right) / 2 - across, sign.top + kPastTheTop);
       }},
      {"under the strip at the right", false,
       [&](const RectangleF& sign, const RectangleF& strip) {
         return PointF(sign.right + kUnderTheStrip - static_cast<float>(camera.GetGameWidth()),
                       sign.top - (strip.bottom - camera.Position().Y) + kUnderTheStrip);
       }},
      {"on the Menu key's plate, left of the side menu", true, [&](const RectangleF& sign, const RectangleF&) {
         const auto keyTop = static_cast<float>(camera.GetGameHeight() - GameView::GetInstance().GetSideSoftHeight());
         const auto sideMenu = static_cast<float>(R::Uisozai::MainButton()->GetBRect().Width);
         return PointF(sign.right - static_cast<float>(camera.GetGameWidth()) + sideMenu + kUnderTheStrip,
                       sign.bottom - keyTop - kIntoTheKey);
       }}};
  // The board waits while the park's opening shows stand in the middle of the view.
  const auto awaitSign = [&] {
    for (int frame = 0; frame < 300 && !works->DrawnSign(); ++frame) player_.Frames(1);
  };
  // Where the sign stands on the map when nothing moves it: in the middle of the view.
  player_.Frames(5);
  ASSERT_TRUE(works->DrawnSign());
  const RectangleF met = *works->DrawnSign();
  const PointF free =
      camera.Position() + PointF((met.left + met.right) / 2, (met.top + met.bottom) / 2) - ViewOnMapMiddle(camera);
  camera.SetCameraPosition(free.X, free.Y);
  player_.Frames(2);
  awaitSign();
  ASSERT_TRUE(works->DrawnSign());
  const RectangleF sign = *works->DrawnSign();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}, PixelSize{500, 800}}) {
    for (const auto& [placing, clearStandingUp, place] : placings) {
      const std::string where = std::to_string(size.width) + ", " + placing;
      player_.Resize(size);
      player_.Frames(5);
      const PointF to = place(sign, BandOnMap(camera, HudBands::Get().First()));
      camera.SetCameraPosition(to.X, to.Y);
      player_.Frames(2);
      const PointF origin = camera.Position();
      ASSERT_EQ(origin, to) << where << ": the view could not move there";
      awaitSign();
      ASSERT_TRUE(works->DrawnSign()) << where;
      const RectangleF drawn = *works->DrawnSign();
      const RectangleF view(origin.X, origin.Y, origin.X + static_cast<float>(camera.GetGameWidth()),
                            origin.Y + static_cast<float>(camera.GetGameHeight()));
      EXPECT_TRUE(view.left <= drawn.left && drawn.right <= view.right && view.top <= drawn.top &&
                  drawn.bottom <= view.bottom)
          << where << ": the sign at (" << drawn.left << ", " << drawn.top << ") is cut by the edge of the view";
      if (size.height > size.width && !clearStandingUp) continue;
      // The button stands centred at the top of the sign's area, and is pressed in the middle of its face.
      const Rect button = ButtonSystem::DrawnArea(0, 0);
      const Rect face = ButtonSystem::FaceArea(0, 0);
      const PointF press((drawn.left + drawn.right) / 2, drawn.top - static_cast<float>(button.Top()) +
                                                             static_cast<float>(face.Top() + face.Bottom()) / 2);
      // What the corner keys cover, besides what the park noted.
      GameView& window = GameView::GetInstance();
      const int keyWidth = window.GetSideSoftKeyReach(), keyHeight = window.GetSideSoftHeight();
      const int keyTop = window.GetGameHeight() - keyHeight;
      List<Rect> bars = HudBands::Get();
      bars.Add(Rect(0, keyTop, keyWidth, keyHeight));
      bars.Add(Rect(window.GetGameWidth() - keyWidth, keyTop, keyWidth, keyHeight));
      for (const Rect& band : bars) {
        const RectangleF bar = BandOnMap(camera, band);
        EXPECT_FALSE(Overlap(drawn, bar)) << where << ": the sign at (" << drawn.left << ", " << drawn.top
                                          << ") meets the bar at (" << bar.left << ", " << bar.top << ")";
        EXPECT_FALSE(bar.left <= press.X && press.X < bar.right && bar.top <= press.Y && press.Y < bar.bottom)
            << where << ": the Finish button's middle at (" << press.X << ", " << press.Y << ") lies under the bar at ("
            << bar.left << ", " << bar.top << ")";
      }
    }
  }
}

// The words of a works' board and of its Finish button read no smaller on the screen in a view zoomed out than at the
// map's normal zoom, as a standing window's view is once a ride is placed whole in it, where they came out small; and
// the larger button takes a press on its label, on a screen lying on its side and on one standing up.
TEST_F(HudScreensTest, WorksBoardAndItsFinishButtonReadAsLargeZoomedOut) {
  constexpr int kNormalZoom = 100;
  constexpr float kRounding = 1;  // in the window's pixels
  const Ref<ConstructionBase> works = StartCarParkWorks();
  ASSERT_TRUE(works);
  Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const String finish = LT(u"すぐ完了");
  // The tallest line of the board's and the button's words that the next frame draws, in the window's pixels.
  const auto wordsHeight = [&] {
    float tallest = 0;
    velmo::drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Text) return;
      const Array<String> lines = works->GetPeriodText().Split(u"<br>");
      if (drawn.name != finish && !std::ranges::any_of(lines, [&](const String& line) { return line == drawn.name; }))
        return;
      tallest = std::max(tallest, drawn.box.bottom - drawn.box.top);
    };
    player_.Frames(1);
    velmo::drawnBoxObserver = nullptr;
    return tallest;
  };
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string where = std::to_string(size.width) + " wide";
    player_.Resize(size);
    camera.SetScale(kNormalZoom);
    // The board in the middle of the view, where zooming leaves it.
    player_.Frames(5);
    ASSERT_TRUE(works->DrawnSign()) << where;
    const RectangleF sign = *works->DrawnSign();
    const PointF middle = camera.Position() + PointF((sign.left + sign.right) / 2, (sign.top + sign.bottom) / 2) -
                          ViewOnMapMiddle(camera);
    camera.SetCameraPosition(middle.X, middle.Y);
    player_.Frames(5);
    const float normal = wordsHeight();
    ASSERT_GT(normal, 0) << where << ": no board";
    camera.SetScale(camera.GetScaleMin());
    ASSERT_LT(camera.Scale(), kNormalZoom) << where;
    player_.Frames(2);
    EXPECT_GE(wordsHeight(), normal - kRounding) << where << " at the zoom of " << camera.Scale();
  }
  AppData::GetInstance().AddSkipTimer(1);
  player_.Tap(finish);
  player_.Frames(5);
  EXPECT_TRUE(works->IsCompleted()) << "the Finish button took no press on its label";
}

// The count of skip timers stands at the top right of the works' Finish button, inside the rim of its face, however
// many there are: begun just right of the button's middle, "x3" ran onto the rim and past the face's edge.
TEST_F(HudScreensTest, TheSkipTimerCountStandsInsideTheFinishButtonsFace) {
  constexpr float kScale = ButtonSystem::BUTTON_SCALE_RATE / 100.0f;
  constexpr int kFrame = ButtonSystem::BUTTON_ID_SKIP_TIME;
  ResourceManager& game = *R::Game::Res();
  const Sprite face = game.seb[R::Game::SEB_BUILD_BUTTON_01]->GetSprite(kFrame, 0);
  Image* picture = ResourceManagerExtension::GetImage(game, R::Game::SEB_BUILD_BUTTON_01, kFrame, 0);
  ASSERT_TRUE(picture);
  // The face's last column that shows, which is its rim.
  int rim = -1;
  for (int u = face.U(); u < face.U() + face.W(); ++u) {
    for (int v = face.V(); v < face.V() + face.H(); ++v) {
      if (static_cast<unsigned>(picture->GetARGBPixel(u, v)) >> 24 != 0) rim = std::max(rim, u - face.U());
    }
  }
  ASSERT_GT(rim, 0);
  const Point button(200, 100);
  const float left = static_cast<float>(button.X + face.X()) - kScale * static_cast<float>(face.W()) / 2;
  const float rimLeft = left + kScale * static_cast<float>(rim);
  for (const int stock : {0, 3, 12}) {
    const Rect count = ConstructionBase::SkipCountArea(button, stock);
    EXPECT_LE(static_cast<float>(count.Right()), rimLeft) << "x" << stock << " meets the rim";
    EXPECT_GE(static_cast<float>(count.Left()), left + kScale) << "x" << stock << " meets the left rim";
  }
}

// The outline of the cursor's cell keeps off a works' board, which the player reads: wherever the cursor stands,
// from the middle of the board down past its foot, an outline that would meet the board is not drawn.
TEST_F(HudScreensTest, CursorOutlineKeepsOffAWorksBoard) {
  constexpr int kStep = 4, kReachBelow = 96;
  const Ref<ConstructionBase> works = StartCarParkWorks();
  ASSERT_TRUE(works);
  for (int frame = 0; frame < 300 && !works->DrawnSign(); ++frame) player_.Frames(1);
  ASSERT_TRUE(works->DrawnSign());
  const RectangleF sign = *works->DrawnSign();
  Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const Point middle(ToInt((sign.left + sign.right) / 2), ToInt((sign.top + sign.bottom) / 2));
  int hidden = 0, shown = 0;
  for (int down = 0; down <= kReachBelow; down += kStep) {
    camera.SetCursor(middle + Point(0, down));
    player_.Frames(1);
    ASSERT_TRUE(works->DrawnSign()) << down;
    const std::optional<RectangleF> outline = GameForm::GetInstance().GetState()->CursorFrameArea({});
    if (!outline) {
      ++hidden;
      continue;
    }
    ++shown;
    EXPECT_FALSE(Overlap(*outline, *works->DrawnSign()))
        << down << " below the board's middle: the outline at (" << outline->left << ", " << outline->top
        << ") lies over the board";
  }
  EXPECT_GT(hidden, 0) << "the cursor never stood on the board";
  EXPECT_GT(shown, 0) << "the cursor never came out from under the board";
}

// A board that stands partly past the right side, just under a strip along the top with a column under its right end,
// as a ride's board did under the money and the heart screen of a standing window: the way down past the column is
// the one that ends clear of both in the view, once the board is within the sides. Going right past the strip was
// shorter, but ended past the view, and brought back it lay over the strip and the column.
TEST_F(HudScreensTest, ABoardPartlyPastTheSideUnderTheBarsGoesDownClearOfThem) {
  constexpr int kStripHeight = 30, kColumnWidth = 40, kColumnHeight = 100;
  constexpr float kBoardWidth = 64, kBoardHeight = 100, kPastTheSide = 12, kUnderTheTop = 10;
  player_.Resize({500, 800});
  player_.Frames(5);
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const int width = camera.GetGameWidth(), height = camera.GetGameHeight();
  const List<Rect> bars{Rect(0, 0, width, kStripHeight),
                        Rect(width - kColumnWidth, kStripHeight, kColumnWidth, kColumnHeight)};
  HudBands::Set(List<Rect>(bars));
  const RectangleF view = BandOnMap(camera, Rect(0, 0, width, height));
  const float perUnit = (view.right - view.left) / static_cast<float>(width);
  const RectangleF board{view.right + (kPastTheSide - kBoardWidth) * perUnit, view.top + kUnderTheTop * perUnit,
                         view.right + kPastTheSide * perUnit, view.top + (kUnderTheTop + kBoardHeight) * perUnit};
  const FloatingTexts::Shift shift = FloatingTexts::ClearOfBars(board, camera);
  const RectangleF moved{board.left + shift.right, board.top - shift.lift, board.right + shift.right,
                         board.bottom - shift.lift};
  EXPECT_TRUE(view.left <= moved.left && moved.right <= view.right && view.top <= moved.top &&
              moved.bottom <= view.bottom)
      << "the board at (" << moved.left << ", " << moved.top << ") is cut by the edge of the view";
  for (const Rect& bar : bars) {
    const RectangleF onMap = BandOnMap(camera, bar);
    EXPECT_FALSE(Overlap(moved, onMap)) << "the board at (" << moved.left << ", " << moved.top << ") meets the bar at ("
                                        << onMap.left << ", " << onMap.top << ")";
  }
}

// The works' board takes turns between the season that it opens in and the hours and minutes left, and says the
// same in English as in Japanese at every turn: the year and season of the opening where that is the season in hand
// as where it is the next, for a work that runs past midnight.
TEST(WorksBoardTest, TakesTurnsBetweenTheOpeningAndTheTimeLeftInBothLanguages) {
  constexpr int kStepsPerText = 90;
  struct Case {
    int hour;
    int steps;
    const char16_t* en;
    const char16_t* ja;
  };
  const Case cases[] = {
      {8, 0, u"Ready by<br>Spring, Y1", u"1年 春<br>ｵｰﾌﾟﾝ予定"},
      {8, kStepsPerText, u"Ready in<br>3h 0m", u"あと<br>3時間0分"},
      {20, 0, u"Ready by<br>Spring, Y1", u"1年 春<br>ｵｰﾌﾟﾝ予定"},
      {22, 0, u"Ready by<br>Summer, Y1", u"1年 夏<br>ｵｰﾌﾟﾝ予定"},
      {22, kStepsPerText, u"Ready in<br>3h 0m", u"あと<br>3時間0分"},
  };
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    auto& works = World::Current().GetSystem<ConstructionSystem>();
    ASSERT_TRUE(works.StartInfraConstruction(Data::Area[Rows::Area::kCloverCarPark]));
    const Ref<ConstructionBase> work = works.Constructions().Last();
    ASSERT_EQ(work->RemainingTime(), 3 * AppData::kSecondsPerHour);
    for (const Case& c : cases) {
      S::SetTime(c.hour * AppData::kSecondsPerHour);
      Time::SetFrameCount(c.steps);
      EXPECT_EQ(work->GetPeriodText(), String(language == std::string("en") ? c.en : c.ja))
          << "at " << c.hour << ":00, step " << c.steps;
    }
  }
}

// The board's captions are squeezed into the room beside their icons and touch none of them: in a tall window
// "Popularity" stood on the heart.
TEST_F(HudScreensTest, StatusBoardCaptionsStandClearOfTheirIcons) {
  constexpr int kIconSize = 12;
  const std::array<String, 3> captions{LT(u"全体人気"), LT(u"本日のｹﾞｽﾄ"), LT(u"滞在数")};
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{800, 1280}, PixelSize{720, 1280}}) {
    player_.Resize(size);
    player_.Frames(5);
    const float perPixel = static_cast<float>(GameView::GetInstance().GetGameWidth()) / static_cast<float>(size.width);
    std::vector<float> iconRights;
    std::vector<std::pair<String, float>> captionLefts;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
      if (node.bounds && dynamic_cast<const SubFormStatusBarSub*>(&form) && node.bounds->width == kIconSize &&
          node.bounds->height == kIconSize)
        iconRights.push_back(static_cast<float>(node.bounds->x + kIconSize));
    };
    const auto observer = Graphics::textObserver_;
    const ScopeGuard restore([&] {
      Graphics::textObserver_ = observer;
      ElementNode::drawObserver_ = nullptr;
    });
    Graphics::textObserver_ = [&](const String& text, Graphics::Point at) {
      Graphics* g = Graphics::GetCurrent();
      if (g && std::ranges::find(captions, text) != captions.end())
        captionLefts.emplace_back(text, at[0] * perPixel - g->StringWidthF(text) / 2);
      observer(text, at);
    };
    // The board draws only the row in its window: each of its pages in turn.
    for (size_t page = 0; page < captions.size(); ++page) {
      UIFormManager::SearchFrontForm<SubFormStatusBarSub>()->TurnBoard(1);
      player_.Frames(1);
    }
    ASSERT_FALSE(iconRights.empty()) << size.width;
    for (const String& caption : captions) {
      EXPECT_TRUE(std::ranges::any_of(captionLefts, [&](const auto& drawn) { return drawn.first == caption; }))
          << caption << " at " << size.width;
    }
    const float iconRight = *std::ranges::max_element(iconRights);
    // A pixel of the view between them at least: closer, the letters met the icon's outline.
    for (const auto& [caption, left] : captionLefts) EXPECT_GE(left, iconRight + 1) << caption << " at " << size.width;
  }
}

// The board beside the money shows its figures as plain digits, though the money is grouped by thousands.
TEST_F(HudScreensTest, StatusBoardShowsPlainFigures) {
  GrowSamplePark();
  player_.Until(10);
  AwaitScreen();
  // A day of the park's busiest, as the sample park has not had.
  S::Int(SAVEI_DAILY_CUSTOMERS_NUM) = 12'345;
  const AppData& apdat = AppData::GetInstance();
  const struct {
    const char* what;
    std::function<int()> figure;
    const char16_t* format;
  } rows[]{{"popularity", [&] { return apdat.GetPopularity(); }, u"<0>"},
           {"guests today", [&] { return apdat.GetDailyCustomersNum(); }, u"<0>人"}};
  for (const auto& row : rows) {
    ASSERT_GE(row.figure(), 1000) << row.what;
    const auto shown = [&](const String& figure) { return LT(String(row.format)).Replace(u"<0>", figure); };
    // The board draws only the row in its window: each figure's page is one of three.
    bool seen = false;
    for (int page = 0; page < 3 && !seen; ++page) {
      UIFormManager::SearchFrontForm<SubFormStatusBarSub>()->TurnBoard(1);
      player_.Frames(1);
      seen = player_.Sees(shown(Concat(row.figure())));
      EXPECT_FALSE(player_.Sees(shown(Comma(row.figure())))) << row.what;
    }
    EXPECT_TRUE(seen) << row.what << ": " << player_.Describe();
  }
}

// On a narrow standing window every counter along the top, the clock with the date, the money with the board and the
// row of point stocks, and every button in the row along the bottom, Save, the main menu's site and promote buttons and
// Back, keeps a clear gap from its neighbours: at 500 x 800 the site button met Save and the promote button met Back.
// The buttons in the bottom row are apart where their touches are: none reaches into another's.
TEST_F(HudScreensTest, NarrowPortraitRowsKeepAGapBetweenNeighbours) {
  constexpr float kLeastGap = 2, kLeastTouchGap = 0, kPromoteClearColumn = 1;
  constexpr int kMainStrip = 0, kPointStrip = 1;
  const auto apart = [&](const RectangleF& left, const RectangleF& right) {
    return !Overlap({left.left, left.top, left.right + kLeastGap, left.bottom}, right);
  };
  const auto text = [](const RectangleF& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
  };
  for (const PixelSize size : {PixelSize{480, 800}, PixelSize{500, 800}, PixelSize{540, 960}, PixelSize{600, 800}}) {
    player_.Resize(size);
    player_.Frames(5);
    // The pictures leave much of their frames clear, so each counter is where its picture shows.
    std::vector<std::pair<std::string, RectangleF>> counters;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
      const int sheet = node.sheet.At(0), frame = node.frame.At(0);
      const auto shown = [&](const char* name, Seb& seb, const Image& picture) {
        const Rect r = VisibleRect(seb, picture, frame);
        const auto x = static_cast<float>(node.bounds->x), y = static_cast<float>(node.bounds->y);
        counters.emplace_back(name, RectangleF{x + static_cast<float>(r.Left()), y + static_cast<float>(r.Top()),
                                               x + static_cast<float>(r.Right()), y + static_cast<float>(r.Bottom())});
      };
      if (!node.bounds) return;
      if (dynamic_cast<const SubFormTimeBarSub*>(&form) && sheet == R::Uisozai::SEB_TIME_BAR)
        shown("the clock", *R::Uisozai::TimeBar(), *R::Uisozai::ImgTimeBar());
      if (dynamic_cast<const SubFormStatusBarSub*>(&form) && sheet == R::Uisozai::SEB_STATUS_BAR &&
          (frame == kMainStrip || frame == kPointStrip))
        shown(frame == kMainStrip ? "the money" : "the point stocks", *R::Uisozai::StatusBar(),
              *R::Uisozai::ImgStatusBar());
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    player_.Frames(1);
    ElementNode::drawObserver_ = nullptr;
    ASSERT_EQ(counters.size(), 3u) << size.width;
    std::ranges::sort(counters, [](const auto& a, const auto& b) { return a.second.left < b.second.left; });
    for (size_t i = 0; i < counters.size(); ++i) {
      for (size_t j = i + 1; j < counters.size(); ++j) {
        const auto& [leftName, left] = counters[i];
        const auto& [rightName, right] = counters[j];
        EXPECT_TRUE(apart(left, right)) << size.width << "x" << size.height << ": " << leftName << " at " << text(left)
                                        << " and " << rightName << " at " << text(right);
      }
    }

    Open(New<SubFormMenuSub>(0));
    GameView& view = GameView::GetInstance();
    const auto region = [&view](Key::ID key) {
      const Ref<TouchComponent> found = view.GetComponent(Ordinal(Key::STATE::KEYCLICK), Key::TouchValue(key));
      return found ? std::optional(RectangleF{static_cast<float>(found->x), static_cast<float>(found->y),
                                              static_cast<float>(found->x + found->width),
                                              static_cast<float>(found->y + found->height)})
                   : std::nullopt;
    };
    const std::optional<RectangleF> site = region(Key::ID::_0), promote = region(Key::ID::_1);
    ASSERT_TRUE(site && promote) << size.width;
    const RectangleF promoteShown{promote->left + kPromoteClearColumn, promote->top,
                                  promote->right - kPromoteClearColumn, promote->bottom};
    const std::array<std::pair<std::string, RectangleF>, 4> row{{{"Save", SoftKeyArea(GamePad::ID_SOFT1, size)},
                                                                 {"the site button", *site},
                                                                 {"the promote button", promoteShown},
                                                                 {"Back", SoftKeyArea(GamePad::ID_SOFT2, size)}}};
    for (size_t i = 0; i + 1 < row.size(); ++i) {
      const auto& [leftName, left] = row[i];
      const auto& [rightName, right] = row[i + 1];
      EXPECT_GE(right.left - left.right, kLeastTouchGap)
          << size.width << "x" << size.height << ": " << leftName << " at " << text(left) << " and " << rightName
          << " at " << text(right);
    }
    // Standing, the site button starts where Save's reach ends, 46 in from the left edge, and the promote button ends
    // 46 in from the right edge, where Back's reach begins; both are pressed down to the bottom edge.
    constexpr float kSideReach = 46, kSiteWidth = 56, kPromoteWidth = 90;
    const auto width = static_cast<float>(view.GetGameWidth()), height = static_cast<float>(view.GetGameHeight());
    EXPECT_EQ(site->left, kSideReach) << size.width << "x" << size.height << ": the site button at " << text(*site);
    EXPECT_LT(site->left - SoftKeyArea(GamePad::ID_SOFT1, size).right, 1) << size.width << "x" << size.height;
    EXPECT_EQ(site->right - site->left, kSiteWidth) << size.width << "x" << size.height;
    EXPECT_EQ(site->bottom, height) << size.width << "x" << size.height;
    EXPECT_EQ(promote->right, width - kSideReach)
        << size.width << "x" << size.height << ": the promote button at " << text(*promote);
    EXPECT_EQ(promote->right - promote->left, kPromoteWidth) << size.width << "x" << size.height;
    EXPECT_EQ(promote->bottom, height) << size.width << "x" << size.height;
    player_.CloseAll();
    AwaitScreen();
  }
}

// The main menu's promote button is dimmed while no promotion can start, as before the park opens, and its caption
// still reads on the dimmed face: black on its dark olive read badly.
TEST_F(HudScreensTest, ThePromoteButtonsCaptionReadsOnItsDimmedFace) {
  constexpr double kRunningText = 4.5;
  constexpr int kButtonWidth = 90, kButtonHeight = 34, kCaptionWidth = 40, kCaptionHeight = 10;
  const Image& button = *R::Window::ImgMenuButton00();
  // The face's colour right of the loudspeaker, where the caption stands.
  const int face = button.GetARGBPixel(kButtonWidth * 3 / 4, kButtonHeight / 3);
  Open(New<SubFormMenuSub>(0));
  std::optional<int> brightness, caption;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
    if (!node.bounds) return;
    if (node.bounds->width == kButtonWidth && node.bounds->height == kButtonHeight) brightness = node.alpha.At(kNoRow);
    if (node.bounds->width == kCaptionWidth && node.bounds->height == kCaptionHeight) caption = node.color.At(kNoRow);
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  player_.Frames(1);
  ElementNode::drawObserver_ = nullptr;
  ASSERT_TRUE(brightness && caption);
  ASSERT_LT(*brightness, kOpaque) << "the button is not dimmed";
  const auto dimmed = [&](int shift) { return (((face >> shift) & 0xff) * *brightness / kOpaque) << shift; };
  EXPECT_GE(ContrastRatio(*caption, dimmed(16) | dimmed(8) | dimmed(0)), kRunningText);
}

}  // namespace
}  // namespace merrow
