#pragma once

#include <array>

#include "framework/data/PointF.h"
#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"
#include "park/world/Direction.h"

namespace merrow {

// The inner layout of a chip: where people stand and queue, and what is placed together with it.
class ChipStructureData : public BaseData {
 public:
  enum class NodeType { Usage, Queue };
  static constexpr int NodeTypesNum = 2;

  // A place to stand, as authored for the chip on sprite layer 1. ChipData turns it with the chip.
  struct ChipNode {
    enum class Flags { None, FadeOut };

    NodeType Type = NodeType::Usage;
    int Id = 0;
    PointF Pos;  // From the chip's drawing point.
    Direction Dir = Direction::Up;
    Flags Flag = Flags::None;
  };

  enum class ChipObjectType { Staff, Vehicle, Prize };

  struct ChipObject {
    ChipObjectType Type = ChipObjectType::Staff;
    int Id = 0;
    int DataId = 0;  // A Chara row, a Vehicle row or a prize.
    PointF Pos;
    int Dir = 0;
  };

  using NodeLists = std::array<List<ChipNode>, NodeTypesNum>;

  // Columns
  ChipStructureType type = ChipStructureType::NONE;
  String nodes;    // Lines of "type,id,x,h,y,dir".
  String objects;  // Lines of "type,id,dataId,x,h,y,dir".

  // Parsed by NewGame. Each node list then holds at least one node.
  NodeLists ChipNodes;
  List<ChipObject> Objects;

  const List<ChipNode>& GetNodes(NodeType nodeType) const { return ChipNodes[Ordinal(nodeType)]; }
  static NodeLists LoadChipNodes(const String& text);
  static List<ChipObject> LoadChipObjects(const String& text);

  void NewGame() override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
