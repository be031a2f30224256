#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "R/Com.h"
#include "R/FormEditor.h"
#include "R/Icon.h"
#include "R/Load.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "screens/title/GameSettings.h"
#include "screens/title/SaveSlotSub.h"
#include "screens/title/SubFormExitSub.h"
#include "screens/title/SubFormGameStartSub.h"
#include "screens/title/SubFormMapLoadingSub.h"
#include "screens/title/SubFormOpen.h"
#include "screens/title/SubFormOpeningCeremonySub.h"
#include "screens/title/SubFormTitleSub.h"
#include "support/Overlap.h"
#include "support/ScreenFixture.h"
#include "ui/forms/UIFormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

// An element drawn in one frame. Each is told of once it and all that it holds are drawn, so its contents come just
// before it, each one deeper.
struct Drawn {
  editor::Rect box;
  int depth;
  bool isList;
  bool fills;
  int color;
  std::string form;  // The class of the screen that drew it.

  bool Sized(int width, int height) const { return box.width == width && box.height == height; }
};

class TitleLayoutsTest : public ScreenFixture {
 protected:
  std::vector<Drawn> NextFrame() {
    std::vector<Drawn> drawn;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int depth) {
      if (node.bounds) {
        drawn.push_back({*node.bounds, depth, node.GetScrollList() != nullptr, node.FillsRectangle(),
                         node.color.At(kNoRow), form.GetTypeName().ToUtf8()});
      }
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    player_.Frames(1);
    return drawn;
  }
  std::vector<Drawn> DrawnBy(const String& screen) {
    player_.CloseAll();
    Open(screen);
    return NextFrame();
  }
  static LayoutForm& Screen() { return Require(As<LayoutForm>(FormManager::GetInstance().GetTopForm()).Get()); }
};

