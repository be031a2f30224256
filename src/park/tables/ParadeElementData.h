#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

class ScatterData;

// Something that marches in a parade: a float, a mascot or a dancer.
class ParadeElementData : public BaseData {
 public:
  static constexpr int FLAG_INIT_FOUND = 1;
  static constexpr int FLAG_FIREWORK = 2;
  static constexpr float Speed = 0.5575f;

  String name;
  ParadeElementType type = ParadeElementType::MAX_ID;
  int volume = 0;
  int elementId = 0;         // A vehicle for a float, else a character.
  int scatter = 0;           // -1 is none.
  int scatterFrequency = 0;  // On every nth loop.
  int scatterSpeed = 0;
  int scatterRadius = 0;
  int scatterNum = 0;
  int weight = 0;  // The lightest marches first.
  int cost = 0;
  int season = 0;
  String explain;

  ScatterData* GetScatterData() const;
  // Its vehicle or character, or null.
  BaseData* GetBaseData() const;
  bool IsAvailable() const;
  // Finds its vehicle or character; the element has no state of its own.
  void Find(bool isNew = true) override;

  void NewGame() override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
