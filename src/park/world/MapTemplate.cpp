/*
 * Reads the shipped site from a binary stream into floors of cells and a list of buildings, and
 * answers questions about single cells. Floors are read before buildings, because a building names
 * its floor by index and links itself to the cells that it covers. The format has no separators,
 * so fields must be read in exactly the stored order, and the version read first decides which
 * fields exist. Floors own their cells and the map owns its buildings; the links between the two
 * are plain pointers.
 */
#include "park/world/MapTemplate.h"

#include "framework/data/JarInflater.h"
#include "framework/data/StreamUtil.h"
#include "park/state/Res.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"

namespace merrow::mapdata {
namespace {

constexpr int kLastVersionWithoutTreasure = 100;
constexpr int kLongestSide = 256;

void CheckFile(bool sound, const char* what) {
  if (!sound) throw IOException(Concat(u"The map template has a bad ", what, u"."));
}

ChipData* ReadModel(InputStream& stream) {
  constexpr int kEmptyChip = 0;
  const int id = StreamUtil::ReadInt(stream);
  // The file writes -1 for no chip, which becomes row 0, so a cell that has been read has a model.
  return &Data::Chip[id == -1 ? kEmptyChip : id];
}

}  // namespace

int MapChip::GetModelId(bool building) const {
  const ChipData* model = GetModel(building);
  return model ? model->id : -1;
}

bool MapChip::IsDummy() const { return GetModelId(false) == -1 || model_->type == ChipType::Dummy; }

bool MapChip::IsGround() const { return Require(model_).IsGround(); }

bool MapChip::IsUndevelopedInLot() const { return Require(model_).IsUndeveloped() || model_->type == ChipType::Dummy; }

void MapChip::Deserialize(InputStream& stream, int version) {
  model_ = ReadModel(stream);
  frame_ = StreamUtil::ReadInt(stream);
  flag_ = Flag{StreamUtil::ReadInt(stream)};
  for (int stacked = StreamUtil::ReadInt(stream); stacked > 0; --stacked) {
    // Braces evaluate from left to right, so the model is read before the frame; function
    // arguments would give no such order.
    underStack_.Add(
        {static_cast<int16_t>(StreamUtil::ReadInt(stream)), static_cast<int16_t>(StreamUtil::ReadInt(stream))});
  }
  areaId_ = AreaId(StreamUtil::ReadInt(stream));
  // Up to version 100 the file has no such field, and reading one would shift everything after it.
  if (version > kLastVersionWithoutTreasure) treasureId_ = StreamUtil::ReadInt(stream);
}

MapChip* Floor::Find(const Location& loc) const {
  if (loc.Xi < 0 || loc.Xi >= width_ || loc.Yi < 0 || loc.Yi >= height_) return nullptr;
  // Cells lie row by row: at width 10, the cell (3, 2) has index 23.
  return mapchips_[loc.Yi * width_ + loc.Xi].get();
}

List<const MapChip*> Floor::EnumerateMapChips() const {
  List<const MapChip*> cells;
  for (const auto& cell : mapchips_) cells.Add(cell.get());
  return cells;
}

void Floor::Deserialize(InputStream& stream, int version) {
  width_ = StreamUtil::ReadInt(stream);
  height_ = StreamUtil::ReadInt(stream);
  // Checked before the multiplication, which keeps the count at 65536 cells or fewer and free of
  // overflow.
  CheckFile(width_ >= 0 && width_ <= kLongestSide && height_ >= 0 && height_ <= kLongestSide, "floor size");
  const int cells = width_ * height_;
  const Bytes presence = StreamUtil::Read(stream, true);
  // One bit per cell, rounded up to whole bytes: 10 cells need 2 bytes.
  CheckFile(presence && presence.Length() >= (cells + 7) / 8, "presence bitmap");

  mapchips_.resize(cells);
  for (int index = 0; index < cells; ++index) {
    // Cell 13 is looked up in byte 1 with Bit(5). An absent cell has no record in the stream, so
    // nothing is skipped over for it.
    if ((presence[index / 8] & Bit(index % 8)) == 0) continue;
    mapchips_[index] = std::make_unique<MapChip>(Location(index % width_, index / width_));
    mapchips_[index]->Deserialize(stream, version);
  }
}

Map::Map(const String& name) {
  if (name.IsNull()) throw ArgumentNullException(u"name");
  const Ref<JarInflater> archive = R::Res::CreateJarInflater(R::Res::MAP);
  // Closes the archive on every way out, including the exception for a missing entry.
  const ScopeGuard close([&] { archive->Dispose(); });
  const Bytes data = archive->GetData(name);
  if (!data) throw FileNotFoundException(name);
  ByteArrayInputStream stream(data);
  Deserialize(stream);
}

void Map::Deserialize(InputStream& stream) {
  version_ = StreamUtil::ReadInt(stream);
  for (int floors = StreamUtil::ReadInt(stream); floors > 0; --floors) {
    floors_.Add({});
    floors_.Last().Deserialize(stream, version_);
  }
  for (int buildings = StreamUtil::ReadInt(stream); buildings > 0; --buildings) ReadBuilding(stream);
}

void Map::ReadBuilding(InputStream& stream) {
  // Each building has its own allocation, so the pointers that the cells keep stay valid while the
  // list grows.
  buildings_.Add(std::make_unique<Building>());
  Building& building = *buildings_.Last();
  building.model = ReadModel(stream);
  building.frame = StreamUtil::ReadInt(stream);
  const Floor& floor = floors_[StreamUtil::ReadInt(stream)];
  const Location topLeft{StreamUtil::ReadInt(stream), StreamUtil::ReadInt(stream)};

  for (int y = 0; y < building.model->sizeHeight; ++y) {
    for (int x = 0; x < building.model->sizeWidth; ++x) {
      MapChip* cell = floor.Find(topLeft + Location(x, y));
      CheckFile(cell != nullptr, "building footprint");
      // Rows on the outside and columns on the inside put the cell with the largest coordinates
      // last, which is where Parent() looks for it.
      building.footprint.Add(cell);
      cell->buildings_.Add(&building);
    }
  }
  // A model with no width or height would leave Parent() without a cell to return.
  CheckFile(!building.footprint.IsEmpty(), "building size");
}

}  // namespace merrow::mapdata