// Each background is as large as the game screen with the spare pixels that its layout gives it, most a pixel in width
// and none in height.
TEST_F(TitleLayoutsTest, BackgroundsCoverTheScreenWithTheirOwnSparePixels) {
  struct Spare {
    int width, height;
  };
  struct Case {
    const char16_t* screen;
    std::vector<Spare> backgrounds;
  };
  const auto check = [](const char16_t* screen, const std::vector<Drawn>& everything,
                        const std::vector<Spare>& spares) {
    const int width = View::Width(), height = View::Height();
    std::vector<Drawn> drawn;  // The park below has backgrounds of its own.
    std::ranges::copy_if(everything, std::back_inserter(drawn),
                         [&](const Drawn& d) { return d.form.find(String(screen).ToUtf8()) != std::string::npos; });
    for (const auto& [spareWidth, spareHeight] : spares) {
      const auto count = [&](int w, int h) {
        return std::ranges::count_if(drawn, [&](auto& d) { return d.Sized(w, h); });
      };
      const auto alike = std::ranges::count_if(
          spares, [&](const Spare& s) { return s.width == spareWidth && s.height == spareHeight; });
      EXPECT_EQ(count(width + spareWidth, height + spareHeight), alike)
          << String(screen).ToUtf8() << ": the screen and " << spareWidth << " x " << spareHeight << " more";
    }
    EXPECT_FALSE(std::ranges::any_of(drawn, [&](const Drawn& d) { return d.Sized(width + 1, height + 1); }))
        << String(screen).ToUtf8() << " draws a background a pixel too high";
  };
  const Case cases[] = {
      {u"Boot", {{1, 0}, {0, 1}}},
      {u"GameStart", {{1, 0}}},
      {u"SaveSlot", {{0, 0}}},
      // The fireworks; the balloons rise from places inside the sides, and the white flash waits for the show's end.
      {u"OpeningCeremony", {{1, 0}}},
  };
  for (const auto& [screen, backgrounds] : cases) check(screen, DrawnBy(String(screen)), backgrounds);

  // The loading screen stays while its load does, which here waits for the test, or at most this long.
  constexpr auto kHoldLimit = std::chrono::seconds(30);
  const auto released = std::make_shared<std::atomic<bool>>(false);
  const ScopeGuard release([&] {
    *released = true;
    player_.AwaitWork("the load to end", [&] { return !IsOnTop("MapLoading"); });
  });
  player_.CloseAll();
  Open(New<SubFormMapLoadingSub>([released, giveUp = std::chrono::steady_clock::now() + kHoldLimit] {
    while (!*released && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  }));
  ASSERT_TRUE(IsOnTop("MapLoading")) << player_.TopFormName();
  check(u"MapLoading", NextFrame(), {{1, 0}});
}

// The developers' grids stand in an outline of their own, and inset the selection in each cell as the layout says.
TEST_F(TitleLayoutsTest, ADevelopersGridIsOutlinedAndInsetsItsCellsAsItsLayoutSays) {
  const std::pair<const char16_t*, Margins> cases[] = {{u"DebugList", {1, 0, 1, 0}}, {u"DebugEdit", {1, 1, 1, 1}}};
  for (const auto& [screen, padding] : cases) {
    const std::vector<Drawn> drawn = DrawnBy(String(screen));
    const auto list = std::ranges::find_if(drawn, &Drawn::isList);
    ASSERT_NE(list, drawn.end()) << String(screen).ToUtf8();
    EXPECT_TRUE(list->Sized(216, 180));
    // What holds the list is drawn after it.
    const auto holder = std::find_if(list + 1, drawn.end(), [&](const Drawn& d) { return d.depth < list->depth; });
    ASSERT_NE(holder, drawn.end());
    EXPECT_EQ(holder->box, list->box) << String(screen).ToUtf8() << ": the grid has no outline of its own";
    EXPECT_FALSE(holder->fills);
    EXPECT_EQ(holder->color, Rgb(235, 235, 235));

    const Margins inset = Screen().ListAt().padding_;
    EXPECT_EQ(std::tie(inset.left, inset.top, inset.right, inset.bottom),
              std::tie(padding.left, padding.top, padding.right, padding.bottom))
        << String(screen).ToUtf8();
  }
}

// Elements that lie apart are still drawn in the order that their layouts give.
TEST_F(TitleLayoutsTest, PanelsAndCaptionsAreDrawnInTheirLayoutsOrder) {
  std::vector<Drawn> panels;
  std::ranges::copy_if(DrawnBy(u"SaveSlot"), std::back_inserter(panels),
                       [](const Drawn& d) { return d.Sized(203, 52); });
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_GT(panels[0].box.y, panels[1].box.y) << "the lower slot panel is drawn first";

  // The last page of the manual tells of the game: its picture is drawn over the box after the three captions.
  DrawnBy(u"Manual");
  Press("left");
  const std::vector<Drawn> about = NextFrame();
  const auto box = std::ranges::find_if(about, [](const Drawn& d) { return d.Sized(200, 126) && d.fills; });
  ASSERT_NE(box, about.end()) << "the manual is not on its last page";
  ASSERT_NE(box, about.begin());
  const Drawn& last = *(box - 1);
  EXPECT_TRUE(last.Sized(200, 126) && !last.fills) << "the picture is not the last thing in the box";
}

// The control rows beside the names take no touch of their own: a tap on a choice makes it, but selects no row, so no
// row turns white.
TEST_F(TitleLayoutsTest, ATapOnASettingsChoiceSelectsNoControlRow) {
  player_.CloseAll();
  Open(u"Setting");
  Tap(u"Lite");
  EXPECT_EQ(GameSettings::Get(GameSettings::Item::DRAWING), 1);
  List<ScrollList*> lists;
  for (ElementNode* node : Screen().Elements()) {
    if (ScrollList* list = node->GetScrollList()) lists.Add(list);
  }
  ASSERT_EQ(lists.Count(), 2);
  EXPECT_EQ(lists[1]->GetSelectId(), -1);
}

// A name that is the placeholder itself is shown empty, as an empty one is.
TEST_F(TitleLayoutsTest, AParkNamedAsThePlaceholderShowsAnEmptyField) {
  struct Named : SubFormGameStartSub {
    void Name(const String& name) { name_ = name; }
  };
  player_.CloseAll();
  const auto screen = New<Named>();
  Open(screen);
  ASSERT_TRUE(IsOnTop("Named")) << player_.TopFormName();
  screen->Name(u"Hollow");
  player_.WaitUntil("the name field", [&] { return player_.Sees(u"Hollow"); });
  screen->Name(u"<0>");
  player_.Frames(2);
  EXPECT_FALSE(player_.Sees(u"<0>"));
}

// The pencil that slides along the new park's name field and back passes over the name: it goes under the letters,
// drawn before them, so that it hides none.
TEST_F(TitleLayoutsTest, TheNameFieldsPencilSlidesUnderTheName) {
  const std::vector<Drawn> drawn = DrawnBy(u"GameStart");
  const auto pencil = std::ranges::find_if(drawn, [](const Drawn& d) { return d.Sized(32, 32); });
  const auto name = std::ranges::find_if(drawn, [](const Drawn& d) { return d.Sized(140, 18); });
  ASSERT_NE(pencil, drawn.end()) << "no pencil drawn";
  ASSERT_NE(name, drawn.end()) << "no name drawn";
  ASSERT_TRUE(Overlap(Edges(pencil->box), Edges(name->box)));
  EXPECT_LT(pencil - drawn.begin(), name - drawn.begin()) << "the pencil is drawn over the name";
}

// The exit screen only asks whether to quit: the question is on top, and the screen itself has already gone.
TEST_F(TitleLayoutsTest, TheExitScreenLeavesOnlyItsQuestion) {
  player_.CloseAll();
  Open(u"Exit");
  EXPECT_TRUE(player_.Sees(u"Quit the game?"));
  EXPECT_TRUE(IsOnTop("Dialog")) << player_.TopFormName();
  EXPECT_FALSE(FormManager::GetInstance().FindForm<SubFormExitSub>());
  Tap(u"No");
  EXPECT_TRUE(IsOnTop("GameForm")) << player_.TopFormName();
}

// Alone on a standing title, the logo comes down to stand just above the park's highest roof, under the clouds, and
// the park is drawn small enough that its castle and big wheel, which stand in the middle 352 columns of its picture
// and whole in a landscape view, stand whole in the window too. So at 720x1280 the park was cut at both sides, and a
// band of empty sky as tall as the logo lay between the logo and the park.
TEST_F(TitleLayoutsTest, TheLoneLogoStandsOverTheWholeParkOnAStandingTitle) {
  constexpr float kMostAboveRoof = 16;  // In the game's pixels.
  constexpr float kWholeColumns = 352;
  const Image& park = *R::Load::ImgTitlePark();
  for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{600, 1280}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    player_.Resize(size);
    player_.CloseAll();
    Open(u"Title");
    const Ref<SubFormTitleSub> title = FormManager::GetInstance().FindForm<SubFormTitleSub>();
    ASSERT_TRUE(title);
    player_.Frames(60);
    std::optional<RectangleF> parkBox;
    std::optional<RectangleF> parkSource;
    const auto observer = drawnBoxObserver;
    const ScopeGuard restore([&] { drawnBoxObserver = observer; });
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind == DrawnBox::Kind::Picture && drawn.image.Get() == &park) {
        parkBox = drawn.box;
        parkSource = drawn.source;
      }
    };
    player_.Frames(1);
    drawnBoxObserver = observer;
    ASSERT_TRUE(parkBox);
    const auto windowX = [&](float u) {
      return parkBox->left + (u - parkSource->left) / parkSource->Width() * parkBox->Width();
    };
    const float middle = static_cast<float>(park.GetWidth()) / 2;
    EXPECT_GE(windowX(middle - kWholeColumns / 2), 0) << "the park is cut at the left";
    EXPECT_LE(windowX(middle + kWholeColumns / 2), static_cast<float>(size.width)) << "the park is cut at the right";

    const float zoom = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    // The park's highest opaque pixel that the view shows.
    std::optional<float> roof;
    for (int v = 0; v < park.GetHeight() && !roof; ++v) {
      for (int u = 0; u < park.GetWidth(); ++u) {
        const float x = windowX(static_cast<float>(u) + 0.5f);
        if (x < 0 || x >= static_cast<float>(size.width)) continue;
        if ((static_cast<uint32_t>(park.GetARGBPixel(u, v)) >> 24) != 0xFF) continue;
        roof = (parkBox->top + (static_cast<float>(v) - parkSource->top) / parkSource->Height() * parkBox->Height()) / zoom;
        break;
      }
    }
    ASSERT_TRUE(roof);
    const editor::Rect logo = title->LogoBounds().value();
    const float aboveRoof = *roof - static_cast<float>(logo.y + logo.height);
    EXPECT_GE(aboveRoof, 0) << "the logo stands over the park's roofs";
    EXPECT_LE(aboveRoof, kMostAboveRoof) << "the logo stands " << aboveRoof << " above the park";
  }
}

