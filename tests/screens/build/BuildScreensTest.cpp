#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "R/Chara.h"
#include "R/Com.h"
#include "R/FormEditor.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/text/FepPanel.h"
#include "framework/text/Font.h"
#include "framework/text/WideKana.h"
#include "park/rules/Research.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ConstructionSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MenuData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/tables/WorkerData.h"
#include "park/util/Define.h"
#include "park/world/EventManager.h"
#include "park/world/Events.h"
#include "park/world/World.h"
#include "platform/Gpu.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "playtest/SamplePark.h"
#include "screens/build/SubFormBuildAndResearchListSub.h"
#include "screens/build/SubFormBuildSelectSub.h"
#include "screens/build/SubFormInfraListSub.h"
#include "screens/build/SubFormNameEditSub.h"
#include "screens/park/GameForm.h"
#include "support/Overlap.h"
#include "support/ScreenFixture.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/ScrollList.h"

namespace merrow {
namespace {

class BuildScreensTest : public ScreenFixture {
 protected:
  BuildScreensTest() { player_.Settle(); }

  static AppData& Park() { return AppData::GetInstance(); }

  static void SetPoints(int points) {
    for (int kind = 0; kind < kResearchPointKinds; ++kind) {
      const PointType type = PointTypeOfCost(kind);
      Park().SubPoint(type, Park().GetPoint(type));
      Park().AddPoint(type, points, false);
    }
  }
  static List<int> Points() {
    List<int> points;
    for (int kind = 0; kind < kResearchPointKinds; ++kind) points.Add(Park().GetPoint(PointTypeOfCost(kind)));
    return points;
  }
  static void SetMoney(int64_t money) {
    Park().SubMoney(Park().GetMoney(), RecordType::Construction);
    Park().AddMoney(money, RecordType::Construction);
  }

  // Over these frames, the pictures whose names begin with one of the first prefixes show, and so do those of the
  // second, and none of the first shows over one of the second.
  void ExpectApart(int frames, std::initializer_list<std::u16string_view> first,
                   std::initializer_list<std::u16string_view> second) {
    const auto named = [](const DrawnBox& drawn, std::initializer_list<std::u16string_view> prefixes) {
      return std::ranges::any_of(prefixes,
                                 [&](std::u16string_view prefix) { return drawn.name.View().starts_with(prefix); });
    };
    std::vector<RectangleF> marks, others;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      const std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      if (named(drawn, first)) marks.push_back(*shown);
      if (named(drawn, second)) others.push_back(*shown);
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(frames);
    ASSERT_FALSE(marks.empty());
    ASSERT_FALSE(others.empty());
    const auto meets = [&](const RectangleF& mark) {
      return std::ranges::any_of(others, [&](const RectangleF& other) { return Overlap(mark, other); });
    };
    EXPECT_TRUE(std::ranges::none_of(marks, meets));
  }

