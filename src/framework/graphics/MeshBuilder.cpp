/*
 * Gathers the figures of one batch into vertex and index lists, split into layers by depth layer
 * and into groups by size, and uploads them as meshes. A figure starts with ReadyAddition, which
 * picks the layer and group that its vertices and then its indexes go to. While the manager has a
 * mesh record, runs of indexes are noted in it, so that figures can later be removed or moved
 * within a group. Those edits rewrite the run positions along with the lists.
 */
#include "framework/graphics/MeshBuilder.h"

#include <algorithm>
#include <utility>

#include "framework/base/Exception.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/MeshRecord.h"

namespace velmo {
namespace {

// A group that has reached either takes no further figure.
constexpr int kGroupVertices = 60000;
constexpr int kGroupIndices = 55000;

constexpr float kCoarseDepthScale = 1024;
constexpr float kFineDepthScale = 1.5f;
// Makes the depth step 1024 x 0.105 = 107.52 at the coarse scale and 1.5 x 0.105 = 0.1575 at the
// fine one.
constexpr float kStepPerScale = 0.105f;

constexpr int kTriangle[] = {0, 1, 2};
constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};

// Rounds to the nearest byte, so 0.5 gives 128. NaN fails the comparison and gives 0, as a
// negative does, so the cast only meets values that fit a byte.
uint8_t ToByte(float channel) { return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0; }

}  // namespace