// The save slots' window, which stands in the middle of the view, never cuts the title's logo through its letters:
// where the two meet, as in a landscape view, the logo is left out while the window stands, and comes back when it
// closes; in a portrait view the logo stands whole above the window.
TEST_F(TitleLayoutsTest, TheSlotWindowNeverCutsTheTitlesLogo) {
  constexpr int kLogoUid = 16;
  constexpr float kFrameAboveTitle = 12;  // The window's frame rises this far above the words of its title bar.
  struct Size {
    PixelSize size;
    bool logoShows;
  };
  for (const auto& [size, logoShows] : {Size{{1280, 800}, false}, Size{{852, 532}, false}, Size{{720, 1280}, true}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    player_.Resize(size);
    player_.CloseAll();
    Open(u"Title");
    const Ref<SubFormTitleSub> title = FormManager::GetInstance().FindForm<SubFormTitleSub>();
    ASSERT_TRUE(title);
    bool logoDrawn = false;
    std::optional<float> windowTitleTop;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
      if (&form == title.Get() && node.uid == kLogoUid && node.bounds) logoDrawn = true;
    };
    const auto observer = drawnBoxObserver;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind == DrawnBox::Kind::Text && drawn.name.ToUtf8().starts_with("Save Slot"))
        windowTitleTop = drawn.box.top;
    };
    const ScopeGuard restore([&] {
      drawnBoxObserver = observer;
      ElementNode::drawObserver_ = nullptr;
    });
    const auto frame = [&] {
      logoDrawn = false;
      windowTitleTop.reset();
      player_.Frames(1);
    };
    frame();
    ASSERT_TRUE(logoDrawn) << "no logo on the title";
    Open(New<SaveSlotSub>());
    player_.WaitUntil("the slot window", [&] { return player_.Sees(u"Choose a slot"); });
    frame();
    ASSERT_TRUE(windowTitleTop);
    EXPECT_EQ(logoDrawn, logoShows);
    if (logoDrawn) {
      const float scale = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
      const editor::Rect logo = title->LogoBounds().value();
      EXPECT_LE(static_cast<float>(logo.y + logo.height) * scale, *windowTitleTop - kFrameAboveTitle * scale)
          << "the window stands over the logo";
    }
    player_.Key("escape");
    player_.WaitUntil("the title", [&] { return IsOnTop("TitleSub"); });
    frame();
    EXPECT_TRUE(logoDrawn) << "the logo did not come back";
  }
}

