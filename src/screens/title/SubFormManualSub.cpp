/*
 * Turns the manual table into pages: each page change copies one row's text into the layout's
 * string and picks the text or the closing state. Init sets maxPage_ before its first UpdatePage,
 * which compares against it.
 */
#include "screens/title/SubFormManualSub.h"

#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/ManualData.h"
#include "park/util/Define.h"

namespace merrow {

bool SubFormManualSub::Init() {
  maxPage_ = Data::Manual.Length();
  appliName_ = Define::APPLI_TITLE;
  UpdatePage();
  return SubFormManual::Init();
}

void SubFormManualSub::UpdatePage() {
  apdat_.PlaySe(Se::Click);
  manualText_ = Data::Manual[pageNum_].text;
  // With 5 rows, pageNum_ 4 gives 4 + 1 == 5 and shows endpage; pages 0 to 3 show nomal.
  SetCurrentTimeLineFrame(GetTimeLineFrame(pageNum_ + 1 == maxPage_ ? endpage : nomal), /*isPlay=*/false);
  SubFormManual::UpdatePage();
}

}  // namespace merrow