GpuColor ToGpuColor(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

MeshBuilder::Group::Group(MeshManager& meshMan) : meshMan_(&meshMan) {}

// Only marks the position. The lists stay as they are until UpdateRemoveMesh, so run positions
// stay good through several removals.
void MeshBuilder::Group::RemoveIndex(int index) {
  CheckIndex(index, IndexCount());
  removeIndicies.push_back(index);
  change = true;
  meshMan_->AlterStaticMesh = true;
}

// A vertex goes as soon as one of its indexes does, so all the indexes that use it must be removed
// together. With indexes 0 to 5 and the first three removed, vertices 3 to 5 become 0 to 2, and a
// run that started at 3 starts at 0.
void MeshBuilder::Group::UpdateRemoveMesh(const List<Ref<MeshRecord>>& records) {
  if (removeIndicies.empty()) return;
  std::vector<bool> deadIndex(indicies.size());
  std::vector<bool> deadVertex(verticies.size());
  for (const int position : removeIndicies) {
    deadIndex.at(position) = true;
    deadVertex.at(indicies[position]) = true;
  }
  removeIndicies.clear();

  std::vector<uint32_t> newVertex(verticies.size());
  uint32_t vertexCount = 0;
  for (size_t i = 0; i < verticies.size(); ++i) {
    if (deadVertex[i]) continue;
    newVertex[i] = vertexCount;
    verticies[vertexCount++] = verticies[i];
  }
  verticies.resize(vertexCount);

  std::vector<int> newPosition(indicies.size());
  int indexCount = 0;
  for (size_t i = 0; i < indicies.size(); ++i) {
    newPosition[i] = indexCount;
    if (!deadIndex[i]) indicies[indexCount++] = newVertex.at(indicies[i]);
  }
  indicies.resize(indexCount);

  // Combined records share runs, and each must move only once.
  std::vector<std::pair<MeshRecord::Run*, int>> moves;
  for (const Ref<MeshRecord>& record : records) {
    for (MeshRecord::Run* run : record->Runs()) {
      // The old start of a deleted run means nothing now, and that of an empty one may be the end
      // of the list, where at() would throw.
      if (run->group != this || run->deleted || run->length == 0) continue;
      moves.emplace_back(run, newPosition.at(run->start));
    }
  }
  for (const auto& [run, start] : moves) run->start = start;
}

// Swaps the indexes from `to` up to `from` with the tail after them; the vertices stay put. With
// 12 indexes, from = 9 and to = 3, the tail lands at 3 to 5 and what was at 3 goes to 6. Only the
// starts of runs are mapped, so no run may cross either position.
void MeshBuilder::Group::MoveTail(int from, int to, const List<Ref<MeshRecord>>& records) {
  CheckIndex(from, IndexCount() + 1);
  CheckIndex(to, from + 1);
  if (to == from) return;
  const int length = IndexCount() - from;
  std::rotate(indicies.begin() + to, indicies.begin() + from, indicies.end());
  const auto moved = [&](int position) {
    if (position >= from) return position - from + to;
    return position >= to ? position + length : position;
  };
  for (int& position : removeIndicies) position = moved(position);

  // Combined records share runs, and each must move only once.
  std::vector<std::pair<MeshRecord::Run*, int>> moves;
  for (const Ref<MeshRecord>& record : records) {
    for (MeshRecord::Run* run : record->Runs()) {
      if (run->group == this && run->length > 0) moves.emplace_back(run, moved(run->start));
    }
  }
  for (const auto& [run, start] : moves) run->start = start;
  change = true;
}

MeshBuilder::Layer::Layer(MeshManager& meshMan, int number) : layer(number), groups{New<Group>(meshMan)} {}

int MeshBuilder::Layer::GetIndexCount() const {
  int count = 0;
  for (const Ref<Group>& group : groups) count += group->IndexCount();
  return count;
}

void MeshBuilder::Layer::Draw(const GpuDrawState& state, const Matrix4x4& matrix) const {
  for (const Ref<Group>& group : groups) {
    // Reset empties a group but keeps its mesh, so without the count check old figures would be
    // drawn.
    if (group->mesh && group->IndexCount() > 0) Gpu::Current().DrawMesh(state, *group->mesh, matrix.m);
  }
}

MeshBuilder::MeshBuilder(MeshManager& meshMan, bool hasVertexColor, Material& batched)
    : material(&batched),
      layers{New<Layer>(meshMan, 0)},
      vertexColor(hasVertexColor),
      DEPTH_SCALE(meshMan.IsLowDepth() || !meshMan.HasOffscreen() ? kCoarseDepthScale : kFineDepthScale),
      DEPTH_STEP(DEPTH_SCALE * kStepPerScale),
      meshMan_(meshMan),
      currentLayer_(layers.First().Get()) {}

MeshBuilder::Layer* MeshBuilder::FindLayer(int number) const {
  return layers.Find([number](const Ref<Layer>& layer) { return layer->layer == number; }).Get();
}

MeshBuilder::Group& MeshBuilder::CheckAndExpandGroup() {
  const int number = meshMan_.CurrentDepthLayer;
  if (currentLayer_->layer != number) {
    if (!FindLayer(number)) layers.Add(New<Layer>(meshMan_, number));
    currentLayer_ = FindLayer(number);
  }
  Layer& layer = *currentLayer_;
  // The limits are checked between figures, so one can take a group past them: at 59999 vertices a
  // quad still goes in and makes 60003.
  if (layer.Current().VertexCount() >= kGroupVertices || layer.Current().IndexCount() >= kGroupIndices) {
    // Groups kept by Reset are used again before another is added.
    if (++layer.currentGroup == layer.groups.Count()) layer.groups.Add(New<Group>(meshMan_));
  }
  Group& group = layer.Current();
  group.change = true;
  return group;
}

void MeshBuilder::ReadyAddition() {
  Group& group = CheckAndExpandGroup();
  if (depthStepEnable_) meshMan_.CurrentDepth -= DEPTH_STEP;
  // The figure's indexes count from here, so this must follow the choice of group and come before
  // the vertices.
  group.head = group.VertexCount();
}

void MeshBuilder::AddVertex(float x, float y, float z, float u, float v, const Color& color) {
  currentLayer_->Current().verticies.push_back(
      {x, y, DEPTH_SCALE * z + meshMan_.CurrentDepth, u, v, vertexColor ? ToGpuColor(color) : kGpuWhite});
}

void MeshBuilder::AddIndicies(std::span<const int> indices) {
  Group& group = currentLayer_->Current();
  // The run starts at the present end of the list, so it is noted before the indexes go in. With
  // head at 8, a quad then adds 8, 9, 10, 8, 10, 11.
  if (meshMan_.meshRecord_) meshMan_.meshRecord_->Add(group, group.IndexCount(), static_cast<int>(indices.size()));
  for (const int index : indices) group.indicies.push_back(static_cast<uint32_t>(group.head + index));
}

void MeshBuilder::AddTriangleIndicies() { AddIndicies(kTriangle); }

void MeshBuilder::AddQuadIndicies() { AddIndicies(kQuad); }

void MeshBuilder::AddQuad(const std::array<Vector3, 4>& vertices, float tu, float tv, float tw, float th,
                          const Color& color) {
  ReadyAddition();
  const GpuColor tint = vertexColor ? ToGpuColor(color) : kGpuWhite;
  const float us[] = {tu, tu + tw, tu + tw, tu};
  // The first two corners get the far edge of v: tv = 0.25 and th = 0.5 give 0.75, 0.75, 0.25,
  // 0.25.
  const float vs[] = {tv + th, tv + th, tv, tv};
  // Taken after ReadyAddition, which may have moved on to another group.
  std::vector<GpuVertex>& out = currentLayer_->Current().verticies;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3& p = vertices[i];
    out.push_back({p.x, p.y, DEPTH_SCALE * p.z + meshMan_.CurrentDepth, us[i], vs[i], tint});
  }
  AddQuadIndicies();
}