// How to Play's cross stands apart from the next-page arrow beside it in the title bar, on every page and either way
// up: a pixel from it, the two read as one cramped button. The title stays in the middle between its arrows.
TEST_F(TitleLayoutsTest, HowToPlaysCrossStandsApartFromTheNextPageArrow) {
  constexpr float kApart = 6;
  constexpr int kSwayFrames = 13;  // The arrows sway out and back every 12.
  const Image* const arrows = R::FormEditor::ImgArwBase().Get();
  const Image* const cross = R::FormEditor::ImgCancelButton().Get();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player_.Resize(size);
    player_.CloseAll();
    Open(u"Manual");
    const float scale = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    for (int page = 1; page <= Screen().maxPage_; ++page) {
      SCOPED_TRACE(std::to_string(size.width) + ", page " + std::to_string(page));
      // Each at its furthest out, where the sway takes it.
      std::optional<RectangleF> previous, next, shownCross;
      // The two halves of the arrows' picture are drawn one either side of the title.
      const auto observer = drawnBoxObserver;
      const ScopeGuard restore([&] { drawnBoxObserver = observer; });
      drawnBoxObserver = [&](const DrawnBox& drawn) {
        if (drawn.kind != DrawnBox::Kind::Picture) return;
        const RectangleF& onScreen = drawn.box;
        if (drawn.name == arrows->GetFullName()) {
          if (!previous || onScreen.left < previous->left) previous = onScreen;
          if (!next || onScreen.right > next->right) next = onScreen;
        }
        if (drawn.name == cross->GetFullName()) shownCross = onScreen;
      };
      player_.Frames(kSwayFrames);
      drawnBoxObserver = observer;
      ASSERT_TRUE(previous && next && shownCross);
      EXPECT_GE((shownCross->left - next->right) / scale, kApart);

      const String title = Concat(LT(u"遊び方"), " ", page, " / ", Screen().maxPage_);
      const auto& texts = player_.Texts();
      const auto drawn = std::ranges::find_if(texts, [&](const auto& text) { return text.text == title; });
      ASSERT_NE(drawn, texts.end()) << player_.Describe();
      EXPECT_NEAR(drawn->x, (previous->right + next->left) / 2, scale);
      Press("right");
    }
  }
}

}  // namespace
}  // namespace merrow

