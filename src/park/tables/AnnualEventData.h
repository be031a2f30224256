#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

// An entry of the park's calendar.
class AnnualEventData : public BaseData {
 public:
  String name;
  AnnualEventCategory category = AnnualEventCategory::MAX_ID;
  AnnualEventType type = AnnualEventType::MAX_ID;
  int year = 0;  // The first in which it fires; -1 is from the start.
  int season = 0;
  int hour = 0;
  ScriptLines firstPreEventScript;  // Before its screen, the first time.
  ScriptLines preEventScript;
  ScriptLines firstPostEventScript;  // After its screen has been opened, the first time.
  ScriptLines postEventScript;

  bool Executed() const { return executed_ == 1; }
  void SetExecuted(bool executed) { executed_ = executed; }
  bool IsFirstTime() const { return executed_ == 0; }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  int8_t executed_ = 0;
};

}  // namespace merrow
