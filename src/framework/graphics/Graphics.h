#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/List.h"
#include "framework/base/Numeric.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"
#include "framework/data/RectF.h"
#include "framework/graphics/Borrowed.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/GuiStyle.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/Matrix4x4.h"
#include "framework/graphics/Rectangle.h"
#include "framework/graphics/RectangleF.h"
#include "framework/graphics/RenderPass.h"
#include "framework/graphics/StateStack.h"

namespace velmo {

class Font;
class Image;
class Material;
class MeshBuilder;
class MeshManager;
class MeshRecord;
class Offscreen;
class TextFormat;
class Texture;

// The 2D drawing context: one target (the window, an image or an offscreen) and the state that draws into it.
//
// Callers draw in logical pixels. A point passes through the local matrices, the origin, the scale and the render
// rectangle to become a device pixel. The screen context draws in call order ("GUI mode"); inside BeginGLRender and
// EndGLRender, and on every other target, draws are batched by material and ordered by depth and render queue.
//
// Colours are 0xAARRGGBB. A trailing colour argument holds for that one draw. Popping an empty stack does nothing.
// Everything belongs to the main thread, except the automatic text layout stack.
class Graphics : public Object {
 public:
  static constexpr int BLACK = static_cast<int>(0xFF000000);
  static constexpr int WHITE = static_cast<int>(0xFFFFFFFF);
  static constexpr int RED = static_cast<int>(0xFFFF0000);
  static constexpr int LIME = static_cast<int>(0xFF00FF00);
  static constexpr int BLUE = static_cast<int>(0xFF0000FF);
  static constexpr int YELLOW = static_cast<int>(0xFFFFFF00);
  static constexpr int AQUA = static_cast<int>(0xFF00FFFF);
  static constexpr int FUCHSIA = static_cast<int>(0xFFFF00FF);
  static constexpr int GRAY = static_cast<int>(0xFF808080);
  static constexpr int SILVER = static_cast<int>(0xFFC0C0C0);
  static constexpr int MAROON = static_cast<int>(0xFF800000);
  static constexpr int GREEN = static_cast<int>(0xFF008000);
  static constexpr int NAVY = static_cast<int>(0xFF000080);
  static constexpr int OLIVE = static_cast<int>(0xFF808000);
  static constexpr int PURPLE = static_cast<int>(0xFF800080);
  static constexpr int TEAL = static_cast<int>(0xFF008080);

  static constexpr int ANCHOR_LEFT = 1;
  static constexpr int ANCHOR_CENTER = 2;
  static constexpr int ANCHOR_RIGHT = 4;
  static constexpr int ANCHOR_TOP = 16;
  static constexpr int ANCHOR_MIDDLE = 32;
  static constexpr int ANCHOR_BOTTOM = 64;
  static constexpr int kTopLeft = ANCHOR_LEFT | ANCHOR_TOP;
  static constexpr int kCentered = ANCHOR_CENTER | ANCHOR_MIDDLE;

  static constexpr int FLIP_NONE = 0;
  static constexpr int FLIP_HORIZONTAL = 1;
  static constexpr int FLIP_VERTICAL = 2;
  static constexpr int FLIP_ROTATE = 3;
  static constexpr int FLIP_ROTATE_LEFT = 4;
  static constexpr int FLIP_ROTATE_RIGHT = 5;

  static constexpr int OP_REPL = 0;
  static constexpr int OP_ADD = 1;
  static constexpr int OP_SUB = 2;

  static constexpr int BLEND_NONE = 0;
  static constexpr int BLEND_COLOR = 1;
  static constexpr int BLEND_LIGHT = 2;
  static constexpr int BLEND_GRAYSCALE = 3;

  static constexpr float DefaultImageExpand = 0.24f;

  using RenderPass = velmo::RenderPass;
  using Point = std::array<float, 2>;
  using Box = std::array<float, 4>;     // x, y, width, height
  using Quad = std::array<Vector3, 4>;  // Clockwise from the top left.
  using Format = Borrowed<const TextFormat>;

  struct ARGB {
    int A = 0;
    int R = 0;
    int G = 0;
    int B = 0;
  };

  struct StretchArea {
    int x = 0;
    int width = 0;
    int widthMax = 0;
    float scale = 1;
  };

  // --- Targets and frames

  // The screen context.
  Graphics();
  explicit Graphics(Image& image);
  // A dynamic context is recorded anew each frame; a static one keeps its meshes.
  Graphics(Offscreen& offscreen, bool dynamic);
  ~Graphics() override;