namespace merrow {
namespace {

// The card that opens a season stands clear of the park's buttons down the right side, with room between, balloons
// and all, in portrait as in landscape.
TEST_F(TitleLayoutsTest, TheSeasonsCardStandsClearOfTheSideButtons) {
  for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{500, 800}, PixelSize{1280, 800}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    player_.Resize(size);
    player_.Settle();
    player_.Frames(10);
    Open(String(u"Open"));
    std::optional<RectangleF> card;
    std::vector<RectangleF> buttons;
    float zoom = 0;
    const auto observer = drawnBoxObserver;
    const ScopeGuard restore([&] { drawnBoxObserver = observer; });
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      const std::string name = drawn.name.ToUtf8();
      const std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      if (name.find("main_button") != std::string::npos) buttons.push_back(*shown);
      if (name.find("openig_dialog") != std::string::npos) {
        card = shown;
        zoom = (drawn.box.right - drawn.box.left) / SubFormOpen::kCardWidth;
      }
    };
    player_.Frames(1);
    drawnBoxObserver = observer;
    ASSERT_TRUE(card) << "no card";
    ASSERT_FALSE(buttons.empty()) << "no side buttons";
    for (const RectangleF& button : buttons) {
      EXPECT_GE(Apart(*card, button), SubFormOpen::kButtonsGap * zoom - 0.5f)
          << "the card to " << card->right << " by a button from " << button.left << ", " << button.top;
    }
    EXPECT_GE(card->left, 0) << "the card runs off the left edge";
    player_.Frames(200);  // The card closes by itself.
  }
}

