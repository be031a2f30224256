#pragma once

#include <unordered_map>
#include <vector>

#include "framework/base/List.h"
#include "framework/base/Ref.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/Matrix4x4.h"
#include "framework/graphics/MeshBuilder.h"
#include "framework/graphics/MeshRecord.h"

namespace velmo {

class Graphics;
class MeshRecord;
class Offscreen;

// One batch of geometry: a builder for each material, drawn by depth layer and then by render queue.
//
// Between BeginMesh and EndMesh draws add to it. A dynamic batch is rebuilt every frame; a static one is kept and
// changed only by an alter render.
class MeshManager : public Object {
 public:
  static constexpr int DEPTH_MAX = 1500000;

  // What one material draws in one depth layer.
  struct LayerMesh {
    void Init(velmo::Material& material, MeshBuilder::Layer& layer);

    Ref<velmo::Material> Material;
    Ref<MeshBuilder::Layer> Layer;
    int Queue = 0;  // The sort key.
  };

  MeshManager(Graphics& g, Offscreen* offscreen, bool dynamic);
  // An empty batch for the same target.
  explicit MeshManager(const MeshManager& meshMan);
  // The records that outlive the batch are disposed, since their runs go with it.
  ~MeshManager() override;

  bool IsDynamic() const { return dynamic_; }
  bool HasOffscreen() const { return hasOffscreen_; }
  bool IsLowDepth() const { return isLowDepth_; }
  Graphics& GetGraphics() const;

  MeshBuilder& GetMeshBuilder(Material& material);

  void BeginMesh();
  void EndMesh();
  // Applies deletions and uploads the groups that changed, in place of EndMesh.
  void EndAlterRender();
  // Clears every group's `change` flag, after either kind of end.
  void ClearChanges();

  // Draws the last ended batch into the GPU's current target. Without an offscreen the matrix is not used.
  void RenderMesh(const Matrix4x4& matrix);
  void RenderMeshGL(const Matrix4x4& matrix);

  // Whether a material or an image in use has been disposed.
  bool CheckBrokenMesh() const;
  void Clear();

  // A larger depth lies in front. With `back` it counts from the far plane.
  void SetDepth(int depth, bool back = false);
  int GetDepthBack() const;
  // Goes in front of everything added so far.
  void SetDepthFront();
  static constexpr int GetDepthMin() { return 1 - DEPTH_MAX / 2; }
  static constexpr int GetDepthMax() { return DEPTH_MAX / 2; }
  void SetDepthLayer(int layer) { CurrentDepthLayer = layer; }
  int GetDepthLayer() const { return CurrentDepthLayer; }

  float CurrentDepth = MeshBuilder::Layer::DEPTH_MAX;  // z of the next addition; smaller lies in front.
  int CurrentDepthLayer = 0;                           // A higher layer covers the lower ones whatever their depths.
  bool AlterStaticMesh = false;                        // A deletion waits for an alter render.

  List<LayerMesh> layerMeshes_;  // In drawing order.
  int layerMeshesNum_ = 0;       // Their number.

  Ref<MeshRecord> meshRecord_;  // Receives what is added now.
  List<Ref<MeshRecord>> meshRecordList_;
  MeshRecord::RunPool recordRuns_;  // Their runs.

 private:
  template <class Predicate>
  void DropBuilders(Predicate unwanted);
  template <class Visit>
  void ForEachGroup(Visit visit);
  void ExpireEmptyBuilders();
  void ListLayerMeshes(bool onlyChanged);
  void SortLayerMeshes(int first, int last);
  template <class DrawLayer>
  void RenderLayerMeshes(DrawLayer drawLayer);
  bool ScalesDepth() const;

  WeakRef<Graphics> graphics_;
  WeakRef<Offscreen> offscreen_;
  bool hasOffscreen_;
  bool dynamic_;
  bool isLowDepth_;
  float frontDepth_ = MeshBuilder::Layer::DEPTH_MAX;
  std::unordered_map<const Material*, MeshBuilder*> meshList_;
  std::vector<Ref<MeshBuilder>> sortedMeshList_;  // By render queue, the newest first among equals.
};

}  // namespace velmo
