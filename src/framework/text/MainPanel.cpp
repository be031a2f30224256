/*
 * Runs a text-entry panel that ends either with an accepted string or with null for a cancel. Init
 * must come before Show, as it builds the box and buttons and works out the limits that the checks
 * use. A button press reaches ComponentAction, which cancels or passes the cleaned entry through
 * Check and then to Accept or Refuse. One form of Show loops until `end_` is set; the other
 * returns after Start, and Finish later hands `result_` to the callback.
 */
#include "framework/text/MainPanel.h"

#include "framework/app/Canvas.h"
#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"
#include "framework/text/Markup.h"

namespace velmo::panel {
namespace {

constexpr int kColumns = 20;
constexpr float kWidthAllowance = 1.3f;
constexpr int kShortLimit = 3;  // up to here a limit counts characters, whatever their width
constexpr int kCancelGuardMillis = 100;
// Refused only as this pair in this order; either character alone passes this test.
constexpr char16_t kQuoteSequence[] = u"';";
constexpr char16_t kKeepMark[] = {Language::kKeepMark, 0};

}  // namespace

MainPanel::MainPanel(const String& label, const String& defaultText, int maxLength, int inputMode,
                     const String& itemName) {
  Init(label, defaultText, maxLength, inputMode, itemName);
}

void MainPanel::Init(const String& label, const String& defaultText, int maxLength, int inputMode,
                     const String& itemName) {
  originalText_ = defaultText;
  maxLength_ = maxLength;
  inputMode_ = inputMode;
  if (!itemName.IsNull()) itemName_ = itemName;
  // These two lines override earlier SetEndMark and SetTrim calls, so for modes other than KANA
  // call those after Init.
  if (inputMode != TextBox::KANA) {
    endMark_ = false;
    trim_ = true;
  }
  // Must be set before FittingPrefix runs below. If a `w` is 10 pixels wide, a limit of 8 allows
  // about 104 pixels.
  maxWidth_ = ToInt(static_cast<float>(GetStringWidth(String(u'w', maxLength))) * kWidthAllowance);

  txtBox = New<TextBox>(Language::Japanese() ? defaultText : FittingPrefix(defaultText), kColumns);
  txtBox->SetInputMode(inputMode);
  txtBox->SetMaxLength(maxLength);
  // Read back from the box rather than copied from the argument, so that Accept can recognise an
  // untouched entry even when the box holds a shortened default.
  defaultText_ = txtBox->GetText();
  btn = New<Button>(u"決定");
  Add(New<Label>(IsSupportsLanguage() ? label : String(u"Change Name")));
  Add(txtBox);
  Add(btn);
  Add(New<Button>(u"戻る"));
}

String MainPanel::FittingPrefix(const String& text) const {
  int length = 0;
  while (length < text.Length() && GetStringWidth(text.Substring(0, length + 1)) <= maxWidth_) ++length;
  return text.Substring(0, length);
}

int MainPanel::GetStringWidth(const String& str) { return Font().StringWidth(str); }

bool MainPanel::IsSupportsLanguage() {
  return Config::Platform() != Platforms::NSwitch || Language::GetLanguage() != Language::Languages::Thai;
}

void MainPanel::SetProhibition(const Array<char16_t>& words) {
  // Replaces the default set; a null array leaves no character prohibited.
  prohibition_ = words ? List<char16_t>::From(words) : List<char16_t>();
}

String MainPanel::Show(Canvas& canvas) {
  bkCanvas_ = &canvas;
  blocking_ = true;
  end_ = false;
  while (!end_) {
    // A refused entry leaves `end_` false, so the loop shows the panel again.
    FepPanel::Show();
    IApplication::Sleep(1);
  }
  return result_;
}

void MainPanel::Show(Canvas& canvas, OnFinishMethod onFinishMethod) {
  bkCanvas_ = &canvas;
  // The labels are saved before the next call clears them; Finish puts them back.
  bkSoftLabels_ = {canvas.GetSoftLabel(0), canvas.GetSoftLabel(1), canvas.GetSoftLabel(2), canvas.GetSoftLabel(3)};
  canvas.SetSoftLabel(u"", u"", nullptr, nullptr);
  canvas.UpdateSoftLabel();
  blocking_ = false;
  end_ = false;
  onFinishMethod_ = std::move(onFinishMethod);
  Start();
}

void MainPanel::ComponentAction(Component& c, int type, int /*param*/) {
  bool dialogOpen = false;
  // Every button other than `btn` cancels.
  if (type == BUTTON_PRESSED && btn != &c) {
    result_ = nullptr;
    end_ = true;
    Require(bkCanvas_).SetInputGuard(kCancelGuardMillis);
  } else if (type == BUTTON_PRESSED) {
    // Line breaks become blanks first, so Trim also removes those at the ends.
    const String entry = txtBox->GetText().Replace(u'\n', u' ');
    const String text = trim_ ? entry.Trim() : entry;
    if (const int result = Check(text); result == TB_OK) {
      Accept(text);
    } else {
      dialogOpen = Refuse(result);
    }
  }

  // The blocking form asks again by itself.
  if (blocking_) return;
  if (end_) {
    Finish();
  } else if (!dialogOpen) {
    ReStart();
  }
}

int MainPanel::Check(const String& text) const {
  // The keep mark is left out of the comparison, so a default that comes back unchanged skips the
  // word check.
  const bool changed = text != originalText_.Replace(kKeepMark, u"");
  if (Config::CHECK_NGWORD_PANEL && changed && VelmoPlugin::CheckNgWord(text)) return TB_NG_WORD;
  if (text.Contains(kQuoteSequence)) return TB_NG_SYMBOL2;
  if (markup::TrimAny(text, u"\b ").IsEmpty()) return TB_NG_EMPTY;
  if (prohibition_.Any([&](char16_t c) { return text.Contains(c); })) return TB_NG_SYMBOL;
  if (!IsTooLong(text)) return TB_OK;
  // Length is tested last, so this debug allowance waives none of the other refusals.
  if (!Config::DEBUG || inputMode_ != TextBox::DISPLAY_ANY) return TB_NG_OVER;
  Log::Info(u"文字数を超えましたが無視します　※デバッグ版");
  return TB_OK;
}

bool MainPanel::IsTooLong(const String& text) const {
  // With a limit of 3, three full-width characters pass and four do not.
  if (maxLength_ <= kShortLimit) return text.Length() > maxLength_;
  return Language::Japanese() ? GetStringLength(text) > maxLength_ : GetStringWidth(text) > maxWidth_;
}

String MainPanel::RefusalMessage(int result) const {
  const String unusable = u"システムの都合上 <0> は使えません";
  switch (result) {
    case TB_NG_OVER:
      if (!Language::Japanese()) return Language::LT(u"内容を短くして下さい");
      if (inputMode_ == TextBox::KANA && maxLength_ > kShortLimit) {
        // The limit is in half-width units, so 16 is reported as 8 full-width characters.
        return Language::LT(u"全角<0>文字以内にして下さい", maxLength_ / 2);
      }
      return Language::LT(u"<0>文字以内にして下さい", maxLength_);
    case TB_NG_SYMBOL:
      return Language::LT(unusable, String::Join(u" ", prohibition_));
    case TB_NG_EMPTY:
      return Language::LT(u"<0>を入力して下さい", itemName_);
    case TB_NG_SYMBOL2:
      return Language::LT(unusable, kQuoteSequence);
    default:
      return Language::LT(u"入力された言葉（単語）はご使用になれません。");
  }
}

void MainPanel::Accept(const String& text) {
  // An untouched entry gives back the full original, including whatever the box cut off. With
  // `endMark_` off, the loop then strips every trailing mark, even those the original came with.
  result_ = text == defaultText_ ? originalText_ : text + kKeepMark;
  while (!endMark_ && result_.EndsWith(kKeepMark)) result_ = result_.Substring(0, result_.Length() - 1);
  end_ = true;
}

// True when the message is still on screen; it asks again when it closes.
bool MainPanel::Refuse(int result) {
  const auto dialog = New<Dialog>(Dialog::DIALOG_WARNING, u"ﾒｯｾｰｼﾞ");
  dialog->SetText(RefusalMessage(result));
  if (!Config::GUI_DIALOG || blocking_) {
    dialog->ShowSelection();
    return false;
  }
  // Nobody else holds the panel while the message is up.
  dialog->Show([self = Ref(this)](int) { self->ReStart(); });
  // Tells ComponentAction not to restart the panel under the open dialog.
  return true;
}

void MainPanel::Finish() {
  // The member is emptied before the call, so one callback runs at most once. The labels are
  // restored after it and replace any it set on this canvas.
  if (const OnFinishMethod callback = std::exchange(onFinishMethod_, nullptr)) callback(result_);
  Require(bkCanvas_).SetSoftLabel(bkSoftLabels_[0], bkSoftLabels_[1], bkSoftLabels_[2], bkSoftLabels_[3]);
}

}  // namespace velmo::panel
