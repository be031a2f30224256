/*
 * Lets the player pick a language from a list and returns its position, with tools to export the
 * texts as CSV and to load a sheet from the network. One state value selects both the update
 * routine and the drawing routine, and ChangeState sets the soft labels along with it. Messages
 * are pushed as dialogs that carry a sequel, which Update acts on once the dialog is closed. A
 * load reports through loading_ and receiveBytes_: while the first is set it is still running, and
 * afterwards null bytes mean that it failed.
 */
#include "framework/app/LanguageSelectForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/Dialog.h"
#include "framework/app/DialogForm.h"
#include "framework/app/IApplication.h"
#include "framework/app/LibraryLook.h"
#include "framework/base/JCalendar.h"
#include "framework/base/Log.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/Http.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"
#include "framework/text/TextLayout.h"
#include "platform/Files.h"

namespace velmo {
namespace {

constexpr String kBack = u"戻る", kCancel = u"ｷｬﾝｾﾙ", kExport = u"CSV出力", kImport = u"CSV入力";
// Hindi has two spellings. The constructor turns the short one into the full one, so later
// comparisons need only kHindi.
constexpr String kThai = u"ไทย", kHindi = u"हिन्दी", kHindiShort = u"हिंदी";
constexpr int kMostInOneColumn = 6;
constexpr int kListTop = 24;
constexpr int kRowHeight = 28;
// The list's window in one column, and with two languages a row, where it is narrowed to the screen less a margin on
// each side; a screen narrower than kCompactBelowWidth that lies on its side shows it whole but smaller instead.
constexpr int kOneColumnWidth = 152, kTwoColumnsWidth = 302, kTwoColumnsRowHeight = 26, kListScreenMargin = 8;
constexpr int kCompactBelowWidth = 400;
constexpr float kCompactScale = 0.75f;
// The names of Thai and Hindi are drawn from this picture of the framework pack, at a third of its size.
constexpr int kNamesPicture = 16;
constexpr Rect kThaiNamePicture{104, 210, 152, 42}, kHindiNamePicture{104, 252, 152, 42};
constexpr float kNamePictureScale = 0.333f;
// The list of sheets, under its title.
constexpr int kSheetsWidth = 222, kSheetRowWidth = 220, kSheetsTitleHeight = 20;
// The first lines of a received sheet, and the button that loads it.
constexpr int kPreviewWidth = 224, kPreviewHeight = 200;
// The text ends at 25 + 147 = 172, exactly where the load button's touch area begins.
constexpr Rect kPreviewText{0, 25, kPreviewWidth, 147};
constexpr int kLoadButtonX = 52, kLoadButtonY = 178, kLoadButtonWidth = 120;
// Its touch area reaches a little above the bar.
constexpr Rect kLoadButtonTouch{kLoadButtonX, 172, kLoadButtonWidth, 28};
// While it loads, the notice's text gains a dot every few frames, up to three.
constexpr int kFramesPerDot = 8, kDotsCycle = 4;

// The sheet name is encoded because it goes into the query; the deploy id is put into the path as
// it is.
String GetSpreadsheetURL(const String& deployId, const String& sheetName) {
  return Concat(Config::GetHost("spreadsheet"), u"/macros/s/", deployId, u"/exec?sheetName=",
                URLEncoder::Encode(sheetName));
}

}  // namespace

LanguageSelectForm::LanguageSelectForm(const Array<String>& languages, int index, const String& customPackLocation)
    : LibraryFormBase(FORMID_LANGUAGESELECT),
      langs_(languages.Clone()),
      index_(index),
      draw2rows_(languages.Length() > kMostInOneColumn) {
  // The replacement works on the clone made above, so the caller's names are left alone.
  std::ranges::replace(langs_, kHindiShort, kHindi);
  select_ = index;
}

LanguageSelectForm::~LanguageSelectForm() = default;

bool LanguageSelectForm::Init() {
  LibraryFormBase::Init();
  sheets_ = Config::CSV_NAMES.Split(u'/');
  ChangeState(STATE_SELECT);
  return true;
}

void LanguageSelectForm::ChangeState(State state) {
  state_ = state;
  // Only a debug build offers export and import. UpdateList asks for its soft keys by these same
  // label texts, so a label changed here has to change there too.
  if (state == STATE_SELECT && Config::DEBUG) return SetSoftLabel(kExport, kBack, kImport);
  SetSoftLabel(u"", state == STATE_LOADING ? kCancel : kBack);
}

int LanguageSelectForm::GetTouchValue(int type, int index) {
  // The sheet list keeps its highlight apart from the language list's. Its rows are registered
  // under VALUE_SELMENU, and this and SetTouchValue lead that type to sheetSelect_.
  return type == VALUE_SELMENU ? sheetSelect_ : LibraryFormBase::GetTouchValue(type, index);
}

void LanguageSelectForm::SetTouchValue(int type, int value) {
  if (type != VALUE_SELMENU) return LibraryFormBase::SetTouchValue(type, value);
  sheetSelect_ = value;
}

// --- Input

bool LanguageSelectForm::Update() {
  LibraryFormBase::Update();
  // Taking the dialog out of the field makes its sequel run once. That frame reads no list keys,
  // and kNothing leaves the state as it was.
  if (const Ref<DialogForm> closed = std::exchange(dialogForm_, nullptr)) {
    if (closed->number_ == kEndGame) app_->Gameover();
    if (closed->number_ == kBackToList) ChangeState(STATE_SELECT);
  } else if (state_ == STATE_SELECT) {
    UpdateList();
  } else if (state_ == STATE_SHEET_SELECT) {
    UpdateSheets();
  } else {
    UpdateLoading();
  }
  return true;
}

void LanguageSelectForm::ShowMessage(const String& title, const String& text, Sequel sequel) {
  dialogForm_ = New<DialogForm>(Dialog::DIALOG_INFO, title, text, nullptr, false);
  dialogForm_->SetDrawBG(false);
  // The dialog carries the sequel in number_, where Update finds it.
  dialogForm_->number_ = sequel;
  Push(dialogForm_);
}

void LanguageSelectForm::UpdateList() {
  const auto repeats = [&](int key) { return canvas_->CheckKeyRepeat(key); };
  int move = 0;
  if (draw2rows_) {
    // Up and down step over a whole row of two. The first direction that answers wins, and the
    // bool of the last test becomes a step of 1 or 0.
    move = repeats(Canvas::KEY_UP)     ? -2
           : repeats(Canvas::KEY_DOWN) ? 2
           : repeats(Canvas::KEY_LEFT) ? -1
                                       : repeats(Canvas::KEY_RIGHT);
  } else {
    // Up and down together cancel out.
    move = repeats(Canvas::KEY_DOWN) - repeats(Canvas::KEY_UP);
  }
  // The sum can lie between -2 and the length plus 1, so Wrapped has to cope with two places
  // beyond the start as well as with the end.
  select_ = look::Wrapped(select_ + move, langs_.Length());

  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // The result is the position in the list as text. Leaving with the back label pops the form
    // without writing one.
    results_[0] = Concat(select_);
    Pop();
  } else if (IsPushSoftLabel(kExport)) {
    CreateLangPack();
  } else if (IsPushSoftLabel(kImport)) {
    // Without an id there is no address to load from, so the settings are shown instead and the
    // state stays at the list.
    if (!Config::CSV_ID.IsNullOrEmpty()) return ChangeState(STATE_SHEET_SELECT);
    ShowMessage(u"CSV ERROR",
                Concat(u"下記の設定を見直してください。\nConfig.CSV_ID = \"", Config::CSV_ID,
                       u"\"\nConfig.CSV_NAMES = \"", Config::CSV_NAMES, u"\""),
                kNothing);
  } else if (IsPushSoftLabel(kBack)) {
    Pop();
  }
}

