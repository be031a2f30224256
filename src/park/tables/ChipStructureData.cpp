/*
 * Turns the text columns of a chip structure into node and object lists. ReadColumns only stores
 * the text; NewGame parses it afresh for each park, so changes made to the lists do not carry
 * over.
 */
#include "park/tables/ChipStructureData.h"

#include "framework/data/StringUtil.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

namespace {

String TrimQuotes(const String& text) {
  const std::u16string_view units = text.View();
  const size_t first = units.find_first_not_of(u'"');
  if (first == units.npos) return u"";
  return String(units.substr(first, units.find_last_not_of(u'"') - first + 1));
}

// Blank text gives no lines. Text that holds a break tag anywhere is split at the tags, otherwise
// at newlines, never at both.
List<Array<int>> ParseLines(const String& quoted) {
  const String text = TrimQuotes(quoted);
  if (text.Trim().IsEmpty()) return {};
  List<Array<int>> lines;
  for (const String& line : text.Contains(u"<br>") ? text.Split(u"<br>") : text.Split(u'\n')) {
    lines.Add(StringUtil::SplitIntegers(line, u","));
  }
  return lines;
}

// Positions are written as x, h, y.
PointF PositionAt(const Array<int>& values, int first) {
  return Point(values[first], values[first + 2], values[first + 1]);
}

}  // namespace

void ChipStructureData::ReadColumns(StringArrayStream& cells) {
  type = cells.GetEnum<ChipStructureType>();
  nodes = cells.GetString();
  objects = cells.GetString();
}

ChipStructureData::NodeLists ChipStructureData::LoadChipNodes(const String& text) {
  NodeLists lists;
  for (const Array<int>& values : ParseLines(text)) {
    // The type doubles as the index into the lists, so it is checked before use.
    CheckIndex(values[0], NodeTypesNum);
    lists[values[0]].Add({.Type = NodeType{values[0]},
                          .Id = values[1],
                          .Pos = PositionAt(values, 2),
                          .Dir = Direction::FromInt(values[5])});
  }
  return lists;
}

List<ChipStructureData::ChipObject> ChipStructureData::LoadChipObjects(const String& text) {
  List<ChipObject> list;
  for (const Array<int>& values : ParseLines(text)) {
    list.Add({.Type = ChipObjectType{values[0]},
              .Id = values[1],
              .DataId = values[2],
              .Pos = PositionAt(values, 3),
              .Dir = values[6]});
  }
  return list;
}

void ChipStructureData::NewGame() {
  ChipNodes = LoadChipNodes(nodes);
  Objects = LoadChipObjects(objects);
  for (int nodeType = 0; nodeType < NodeTypesNum; ++nodeType) {
    // An empty list gets one node with Id 0 at the default position, so the node counts in
    // ChipData are at least 1 for a chip with a structure.
    if (ChipNodes[nodeType].IsEmpty()) ChipNodes[nodeType].Add({.Type = NodeType{nodeType}, .Pos = PointF()});
  }
}

}  // namespace merrow