  // The cells of the rides' tab, in the order that the list shows them.
  static List<ResearchData*> RideCells() {
    List<ResearchData*> cells;
    for (ResearchData& row : Data::Research) {
      if (row.tabCategory == TabCategory::Attraction && Require(row.GetFacilityData()).isFound()) cells.Add(&row);
    }
    return cells;
  }
};

TEST_F(BuildScreensTest, AnItemIsUnlockedOnlyWhenEveryCostIsCoveredAndThenAllAreCharged) {
  const List<ResearchData*> cells = RideCells();
  const int cell = cells.FindIndex([](const ResearchData* row) { return row->isLocked(); });
  ASSERT_GE(cell, 0);
  ResearchData& row = *cells[cell];
  row.releaseCost = Array<int>{4, 7, 7, 1};

  SetPoints(6);
  auto list = New<SubFormBuildAndResearchListSub>();
  Open(list);
  list->OnSelectedScrollList(cell);
  AwaitScreen();
  EXPECT_TRUE(row.isLocked());
  EXPECT_EQ(Points(), (List<int>{6, 6, 6, 6}));

  player_.CloseAll();
  SetPoints(10);
  Open(list = New<SubFormBuildAndResearchListSub>());
  list->OnSelectedScrollList(cell);
  AwaitScreen();
  EXPECT_TRUE(row.isUnlocked());
  EXPECT_EQ(Points(), (List<int>{6, 3, 3, 9}));
  EXPECT_TRUE(IsOnTop("BuildPopup")) << player_.TopFormName();
}

// A locked card that is new shows its NEW mark in the corner above the largest cost's icon, and the two stay apart
// whichever point the cost is in.
TEST_F(BuildScreensTest, ALockedCardsNewMarkStandsClearOfItsCostIcon) {
  constexpr int kBlinkFrames = 40;  // The mark shows for half of them.
  const List<ResearchData*> cells = RideCells();
  const int cell = cells.FindIndex([](const ResearchData* row) { return row->isLocked(); });
  ASSERT_GE(cell, 0);
  ResearchData& row = *cells[cell];
  Require(row.GetFacilityData()).Find(true);
  for (int kind = 0; kind < kResearchPointKinds; ++kind) {
    SCOPED_TRACE(kind);
    Array<int> costs(kResearchPointKinds);
    costs[kind] = 9;
    row.releaseCost = costs;
    player_.CloseAll();
    Open(New<SubFormBuildAndResearchListSub>());
    ExpectApart(kBlinkFrames, {u"new_"}, {u"ico16x16_point_"});
  }
}

// The chosen card's selection frame pulses out from the card's own frame into the gaps between the cards and passes
// under the cards round it: through whole pulses no line of it lands on another card, while it still shows.
TEST_F(BuildScreensTest, TheChosenCardsPulseNeverDrawsOverTheCardsBesideIt) {
  constexpr int kPulses = 2, kPulseFrames = 21;
  ASSERT_GE(RideCells().Count(), 3);  // The chosen card has one beside it and one below it.
  const String cardFrame = R::Window::ImgNineSlice21()->GetFullName();
  const String pulse = R::FormEditor::ImgEffectSelect()->GetFullName();
  Open(New<SubFormBuildAndResearchListSub>());

  const auto joined = [](const RectangleF& a, const RectangleF& b) {
    return RectangleF{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                      std::max(a.bottom, b.bottom)};
  };
  std::vector<RectangleF> pieces, lines;  // Of the frame being drawn: the cards' frames and what shows of the pulse.
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    const std::optional<RectangleF> shown = ShownBox(drawn);
    if (shown && drawn.name == cardFrame) pieces.push_back(*shown);
    if (!shown || drawn.name != pulse) return;
    const RectangleF clip = drawn.clip.value_or(*shown);
    const RectangleF line{std::max(shown->left, clip.left), std::max(shown->top, clip.top),
                          std::min(shown->right, clip.right), std::min(shown->bottom, clip.bottom)};
    if (line.left < line.right && line.top < line.bottom) lines.push_back(line);
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  int framesShown = 0;
  for (int frame = 0; frame < kPulses * kPulseFrames; ++frame) {
    SCOPED_TRACE(frame);
    pieces.clear();
    lines.clear();
    player_.Frames(1);
    ASSERT_FALSE(pieces.empty());
    // Each card is the union of its frame's pieces, which touch; the first drawn is the chosen one, the first cell.
    std::vector<RectangleF> cards = pieces;
    for (size_t a = 0; a < cards.size(); ++a) {
      for (size_t b = a + 1; b < cards.size(); ++b) {
        if (Apart(cards[a], cards[b]) > 0) continue;
        cards[a] = joined(cards[a], cards[b]);
        cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(b));
        b = a;  // What has grown may now touch a piece passed over.
      }
    }
    ASSERT_GE(cards.size(), 3u);
    framesShown += !lines.empty();
    for (const RectangleF& line : lines) {
      for (size_t other = 1; other < cards.size(); ++other) {
        EXPECT_FALSE(Overlap(line, cards[other]))
            << "a line of the pulse at " << line.left << "," << line.top << "," << line.right << "," << line.bottom
            << " over the card at " << cards[other].left << "," << cards[other].top << "," << cards[other].right
            << "," << cards[other].bottom;
      }
    }
  }
  EXPECT_GT(framesShown, kPulses * kPulseFrames / 2);
}

// A card that can be unlocked stamps "OK!" over the top of its lock, below the corner where its level is written: the
// level's plate, word and figures stay uncovered through both frames of the stamp, and the key too keeps off them.
TEST_F(BuildScreensTest, AnUnlockableCardsStampLeavesItsLevelUncovered) {
  constexpr int kStampFrames = 20;  // Ten for each of its two frames.
  const String levelPlate = R::Window::ImgBuildLevelBack()->GetFullName();
  const List<ResearchData*> cells = RideCells();
  const int cell = cells.FindIndex([](const ResearchData* row) { return row->isLocked() && row->maxLevel > 1; });
  ASSERT_GE(cell, 0);
  cells[cell]->releaseCost = Array<int>(kResearchPointKinds);
  Open(New<SubFormBuildAndResearchListSub>());
  ExpectApart(kStampFrames, {u"ok_", u"ico32x32_key"}, {u"level_", u"num_8x10_y_", levelPlate.View()});
}

// A card that can be unlocked hangs its "OK!" stamp below its lock and key, so that the lock, its shackle and the key
// read whole beside the stamp through both of its frames.
TEST_F(BuildScreensTest, AnUnlockableCardsStampStandsClearOfItsLockAndKey) {
  constexpr int kStampFrames = 20;  // Ten for each of its two frames.
  const List<ResearchData*> cells = RideCells();
  const int cell = cells.FindIndex([](const ResearchData* row) { return row->isLocked(); });
  ASSERT_GE(cell, 0);
  cells[cell]->releaseCost = Array<int>(kResearchPointKinds);
  Open(New<SubFormBuildAndResearchListSub>());
  ExpectApart(kStampFrames, {u"ok_"}, {u"ico32x32_lock", u"ico32x32_key"});
}

// A locked card draws no research gauge: nothing can be researched until it is unlocked, and its lock plate stands where
// the gauge's white bar would.
TEST_F(BuildScreensTest, ALockedCardDrawsNoGaugeUnderItsLevel) {
  constexpr int kCellsInView = 6;
  const List<ResearchData*> cells = RideCells();
  const int cell = cells.FindIndex([](const ResearchData* row) { return row->isLocked() && row->maxLevel > 1; });
  ASSERT_GE(cell, 0);
  ASSERT_LT(cell, kCellsInView);
  int levelled = 0, lockedAndLevelled = 0;
  for (int i = 0; i < std::min(kCellsInView, cells.Count()); ++i) {
    levelled += cells[i]->maxLevel > 1;
    lockedAndLevelled += cells[i]->maxLevel > 1 && cells[i]->isLocked();
  }
  Open(New<SubFormBuildAndResearchListSub>());
  int plates = 0, gauges = 0;  // The level plate is 60 x 26, the gauge's frame 34 x 10.
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
    if (!node.bounds) return;
    plates += node.bounds->width == 60 && node.bounds->height == 26;
    gauges += node.bounds->width == 34 && node.bounds->height == 10;
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  player_.Frames(1);
  EXPECT_EQ(plates, levelled);
  EXPECT_EQ(gauges, levelled - lockedAndLevelled);
}

// A locked card lays its lock plate below its level plate, whether it can be unlocked now or not, so that the plate
// round the level's word and figures stays whole.
TEST_F(BuildScreensTest, ALockedCardsLockPlateStandsBelowItsLevelPlate) {
  const String lockPlate = R::Window::ImgAttractionLockBg()->GetFullName();
  const String levelPlate = R::Window::ImgBuildLevelBack()->GetFullName();
  const List<ResearchData*> cells = RideCells();
  const int cell = cells.FindIndex([](const ResearchData* row) { return row->isLocked() && row->maxLevel > 1; });
  ASSERT_GE(cell, 0);
  for (const int cost : {0, 999}) {
    SCOPED_TRACE(cost);
    Array<int> costs(kResearchPointKinds);
    costs[0] = cost;
    cells[cell]->releaseCost = costs;
    player_.CloseAll();
    Open(New<SubFormBuildAndResearchListSub>());
    ExpectApart(2, {lockPlate.View()}, {levelPlate.View()});
  }
}

// The works crew's cards clip each worker's face to the inside of its box's frame, which stays whole round it: the
// face is drawn only over the box's fill.
TEST_F(BuildScreensTest, TheCrewsFacesStayInsideTheirFrames) {
  constexpr float kFace = 15 - 2;  // The box's fill inside its frame, in the game's pixels.
  constexpr PixelSize kSize{1280, 800};
  player_.Resize(kSize);
  Open(u"Construction");
  const float scale = static_cast<float>(kSize.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
  const String worker = R::Chara::ImgWorker00()->GetFullName();
  std::vector<RectangleF> faces, clips;
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    const RectangleF& box = drawn.box;
    const bool faceSized =
        std::abs(box.right - box.left - kFace * scale) < 0.5F && std::abs(box.bottom - box.top - kFace * scale) < 0.5F;
    if (drawn.kind == DrawnBox::Kind::Fill && faceSized) faces.push_back(box);
    if (drawn.name == worker && drawn.clip) clips.push_back(*drawn.clip);
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  player_.Frames(1);
  drawnBoxObserver = nullptr;
  ASSERT_FALSE(faces.empty());
  ASSERT_FALSE(clips.empty());
  for (const RectangleF& clip : clips) {
    const auto holds = [&](const RectangleF& face) {
      constexpr float kSlack = 0.5F;
      return clip.left >= face.left - kSlack && clip.top >= face.top - kSlack && clip.right <= face.right + kSlack &&
             clip.bottom <= face.bottom + kSlack;
    };
    EXPECT_TRUE(std::ranges::any_of(faces, holds))
        << "a face clipped to (" << clip.left << ", " << clip.top << ")-(" << clip.right << ", " << clip.bottom << ")";
  }
}

TEST_F(BuildScreensTest, ARideChosenInTheListIsBuiltFromItsPanel) {
  const List<ResearchData*> cells = RideCells();
  const int cell = cells.FindIndex([](const ResearchData* row) { return row->facilityId == Rows::Facility::kTeacups; });
  ASSERT_GE(cell, 0);
  auto list = New<SubFormBuildAndResearchListSub>();
  Open(list);
  list->OnSelectedScrollList(cell);
  AwaitScreen();
  ASSERT_TRUE(IsOnTop("BuildSelect")) << player_.TopFormName();

  Tap(DialogData::Get(DialogData::ButtonBuildSelect, 0));
  AwaitScreen();
  EXPECT_EQ(GameForm::GetInstance().CurrentState(), GameForm::STATE_BUILD);
  EXPECT_EQ(list->GetResult(), SubFormBuildAndResearchListSub::kBuildChosen);
  EXPECT_FALSE(IsOnTop("BuildAndResearchList")) << player_.TopFormName();
}

// The naming screen's balloon gives way to the panel in which the name is typed, which stands over the window's top
// half, and comes back with the panel gone: it stayed under the panel, its words cut through by the panel's edge.
TEST_F(BuildScreensTest, TheNamingScreensBalloonGivesWayToTheNamePanel) {
  const String hint = LT(u"名付けて見ましょう");
  const ResearchData& ride = Require(Data::Research.FindFirst([](const ResearchData& row) {
    return row.maxLevel >= 1 && row.Check(ResearchData::FLAG_INIT_UNLOCKED) && !row.Name.IsNullOrEmpty();
  }));
  const auto naming = New<SubFormNameEditSub>(ride.facilityId);
  Open(naming);
  // Through the talk before the naming.
  for (int page = 0; page < 10 && !IsOnTop("NameEdit"); ++page) Press("enter");
  ASSERT_TRUE(IsOnTop("NameEdit")) << player_.TopFormName();
  player_.WaitUntil("the balloon", [&] { return player_.Sees(hint); });
  naming->OnTouch(Key::ID::_1);  // The name button.
  player_.Frames(2);
  ASSERT_TRUE(FepPanel::Current()) << "the name button opens the panel";
  EXPECT_FALSE(player_.Sees(hint));
  Press("escape");
  ASSERT_FALSE(FepPanel::Current());
  EXPECT_TRUE(player_.Sees(hint));
}

// The research key of a facility panel whose research cannot be done now (the facility stands nowhere in the park)
// opens nothing, whatever sent the key: the research list would have no page of the facility to open on.
TEST_F(BuildScreensTest, TheResearchKeyOfAFacilityThatCannotBeResearchedNowOpensNothing) {
  ASSERT_FALSE(Data::Facility[Rows::Facility::kTeacups].CanResearchNow());
  struct Panel : SubFormBuildSelectSub {
    using SubFormBuildSelectSub::SubFormBuildSelectSub;
    bool PressResearch() { return OnTouch(kResearchKey); }
  };
  auto panel = New<Panel>(Rows::Facility::kTeacups);
  Open(panel);
  EXPECT_FALSE(panel->PressResearch());
  EXPECT_FALSE(FormManager::GetInstance().Forms().Any(
      [](const Ref<FormBase>& form) { return form->ToString().StartsWith(u"SubFormResearchList"); }));
  player_.Frames(5);
  EXPECT_EQ(FormManager::GetInstance().GetTopForm(), panel) << player_.TopFormName();
}

// The pointer beside a facility's build button sways towards the button and back: at its nearest it stands clear of
// the button's frame, and it comes within three of the game's pixels of it, so that it still points at the button and
// keeps off the window's frame beyond.
TEST_F(BuildScreensTest, TheBuildButtonsPointerStandsJustClearOfTheButton) {
  constexpr int kSwayFrames = 21;
  constexpr float kNearest = 3;  // Game pixels.
  constexpr float kButtonWidth = 150;
  SetMoney(10'000'000);
  Open(New<SubFormBuildSelectSub>(Rows::Facility::kTeacups));
  std::optional<float> nearest;
  for (int frame = 0; frame < kSwayFrames; ++frame) {
    std::optional<RectangleF> pointer;
    std::vector<RectangleF> button;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      const std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      if (drawn.name.View().starts_with(u"setting_button00")) pointer = *shown;
      if (drawn.name.View().starts_with(u"nine_slice_00")) button.push_back(*shown);
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(1);
    ASSERT_TRUE(pointer) << "frame " << frame;
    // The build button's pieces are those level with the pointer.
    RectangleF face = *pointer;
    bool found = false;
    for (const RectangleF& piece : button) {
      if (piece.bottom <= pointer->top || piece.top >= pointer->bottom) continue;
      face = found ? RectangleF{std::min(face.left, piece.left), std::min(face.top, piece.top),
                                std::max(face.right, piece.right), std::max(face.bottom, piece.bottom)}
                   : piece;
      found = true;
    }
    ASSERT_TRUE(found) << "frame " << frame;
    const float perPixel = (face.right - face.left) / kButtonWidth;
    const float gap = (pointer->left - face.right) / perPixel;
    EXPECT_GT(gap, 0) << "frame " << frame << ": the pointer lies on the button";
    nearest = std::min(nearest.value_or(gap), gap);
  }
  EXPECT_LE(nearest.value_or(0), kNearest) << "the pointer stands off away from the button, at " << nearest.value_or(0);
}

// The pointer beside a facility's build button points at it with a hand: drawn as a left arrow like the page arrow in
// the window's title bar, it read as a page arrow that had lost its pair, or a broken one. The two shapes, each fitted
// to its own bounds, have in common no more than a hand and an arrow do.
TEST_F(BuildScreensTest, TheBuildButtonsPointerDoesNotLookLikeAPageArrow) {
  constexpr int kGrid = 24;
  constexpr float kMostInCommon = 0.7f;  // Two arrows have more than 0.9 of their shapes in common.
  // The opaque cells of a grid laid over the opaque bounds of the picture's part `source`.
  const auto shape = [](const Image& image, const RectangleF& source) {
    const auto opaque = [&](int u, int v) { return (static_cast<uint32_t>(image.GetARGBPixel(u, v)) >> 24) >= 0x80; };
    int left = static_cast<int>(source.right), top = static_cast<int>(source.bottom), right = 0, bottom = 0;
    for (int v = static_cast<int>(source.top); v < static_cast<int>(source.bottom); ++v) {
      for (int u = static_cast<int>(source.left); u < static_cast<int>(source.right); ++u) {
        if (!opaque(u, v)) continue;
        left = std::min(left, u), top = std::min(top, v), right = std::max(right, u + 1), bottom = std::max(bottom, v + 1);
      }
    }
    std::vector<bool> cells;
    for (int row = 0; row < kGrid; ++row) {
      for (int column = 0; column < kGrid; ++column) {
        cells.push_back(right > left && opaque(left + (2 * column + 1) * (right - left) / (2 * kGrid),
                                               top + (2 * row + 1) * (bottom - top) / (2 * kGrid)));
      }
    }
    return cells;
  };
  const auto inCommon = [](const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (std::size_t cell = 0; cell < a.size(); ++cell) both += a[cell] && b[cell], either += a[cell] || b[cell];
    return either == 0 ? 1.0f : static_cast<float>(both) / static_cast<float>(either);
  };

  SetMoney(10'000'000);
  Open(New<SubFormBuildSelectSub>(Rows::Facility::kTeacups));
  std::optional<DrawnBox> pointer;
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Picture && drawn.name.View().starts_with(u"setting_button00")) pointer = drawn;
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  player_.Frames(1);
  ASSERT_TRUE(pointer && pointer->image) << "no pointer beside the build button";
  const Image& arrows = *R::FormEditor::ImgArwBase();
  const float half = static_cast<float>(arrows.GetWidth()) / 2;
  const std::vector<bool> leftArrow = shape(arrows, {0, 0, half, static_cast<float>(arrows.GetHeight())});
  const std::vector<bool> rightArrow =
      shape(arrows, {half, 0, static_cast<float>(arrows.GetWidth()), static_cast<float>(arrows.GetHeight())});
  ASSERT_TRUE(std::ranges::find(leftArrow, true) != leftArrow.end()) << "the page arrows have no shape";
  EXPECT_LT(inCommon(shape(*pointer->image, pointer->source), leftArrow), kMostInCommon)
      << "the pointer is shaped as the page arrow that points the same way";
  EXPECT_LT(inCommon(shape(*pointer->image, pointer->source), rightArrow), kMostInCommon);
}

// A tab's NEW tag tells that a facility found in it is new. Opening the list, and so the tab, keeps it; it goes when
// the last of them has been built.
TEST_F(BuildScreensTest, ATabsNewTagStaysUntilTheLastNewFacilityInItIsBuilt) {
  struct TaggedList : SubFormBuildAndResearchListSub {
    bool RidesTagged() const { return tabIsNews_[Ordinal(TabCategory::Attraction)]; }
  };
  const List<ResearchData*> rides = RideCells();
  ASSERT_GE(rides.Count(), 2);
  for (const ResearchData* ride : rides) Data::Facility[ride->facilityId].new_ = false;
  List<FacilityData*> fresh{&Data::Facility[rides[0]->facilityId], &Data::Facility[rides[1]->facilityId]};
  for (FacilityData* facility : fresh) {
    facility->new_ = true;
    facility->deleteNew_ = false;
    facility->TotalBuiltCount = 0;
    facility->builtScript = {};
  }
  const auto tagged = [this] {
    const auto list = New<TaggedList>();
    Open(list);
    const bool shown = list->RidesTagged();
    Press("escape");
    EXPECT_TRUE(list->IsFinished());
    return shown;
  };
  EXPECT_TRUE(tagged());
  EXPECT_TRUE(tagged()) << "the tag went with the tab's first showing";
  fresh[0]->AddBuiltCount();
  EXPECT_TRUE(tagged()) << "the tag went while a new ride was left";
  fresh[1]->AddBuiltCount();
  EXPECT_FALSE(tagged());
}

// A ride's card keeps its NEW while the player only looks at it, as the guide tells: choosing the card opens the
// ride's window, and backing out of it and of the list leaves the card and its tab marked. The card's NEW goes once
// the ride is placed, and the tab keeps its NEW! for the new ride beside it.
TEST_F(BuildScreensTest, ARideCardsNewStaysWhileItIsOnlyLookedAtAndGoesOnceItIsPlaced) {
  struct MarkedList : SubFormBuildAndResearchListSub {
    bool CardMarked(int cell) const { return isNews_[cell]; }
    bool RidesTagged() const { return tabIsNews_[Ordinal(TabCategory::Attraction)]; }
  };
  const List<ResearchData*> cells = RideCells();
  const auto cellOf = [&](int facilityId) {
    return cells.FindIndex([=](const ResearchData* row) { return row->facilityId == facilityId; });
  };
  const int teacups = cellOf(Rows::Facility::kTeacups), carousel = cellOf(Rows::Facility::kCarousel);
  ASSERT_GE(teacups, 0);
  ASSERT_GE(carousel, 0);
  ASSERT_TRUE(Data::Facility[Rows::Facility::kTeacups].isNew() && Data::Facility[Rows::Facility::kCarousel].isNew());

  struct Marks {
    bool teacups, carousel, tab;
  };
  const auto marks = [&](bool look) {
    const auto list = New<MarkedList>();
    Open(list);
    const Marks shown{list->CardMarked(teacups), list->CardMarked(carousel), list->RidesTagged()};
    if (look) {
      list->OnSelectedScrollList(teacups);
      AwaitScreen();
      EXPECT_TRUE(IsOnTop("BuildSelect")) << player_.TopFormName();
      Press("escape");
    }
    Press("escape");
    EXPECT_TRUE(list->IsFinished());
    return shown;
  };
  marks(true);
  const Marks looked = marks(false);
  EXPECT_TRUE(looked.teacups) << "the card lost its NEW to a look";
  EXPECT_TRUE(looked.carousel && looked.tab);

  EventManager::Send(ConstructionStartedEvent{Rows::Chip::kTeacups});  // As the ride's site does when it starts.
  const Marks placed = marks(false);
  EXPECT_FALSE(placed.teacups) << "a placed ride's card still says NEW";
  EXPECT_TRUE(placed.carousel && placed.tab);
}

// A tab's NEW balloon hangs over the tab with its tail pointing down at it, and the tip of the tail stays two rows of
// the game's pixels above the tab's icon, in both of the balloon's frames, so that it points at the icon without
// seeming to touch it: a row and a half apart, the tips read as resting on the awning and the carousel's flag. Nor
// does the tip cross the tab's rim.
TEST(BuildListTabsTest, ATabsNewBalloonStopsTwoRowsAboveItsIcon) {
  constexpr int kOpeningFrames = 20, kBalloonFrames = 20;
  for (const char* language : {"en", "ja"}) {
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width) + "x" + std::to_string(size.height));
      player.Resize(size);
      const float zoom = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
      const Ref<SubFormBuildAndResearchListSub> list = New<SubFormBuildAndResearchListSub>();
      FormManager::GetInstance().Push(list);
      player.Frames(kOpeningFrames);
      std::vector<RectangleF> balloons, icons, tabs;
      const String balloon = R::Com::ImgNewBalloon()->GetFullName(), icon = R::Icon::ImgBuildIcon()->GetFullName();
      const String tab = R::Window::ImgBuildIconBg()->GetFullName();
      const auto observer = drawnBoxObserver;
      const ScopeGuard restore([&] { drawnBoxObserver = observer; });
      drawnBoxObserver = [&](const DrawnBox& drawn) {
        const std::optional<RectangleF> shown = ShownBox(drawn);
        if (!shown) return;
        if (drawn.name == balloon) balloons.push_back(*shown);
        if (drawn.name == icon) icons.push_back(*shown);
        if (drawn.name == tab) tabs.push_back(*shown);
      };
      player.Frames(kBalloonFrames);
      drawnBoxObserver = observer;
      ASSERT_FALSE(balloons.empty()) << "no tab shows its NEW balloon";
      ASSERT_FALSE(icons.empty());
      float nearest = std::numeric_limits<float>::infinity();
      for (const RectangleF& shown : balloons) {
        for (const RectangleF& under : icons) nearest = std::min(nearest, Apart(shown, under));
      }
      constexpr float kRounding = 0.5f;
      EXPECT_GE(nearest, 2 * zoom - kRounding) << "a balloon's tail comes that near an icon, in the window's pixels";
      for (const RectangleF& shown : balloons) {
        EXPECT_TRUE(std::ranges::none_of(tabs, [&](const RectangleF& face) { return Apart(shown, face) < -kRounding; }))
            << "a balloon's tail crosses a tab's rim";
      }
      FormManager::GetInstance().RemoveForm(*list);
      player.Frames(2);
    }
  }
}

