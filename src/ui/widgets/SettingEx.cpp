/*
 * Fills the settings window's list from tables of names, choices and explanations that run in the
 * order of the item ids. The rows are added in that order too, because SettingBase uses an id as
 * the index into the list.
 */
#include "ui/widgets/SettingEx.h"

#include "park/util/Define.h"

namespace merrow {

namespace {

constexpr int kMaxVolume = 5;

const ConstArray<String, 8> kExplanations = {
    u"速度優先にすると一部の演出や表示が削除されます。",
    u"ゲームの動作速度を変更します。",
    u"ゲーム中のBGMの音量を設定します。",
    u"ゲーム中の効果音の音量を設定します。",
    u"本体の向きに合わせて\n画面を回転するか設定します。",
    u"自動的にセーブを行うか設定します。",
    u"ズームアウトでの画面を広くします。端末により利用できない場合があります",
    u"「フル」は、縦画面の時フルスクリーンになります。",
};

}  // namespace

SettingEx::SettingEx() {
  WindowWidth = 242;
  ItemHeight = 22;
  // With all eight rows in view, Init counts none hidden and makes no scroll bar.
  MaxDispItemNum = Ordinal(ITEM_ID::MAX);
  MyFontSize = 10;
  ColorItemNameSelectBg = Rgb(147, 212, 255);
  FontColorExplainLock = Rgb(148, 213, 255);
  FontColorExplainLockEdge = Rgb(22, 30, 84);
  IsBackOnTouchOutside = true;

  for (int index = 0; index < Ordinal(ITEM_ID::MAX); ++index) {
    const ITEM_ID id{index};
    const String& name = Define::SETTING_ITEM_NAMES[index];
    // Two neighbouring names belong to each id: ROTATION is 4 and takes 8 and 9.
    const List<String> choices{Define::SETTING_BUTTON_NAMES[2 * index], Define::SETTING_BUTTON_NAMES[2 * index + 1]};
    const bool isVolume = id == ITEM_ID::BGM || id == ITEM_ID::SE;
    ListSettingItems.Add(isVolume ? SettingItem(id, name, kMaxVolume, kExplanations[index])
                                  : SettingItem(id, name, choices, kExplanations[index]));
  }
}

}  // namespace merrow
