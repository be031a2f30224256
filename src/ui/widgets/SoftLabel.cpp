/*
 * Looks up soft key captions and tells whether a key showing one was pressed. A press is matched
 * by the caption's text, so callers needn't know which side carries it.
 */
#include "ui/widgets/SoftLabel.h"

#include "framework/app/Canvas.h"
#include "ui/widgets/Key.h"

namespace merrow {

String SoftLabel::Text(SOFT label) {
  // Indexed by SOFT, so the order must follow the enum, with an entry for MAX too.
  static const Array<String> softLabels = {
      u"",         u"決定",  u"終了",  u"戻る",  u"はい", u"いいえ",   u"確認", u"セーブ", u"メニュー",
      u"ﾊﾟｽﾜｰﾄﾞ",  u"改名",  u"設定",  u"ｻｲﾄ",   u"出発", u"次へ",     u"OK",   u"装備",   u"あける",
      u"編成",     u"ﾎﾞｰﾅｽ", u"後で",  u"ｻﾎﾟｰﾄ", u"復元", u"おまかせ", u"全部", u"撤去",   u"解雇",
      u"利用規約", u"切替",  u"ｽｷｯﾌﾟ", u"建物",  u"詳細", u"回転",     u""};
  return softLabels[Ordinal(label)];
}

bool SoftLabelControll::IsPushSoftLabel(SOFT label, int key) {
  Canvas& canvas = Canvas::GetInstance();
  const String text = SoftLabel::Text(label);
  // A `key` of 0 stands for no extra key.
  return (canvas.GetSoftLabelL() == text && canvas.CheckKeyPulse(Key::CanvasKeyId(Key::ID::SOFT1))) ||
         (key != 0 && canvas.CheckKeyPulse(key)) ||
         (canvas.GetSoftLabelR() == text && canvas.CheckKeyPulse(Key::CanvasKeyId(Key::ID::SOFT2)));
}

}  // namespace merrow