// The research done from an item's details can raise its level, which the cells show once the player is back.
TEST_F(BuildScreensTest, ALevelGainedFromTheDetailsShowsInTheListOnReturn) {
  struct ShownList : SubFormBuildAndResearchListSub {
    std::pair<int, bool> LevelAndGauge(int cell) const { return {levels_[cell], gaugeVisibles_[cell]}; }
  };
  GrowSamplePark();
  player_.Settle();
  Data::Menu[MenuData::ID_RESEARCH].state_ = MenuData::STATE_FOUND;
  FacilityData& teacups = Data::Facility[Rows::Facility::kTeacups];
  ResearchData& research = Require(teacups.GetResearchData());
  ASSERT_EQ(teacups.Level, 1);
  research.ResearchCnt = ResearchData::GetBaseCount(2) - 1;
  SetPoints(500);
  const int cell = RideCells().IndexOf(&research);
  ASSERT_GE(cell, 0);

  auto list = New<ShownList>();
  Open(list);
  list->ListAt().SetSelectId(cell);
  AwaitScreen();
  Tap(u"Details");
  ASSERT_TRUE(IsOnTop("AttractionInfo")) << player_.TopFormName();
  Tap(DialogData::Get(DialogData::ButtonZoneInfo, 1));
  const String subject = Data::Subject[research.subjectIds[0]].GetPowerData()->name;
  Tap(subject);
  Tap(subject);
  Tap(u"Start");
  for (int presses = 0; presses < 100 && !IsOnTop("AttractionInfo"); ++presses) {
    Press(IsOnTop("ResearchList") || IsOnTop("Toast") || IsOnTop("GetReward") ? "escape" : "enter");
  }
  ASSERT_EQ(teacups.Level, 2);
  Press("escape");
  ASSERT_TRUE(IsOnTop("ShownList")) << player_.TopFormName();
  EXPECT_EQ(list->LevelAndGauge(cell), std::pair(2, 2 < research.maxLevel));
}

