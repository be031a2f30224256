#pragma once

#include "framework/data/Location.h"
#include "framework/data/Rect.h"
#include "framework/data/Size.h"
#include "park/util/Merrow.h"

namespace merrow {

// The plot: the rectangle of cells that belongs to the park. All four bounds are inclusive.
class MapLot {
 public:
  MapLot() = default;
  // Inside out, so that it holds no cell until it is widened.
  explicit MapLot(const Size& mapSize) : range_(mapSize.Width, mapSize.Height, -mapSize.Width, -mapSize.Height) {}

  int Left() const { return range_.Left(); }
  int Top() const { return range_.Top(); }
  int Right() const { return range_.Right(); }
  int Bottom() const { return range_.Bottom(); }
  bool Contains(const Location& cell) const {
    return Left() <= cell.Xi && cell.Xi <= Right() && Top() <= cell.Yi && cell.Yi <= Bottom();
  }

  // Widens the plot to hold the cell.
  void UpdateRange(const Location& cell);

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  Rect range_;
};

}  // namespace merrow
