#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/base/List.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Matrix4x4.h"
#include "framework/graphics/Rectangle.h"

namespace velmo {

class Blur;
class Graphics;
class Material;
class MeshManager;

// A render target that is redrawn only when its content changes, and then drawn like any picture. It has a dynamic
// layer, recorded whenever its callback draws, and a static one, recorded on request and kept as meshes. The two are
// merged by render queue.
class Offscreen : public Object {
 public:
  // The logical size, before the density.
  struct Layout {
    int width = 0;
    int height = 0;
    ImageFormat format = ImageFormat::Default;
    ImageFilter filterMode = ImageFilter::Default;
  };

  // The dynamic callback returns false when nothing changed and the last image is to stay. Other results are ignored.
  using RenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen)>;
  using MultiRenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen, int id)>;
  using GetLayoutMethod = std::function<Layout()>;

  // Use CreateOffscreen.
  explicit Offscreen(RenderMethod dynamicRender);
  ~Offscreen() override;

  // Targets render in ascending `order`. `density` is the number of pixels a logical unit. It lives until disposed.
  static Ref<Offscreen> CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender, GetLayoutMethod layout,
                                        int order, int density);
  // Draws once into an existing picture, replacing its pixels.
  static void Render(velmo::Image& image, RenderMethod render);
  void Dispose();
  bool IsDisposed() const { return dispose_; }
  static void DisposeAll();
  // Whose layout the target follows. When that is the only form, the wheel zooms instead of scrolling.
  Object* LayoutOwner() const { return layoutOwner_.Get(); }
  void SetLayoutOwner(Object* owner) { layoutOwner_ = owner; }
  // The live targets, oldest first.
  static const List<Ref<Offscreen>>& OffscreenList();

  // --- The frame loop calls these two, in this order, between the update and the repaint

  // Fits every target to its layout.
  static void LateUpdateAll();
  static void RenderAll();
  static bool IsRendering() { return rendering_; }

  // --- The picture

  // Another picture after every resize; null once the frame of its disposal has ended.
  velmo::Image* Image() const { return image_.Get(); }
  // True while the picture does not show the current content.
  bool IsEmpty() const { return isEmpty_; }
  int Density() const { return density_; }
  // After the size limit.
  int UseDensity() const { return useDensity_; }
  int Width() const { return image_->Width(); }
  int Height() const { return image_->Height(); }
  int GetWidth() const { return Width(); }
  int GetHeight() const { return Height(); }
  // To powers of two, at least 32. True when a new texture was made.
  bool Resize(int width, int height, ImageFormat format, ImageFilter filterMode, bool force);
  // The highest density up to `density` at which the size fits the device.
  static int AdjustDensity(int width, int height, int density);

  // --- Drawing

  // Only this part of the picture, in logical units from the top left, is shown, so only it and what a blur of it
  // reads need to be drawn. Unset, everything is.
  void SetShownArea(const std::optional<Rectangle>& area) { shownArea_ = area; }

  // Renders now, even when it has been rendered in this frame.
  void Render();
  void RenderStatics();
  // Records only the static mesh manager `id`.
  void RenderMultiStatics(int id, const MultiRenderMethod& method);
  // Changes the recorded static meshes in place; `method` may be empty.
  void RenderAlterStatics(const RenderMethod& method);
  // Colour only.
  void Clear(int r, int g, int b, int a);
  void Clear(int color);
  // Draws the dynamic meshes recorded so far.
  void Flush();

  void SetStaticsTransform(float x, float y, float depth, float scaleX, float scaleY);
  void SetStaticsTransform(const Matrix4x4& matrix);
  void SetMultiStaticsTransform(int id, int x, int y, int depth, float scaleX, float scaleY);
  void SetMultiStaticsTransform(int id, const Matrix4x4& matrix);
  void SetDynamicsTransform(float x, float y, float depth, float scaleX, float scaleY);
  void SetDynamicsTransform(const Matrix4x4& matrix);

  // A redrawn picture is blurred in that frame and in the next BlurCount unchanged ones, and then stays as it is.
  bool Blur() const { return blur_; }
  void SetBlur(bool blur);
  int BlurCount() const { return blurCount_; }
  void SetBlurCount(int count) { blurCount_ = count; }

  // --- Depth

  static int GetDepthBits() { return DepthBits; }
  // Scales depths down for a depth buffer of 16 bits.
  static float GetLowDepthScaling() { return lowDepthScaling_; }
  static void SetLowDepthScaling(float scaling) { lowDepthScaling_ = scaling; }

  static inline int DepthBits = 24;
  bool useLowDepthScaling_ = true;
  Matrix4x4 dynamicTransform_;

 private:
  class Reaper;

  // One mesh manager's share of the merge.
  struct Source {
    Ref<MeshManager> manager;
    Matrix4x4 matrix;
    int cursor = 0;
  };
  struct TaskCounts {
    int touch = 0;
    int text = 0;
    int balloon = 0;
  };

  bool IsUsable() const { return image_ && !dispose_; }
  Texture& Target() const;
  void FitToLayout(bool force);
  void RenderFrame();
  void PostRender();
  void RefreshStatics();
  void RenderDynamics();
  void KeepLastImage(const TaskCounts& tasks);
  void DrawNewImage();
  void CollectSources();
  void DrawMerged();
  void DrawLayerMesh(const Source& source, std::optional<int>& lastLayer);
  void MapTaskPositions();
  TaskCounts ExchangeTaskCounts(const TaskCounts& counts);
  void ApplyDensity(Graphics& g) const;
  // The shown area in pixels of the target, with what a blur reads around it.
  std::optional<GpuRect> DrawArea() const;
  void RecordStatics(int id, const std::function<void(Graphics&)>& draw);
  Matrix4x4 MakeTransform(float x, float y, float depth, float scaleX, float scaleY) const;
  void Destroy();

  static inline bool rendering_ = false;
  static inline float lowDepthScaling_ = 1;

  RenderMethod dynamicRender_;
  RenderMethod staticRender_;
  GetLayoutMethod getLayout_;
  WeakRef<Object> layoutOwner_;
  int order_ = 0;
  int density_ = 1;
  int useDensity_ = 1;  // after the size limit

  Ref<velmo::Image> image_;
  Ref<Graphics> graDynamics_;
  Ref<Graphics> graStatics_;
  List<Matrix4x4> staticTransform_{Matrix4x4::Identity()};
  Matrix4x4 staticTransformGen_;  // for static managers without an entry of their own

  bool isEmpty_ = true;
  bool clear_ = true;
  bool dispose_ = false;
  bool staticRenderd_ = false;
  bool postRenderLock_ = false;  // rendered since the last late update

  std::unique_ptr<velmo::Blur> blurObject_;
  bool blur_ = false;
  int blurFrame_ = 0;
  int blurCount_ = 2;
  bool guiSkip_ = false;
  std::optional<Rectangle> shownArea_;

  List<Source> sources_;
  List<Ref<Material>> lastRenderMaterials_;
  List<Ref<TouchComponent>> touchComponentBuffer_;
};

}  // namespace velmo
