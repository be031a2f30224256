/*
 * Ties a show to its mascots: the lead's stock decides whether FindShows uncovers it, and the
 * supporting characters found so far, together with a mascot lead, make up its popularity. The
 * show chosen for a season lives in the save integers, one slot a season, and not in the row.
 */
#include "park/tables/ShowData.h"

#include "framework/base/Log.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/MascotData.h"
#include "park/util/DebugOption.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void ShowData::ReadColumns(StringArrayStream& cells) {
  cost = cells.GetInt();
  seasonalPopularity = cells.GetIntArray();
  pointType = cells.GetEnum<PointType>();
  minBlockNum = cells.GetInt();
  mainCharaId = cells.GetInt();
  subCharaIds = cells.GetIntArray();
  name = cells.GetString();
  description = cells.GetString();
  flag = cells.GetInt();
}

void ShowData::NewGame() { state_ = Check(FLAG_INIT_FOUND) ? STATE_FOUND : STATE_UNFOUND; }

int ShowData::GetSubCharasNum() const {
  if (!subCharaIds) return 0;
  return static_cast<int>(std::ranges::count_if(subCharaIds, [](int charaId) {
    const CharaData* chara = Data::Chara.Find(charaId);
    // An id without a character row is passed over, not counted.
    return chara && chara->isFound();
  }));
}

int ShowData::MainMascotStock() const {
  const CharaData* chara = Data::Chara.Find(mainCharaId);
  const MascotData* mascot = chara ? chara->GetMascotData() : nullptr;
  // An unknown character and one without a mascot row both count as no stock.
  return mascot ? mascot->Stock : 0;
}

int ShowData::CalcPopularity(int season) const {
  // A seasonal value of 4 with three supporters found gives 12. The season must be a valid index,
  // as there is no fallback here.
  const int bySupport = seasonalPopularity[season] * GetSubCharasNum();
  const CharaData* lead = Data::Chara.Find(mainCharaId);
  if (!lead || lead->category != CharaCategory::Mascot) return bySupport;

  const int byLead = Require(lead->GetMascotData()).GetShowExtraPopularity();
  if (DebugOption::ShowPartialLog.Enabled()) Log::Print(Concat(u"ショーの人気加算 ", byLead));
  return bySupport + byLead;
}

bool ShowData::IsExist() const { return isFound() || MainMascotStock() > 0; }

SaveInt ShowData::GetShowDataIndex(int season) {
  // A season out of range, such as -1, stands for the current one.
  if (season < 0 || season >= AppData::SEASON_END) season = AppData::GetInstance().GetSeason();
  // Relies on the slots lying side by side in season order, spring first.
  return static_cast<SaveInt>(SAVEI_SHOW_DATA_SPRING_ID + season);
}

int ShowData::GetShowId(int season) { return S::Int(GetShowDataIndex(season)); }

void ShowData::SetShowId(int id, int season) { S::Int(GetShowDataIndex(season)) = id; }

void ShowData::Discover() {
  // Marked as found before the announcement, which also keeps FindShows from announcing it again.
  Find(true);
  Log::Print(Concat(u"##[新しいｼｮｰ演目]##「", name, u"」を発見しました！"));
  ParkHost::Current().AnnounceShow(id);
}

void ShowData::FindShows() {
  for (ShowData& show : Data::Show) {
    if (!show.isFound() && show.MainMascotStock() != 0) show.Discover();
  }
}

}  // namespace merrow