  // Binds the context to an image, or with null to the display, and takes its size.
  void Init(Borrowed<Image> image);
  void Init() { ResetRender(); }
  // Empties every stack and restores the default state. The depth scale, a forced material and the batches stay.
  void ResetRender();
  void Dispose(bool keep = false);

  // The context of the frame being painted, or null.
  static Graphics* GetCurrent() { return current_.Get(); }

  // --- Colour

  void SetColor(int argb);
  void SetColor(int r, int g, int b, int a = 255) { SetColor(GetColorOfRGB(r, g, b, a)); }
  int GetColor() const { return color_; }

  static constexpr int GetColorOfRGB(int r, int g, int b, int a = 255) {
    const auto channel = [](int value) { return static_cast<uint32_t>(value < 0 ? 0 : value > 255 ? 255 : value); };
    return static_cast<int>(channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b));
  }
  static constexpr ARGB GetColorElements(int color) {
    return {color >> 24 & 0xFF, color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF};
  }
  static constexpr int GetColorOfName(int name) { return name; }
  static Color ArgbToColor(int argb);
  static Color RgbToColor(int rgb) { return ArgbToColor(rgb | BLACK); }
  static int ColorToArgb(const Color& color);
  static int ColorToRgb(const Color& color) { return ColorToArgb(color) | BLACK; }

  // --- Anchors: the top left corner of a box whose anchor point is (x, y)

  static std::array<int, 2> GetAnchorPosition(int x, int y, int width, int height, int anchor);
  static Point GetAnchorPositionF(float x, float y, float width, float height, int anchor);

  // --- Origin, scale and render rectangle

  void SetOrigin(float x, float y);
  int GetOriginX() const { return ToInt(originX_); }
  int GetOriginY() const { return ToInt(originY_); }
  float GetOriginFX() const { return originX_; }
  float GetOriginFY() const { return originY_; }
  void PushOrigin();
  // With `concat` the new origin is relative to the old one.
  void PushOrigin(float x, float y, bool concat = false);
  void PopOrigin();

  // Percent.
  void Scale(float scaleRatio);
  float GetScale() const { return scale_; }

  void SetRenderRect(int x, int y, int w, int h);
  void ClearRenderRect();
  // The clip rectangle, in device pixels.
  Box GetRenderRect() const { return clipRect_; }
  // Dims the target and centres a w x h screen on it.
  void Screen(int w, int h);
  void UpdateWorldMatrix();

  // Squeezes content laid out for `widthMin` into a narrower `width`; x and width become those to lay out with.
  void BeginStretchArea(int& x, int& width, int widthMin);
  void EndStretchArea();
  static bool IsStretchArea() { return stretchArea_.has_value(); }
  static const std::optional<StretchArea>& GetStretchArea() { return stretchArea_; }

  // EndState pops whatever was pushed since BeginState.
  void BeginState();
  void EndState();

  // --- Render mode, blend mode, queue and depth

  // Ratios are 0..255. OP_ADD with ratios that sum to 255 fades; with 255 and 255 it adds.
  void SetRenderMode(int op, int srcRatio, int dstRatio);
  void SetRenderMode(int op, int srcRatio) { SetRenderMode(op, srcRatio, op == OP_ADD ? 255 - srcRatio : 255); }
  void SetRenderMode() { SetRenderMode(OP_REPL, 255, 0); }
  int GetRenderModeOperator() const { return renderOperator_; }
  int GetRenderModeSrcRatio() const { return renderSrcRatio_; }
  int GetRenderModeDstRatio() const { return renderDstRatio_; }
  void PushRenderMode();
  void PushRenderMode(int op, int srcRatio, int dstRatio);
  void PopRenderMode();

  void SetBlendMode(int mode, int color);
  void SetBlendMode(int mode, int r, int g, int b, int a) { SetBlendMode(mode, GetColorOfRGB(r, g, b, a)); }
  int GetBlendMode() const { return blendMode_; }
  int GetBlendColor() const { return blendRgba_; }
  void PushBlendMode();
  void PushBlendMode(int mode, int color);
  void PushBlendMode(int mode, int r, int g, int b, int a) { PushBlendMode(mode, GetColorOfRGB(r, g, b, a)); }
  void PopBlendMode();

  // Forces a material on every draw; null ends that.
  void SetMaterial(Ref<Material> material);

  // The passes of one draw, valid until the next call.
  std::span<RenderPass> GetRenderPass(Borrowed<Image> image, std::span<const Color> colors);
  std::span<RenderPass> GetRenderPass(Borrowed<Image> image = nullptr, const Color& color = Color::White()) {
    return GetRenderPass(image, std::span(&color, 1));
  }