void MeshBuilder::AddQuad(const RectangleF& dst, float tu, float tv, float tw, float th, const Color& color) {
  const std::array<Vector3, 4> corners{
      {{dst.left, dst.top}, {dst.right, dst.top}, {dst.right, dst.bottom}, {dst.left, dst.bottom}}};
  AddQuad(corners, tu, tv, tw, th, color);
}

GpuMesh& MeshBuilder::ConvertMesh(Group& group) {
  Gpu& gpu = Gpu::Current();
  // A mesh that the current Gpu does not own is replaced, and the whole group is then sent to the
  // new one.
  if (!group.mesh || !gpu.Owns(*group.mesh)) group.mesh = gpu.CreateMesh();
  CallPlatform([&] { gpu.UpdateMesh(*group.mesh, group.verticies, group.indicies); });
  return *group.mesh;
}

// Uploads the layer's current group alone, and gives null if there is no such layer.
GpuMesh* MeshBuilder::ConvertMesh(int layer) {
  const Layer* found = FindLayer(layer);
  return found ? &ConvertMesh(found->Current()) : nullptr;
}

GpuMesh* MeshBuilder::GetMesh(int layer) const {
  const Layer* found = FindLayer(layer);
  return found ? found->Current().mesh.get() : nullptr;
}

int MeshBuilder::GetTriangleCount() const {
  int indices = 0;
  for (const Ref<Layer>& layer : layers) indices += layer->GetIndexCount();
  return indices / 3;
}

int MeshBuilder::GetVertexCount() const {
  int count = 0;
  for (const Ref<Layer>& layer : layers) {
    for (const Ref<Group>& group : layer->groups) count += group->VertexCount();
  }
  return count;
}

// The layers, groups, meshes and list capacity stay for the next filling.
void MeshBuilder::Reset() {
  for (const Ref<Layer>& layer : layers) {
    layer->currentGroup = 0;
    for (const Ref<Group>& group : layer->groups) {
      group->verticies.clear();
      group->indicies.clear();
      group->removeIndicies.clear();
      group->head = 0;
    }
  }
}

void MeshBuilder::Dispose() {
  // The lists must be emptied before shrink_to_fit can give back their memory.
  Reset();
  for (const Ref<Layer>& layer : layers) {
    for (const Ref<Group>& group : layer->groups) {
      group->mesh = nullptr;
      group->verticies.shrink_to_fit();
      group->indicies.shrink_to_fit();
    }
  }
  disposed_ = true;
}

}  // namespace velmo
