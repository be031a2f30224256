#include "framework/data/BspMap.h"

#include "framework/base/Exception.h"

namespace velmo {
namespace {

// Negative cells mirror the positive ones: with a size of 10, -10 lies in cell -2.
int CellOf(float coordinate, int cellSize) {
  const int v = ToInt(coordinate);
  return v >= 0 ? v / cellSize : static_cast<int>(-(-int64_t{v} / cellSize) - 1);
}

template <class Visit>
void ForEachCell(const BspRange& range, Visit visit) {
  for (int y = range.Y1; y <= range.Y2; ++y) {
    for (int x = range.X1; x <= range.X2; ++x) visit(x, y);
  }
}

List<List<BspNode>> MakeNodes(int columns, int rows) {
  List<List<BspNode>> nodes;
  nodes.Resize(rows);
  for (List<BspNode>& row : nodes) row.Resize(columns);
  return nodes;
}

}  // namespace

BspGrid::BspGrid(int width, int height) : bspWidth_(width), bspHeight_(height), nodes_(MakeNodes(1, 1)) {
  if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException(u"BspMap : the cell size must be positive");
}

BspRange BspGrid::GetBspPoints(const RectF& rect) const {
  return {CellOf(rect.X, bspWidth_), CellOf(rect.Y, bspHeight_), CellOf(rect.Right() - 1, bspWidth_),
          CellOf(rect.Bottom() - 1, bspHeight_)};
}

BspRange BspGrid::Bounds() const {
  return {-offsetX_, -offsetY_, nodes_[0].Count() - offsetX_ - 1, nodes_.Count() - offsetY_ - 1};
}

void BspGrid::Expand(const BspRange& range) {
  const BspRange old = Bounds();
  const BspRange grown = {std::min(old.X1, range.X1), std::min(old.Y1, range.Y1), std::max(old.X2, range.X2),
                          std::max(old.Y2, range.Y2)};
  if (grown == old) return;
  List<List<BspNode>> nodes = MakeNodes(grown.X2 - grown.X1 + 1, grown.Y2 - grown.Y1 + 1);
  ForEachCell(old, [&](int x, int y) { nodes[y - grown.Y1][x - grown.X1] = std::move(NodeAt(x, y)); });
  nodes_ = std::move(nodes);
  offsetX_ = -grown.X1;
  offsetY_ = -grown.Y1;
}

void BspGrid::Place(const Ref<BspContents>& entry, const BspRange& range) {
  const BspRange old = entry->range_;
  if (range == old) return;
  Expand(range);
  ForEachCell(old, [&](int x, int y) {
    if (!range.Contains(x, y)) NodeAt(x, y).list_.Remove(entry);
  });
  ForEachCell(range, [&](int x, int y) {
    if (!old.Contains(x, y)) NodeAt(x, y).list_.Add(entry);
  });
  entry->range_ = range;
}

const List<BspContents*>& BspGrid::Query(const BspRange& range) {
  const BspRange bounds = Bounds();
  const BspRange existing = {std::max(bounds.X1, range.X1), std::max(bounds.Y1, range.Y1),
                             std::min(bounds.X2, range.X2), std::min(bounds.Y2, range.Y2)};
  bspList_.Clear();
  ForEachCell(existing, [&](int x, int y) {
    for (const Ref<BspContents>& entry : NodeAt(x, y).list_) {
      if (!std::exchange(entry->check_, true)) bspList_.Add(entry.Get());
    }
  });
  for (BspContents* entry : bspList_) entry->check_ = false;
  return bspList_;
}

}  // namespace velmo