  // Batches of a larger queue are drawn later.
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  int GetRenderQueue() const { return renderQueue_; }
  void PushRenderQueue() { renderQueueStack_.Push(renderQueue_); }
  void PushRenderQueue(int queue);
  void PopRenderQueue() { renderQueueStack_.Pop(renderQueue_); }

  // A larger depth lies in front.
  void SetDepth(float depth);
  float GetDepth() const { return setDepthValue_; }
  void SetDepthOffset(float offset);
  float GetDepthOffset() const { return depthOffset_; }
  void PushDepthOffset() { depthOffsetStack_.Push(depthOffset_); }
  // Adds to the current offset.
  void PushDepthOffset(float offset);
  // Takes effect with the next depth that is set.
  void PopDepthOffset() { depthOffsetStack_.Pop(depthOffset_); }
  void SetDepthScale(float scale) { depthScale_ = scale; }
  void SetCameraDepth(int depth) { cameraDepth_ = depth; }
  int GetDepthBits() const;

  // --- Clipping

  void SetClip(float x, float y, float w, float h);
  // Narrows the clip; with `push`, PopClip undoes it.
  void ClipRect(float x, float y, float width, float height, bool push = false);
  void PushClip() { clipStack_.Push(clipRect_); }
  void PushClip(float x, float y, float w, float h);
  void PopClip();
  void ClearClip();
  // x, y, width and height in device pixels of the canvas.
  std::array<int, 4> GetClip() const;
  // Whether clipping is on; warns once when it is not.
  bool CheckClip() const;

  // False, changing nothing, when the target cannot clip.
  bool SetClipEnable(bool enable);
  bool IsClipEnable() const { return clipEnable_; }
  void PushClipEnable() { clipEnableStack_.Push(clipEnable_); }
  bool PushClipEnable(bool enable);
  void PopClipEnable();
  bool IsStencil() const;
  // Hands a changed clip to the GPU, first drawing what was batched under the old one.
  void UpdateGLClip();

  // What is drawn between Begin and End becomes the shape that later draws show through. It starts empty with
  // `clear`, else as the clip rectangle; SetFigureClipMode(false) makes draws cut holes in it.
  void SetFigureClipBegin(bool clear);
  void SetFigureClipMode(bool clip);
  void SetFigureClipEnd();
  void ClearFigureClip();

  // Cuts images to a logical rectangle. NaN leaves an axis unclipped.
  void SetImageClip(float x, float y, float width, float height) { imageClip_ = {x, y, width, height}; }
  void PushImageClip() { imageClipStack_.Push(imageClip_); }
  void PushImageClip(float x, float y, float width, float height);
  void PopImageClip() { imageClipStack_.Pop(imageClip_); }
  void ClearImageClip() { SetImageClip(kNaN, kNaN, kNaN, kNaN); }
  std::optional<Box> GetImageClip() const;

  // Skips images that lie outside a logical rectangle.
  void SetCulling(float x, float y, float width, float height);
  void PushCulling() { cullingStack_.Push(culling_); }
  void PushCulling(float x, float y, float width, float height);
  void PopCulling() { cullingStack_.Pop(culling_); }
  void ClearCulling();
  RectF GetCulling() const { return culling_; }

  // Keeps the balloons queued on the target image out of a rectangle.
  void MaskBalloon(int x, int y, int width, int height);

  // --- Local matrices. They act about the position of each thing drawn.

  void PushMatrix(const Matrix& m = {});
  void PopMatrix();
  // The top local matrix, or the world matrix when none is pushed.
  void SetMatrix(const Matrix& m = {});
  Matrix GetMatrix() const;
  void InsertMatrix(int index, const Matrix& m);
  void RemoveMatrix(int index);
  void ClearLocalMatrix();
  Matrix GetLocalMatrix() const;
  const Matrix& GetScreenMatrix() const { return screenMatrix_; }
  void UpdateScreenMatrix();
  bool CheckLocalMatrix() const { return !localMatrixStack_.empty() || CheckLocalCoordinate(); }
  bool CheckLocalCoordinate() const { return !localCoordinates_.IsEmpty(); }

  // Under local matrices, moves a draw's position into the matrices and sets it to 0.
  bool BeginRenderMatrix(float& x, float& y);
  void EndRenderMatrix();

