/*
 * Loads news articles and fills in the tags of their titles.
 */
#include "park/tables/NewsData.h"

#include "framework/data/StringUtil.h"
#include "park/state/AppData.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void NewsData::ReadColumns(StringArrayStream& cells) {
  type = cells.GetInt();
  word = cells.GetString();
  title = cells.GetString();
  text = cells.GetStringArray();
}

String NewsData::GetTitle() const {
  // The word goes in last, so park tags inside it are left as they are.
  return StringUtil::Replace(AppData::GetInstance().Replace(title, u""), u"<r>", word);
}

}  // namespace merrow