// A Japanese label kept in half-width katakana is drawn in full width where that fits its box at its font, as the
// first page of the settings' names do, and as it is where it would not: the mail box's ﾆｭｰｽ tab, whose box is
// narrower than ニュース.
TEST(HalfWidthLabelsTest, JapaneseLabelsThatFitInFullWidthAreDrawnSo) {
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "ja"}}};
  player.NewPark();
  player.Settle();
  const auto textsOf = [&](const char* screen) {
    player.Open(String::FromUtf8(screen));
    std::vector<std::string> texts;
    const auto observer = Graphics::textObserver_;
    const ScopeGuard restore([&] { Graphics::textObserver_ = observer; });
    Graphics::textObserver_ = [&](const String& text, Graphics::Point at) {
      texts.push_back(text.ToUtf8());
      if (observer) observer(text, at);
    };
    player.Frames(1);
    player.CloseAll();
    return texts;
  };
  const auto has = [](const std::vector<std::string>& texts, const char* text) {
    return std::ranges::find(texts, std::string(text)) != texts.end();
  };
  const std::vector<std::string> settings = textsOf("Setting");
  for (const char* wide : {"スピード", "自動セーブ", "画面回転"}) EXPECT_TRUE(has(settings, wide)) << wide;
  for (const char* narrow : {"ｽﾋﾟｰﾄﾞ", "自動ｾｰﾌﾞ"}) EXPECT_FALSE(has(settings, narrow)) << narrow;
  const std::vector<std::string> mail = textsOf("MailBox");
  EXPECT_TRUE(has(mail, "ﾆｭｰｽ"));
  EXPECT_FALSE(has(mail, "ニュース"));
}

// The title's site key shows its mascot left of its label, which stands clear of it in either language: widened to
// full width in the key's whole box, サイト ran into the mascot.
TEST(SiteKeyTest, TheLabelStandsClearOfTheMascot) {
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.WaitForForm("Title");
    player.Frames(30);
    std::optional<RectangleF> label, mascot;
    const auto observer = drawnBoxObserver;
    const ScopeGuard restore([&] { drawnBoxObserver = observer; });
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      const std::string name = drawn.name.ToUtf8();
      if (drawn.kind == DrawnBox::Kind::Text && (name == "Site" || name == "ｻｲﾄ" || name == "サイト")) label = drawn.box;
      // The mascot's two pictures are 21 and 20 pixels wide and 19 high on the pad's sheet, which has no name.
      const float sourceWidth = std::abs(drawn.source.right - drawn.source.left);
      const float sourceHeight = std::abs(drawn.source.bottom - drawn.source.top);
      if (drawn.kind == DrawnBox::Kind::Picture && name.empty() && sourceHeight == 19 &&
          (sourceWidth == 20 || sourceWidth == 21)) {
        mascot = drawn.box;
      }
    };
    player.Frames(1);
    ASSERT_TRUE(label && mascot) << "no site key";
    EXPECT_GE(label->left - mascot->right, 1) << label->left << " " << mascot->right;
  }
}

}  // namespace
}  // namespace merrow

