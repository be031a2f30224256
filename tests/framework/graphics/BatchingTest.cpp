/*
 * Checks how drawing calls turn into batched meshes: their materials, sorting order, index groups
 * and later edits through mesh records. The fixture opens a render bracket before the test body,
 * so the calls are gathered instead of being sent at once. Tests either let Ended close the batch,
 * describe its meshes and start the next one, or call EndMesh themselves and keep a group to look
 * at while records are deleted or replaced. The last tests count draw calls and watch memory over
 * many frames.
 */
#include <malloc.h>

#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/MeshRecord.h"
#include "framework/text/Language.h"
#include "support/GpuFixture.h"

namespace velmo {
namespace {

using G = Graphics;

class BatchingTest : public GraphicsFixture {
 protected:
  void SetUp() override {
    GraphicsFixture::SetUp();
    // The manager is a singleton that outlives a test, so materials left by an earlier one are
    // dropped before anything is drawn.
    materials.Clear();
    g->BeginGLRender();
  }

  MeshManager& Batch() { return g->GetMeshManager(); }

  // What has been drawn so far, in drawing order.
  template <class Describe>
  auto Ended(Describe describe) {
    // The meshes are read only after EndMesh has closed the batch. The descriptions are collected
    // before BeginMesh starts the next batch, so a later call lists just what was drawn since.
    Batch().EndMesh();
    std::vector<decltype(describe(MeshManager::LayerMesh()))> result;
    for (const MeshManager::LayerMesh& mesh : Batch().layerMeshes_) result.push_back(describe(mesh));
    Batch().BeginMesh();
    return result;
  }

