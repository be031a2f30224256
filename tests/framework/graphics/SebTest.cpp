/*
 * Sheets are built in memory, either by MakeSheet from lists of keys or from hex, and read back
 * through Seb. The plain tests check what the reader computes from the keys, with nothing drawn.
 * The tests on SebDrawTest pack a small picture and a sheet together, draw into a fresh frame and
 * compare it letter by letter, one letter for a pixel and a dot where nothing was painted.
 * Pictures are a few pixels wide, so that an error of one pixel changes the expected rows.
 */
#include <gmock/gmock.h>

#include "framework/graphics/ResourceManager.h"
#include "support/GpuFixture.h"
#include "support/HexBytes.h"
#include "support/PackBuilder.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using Wrap = Seb::WrapModes;

// Added to a frame number, it asks for that frame mirrored: kMirrored + 2 is frame 2 flipped.
constexpr int kMirrored = Seb::kFlipCode;

// One layer with keys at frames 2 and 6 of 8, so the sheet has frames before, between and after
// its keys.
Bytes MovingSheet() {
  return MakeSheet(8,
                   {{{.frame = 2, .x = 10, .y = 0, .w = 5, .h = 4}, {.frame = 6, .x = 300, .y = -7, .w = 9, .h = 9}}});
}

TEST(SebTest, LayerExistsBetweenItsKeysAndMovesEvenly) {
  Seb seb(MovingSheet());
  // An absent sprite tests as false, and reading a value from it throws instead of giving zeros.
  for (const int absent : {-1, 0, 1, 7}) EXPECT_FALSE(seb.GetSprite(absent, 0)) << absent;
  EXPECT_THROW(seb.GetSprite(0, 0).X(), NullReferenceException);
  // Frame 4 is halfway between the keys: x = 10 + (300 - 10) * 2 / 4 = 155, and y = -3.5 is cut
  // towards zero to -3. The size stays that of the earlier key, 5 by 4.
  EXPECT_THAT(seb.GetSprite(4, 0).Values(), ElementsAre(4, 0, 0, 0, 5, 4, 155, -3, 0, 0, 0, 0));
  EXPECT_THAT(seb.GetBoundingRect(6), ElementsAre(300, -7, 9, 9));
  // The rectangle of the whole sheet takes in the origin, hence x = 0 though the leftmost key is
  // at 10. It ends at 300 + 9 = 309 across, and runs from -7 to 4 down, 11 high.
  EXPECT_THAT(seb.GetBoundingRect(), ElementsAre(0, -7, 309, 11));
}

TEST(SebTest, FlipCodeAndSheetMirrorCancelAlsoThroughTheCache) {
  Seb seb(MovingSheet());
  // The answers must not depend on the cache size, so a sprite cached for one direction may not be
  // handed out for the other.
  for (const int cacheSize : {0, 1, 4}) {
    seb.SetCacheSize(cacheSize);
    for (const bool mirrored : {false, true}) {
      seb.Reverse(mirrored, false);
      // Mirrored, x becomes 1 - (10 + 5) = -14. The flip code on a mirrored sheet turns it back to
      // 10.
      EXPECT_EQ(seb.GetSprite(2, 0).X(), mirrored ? -14 : 10);
      EXPECT_EQ(seb.GetSprite(kMirrored + 2, 0).X(), mirrored ? 10 : -14);
      EXPECT_EQ(seb.GetSprite(2, 0).ReverseU(), mirrored);
      EXPECT_EQ(seb.GetBRect(kMirrored + 2).X, mirrored ? 10 : -14);
    }
  }
}

TEST(SebTest, ReadsVersion0AndPixelRectangles) {
  Seb seb(
      FromHex("0001 0002  0001 0000  0000 FFFE 0000 0000 0006 0007 0001 0002 4011 2233"
              "00000006 4A554E4B 0000  0000000E 52454354 0001 0002 0003 0004 0005"));
  const Sprite shape = seb.GetSprite(0, 0);
  EXPECT_EQ(shape.Blend(), Sprite::kBlendAdd);
  // The colour is stored as 40112233, so its alpha comes out as twice the stored value.
  EXPECT_EQ(shape.Color(), static_cast<int>(0x80112233));
  // A pixel rectangle mirrors to -(x + width), here -(2 + 4) = -6, without the one that a sprite's
  // x gains.
  EXPECT_EQ(seb.GetPixelRect(kMirrored), Rect(-6, 3, 4, 5));
  EXPECT_EQ(seb.GetPixelRect(), Rect(0, 0, 6, 8));
}

