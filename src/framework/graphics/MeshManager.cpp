/*
 * Sorts a batch's geometry into drawing order and draws it. BeginMesh empties the builders and
 * disposes the records; callers then fill the builders that GetMeshBuilder hands out, one for each
 * material. EndMesh, or EndAlterRender after deletions, uploads the groups when there is an
 * offscreen and lists the non-empty layers in layerMeshes_. RenderMesh walks that list, which can
 * be drawn again until it is listed anew.
 */
#include "framework/graphics/MeshManager.h"

#include <algorithm>

#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "framework/base/Profiler.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MeshRecord.h"
#include "framework/graphics/Offscreen.h"

namespace velmo {
namespace {

constexpr int kQueuesPerLayer = 100000;
constexpr int kLeastFineDepthBits = 17;
constexpr int kEmptyBatchesToExpire = 100;
// With more builders than this, even a covered screen's idle ones expire.
constexpr size_t kBuildersKeptWhileCovered = 256;

bool IsMainWindowOnTop() {
  const FormManagerBase* forms = IApplication::FindFormManager();
  const Ref<FormBase> top = forms ? forms->GetTopForm() : nullptr;
  return top && top->CheckMainWindow();
}

}  // namespace

void MeshManager::LayerMesh::Init(velmo::Material& material, MeshBuilder::Layer& layer) {
  Material = &material;
  Layer = &layer;
  // Layer outranks queue as long as render queues stay within 0 to 99999: queue 3000 in layer 2
  // gives 203000.
  Queue = material.RenderQueue() + layer.layer * kQueuesPerLayer;
}

MeshManager::MeshManager(Graphics& g, Offscreen* offscreen, bool dynamic)
    : graphics_(&g),
      offscreen_(offscreen),
      hasOffscreen_(offscreen != nullptr),
      dynamic_(dynamic),
      isLowDepth_(g.GetDepthBits() < kLeastFineDepthBits) {}

MeshManager::MeshManager(const MeshManager& meshMan)
    : Object(),
      graphics_(meshMan.graphics_),
      offscreen_(meshMan.offscreen_),
      hasOffscreen_(meshMan.hasOffscreen_),
      dynamic_(meshMan.dynamic_),
      isLowDepth_(meshMan.isLowDepth_) {}

MeshManager::~MeshManager() {
  // Others may still hold a record, whose run pointers lead into recordRuns_; once disposed, its
  // Delete returns false before it follows one.
  for (const Ref<MeshRecord>& record : meshRecordList_) record->Dispose();
}

Graphics& MeshManager::GetGraphics() const { return *graphics_; }

MeshBuilder& MeshManager::GetMeshBuilder(Material& material) {
  if (const auto found = meshList_.find(&material); found != meshList_.end()) return *found->second;
  const Ref<MeshBuilder> builder = New<MeshBuilder>(*this, !material.UntiColor, material);
  const auto place = std::ranges::find_if(sortedMeshList_, [&](const Ref<MeshBuilder>& other) {
    // Stopping at an equal queue puts the newcomer ahead of it: among 2000, 3000, 3000, another
    // 3000 goes in at index 1.
    return other->material->RenderQueue() >= material.RenderQueue();
  });
  sortedMeshList_.insert(place, builder);
  // The map holds a bare pointer. The sorted list owns the builder, and the builder's reference to
  // its material keeps the key's address from being reused.
  meshList_.emplace(&material, builder.Get());
  return *builder;
}

template <class Predicate>
void MeshManager::DropBuilders(Predicate unwanted) {
  std::erase_if(sortedMeshList_, [&](const Ref<MeshBuilder>& builder) {
    if (!unwanted(*builder)) return false;
    builder->Dispose();
    // The map's pointer would dangle once the list releases the builder. The rows go too, so that
    // a draw before the next listing does not reach a disposed builder's layers.
    meshList_.erase(builder->material.Get());
    layerMeshes_.RemoveAll([&](const LayerMesh& mesh) { return mesh.Material == builder->material; });
    return true;
  });
  layerMeshesNum_ = layerMeshes_.Count();
}

void MeshManager::BeginMesh() {
  DropBuilders([](const MeshBuilder& builder) { return builder.material->IsBroken(); });
  for (const Ref<MeshBuilder>& builder : sortedMeshList_) builder->Reset();
  // Records go before the pool is reset, because the pool hands the same runs out again and a
  // record held elsewhere would then act on other geometry.
  for (const Ref<MeshRecord>& record : meshRecordList_) record->Dispose();
  meshRecordList_.Clear();
  meshRecord_ = nullptr;
  recordRuns_.Reset();
  CurrentDepthLayer = 0;
  frontDepth_ = CurrentDepth = MeshBuilder::Layer::DEPTH_MAX;
}

void MeshManager::EndMesh() {
  AlterStaticMesh = false;
  // While another form covers the main window the idle counts stand still, so the covered screen
  // keeps its builders up to the limit.
  if (sortedMeshList_.size() > kBuildersKeptWhileCovered || IsMainWindowOnTop()) ExpireEmptyBuilders();
  ListLayerMeshes(false);
}

void MeshManager::ExpireEmptyBuilders() {
  DropBuilders([](MeshBuilder& builder) {
    // One triangle sets the count back to 0; a builder goes at its hundredth empty check in a row.
    builder.emptyFrames = builder.GetTriangleCount() != 0 ? 0 : builder.emptyFrames + 1;
    return builder.emptyFrames >= kEmptyBatchesToExpire;
  });
}

template <class Visit>
void MeshManager::ForEachGroup(Visit visit) {
  for (const Ref<MeshBuilder>& builder : sortedMeshList_) {
    for (const Ref<MeshBuilder::Layer>& layer : builder->layers) {
      for (const Ref<MeshBuilder::Group>& group : layer->groups) visit(*group);
    }
  }
}

void MeshManager::EndAlterRender() {
  AlterStaticMesh = false;
  ForEachGroup([this](MeshBuilder::Group& group) {
    // Deletion comes before the listing, so that the upload has the shortened arrays and a layer
    // left empty gets no row.
    if (group.change) group.UpdateRemoveMesh(meshRecordList_);
  });
  ListLayerMeshes(true);
}

void MeshManager::ClearChanges() {
  ForEachGroup([](MeshBuilder::Group& group) { group.change = false; });
}

void MeshManager::ListLayerMeshes(bool onlyChanged) {
  if (hasOffscreen_) {
    ForEachGroup([onlyChanged](MeshBuilder::Group& group) {
      if (group.IndexCount() > 0 && (group.change || !onlyChanged)) MeshBuilder::ConvertMesh(group);
    });
  }

  layerMeshes_.Clear();
  bool severalLayers = false;
  for (const Ref<MeshBuilder>& builder : sortedMeshList_) {
    for (const Ref<MeshBuilder::Layer>& layer : builder->layers) {
      if (layer->GetIndexCount() < 1) continue;
      layerMeshes_.Add({});
      layerMeshes_.Last().Init(*builder->material, *layer);
      severalLayers |= layer->layer != layerMeshes_.First().Layer->layer;
    }
  }
  layerMeshesNum_ = layerMeshes_.Count();
  // Within one layer the rows already follow the builders' queue order. Skipping the sort also
  // keeps equal queues as they are, which SortLayerMeshes may not.
  if (severalLayers) SortLayerMeshes(0, layerMeshesNum_ - 1);
}

// A quicksort of our own: how it leaves equal queues decides which translucent batch covers which.
void MeshManager::SortLayerMeshes(int first, int last) {
  const auto queueAt = [this](int i) { return layerMeshes_[i].Queue; };
  while (first != last) {
    int differing = first + 1;
    while (differing <= last && queueAt(differing) == queueAt(first)) ++differing;
    if (differing > last) return;
    // The larger of two differing keys leaves at least one key below the pivot and one not below
    // it, so both parts are non-empty and the recursion ends. Queues 3000, 103000, 2000 take pivot
    // 103000 and become 3000, 2000 and 103000.
    const int pivot = std::max(queueAt(first), queueAt(differing));

    int left = first;
    for (int right = last;; ++left, --right) {
      while (left <= last && queueAt(left) < pivot) ++left;
      while (right >= first && queueAt(right) >= pivot) --right;
      if (left > right) break;
      std::swap(layerMeshes_[left], layerMeshes_[right]);
    }
    SortLayerMeshes(first, left - 1);
    first = left;
  }
}

template <class DrawLayer>
void MeshManager::RenderLayerMeshes(DrawLayer drawLayer) {
  for (int i = 0; i < layerMeshesNum_; ++i) {
    const LayerMesh& mesh = layerMeshes_[i];
    // Rows are sorted by layer, so this clears once between neighbouring layers, even when the
    // next row is then skipped for want of a state.
    if (i > 0 && mesh.Layer->layer != layerMeshes_[i - 1].Layer->layer) graphics_->GLClear(true, false, false);
    const std::optional<GpuDrawState> state = mesh.Material->SetPass(0);
    if (!state) continue;
    drawLayer(*mesh.Layer, *state);
    if (!Log::IsLoggingDrawCall) continue;
    for (const Ref<MeshBuilder::Group>& group : mesh.Layer->groups) {
      if (group->IndexCount() > 0) Log::AddLogDrawCall(mesh.Material.Get(), 1);
    }
  }
}

void MeshManager::RenderMesh(const Matrix4x4& matrix) {
  if (!hasOffscreen_) return RenderMeshGL(matrix);
  const auto sample = Profiler::BeginSample(u"RenderMesh");
  RenderLayerMeshes([&](const MeshBuilder::Layer& layer, const GpuDrawState& state) { layer.Draw(state, matrix); });
}

void MeshManager::RenderMeshGL(const Matrix4x4& /*matrix*/) {
  const auto sample = Profiler::BeginSample(u"RenderMeshGL");
  RenderLayerMeshes([](const MeshBuilder::Layer& layer, const GpuDrawState& state) {
    for (const Ref<MeshBuilder::Group>& group : layer.groups) {
      CallPlatform([&] { Gpu::Current().DrawTriangles(state, group->verticies, group->indicies); });
    }
  });
}

bool MeshManager::CheckBrokenMesh() const {
  return std::ranges::any_of(sortedMeshList_, [](const auto& builder) { return builder->material->IsBroken(); });
}

void MeshManager::Clear() {
  DropBuilders([](const MeshBuilder&) { return true; });
}

bool MeshManager::ScalesDepth() const { return isLowDepth_ && (!offscreen_ || offscreen_->useLowDepthScaling_); }

void MeshManager::SetDepth(int depth, bool back) {
  if (back) depth += GetDepthBack();
  if (ScalesDepth()) depth = ToInt(Offscreen::GetLowDepthScaling() * static_cast<float>(depth));
  // Taken before CurrentDepth is overwritten, so that frontDepth_ keeps the foremost depth
  // reached.
  frontDepth_ = std::min(frontDepth_, CurrentDepth);
  // Unscaled, depth 10 gives 750000 - 10 = 749990; counted from the back it gives 750000 + 749990
  // = 1499990.
  CurrentDepth = static_cast<float>(GetDepthMax() - depth);
}

int MeshManager::GetDepthBack() const {
  // Divided so that the scaling in SetDepth cancels out: at a scaling of 0.5 this is -1500000,
  // which becomes -750000 there.
  return ScalesDepth() ? ToInt(-GetDepthMax() / Offscreen::GetLowDepthScaling()) : -GetDepthMax();
}

// If depths had reached 700000 before SetDepth(10) went to 749990, this returns to 700000. It does
// not move anything further back.
void MeshManager::SetDepthFront() { CurrentDepth = std::min(CurrentDepth, frontDepth_); }

}  // namespace velmo