  MaterialManager& materials = MaterialManager::GetInstance();
};

TEST_F(BatchingTest, TheStateOfADrawNamesItsMaterials) {
  const auto keys = [&](const Rows& picture) {
    g->DrawImage(MakeImage(picture), 0, 0);
    return Ended([](const MeshManager::LayerMesh& mesh) { return mesh.Material->key_.ToUtf8(); });
  };
  EXPECT_EQ(keys({"R"}), Rows{"Velmo/Unc/Texture-Opaque"});
  EXPECT_EQ(keys({"R."}), Rows{"Velmo/Unc/Texture-Alpha"});
  // An image with both solid and translucent pixels needs two materials for one draw in this mode,
  // so a single DrawImage yields two meshes.
  g->SetRenderMode(G::OP_ADD, 255, 0);
  EXPECT_EQ(keys({"Rr"}), (Rows{"Velmo/Unc/Texture-AlphaOT1", "Velmo/Unc/Texture-TransOT2"}));
  g->SetRenderMode(G::OP_ADD, 200, 200);
  // Adding with both factors at 200 takes two passes even for a solid image. Translucent pixels
  // double that to the four meshes expected next.
  EXPECT_EQ(keys({"R"}), (Rows{"Velmo/Texture-Add2-Trans", "Velmo/Texture-Add1-Trans"}));
  EXPECT_EQ(keys({"Rr"}).size(), 4u);
  g->SetRenderMode();
  // The alpha of 51 shows up in the key as 51 / 255 = 0.200, and the queue is appended as q+10, so
  // a change of either gives another material.
  g->SetBlendMode(G::BLEND_COLOR, 255, 0, 0, 51);
  g->SetRenderQueue(10);
  EXPECT_EQ(keys({"R"}), Rows{"Velmo/TextureBlend-Opaque:RGBA(1.000, 0.000, 0.000, 0.200),q+10"});
}

TEST_F(BatchingTest, LayersSortBeforeQueuesAndNewerMaterialsFirst) {
  // Layer 1 is drawn before layer 0, and the translucent fill before the solid one, so the
  // expected order comes from sorting. The numbers show solid at 2000, translucent at 3000, and
  // 100000 more for layer 1.
  for (const int layer : {1, 0}) {
    Batch().SetDepthLayer(layer);
    g->FillRect(0, 0, 1, 1, 0x40FFFFFF);
    g->FillRect(0, 0, 1, 1, G::RED);
  }
  EXPECT_EQ(Ended([](const auto& mesh) { return mesh.Queue; }), (std::vector{2000, 3000, 102000, 103000}));

  const Ref<Image> older = MakeImage({"R"});
  const Ref<Image> newer = MakeImage({"G"});
  g->DrawImage(older, 0, 0);
  g->DrawImage(newer, 0, 0);
  EXPECT_EQ(Ended([](const auto& mesh) { return mesh.Material->GetImage(); }), (std::vector{newer, older}));

  EXPECT_FALSE(Batch().CheckBrokenMesh());
  // Ended has already begun another batch, yet disposing an image used in the previous one is
  // still reported. The next BeginMesh ends the report.
  older->Dispose();
  EXPECT_TRUE(Batch().CheckBrokenMesh());
  Batch().BeginMesh();
  EXPECT_FALSE(Batch().CheckBrokenMesh());
}

TEST_F(BatchingTest, ALargeBatchSplitsIntoGroupsThatLaterFramesReuse) {
  for (int frame = 0; frame < 3; ++frame) {
    // 10000 rectangles of 6 indices make the 60000 expected below. The group count must stay at 2
    // in the later frames too; groups piling up from frame to frame would raise it.
    for (int i = 0; i < 10000; ++i) g->FillRect(0, 0, 1, 1);
    const auto shape = [](const auto& mesh) {
      return std::pair(mesh.Layer->groups.Count(), mesh.Layer->GetIndexCount());
    };
    EXPECT_EQ(Ended(shape), (std::vector{std::pair(2, 60000)}));
  }
}

TEST_F(BatchingTest, DeletedRecordsLeaveTheOtherPiecesIntact) {
  List<Ref<MeshRecord>> records;
  for (const int x : {0, 10, 20, 30}) {
    g->BeginMeshRecord();
    g->FillRect(x, 0, 1, 1);
    records.Add(g->EndMeshRecord());
  }
  Batch().EndMesh();
  const Ref<MeshBuilder::Group> group = Batch().layerMeshes_[0].Layer->groups[0];
  // Deletes a record and lists the left edges of the rectangles that remain, in index order. A
  // rectangle has 6 indices, the first naming a left corner, and at() throws if an index points
  // past the vertices.
  const auto deleteAndList = [&](MeshRecord& record) {
    EXPECT_TRUE(record.Delete());
    Batch().EndAlterRender();
    std::vector<float> lefts;
    for (int i = 0; i < group->IndexCount(); i += 6) lefts.push_back(group->verticies.at(group->indicies[i]).x);
    return lefts;
  };

  // After this, deleting record 1 also removes the rectangle of record 2, which is why only 30 is
  // left at the end.
  MeshRecord::Combine(records[1], records[2]);
  EXPECT_EQ(deleteAndList(*records[0]), (std::vector<float>{10, 20, 30}));
  // Deleting the same record twice still returns true and must not take a neighbour's piece.
  EXPECT_EQ(deleteAndList(*records[0]), (std::vector<float>{10, 20, 30}));
  EXPECT_EQ(deleteAndList(*records[1]), (std::vector<float>{30}));
  EXPECT_EQ(group->VertexCount(), 4);
  // A new batch makes the remaining record stale, so its Delete reports false.
  Batch().BeginMesh();
  EXPECT_FALSE(records[3]->Delete());
}

TEST_F(BatchingTest, ARedrawnPieceOfTheSameShapeTakesTheOldOnesPlace) {
  const auto drawPiece = [&](std::initializer_list<int> lefts) {
    g->BeginMeshRecord();
    for (const int x : lefts) g->FillRect(x, 0, 1, 1);
    return g->EndMeshRecord();
  };
  List<Ref<MeshRecord>> records;
  for (const int x : {0, 10, 20}) records.Add(drawPiece({x, x + 1}));
  EXPECT_EQ(records[0]->Runs().Count(), 1);
  Batch().EndMesh();
  const Ref<MeshBuilder::Group> group = Batch().layerMeshes_[0].Layer->groups[0];
  const auto lefts = [&] {
    Batch().EndAlterRender();
    std::vector<float> found;
    for (int i = 0; i < group->IndexCount(); i += 6) found.push_back(group->verticies.at(group->indicies[i]).x);
    return found;
  };

  // Drawn after EndMesh without a new BeginMesh, so the piece joins the same group behind the
  // others until TakeOver moves it.
  const Ref<MeshRecord> moved = drawPiece({15, 16});
  EXPECT_TRUE(records[1]->TakeOver(*moved));
  EXPECT_EQ(lefts(), (std::vector<float>{0, 1, 15, 16, 20, 21}));
  // Six rectangles of 4 vertices: the replaced piece leaves no vertices behind, and the emptied
  // record has nothing to delete.
  EXPECT_EQ(group->VertexCount(), 6 * 4);
  EXPECT_FALSE(moved->Delete());

  // Another shape is refused and left where it was drawn, after the rest.
  const Ref<MeshRecord> smaller = drawPiece({30});
  EXPECT_FALSE(records[1]->TakeOver(*smaller));
  // The refusal leaves record 1 with its own piece, so this removes 15 and 16 and not the 30 drawn
  // last.
  EXPECT_TRUE(records[1]->Delete());
  EXPECT_EQ(lefts(), (std::vector<float>{0, 1, 20, 21, 30}));
  EXPECT_TRUE(smaller->Delete());
  EXPECT_EQ(lefts(), (std::vector<float>{0, 1, 20, 21}));
}

TEST_F(BatchingTest, UnusedMaterialsExpireSoonerWithVertexColours) {
  const Ref<Image> image = MakeImage({"R"});
  // The Refs keep both objects alive, so IsDisposed can still be asked once the manager has given
  // them up. The material without an image goes at check 51, the one with an image at check 500.
  const Ref<Material> colored = &materials.GetMaterial(*g, nullptr, std::array{Color::White()}, false);
  const Ref<Material> colorless = &materials.GetMaterial(*g, image.Get(), std::array{Color::White()}, false);
  for (int check = 1; check <= 500; ++check) {
    materials.RemoveInvalidMaterials();
    ASSERT_EQ(colored->IsDisposed(), check >= 51) << check;
    ASSERT_EQ(colorless->IsDisposed(), check >= 500) << check;
  }
}

TEST_F(BatchingTest, SpritesOfOneTextureTakeOneDrawCallOnEitherPath) {
  const Ref<Image> sheet = MakeImage({"R.", "GB"});
  for (int path = 0; path < 2; ++path) {
    NewFrame();
    // The source column alternates, but the texture stays the same, so 3000 images of 2 triangles
    // fit one call with 6000 triangles.
    for (int i = 0; i < 3000; ++i) g->DrawImage(sheet, i % 100, i / 100, i % 2, 0, 1, 2);
    g->EndGLRender();
    EXPECT_EQ(Gpu::Current().Stats().drawCalls, 1);
    EXPECT_EQ(Gpu::Current().Stats().triangles, 6000);
  }
}

TEST_F(BatchingTest, MemoryStaysFlatUnderChangingTextAndColours) {
  const Ref<Image> image = MakeImage({"R"});
  // Closes the bracket opened by the fixture, since the loop opens and closes its own.
  g->EndGLRender();
  // Cached translations age with the application's frames, and here there is no application.
  Language::SetInternalTranslateEnable(false);
  const ScopeGuard translate([] { Language::SetInternalTranslateEnable(true); });
  size_t warmedUp = 0;
  for (int frame = 0; frame < 10000; ++frame) {
    // Sampled after 2000 frames, when the caches have filled. The 8000 frames that follow, at 40
    // bytes each, give the allowance of 320000.
    if (frame == 2000) warmedUp = mallinfo2().uordblks;
    NewFrame();
    g->BeginGLRender();
    // The multiplier gives a different blend colour in each frame, so materials would pile up if
    // unused ones were not removed.
    g->SetBlendMode(G::BLEND_COLOR, frame * 7919);
    g->DrawImage(image, 0, 0);
    g->DrawString(Concat(u"Day ", frame), 0, 0, G::kTopLeft, frame * 104729);
    g->EndGLRender();
  }
  // The caches fill and empty in cycles; a leak of 40 bytes a frame would show above that.
  EXPECT_LT(mallinfo2().uordblks, warmedUp + 320'000);
  EXPECT_LT(materials.Count(), 1000);
}

}  // namespace
}  // namespace velmo
