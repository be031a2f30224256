#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/base/List.h"
#include "framework/base/Ref.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Matrix4x4.h"
#include "framework/graphics/RectangleF.h"
#include "platform/Gpu.h"

namespace velmo {

class Material;
class MeshManager;
class MeshRecord;

// The geometry of one material in a batch, split by depth layer and into groups of bounded size.
//
// A figure is ReadyAddition, its vertices, then indices relative to its first vertex. AddQuad does all three.
class MeshBuilder : public Object {
 public:
  // One GPU mesh and the geometry that goes into it.
  class Group : public Object {
   public:
    explicit Group(MeshManager& meshMan);

    int VertexCount() const { return static_cast<int>(verticies.size()); }
    int IndexCount() const { return static_cast<int>(indicies.size()); }

    // Marks an index position for deletion at the end of an alter render.
    void RemoveIndex(int index);
    // Drops the marked indices and their vertices, and moves the records' runs to match.
    void UpdateRemoveMesh(const List<Ref<MeshRecord>>& records);
    // Moves the indices from `from` to the end so that they begin at `to`, which lies before, with the records' runs
    // and the marks for deletion. Nothing may run across `to`.
    void MoveTail(int from, int to, const List<Ref<MeshRecord>>& records);

    std::vector<GpuVertex> verticies;
    std::vector<uint32_t> indicies;
    std::unique_ptr<GpuMesh> mesh;  // Null until the first upload.
    int head = 0;                   // The first vertex of the figure being added.
    std::vector<int> removeIndicies;
    bool change = false;

   private:
    WeakRef<MeshManager> meshMan_;
  };

  class Layer : public Object {
   public:
    // Where the depth counter starts.
    static constexpr int DEPTH_MAX = 1500000 - 1024;

    Layer(MeshManager& meshMan, int number);

    Group& Current() const { return *groups[currentGroup]; }
    int GetIndexCount() const;
    // Draws the uploaded meshes at once, into the GPU's current target.
    void Draw(const GpuDrawState& state, const Matrix4x4& matrix) const;

    int layer;
    List<Ref<Group>> groups;
    int currentGroup = 0;
  };

  // While on, each figure lies a step in front of the one before.
  static bool DepthStepEnable() { return depthStepEnable_; }
  static void SetDepthStepEnable(bool enable) { depthStepEnable_ = enable; }

  MeshBuilder(MeshManager& meshMan, bool vertexColor, Material& material);

  void ReadyAddition();
  void AddVertex(float x, float y, float z, float u, float v, const Color& color = Color::White());
  void AddVertex(float x, float y, float z, const Color& color) { AddVertex(x, y, z, 0, 0, color); }
  void AddVertex(const Vector3& p, float u, float v, const Color& color = Color::White()) {
    AddVertex(p.x, p.y, p.z, u, v, color);
  }
  void AddVertex(const Vector3& p, const Color& color) { AddVertex(p, 0, 0, color); }

  void AddIndex(int index) { AddIndicies(std::span(&index, 1)); }
  void AddIndicies(std::span<const int> indices);
  void AddTriangleIndicies();
  void AddQuadIndicies();

  // Corners go clockwise from the top left; (tu, tv) is the bottom left of the texture area.
  void AddQuad(const std::array<Vector3, 4>& vertices, float tu, float tv, float tw, float th,
               const Color& color = Color::White());
  void AddQuad(const RectangleF& dst, float tu, float tv, float tw, float th, const Color& color = Color::White());

  // Upload a group, or a layer's current group. Null when there is no such layer.
  static GpuMesh& ConvertMesh(Group& group);
  GpuMesh* ConvertMesh(int layer);
  GpuMesh* GetMesh(int layer) const;

  int GetTriangleCount() const;
  int GetVertexCount() const;
  bool HasVertexColor() const { return vertexColor; }

  void Reset();
  void Dispose();
  bool IsDisposed() const { return disposed_; }

  Ref<Material> material;
  List<Ref<Layer>> layers;  // In order of first use.
  const bool vertexColor;
  int emptyFrames = 0;
  float DEPTH_SCALE;  // Applied to a vertex's own z.
  float DEPTH_STEP;

 private:
  Layer* FindLayer(int number) const;
  Group& CheckAndExpandGroup();

  static inline bool depthStepEnable_ = true;

  MeshManager& meshMan_;  // The owner.
  Layer* currentLayer_;
  bool disposed_ = false;
};

// Rounds a float colour to the GPU's bytes.
GpuColor ToGpuColor(const Color& color);

}  // namespace velmo
