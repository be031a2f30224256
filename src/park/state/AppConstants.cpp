/*
 * Holds the texts and sizes that the header's weekday, window-type and SOFT_ numbers index, so the
 * order of each table is its meaning.
 */
#include "park/state/AppConstants.h"

namespace merrow {

const Array<String> AppConstants::WEEK_NAME = {u"毎日",   u"日曜日", u"月曜日", u"火曜日",
                                               u"水曜日", u"木曜日", u"金曜日", u"土曜日"};

const Array<AppConstants::WindowSize> AppConstants::WINDOW_SIZES = {
    {240, 240}, {236, 216}, {230, 146}, {228, 131}, {240, 540}};

// Entries follow the SOFT_ enum one for one: SOFT_NEXT is 21 and finds 次へ.
const Array<String> AppConstants::softLabels = {
    u"",         u"決定",   u"終了",   u"戻る",  u"はい",     u"いいえ",  u"確認", u"セーブ",   u"メニュー", u"自分",
    u"上位",     u"ｻｲﾄ",    u"歴代",   u"週間",  u"階層",     u"ﾊﾟｽﾜｰﾄﾞ", u"改名", u"回転",     u"外す",     u"切替",
    u"中止",     u"次へ",   u"閉じる", u"ｻﾎﾟｰﾄ", u"おまかせ", u"全部",    u"中身", u"履歴",     u"予想",     u"追跡",
    u"全員帰還", u"並び順", u"復元",   u"ﾘｾｯﾄ",  u"x1",       u"x10",     u"x50",  u"次の人へ", u"入口"};

}  // namespace merrow
