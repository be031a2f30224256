/*
 * Drives the platform's language panel and carries out its answer. Releasing a touch on the button
 * pushes the form; the first Update lists the packs and opens the panel, and later ones poll it.
 * Answer then switches the pack, opens a page, or pushes an HttpForm whose two steps do the
 * network work and use its outcome. The callback, the download address and the warning flag are
 * static, so they outlast a single form.
 */
#include "screens/online/LanguageForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/TouchEvent.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/data/Storage.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/services/Http.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"
#include "park/online/VelmoService.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"
#include "screens/online/HalfScaleButton.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

constexpr int kEdge = 20;  // The button's distance from the edges it is anchored to.
constexpr int kTouchRelease = 1;
constexpr String kCustomPackFile = u"_custom_lang_pack.csv";
constexpr int kButtonSheet = 0;

// A stable 32-bit hash of a text, the same on every device and run.
int64_t TextHash(const String& text) {
  // FNV-1a, but over whole UTF-16 units instead of bytes. The signed cast makes the upper half
  // negative before widening: 2166136261, which an empty text leaves as it is, returns as
  // -2128831035.
  uint32_t hash = 2166136261u;
  for (const char16_t unit : text) hash = (hash ^ unit) * 16777619u;
  return static_cast<int32_t>(hash);
}

// Cuts at the last dot only: "a.b.csv" gives "a.b", and a name without a dot comes back whole.
String WithoutExtension(const String& file) {
  const int dot = file.LastIndexOf(u'.');
  return dot < 0 ? file : file.Substring(0, dot);
}

void Upload(const String& name, const String& text) {
  VelmoService& service = VelmoService::GetInstance();
  const String version = Concat(LanguageForm::kTemplateVersion);
  const int64_t hash = TextHash(text);
  // The text itself is sent only if the check, which gets just its hash, returns true.
  if (service.ConnectLangPackCheck(name, version, hash)) service.ConnectLangPackSet(name, version, hash, text);
}

}  // namespace

LanguageForm::LanguageForm(int mode) : MyFormBase(FORMID_LANGUAGE), mode_(mode) {}

std::array<int, 2> LanguageForm::ButtonPosition(int anchor, int gameWidth, int gameHeight) {
  // Later tests overwrite earlier ones, so right wins over centre and bottom over middle. With no
  // bit set the button sits at (20, 20); right and bottom in a 480 by 800 game give (460, 780).
  int x = kEdge, y = kEdge;
  if (anchor & Graphics::ANCHOR_CENTER) x = gameWidth / 2;
  if (anchor & Graphics::ANCHOR_RIGHT) x = gameWidth - kEdge;
  if (anchor & Graphics::ANCHOR_MIDDLE) y = gameHeight / 2;
  if (anchor & Graphics::ANCHOR_BOTTOM) y = gameHeight - kEdge;
  return {x, y};
}

void LanguageForm::DrawButton(Graphics& g, Callback callback, int anchor) {
  if (!Language::IsLanguageSwitch()) return;
  g.PushOrigin(0, 0);
  const ScopeGuard popOrigin([&] { g.PopOrigin(); });
  GameView& view = GameView::GetInstance();
  const auto [x, y] = ButtonPosition(anchor, view.GetGameWidth(), view.GetGameHeight());
  DrawButton(g, x, y, std::move(callback));
}

void LanguageForm::DrawButton(Graphics& g, int x, int y, Callback callback) {
  if (!Language::IsLanguageSwitch()) return;
  // Replaced on each draw, so a language switch runs the callback of the button drawn last.
  callback_ = std::move(callback);
  const Ref<ResourceManager> pack = IApplication::GetResource();
  DrawHalfScaleButton(g, x, y, *pack->seb[kButtonSheet], kButtonValue,
                      [&](float at, float top) { pack->DrawSeb(g, at, top, kButtonSheet); });
  Language::DrawNewLanguage(g, x, y, -1, 8);
  if (Config::DEBUG && !warningTextLayout_ && !Graphics::IsAutoTextLayout()) {
    warningTextLayout_ = true;
    VelmoPlugin::ShowToast(
        u"自動テキストレイアウトが無効になっています。\nGraphics.SetAutoTextLayout() を使って有効にする事を推奨します。", 0);
  }
}

bool LanguageForm::OnButtonTouch(TouchEvent& e) {
  if (!e.component || e.component->id != GameView::ID_DLGSEL || e.component->value != kButtonValue) return true;
  if (e.type == kTouchRelease) FormManager::GetInstance().Push(New<LanguageForm>());
  return false;
}

bool LanguageForm::Init() {
  MyFormBase::Init();
  // Only the normal mode is changed, so a form opened after a failed download keeps its own mode.
  if (mode_ == MODE_NORMAL && !Language::IsLanguageCreate()) mode_ = MODE_NO_CREATE;
  return true;
}