TEST(SebTest, DamagedSheetIsRefused) {
  // Frame 3 lies between the keys, so the damaged data is also used for working out a position,
  // not just parsed.
  ExpectSurvivesDamage(MovingSheet(), [](const Bytes& data) { Seb(data).GetSprites(3); });
  EXPECT_THROW(Seb(FromHex("FE 0000 0000")), FormatException);
  // The length field claims 7FFFFFFF bytes, where the valid sheet above has E for the 14 bytes
  // that follow it. It must end in the reader's own exception.
  EXPECT_THROW(Seb(FromHex("FF 0000 0000 7FFFFFFF 52454354")), FormatException);
}

// A TEXID_HIDERECT key draws nothing but ends one run of layers and gives the depth and position
// of the next. The marker, layer 1, and the empty layer 2 belong to no run, so the second run
// starts at layer 3.
TEST(SebTest, MarkersSplitAFrameIntoDepthRuns) {
  const SheetKey picture{.w = 4, .h = 4};
  const SheetKey point{.tex = Seb::TEXID_HIDERECT, .x = 10, .y = 20, .w = 6, .h = 3};
  Seb seb(MakeSheet(1, {{picture}, {point}, {}, {picture}, {picture}}));
  const auto runs = [&](int scale) {
    std::vector<std::array<int, 5>> summary;
    for (const DepthInfo& run : *seb.GetDepthInfo(0, scale, 7)) {
      summary.push_back({run.start, run.length, run.depth, run.x, run.y});
    }
    return summary;
  };
  // The first run has the depth passed in, 7, and the second the marker's height, 3. Both are
  // multiplied by the scale, while positions are not: x = 10 + 6 / 2 = 13, the marker's middle,
  // and y = 22, its last row.
  EXPECT_THAT(runs(1), ElementsAre(ElementsAre(0, 1, 7, 0, 0), ElementsAre(3, 2, 3, 13, 22)));
  EXPECT_THAT(runs(2), ElementsAre(ElementsAre(0, 1, 14, 0, 0), ElementsAre(3, 2, 6, 13, 22)));
  // The sheet has one frame, and asking past it gives a null pointer, not an empty list.
  EXPECT_EQ(seb.GetDepthInfo(1, 1), nullptr);
}

class SebDrawTest : public GpuFixture {
 protected:
  // The pack holds the returned sheet and is disposed by the next call, so a reference from an
  // earlier call must not be used after it.
  Seb& Load(const Rows& picture, int frames, const std::vector<std::vector<SheetKey>>& layers) {
    pack_->Dispose();
    pack_->Load(PackBuilder()
                    .AddText(u"img.inf", "p.png")
                    .AddText(u"seb.inf", "s.seb")
                    .Add(u"p.png", MakeImage(picture)->GetImage()->EncodeToPNG())
                    .Add(u"s.seb", MakeSheet(frames, layers))
                    .Build());
    return *pack_->seb[0];
  }

  // Starts a new frame before drawing, so pictures compared one after another don't show through
  // each other.
  template <class Draw>
  Rows Drawn(int width, int height, Draw draw) {
    NewFrame();
    draw();
    return Picture(0, 0, width, height);
  }

  Ref<ResourceManager> pack_ = New<ResourceManager>();
};