TEST_F(BuildScreensTest, AnOrderedAreaIsPaidForAndItsWorksStart) {
  AreaData& area = Data::Area[Rows::Area::kCloverCarPark];
  area.Find();
  const int64_t before = Park().GetMoney();
  auto list = New<SubFormInfraListSub>(0);
  Open(list);
  Tap(area.name);
  Tap(u"Order");
  EXPECT_EQ(before - Park().GetMoney(), area.buildCost);
  EXPECT_TRUE(area.IsInDevelopment());
  EXPECT_EQ(list->GetResult(), Ordinal(SubFormInfraListSub::Result::Area));
}

// Free workers come first, then the works from the most advanced; a busy cell takes the view to its works.
TEST_F(BuildScreensTest, TheCrewShowsItsFreeWorkersFirstAndABusyOneLeadsToItsWorks) {
  const AreaData& area = Data::Area[Rows::Area::kCloverCarPark];
  ASSERT_TRUE(World::Current().GetSystem<ConstructionSystem>().StartInfraConstruction(area));
  const auto rowOf = [this](const String& text) {
    for (const Player::DrawnText& drawn : player_.Texts()) {
      if (drawn.text == text) return drawn.y;
    }
    ADD_FAILURE() << text.ToUtf8() << " is not shown";
    return 0.0f;
  };

  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 3;
  Open(u"Construction");
  EXPECT_TRUE(player_.Sees(DialogData::Get(DialogData::ConstructionExplain, 0)));
  EXPECT_LT(rowOf(u"Free"), rowOf(area.name));

  player_.CloseAll();
  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 1;
  Open(u"Construction");
  EXPECT_TRUE(player_.Sees(DialogData::Get(DialogData::ConstructionExplain, 1)));
  EXPECT_FALSE(player_.Sees(u"Free"));
  Tap(area.name);
  EXPECT_FALSE(IsOnTop("Construction")) << player_.TopFormName();
}

