// Recording an offscreen's two layers and merging them into its texture.

#include "framework/app/Canvas.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/TouchComponent.h"
#include "framework/base/Log.h"
#include "framework/base/Profiler.h"
#include "framework/data/Config.h"
#include "framework/graphics/Blur.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/Offscreen.h"
#include "platform/Gpu.h"

namespace velmo {
namespace {

constexpr int kAllManagers = -1;
constexpr int kLowDepthBits = 16;

// Keeps a material and its picture from expiring.
void MarkUsed(Material& material) {
  material.NotAccessFrame = 0;
  if (material.GetImage()) material.GetImage()->checkCount_ = Config::checkCount_;
}

void LogLayer(const Material& material, const MeshBuilder::Layer& layer) {
  for (const Ref<MeshBuilder::Group>& group : layer.groups) {
    if (group->IndexCount() == 0) continue;
    if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(&material, 1);
    if (!Log::IsLoggingMesh) continue;
    for (const GpuVertex& vertex : group->verticies) {
      Log::AddLogMesh(material.GetImage().Get(), vertex.x, vertex.y, vertex.z);
    }
  }
}

bool IsBroken(const Ref<MeshManager>& manager) { return manager && manager->CheckBrokenMesh(); }

}  // namespace

// Binds the target once for both the merge and the blur. PostRender may return early, yet an
// enabled blur is still applied afterwards, which is how an unchanged picture goes on being
// blurred.
void Offscreen::RenderFrame() {
  if (!IsUsable()) return;
  // The callbacks may drop the last outside reference to this object, and the blur step still
  // reads its members, so a reference is held until the end.
  const Ref<Offscreen> self(this);
  const GpuTargetScope target(Target().Handle());
  PostRender();
  if (blurObject_ && blurObject_->enabled) blurObject_->Apply(Target());
}

void Offscreen::PostRender() {
  const FormManagerBase* forms = IApplication::FindFormManager();
  // The form test comes first and short-circuits: a call during a form change returns without
  // taking the lock, so a later call can still render. Otherwise the first call sets the lock and
  // further ones return here.
  if ((forms && forms->IsFormChanging()) || std::exchange(postRenderLock_, true)) return;
  const auto sample = Profiler::BeginSample(u"Offscreen");
  const ScopedValue rendering(rendering_, true);
  // A component's first draw renders its target in the middle of the screen's paint, which then goes on.
  const ScopedValue current(Graphics::current_, Graphics::current_);
  try {
    // The colour stays between frames, but the last frame's depths would hide this frame's sprites.
    Gpu::Current().ClearDepth();
    if (std::exchange(clear_, false)) Clear(0, 0, 0, 0);
    // Statics come first because RenderDynamics ends with the merge, which reads the static
    // meshes.
    RefreshStatics();
    RenderDynamics();
  } catch (const Exception& error) {
    Log::Info(error);
    ReportSwallowed("Offscreen", error);
  }
}

void Offscreen::RefreshStatics() {
  // A broken dynamic mesh only marks the picture as out of date, since the dynamic callback runs
  // in every rendered frame anyway. Broken statics must also drop staticRenderd_, or they would
  // not be recorded again.
  if (graDynamics_->GetMeshManager().CheckBrokenMesh()) isEmpty_ = true;
  if (graStatics_ && graStatics_->meshManList_.Any(IsBroken)) {
    staticRenderd_ = false;
    isEmpty_ = true;
  }
  if (!staticRenderd_) RenderStatics();
  // sources_ still holds the managers of the previous merge here, so before the first merge this
  // finds nothing to alter.
  if (sources_.Any([](const Source& source) { return source.manager->AlterStaticMesh; })) RenderAlterStatics(nullptr);
}

void Offscreen::RenderDynamics() {
  Canvas& canvas = Canvas::GetInstance();
  const Ref<Graphics> g = canvas.BeginPaint(graDynamics_.Get(), kAllManagers);
  if (!g) return;
  touchComponentBuffer_.Clear();
  // The components of the previous frame are copied before the counts are zeroed, because
  // DrawNewImage must still take one off each hasCount once the new picture replaces the old.
  for (int i = 0; i < image_->touchTasksNum_; ++i) touchComponentBuffer_.Add(image_->touchTasks_[i].Component);
  // Zeroes the counts for the coming paint and remembers them. With 3 touch tasks the count goes
  // from 3 to 0, and back to 3 through KeepLastImage if the callback returns false.
  const TaskCounts lastTasks = ExchangeTaskCounts({});
  ApplyDensity(*g);

  bool drawn = true;
  {
    // The inner block makes EndPaint run before the merge reads the meshes, and also when the
    // callback throws.
    const ScopeGuard endPaint([&] {
      canvas.EndPaint(g.Get(), kAllManagers);
      isEmpty_ = false;
    });
    // A local copy keeps the callable alive even if the member is reset while it runs. Without a
    // callback, drawn stays true and the layers are merged in every rendered frame.
    if (const RenderMethod render = dynamicRender_) drawn = render(*g, *this);
  }
  if (drawn) {
    DrawNewImage();
  } else {
    KeepLastImage(lastTasks);
  }
}

Offscreen::TaskCounts Offscreen::ExchangeTaskCounts(const TaskCounts& counts) {
  return {std::exchange(image_->touchTasksNum_, counts.touch), std::exchange(image_->textRenderTasksNum_, counts.text),
          std::exchange(image_->balloonRenderTasksNum_, counts.balloon)};
}

void Offscreen::ApplyDensity(Graphics& g) const {
  // A density of 2 is passed as 200. At a density of 1 there is nothing to scale.
  if (useDensity_ > 1) g.Scale(useDensity_ * 100);
}

void Offscreen::KeepLastImage(const TaskCounts& tasks) {
  // With a blurCount_ of 2 and blurFrame_ at 0, two unchanged frames raise it to 1 and 2 and stay
  // blurred; the third raises it to 3 and switches the blur off before RenderFrame tests it.
  if (blur_ && blurObject_->enabled && ++blurFrame_ > blurCount_) blurObject_->enabled = false;
  ExchangeTaskCounts(tasks);
  // No mesh is drawn in this frame, so the materials of the last merge are marked here; otherwise
  // they would age as unused while their picture is still shown.
  for (const Ref<Material>& material : lastRenderMaterials_) MarkUsed(*material);
}

void Offscreen::DrawNewImage() {
  if (!blur_) {
    guiSkip_ = false;
  } else if (!std::exchange(blurObject_->enabled, true)) {
    blurFrame_ = 0;
  }
  for (const Ref<TouchComponent>& component : touchComponentBuffer_) --component->hasCount;
  CollectSources();
  DrawMerged();
  if (!guiSkip_) MapTaskPositions();
}

void Offscreen::CollectSources() {
  int depth = graDynamics_->cameraDepth_;
  // With 16 depth bits, a scaling of 0.5 turns a camera depth of 1000 into 500; with 24 bits it
  // stays 1000.
  if (DepthBits <= kLowDepthBits && useLowDepthScaling_) depth = ToInt(lowDepthScaling_ * depth);
  const Matrix4x4 camera = Matrix4x4::Translate(0, 0, depth);

  // Rebuilding the list also puts each cursor back to 0, where DrawMerged needs it to start. The
  // dynamic source must be added first, as ties between queues are settled by list order.
  sources_.Clear();
  sources_.Add({&graDynamics_->GetMeshManager(), dynamicTransform_ * camera});
  if (!graStatics_) return;
  // Static meshes are recorded with y negated, so that they do not depend on the target's height.
  const Matrix4x4 toTop = Matrix4x4::Translate(0, Height(), 0);
  for (int id = 0; id < graStatics_->meshManList_.Count(); ++id) {
    const Matrix4x4& transform = id < staticTransform_.Count() ? staticTransform_[id] : staticTransformGen_;
    if (MeshManager* manager = graStatics_->GetMeshManager(id)) sources_.Add({manager, transform * toTop * camera});
  }
}

// Merges the mesh lists like sorted runs, so each manager must hold its meshes in ascending queue
// order. Dynamic queues 1 and 3 with static queues 2 and 3 are drawn as dynamic 1, static 2,
// dynamic 3, static 3.
void Offscreen::DrawMerged() {
  Gpu::Current().SetDrawArea(DrawArea());
  const auto nextQueue = [](const Source& source) -> std::optional<int> {
    if (source.cursor >= source.manager->layerMeshesNum_) return std::nullopt;
    return source.manager->layerMeshes_[source.cursor].Queue;
  };
  lastRenderMaterials_.Clear();
  std::optional<int> lastLayer;
  while (true) {
    // Among equal queues the dynamic layer, which comes first, wins.
    Source* next = nullptr;
    for (Source& source : sources_) {
      if (nextQueue(source) && (!next || *nextQueue(source) < *nextQueue(*next))) next = &source;
    }
    if (!next) return;
    const auto sample = Profiler::BeginSample(u"DrawMesh");
    // Draws the whole run of this queue from one source before the others are looked at again. At
    // the end of the list nextQueue is empty, which equals no number, so the loop stops.
    for (const int queue = *nextQueue(*next); nextQueue(*next) == queue; ++next->cursor)
      DrawLayerMesh(*next, lastLayer);
  }
}

void Offscreen::DrawLayerMesh(const Source& source, std::optional<int>& lastLayer) {
  const MeshManager::LayerMesh& mesh = source.manager->layerMeshes_[source.cursor];
  const MeshBuilder::Layer& layer = *mesh.Layer;
  // Leaving before lastLayer is updated keeps an empty mesh from causing a depth clear.
  if (layer.GetIndexCount() < 1) return;
  // A new layer must not be hidden by depths of the one before, whichever source that came from.
  // Layers 0, 0, 1 clear once, before the 1; the first mesh needs no clear, as PostRender has just
  // done it.
  if (lastLayer && lastLayer != layer.layer) Gpu::Current().ClearDepth();
  lastLayer = layer.layer;

  if (const std::optional<GpuDrawState> state = mesh.Material->SetPass()) layer.Draw(*state, source.matrix);
  if (Log::IsLoggingDrawCall || Log::IsLoggingMesh) LogLayer(*mesh.Material, layer);
  MarkUsed(*mesh.Material);
  lastRenderMaterials_.Add(mesh.Material);
}

// Must run once for each set of tasks: kept tasks have been mapped already and would be moved
// twice. Tasks count y downwards and the matrix upwards, hence the two negations. A shift by (10,
// 5) takes a task at (3, 4) to (13, -1).
void Offscreen::MapTaskPositions() {
  const auto map = [&](auto& task) {
    const Vector3 point = dynamicTransform_.MultiplyPoint({task.X, -task.Y, 0});
    task.X = point.x;
    task.Y = -point.y;
  };
  for (int i = 0; i < image_->textRenderTasksNum_; ++i) map(image_->textRenderTasks_[i]);
  for (int i = 0; i < image_->balloonRenderTasksNum_; ++i) map(image_->balloonRenderTasks_[i]);
}

void Offscreen::Flush() {
  if (!IsUsable()) return;
  const auto sample = Profiler::BeginSample(u"Offscreen.Flush");
  const GpuTargetScope target(Target().Handle());
  Gpu::Current().SetDrawArea(DrawArea());
  MeshManager& manager = graDynamics_->GetMeshManager();
  // The recording has to be closed before it can be drawn, and is opened again so that the
  // callback can go on drawing.
  manager.EndMesh();
  manager.RenderMesh(dynamicTransform_);
  manager.BeginMesh();
}

// --- The static layer

void Offscreen::RecordStatics(int id, const std::function<void(Graphics&)>& draw) {
  // Declared before the paint guard and so restored after EndPaint. Statics can thus be recorded
  // in the middle of another paint, which finds its own context current again.
  const ScopedValue current(Graphics::current_, Graphics::current_);
  Canvas& canvas = Canvas::GetInstance();
  const Ref<Graphics> g = canvas.BeginPaint(graStatics_.Get(), id);
  if (!g) return;
  const ScopeGuard endPaint([&] { canvas.EndPaint(g.Get(), id); });
  ApplyDensity(*g);
  draw(*g);
}

void Offscreen::RenderStatics() {
  if (!graStatics_ || dispose_) return;
  if (const RenderMethod render = staticRender_) RecordStatics(kAllManagers, [&](Graphics& g) { render(g, *this); });
  // Set only after the callback has returned. If it throws during RefreshStatics, the flag stays
  // false and the next refresh tries again.
  staticRenderd_ = true;
  isEmpty_ = true;
}

void Offscreen::RenderMultiStatics(int id, const MultiRenderMethod& method) {
  if (!graStatics_ || dispose_) return;
  // A missing method is an error here, whereas RenderAlterStatics accepts one and just runs its
  // begin and end steps.
  if (!method) ThrowNullReference();
  RecordStatics(id, [&](Graphics& g) { method(g, *this, id); });
  isEmpty_ = true;
}

void Offscreen::RenderAlterStatics(const RenderMethod& method) {
  if (!graStatics_ || dispose_) return;
  const ScopedValue current(Graphics::current_, Graphics::current_);
  Canvas& canvas = Canvas::GetInstance();
  const Ref<Graphics> g = canvas.BeginAlterStaticRender(graStatics_.Get(), kAllManagers);
  if (!g) return;
  const ScopeGuard endRender([&] { canvas.EndAlterStaticRender(g.Get(), kAllManagers); });
  ApplyDensity(*g);
  if (method) method(*g, *this);
  isEmpty_ = false;
}

}  // namespace velmo
