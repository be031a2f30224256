/*
 * Checks the state that Graphics keeps between draws: matrices, origins, clips, modes, culling and
 * render brackets. Much of it sits on stacks, so the tests push values, look at what is in force
 * and make sure that EndState or a failed draw leaves the right entries behind. Others read the
 * draw call statistics or the call log to see when work is really sent. Points are mapped by
 * hand-checked matrices and compared with a small tolerance.
 */
#include <functional>
#include <string>
#include <vector>

#include "framework/base/Log.h"
#include "framework/graphics/ImageTransform.h"
#include "framework/graphics/MeshManager.h"
#include "framework/text/Font.h"
#include "support/GpuFixture.h"

namespace velmo {
namespace {

using G = Graphics;
using GraphicsStateTest = GraphicsFixture;

void ExpectPoint(const G::Point& point, float x, float y) {
  EXPECT_NEAR(point[0], x, 0.001);
  EXPECT_NEAR(point[1], y, 0.001);
}

G::Point Map(const Matrix& matrix, float x, float y) {
  // MapPoints changes its arguments in place, here the function's own copies.
  matrix.MapPoints(x, y);
  return {x, y};
}

// Pre steps act on the point before the matrix and post steps after it: (0, 0) moved by (3, 4) and
// then doubled is (6, 8), while doubling first gives (3, 4). With a pivot of 5, 6 becomes 5 + 1 *
// 2 = 7. The rotation about (1, 1) takes (2, 1) to (1, 2), which doubles to (2, 4).
TEST(MatrixTest, OrderAndPivots) {
  ExpectPoint(Map(Matrix::Rotate(90), 10, 0), 0, 10);
  ExpectPoint(Map(Matrix::Scale(2, 2, 5, 5), 6, 5), 7, 5);
  ExpectPoint(Map(Matrix::Scale(2, 2).PreTranslate(3, 4), 0, 0), 6, 8);
  ExpectPoint(Map(Matrix::Scale(2, 2).PostTranslate(3, 4), 0, 0), 3, 4);
  ExpectPoint(Map(Matrix::Scale(2, 2).PreRotate(90, 1, 1), 2, 1), 2, 4);
  EXPECT_THROW(Matrix::Translate(kNaN, 0), ArgumentException);
  // The offset (10, 0) is scaled to (20, 0), turned to (0, 20) and added to (5, 5).
  EXPECT_EQ(ImageTransform::GetPoint(5, 5, 2, 1, 90, 10, 0), (std::array{5, 25}));
}

TEST_F(GraphicsStateTest, LocalMatricesActAboutTheDrawPosition) {
  g->Scale(150);
  // The rectangle is stored in device pixels with fractions cut off: 265 * 1.5 = 397.5 becomes
  // 397. Its left edge of 3 is part of the mapped points below.
  g->SetRenderRect(2, 0, 240, 265);
  EXPECT_EQ(g->renderRect_, (std::array{3, 0, 360, 397}));
  g->Scale(100);
  g->PushMatrix(Matrix::Rotate(90));

  float x = 100, y = 50;
  ASSERT_TRUE(g->BeginRenderMatrix(x, y));
  // The offset of 10 turns about (100, 50) to (100, 60), and the left edge adds 3.
  ExpectPoint(g->GetTransPoint(x + 10, y), 103, 60);
  g->EndRenderMatrix();

  // In local coordinates the position itself turns with the rest.
  int left = 100, top = 50;
  ASSERT_TRUE(g->BeginLocalCoordination(left, top));
  x = 10, y = 0;
  g->BeginRenderMatrix(x, y);
  // Here the position (10, 0) and the offset of 5 turn together about (100, 50), giving (100, 65)
  // before the 3 is added.
  ExpectPoint(g->GetTransPoint(x + 5, y), 103, 65);
  g->EndRenderMatrix();
  g->EndLocalCoordination();

  g->PopMatrix();
  // One push is popped twice. The extra pop must leave the plain mapping, in which only the offset
  // of 3 remains.
  g->PopMatrix();
  ExpectPoint(g->GetTransPoint(1, 1), 4, 1);
}

TEST_F(GraphicsStateTest, EndStateUnwindsEveryStack) {
  g->PushOrigin(1, 1);
  g->BeginState();
  g->PushClip(1, 2, 3, 4);
  g->PushFont(20);
  g->PushOrigin(5, 5, true);
  g->PushOrigin(5, 5, true);
  g->PushRenderMode(G::OP_ADD, 10, 10);
  g->PushBlendMode(G::BLEND_LIGHT, G::RED);
  g->PushMatrix(Matrix::Scale(2, 2));
  g->PushRenderQueue(3);
  g->PushImageClip(0, 0, 1, 1);
  g->PushCulling(0, 0, 1, 1);
  // Relative origins add up: 1 + 5 + 5.
  EXPECT_EQ(g->GetOriginX(), 11);
  EXPECT_THROW(g->SetBlendMode(4, 0), ArgumentException);
  g->EndState();
  // There is no second BeginState to match this. The origin pushed before BeginState must survive,
  // so the X of 1 is expected below.
  g->EndState();

  EXPECT_EQ(g->GetClip(), (std::array{0, 0, kScreenSize, kScreenSize}));
  EXPECT_EQ(g->font_->usedSize_, 12);
  EXPECT_EQ(g->GetOriginX(), 1);
  EXPECT_EQ(g->GetRenderModeOperator(), G::OP_REPL);
  EXPECT_EQ(g->GetBlendMode(), G::BLEND_NONE);
  EXPECT_EQ(g->GetRenderQueue(), 0);
  EXPECT_FALSE(g->CheckLocalMatrix() || g->GetImageClip() || !g->GetCulling().IsEmpty());
}

TEST_F(GraphicsStateTest, AFailedDrawLeavesTheStacksBalanced) {
  const Ref<Image> image = MakeImage({"R"});
  // The image's own queue applies while it is drawn, so a draw that throws must still put the
  // queue back to 0.
  image->renderQueue_ = 7;
  g->PushMatrix(Matrix::Scale(2, 2));
  float triangle[] = {5, 5, 0, 9, 5, 0, 5, 9, 0};
  const float tooFew[] = {0, 0};
  // Fails on two texture values for three corners; the next call fails on index 3 where the last
  // corner is 2.
  EXPECT_THROW(g->DrawPolygons(image, triangle, tooFew, {}, std::array{0, 1, 2}), Exception);
  EXPECT_THROW(g->DrawPolygons(nullptr, triangle, {}, {}, std::array{0, 1, 3}), Exception);
  EXPECT_EQ(g->GetRenderQueue(), 0);
  ExpectPoint(g->GetTransPoint(1, 1), 2, 2);
}

TEST_F(GraphicsStateTest, CullingSkipsOnlyImagesItCanJudge) {
  const Ref<Image> image = MakeImage({"R"});
  const auto draws = [&](float x) {
    Gpu::Current().ResetStats();
    g->DrawImage(image, x, 50);
    return Gpu::Current().Stats().drawCalls > 0;
  };
  g->SetCulling(0, 0, 100, 100);
  // An image that just touches the edge at 100 is still drawn; at 101 it is skipped.
  EXPECT_TRUE(draws(100));
  EXPECT_FALSE(draws(101));
  // With a matrix pushed, the position no longer tells where the image lands, so it is drawn
  // rather than judged.
  g->PushMatrix();
  EXPECT_TRUE(draws(101));
}

TEST_F(GraphicsStateTest, BracketsNestAndFlushOnTheWayInAndOut) {
  const auto drawCalls = [] { return Gpu::Current().Stats().drawCalls; };
  g->BeginGLRender();
  g->FillRect(0, 0, 1, 1);
  EXPECT_EQ(drawCalls(), 0);
  // Opening a nested bracket sends what the outer one has gathered. Closing the nested one sends
  // nothing, and its fill waits for the outer end.
  g->BeginGLRender();
  EXPECT_EQ(drawCalls(), 1);
  g->FillRect(0, 0, 1, 1);
  g->EndGLRender();
  EXPECT_EQ(drawCalls(), 1);
  g->BeginFill();
  g->EndGLRender(true);
  EXPECT_EQ(drawCalls(), 2);
  EXPECT_TRUE(g->IsRenderGUIMode());
}

// Drawn at once, each figure counts as one draw call under its own name.
TEST_F(GraphicsStateTest, ImmediateDrawCallsAreCountedByOperation) {
  const struct {
    std::vector<std::string> names;
    std::function<void()> draw;
  } cases[] = {
      {{"* FillRect"}, [&] { g->FillRect(0, 0, 4, 4); }},
      {{"* DrawRect"}, [&] { g->DrawRect2(0, 0, 4, 4); }},
      {{"* DrawLine"}, [&] { g->DrawLine(0, 0, 4, 4, 1); }},
      {{"* DrawArc"}, [&] { g->DrawArc(0, 0, 8, 8, 0, 90, 1); }},
      {{"* FillArc"}, [&] { g->FillArc(0, 0, 8, 8, 0, 90); }},
      {{"* FillTriangle"}, [&] { g->FillTriangle(0, 0, 4, 0, 0, 4); }},
      {{"* FillClipRect"}, [&] { g->FillClipRect(0, 0, 4, 4); }},
      {{"* GLClear", "* SetFigureClipBegin"}, [&] { g->SetFigureClipBegin(false); }},
  };
  // The flag is static, so it is reset even if a case throws; otherwise later tests would keep
  // logging.
  const ScopeGuard stopLogging([] { Log::IsLoggingDrawCall = false; });
  for (const auto& [names, draw] : cases) {
    // Comes before the log starts, so that clearing the frame is not counted with the figure.
    NewFrame();
    Log::StartLogDrawCall();
    draw();
    std::vector<std::string> counted;
    for (const String& key : Log::EndLogDrawCall().Keys()) counted.push_back(key.ToUtf8());
    EXPECT_EQ(counted, names);
  }
}

TEST_F(GraphicsStateTest, TilesOfAFillGroupShareTheirCorners) {
  const Ref<Image> tile = MakeImage({"RRRR", "RRRR", "RRRR"});
  // At 137 percent the shared edge falls at 4 * 1.37 = 5.48, between pixels, where tiles rounded
  // separately could leave a gap.
  g->Scale(137);
  g->BeginFill();
  g->DrawImage(tile, 0, 0);
  g->DrawImage(tile, 4, 0);
  MeshManager& batch = g->GetMeshManager();
  batch.EndMesh();
  const std::vector<GpuVertex>& vertices = batch.layerMeshes_[0].Layer->Current().verticies;
  ASSERT_EQ(vertices.size(), 8u);
  // Corners 1 and 2 are the right side of the first tile, 4 and 7 the left side of the second.
  // They must be exactly equal, not merely near.
  EXPECT_EQ(vertices[1].x, vertices[4].x);
  EXPECT_EQ(vertices[2].x, vertices[7].x);
}

}  // namespace
}  // namespace velmo
