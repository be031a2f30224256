/*
 * Draws small quads and meshes on a real Gpu and reads the pixels back, mostly as rows of letters,
 * one for each pixel. Most targets are 4 x 1, so a string such as "BRRB" shows the whole result.
 * The counts of draw calls and clears tell apart two ways of reaching the same picture. Clip, draw
 * area, depth and target are state of the Gpu that outlasts a single draw, so the order of calls
 * within a test matters.
 */
#include <cstdlib>
#include <thread>

#include "support/GpuFixture.h"

namespace velmo {
namespace {

using GpuTest = GpuFixture;

constexpr GpuColor kRed{255, 0, 0, 255};
constexpr GpuColor kBlue{0, 0, 255, 255};
// Two triangles that share the diagonal from corner 0 to corner 2, matching the order in which
// Square lists its corners.
constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};

// The square stands on y = 0 and spans its texture once, from 0 to 1 each way.
std::array<GpuVertex, 4> Square(float x, float size, float z, GpuColor color) {
  return {{{x, 0, z, 0, 0, color},
           {x + size, 0, z, 1, 0, color},
           {x + size, size, z, 1, 1, color},
           {x, size, z, 0, 1, color}}};
}

TEST_F(GpuTest, PendingDrawsKeepThePixelsTheyWereGiven) {
  Gpu& gpu = Gpu::Current();
  auto texture = gpu.CreateTexture(1, 1, std::span(&kRed, 1));
  const GpuDrawState state{{.shading = GpuShading::Texture}, texture.get()};
  gpu.DrawQuad(state, Square(0, 1, 0, kGpuWhite));
  // The first quad may still be waiting to be drawn here. It must come out red, although the
  // texture turns blue before the second quad.
  gpu.UpdateTexture(*texture, {0, 0, 1, 1}, std::span(&kBlue, 1));
  gpu.DrawQuad(state, Square(1, 1, 0, kGpuWhite));
  // The last owner lets go on another thread, before Picture reads the result, so the pending
  // draws cannot count on the caller to keep the texture.
  std::thread([&] { texture = nullptr; }).join();
  EXPECT_EQ(Picture(0, kScreenSize - 1, 3, 1), Rows{"RB."});
}

TEST_F(GpuTest, TargetKeepsColourAndDepthUntilCleared) {
  Gpu& gpu = Gpu::Current();
  const auto target = gpu.CreateTarget(4, 1);
  const GpuDrawState state{{.depthTest = true, .depthWrite = true}};
  const auto mesh = gpu.CreateMesh();
  gpu.UpdateMesh(*mesh, Square(0, 2, 750000, kRed), kQuad);
  {
    const GpuTargetScope scope(target);
    // The mesh covers x 0 to 2 and the matrix moves it by 1, so pixels 1 and 2 turn red.
    gpu.DrawMesh(state, *mesh, Matrix4x4::Translate(1, 0, 0).m);
  }
  NewFrame();
  const GpuTargetScope scope(target);
  // A quarter behind the red at a depth of 750000: the blue must lose there even in a later frame,
  // which needs both the kept depth and the precision to tell the two apart.
  gpu.DrawQuad(state, Square(0, 4, 750000.25f, kBlue));
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{"BRRB"});
  gpu.ClearDepth();
  // Twice the depth range is still drawn, not cut away, once the depth is cleared.
  gpu.DrawQuad(state, Square(0, 2, 2 * kGpuDepthRange, kGpuWhite));
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{"WWRB"});
}

TEST_F(GpuTest, BlitAveragesItsTaps) {
  Gpu& gpu = Gpu::Current();
  const GpuColor pixels[] = {kRed, kRed, kBlue, kBlue};
  const auto target = gpu.CreateTarget(4, 1, false);
  gpu.Blit(*gpu.CreateTexture(4, 1, pixels), target, 1);
  EXPECT_EQ(gpu.Target(), nullptr);
  const GpuTargetScope scope(target);
  EXPECT_TRUE(PixelIsNear(0, 0, 0xFF0000));
  // With taps one pixel to either side, pixel 1 takes red from 0 and blue from 2 and becomes half
  // of each. Pixel 0 finds red on both sides.
  EXPECT_TRUE(PixelIsNear(1, 0, 0x800080));
}

