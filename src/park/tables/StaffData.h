#pragma once

#include <array>

#include "framework/graphics/Color.h"
#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

class CharaData;

// A kind of cast member that the player can hire into a staff house.
class StaffData : public BaseData {
 public:
  // Indexes of `parameters`.
  static constexpr int PARAM_RANGE = 0;
  static constexpr int PARAM_EFFECT_VALUE = 1;
  static constexpr int PARAM_SARALY = 2;
  static constexpr int PARAM_CONTRACT_MONEY = 3;

  static const std::array<String, 5> PointPicKeys;
  // By StaffType. Red, green and blue run from 0 to 255.
  static const std::array<Color, 3> TypeColors;

  // Columns
  String professionName;
  int charaId = 0;
  int frequency = 0;  // The percent chance of being offered.
  StaffType type = StaffType::NONE;
  int pointGroupId = 0;  // An index of PointPicKeys, or -1.
  Array<int> parameters;
  int scatterId = 0;
  ScriptLines hiredScript;
  ScriptLines dismissedScript;
  String skillText;
  String explain;

  CharaData* GetCharaData() const;
  // In cells from the house.
  int Range() const { return parameters[PARAM_RANGE]; }
  int EffectValue() const { return parameters[PARAM_EFFECT_VALUE]; }
  int Saraly() const { return parameters[PARAM_SARALY]; }
  int ContractMoney() const { return parameters[PARAM_CONTRACT_MONEY]; }
  int SpeedUpRate() const { return type == StaffType::SpeedUp ? EffectValue() / 10 + 100 : 0; }

  // For the screens

  String GetRawTypeName() const;
  String GetTypeName() const;
  String GetEffectName() const;
  String GetExplain() const;
  // The markup for the picture of the points that the kind collects.
  String GetPointPicStr() const;
  Color GetTypeColor() const;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  String WithPointPicture(const String& text) const;
};

}  // namespace merrow
