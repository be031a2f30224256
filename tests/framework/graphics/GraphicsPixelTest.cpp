/*
 * Draws small pictures and compares the pixels that come out, written as rows of letters or as
 * colours with a tolerance. The parameterised tests go through Paint, which clears the frame,
 * optionally opens a batch, runs the drawing function and ends the bracket before pixels are read,
 * so both paths face the same expectations. The tests under GraphicsOrderTest open brackets or
 * offscreen targets themselves, because they are about what ends up in front.
 */
#include <functional>

#include "framework/graphics/ImageAtlasManager.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/Offscreen.h"
#include "support/GpuFixture.h"

namespace velmo {
namespace {

using G = Graphics;

// Every picture must come out the same drawn at once and drawn in a batch.
class GraphicsPixelTest : public GpuFixture, public testing::WithParamInterface<bool> {
 protected:
  // The drawing function sets its modes after NewFrame and draws before EndGLRender, which flushes
  // a batch. EndGLRender is called on the immediate path too, where Paint has opened no bracket.
  void Paint(const std::function<void()>& draw, int background = G::BLACK) {
    NewFrame(background);
    if (GetParam()) g->BeginGLRender(true);
    draw();
    g->EndGLRender();
  }
};

// The generator turns the flag into a readable test name, so a failure tells which path broke.
INSTANTIATE_TEST_SUITE_P(, GraphicsPixelTest, testing::Bool(),
                         [](const auto& path) { return path.param ? "Batched" : "Immediate"; });

TEST_P(GraphicsPixelTest, RenderAndBlendModesCompositeAlikeForFiguresAndImages) {
  // Source and ground are scaled by src / 255 and dst / 255. Faded gives red 128 + 50 = 178 (B2)
  // and 50 (32) elsewhere; subtracting 20 from a ground dimmed to 50 gives 30 (1E). The tint of
  // alpha 80 leaves 7F of red and adds 80 of blue. Lit halves red twice, by the colour's 80 and by
  // its alpha, down to 40.
  struct Case {
    const char* name;
    int op, src, dst, blend;
    uint32_t blendColor;
    int expected;
  };
  // Red over (100, 100, 100).
  const Case cases[] = {
      {"plain", G::OP_REPL, 255, 0, G::BLEND_NONE, 0, 0xFF0000},
      {"darkened", G::OP_REPL, 100, 0, G::BLEND_NONE, 0, 0x640000},
      {"faded", G::OP_ADD, 128, 128, G::BLEND_NONE, 0, 0xB23232},
      {"added", G::OP_ADD, 100, 255, G::BLEND_NONE, 0, 0xC86464},
      {"added to a dimmed ground", G::OP_ADD, 100, 51, G::BLEND_NONE, 0, 0x781414},
      {"subtracted", G::OP_SUB, 60, 255, G::BLEND_NONE, 0, 0x286464},
      {"subtracted in one pass", G::OP_SUB, 60, 195, G::BLEND_NONE, 0, 0x286464},
      {"subtracted from a dimmed ground", G::OP_SUB, 20, 128, G::BLEND_NONE, 0, 0x1E3232},
      {"tinted", G::OP_REPL, 255, 0, G::BLEND_COLOR, 0x800000FF, 0x7F0080},
      {"lit", G::OP_REPL, 255, 0, G::BLEND_LIGHT, 0x8080FFFF, 0x400000},
  };
  const Ref<Image> red = MakeImage({"R"});
  for (const Case& c : cases) {
    Paint(
        [&] {
          // Both modes are set in every case, so no case depends on what the previous one left.
          g->SetRenderMode(c.op, c.src, c.dst);
          g->SetBlendMode(c.blend, static_cast<int>(c.blendColor));
          g->FillRect(0, 0, 1, 1, G::RED);
          g->DrawImage(red, 2, 0);
          // A second draw of the same image catches state that the first one leaves behind.
          g->DrawImage(red, 4, 0);
        },
        0x646464);
    for (const int x : {0, 2, 4}) EXPECT_TRUE(PixelIsNear(x, 0, c.expected)) << c.name;
  }
}

TEST_P(GraphicsPixelTest, ClearTranslucentAndGrayPixels) {
  const Ref<Image> image = MakeImage({".rG"});
  Paint(
      [&] {
        g->DrawImage(image, 0, 0);
        g->SetBlendMode(G::BLEND_GRAYSCALE, 0);
        // Takes only the green pixel. Its gray is the plain mean of the channels, 255 / 3 = 85 or
        // 55 in hex, not a weighted brightness.
        g->DrawImage(image, 0, 2, 2, 0, 1, 1);
      },
      G::BLUE);
  EXPECT_TRUE(PixelIsNear(0, 0, 0x0000FF));
  EXPECT_TRUE(PixelIsNear(1, 0, 0x80007F));
  EXPECT_TRUE(PixelIsNear(2, 0, 0x00FF00));
  EXPECT_TRUE(PixelIsNear(0, 2, 0x555555));
}

TEST_P(GraphicsPixelTest, Flips) {
  const Ref<Image> image = MakeImage({"RG", "BW"});
  // Both quarter turns are expected to give the same picture, in which the right column G, W
  // becomes the top row.
  const std::pair<int, Rows> cases[] = {{G::FLIP_NONE, {"RG", "BW"}},        {G::FLIP_HORIZONTAL, {"GR", "WB"}},
                                        {G::FLIP_VERTICAL, {"BW", "RG"}},    {G::FLIP_ROTATE, {"WB", "GR"}},
                                        {G::FLIP_ROTATE_LEFT, {"GW", "RB"}}, {G::FLIP_ROTATE_RIGHT, {"GW", "RB"}}};
  for (const auto& flip : cases) {
    Paint([&] {
      g->SetFlipMode(flip.first);
      g->DrawImage(image, 5, 7);
    });
    // A flipped image still fills the box whose top left corner is the draw position.
    EXPECT_EQ(Picture(5, 7, 2, 2), flip.second) << flip.first;
  }
}

TEST_P(GraphicsPixelTest, AtlasRegionsScaleWithoutBleeding) {
  const Ref<Image> left = MakeImage({"RG"});
  const Ref<Image> right = MakeImage({"BW"});
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  // The atlas manager is a singleton, so the guard empties it even when the assertion below leaves
  // the test early.
  const ScopeGuard dispose([&] { atlases.Dispose(); });
  left->SetImageAtlasId(0);
  right->SetImageAtlasId(0);
  ASSERT_TRUE(right->IsInAtlas());
  Paint([&] {
    // At 200 percent the origin of 1 lands on device pixel 2, so BW fills pixels 2 to 5 and the
    // single G fills 6 and 7. Blending with a neighbour in the atlas would spoil the letters at
    // these edges.
    g->Scale(200);
    g->SetOrigin(1, 0);
    g->DrawImage(right, 0, 0);
    g->DrawImage(left, 2, 0, 1, 0, 1, 1);
  });
  EXPECT_EQ(Picture(0, 0, 9, 3), (Rows{"..BBWWGG.", "..BBWWGG.", "........."}));
}

TEST_P(GraphicsPixelTest, NestedClipsCutFiguresAndImages) {
  const Ref<Image> green = MakeImage({"G"});
  Paint([&] {
    g->SetClip(1, 0, 4, 3);
    g->FillRect(0, 0, 9, 9, G::RED);
    // Intersects with the clip in force, leaving columns 3 and 4 of rows 1 and 2 for the green
    // image.
    g->ClipRect(3, 1, 9, 9, true);
    g->DrawScaledImage(green, 0, 0, 9, 9, 0, 0, 1, 1);
    g->PopClip();
    // The first clip is back after PopClip, so only column 1 of row 2 turns blue.
    g->FillRect(0, 2, 2, 9, G::BLUE);
    // This rectangle does not meet the current clip. The empty result must hide everything that
    // follows and must not count as having no clip.
    g->ClipRect(20, 20, 5, 5);
    g->FillRect(0, 0, 99, 99, G::WHITE);
  });
  EXPECT_EQ(Picture(0, 0, 6, 4), (Rows{".RRRR.", ".RRGG.", ".BRGG.", "......"}));
}

TEST_P(GraphicsPixelTest, FigureClipShowsItsShapeLessItsHoles) {
  const Ref<Image> hole = MakeImage({"W.W"});
  for (const bool fromEmpty : {true, false}) {
    // The same 4 x 2 shape is made in two ways: filled into an empty mask, or taken from a full
    // mask under an ordinary clip. The image then cuts holes at columns 1 and 3, while its clear
    // middle pixel cuts nothing. The blue pixel lies outside the shape and shows that clearing
    // lifts both clips.
    Paint([&] {
      if (!fromEmpty) g->SetClip(0, 0, 4, 2);
      g->SetFigureClipBegin(fromEmpty);
      if (fromEmpty) g->FillRect(0, 0, 4, 2);
      g->SetFigureClipMode(false);
      g->DrawImage(hole, 1, 0);
      g->SetFigureClipEnd();
      g->FillRect(0, 0, 9, 9, G::RED);
      g->ClearFigureClip();
      g->ClearClip();
      g->FillRect(4, 2, 1, 1, G::BLUE);
    });
    EXPECT_EQ(Picture(0, 0, 5, 3), (Rows{"R.R..", "RRRR.", "....B"})) << fromEmpty;
  }
}

TEST_P(GraphicsPixelTest, ImageClipFollowsAMirroredSource) {
  const Ref<Image> image = MakeImage({"RGBW"});
  Paint([&] {
    // NaN leaves the vertical sides open. The clip applies to the target and not to the source:
    // column 0 is hidden in both rows, which loses R in the plain image and W in the mirrored one.
    g->SetImageClip(1, kNaN, 9, kNaN);
    g->DrawImage(image, 0, 0);
    g->SetFlipMode(G::FLIP_HORIZONTAL);
    g->DrawImage(image, 0, 1);
  });
  EXPECT_EQ(Picture(0, 0, 5, 2), (Rows{".GBW.", ".BGR."}));
}

TEST_P(GraphicsPixelTest, OutlinesAndLinesCoverTheirEndPixels) {
  Paint([&] {
    // A width of 3 and a height of 2 cover 4 x 3 pixels, since the far edges are drawn too. The
    // lines run backwards and must still cover both end pixels.
    g->DrawRect(0, 0, 3, 2, G::RED);
    g->DrawLine(6, 0, 5, 0, 1, G::LIME);
    g->DrawLine(8, 2, 8, 0, 1, G::BLUE);
  });
  EXPECT_EQ(Picture(0, 0, 10, 4), (Rows{"RRRR.GG.B.", "R..R....B.", "RRRR....B.", ".........."}));
}

TEST_P(GraphicsPixelTest, ArcsTurnCounterClockwise) {
  const Ref<Image> image = MakeImage(Rows(20, std::string(10, 'B') + std::string(10, 'G')));
  // One pixel of each quadrant, counter-clockwise from the top right.
  const auto quadrants = [] {
    // The samples lie about 6.4 pixels from the centre, well inside the radius of 10.
    return Picture(14, 5, 1, 1)[0] + Picture(5, 5, 1, 1)[0] + Picture(5, 14, 1, 1)[0] + Picture(14, 14, 1, 1)[0];
  };
  // The last two angles are start and sweep. A start of 90 with a sweep of 180 covers the two left
  // quadrants, a sweep of -270 runs clockwise and leaves out the top right, and a sweep of 0.05
  // draws nothing at the samples.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"R...", [&] { g->FillArc(0, 0, 20, 20, 0, 90, G::RED); }},
      {"...R", [&] { g->FillArc(0, 0, 20, 20, 0, -90, G::RED); }},
      {".RR.", [&] { g->SetColor(G::RED), g->DrawArc(0, 0, 20, 20, 90, 180, 6); }},
      {"G...", [&] { g->DrawImageArc(image, 0, 0, 0, 90); }},
      {".BBG", [&] { g->DrawImageArc(image, 0, 0, 0, -270); }},
      {"GBBG", [&] { g->DrawImageArc(image, 0, 0, 30, 360); }},
      {"....", [&] { g->DrawImageArc(image, 0, 0, 0, 0.05f); }},
  };
  for (const auto& [expected, draw] : cases) {
    Paint(draw);
    EXPECT_EQ(quadrants(), expected);
  }
}

TEST_P(GraphicsPixelTest, PolygonsShadeAndRepeat) {
  const Ref<Image> tile = MakeImage({"RG"});
  Paint([&] {
    g->DrawImageRepeat(tile, 50, 50, 1, 0, 5, 1);
    // Three floats a vertex. The tip is at 0.5 and the far side at 100.5, so the centre of pixel
    // 50 is halfway and mixes red and blue evenly.
    float beam[] = {0.5f, 10, 0, 100.5f, 0, 0, 100.5f, 20, 0};
    g->DrawPolygons(nullptr, beam, {}, std::array{G::RED, G::BLUE, G::BLUE}, std::array{0, 1, 2});
  });
  EXPECT_EQ(Picture(0, 0, 6, 1), Rows{"GRGRG."});
  EXPECT_TRUE(PixelIsNear(50, 10, 0x800080));
}

TEST_P(GraphicsPixelTest, PiecedImagesDrawAndFlipAsOne) {
  // One block of 4 x 1: a gap, then the picture's second pixel, then its first.
  const Ref<Image> image = MakeImage({"RG"});
  List<uint8_t> table{4, 1, 1, 1, 2};
  // Signed values are stored as two bytes, high byte first, so -1 becomes 255, 255.
  for (const int value : {-1, 1, 0, 1, 0, 1, 1, -1, 2, 0, 0, 0, 1, 1}) {
    table.Add(static_cast<uint8_t>(value >> 8));
    table.Add(static_cast<uint8_t>(value));
  }
  image->LoadOptimize(table.ToArray(), nullptr);
  Paint([&] {
    g->DrawImage(image, 1, 0);
    // The source rectangle counts in the assembled picture .GR. and not in the stored one, so
    // column 2 is R.
    g->DrawImage(image, 1, 1, 2, 0, 2, 1);
    // Mirroring must swap the places of the pieces as well as their contents, turning .GR. into
    // .RG.
    g->SetFlipMode(G::FLIP_HORIZONTAL);
    g->DrawImage(image, 1, 2);
  });
  EXPECT_EQ(Picture(1, 0, 4, 3), (Rows{".GR.", "R...", ".RG."}));
}

using GraphicsOrderTest = GpuFixture;

TEST_F(GraphicsOrderTest, DepthThenLayerDecideWhatIsInFront) {
  const Ref<Image> cutOut = MakeImage({"G.GG"});
  g->BeginGLRender();
  g->SetDepth(100);
  g->DrawImage(cutOut, 0, 0);
  // The red fill comes later but has the smaller depth, so it shows only through the hole of the
  // image and past its end. The blue fill has the smallest depth and still wins, because its layer
  // is higher.
  g->SetDepth(50);
  g->FillRect(0, 0, 5, 1, G::RED);
  g->GetMeshManager().SetDepthLayer(1);
  g->SetDepth(0);
  g->FillRect(3, 0, 1, 1, G::BLUE);
  g->EndGLRender();
  EXPECT_EQ(Picture(0, 0, 5, 1), Rows{"GRGBR"});

  // The next bracket starts with a clean depth buffer.
  g->BeginGLRender();
  g->FillRect(0, 0, 4, 1, G::WHITE);
  g->EndGLRender();
  EXPECT_EQ(Picture(0, 0, 5, 1), Rows{"WWWWR"});
}

TEST_F(GraphicsOrderTest, AnOffscreenClipsEachDrawToTheClipItWasMadeUnder) {
  const Ref<Image> image = MakeImage({"KKKKK", "KKKKK"});
  Offscreen::Render(*image, [](Graphics& target, Offscreen&) {
    target.SetClipEnable(true);
    target.SetClip(1, 0, 2, 2);
    target.FillRect(0, 0, 9, 9, G::RED);
    // Replaces the first clip, so blue reaches column 3. Red must keep the clip it was drawn
    // under, although that has changed by the time the target is finished.
    target.SetClip(2, 1, 2, 1);
    target.FillRect(0, 0, 9, 9, G::BLUE);
    return true;
  });
  g->DrawImage(image, 0, 0);
  EXPECT_EQ(Picture(0, 0, 5, 2), (Rows{".RR..", ".RBB."}));
}

TEST_F(GraphicsOrderTest, AQueueChangeStartsAnotherBatchOfTheSameTexture) {
  const Ref<Image> image = MakeImage({"RG"});
  g->BeginGLRender();
  g->SetRenderMode(G::OP_ADD, 254);
  // The higher queue is drawn last although it is called first. At 254 of 255 the later colour
  // almost hides the other, so one batch in call order would end up green.
  g->SetRenderQueue(1);
  g->DrawImage(image, 0, 0, 0, 0, 1, 1);
  g->SetRenderQueue(0);
  g->DrawImage(image, 0, 0, 1, 0, 1, 1);
  g->EndGLRender();
  EXPECT_TRUE(PixelIsNear(0, 0, 0xFF0000));
}

TEST_F(GraphicsOrderTest, ALineGraphFillsTheOutsideOfItsBends) {
  for (const bool joined : {false, true}) {
    NewFrame();
    if (joined) g->BeginLineGraph();
    g->DrawLine(0, 10, 20, 10, 8, G::RED);
    g->DrawLine(20, 10, 20, 30, 8, G::RED);
    g->EndLineGraph();
    // The pixel lies right of the first line's end and above the start of the second, in the
    // corner that neither covers. Only the joint fills it.
    EXPECT_EQ(Picture(20, 8, 1, 1), Rows{joined ? "R" : "."});
  }
}

}  // namespace
}  // namespace velmo