TEST_F(GpuTest, DrawAreaKeepsEveryDrawInsideAndLeavesClearsWhole) {
  Gpu& gpu = Gpu::Current();
  const auto target = gpu.CreateTarget(4, 1);
  const GpuTargetScope scope(target);
  gpu.SetDrawArea(GpuRect{1, 0, 2, 1});
  gpu.DrawQuad({}, Square(0, 4, 0, kRed));
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{".RR."});

  // A clipped pipeline keeps to both.
  gpu.SetClip(GpuClip::Scissor({2, 0, 2, 1}));
  // The area holds pixels 1 and 2, the scissor 2 and 3, so only pixel 2 is left to this draw.
  gpu.DrawQuad({{.clipped = true}}, Square(0, 4, 0, kBlue));
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{".RB."});

  // The area and the scissor are both still set, yet the clear fills all four pixels.
  gpu.ClearColor(kBlue);
  gpu.SetDrawArea(std::nullopt);
  gpu.DrawQuad({}, Square(0, 1, 0, kRed));
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{"RBBB"});
}

TEST_F(GpuTest, APictureInFewerBitsKeepsItsHardAlphaAndColoursWithinFourLevels) {
  Gpu& gpu = Gpu::Current();
  const GpuColor pixels[] = {{100, 37, 250, 255}, {}, {7, 250, 129, 255}, {201, 3, 66, 255}};
  const auto texture = gpu.CreateTexture(4, 1, pixels, GpuTexelFormat::Rgb5A1);
  EXPECT_EQ(texture->Format(), GpuTexelFormat::Rgb5A1);
  // A later write is rounded as the first was.
  gpu.UpdateTexture(*texture, {3, 0, 1, 1}, std::span(&pixels[0], 1));

  gpu.ClearColor(kBlue);
  const GpuDrawState state{{.shading = GpuShading::Texture, .blend = kGpuAlphaBlend}, texture.get()};
  gpu.DrawQuad(state, Square(0, 4, 0, kGpuWhite));
  const std::vector<GpuColor> drawn = gpu.ReadPixels({0, 0, 4, 1});
  // The empty texel lets the blue clear show through, and the last one was overwritten with the
  // first colour.
  const GpuColor wanted[] = {pixels[0], kBlue, pixels[2], pixels[0]};
  for (int x = 0; x < 4; ++x) {
    // Five bits give steps of about 8, so rounding to the nearest misses by 4 at most: 37 lies
    // between 33 and 41 and becomes 33. Cutting the low bits off could miss by more.
    const auto near = [&](uint8_t got, uint8_t want) { return std::abs(got - want) <= 4; };
    EXPECT_TRUE(near(drawn[x].r, wanted[x].r) && near(drawn[x].g, wanted[x].g) && near(drawn[x].b, wanted[x].b))
        << "pixel " << x << " is " << +drawn[x].r << ", " << +drawn[x].g << ", " << +drawn[x].b;
  }
  EXPECT_EQ(drawn[1], kBlue);
  // Targets keep eight bits a channel.
  EXPECT_EQ(gpu.CreateTarget(1, 1)->Format(), GpuTexelFormat::Rgba8);
}

// Covers a target of 4 x 1 and more.
std::array<GpuVertex, 4> Fill(float z, GpuColor color) { return Square(-1, 6, z, color); }