TEST_F(SebDrawTest, DrawsAFrameItsMirrorAndItsAnchors) {
  const SheetKey bar{.tex = Seb::TEXID_FRECT, .y = 1, .w = 2, .h = 1, .color = Graphics::YELLOW};
  SheetKey laterBar = bar;
  laterBar.frame = 1;
  Seb& seb = Load({"RGBW"}, 2, {{{.w = 2, .h = 1}, {.frame = 1, .x = 1, .w = 2, .h = 1, .u = 2}}, {bar, laterBar}});

  // Frame 3 of a sheet of two wraps to frame 1, whose picture lies at 3 + 1 = 4.
  EXPECT_EQ(Drawn(6, 2, [&] { seb.Draw(*g, 3, 0, 3); }), (Rows{"....BW", "...YY."}));
  // Mirroring is about the drawing position: the picture starts at 3 - (1 + 2) = 0 and the bar at
  // 3 - (0 + 2) = 1.
  EXPECT_EQ(Drawn(6, 2, [&] { seb.Draw(*g, 3, 0, kMirrored + 3); }), (Rows{"WB....", ".YY..."}));
  // Here the flip code has no effect: the pack draws frame 1 unmirrored.
  EXPECT_EQ(Drawn(6, 2, [&] { pack_->DrawSeb(*g, 3, 0, 0, kMirrored + 1); }), (Rows{"....BW", "...YY."}));
  const int corner = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM;
  // Picture and bar together are 3 wide and 2 high, so with the right bottom corner at 3, 2 the
  // frame's origin falls on 0, 0.
  EXPECT_EQ(Drawn(4, 2, [&] { pack_->DrawSebAnchor(*g, 3, 2, 0, 1, corner); }), (Rows{".BW.", "YY.."}));

  // A custom image replaces picture 0 for a sheet that is already loaded.
  pack_->CustomImages.Set(0, MakeImage({"GG"}));
  EXPECT_EQ(Drawn(2, 1, [&] { seb.Draw(*g, 0, 0); }), Rows{"GG"});
}

TEST_F(SebDrawTest, BlendedLayerCombinesWithTheRenderMode) {
  Seb& seb = Load({"W"}, 1, {{{.w = 1, .h = 1, .blend = Seb::kBlendAlpha, .color = static_cast<int>(0x80FFFFFF)}}});
  g->SetRenderMode(Graphics::OP_REPL, 128, 0);
  seb.Draw(*g, 0, 0);
  // The layer's alpha and the render mode's ratio multiply: 255 * 128 / 255 * 128 / 255 is about
  // 64, or 0x40.
  EXPECT_TRUE(PixelIsNear(0, 0, 0x404040));
  // The layer's own blending must leave the caller's render mode as it was.
  EXPECT_EQ(g->GetRenderModeSrcRatio(), 128);
}

TEST_F(SebDrawTest, WrapModesCoverAnArea) {
  Seb& seb = Load({"RG", "BW"}, 2, {{{.w = 2, .h = 2}, {.frame = 1}}});
  const auto cover = [&](float width, float height, Wrap wrap) {
    return Drawn(5, 3, [&] { seb.DrawRect(*g, 0, 0, width, height, 0, wrap, wrap); });
  };
  EXPECT_EQ(cover(5, 3, Wrap::Repeat), (Rows{"RGRGR", "BWBWB", "RGRGR"}));
  EXPECT_EQ(cover(4, 3, Wrap::Clamp), (Rows{"RGGG.", "BWWW.", "BWWW."}));
  EXPECT_EQ(cover(4, 1, Wrap::Magnify), (Rows{"RRGG.", ".....", "....."}));
  // For Ratio the size is in percent: 200 and 100 make the 2 by 2 picture 4 wide and 2 high.
  EXPECT_EQ(cover(200, 100, Wrap::Ratio), (Rows{"RRGG.", "BBWW.", "....."}));
  // 150 and 50 percent give an area of 3 by 1, which is filled by repeating the picture, not by
  // stretching it.
  EXPECT_EQ(Drawn(4, 1, [&] { seb.DrawRatio(*g, 0, 0, 150, 50, 0); }), Rows{"RGR."});
  // Frame 1 has no size, so a repeat could not advance by it. The call must still return, with
  // nothing drawn.
  EXPECT_EQ(Drawn(2, 1, [&] { seb.DrawRepeat(*g, 0, 0, 2, 1, 1); }), Rows{".."}) << "an empty tile";
}

