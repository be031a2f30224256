#pragma once

#include "framework/data/Location.h"
#include "park/world/Component.h"

namespace merrow {

class ChipData;
class FacilityData;
class ZoneData;

// A walled area, one block a cell. It shapes the zone's chips into walls, corners, floors and entrances, shares its
// goods with its counters, and knows which floors can be walked to.
class ZoneComponent : public Component {
 public:
  class Block : public Object {
   public:
    enum class Types { None = 0, Floor = 1, Wall = 2, Entrance = 4 };
    enum class Reachability { Unknown, OK, NG };

    Block() = default;
    explicit Block(const Location& location, Types type = Types::None) : location_(location) { SetType(type); }

    static Types TypeFromSebLayer(int sebLayer);

    const Location& GetLocation() const { return location_; }
    bool HasType(Types type) const { return (Ordinal(type_) & Ordinal(type)) != 0; }
    void SetType(Types type) {
      type_ = type;
      InitReachabilityByType();
    }

    bool IsReachabilityUnknown() const { return reachability_ == Reachability::Unknown; }
    bool IsReachable() const { return reachability_ == Reachability::OK; }
    bool IsUnreachable() const { return reachability_ == Reachability::NG; }
    void SetReachability(Reachability reachability) { reachability_ = reachability; }
    void InitReachabilityByType();

    void Serialize(OutputStream& stream) const;
    void Deserialize(InputStream& stream);

   private:
    Location location_;
    Types type_ = Types::None;
    Reachability reachability_ = Reachability::Unknown;
  };

  ZoneComponent() = default;
  // Takes the blocks as they are, and changes no chip.
  ZoneComponent(Map& map, const ChipData& chipData, const List<Ref<Block>>& blocks);

  int ChipDataId() const { return chipDataId_; }
  ChipData& GetChipData() const;
  FacilityData& GetFacilityData() const;
  ZoneData& GetZoneData() const;
  // Null until its goal building is completed.
  const Ref<Entity>& Goal() const { return goal_; }

  // --- Blocks, in the order of adding, where one added after a removal takes the removed one's place

  int Range() const { return keyToSlot_.Count(); }
  int CalcMinRange() const;
  bool IsMinRange() const { return Range() <= CalcMinRange(); }
  // The first block's cell.
  Location UsageLocation() const;
  List<Ref<Block>> EnumerateBlocks() const;
  List<Location> EnumerateLocations() const;
  // Null for a cell outside the zone.
  Block* GetBlock(const Location& location) const;
  bool Contains(const Location& location, bool ignoreHeight) const;
  Block* FindEntrance() const;

  // --- Changes, made after the chips themselves were built or demolished

  void AddBlocks(const List<Location>& locations);
  void RemoveBlock(const Location& location);
  // Turns a straight wall into an entrance, or back.
  void ToggleEntrance(const Location& location);
  void Dispose();

  // --- Walking

  // A random floor from which an entrance can be reached. Null also when the one drawn turns out to be cut off.
  Block* ChooseReachableFloor();
  // Remembers the answer in the block.
  bool CheckReachable(Block& floor) const;

  // --- Its chips

  void UpdateBrightnessAndLighting();
  void UpdatePassageSebLayers(Entity* passage, const Location& location) const;
  void UpdateFourWaysPassageSebLayers(const Location& location) const;
  void AddSharedGoodsSlotToMapChip(const Location& location, const ChipData& chipData);
  void AddStockReferrerToMapChip(const Location& location, const ChipData& chipData);
  void RemoveSharedGoodsSlotFromMapChip(const Location& location);
  void RemoveStockReferrerFromMapChip(const Location& location);

  void OnAdded() override;
  void Update() override;
  void OnDynamicRender(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  void PutBlock(int key, Ref<Block> block);

  void ReshapeAround(const List<Location>& locations);
  int GetSebLayer(const Location& cell, int layer) const;
  int GetSebLayerByDirectionBits(Direction::Bits bits, int layer) const;
  int GetSebLayerOfCorner(const Location& cell, int layer) const;
  static int GetPassageSebLayerByDirectionBits(Direction::Bits bits, int layer);
  bool IsFixedEntrance(int layer) const;
  void UpdateBlockType(const Location& cell);
  void UpdateFenceHeight(const Location& cell) const;
  // The chip at the cell that should sell the zone's goods, and the one that should stop; null for none.
  Entity* FindCounter(const Location& cell, const ChipData& chipData) const;
  Entity* FindFormerCounter(const Location& cell) const;
  void ShowPandaCars(const ConstructionCompletedEvent& ev) const;

  void OnConstructionStarted(const ConstructionStartedEvent& ev);
  void OnConstructionCompleted(const ConstructionCompletedEvent& ev);
  void OnChipChanged(const ChipChangedEvent& ev);
  void OnChipDestroy(const ChipDestroyEvent& ev);
  void OnHourChanged(const HourChangedEvent&) { UpdateBrightnessAndLighting(); }

  WeakRef<Map> map_;
  int chipDataId_ = 0;
  List<Ref<Block>> blocks_;         // Null where one was removed.
  List<int> freeSlots_;             // The last is filled first.
  Dictionary<int, int> keyToSlot_;  // By cell index.
  Ref<Entity> goal_;
  bool isDirty_ = true;  // What is known of the floors' reachability is stale.
};

}  // namespace merrow