TEST_F(GpuTest, AnOpaqueFillOfTheWholeTargetIsAClearThatKeepsItsDepth) {
  Gpu& gpu = Gpu::Current();
  const auto target = gpu.CreateTarget(4, 1);
  const GpuTargetScope scope(target);
  // Blending is on, but a fill at alpha 255 hides what lies below and can still become a clear.
  const GpuDrawState depth{{.blend = kGpuAlphaBlend, .depthTest = true, .depthWrite = true}};
  gpu.DrawQuad(depth, Fill(1000, kBlue));
  EXPECT_EQ(gpu.Stats().clears, 1);
  EXPECT_EQ(gpu.Stats().drawCalls, 0);
  // Nearer draws pass as over a clear depth, and one behind the fill is hidden by it.
  gpu.DrawQuad(depth, Square(0, 1, 500, kRed));
  gpu.DrawQuad(depth, Square(1, 1, 2000, kRed));
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{"RBBB"});
  // The fill's depth lies only where nothing nearer was drawn.
  gpu.DrawQuad(depth, Square(0, 4, 750, kGpuWhite));
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{"RWWW"});
  // The three squares are counted; the fill never became a draw.
  EXPECT_EQ(gpu.Stats().drawCalls, 3);

  // It outlasts a change of target, and a depth clear takes it away.
  gpu.ClearDepth();
  gpu.DrawQuad(depth, Fill(1000, kBlue));
  { const GpuTargetScope window(nullptr); }
  // Hidden behind the fill at 1000, although the target was left and entered again in between.
  // Were the depth lost, pixel 0 would end up red.
  gpu.DrawQuad(depth, Square(0, 1, 2000, kRed));
  gpu.ClearDepth();
  // And a mesh, whose depths the device does not look at, draws behind it too.
  gpu.DrawQuad(depth, Fill(1000, kBlue));
  const auto mesh = gpu.CreateMesh();
  gpu.UpdateMesh(*mesh, Square(2, 1, 2000, kRed), kQuad);
  gpu.DrawMesh(depth, *mesh, kGpuIdentity);
  // The depth is cleared before the next fill, since a depth-tested fill over written depth has to
  // be drawn as a quad.
  gpu.ClearDepth();
  gpu.DrawQuad(depth, Fill(1000, kBlue));
  gpu.ClearDepth();
  gpu.DrawQuad(depth, Square(1, 1, 2000, kRed));
  // The one red pixel is the square drawn after the last depth clear. Those at 0 and 2, just as
  // far away, stayed behind their fills.
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{"BRBB"});
}

TEST_F(GpuTest, OnlyAnOpaqueQuadOfOneColourOverTheWholeTargetIsDrawnAsAClear) {
  Gpu& gpu = Gpu::Current();
  const GpuColor translucent{255, 0, 0, 128};
  std::array<GpuVertex, 4> twoColours = Fill(0, kRed);
  twoColours[2].color = kBlue;
  std::array<GpuVertex, 4> sloped = Fill(0, kRed);
  sloped[2].z = 10;
  const GpuDrawState plain{};
  // Each case breaks one condition for the shortcut. The expected result is a single draw call, so
  // a case that slipped through as a clear would count 0.
  const struct {
    const char* what;
    GpuDrawState state;
    std::array<GpuVertex, 4> corners;
    bool dirtyDepth;
  } cases[] = {
      {"translucent", plain, Fill(0, translucent), false},
      {"two colours", plain, twoColours, false},
      {"short of the target", plain, Square(0, 3, 0, kRed), false},
      {"textured", {{.shading = GpuShading::TextureColor}}, Fill(0, kRed), false},
      {"kept only where not solid", {{.alphaTest = GpuAlphaTest::NotSolid}}, Fill(0, kRed), false},
      {"clipped short of the target", {{.clipped = true}}, Fill(0, kRed), false},
      {"writing the stencil", {{.stencilWrite = GpuStencilWrite::One}}, Fill(0, kRed), false},
      {"over written depth", {{.depthTest = true}}, Fill(0, kRed), true},
      {"writing a sloped depth", {{.depthWrite = true}}, sloped, false},
  };
  for (const auto& c : cases) {
    const auto target = gpu.CreateTarget(4, 1);
    const GpuTargetScope scope(target);
    // Set for all the cases, but it cuts only the one whose state is clipped.
    gpu.SetClip(GpuClip::Scissor({0, 0, 3, 1}));
    if (c.dirtyDepth) gpu.DrawQuad({{.depthWrite = true}}, Square(0, 1, 0, kBlue));
    // Leaves the draw that dirties the depth out of the count.
    gpu.ResetStats();
    gpu.DrawQuad(c.state, c.corners);
    EXPECT_EQ(gpu.Stats().drawCalls, 1) << c.what;
  }
  // The same quad, opaque and covering, is one, also clipped to a scissor that holds the target.
  const auto target = gpu.CreateTarget(4, 1);
  const GpuTargetScope scope(target);
  // Covers x from -2 up to 6, so it cuts nothing from a target 4 wide.
  gpu.SetClip(GpuClip::Scissor({-2, 0, 8, 3}));
  gpu.ResetStats();
  gpu.DrawQuad({{.clipped = true}}, Fill(0, kRed));
  EXPECT_EQ(gpu.Stats().drawCalls, 0);
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{"RRRR"});
}

