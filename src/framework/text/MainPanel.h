#pragma once

#include <functional>

#include "framework/base/Array.h"
#include "framework/base/List.h"
#include "framework/text/FepPanel.h"

namespace velmo {
class Canvas;
}

namespace velmo::panel {

// Asks the player for a name, explaining each refusal and asking again. The answer is null for a cancel; a changed
// name ends in Language::kKeepMark, so that it is never translated.
class MainPanel : public FepPanel {
 public:
  using OnFinishMethod = std::function<void(const String& result)>;

  static constexpr int TB_OK = 0;
  static constexpr int TB_NG_OVER = 1;
  static constexpr int TB_NG_SYMBOL = 2;
  static constexpr int TB_NG_EMPTY = 3;
  static constexpr int TB_NG_SYMBOL2 = 4;
  static constexpr int TB_NG_WORD = 5;

  MainPanel() = default;
  MainPanel(const String& label, const String& defaultText, int maxLength, int inputMode, const String& itemName);

  // `maxLength` is in half-width units. A null `itemName` keeps "名前".
  void Init(const String& label, const String& defaultText, int maxLength, int inputMode, const String& itemName);
  void SetProhibition(const Array<char16_t>& words);
  void SetItemName(const String& name) { itemName_ = name; }
  void SetEndMark(bool enable) { endMark_ = enable; }
  void SetTrim(bool enable) { trim_ = enable; }

  // Blocks until there is an answer.
  String Show(Canvas& canvas);
  void Show(Canvas& canvas, OnFinishMethod onFinishMethod);
  void ReStart() { Start(); }
  void ComponentAction(Component& c, int type, int param) override;

  // One of the TB_ results for an entry, and the message that explains a refusal.
  int Check(const String& text) const;
  String RefusalMessage(int result) const;

  static int GetStringWidth(const String& str);
  static bool IsSupportsLanguage();

 private:
  bool IsTooLong(const String& text) const;
  String FittingPrefix(const String& text) const;
  void Accept(const String& text);
  bool Refuse(int result);
  void Finish();

  Ref<TextBox> txtBox;
  Ref<Button> btn;
  Canvas* bkCanvas_ = nullptr;
  int maxLength_ = 0;
  int maxWidth_ = 0;  // pixels; the limit outside Japanese
  List<char16_t> prohibition_ = {u'/', u'|', u'<', u'>'};
  String itemName_ = u"名前";
  bool endMark_ = true;
  bool trim_ = false;
  int inputMode_ = TextBox::KANA;
  bool end_ = false;
  bool blocking_ = false;
  String result_;
  String defaultText_;   // as first put into the box
  String originalText_;  // as given
  Array<String> bkSoftLabels_;
  OnFinishMethod onFinishMethod_;
};

}  // namespace velmo::panel