// From the crew under the cursor down, at the level shown and then the ones below; never the first row.
TEST_F(BuildScreensTest, TheBudgetPicksTheBiggestCrewThatThePriceAllowsAndSignsIt) {
  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = Data::Worker[3].additionalWorkersNum;
  S::SetWorkerEquipment(2);
  SetMoney(Data::Worker[2].cost[2]);
  Open(u"ConstructionBudget");
  Tap(u"Auto");
  Tap(u"OK");
  Tap(u"Yes");
  EXPECT_EQ(S::Int(SAVEI_CONTRACTED_WORKERS_NUM), Data::Worker[2].additionalWorkersNum);
  EXPECT_EQ(S::WorkerEquipment(), 2);
  EXPECT_EQ(Park().GetMoney(), 0);
}

// The list, with its tabs and footer open to a test.
struct BrowsedList : SubFormBuildAndResearchListSub {
  void ShowTab(int tab) {
    activeTabIx_ = tab;
    UpdateList();
  }
  int Cells() const { return thumbnailImageIds_.Count(); }
  bool ShowsResearchBalloon() const { return canResearchVisible_; }
  const String& FooterName() const { return footerName_; }
};

// The tabs' names are one row: one size, and one kind of katakana, each drawn as wide as its letters are at that size
// and clear of its tab's rims. In Japanese " 大型ｱﾄﾗｸｼｮﾝ" has room in no size that reads in full-width katakana, so
// the row keeps the half-width ones that its names are written in: it was drawn in them beside an "アトラクション" in
// full width, where it read as squeezed, and "設備" once stood larger beside them both.
TEST(BuildListTabsTest, TheTabsNamesShareOneSizeAndOneKindOfLettersUnsqueezedWithRoom) {
  constexpr int kTabNameSize = 8, kLeastTabNameSize = 6, kOpeningFrames = 20;
  // In the game's pixels: the tab's outline and the gleam inside it, then the name's outline and two clear pixels.
  constexpr float kFaceInset = 2, kRoom = 3;
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "ja"}}};
  player.NewPark();
  player.Settle();
  for (ResearchData& research : Data::Research) Data::Facility[research.facilityId].Find(false);  // Every tab open.
  const String tab = R::Window::ImgBuildIconBg()->GetFullName();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}, PixelSize{500, 800}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    player.Resize(size);
    const float zoom = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    const Ref<SubFormBuildAndResearchListSub> list = New<SubFormBuildAndResearchListSub>();
    FormManager::GetInstance().Push(list);
    player.Frames(kOpeningFrames);
    constexpr int kTabs = Define::BUILD_RESEARCH_TAB_NAMES.Length();
    std::vector<std::optional<DrawnBox>> names(kTabs);
    std::vector<RectangleF> tabs;
    const auto observer = drawnBoxObserver;
    const ScopeGuard restore([&] { drawnBoxObserver = observer; });
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind == DrawnBox::Kind::Picture && drawn.name == tab) tabs.push_back(drawn.box);
      if (drawn.kind != DrawnBox::Kind::Text) return;
      for (int at = 0; at < kTabs; ++at) {
        const String written = LT(Define::BUILD_RESEARCH_TAB_NAMES[at]);
        if (drawn.name == written || drawn.name == WidenKana(written)) names[at] = drawn;
      }
    };
    player.Frames(1);
    drawnBoxObserver = observer;
    for (int at = 0; at < kTabs; ++at) {
      const String written = LT(Define::BUILD_RESEARCH_TAB_NAMES[at]);
      SCOPED_TRACE(written.ToUtf8());
      ASSERT_TRUE(names[at]) << "the tab has no name";
      const DrawnBox& drawn = *names[at];
      EXPECT_EQ(drawn.name, written) << "the tabs' names are not all in the half-width letters they are written in";
      EXPECT_NEAR(drawn.box.Height(), names[0]->box.Height(), 0.5f)
          << "the names of one row of tabs are drawn at different sizes";
      const RectangleF& name = drawn.box;
      const int drawnSize = static_cast<int>(std::lround(name.Height() / zoom));
      EXPECT_LT(drawnSize, kTabNameSize);
      EXPECT_GT(drawnSize, kLeastTabNameSize) << "the half-width names are drawn smaller than they have room for";
      Font font;
      font.SetSize(drawnSize);
      EXPECT_GE(name.Width(), (font.StringWidthF(nullptr, drawn.name) - 0.5f) * zoom) << "the name is squeezed";
      const float middle = (name.left + name.right) / 2;
      const auto under = std::ranges::find_if(tabs, [&](const RectangleF& box) {
        return box.left <= middle && middle < box.right && box.top <= name.top && name.bottom <= box.bottom;
      });
      ASSERT_NE(under, tabs.end()) << "no tab under the name";
      constexpr float kRounding = 0.5f;
      EXPECT_GE(name.left, under->left + (kFaceInset + kRoom) * zoom - kRounding) << "the name meets the tab's left rim";
      EXPECT_LE(name.right, under->right - (kFaceInset + kRoom) * zoom + kRounding)
          << "the name meets the tab's right rim";
    }
    FormManager::GetInstance().RemoveForm(*list);
    player.Frames(2);
  }
}

