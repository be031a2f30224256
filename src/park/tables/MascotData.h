#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

class CharaData;
class ZoneData;

// A mascot that the park can contract: a main one, or a second costume that belongs to a main one.
class MascotData : public BaseData {
 public:
  class TakeData : public TakeDataOf<MascotData> {
   public:
    int Level = 0;

    TakeData() = default;
    explicit TakeData(const MascotData& row);

   private:
    void ApplyTo(MascotData& mascot) const override;
    void SerializeValues(OutputStream& stream) const override;
    void DeserializeValues(InputStream& stream) override;
  };

  static constexpr int FLAG_INIT_FOUND = 1;

  // Indexes of `Params`.
  static constexpr int PARAM_GREETING = 0;
  static constexpr int PARAM_PARADE = 1;
  static constexpr int PARAM_SHOW = 2;
  static constexpr int PARAM_NUM = 3;

  // Columns
  int salary = 0;
  int minContractMoney = 0;
  int maxContractMoney = 0;
  int contractMax = 0;
  int draftFrequency = 0;
  int draftFriendly = 0;
  Array<int> draftTypeRate;  // The weight of each type of appeal, in percent.
  int draftTypeSum = 0;
  Array<int> defaultParam;
  int parameterSum = 0;
  int type = 0;
  int initPopularity = 0;
  int maxPopularity = 0;
  int minLvupUseCount = 0;
  int maxLvupUseCount = 0;
  int scatterId = 0;
  int minHouseScatterNum = 0;
  int maxHouseScatterNum = 0;
  int minParadeScatterNum = 0;
  int maxParadeScatterNum = 0;
  int minShowScatterNum = 0;
  int maxShowScatterNum = 0;
  int charaId = 0;
  String name;       // For logs; players see `Name`.
  int parentId = 0;  // -1 for a main mascot.
  ScriptLines secondContractScript;

  // The park's state
  Array<int> Params;    // Each from 1 to 5.
  int AttendCount = 0;  // Drafts attended.
  int Stock = 0;        // How many the park holds.
  String Name;
  int RivalNum = 0;  // In the current draft; not saved.
  int Popularity = 0;
  int UseCount = 0;  // Towards the next level.
  int Level = 0;

  bool IsMain() const { return parentId < 0; }
  bool IsSub() const { return parentId >= 0; }
  // A main mascot is its own parent.
  MascotData* ParentData() const;
  CharaData* GetCharaData() const;
  ZoneData* GetZone() const;

  // The draft

  bool CanAttendDraft() const;
  int DraftFrequency() const;
  int CalcContractMoney() const;

  // Level

  int RequiredUseCount() const;
  float GetLevelGauge() const;
  // Both answer whether the level rose.
  bool AddUseCount();
  bool LevelUp();
  void OnLevelChanged();

  // Performing

  int Greeting() const { return Params[PARAM_GREETING]; }
  int Parade() const { return Params[PARAM_PARADE]; }
  int Show() const { return Params[PARAM_SHOW]; }
  int GetHouseScatterNum() const;
  int GetParadeScatterNum() const;
  int GetShowScatterNum() const;
  int CalcExtraPopularity(int paramIndex) const;
  int GetHouseExtraPopularity() const { return CalcExtraPopularity(PARAM_GREETING); }
  int GetParadeExtraPopularity() const { return CalcExtraPopularity(PARAM_PARADE); }
  int GetShowExtraPopularity() const { return CalcExtraPopularity(PARAM_SHOW); }

  // Being loved

  // The mascot's place in a visitor kind's preference, or -1.
  int GetFavoritePrize(const Array<int>& preference) const;
  int GetFavoritePopularity() const;
  int Popularity2() const { return Popularity + GetFavoritePopularity(); }

  // Houses

  int GetLivingNum() const;
  // Moves every mascot that has no home into an empty house, the oldest house first.
  static void DeliverMascotsToHouses();

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;
  bool NeedsCreateTakeData() const override;
  Ref<ITakeData> CreateTakeData() const override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
