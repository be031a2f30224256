#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

// The text and look of an event-message window.
class EventMessageData : public BaseData {
 public:
  static constexpr int ID_GET_POINT = 3;

  // Columns
  EventMessageType type = EventMessageType::NONE;
  String title;
  String text;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