// Where the inventor says in the footer that the chosen ride can be researched, its name ends before his balloon, in
// either language and either way up: every ride of a grown park, with research open. The price never stands under
// him either: he speaks only of what is built and cannot be built again. He and his balloon stand inside the footer's
// frame, clear of its rim: his head and the balloon's top lay over the frame's upper edge.
TEST(BuildListFooterTest, TheNameEndsBeforeTheResearchBalloon) {
  constexpr int kTabs = 4, kOpeningFrames = 20;
  // The footer's rim, in the game's pixels.
  constexpr float kRim = 2;
  for (const char* language : {"en", "ja"}) {
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    GrowSamplePark();
    player.Settle();
    Data::Menu[MenuData::ID_RESEARCH].state_ = MenuData::STATE_FOUND;
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}, PixelSize{720, 1280}}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width));
      player.Resize(size);
      const float rim =
          kRim * static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
      const Ref<BrowsedList> list = New<BrowsedList>();
      FormManager::GetInstance().Push(list);
      player.Frames(kOpeningFrames);
      int balloons = 0;
      for (int tab = 0; tab < kTabs; ++tab) {
        list->ShowTab(tab);
        for (int cell = 0; cell < list->Cells(); ++cell) {
          list->ListAt().SetSelectId(cell);
          player.Frames(2);
          if (!list->ShowsResearchBalloon()) continue;
          ++balloons;
          std::optional<RectangleF> name;
          std::vector<RectangleF> balloon, price, frames;
          drawnBoxObserver = [&](const DrawnBox& drawn) {
            if (drawn.kind == DrawnBox::Kind::Text && drawn.name == list->FooterName()) name = drawn.box;
            if (drawn.kind != DrawnBox::Kind::Picture) return;
            if (drawn.name.StartsWith(u"nine_slice_00_") || drawn.name.StartsWith(u"research_chara")) {
              RectangleF shown = drawn.box;
              if (drawn.clip) {
                shown = {std::max(shown.left, drawn.clip->left), std::max(shown.top, drawn.clip->top),
                         std::min(shown.right, drawn.clip->right), std::min(shown.bottom, drawn.clip->bottom)};
              }
              balloon.push_back(shown);
            }
            if (drawn.name.StartsWith(u"nine_slice_15_")) frames.push_back(drawn.box);
            if (drawn.name.StartsWith(u"num_8x10_b")) price.push_back(drawn.box);
          };
          const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
          player.Frames(1);
          ASSERT_TRUE(name) << list->FooterName().ToUtf8();
          ASSERT_FALSE(balloon.empty());
          const auto underTheBalloon = [&](const RectangleF& box) {
            return std::ranges::any_of(balloon, [&](const RectangleF& piece) { return Overlap(box, piece); });
          };
          EXPECT_FALSE(underTheBalloon(*name)) << list->FooterName().ToUtf8() << " ends at " << name->right;
          EXPECT_TRUE(std::ranges::none_of(price, underTheBalloon)) << list->FooterName().ToUtf8();
          // The footer is the frame that the name stands in: the pieces of that picture beside the name, and the
          // corners and edges that close them above and below.
          const float nameMiddle = (name->top + name->bottom) / 2;
          std::optional<RectangleF> footer;
          const auto add = [&](const RectangleF& piece) {
            footer = footer ? RectangleF{std::min(footer->left, piece.left), std::min(footer->top, piece.top),
                                         std::max(footer->right, piece.right), std::max(footer->bottom, piece.bottom)}
                            : piece;
          };
          for (const RectangleF& piece : frames) {
            if (piece.top <= nameMiddle && nameMiddle <= piece.bottom) add(piece);
          }
          ASSERT_TRUE(footer);
          const RectangleF sides = *footer;
          constexpr float kTouching = 0.5f;
          for (const RectangleF& piece : frames) {
            const bool closes =
                std::abs(piece.bottom - sides.top) < kTouching || std::abs(piece.top - sides.bottom) < kTouching;
            if (closes && piece.left >= sides.left - kTouching && piece.right <= sides.right + kTouching) add(piece);
          }
          for (const RectangleF& piece : balloon) {
            EXPECT_GE(piece.top, footer->top + rim) << "over the footer's upper rim, at " << piece.top;
            EXPECT_LE(piece.bottom, footer->bottom - rim) << "over the footer's lower rim, at " << piece.bottom;
            EXPECT_LE(piece.right, footer->right - rim) << "over the footer's right rim, at " << piece.right;
          }
        }
      }
      EXPECT_GT(balloons, 0);
      player.CloseAll();
    }
  }
}