// A palette of more than a row, so that an index takes two bytes, with a clear colour and one at alpha 94.
std::vector<GpuColor> PaletteOf(int colors) {
  std::vector<GpuColor> palette;
  for (int i = 0; i < colors; ++i) {
    // Red and blue wrap at 256, so entries 43 and 299 share both, as 43 and 45. Green tells them
    // apart, 241 against 156, which shows an index that lost its high byte.
    palette.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i / 3), static_cast<uint8_t>(i * 7), 255});
  }
  palette[1] = {};
  // Entry 1 and the last one are changed, so a palette needs at least two colours.
  palette[colors - 1].a = 94;
  return palette;
}

TEST_F(GpuTest, AnIndexedPictureDrawsItsPalettesColoursAtTheNearestTexel) {
  Gpu& gpu = Gpu::Current();
  const std::vector<GpuColor> palette = PaletteOf(300);
  const auto texture = gpu.CreateIndexedTexture(5, 1, palette);
  EXPECT_EQ(texture->IndexBytes(), 2);
  // 5, the clear 1, the translucent 299, 256 on the second row, 255 at the end of the first; low bytes first.
  const uint8_t indices[] = {5, 0, 1, 0, 43, 1, 0, 1, 255, 0};
  gpu.UpdateIndices(*texture, {0, 0, 5, 1}, indices);
  // Indices must not be averaged: halfway between two of them lies an unrelated colour. The exact
  // colours below hold although linear filtering is asked for.
  texture->SetFilter(GpuFilter::Linear);

  const auto target = gpu.CreateTarget(5, 1, false);
  const GpuTargetScope scope(target);
  gpu.DrawQuad({{.shading = GpuShading::Texture}, texture.get()}, Square(0, 5, 0, kGpuWhite));
  const std::vector<GpuColor> wanted = {palette[5], palette[1], palette[299], palette[256], palette[255]};
  EXPECT_EQ(gpu.ReadPixels({0, 0, 5, 1}), wanted);

  // The alpha test and the vertex colour apply to the palette's colour, and a part is written again.
  const uint8_t two[] = {7, 0};
  gpu.UpdateIndices(*texture, {4, 0, 1, 1}, two);
  // Pixels that the alpha test drops keep this empty colour, which is what entries 1 and 299 are
  // expected to leave.
  gpu.ClearColor({});
  gpu.DrawQuad({{.shading = GpuShading::TextureColor, .alphaTest = GpuAlphaTest::Solid}, texture.get()},
               Square(0, 5, 0, {255, 0, 255, 255}));
  const std::vector<GpuColor> kept = gpu.ReadPixels({0, 0, 5, 1});
  // Entry 5 is (5, 254, 35), and the vertex colour takes out its green.
  EXPECT_EQ(kept[0], (GpuColor{5, 0, 35, 255}));
  EXPECT_EQ(kept[1], GpuColor{});
  EXPECT_EQ(kept[2], GpuColor{});
  EXPECT_EQ(kept[4], (GpuColor{7, 0, 49, 255}));
}

