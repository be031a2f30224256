#pragma once

#include <array>

#include "park/tables/BuildCommandData.h"
#include "park/util/Array2D.h"
#include "park/util/EnumData.h"
#include "park/util/MultiDictionary.h"
#include "park/world/Entity.h"
#include "park/world/MapChip.h"
#include "park/world/MapLot.h"
#include "park/world/MapTemplate.h"
#include "park/world/SparseGraph.h"

namespace velmo {
class Graphics;
}

namespace merrow {

class ChipData;

// The live tile map. Every cell holds a map chip (the lower layer), which links to the building on it, if any. The map
// indexes both by chip row and by type, and keeps the costs of the walking graph in step with them.
//
// Lookups ignore a cell's height and answer null for a miss, also outside the grid.
class Map : public Object {
 public:
  using EntityList = List<Ref<Entity>>;
  using BuildArgs = List<BuildCommandData::Arg>;
  enum class BuildFlags { None = 0, ShowEffect = 1, SkipConstruction = 2 };

  Map(World& world, const String& fileName);
  Map(World& world, Ref<mapdata::Map> dataMap);
  // Sizes the empty grid and traces the routes. OnNewGame or OnLoad then fills the cells.
  void Init();
  void OnNewGame();
  void OnLoad();

  World& GetWorld() const { return world_; }
  const mapdata::Map& DataMap() const { return *dataMap_; }
  SparseGraph& Graph() { return graph_; }
  const SparseGraph& Graph() const { return graph_; }

  // The present row of a map chip or building.
  static ChipData& RowOf(const Entity& chip);

  // Coordinates. An index is also the cell's node in the graph; the conversions check no range.
  int Width() const { return mapChips_.Width(); }
  int Height() const { return mapChips_.Height(); }
  int LocationToIndex(const Location& cell) const { return cell.Yi * Width() + cell.Xi; }
  Location IndexToLocation(int index) const { return {Remainder(index, Width()), Divide(index, Width())}; }
  int IsoPositionToIndex(const PointF& position) const { return LocationToIndex(MapChip::ToCellLocation(position)); }
  bool Contains(const Location& cell) const { return mapChips_.IsInRange(cell); }
  bool NotContains(const Location& cell) const { return !Contains(cell); }

  // The plot.
  const MapLot& Lot() const { return mapLot_; }
  bool LotContains(const Location& cell) const { return mapLot_.Contains(cell); }
  bool LotNotContains(const Location& cell) const { return !LotContains(cell); }
  void UpdateLot(const Location& cell) { mapLot_.UpdateRange(cell); }
  // How many of its cells start undeveloped, and how many of those are developed now, in percent.
  static constexpr int kWholeSiteDeveloped = 100;
  int DummyNum() const { return dummyNum_; }
  void SetDummyNum(int count) { dummyNum_ = count; }
  int GetDevelopmentRateInSite() const;
  // Once the whole site is developed, sets the game flag of its construction completed.
  void NoteSiteCompletion() const;

  // One cell. A filter is a chip data id, a ChipType, a ChipCategory, a ChipSubcategory or a chip row.
  class Filter;
  Entity* GetMapChip(const Location& cell) const { return mapChips_.Get(cell).Get(); }
  Entity* GetMapChip(const Filter& filter, const Location& cell) const;
  Entity* GetBuilding(const Location& cell) const;
  Entity* GetBuilding(const Filter& filter, const Location& cell) const;
  Entity* GetBuildingByFlag(int flag, const Location& cell) const;
  // The building, or else the map chip.
  Entity* GetChip(const Location& cell) const;
  Entity* GetChipByType(ChipType type, const Location& cell) const;
  // A chip of that row, looked for on the row's own layer.
  Entity* GetChip(const ChipData& chipData, const Location& cell) const;
  Entity* GetChip(int chipDataId, const Location& cell) const;
  Entity* GetChipByLayer(ChipLayer layer, const Location& cell) const;
  bool ExistsMapChipOrBuilding(const Filter& filter, const Location& cell) const;
  bool ExistsBuilding(const Location& cell) const { return GetBuilding(cell) != nullptr; }
  // The steps of any building on the cell, else those of a map chip of that row, else 0.
  int GetStepsNum(int chipDataId, const Location& cell) const;
  // The sprite layer of the cell's chip of that row, or -1.
  int GetSebLayer(int chipDataId, const Location& cell) const;
  // The map chip, then the building.
  EntityList EnumerateChips(const Location& cell) const;
  // The cell of what is drawn at a view position: the anchor of the building drawn in front there, whose picture shows
  // an opaque pixel at it and which may stand on a cell in front, or else the ground cell under it.
  Location CellDrawnAt(const PointF& position) const;
  // How far a building's picture can rise over the cells behind its anchor, in cells along each axis; how far it can
  // reach sideways, along either axis; and how far its foot and front can stand over the cells in front, in diagonal
  // rows: a building of several cells stands on those in front of its anchor, and the eaves and the steps of some
  // lean a little past their cells. CellDrawnAt asks the anchors within these of the ground under a point.
  static constexpr int kPictureReachBehind = 16;
  static constexpr int kPictureReachAside = 3;
  static constexpr int kPictureReachForward = 2;

