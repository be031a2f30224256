/*
 * Creates the single instance of every switch that DebugOption declares, each with its Japanese
 * label and switched off. The constinit keyword makes the compiler reject an initialiser it cannot
 * evaluate by itself, so the switches are ready before start-up code in another source file can
 * touch them.
 */
#include "park/util/DebugOption.h"

namespace merrow {

constinit DebugOption DebugOption::ShowNavGraphEdges(u"ナビグラフエッジ表示");
constinit DebugOption DebugOption::ShowActionListOfCharas(u"キャラアクションリスト表示");
constinit DebugOption DebugOption::ShowSpawners(u"スポナー表示");
constinit DebugOption DebugOption::ShowMapChipInfo(u"マップチップ情報表示");
constinit DebugOption DebugOption::ShowBuildingInfo(u"建物情報表示");
constinit DebugOption DebugOption::ShowAttractionInfo(u"アトラクション情報表示");
constinit DebugOption DebugOption::ShowCourseInfo(u"コース情報表示");
constinit DebugOption DebugOption::ShowZoneInfo(u"ゾーン情報表示");
constinit DebugOption DebugOption::ShowStaffInfo(u"スタッフ情報表示");
constinit DebugOption DebugOption::ShowScatterInfo(u"ばらまき情報表示");
constinit DebugOption DebugOption::ShowCellLabel(u"セルラベル表示");
constinit DebugOption DebugOption::ShowParadeInfo(u"パレード情報表示");
constinit DebugOption DebugOption::ShowPopularityInfo(u"人気情報表示");
constinit DebugOption DebugOption::ShowCollisionInfo(u"当たり判定表示");
constinit DebugOption DebugOption::ShowReturnLog(u"帰宅ログ表示");
constinit DebugOption DebugOption::ShowStatusInfo(u"ステータス情報表示");
constinit DebugOption DebugOption::ShowStatusDecreaseInfo(u"ｽﾃｰﾀｽ減少情報表示");
constinit DebugOption DebugOption::ShowPartialLog(u"一部ログ表示");
// The one label here that does not end in 表示, the word for showing, so a filter on that ending
// would miss it.
constinit DebugOption DebugOption::StopByFirework(u"寄り道花火");
constinit DebugOption DebugOption::ShowPath(u"経路表示");
constinit DebugOption DebugOption::ShowChipStep(u"チップ段数表示");

}  // namespace merrow
