/*
 * Fills the row from its cells, which are read strictly in column order.
 */
#include "park/tables/AppliData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void AppliData::ReadColumns(StringArrayStream& cells) {
  gm = cells.GetInt();
  res = cells.GetInt();
  iconImgId = cells.GetInt();
  hisyoImgId = cells.GetInt();
  hisyoGroup = cells.GetInt();
  // Each language takes two cells, the title and then its tolerance form. Another language would
  // need its pair at the same place here and in the table, or the columns after it would shift.
  titleJapanese = cells.GetString();
  titleJapaneseTolerance = cells.GetString();
  titleEnglish = cells.GetString();
  titleEnglishTolerance = cells.GetString();
  titleKorean = cells.GetString();
  titleKoreanTolerance = cells.GetString();
  titleSimplifiedChinese = cells.GetString();
  titleSimplifiedChineseTolerance = cells.GetString();
  titleTraditionalChinese = cells.GetString();
  titleTraditionalChineseTolerance = cells.GetString();
  titleThai = cells.GetString();
  titleThaiTolerance = cells.GetString();
  flag = cells.GetInt();
}

}  // namespace merrow
