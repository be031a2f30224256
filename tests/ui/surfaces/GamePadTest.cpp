/*
 * Checks how the pad divides a span into cells, turns a button's place and margins into a touch
 * region, and answers touches with held keys or a change of mode. The fixture works on the one
 * shared GamePad: tests register buttons with AddTouch, take the newest through Last and hand it
 * events through Send. Key states are read from the canvas after a player frame, while a new mode
 * can be read at once. The destructor closes the registration and restores the mode, since the pad
 * outlives the test.
 */
#include "framework/app/Canvas.h"
#include "framework/app/TouchEvent.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "support/WidgetFixture.h"
#include "ui/surfaces/GamePad.h"
#include "ui/surfaces/TextureTable.h"

namespace merrow {
namespace {

TEST(GamePadDivisionTest, ASpanSplitsIntoEqualCellsOnWholePixels) {
  struct Case {
    float left, right, gap;
    int index, max;
    GamePad::Division cell;
  };
  // A cell is (right - left - gap * (max - 1)) / max wide, and its ends are cut to whole pixels
  // only after they are worked out. In the last case that is (314 - 12) / 7 = 43.14, so cell 3
  // runs from 3 + 3 * 45.14 = 138.43 to 181.57, cut to 138 and 181, with the centre halfway at
  // 159.5.
  for (const auto [left, right, gap, index, max, cell] : {
           Case{5, 315, 0, 1, 4, {82, 160, 121}},
           Case{5, 315, 0, 2, 4, {160, 237, 198.5f}},
           Case{5, 315, 0, 7, 4, {237, 315, 276}},  // Past the last cell: the last.
           Case{5, 315, 0, 0, 1, {5, 315, 160}},
           Case{3, 317, 2, 3, 7, {138, 181, 159.5f}},
       }) {
    const GamePad::Division got = GamePad::GetDivisionArea(left, right, gap, index, max);
    EXPECT_EQ(std::tuple(got.left, got.right, got.center), std::tuple(cell.left, cell.right, cell.center))
        << index << " of " << max;
  }
}

// The running game's pad, with a frame's registration opened by the test between two frames of the game.
class GamePadTest : public WidgetFixture {
 protected:
  GamePadTest() {
    // Drops what the game's own frame registered, so that lengths and Last speak of the test's
    // buttons alone.
    pad.ClearTouchComponent();
    pad.SetRegistTouch(true);
  }
  ~GamePadTest() override {
    pad.SetRegistTouch(false);
    pad.SetMode(mode_);
  }

  // Needs at least one registered component. If an AddTouch registers nothing, this still gives
  // the button before it.
  Ref<TouchComponent> Last() const { return pad.GetComponent(pad.GetComponentLength() - 1); }
  static std::array<int, 4> Bounds(const Ref<TouchComponent>& c) { return {c->x, c->y, c->width, c->height}; }
  // Goes straight to the pad's handler, so the component is named by the test and not found by a
  // position.
  void Send(int type, const Ref<TouchComponent>& c) {
    TouchEvent e(type, c);
    pad.OnTouchEvent(e);
  }

  GamePad& pad = GamePad::GetInstance();
  Ref<Graphics> g = New<Graphics>();