void LanguageSelectForm::UpdateSheets() {
  const int move = canvas_->CheckKeyRepeat(Canvas::KEY_DOWN) - canvas_->CheckKeyRepeat(Canvas::KEY_UP);
  sheetSelect_ = look::Wrapped(sheetSelect_ + move, sheets_.Length());
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // The state change and the start of the load belong in the same update: LoadLangPack raises
    // loading_ before UpdateLoading can run, which would otherwise take the empty bytes for a
    // failure.
    ChangeState(STATE_LOADING);
    LoadLangPack();
  } else if (IsPushSoftLabel(kBack)) {
    ChangeState(STATE_SELECT);
  }
}

void LanguageSelectForm::UpdateLoading() {
  if (loading_) {
    if (IsPushSoftLabel(kCancel)) Pop();
    return;
  }
  // The load has ended, so the cancel label that ChangeState set gives way to back.
  SetSoftLabel(u"", kBack);
  if (!receiveBytes_) {
    ShowMessage(u"CSV ERROR", u"CSV読込に失敗しました。", kBackToList);
  } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (Language::SetLanguagePack(u"CustomCsv", receiveBytes_, true))
      ShowMessage(u"CSV OK", u"CSV読込が完了しました。", kEndGame);
  } else if (IsPushSoftLabel(kBack)) {
    ChangeState(STATE_SELECT);
  }
}