void LanguageForm::StartPanel() {
  start_ = true;
  languages_ = {};
  for (const Language::PackEntry& pack : Language::GetSystemLanguagePackFiles()) languages_.Add({pack.title, pack.file});
  const String location = Language::GetCustomLanguagePackLocation();
  if (!location.IsNullOrEmpty() && Storage::Exists(Storage::MEDIA_DATAFOLDER, kCustomPackFile)) {
    try {
      const auto info = Language::GetLanguagePackInfo(Storage::Read(Storage::MEDIA_DATAFOLDER, false, kCustomPackFile));
      String title = info.Title.IsNull() ? String(u"") : info.Title;
      if (!info.Author.IsNullOrEmpty()) title = Concat(title, u"@", info.Author);
      // Listed under its location instead of the file name, since the second value is compared
      // with the active pack and passed to SetLanguagePack.
      languages_.Add({title, location});
    } catch (const std::exception&) {
      // A pack that cannot be read is not offered.
    }
  }
  int selected = 0;
  for (int i = 0; i < languages_.Count(); ++i)
    if (languages_[i].second == Language::GetLanguagePackFile()) selected = i;
  // An address entered earlier is kept; only a null one falls back to the custom pack's location.
  if (langDownloadUrl_.IsNull()) langDownloadUrl_ = location;
  Array<String> titles(languages_.Count());
  // Titles keep the order of `languages_`, because the panel answers with an index that Answer
  // looks up there.
  for (int i = 0; i < languages_.Count(); ++i) titles[i] = languages_[i].first;
  VelmoPlugin::StartLanguagePanel(titles, selected, langDownloadUrl_, mode_);
}

bool LanguageForm::Update() {
  MyFormBase::Update();
  if (!start_) {
    StartPanel();
    return true;
  }
  if (!VelmoPlugin::IsLanguagePanelFinish()) return true;
  Answer(VelmoPlugin::GetLanguagePanelResult());
  Pop();
  return true;
}

void LanguageForm::Answer(const Array<String>& result) {
  if (!result || result.Length() == 0 || result[0].IsNullOrEmpty()) return;
  int choice = 0;
  try {
    // stoi throws on text that is no number or does not fit an int; both are treated as no answer.
    choice = std::stoi(result[0].ToUtf8());
  } catch (const std::exception&) {
    return;
  }
  const String text = result.Length() > 1 ? result[1] : String();
  if (choice == kMakeTemplate) {
    langPackJapanese_ = text == u"ja";
    PushTemplate();
  } else if (choice == kPackPage) {
    Canvas::OpenBrowser(Concat(Config::URL_SITE, u"language_pack_en.html"));
  } else if (choice == kDownload) {
    langDownloadUrl_ = text;
    langDownloadData_ = nullptr;
    PushDownload();
  } else if (choice >= 0 && choice < languages_.Count()) {
    const String file = languages_[choice].second;
    // Choosing the active pack does nothing. The callback is tested last, so the switch happens
    // even without one.
    if (file != Language::GetLanguagePackFile() && Language::SetLanguagePack(file, nullptr, true) && callback_)
      callback_();
  }
}

void LanguageForm::PushTemplate() {
  // The steps hold a reference to the form, which keeps it alive after Update has popped it.
  const Ref<LanguageForm> self(this);
  Push(New<HttpForm>([self](HttpForm& form, HttpForm::ResultData& result) { self->MakeTemplateStep(form, result); },
                     &LanguageForm::PublishStep));
}

void LanguageForm::PushDownload() {
  const Ref<LanguageForm> self(this);
  auto form = New<HttpForm>([self](HttpForm& f, HttpForm::ResultData& r) { self->DownloadStep(f, r); },
                            [self](HttpForm& f, HttpForm::ResultData& r) { self->DownloadResultStep(f, r); });
  // DownloadResultStep tests `Succeed` and shows the error itself.
  form->ProcessError = false;
  Push(form);
}

void LanguageForm::MakeTemplateStep(HttpForm&, HttpForm::ResultData& result) {
  const Language::PackTemplate pack = Language::MakeLangPackTemplate(langPackJapanese_, kTemplateVersion, true);
  langPackFile_ = pack.file;
  if (!pack.copyData.IsNullOrEmpty()) {
    // "x.csv" becomes "x(org).csv" and "x(cpy).csv"; the names travel to PublishStep in the
    // result.
    const String org = Concat(WithoutExtension(langPackFile_), u"(org).csv");
    const String copy = Concat(WithoutExtension(langPackFile_), u"(cpy).csv");
    Upload(org, pack.orgData);
    Upload(copy, pack.copyData);
    result.Add(u"orgFile", org);
    result.Add(u"copyFile", copy);
  } else {
    Upload(langPackFile_, pack.orgData);
    result.Add(u"orgFile", langPackFile_);
  }
}

void LanguageForm::PublishStep(HttpForm&, HttpForm::ResultData& result) {
  const std::any copy = result.Get(u"copyFile");
  // `orgFile` is set on both paths of MakeTemplateStep; any_cast would throw without it.
  // `copyFile` is optional, and a default String stands for its absence.
  VelmoService::GetInstance().ConnectLangPackWeb(std::any_cast<String>(result.Get(u"orgFile")),
                                                 copy.has_value() ? std::any_cast<String>(copy) : String());
}

void LanguageForm::DownloadStep(HttpForm&, HttpForm::ResultData&) {
  langDownloadData_ = Http::Connect(langDownloadUrl_, nullptr, false);
}

void LanguageForm::DownloadResultStep(HttpForm&, HttpForm::ResultData& result) {
  FormManager& forms = FormManager::GetInstance();
  if (!result.Succeed) {
    // The dialog is pushed after the form. The new form finds the failed address still in
    // `langDownloadUrl_` and hands it to the panel again.
    forms.Push(New<LanguageForm>(MODE_DOWNLOAD_FAILED));
    forms.Push(SubForm::MakeDialog(result.Error.IsNullOrEmpty() ? LT(u"エラーが発生しました") : result.Error));
    return;
  }
  if (Language::SetLanguagePack(langDownloadUrl_, langDownloadData_, true) && callback_) callback_();
}

}  // namespace merrow
