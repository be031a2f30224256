#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A news article, reached from mails and event scripts.
class NewsData : public BaseData {
 public:
  // Columns
  int type = 0;  // In the body of kind 1, only the digits of `word` are shown.
  String word;   // Replaces "<r>".
  String title;
  Array<String> text;  // One page an element.

  // The title with its tags filled in.
  String GetTitle() const;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