// Each list's scroll bar is drawn in the yellow of its own screen.
TEST(BuildScreensDrawnTest, TheScrollBarsTakeTheirScreensYellow) {
  struct Case {
    String screen;
    std::function<void()> fill;
    int bar;
  };
  const Case cases[] = {
      {u"BuildAndResearchList",
       [] {
         for (ResearchData& row : Data::Research) Require(row.GetFacilityData()).Find(false);
       },
       Rgb(255, 239, 0)},
      {u"Construction", [] { S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 10; }, Rgb(253, 238, 74)},
  };
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "en"}, .gpu = true}};
  player.NewPark();
  player.Settle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.ToUtf8());
    c.fill();
    player.CloseAll();
    player.Open(c.screen, 40);
    std::vector<GpuColor> pixels;
    Platform::Current().AfterNextPaint([&] {
      const PixelSize size = Window::Current().ScreenSize();
      pixels = Gpu::Current().ReadPixels({0, 0, size.width, size.height});
    });
    player.Frames(1);
    const auto count = [&](int rgb) {
      return std::ranges::count_if(pixels, [rgb](const GpuColor& p) { return Rgb(p.r, p.g, p.b) == rgb; });
    };
    EXPECT_GT(count(c.bar), 0);
    EXPECT_EQ(count(ScrollList::kYellowBar.bar), 0);
  }
}

}  // namespace
}  // namespace merrow
