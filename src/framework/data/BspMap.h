#pragma once

#include <optional>

#include "framework/base/List.h"
#include "framework/base/Ref.h"
#include "framework/data/Rect.h"

namespace velmo {

class IBspObject;

/// A block of cells, bounds included. It covers nothing when a last bound lies before its first.
struct BspRange {
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;

  bool Equals(const BspRange& obj) const { return *this == obj; }
  bool operator==(const BspRange&) const = default;
  bool Contains(int x, int y) const { return X1 <= x && x <= X2 && Y1 <= y && y <= Y2; }
};

/// An object's entry in the index.
struct BspContents : Object {
  explicit BspContents(IBspObject* contents) : contents_(contents) {}

  IBspObject* contents_;  ///< Kept alive by the index for as long as the entry is in it.
  BspRange range_;
  bool check_ = false;  ///< Seen by the running query.
};

/// What an object keeps, so that its entry is found without a search.
struct BspKey : Object {
  explicit BspKey(Ref<BspContents> contents) : contents_(std::move(contents)) {}

  Ref<BspContents> contents_;
};

/// One cell: its entries in the order of registration.
struct BspNode {
  List<Ref<BspContents>> list_;
};

/// An object that a BspMap can hold.
class IBspObject {
 public:
  /// Its present area, if it has one.
  virtual std::optional<RectF> GetBspRect() const = 0;
  virtual Ref<BspKey> GetBspKey() const = 0;
  virtual void SetBspKey(Ref<BspKey> key) = 0;

 protected:
  ~IBspObject() = default;
};

/// The cells of a BspMap. The grid grows in every direction as entries need it, and never shrinks.
class BspGrid {
 public:
  /// The size of one cell, which must be positive.
  BspGrid(int width, int height);

  /// The cells that a rectangle touches.
  BspRange GetBspPoints(const RectF& rect) const;
  /// Registers the entry in `range` and nowhere else. It keeps its place in the cells that it stays in.
  void Place(const Ref<BspContents>& entry, const BspRange& range);
  /// Each entry of the cells once, row by row. The list is valid until the next query.
  const List<BspContents*>& Query(const BspRange& range);

  static constexpr BspRange kNoCells = {0, 0, -1, -1};

 private:
  void Expand(const BspRange& range);
  BspNode& NodeAt(int x, int y) { return nodes_[y + offsetY_][x + offsetX_]; }
  /// The cells that exist.
  BspRange Bounds() const;

  int offsetX_ = 0;
  int offsetY_ = 0;
  int bspWidth_;
  int bspHeight_;
  List<List<BspNode>> nodes_;
  List<BspContents*> bspList_;
};

/// A spatial index: which objects are near a rectangle, without asking every one. T derives from Object and IBspObject.
template <class T>
class BspMap {
 public:
  /// The size of one cell.
  BspMap(int width, int height) : grid_(width, height) {}

  /// An object without an area is ignored. One added twice is there twice.
  void Add(const Ref<T>& contents) {
    const std::optional<RectF> rect = contents->GetBspRect();
    if (!rect) return;
    const Ref<BspContents> entry = New<BspContents>(contents.Get());
    entry->range_ = BspGrid::kNoCells;
    grid_.Place(entry, grid_.GetBspPoints(*rect));
    contents->SetBspKey(New<BspKey>(entry));
    list_.Add(contents);
  }

  /// Clears the object's key, so that a later Update adds it again.
  void Remove(Ref<T> contents) {
    const Ref<BspKey> key = contents->GetBspKey();
    if (!key || !list_.Remove(contents)) return;
    grid_.Place(key->contents_, BspGrid::kNoCells);
    contents->SetBspKey(nullptr);
  }

  /// Follows the object to its present area, or adds it. Without an area it stays where it was.
  void Update(const Ref<T>& contents) {
    const Ref<BspKey> key = contents->GetBspKey();
    if (!key) return Add(contents);
    if (const std::optional<RectF> rect = contents->GetBspRect())
      grid_.Place(key->contents_, grid_.GetBspPoints(*rect));
  }

  /// The objects in the cells that the rectangle touches. The list is valid until the next query.
  const List<Ref<T>>& GetRange(float x, float y, float width, float height) {
    bspResult_.Clear();
    for (const BspContents* entry : grid_.Query(grid_.GetBspPoints(RectF(x, y, width, height)))) {
      bspResult_.Add(static_cast<T*>(entry->contents_));
    }
    return bspResult_;
  }

  int Count() const { return list_.Count(); }
  /// In the order of addition.
  const Ref<T>& operator[](int index) const { return list_[index]; }

 private:
  BspGrid grid_;
  List<Ref<T>> list_;
  List<Ref<T>> bspResult_;
};

}  // namespace velmo