  // The whole map, in the order of registration. The lists are copies, so a walk may build and demolish.
  EntityList EnumerateChipEntitiesByDataId(int chipDataId) const {
    return chipDataIdToChipEntities_.GetOrEmpty(chipDataId);
  }
  EntityList EnumerateChipEntitiesByDataIds(const List<int>& chipDataIds) const;
  EntityList EnumerateChipEntitiesByType(ChipType type) const { return chipTypeToChipEntities_.GetOrEmpty(type); }
  EntityList EnumerateChipEntitiesByTypes(const List<ChipType>& types) const;
  int CountChipEntitiesByDataId(int chipDataId) const {
    return chipDataIdToChipEntities_.GetOrEmpty(chipDataId).Count();
  }
  int CountChipEntitiesByType(ChipType type) const { return chipTypeToChipEntities_.GetOrEmpty(type).Count(); }
  // The same without the copy, for a walk during which nothing of that type is built or demolished.
  const EntityList& PeekChipEntitiesByType(ChipType type) const { return chipTypeToChipEntities_.GetOrEmpty(type); }
  // The first, or null.
  Entity* GetChipByDataId(int chipDataId) const;
  // The trees that stand in the plot. A chip never moves, so they are counted again only once a chip is registered
  // or taken out, or the plot has grown, since the last count.
  int CountTreesInLot() const;

  // Traffic. There are two tracks and two monorail routes, the first of them clockwise.
  const std::array<List<Location>, 2>& TrainStopLocations() const { return trainStopLocations_; }
  const List<Location>& StationEntranceSpawnerLocations() const { return stationEntranceSpawnerLocations_; }
  const List<Location>& RightPlatformSpawnerLocations() const { return rightPlatformSpawnerLocations_; }
  const std::array<List<Location>, 2>& MonorailPaths() const { return monorailPaths_; }
  // Keeps a route's ends, corners and changes of height.
  static List<Location> SmoothPath(const List<Location>& path);

  // Walking costs; EdgeCost.h has the rules.

  // Renews the costs around the footprint of a chip whose anchor is the cell.
  void ChangeEdgesCost(const Location& cell, const ChipData& chipData, int frame, int layer);
  // Renews those between `cell + offset` and its four neighbours, both ways.
  void ChangeFourWaysEdgeCost(const Location& cell, const Location& offset, const ChipData& chipData, int frame,
                              int layer);
  // The same for a chip as it stands now.
  void RenewEdgeCosts(const Entity& chip);
  // Opens a facility's sides when its front is blocked, and closes them when it is not.
  void UpdateAvailableFacilityEdgeCost(const Location& cell);
  static bool NeedToUpdateEdgeCost(const ChipData& chipData);
  // Ground that walkers cross freely: paths, the parade route, fences, the pandacar zone and courses that carry no
  // overpass.
  static bool IsPassableChip(const ChipData& chipData);
  // Also a zone's passages, floors and entrances.
  static bool IsEasyToPass(const Entity& chip);
  // Marks an overpass's ramps and span on the graph.
  void NavGraphNodeFlagsOn(const ChipData& chipData, const Location& cell, int frame);
  void NavGraphNodeFlagsOff(const ChipData& chipData, const Location& cell, int frame);

  // Building. The single forms answer null when the cell has that chip, or a building, already.
  Entity* BuildMapChip(ChipData& chipData, const Location& cell, int frame, int layer,
                       BuildFlags flags = BuildFlags::None, bool isCommand = false, bool isReplace = false);
  Entity* BuildBuilding(ChipData& chipData, const Location& anchor, int frame, int layer,
                        BuildFlags flags = BuildFlags::None, bool isCommand = false, bool isReplace = false);
  // For setting a park up: no effect and no construction work.
  void Build(ChipData& chipData, const Location& cell, Direction direction, int frame, int layer);
  // The player's builds. Without arguments, a structure has those of its direction.
  void BuildMultipart(ChipData& chipData, const Location& anchor, Direction direction, const BuildArgs* args,
                      bool isReplace);
  void BuildSinglepart(ChipData& chipData, const Location& cell, int frame, int layer, BuildFlags flags,
                       bool isReplace = false);
  void BuildSinglepart(ChipData& chipData, const List<Location>& cells, const std::function<void()>& onBuilt = nullptr);
  void BuildMonorail();
  // Turns undeveloped land into what the template has there.
  void ChangeToDevelopedChip(const Location& cell);
  // The steps under those, which start no work. A part that could not be built is a null in the list.
  Entity* BuildSimpleInternal(ChipData& chipData, const Location& cell, int frame, int layer, BuildFlags flags,
                              bool isCommand, bool isReplace);
  EntityList BuildComplexInternal(ChipData& chipData, const Location& anchor, Direction direction, BuildFlags flags,
                                  bool isCommand, const BuildArgs* args, bool isReplace);
  void DestroyBuildingsBeforeBuildComplex(const ChipData& chipData, const Location& anchor,
                                          const BuildArgs* args = nullptr);
  static void AddConstructionEffect(const Location& cell);