  // Starts a coordinate system at (x, y) in which the pushed matrices act on everything as one piece.
  void BeginLocalCoordinationAt(float x, float y);
  void BeginLocalCoordination() { BeginLocalCoordinationAt(0, 0); }
  // These begin one only under local matrices, and then set the position to 0. True asks for EndLocalCoordination.
  bool BeginLocalCoordination(float& x, float& y);
  bool BeginLocalCoordination(float& x);
  bool BeginLocalCoordination(int& x, int& y);
  bool BeginLocalCoordination(int& x);
  void EndLocalCoordination();

  // Logical to device pixels. A rectangle maps only two corners. GUI results are relative to the clip; GL results
  // have y upwards.
  Point GetTransPoint(float x, float y) const;
  RectangleF GetTransRect(const RectangleF& rect) const;
  RectangleF GetTransRect(float x, float y, float width, float height) const;
  Point GetTransPointGUI(float x, float y) const;
  RectangleF GetTransRectGUI(const RectangleF& rect) const;
  RectangleF GetTransRectGUI(float x, float y, float width, float height) const;
  Point GetTransPointGL(float x, float y) const;
  void GetTransPointGL(std::span<Vector3> vertices) const;
  Quad GetTransRectGL(float x, float y, float width, float height, bool transform = true,
                      const RectangleF* gravityRect = nullptr);

  // --- Batching

  bool IsRenderGUIMode() const { return isGUI_ && !glRender_; }
  bool IsGUI() const { return isGUI_; }
  bool IsGLRender() const { return glRender_; }