// A window is nine parts, held either as nine frames of one layer or as nine layers of one frame.
// All four combinations must give the same picture.
TEST_F(SebDrawTest, WindowsStretchInsideOrOutsideTheirSize) {
  const Rows window{"RGGB", "YWWY", "YWWY", "BGGR"};
  for (const bool asLayers : {false, true}) {
    for (const bool outside : {false, true}) {
      std::vector<std::vector<SheetKey>> layers(asLayers ? 9 : 1);
      for (int part = 0; part < 9; ++part) {
        const int column = part % 3;
        const int row = part / 3;
        // Parts of the first column and row at -1 put the border outside the given size: position
        // 1 and size 2 then cover pixels 0 to 3, as position 0 and size 4 do with the border
        // inside.
        const auto position = [&](int cell) { return outside ? -(cell == 0) : asLayers && cell == 1; };
        layers[asLayers ? part : 0].push_back(
            {asLayers ? 0 : part, 0, position(column), position(row), 1, 1, column, row});
      }
      Seb& seb = Load({"RGB", "YWY", "BGR"}, asLayers ? 1 : 9, layers);
      const int at = outside ? 1 : 0;
      const int size = outside ? 2 : 4;
      const auto draw = [&] {
        asLayers ? seb.DrawRectLayer(*g, at, at, size, size, 0, 0) : seb.DrawRect(*g, at, at, size, size, 0);
      };
      EXPECT_EQ(Drawn(4, 4, draw), window) << "layers " << asLayers << ", outside " << outside;
    }
  }
}

TEST_F(SebDrawTest, VerticalBarScalesAcrossAndNeverShrinksBelowItsCaps) {
  Seb& seb = Load({"RGB"}, 3, {{{0, 0, 0, 0, 1, 1, 0}, {1, 0, 0, 0, 1, 1, 1}, {2, 0, 0, 0, 1, 1, 2}}});
  // The caps keep one row each, and the middle is stretched over the remaining 4 - 2 = 2.
  EXPECT_EQ(Drawn(3, 4, [&] { seb.DrawVerticalRect(*g, 0, 0, 2, 4, 0); }), (Rows{"RR.", "GG.", "GG.", "BB."}));
  // A height of 1 is less than the two caps, which are drawn whole and take 2 rows.
  EXPECT_EQ(Drawn(1, 3, [&] { seb.DrawVertical(*g, 0, 0, 1, 0); }), (Rows{"R", "B", "."}));
}

// Greater depth is nearer. The first layer lies at 100 and the one after the marker at 100 + 10 =
// 110, so the blue at 105 covers the first but not the second, although it is drawn last.
TEST_F(SebDrawTest, DepthRunsLetAnotherSpriteStandBetweenLayers) {
  const SheetKey front{.tex = Seb::TEXID_HIDERECT, .h = 10};
  Seb& seb = Load({"RRGG"}, 1, {{{.w = 2, .h = 1}}, {front}, {{.x = 1, .w = 1, .h = 1, .u = 2}}});
  g->BeginGLRender();
  seb.Render(*g, 0, 0, 100.0f, 0);
  g->SetDepth(105);
  g->FillRect(0, 0, 2, 1, Graphics::BLUE);
  g->EndGLRender();
  EXPECT_EQ(Picture(0, 0, 2, 1), Rows{"BG"});
}

TEST_F(SebDrawTest, AutomaticAnimationStepsOnlySheetsThatWereDrawn) {
  Seb& seb = Load({"R"}, 3, {{}});
  Seb::SetAutoAnimation(true);
  for (const bool drawn : {true, true, false}) {
    // Two draws in a frame count as one step, and the last frame, without a draw, as none. That
    // gives 2; a step for each draw would give 4, which wraps to 1.
    for (int twice = 0; drawn && twice < 2; ++twice) seb.Draw(*g, 0, 0);
    Seb::ThisFrameRenderAnimation();
    Seb::ResetThisFrameRender();
  }
  // The setting is static and would otherwise stay on for later tests.
  Seb::SetAutoAnimation(false);
  EXPECT_EQ(seb.GetCurFrame(), 2);
}

}  // namespace
}  // namespace velmo