 private:
  // Must stay declared after pad, through which its initialiser reads the mode before a test
  // changes it.
  int mode_ = pad.GetMode();
};

TEST_F(GamePadTest, AButtonReachesPastItsPressedPictureByItsMarginsAndADisabledOneNotAtAll) {
  pad.SetMode(GamePad::MODE_OVERLAP);
  pad.AddTouch(*g, 50, 60, GamePad::ID_SOFT1, Canvas::KEY_SOFT1);
  EXPECT_EQ(Bounds(Last()), (std::array{40, 50, 83, 76}));
  EXPECT_EQ(Last()->value, Canvas::KEY_SOFT1);
  pad.AddTouch(*g, 50, 60, GamePad::ID_SOFTM, Canvas::KEY_SOFT3);
  EXPECT_EQ(Bounds(Last()), (std::array{40, 50, 100, 76}));
  // The origin shifts 40, 55 to the paint position 50, 60, and the region begins one pixel left of
  // that, at 49.
  g->SetOrigin(10, 5);
  pad.AddTouch(*g, 40, 55, GamePad::ID_SKIP, Canvas::KEY_4);
  EXPECT_EQ(Bounds(Last()), (std::array{49, 60, 53, 15}));
  EXPECT_EQ(std::pair(Last()->paintX, Last()->paintY), std::pair(50, 60));
  EXPECT_TRUE(Last()->option->Check(TouchOption::FLAG_MAX_PRIORITY));
  EXPECT_FALSE(Last()->option->Check(TouchOption::FLAG_THROUGH));

  const int registered = pad.GetComponentLength();
  pad.AddTouch(*g, 50, 60, GamePad::ID_SOFT3, Canvas::KEY_SOFT3, /*enable=*/false);
  EXPECT_EQ(pad.GetComponentLength(), registered);
}

// A soft key without a label draws its disabled picture, over the frame that lies under every key. Both are clear, so
// that such a key shows nothing rather than a plate that reads as a button without words; a key with a label shows.
TEST_F(GamePadTest, AKeyWithoutALabelLeavesNoBlankPlate) {
  const TextureTable& textures = GamePad::Textures();
  const auto opaquePixels = [&](int texture) {
    const Image& picture = *textures.Picture(texture);
    const RectF source = textures.Source(texture);
    int count = 0;
    for (int y = ToInt(source.Y); y < ToInt(source.Y + source.Height); ++y) {
      for (int x = ToInt(source.X); x < ToInt(source.X + source.Width); ++x) {
        // The top byte of an ARGB pixel is its alpha, so a half-clear pixel counts too. The shift
        // binds before the comparison, which adds 0 or 1.
        count += static_cast<unsigned>(picture.GetARGBPixel(x, y)) >> 24 != 0;
      }
    }
    return count;
  };
  for (const int blank : {GamePad::TEX_BUTTON_H, GamePad::TEX_SOFT1_FRAME, GamePad::TEX_SOFT2_FRAME}) {
    EXPECT_EQ(opaquePixels(blank), 0) << blank;
  }
  // Shows that the count can find a visible picture, without which the zeros above would prove
  // little.
  EXPECT_GT(opaquePixels(GamePad::TEX_BUTTON), 0);
}

TEST_F(GamePadTest, TheSkipButtonHoldsItsKeyWhileItIsPressed) {
  pad.AddTouch(*g, 40, 55, GamePad::ID_SKIP, Canvas::KEY_4);
  // Held here so that both events name the same component, whatever the frames between them
  // register.
  const Ref<TouchComponent> skip = Last();
  Canvas& canvas = Canvas::GetInstance();
  // The canvas takes up what it was told at its next frame.
  Send(TouchEvent::TYPE_DOWN, skip);
  player.Frames(1);
  EXPECT_TRUE(canvas.CheckKeyState(Canvas::KEY_4));
  // A second frame without a new event tells a held key from one that is struck once.
  player.Frames(1);
  EXPECT_TRUE(canvas.CheckKeyState(Canvas::KEY_4));
  Send(TouchEvent::TYPE_LOST, skip);
  player.Frames(1);
  EXPECT_FALSE(canvas.CheckKeyState(Canvas::KEY_4));
}

TEST_F(GamePadTest, ThePadSwitchesChangeTheModeAndKeepItInTheSystemSave) {
  pad.AddTouch(*g, 40, 55, GamePad::ID_PAD_ON);
  Send(TouchEvent::TYPE_CLICK, Last());
  EXPECT_EQ(pad.GetMode(), GamePad::MODE_FULL);
  EXPECT_EQ(S::Int(SYSSAVEI_PADMODE), GamePad::MODE_FULL);
  // The mode is full by now, so the plain mode below can only come from this second click.
  pad.AddTouch(*g, 40, 55, GamePad::ID_PAD_OFF);
  Send(TouchEvent::TYPE_CLICK, Last());
  EXPECT_EQ(pad.GetMode(), GamePad::MODE_PLAIN);
  EXPECT_EQ(S::Int(SYSSAVEI_PADMODE), GamePad::MODE_PLAIN);
}

}  // namespace
}  // namespace merrow