// --- The translators' tools

void LanguageSelectForm::LoadLangPack() {
  // Clearing the old sheet first means that a failed load leaves null, not the bytes of the sheet
  // loaded before.
  receiveBytes_ = nullptr;
  loading_ = true;
  // A cancel closes the form at once and lets the load end on its own: the pack only fills this form.
  loader_.Start(this, [this, url = GetSpreadsheetURL(Config::CSV_ID, sheets_[sheetSelect_])] {
    // Lowers the flag however the task ends, by a return or by an exception, so the form cannot
    // stay on the waiting notice.
    const ScopeGuard done([&] { loading_ = false; });
    try {
      receiveBytes_ = Http::Connect(url, nullptr, false);
    } catch (const Exception& error) {
      const Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, u"ｴﾗｰ");
      // The details of the error are added only in a debug build.
      dialog->SetText(Concat(u"エラーが発生しました。", Config::DEBUG ? Concat(u"\n", error.ToString()) : String()));
      dialog->Show();
    }
  });
}

void LanguageSelectForm::CreateLangPack() const {
  // These languages are translated from the Japanese, and the others from the English.
  const Dictionary<String, String> suffixes{
      {u"日本語", u"_ja"}, {u"中文(简体)", u"_SC"}, {u"中文(繁體)", u"_TC"}, {u"한국어", u"_ko"}};
  // Looks up the current language, not the highlighted one. A null result means that it is not
  // among the four above, and the template is then made from the English.
  const String* suffix = suffixes.Find(langs_[index_]);
  const JCalendar today;
  // The second argument joins year and month into one number: a YEAR of 2030 and a MONTH of 7 give
  // 203007.
  const Language::PackTemplate pack = Language::MakeLangPackTemplate(
      suffix != nullptr, today.Get(JCalendar::YEAR) * 100 + today.Get(JCalendar::MONTH), true);
  // The template's file name is expected to hold _ja, which is swapped for the language's own
  // suffix; for Japanese itself nothing changes.
  const String file = suffix ? pack.file.Replace(u"_ja", *suffix) : pack.file;

  CallPlatform<IOException>([&] {
    // The folder is relative to the working directory, so where the files land depends on how the
    // program was started.
    const Files::Path folder = std::filesystem::current_path() / "../../Localize";
    const auto write = [&](const String& name, const String& text) {
      // Existing CRLF pairs are reduced to LF first; otherwise the second replacement would turn
      // them into CR CR LF.
      Files::WriteText(folder / name.ToUtf8(), text.Replace(u"\r\n", u"\n").Replace(u"\n", u"\r\n").ToUtf8());
    };
    // With no copy data one file is enough. Otherwise a name such as a.csv becomes a(org).csv and
    // a(cpy).csv.
    if (pack.copyData.IsNull()) {
      write(file, pack.orgData);
    } else {
      write(Concat(StringUtil::WithoutExtension(file), u"(org).csv"), pack.orgData);
      write(Concat(StringUtil::WithoutExtension(file), u"(cpy).csv"), pack.copyData);
    }
    Window::Current().OpenFolder(folder);
    Log::Info(Concat(u"outputCSV[", folder.string(), u"]"));
  });
}

