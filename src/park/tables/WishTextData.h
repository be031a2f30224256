#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// The texts of wishes and of the feed. A row may head a group of alternatives, which are the rows right after it.
class WishTextData : public BaseData {
 public:
  // Columns
  bool group = false;  // True for an alternative, false for a head.
  int freq = 0;
  int charaId = 0;  // This and the next are -1 to take what the post gives.
  int facilityId = 0;
  int sebRes = 0;
  int sebId = 0;
  String timeline;
  String wishTitle;
  String wishExplain;
  String wishTweet;
  String snsNotice;
  String snsPhoto;
  String snsBad;
  String word;  // Replaces "<r>".

  // Posts this text, or one of its group, to the feed. `argi` is the visitor kind and perhaps a target: a facility id,
  // or what GoodsTarget makes.
  void Post(const Array<int>& argi) const;
  // The same by id; an id without a row posts nothing.
  static void PostIfAny(int id, const Array<int>& argi);
  static int GoodsTarget(int goodsId);

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
