/*
 * Collects GUI draws into meshes between BeginGLRender and EndGLRender and sends them out
 * together, with queued texts drawn after the meshes. The calls nest through glRenderCount_, and
 * BeginFill and EndFill put a second counter on top. FlushGLRender does the sending: it renders
 * the mesh managers in list order, clears depth and starts fresh meshes. renderCache_ points to
 * builders of the current manager, so code that restarts or switches meshes resets it.
 */
#include "framework/base/Log.h"
#include "framework/base/Profiler.h"
#include "framework/graphics/GraphicsInternal.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/MeshRecord.h"

namespace velmo {

std::optional<Rectangle> Graphics::guiGroupRect_;

void Graphics::BeginMeshes() {
  for (const Ref<MeshManager>& manager : meshManList_) {
    if (manager) manager->BeginMesh();
  }
  renderCache_.Reset();
}

void Graphics::BeginGLRender(bool clipEnable) {
  if (!isGUI_) return;
  if (glRender_) {
    // A nested begin first sends what the outer one collected, since glMatrix_ is replaced below
    // and applies to a whole flush.
    FlushGLRender(false);
  } else {
    BeginMeshes();
    glTextList_.clear();
    glRender_ = true;
  }
  ++glRenderCount_;
  glMatrix_ = Matrix4x4::Identity();
  PushClipEnable(clipEnable);
}

void Graphics::EndGLRender(bool force) {
  if (force) beginFillCount_ = 0;  // A failed draw must not leave its fill group open for the next frame.
  if (!glRender_) return;
  PopClipEnable();
  renderCache_.Reset();
  if (--glRenderCount_ >= 1 && !force) return;
  // The state is dropped after the flush, since FlushGLRender returns at once when glRender_ is
  // false.
  const ScopeGuard leave([this] {
    glRenderCount_ = 0;
    glRender_ = false;
  });
  FlushGLRender(false);
}

// With meshOnly the queued texts stay in glTextList_ for a later flush.
void Graphics::FlushGLRender(bool meshOnly) {
  if (!glRender_) return;
  const auto sample = Profiler::BeginSample(u"FlushGLRender");
  const ScopeGuard restart([this] { BeginMeshes(); });
  const Matrix4x4 matrix = glMatrix_ * Matrix4x4::Translate(0, 0, -100 * cameraDepth_ / MeshManager::DEPTH_MAX);
  for (const Ref<MeshManager>& manager : meshManList_) {
    if (!manager) continue;
    manager->EndMesh();
    manager->RenderMesh(matrix);
  }
  if (!meshOnly && !glTextList_.empty()) DrawQueuedTexts();
  GLClear(true, false, false);
}

void Graphics::DrawQueuedTexts() {
  const ScopeGuard restore([this, region = clipRegion_] {
    glTextList_.clear();
    clipRegion_ = region;
    UpdateGUIGroup();
  });
  for (const GLText& text : glTextList_) {
    clipRegion_ = text.Clip;
    DrawLabel(text.Position, text.Text, text.Style);
    if (text.Log) Log::AddLogDrawCall(u"* DrawString", 1);
  }
}

void Graphics::GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color) {
  if (!clearDepth && !clearColor && !clearStencil) return;
  const Material& material = MaterialManager::GetInstance().GetMaterial(*this, clearDepth, clearColor, clearStencil);
  const GpuPipeline& writes = material.GetShader().Pipeline();
  Gpu& gpu = Gpu::Current();
  if (writes.depthWrite) gpu.ClearDepth();
  if (writes.colorWrite) gpu.ClearColor(ToGpuColor(ArgbToColor(color == -1 ? BLACK : color)));
  if (writes.stencilWrite != GpuStencilWrite::None) gpu.ClearStencil();
  if (Log::IsLoggingDrawCall) isGUI_ ? Log::AddLogDrawCall(u"* GLClear", 1) : Log::AddLogDrawCall(&material, 1);
}

// A group is only a rectangle that GUI draws are cut to, so there is nothing to close on the GPU.
void Graphics::InitGUIGroup() { guiGroupRect_.reset(); }

void Graphics::EndGUIGroup() { guiGroupRect_.reset(); }

void Graphics::UpdateGUIGroup() {
  // While a figure clip is being recorded or used, the group keeps its previous rectangle.
  if (!useFigureClip_ && !setFigureClip_) guiGroupRect_ = clipRegion_;
}

void Graphics::SetCurrentMeshManager(int id) {
  // Slots skipped by the resize stay null, which is why the loops above test for null. Slot 0 must
  // already be filled, as new managers are built from it.
  if (id >= meshManList_.Count()) meshManList_.Resize(id + 1);
  if (!meshManList_[id]) {
    meshManList_[id] = New<MeshManager>(*meshManList_[0]);
    // A manager created in mid-batch has missed BeginMeshes, so it is started here.
    meshManList_[id]->BeginMesh();
  }
  meshId_ = id;
  renderCache_.Reset();
}

MeshManager& Graphics::GetMeshManager() const { return *meshManList_[meshId_]; }

MeshManager* Graphics::GetMeshManager(int id) const { return meshManList_[id].Get(); }

void Graphics::BeginMeshRecord() {
  MeshManager& manager = GetMeshManager();
  manager.meshRecord_ = New<MeshRecord>(manager.recordRuns_);
  manager.meshRecordList_.Add(manager.meshRecord_);
}

// Closes the record on the current manager, so that must be the same one as at BeginMeshRecord;
// with no open record the result is null.
Ref<MeshRecord> Graphics::EndMeshRecord() { return std::exchange(GetMeshManager().meshRecord_, nullptr); }

void Graphics::BeginLineGraph() {
  beginLineGraph_ = true;
  lastLinePoints_.reset();
}

void Graphics::EndLineGraph() {
  beginLineGraph_ = false;
  lastLinePoints_.reset();
}

void Graphics::BeginFill() {
  if (beginFillCount_++ > 0) return;
  gravityPoints_.clear();
  BeginGLRender(true);
}

void Graphics::EndFill() {
  // Of two nested fills, the first EndFill takes the counter from 2 to 1 and the second to 0,
  // which calls EndGLRender. Extra calls do nothing.
  if (beginFillCount_ > 0 && --beginFillCount_ == 0) EndGLRender(false);
}

}  // namespace velmo
