#pragma once

#include <memory>
#include <vector>

#include "framework/data/Location.h"
#include "park/util/Merrow.h"
#include "park/world/AreaId.h"

namespace merrow {
class ChipData;
}

// The site as it ships with the game: what lies on every cell before the player comes. It never changes once read.
namespace merrow::mapdata {

class MapChip;

// A building that stands from the start.
struct Building {
  ChipData* model = nullptr;
  int frame = 0;
  // The cells that it covers, row by row.
  List<const MapChip*> footprint;

  // The covered cell with the largest coordinates.
  const MapChip& Parent() const { return *footprint.Last(); }
};

// One cell of the template.
class MapChip {
 public:
  enum class Flag { None = 0, Connect = 1, HumanAppear = 2, TrainAppear = 4, BusAppear = 8 };
  struct StackedChip {
    int16_t model;
    int16_t frame;
  };

  explicit MapChip(const Location& location) : location_(location) {}

  Location GetLocation() const { return location_; }
  Flag Flags() const { return flag_; }
  bool Check(int bits) const { return (Ordinal(flag_) & bits) != 0; }
  bool Check(Flag flag) const { return Check(Ordinal(flag)); }
  bool IsHumanAppearLocation() const { return Check(Flag::HumanAppear); }
  const AreaId& GetAreaId() const { return areaId_; }
  int CenterId() const { return areaId_.GetAreaCenterId(); }
  // -1 for none.
  int TreasureId() const { return treasureId_; }

  // Where buildings overlap, the first in the file counts.
  bool HasBuilding() const { return !buildings_.IsEmpty(); }
  const MapChip& GetParent() const { return HasBuilding() ? buildings_[0]->Parent() : *this; }
  bool IsBuildingParent() const { return HasBuilding() && &GetParent() == this; }

  // The cell's own chip; with `building`, that of its building if it has one.
  ChipData* GetModel(bool building) const { return building && HasBuilding() ? buildings_[0]->model : model_; }
  int GetFrame(bool building) const { return building && HasBuilding() ? buildings_[0]->frame : frame_; }
  int GetModelId(bool building) const;
  bool IsDummy() const;
  bool IsGround() const;
  bool IsUndevelopedInLot() const;

  // The chips stacked below the cell's own.
  int GetUnderStackSize() const { return underStack_.Count(); }
  StackedChip GetUnderStack(int index) const { return underStack_[index]; }

 private:
  friend class Floor;
  friend class Map;

  void Deserialize(InputStream& stream, int version);

  Location location_;
  ChipData* model_ = nullptr;
  int frame_ = 0;
  Flag flag_ = Flag::None;
  AreaId areaId_;
  int treasureId_ = 0;
  List<StackedChip> underStack_;
  List<const Building*> buildings_;
};

// A grid of cells, some of which may be absent.
class Floor {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Null outside the grid and for an absent cell.
  const MapChip* GetMapChip(const Location& loc) const { return Find(loc); }
  // Row by row, with null for the absent.
  List<const MapChip*> EnumerateMapChips() const;

 private:
  friend class Map;

  MapChip* Find(const Location& loc) const;
  void Deserialize(InputStream& stream, int version);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::unique_ptr<MapChip>> mapchips_;
};

// The whole template. Reading it needs the chip table, and throws for a malformed file.
class Map : public Object {
 public:
  // From an entry of the map pack.
  explicit Map(const String& name);
  explicit Map(InputStream& stream) { Deserialize(stream); }

  int Version() const { return version_; }
  int FloorCount() const { return floors_.Count(); }
  const Floor& GetFloor(int floorNo = 0) const { return floors_[floorNo]; }
  int BuildingCount() const { return buildings_.Count(); }
  const Building& GetBuilding(int index) const { return *buildings_[index]; }

 private:
  void Deserialize(InputStream& stream);
  void ReadBuilding(InputStream& stream);

  int version_ = 0;
  List<Floor> floors_;
  List<std::unique_ptr<Building>> buildings_;
};

}  // namespace merrow::mapdata