namespace merrow {
namespace {

// The opening show, which says when it is drawing.
class WatchedOpeningShow : public SubFormOpeningCeremonySub {
 public:
  void Draw(Graphics& g) override {
    const ScopedValue drawing(isDrawing, true);
    SubFormOpeningCeremonySub::Draw(g);
  }
  static inline bool isDrawing = false;
};

// The opening show plays over the park but beneath its buttons down the right edge, whose faces and marks read whole
// all through it, and on a standing screen its banner stands clear of them with room between, as it does lying on its
// side: its balloons and fireworks were drawn over the buttons, and its banner over the top one's name.
TEST_F(TitleLayoutsTest, TheOpeningShowPassesUnderTheSideButtons) {
  constexpr int kShowFrames = 154;
  const List<const Image*> marks{R::Com::ImgNew().Get(), R::Uisozai::ImgRankupOk().Get(),
                                 R::Uisozai::ImgNumberBg().Get(), R::Icon::ImgIco16x16Mail().Get()};
  const Image* face = R::Uisozai::ImgMainButton().Get();
  const Image* banner = R::Window::ImgOpeningBg().Get();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height);
    player_.Resize(size);
    player_.Settle();
    player_.Frames(10);
    const float zoom = static_cast<float>(size.width) / static_cast<float>(View::Width());
    UIFormManager::AddFrontForm(New<WatchedOpeningShow>());
    struct Drawn {
      RectangleF box;
      bool isShow, isBanner;
      std::string name;
    };
    int framesShown = 0, bannersSeen = 0, passesUnder = 0;
    for (int frame = 0; frame < kShowFrames + 2; ++frame) {
      std::vector<Drawn> drawn;
      const auto observer = drawnBoxObserver;
      const ScopeGuard restore([&] { drawnBoxObserver = observer; });
      drawnBoxObserver = [&](const DrawnBox& box) {
        if (box.kind == DrawnBox::Kind::Frame) return;
        const bool isPicture = box.kind == DrawnBox::Kind::Picture;
        if (WatchedOpeningShow::isDrawing) {
          const std::optional<RectangleF> shown = isPicture ? ShownBox(box) : std::optional(box.box);
          const bool isBanner = box.kind == DrawnBox::Kind::Text || (isPicture && box.image.Get() == banner);
          if (shown) drawn.push_back({*shown, true, isBanner, box.name.ToUtf8()});
        } else if (isPicture && (box.image.Get() == face || marks.Contains(box.image.Get()))) {
          if (const std::optional<RectangleF> shown = ShownBox(box)) drawn.push_back({*shown, false, false, "button"});
        }
      };
      player_.Frames(1);
      drawnBoxObserver = observer;
      const auto buttons = std::ranges::count_if(drawn, [](const Drawn& d) { return !d.isShow; });
      if (std::ranges::any_of(drawn, &Drawn::isShow)) ++framesShown;
      ASSERT_GE(buttons, 3) << what << ": no side buttons";
      for (std::size_t later = 0; later < drawn.size(); ++later) {
        for (std::size_t first = 0; first < later; ++first) {
          const Drawn& a = drawn[first];
          const Drawn& b = drawn[later];
          if (a.isShow == b.isShow || !Overlap(a.box, b.box)) continue;
          if (a.isShow) ++passesUnder;
          EXPECT_FALSE(b.isShow) << what << ", frame " << frame << ": the show's " << b.name << " at " << b.box.left
                                 << ", " << b.box.top << " over a button at " << a.box.left << ", " << a.box.top;
        }
      }
      for (const Drawn& shown : drawn) {
        if (!shown.isBanner) continue;
        ++bannersSeen;
        for (const Drawn& button : drawn) {
          if (button.isShow) continue;
          EXPECT_GE(Apart(shown.box, button.box), SubFormOpeningCeremonySub::kButtonsGap * zoom - 0.5f)
              << what << ", frame " << frame << ": the banner's " << shown.name << " at " << shown.box.left << ", "
              << shown.box.top << " by a button at " << button.box.left << ", " << button.box.top;
        }
      }
      if (HasFailure()) break;
    }
    EXPECT_GT(framesShown, kShowFrames - 10) << what;
    EXPECT_GT(bannersSeen, 0) << what;
    EXPECT_GT(passesUnder, 0) << what << ": nothing of the show came near the buttons";
  }
}

// The balloons that rise at the opening show come up from behind the bar at the foot of the screen, each whole between
// the window's sides, either way up: one that rose at the very edge stood cut in half by it.
TEST_F(TitleLayoutsTest, TheOpeningShowsBalloonsRiseWholeBetweenTheSides) {
  constexpr int kShowFrames = 154;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    player_.Resize(size);
    player_.Settle();
    player_.Frames(10);
    UIFormManager::AddFrontForm(New<WatchedOpeningShow>());
    int balloons = 0;
    std::optional<RectangleF> widest;
    const auto observer = drawnBoxObserver;
    const ScopeGuard restore([&] { drawnBoxObserver = observer; });
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (!WatchedOpeningShow::isDrawing || !drawn.name.View().starts_with(u"balloon_")) return;
      const std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      ++balloons;
      widest = widest ? RectangleF{std::min(widest->left, shown->left), 0, std::max(widest->right, shown->right), 0}
                      : *shown;
    };
    player_.Frames(kShowFrames);
    drawnBoxObserver = observer;
    ASSERT_GT(balloons, 0) << "no balloons rose";
    EXPECT_GE(widest->left, 0) << "a balloon stood cut by the left edge";
    EXPECT_LE(widest->right, static_cast<float>(size.width)) << "a balloon stood cut by the right edge";
  }
}

}  // namespace
}  // namespace merrow