  // Demolishing. A map chip turns into ground.
  void DestroyBuilding(Entity& building);
  void DestroyBuilding(const Location& cell);
  void DestroyMapChip(Entity& mapChip);
  void DestroyMapChip(const Location& cell);
  void Destroy(const Location& cell);
  void Destroy(const Location& cell, ChipLayer layer, bool effect);
  void DestroyZoneChip(const Location& cell, ChipData& chipData, bool addStock);
  // A developer's command: clears the whole plot at once.
  void OpenSite();

  // Drawing.

  // Draws a chip every frame for a while, instead of in the cached static layer.
  void AddTempDynamicChip(Entity& chip);
  // Takes back the chips that have asked to return to that layer.
  void OnPreStaticRender();
  // Whether OnPreStaticRender would take any back, so that the whole layer must be drawn again.
  bool HasChipsReturningToStatic() const;
  void OnRenderDebug(Graphics& g) const;

  // Only the plot is saved; the chips travel with the world's entities.
  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 protected:
  void SetMapChip(const Location& cell, Entity& mapChip) { mapChips_.Set(cell, &mapChip); }
  // Enters a chip in both indices under its present row, or takes it out.
  void RegisterChip(Entity& chip);
  void UnregisterChip(Entity& chip);

 private:
  // The building if it passes, or else the map chip if that does.
  Entity* GetTopmost(const Filter& filter, const Location& cell) const;
  void NoteTraffic(const mapdata::MapChip& cell);
  void FindMonorailPath(bool isClockwise);
  void SetEdgeCosts(const Location& from, const Location& to, int there, int back);

  const mapdata::MapChip& TemplateCell(const Location& cell) const {
    return Require(dataMap_->GetFloor().GetMapChip(cell));
  }
  // A random frame of the row's sheet.
  static int DrawVariety(const ChipData& chipData);
  static void AddDemolitionEffect(const Location& cell);
  // The chip must be in neither index.
  void TurnMapChipInto(Entity& mapChip, const ChipData& chipData, const Location& cell, int frame, int layer,
                       bool isCommand, bool isReplace);
  void FinishBuild(Entity& chip, const ChipData& chipData, const Location& cell, int frame, int layer,
                   BuildFlags flags);
  void BuildFirstMapChip(const mapdata::MapChip& cell);
  void BuildFirstBuilding(const mapdata::MapChip& cell);
  bool NeedToChangeToUndevelopedChip(const mapdata::MapChip& cell) const;
  void CreateWall(const Entity& mapChip);

  World& world_;
  Ref<mapdata::Map> dataMap_;
  Array2D<Ref<Entity>> mapChips_;
  MapLot mapLot_;
  SparseGraph graph_;
  MultiDictionary<int, Ref<Entity>> chipDataIdToChipEntities_;
  MultiDictionary<ChipType, Ref<Entity>> chipTypeToChipEntities_;
  std::array<List<Location>, 2> trainStopLocations_;
  List<Location> stationEntranceSpawnerLocations_;
  List<Location> rightPlatformSpawnerLocations_;
  std::array<List<Location>, 2> monorailPaths_;
  EntityList tempDynamicChips_;
  int dummyNum_ = 0;
  // Counts each registration and removal of a chip.
  int64_t chipsRevision_ = 0;
  struct TreesInLot {
    int64_t chipsRevision = -1;
    std::array<int, 4> lotBounds{};
    int count = 0;
  };
  mutable TreesInLot treesInLot_;
};

// What a lookup asks of a chip's row. It is never written out: pass the id, type, category, subcategory or row.
class Map::Filter {
 public:
  Filter(int chipDataId) : column_(Column::Id), value_(chipDataId) {}
  Filter(ChipType type) : column_(Column::Type), value_(Ordinal(type)) {}
  Filter(ChipCategory category) : column_(Column::Category), value_(Ordinal(category)) {}
  Filter(ChipSubcategory subcategory) : column_(Column::Subcategory), value_(Ordinal(subcategory)) {}
  Filter(const ChipData& chipData);

  // The chip if it passes, else null.
  Entity* Apply(Entity* chip) const;

 private:
  enum class Column { Id, Type, Category, Subcategory };

  Column column_;
  int value_;
};

constexpr Map::BuildFlags operator|(Map::BuildFlags a, Map::BuildFlags b) {
  return Map::BuildFlags{Ordinal(a) | Ordinal(b)};
}

}  // namespace merrow
