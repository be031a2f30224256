/*
 * Keeps the transform from drawing coordinates to the screen and maps points and rectangles
 * through it. worldMatrix_ holds the view's offset and scale, localMatrixStack_ the matrices
 * pushed on top of it, and screenMatrix_ the cached product of both, which the mapping methods
 * read. A change to either input therefore has to end in UpdateScreenMatrix(). The Begin and End
 * pairs move the origin to a drawing's position, set the caller's x and y to zero and must nest.
 */
#include <cmath>

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/graphics/GraphicsInternal.h"
#include "framework/graphics/MeshManager.h"

namespace velmo {

void Graphics::ResetMatrices() {
  localMatrixStack_.clear();
  localCoordinates_.Clear();
  renderMatrixEnable_.Clear();
  backupWorldMatrix_.Clear();
  UpdateWorldMatrix();
}

// Each Pre step acts on a point before the steps already there: the origin is added, then the
// scale applies, then the corner of renderRect_ is added. scale_ is a percentage, so with 200, an
// origin of 10 and a corner at 5, x = 3 lands at (3 + 10) * 2 + 5 = 31.
void Graphics::UpdateWorldMatrix() {
  worldMatrix_.Reset()
      .PreTranslate(renderRect_[0], renderRect_[1])
      .PreScale(scale_ / 100, scale_ / 100)
      .PreTranslate(originX_, originY_);
  UpdateScreenMatrix();
}

void Graphics::UpdateScreenMatrix() {
  screenMatrix_ = localMatrixStack_.empty() ? worldMatrix_ : GetLocalMatrix().PostConcat(worldMatrix_);
}

// An entry's below is the product of the entries under it, without its own matrix. At depth 1 that
// is the identity, so the multiplication is skipped.
Matrix Graphics::GetLocalMatrix() const {
  if (localMatrixStack_.empty()) return {};
  const MatrixLevel& top = localMatrixStack_.back();
  return MatrixDepth() == 1 ? top.own : Matrix().SetConcat(top.own, top.below);
}

// GetLocalMatrix() runs before the entry is added, so it yields the product of the old stack. With
// that stored, a pop needs no recalculation.
void Graphics::PushMatrix(const Matrix& m) {
  localMatrixStack_.push_back({m, GetLocalMatrix()});
  UpdateScreenMatrix();
}

void Graphics::PopMatrix() {
  if (!localMatrixStack_.empty()) {
    localMatrixStack_.pop_back();
  } else if (Config::PRINT) {
    Log::Info(u"PopMatrix の呼び出し回数が PushMatrix を超えています");
  }
  UpdateScreenMatrix();
}

// Replaces only the top entry's own matrix, so its below stays valid. With an empty stack it
// overwrites worldMatrix_, which lasts until the next UpdateWorldMatrix().
void Graphics::SetMatrix(const Matrix& m) {
  (localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().own) = m;
  UpdateScreenMatrix();
}

Matrix Graphics::GetMatrix() const { return localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().own; }

void Graphics::InsertMatrix(int index, const Matrix& m) {
  CheckRange(index, 0, MatrixDepth());
  localMatrixStack_.insert(localMatrixStack_.begin() + index, {m, {}});
  RebuildProducts(index);
}

void Graphics::RemoveMatrix(int index) {
  CheckIndex(index, MatrixDepth());
  localMatrixStack_.erase(localMatrixStack_.begin() + index);
  RebuildProducts(index);
}

// Entries under from must already be right. The loop climbs because each product builds on the one
// beneath it.
void Graphics::RebuildProducts(int from) {
  for (int i = from; i < MatrixDepth(); ++i) {
    Matrix& below = localMatrixStack_[i].below;
    i == 0 ? below.Reset() : below.SetConcat(localMatrixStack_[i - 1].own, localMatrixStack_[i - 1].below);
  }
  UpdateScreenMatrix();
}

void Graphics::ClearLocalMatrix() {
  localMatrixStack_.clear();
  UpdateScreenMatrix();
}

// On false, x and y are untouched and nothing is pushed, so EndRenderMatrix() must not follow. On
// true, a flag is pushed even for a draw at (0, 0), which keeps the pair balanced without a
// backup. A draw at (30, 40) moves the matrix by that much and goes on at (0, 0).
bool Graphics::BeginRenderMatrix(float& x, float& y) {
  if (!CheckLocalMatrix()) return false;
  const bool moves = x != 0 || y != 0;
  if (moves) {
    const Matrix world = worldMatrix_;
    if (CheckLocalCoordinate()) {
      BeginLocalCoordinationAt(x, y);
    } else {
      worldMatrix_.PreTranslate(x, y);
      UpdateScreenMatrix();
    }
    backupWorldMatrix_.Push(world);
    x = y = 0;
  }
  renderMatrixEnable_.Push(moves);
  return true;
}

void Graphics::EndRenderMatrix() {
  bool moved = false;
  renderMatrixEnable_.Pop(moved);
  if (!moved) return;
  backupWorldMatrix_.Pop(worldMatrix_);
  // This test has to give the same answer as in BeginRenderMatrix(), or the inserted translation
  // would stay on the stack.
  CheckLocalCoordinate() ? EndLocalCoordination() : UpdateScreenMatrix();
}

void Graphics::BeginLocalCoordinationAt(float x, float y) {
  // The outermost translation goes to the bottom of the stack, a nested one just above what was
  // there when the enclosing one began. With two matrices pushed, the first goes to index 0 and
  // records begin_ = 3; after one more push, a nested one goes to index 3. The minimum covers a
  // stack that has since shrunk.
  const int level = CheckLocalCoordinate() ? std::min(localCoordinates_.Top().begin_, MatrixDepth()) : 0;
  InsertMatrix(level, Matrix::TranslateTemporary(x, y));
  localCoordinates_.Push({.begin_ = MatrixDepth(), .index_ = level});
}

bool Graphics::BeginLocalCoordination(float& x, float& y) {
  if (!CheckLocalMatrix()) return false;
  BeginLocalCoordinationAt(x, y);
  x = y = 0;
  return true;
}

bool Graphics::BeginLocalCoordination(float& x) {
  float y = 0;
  return BeginLocalCoordination(x, y);
}

bool Graphics::BeginLocalCoordination(int& x, int& y) {
  if (!CheckLocalMatrix()) return false;
  UpdateGLClip();
  BeginLocalCoordinationAt(x, y);
  x = y = 0;
  return true;
}

bool Graphics::BeginLocalCoordination(int& x) {
  int y = 0;
  return BeginLocalCoordination(x, y);
}

void Graphics::EndLocalCoordination() {
  LocalCoordinate ended;
  // The stack may have been cleared or popped in between, so the index is checked before the
  // removal.
  if (localCoordinates_.Pop(ended) && ended.index_ < MatrixDepth()) RemoveMatrix(ended.index_);
}

Graphics::Point Graphics::GetTransPoint(float x, float y) const {
  screenMatrix_.MapPoints(x, y);
  return {x, y};
}

// Maps two opposite corners, which describe the whole rectangle as long as the matrix only scales
// and moves.
RectangleF Graphics::GetTransRect(const RectangleF& rect) const {
  RectangleF mapped = rect;
  screenMatrix_.MapPoints(mapped.left, mapped.top);
  screenMatrix_.MapPoints(mapped.right, mapped.bottom);
  return mapped;
}

RectangleF Graphics::GetTransRect(float x, float y, float width, float height) const {
  return GetTransRect({x, y, x + width, y + height});
}

// Relative to the clip region's corner: a mapped x of 50 with the region's left at 20 gives 30.
Graphics::Point Graphics::GetTransPointGUI(float x, float y) const {
  const Point mapped = GetTransPoint(x, y);
  return {mapped[0] - clipRegion_.left, mapped[1] - clipRegion_.top};
}

RectangleF Graphics::GetTransRectGUI(const RectangleF& rect) const {
  const auto [left, top] = GetTransPointGUI(rect.left, rect.top);
  const auto [right, bottom] = GetTransPointGUI(rect.right, rect.bottom);
  return {left, top, right, bottom};
}

RectangleF Graphics::GetTransRectGUI(float x, float y, float width, float height) const {
  return GetTransRectGUI({x, y, x + width, y + height});
}

// A static mesh outlives its target's size, so the height is added when it is drawn.
float Graphics::FlipHeight() const { return GetMeshManager().IsDynamic() ? static_cast<float>(height_) : 0; }

// Turns y upwards. With a dynamic mesh and a height of 600, a mapped y of 100 becomes 500; with a
// static one it becomes -100.
Graphics::Point Graphics::GetTransPointGL(float x, float y) const {
  screenMatrix_.MapPoints(x, y);
  return {x, FlipHeight() - y};
}

void Graphics::GetTransPointGL(std::span<Vector3> vertices) const {
  const float flipHeight = FlipHeight();
  for (Vector3& vertex : vertices) {
    screenMatrix_.MapPoints(vertex.x, vertex.y);
    vertex.y = flipHeight - vertex.y;
  }
}

Graphics::Quad Graphics::GetTransRectGL(float x, float y, float width, float height, bool transform,
                                        const RectangleF* gravityRect) {
  Quad quad{{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
  if (transform) {
    GetTransPointGL(quad);
  } else {
    for (Vector3& vertex : quad) vertex.y = FlipHeight() - vertex.y;
  }
  // The corners run from top left through top right and bottom right to bottom left, and the
  // gravity keys must follow the same order.
  if (gravityRect && beginFillCount_ > 0) {
    SnapToGravity(quad[0], {gravityRect->left, gravityRect->top});
    SnapToGravity(quad[1], {gravityRect->right, gravityRect->top});
    SnapToGravity(quad[2], {gravityRect->right, gravityRect->bottom});
    SnapToGravity(quad[3], {gravityRect->left, gravityRect->bottom});
  }
  return quad;
}

// The first rectangle to use a corner records where it was mapped, and later ones with nearly the
// same key take over that position, so that neighbours meet without a gap. The key is the corner
// before mapping, the stored value the finished vertex.
void Graphics::SnapToGravity(Vector3& vertex, const Point& key) {
  if (const GravityPoint* known = GetGravityPoint(key[0], key[1])) {
    vertex.x = known->To[0];
    vertex.y = known->To[1];
  } else {
    gravityPoints_.push_back({key, {vertex.x, vertex.y}});
  }
}

const Graphics::GravityPoint* Graphics::GetGravityPoint(float x, float y) const {
  for (const GravityPoint& point : gravityPoints_) {
    // The tolerance includes 1 on both axes: 10 and 11 match, 10 and 11.5 do not. The earliest
    // match wins.
    if (std::abs(point.Point[0] - x) <= 1 && std::abs(point.Point[1] - y) <= 1) return &point;
  }
  return nullptr;
}

}  // namespace velmo