// --- Drawing

void LanguageSelectForm::Draw(Graphics& g) {
  const look::WholeScreen screen(g, look::kHalfShade);
  if (state_ == STATE_SELECT) DrawList(g, screen);
  if (state_ == STATE_SHEET_SELECT) DrawSheets(g, screen);
  if (state_ == STATE_LOADING) DrawLoading(g, screen);
}

void LanguageSelectForm::DrawList(Graphics& g, const look::WholeScreen& screen) {
  const int count = langs_.Length(), columns = draw2rows_ ? 2 : 1;
  const int rowHeight = draw2rows_ ? kTwoColumnsRowHeight : kRowHeight;
  // A screen 380 by 300 keeps the full 302 layout, drawn at 0.75 and so 226.5 wide. One 240 wide
  // and taller than that is not compact and gets a window of 240 - 16 = 224.
  const bool compact = draw2rows_ && screen.width < kCompactBelowWidth && screen.width > screen.height;
  const int width = !draw2rows_ ? kOneColumnWidth
                    : compact   ? kTwoColumnsWidth
                                : std::min(kTwoColumnsWidth, screen.width - 2 * kListScreenMargin);
  // The row count is rounded up: 7 languages in two columns need (7 + 1) / 2 = 4 rows, which makes
  // 24 + 26 * 4 = 128.
  const int height = kListTop + rowHeight * ((count + columns - 1) / columns);
  const float scale = compact ? kCompactScale : 1;
  // The window's size is scaled before centring, so the corner is in screen units while the cells
  // below are in unscaled ones.
  const PointF corner((screen.width - width * scale) / 2, (screen.height - height * scale) / 2);

  look::Scaled(g, scale, [&] {
    g.BeginLocalCoordinationAt(corner.X, corner.Y);
    const ScopeGuard end([&] { g.EndLocalCoordination(); });
    look::DrawWindow(g, {0, 0, width, height}, Concat(u"Select Language(", count, u")"));

    // The Hindi typeface has no other scripts.
    Font::FONT_CANCEL = Language::GetLanguageCode() == u"hi";
    // The switch is shared by all text drawing, so it is turned off again on leaving this block.
    const ScopeGuard ownFont([] { Font::FONT_CANCEL = false; });
    for (int i = 0; i < count; ++i) {
      // Integer division places the cells: in a window 302 wide, entry 3 of two columns gets x = 1
      // * 302 / 2 = 151, y = 24 + 1 * 26 = 50 and a width of 150. With one column x is 0.
      const Rect cell(i % columns * width / 2, kListTop + i / columns * rowHeight, (width - 2) / columns, rowHeight);
      DrawEntry(g, langs_[i], cell, i == select_, i == index_);
      // Touch areas are given in screen units, so the cell is scaled by hand here. Leaving out the
      // scale would shift them away from the drawn rows on a compact screen.
      AddTouch(ID_DLGCMD, ToInt(corner.X + cell.X * scale), ToInt(corner.Y + cell.Y * scale), ToInt(cell.Width * scale),
               ToInt(cell.Height * scale), VALUE_SELECT + i);
    }
  });
}