TEST_F(GpuTest, AnIndexedPictureDrawsItsPalettesColoursWhole) {
  Gpu& gpu = Gpu::Current();
  // Colours that five bits a channel would round, one of them translucent.
  const GpuColor colors[] = {{100, 37, 250, 255}, {}, {7, 250, 129, 94}, {201, 3, 66, 255}};
  const auto drawn = [&](const std::shared_ptr<GpuTexture>& texture) {
    const auto target = gpu.CreateTarget(4, 1, false);
    const GpuTargetScope scope(target);
    gpu.DrawQuad({{.shading = GpuShading::Texture}, texture.get()}, Square(0, 4, 0, kGpuWhite));
    return gpu.ReadPixels({0, 0, 4, 1});
  };
  const auto indexed = gpu.CreateIndexedTexture(4, 1, colors);
  EXPECT_EQ(indexed->IndexBytes(), 1);
  EXPECT_EQ(indexed->Format(), GpuTexelFormat::Rgba8);
  const uint8_t indices[] = {0, 1, 2, 3};
  gpu.UpdateIndices(*indexed, {0, 0, 4, 1}, indices);
  // The plain texture of the same colours is the measure here, so both must come through the same
  // draw unrounded.
  EXPECT_EQ(drawn(indexed), drawn(gpu.CreateTexture(4, 1, colors)));
}

TEST_F(GpuTest, AnIndexedPictureRefusesWhatItsPaletteDoesNotHold) {
  Gpu& gpu = Gpu::Current();
  const std::vector<GpuColor> palette = PaletteOf(300);
  EXPECT_THROW(gpu.CreateIndexedTexture(2, 2, {}), std::invalid_argument);
  EXPECT_THROW(gpu.CreateIndexedTexture(2, 2, std::vector<GpuColor>(kGpuMostPaletteColors + 1)), std::invalid_argument);
  EXPECT_THROW(gpu.CreateIndexedTexture(0, 2, palette), std::invalid_argument);

  // Three colours make 2 the last valid index, so the 3 in the bytes below is one too far.
  const auto small = gpu.CreateIndexedTexture(2, 1, std::span(palette).first(3));
  const uint8_t beyond[] = {2, 3};
  EXPECT_THROW(gpu.UpdateIndices(*small, {0, 0, 2, 1}, beyond), std::out_of_range);
  EXPECT_THROW(gpu.UpdateIndices(*small, {1, 0, 2, 1}, beyond), std::out_of_range);
  EXPECT_THROW(gpu.UpdateIndices(*small, {0, 0, 2, 2}, beyond), std::out_of_range);
  // Colours cannot be written to an indexed texture, nor indices to a plain one.
  EXPECT_THROW(gpu.UpdateTexture(*small, {0, 0, 1, 1}, palette), std::invalid_argument);
  EXPECT_THROW(gpu.UpdateIndices(*gpu.CreateTexture(2, 1), {0, 0, 2, 1}, beyond), std::invalid_argument);

  const auto large = gpu.CreateIndexedTexture(1, 1, palette);
  // The low byte comes first: 44 + 1 * 256 = 300, one past the last entry, 299.
  const uint8_t high[] = {44, 1};  // 300
  EXPECT_THROW(gpu.UpdateIndices(*large, {0, 0, 1, 1}, high), std::out_of_range);
  // Half an index is too few.
  EXPECT_THROW(gpu.UpdateIndices(*large, {0, 0, 1, 1}, std::span(high).first(1)), std::out_of_range);
}

TEST_F(GpuTest, RefusesWhatWouldReachOutsideABuffer) {
  Gpu& gpu = Gpu::Current();
  const auto texture = gpu.CreateTexture(2, 2);
  const GpuColor one[] = {kRed};
  EXPECT_THROW(gpu.CreateTexture(0, 4), std::invalid_argument);
  EXPECT_THROW(gpu.CreateTexture(2, 2, one), std::invalid_argument);
  EXPECT_THROW(gpu.UpdateTexture(*texture, {2, 0, 1, 1}, one), std::out_of_range);
  // The indices name corner 3, but three vertices end at corner 2.
  EXPECT_THROW(gpu.DrawTriangles({}, std::vector<GpuVertex>(3), kQuad), std::out_of_range);
  EXPECT_THROW(gpu.SetTarget(texture), std::invalid_argument);

  const auto foreign = Gpu::CreateNull()->CreateTexture(1, 1);
  // A texture made by another Gpu does not throw here: the draw is left out, and the count stays
  // at 0.
  gpu.DrawQuad({{.shading = GpuShading::Texture}, foreign.get()}, Square(0, 4, 0, kRed));
  EXPECT_EQ(gpu.Stats().drawCalls, 0);
}

}  // namespace
}  // namespace velmo
