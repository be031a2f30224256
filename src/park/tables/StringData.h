#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A text that event scripts copy into one of the string tags.
class StringData : public BaseData {
 public:
  // Columns
  String text;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