void LanguageSelectForm::DrawSheets(Graphics& g, const look::WholeScreen& screen) {
  // Three sheets give a height of 24 + 28 * 3 = 108.
  const Rect window = screen.Centered(kSheetsWidth, kListTop + kRowHeight * sheets_.Length());
  look::DrawWindow(g, window, u"");
  look::DrawCentered(g, Config::CSV_ID, {window.X, window.Y, window.Width, kSheetsTitleHeight}, look::kTitleColor);
  for (int i = 0; i < sheets_.Length(); ++i) {
    const Rect cell(window.X, window.Y + kListTop + kRowHeight * i, kSheetRowWidth, kRowHeight);
    DrawEntry(g, sheets_[i], cell, i == sheetSelect_, false);
    AddTouch(ID_DLGCMD, cell.X, cell.Y, cell.Width, cell.Height, VALUE_SELMENU + i);
  }
}

void LanguageSelectForm::DrawLoading(Graphics& g, const look::WholeScreen& screen) {
  constexpr int kPreviewLines = 12;
  if (loading_) {
    // At update 20 this is 20 / 8 % 4 = 2 dots, and at 32 it is back to none.
    const String dots(u'.', update_ / kFramesPerDot % kDotsCycle);
    return look::DrawNotice(g, screen.Centered(look::kNoticeWidth, look::kNoticeHeight), LT(u"通信中") + dots);
  }
  // After a failed load there is nothing to preview; UpdateLoading brings up the message.
  if (!receiveBytes_) return;

  const Rect window = screen.Centered(kPreviewWidth, kPreviewHeight);
  const Array<String> lines = StringUtil::GetString(receiveBytes_).Split(u'\n');
  look::DrawWindow(g, window, LT(u"メッセージ"));
  // The minimum keeps the span inside the array when the sheet has fewer than twelve lines.
  TextLayout::Draw(g, String::Join(u"\n", lines.Span(0, std::min(lines.Length(), kPreviewLines))),
                   window.X + kPreviewText.X, window.Y + kPreviewText.Y, kPreviewText.Width, kPreviewText.Height,
                   Graphics::BLACK, 0, Graphics::kTopLeft, false);
  look::DrawButton(g, window.X + kLoadButtonX, window.Y + kLoadButtonY, kLoadButtonWidth, u"Load Start", true);
  AddTouch(ID_DLGCMD, window.X + kLoadButtonTouch.X, window.Y + kLoadButtonTouch.Y, kLoadButtonTouch.Width,
           kLoadButtonTouch.Height, 0);
}

void LanguageSelectForm::DrawEntry(Graphics& g, const String& title, const Rect& cell, bool highlighted, bool current) {
  // The current language's bar is wider, about the others'.
  constexpr int kCurrentBarGrowth = 2;
  const Rect bar = look::RowBar(cell);
  if (current) {
    // Two units are added on each side, hence 4 on the width. This bar goes first so that a
    // highlighted bar drawn over it leaves its rim visible.
    look::DrawBar(g, bar.X - kCurrentBarGrowth, bar.Y - kCurrentBarGrowth, bar.Width + 2 * kCurrentBarGrowth,
                  look::Bar::Current);
  }
  // Skipped only for the current language while it is not highlighted, which then shows its own
  // bar alone.
  if (highlighted || !current) {
    look::DrawBar(g, bar.X, bar.Y, bar.Width, highlighted ? look::Bar::Highlighted : look::Bar::Normal);
  }

  // Fonts may lack these two scripts.
  if (title == kThai || title == kHindi) {
    const Rect& source = title == kThai ? kThaiNamePicture : kHindiNamePicture;
    // Returns without drawing the label, so these two names keep the picture's colours even when
    // highlighted.
    return look::Scaled(g, kNamePictureScale, [&] {
      // 25.333334 is half the picture's drawn width, 152 / 3 / 2, which centres it on the cell; a
      // picture of another width needs another offset.
      g.DrawImage(Velmolib::img()[kNamesPicture], cell.Center().X - 25.333334f, cell.Y + 7, source.X, source.Y,
                  source.Width, source.Height);
    });
  }
  look::DrawCentered(g, title, look::RowLabel(cell), highlighted ? look::kHighlightColor : look::kTextColor);
}

}  // namespace velmo