  // Batches the screen context's draws. Texts land above all the figures and images of their bracket.
  void BeginGLRender(bool clipEnable = false);
  void EndGLRender(bool force = false);
  void FlushGLRender(bool meshOnly = false);
  // Whether texts of the bracket wait for its end.
  bool HasQueuedTexts() const { return glRender_ && !glTextList_.empty(); }
  void SetGLMatrix(const Matrix4x4& matrix) { glMatrix_ = matrix; }
  // Clears the GPU's current target at once. Colour -1 is black.
  void GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color = -1);

  static void InitGUIGroup();
  static void EndGUIGroup();
  void UpdateGUIGroup();

  void SetCurrentMeshManager(int id);
  MeshManager& GetMeshManager() const;
  // Null for an empty slot.
  MeshManager* GetMeshManager(int id) const;
  void BeginMeshRecord();
  Ref<MeshRecord> EndMeshRecord();

  // Between these, a line that starts where the last one ended is joined to it.
  void BeginLineGraph();
  void EndLineGraph();
  // Between these, neighbouring images share their corners, so tiles show no seams. They nest.
  void BeginFill();
  void EndFill();

  static void SetRenderCache(bool enable) { renderCacheEnable_ = enable; }
  static bool IsRenderCache() { return renderCacheEnable_; }

  // --- Figures. Angles are degrees, counter-clockwise from the right.

  void FillRect(float x, float y, float width, float height);
  void FillRect(float x, float y, float width, float height, int color);
  void FillRectPoint(float left, float top, float right, float bottom);
  void FillRectPoint(float left, float top, float right, float bottom, int color);
  // Fills with the canvas background.
  void ClearRect(float x, float y, float width, float height);
  // The outline covers (width + 1) x (height + 1) pixels; that of DrawRect2 covers width x height.
  void DrawRect(float x, float y, float width, float height);
  void DrawRect(float x, float y, float width, float height, int color);
  void DrawRect2(float x, float y, float width, float height);
  void DrawRect2(float x, float y, float width, float height, int color);
  void DrawRectPoint(float left, float top, float right, float bottom);
  void DrawRectPoint(float left, float top, float right, float bottom, int color);
  void DrawLine(float x1, float y1, float x2, float y2, float lineWidth = 1);
  void DrawLine(float x1, float y1, float x2, float y2, float lineWidth, int color);
  void DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle, float lineWidth = 1);
  void DrawArc2(float x, float y, float width, float height, float startAngle, float arcAngle);
  void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle);
  void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle, int color);
  void FillRoundRect(float x, float y, float width, float height, float r);
  void FillRoundRect(float x, float y, float width, float height, float r, int color);
  void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
  void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int color);
  // A white quad in device pixels, for the stencil.
  void FillClipRect(float x, float y, float width, float height);

  // Triangles over (x, y, z) vertices. Texture coordinates are pixels of the image; they and the colours may be empty.
  // Under local matrices the vertices are made relative to the pivot, in place.
  void DrawPolygons(Borrowed<Image> image, std::span<float> verticies, std::span<const float> texCoords,
                    std::span<const int> colors, std::span<const int> indicies,
                    std::optional<Point> pivot = std::nullopt);

  // --- Images. A null image draws nothing.

  void DrawImage(Borrowed<Image> image, float x, float y);
  void DrawImage(Borrowed<Image> image, float dx, float dy, int sx, int sy, int width, int height);
  void DrawScaledImage(Borrowed<Image> image, float dx, float dy, float width, float height, int sx, int sy, int swidth,
                       int sheight);
  void _drawImage(Borrowed<Image> image, float dx, float dy, float width, float height, int sx, int sy, float swidth,
                  float sheight);
  // Tiles a rectangle that lies at the origin, whatever x and y are.
  void DrawImageRepeat(Borrowed<Image> image, float x, float y, int sx, int sy, int width, int height);
  // The sector of an image, swept about its centre.
  void DrawImageArc(Borrowed<Image> image, float x, float y, float startAngle, float arcAngle);
  void DrawImageArc(Borrowed<Image> image, float x, float y, int sx, int sy, int width, int height, float startAngle,
                    float arcAngle);
  void ImageCheckUse(Borrowed<Image> image);

  void SetFlipMode(int mode) { flipmode_ = mode; }
  void LinearFilter(bool linear) { linearFilter_ = linear; }
  bool IsLinearFilter() const { return linearFilter_; }

  // How far images overlap their neighbours, in logical pixels.
  static void SetImageExpand(float expand);
  static float GetImageExpand() { return imageExpand_; }
  void PushImageExpand() { imageExpandStack_.Push(imageExpand_); }
  void PushImageExpand(float expand);
  void PopImageExpand() { imageExpandStack_.Pop(imageExpand_); }

  // --- Fonts. The context keeps its own copy of every font that it is given.

  void SetFont(Borrowed<const Font> font);
  // A copy of the current font, made in `copy` when there is one.
  Ref<Font> GetFont(Borrowed<Font> copy = nullptr) const;
  void PushFont();
  void PushFont(const Font& font);
  void PushFont(const Ref<Font>& font);
  void PushFont(int fontSize);
  void PopFont();
  // The largest size at which all the texts fit, or -1 when they fit already.
  int GetFontSize(int widthMax, const Array<String>& strings);
  // Pushes that size until EndReduceFont, and answers how much smaller it is.
  int BeginReduceFont(int widthMax, const Array<String>& strings);
  void EndReduceFont();

  static void SetOutlineWidth(float width) { outlineWidth_ = width; }
  static float GetOutlineWidth() { return outlineWidth_; }
  static void SetOutlineQuality(int quality) { outlineQuality_ = quality; }
  static int GetOutlineQuality() { return outlineQuality_; }
  static void SetLineSpace(int space) { lineSpacing_ = space; }
  static int GetLineSpace() { return lineSpacing_; }

  // Whether plain string drawing lays out markup. Each thread has its own stack.
  static void SetAutoTextLayout(bool enable) { autoTextLayout_ = enable; }
  static bool IsAutoTextLayout() { return autoTextLayout_; }
  static void PushAutoTextLayout(bool enable);
  static bool PopAutoTextLayout();
  static bool PeekAutoTextLayout();

  static void SetEnableFontOffsetEngine6(bool enable);
  static void ResetDefaultGUIStyleAlignment();

  // --- Text. Strings are translated first. Forms ending in 2 lay out markup. A TextFormat adjusts size and position
  // outside Japanese.

  void DrawString(Format lf, const String& str, float x, float y, int anchor = kTopLeft);
  void DrawString(Format lf, const String& str, float x, float y, int anchor, int color);
  void DrawString(Format lf, int64_t value, float x, float y, int anchor = kTopLeft);
  void DrawString(const String& str, float x, float y, int anchor = kTopLeft);
  void DrawString(const String& str, float x, float y, int anchor, int color);
  void DrawString(int64_t value, float x, float y, int anchor = kTopLeft);
  void DrawChars(const Array<char16_t>& data, float x, float y, int off, int len);

  void DrawString2(Format lf, const String& str, float x, float y, int anchor = kTopLeft);
  void DrawString2(Format lf, const String& str, float x, float y, int anchor, int color);
  void DrawString2(const String& str, float x, float y, int anchor = kTopLeft);
  void DrawString2(const String& str, float x, float y, int anchor, int color);

  // `color` is that of the outline or the shadow; the text itself has the current colour.
  void DrawStringBold(Format lf, const String& str, float x, float y, int color, int anchor = kTopLeft);
  void DrawStringBold(const String& str, float x, float y, int color, int anchor = kTopLeft);
  void DrawStringBold2(Format lf, const String& str, float x, float y, int color, int anchor = kTopLeft);
  void DrawStringBold2(const String& str, float x, float y, int color, int anchor = kTopLeft);
  void DrawStringShadow(Format lf, const String& str, float x, float y, int color, int anchor = kTopLeft);
  void DrawStringShadow(const String& str, float x, float y, int color, int anchor = kTopLeft);
  void DrawStringShadow2(Format lf, const String& str, float x, float y, int color, int anchor = kTopLeft);
  void DrawStringShadow2(const String& str, float x, float y, int color, int anchor = kTopLeft);

  // Text in a box of a width; the result is the width drawn. A negative width ends the box at x.
  float DrawText(Format lf, const String& str, float x, float y, float width, int anchor = kTopLeft);
  float DrawText(const String& str, float x, float y, float width, int anchor = kTopLeft);
  float DrawTextBold(Format lf, const String& str, float x, float y, float width, int color, int anchor = kTopLeft);
  float DrawTextBold(const String& str, float x, float y, float width, int color, int anchor = kTopLeft);
  float DrawTextShadow(Format lf, const String& str, float x, float y, float width, int color, int anchor = kTopLeft);
  float DrawTextShadow(const String& str, float x, float y, float width, int color, int anchor = kTopLeft);

  float TextWidth(Format lf, const String& str, float width);
  float TextWidth(const String& str, float width) { return TextWidth(nullptr, str, width); }
  int StringWidth(Format lf, const String& text);
  int StringWidth(const String& text) { return StringWidth(nullptr, text); }
  float StringWidthF(Format lf, const String& text);
  float StringWidthF(const String& text) { return StringWidthF(nullptr, text); }

  // For tools: is told of every string that reaches the screen, with its middle in device pixels.
  static inline std::function<void(const String& text, Point middle)> textObserver_;

  // Whole strings as cached pictures, made by the device plug-in.
  Ref<Image> GetFontTexture(const String& text) { return FindFontTexture(text, false); }
  Ref<Image> GetFontTextureBold(const String& text) { return FindFontTexture(text, true); }
  void PushFontTexture(bool use);
  void PopFontTexture();
  static void RemoveExpiredFontTextures();

  // --- Fixed answers

  Graphics* GetGraphics() const { return nullptr; }
  void Lock() {}
  void Unlock(bool /*forced*/) {}
  void CopyArea(int /*x*/, int /*y*/, int /*width*/, int /*height*/, int /*dx*/, int /*dy*/) {}
  void SetPictoColorEnabled(bool /*enabled*/) {}
  void SetSharpnessEnable(bool /*enable*/, int /*quality*/ = 0, int /*limitedWidth*/ = 0, int /*limitedHeight*/ = 0) {}
  void disposeSharpnessBuffer() {}
  std::array<int, 4> GetSharpnessInfo() const { return {}; }
  bool IsRenderModeEnable() const { return true; }
  bool CheckAlphaRectEnable() const { return true; }
  bool CheckTransparentImageEnable() const { return true; }

  // --- State that the rest of the framework reads

  static Ref<Graphics> current_;
  static inline int DepthBits = 0;
  static inline float outlineWidth_ = 1;
  static inline int outlineQuality_ = 0;
  static inline int lineSpacing_ = 0;
  static inline float imageExpand_ = DefaultImageExpand;
  static inline bool autoTextLayout_ = false;
  static inline bool DefaultUseFontTexture = false;

  Ref<Image> render_;             // The target image; null for the screen.
  WeakRef<Offscreen> offscreen_;  // Of a dynamic offscreen context.
  bool isGUI_ = false;
  int width_ = 0;
  int height_ = 0;
  float scale_ = 100;
  std::array<int, 4> renderRect_{};
  std::array<int, 4> renderRectOrigin_{};  // As last given to SetRenderRect.

  int color_ = BLACK;
  int flipmode_ = FLIP_NONE;
  Ref<Font> font_;
  bool fontScaleOffsetEnable_ = true;

  int renderOperator_ = OP_REPL;
  int renderSrcRatio_ = 255;
  int renderDstRatio_ = 0;
  int blendMode_ = BLEND_NONE;
  Color blendColor_;
  int renderQueue_ = 0;
  int cameraDepth_ = 0;

  Rectangle clipRegion_;
  bool clipEnable_ = false;
  bool setFigureClip_ = false;
  bool useFigureClip_ = false;
  bool isFigureClipMask_ = false;

  List<Ref<MeshManager>> meshManList_;  // Slots may be null.
  int meshId_ = 0;

 private:
  static constexpr int kMaxPasses = 4;

  class ColorScope;
  class ImageQueueScope;
  class RenderMatrixScope;
  class TextScope;
  struct Figure;
  struct Blit;
  enum class TextEdge { Outline, Shadow };

  // The depth of each stack at BeginState.
  struct StackState {
    int Clip, Font, RenderMode, Matrix, BlendMode, ClipEnable, Origin, RenderQueue, ImageClip, Culling, ImageExpand;
  };

  struct MatrixLevel {
    Matrix own;
    Matrix below;  // The product of all lower levels.
  };

  struct LocalCoordinate {
    int begin_ = -1;  // The level just above the stack when it began.
    int index_ = -1;  // The level of its translation.
  };

  // A tile corner, and the device position that it was first given.
  struct GravityPoint {
    Graphics::Point Point;
    Graphics::Point To;
  };

  // A label that waits for the end of its bracket.
  struct GLText {
    Box Position;
    String Text;
    GuiStyle Style;
    Rectangle Clip;
    bool Log = false;
  };

  // Where the last image went, so that a run of draws from one texture skips passes and materials.
  struct RenderCache {
    void Reset() { Empty = true; }

    bool Empty = true;
    Ref<velmo::Image> Image;
    int AlphaType = -1;
    int Queue = 0;
    int Count = 0;
    std::array<Ref<MeshBuilder>, kMaxPasses> Meshes;
    std::array<Color, kMaxPasses> Colors;
  };

  struct GrayscaleImage {
    Ref<velmo::Image> Source;
    Ref<velmo::Image> Image;
    int X, Y, Width, Height;
  };

  // Device pixels to a logical one.
  struct GlyphScale {
    float CenteringShift(int size) const { return height == 0 ? 0 : (size - glyph * size / height) * 0.5f; }

    float glyph;
    float height;
  };

  // One long edge of a thick line.
  struct LineEdge {
    Point start;
    Point end;
  };
  struct LinePoints {
    Point end;
    std::array<LineEdge, 2> edges;
  };

  void Setup(Offscreen* offscreen, bool dynamic, Image* image);
  void ResetStacks();

  void ApplyDepth(float depth);

  void _setClip(const Box& rect);
  RectangleF ClipToDevice(float x, float y, float width, float height);
  void FlushBatched();
  // Clears the stencil and, unless `empty`, records the clip rectangle as a draw of that name.
  void StartStencil(bool empty, const String& drawName);
  GpuRect ToGpuRect(const Rectangle& region) const;

  int MatrixDepth() const { return static_cast<int>(localMatrixStack_.size()); }
  void ResetMatrices();
  void RebuildProducts(int from);
  float FlipHeight() const;
  void SnapToGravity(Vector3& vertex, const Point& key);
  const GravityPoint* GetGravityPoint(float x, float y) const;

  void BeginMeshes();
  void DrawQueuedTexts();
  template <class Draw>
  void DrawInGuiGroup(Draw draw);

  Material& MaterialFor(const RenderPass& pass, Image* image, float alpha, std::span<const Color> colors = {}) const;
  void EmitFigure(const Figure& figure, const Color& color);
  template <class Build>
  void DrawFigure(float x, float y, Build build);
  void AddPoint(float x, float y);
  void AddRectangle(float x, float y, float width, float height, bool transform = true);
  // FillClipRect, counted among the draw calls under `drawName`.
  void FillStencilRect(float x, float y, float width, float height, const String& drawName);
  void EmitTriangles(Material& material, std::span<const Color> colors, std::span<const int> indicies, bool lines);
  std::optional<std::array<Point, 3>> LineJoint(const Point& start, const LinePoints& line) const;
  void PreparePolygon(Image* image, Image* texture, std::span<const float> verticies, std::span<const float> texCoords,
                      std::span<const int> colors);
  void CountPolygon(Image& image, const Texture& texture, std::span<const int> indicies) const;

  bool ApplyImageClip(const Image& image, Blit& blit) const;
  void DrawBlockPieces(Image& image, Blit blit);
  void DrawSheetPieces(Image& image, const Blit& blit);
  void DrawPiece(Image& image, const Blit& blit, const std::array<int, 7>& record, float ox, float oy);
  void _drawBitmap(Image& image, Blit blit);
  Image* GrayscaleCopy(Image& image, Image& texture, const Blit& inImage, const Blit& inTexture);
  void DrawImageQuad(Image& image, Image& texture, const Blit& blit, const RectangleF& uv, const RectangleF& gravity);
  bool IsPlainGuiDraw() const;
  void DrawGuiTexture(Image& image, Image& texture, const Quad& quad, const RectangleF& uv);
  void DrawImagePasses(Image& image, Image& texture, const Quad& quad, const RectangleF& uv);
  static void ReplayTouchTasks(const Image& image, const Blit& blit);
  void ReplayTextTasks(const Image& image, const Blit& blit);
  void ReplayBalloonTasks(const Image& image, const Blit& blit);

  bool AllFit(int widthMax, const Array<String>& strings);
  Point AnchorString(const String& text, float x, float y, int anchor);
  Box LabelBox(const String& text, const String& drawn, float x, float y, float height) const;
  void DrawScreenString(const String& text, float x, float y, int anchor);
  void DrawFontTexture(const String& text, float x, float y, float scale);
  void DrawLabel(const Box& position, const String& text, const GuiStyle& style);
  GlyphScale FitToDevice(const Font& font) const;
  void QueueTextTask(const String& text, float x, float y, int anchor);
  void DrawEdgedString(TextEdge edge, bool markup, Format lf, String str, float x, float y, int color, int anchor);
  float DrawEdgedText(TextEdge edge, Format lf, const String& str, float x, float y, float width, int color,
                      int anchor);
  Ref<Image> FindFontTexture(const String& text, bool bold);

  static std::optional<StretchArea> stretchArea_;
  static inline bool renderCacheEnable_ = true;
  // Fonts are loaded on any thread.
  static inline std::atomic<bool> enableFontOffsetEngine6_ = false;
  static inline std::atomic<GuiStyle::Alignment> defaultAlignment_ = GuiStyle::Alignment::UpperLeft;
  static std::optional<Rectangle> guiGroupRect_;

  float originX_ = 0;
  float originY_ = 0;
  StateStack<Point> originStack_;
  StateStack<StackState> stackState_;
  StateStack<float> imageExpandStack_;
  bool linearFilter_ = true;

  GuiStyle guiStyle_;
  Ref<Font> fontBuf_;
  std::vector<Ref<Font>> fontStack_;  // Entries from fontCount_ on wait to be used again.
  int fontCount_ = 0;
  bool fontKeep_ = false;  // guiStyle_ already has the current font's typeface and style.
  bool beginReduceFont_ = false;
  bool FontTextureBold_ = false;
  StateStack<bool> useFontTextureStack_;

  bool renderIsReplace_ = true;
  StateStack<std::array<int, 3>> renderModeStack_;
  int blendRgba_ = 0;
  StateStack<std::array<int, 2>> blendModeStack_;
  Ref<Material> renderForceMaterial_;
  std::array<RenderPass, kMaxPasses> passes_;
  StateStack<int> renderQueueStack_;
  float depthOffset_ = 0;
  float depthScale_ = 100;
  float setDepthValue_ = 0;
  StateStack<float> depthOffsetStack_;

  Box clipRect_{};
  StateStack<Box> clipStack_;
  StateStack<bool> clipEnableStack_;
  std::optional<Rectangle> clipRegionGL_;  // What the GPU clips to; none when that is stale.
  Box imageClip_{kNaN, kNaN, kNaN, kNaN};
  StateStack<Box> imageClipStack_;
  RectF culling_;
  StateStack<RectF> cullingStack_;

  Matrix worldMatrix_;
  Matrix screenMatrix_;
  std::vector<MatrixLevel> localMatrixStack_;
  StateStack<Matrix> backupWorldMatrix_;
  StateStack<bool> renderMatrixEnable_;
  StateStack<LocalCoordinate> localCoordinates_;
  std::vector<GravityPoint> gravityPoints_;

  bool glRender_ = false;
  int glRenderCount_ = 0;
  Matrix4x4 glMatrix_;
  std::vector<GLText> glTextList_;
  bool beginLineGraph_ = false;
  std::optional<LinePoints> lastLinePoints_;
  int beginFillCount_ = 0;
  RenderCache renderCache_;
  std::vector<GrayscaleImage> grayscaleImages_;

  // Scratch geometry of the draw in progress.
  std::vector<Vector3> points_;
  std::vector<int> indices_;
  std::vector<Point> texCoords_;
  std::vector<Color> colors_;
  std::vector<GpuVertex> gpuVertices_;
  std::vector<uint32_t> gpuIndices_;
};

}  // namespace velmo
