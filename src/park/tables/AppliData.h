#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// One of the maker's other games. Each title has a looser second form for matching.
class AppliData : public BaseData {
 public:
  int gm = 0;
  int res = 0;
  int iconImgId = 0;
  int hisyoImgId = 0;
  int hisyoGroup = 0;
  String titleJapanese;
  String titleJapaneseTolerance;
  String titleEnglish;
  String titleEnglishTolerance;
  String titleKorean;
  String titleKoreanTolerance;
  String titleSimplifiedChinese;
  String titleSimplifiedChineseTolerance;
  String titleTraditionalChinese;
  String titleTraditionalChineseTolerance;
  String titleThai;
  String titleThaiTolerance;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
