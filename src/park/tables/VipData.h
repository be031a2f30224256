#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

class CharaData;
class Entity;

// A VIP whom the player can invite to an attraction. Each success makes them harder to please.
class VipData : public BaseData {
 public:
  // Columns
  int charaId = 0;
  int initHappinessAdditionValue = 0;  // For each earlier success.
  int maxSuccessNum = 0;
  ScriptLines firstSuccessScript;
  ScriptLines successScript;
  ScriptLines failureScript;
  String explain;

  CharaData* GetCharaData() const;
  int SuccessesNum() const { return successesNum_; }
  int FailuresNum() const { return failuresNum_; }
  int InvitationsNum() const { return successesNum_ + failuresNum_; }
  bool IsCompleted() const { return successesNum_ >= maxSuccessNum; }
  bool IsSucceededAttraction(int chipDataId) const { return succeededAttractionChipDataIds_.Contains(chipDataId); }
  int CalcInitHappiness() const;

  // The end of a visit: each runs its script and opens the result screen.
  void OnSucceeded(int chipDataId, const Entity& vip);
  void OnFailed(const Entity& vip);
  void LogResult(const Entity& vip) const;

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  int successesNum_ = 0;
  int failuresNum_ = 0;
  HashSet<int> succeededAttractionChipDataIds_;
};

}  // namespace merrow
