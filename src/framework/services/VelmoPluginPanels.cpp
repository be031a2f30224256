/*
 * Puts questions to the player as dialogs, text entry and a language list, and gets images of text
 * from the device. For the questions, a Config flag can hand the work to the game's own forms;
 * failing that, Android uses the window panels, and other platforms use a desktop dialog or a
 * fixed answer. Text entry and the language list can run as start, poll, then read the result. The
 * state between those calls sits in the variables below, so one of each can be under way at a
 * time. A language list can lead on to a text entry, which asks for a pack's address.
 */
#include "framework/app/Dialog.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/LanguageSelectForm.h"
#include "framework/base/JInteger.h"
#include "framework/base/Log.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/services/Bridge.h"
#include "framework/services/DesktopDialog.h"
#include "framework/services/ListText.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/services/WindowPanels.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

using namespace bridge;
using InputRequest = PluginPanels::InputRequest;

// The framework's language list offers the listed packs only, where the device's panel also downloads one from an
// address. So the list gets one more row, which asks for the address, first showing that of the player's own pack.
struct PackDownload {
  static constexpr int kAnswer = -1;  // what the device's panel answers for a download, with the address
  static constexpr int kNoRow = -1;

  // Equal to the number of packs, as the row comes after them: with three packs, rows 0 to 2 are
  // packs and this is 3.
  int row = kNoRow;  // the list's extra row
  String location;
  bool asking = false;  // the address entry is open
};

// These belong to the main thread.
InputRequest lastFepRequest;
// Held from the start of the list until its result is read, so the form's answer can still be
// fetched after the form has closed.
Ref<LanguageSelectForm> languageDialog_;
// The desktop dialog has already answered when StartLanguagePanel returns, so the answer waits
// here for GetLanguagePanelResult.
Array<String> langPanelResult_;
PackDownload packDownload_;

PluginPanels& Panels() { return WindowPanels::GetInstance(); }

// Runs a step that may hold the frames. The forms are told not to make up for the time lost.
template <class Step>
auto Interrupt(Step step) {
  // Deactivate comes before the step, inside the same call, and whatever the step returns is
  // handed back to the caller.
  return Call([&](Plugin&) {
    IApplication::Deactivate();
    return step();
  });
}

// An iPhone build running in the editor does not count, so it gets the desktop dialogs.
bool IsIPhone() { return Config::APPLI_TYPE == Config::APPLITYPE_IPHONE && !Config::ENGINE_EDITOR; }

Array<String> Cancelled() { return Array<String>(2); }

// Callers read two entries, however few came back.
Array<String> AsResult(const Array<String>& answers) {
  // The result starts as a cancelled answer and is then filled from the front. One answer leaves
  // the second entry untouched, three answers lose the third, and a null array leaves both as they
  // were.
  const Array<String> result = Cancelled();
  if (answers) std::copy_n(answers.begin(), std::min(answers.Length(), result.Length()), result.begin());
  return result;
}

// The window panels join their two entries into one string with ListText, and this takes them
// apart again.
Array<String> FromListText(const std::u16string& text) { return AsResult(ListText::GetStrArray(String(text))); }

Array<String> AskInDesktopWindow(const InputRequest& r) {
  return AsResult(DesktopDialog::ShowDesktopDialog(
      {u"input", String(r.title), String(r.text), String(r.positive), String(r.negative)}));
}

int ShowDialogInDesktopWindow(int type, const String& title, const String& message, const String& buttons) {
  const auto ask = [&](const String& labels) {
    return AsResult(DesktopDialog::ShowDesktopDialog({u"dialog", Concat(type), title, message, labels}))[0];
  };
  // The first try passes the caller's button labels. An empty answer leads to a second try without
  // labels, and only if that is empty too does the caller get kNoAnswer. ParseInt therefore never
  // sees an empty string.
  String answer = ask(buttons);
  if (answer.IsNullOrEmpty()) answer = ask(nullptr);
  return answer.IsNullOrEmpty() ? Dialog::kNoAnswer : JInteger::ParseInt(answer);
}

// The editor has the same renderer as the device.
template <class Step>
Bytes AskTextRenderer(Step step) {
  // Where there is no renderer the answer is null, which the callers turn into a null image or a
  // size of zero by zero.
  return OnAndroid() || Config::ENGINE_EDITOR ? Bytes::From(Call(step)) : nullptr;
}

}  // namespace

// --- Dialogs and toasts

int VelmoPlugin::ShowDialog(int type, const String& title, const String& message, const String& buttons) {
  return Interrupt([&] {
    // Tested before the platform, so with this flag no dialog opens anywhere, Android included.
    if (Config::GUI_DIALOG) return Dialog::kNoAnswer;
    if (OnAndroid()) return Panels().ShowDialog(type, Units(title), Units(message), Units(buttons));
    return ShowDialogInDesktopWindow(type, title, message, buttons);
  });
}

void VelmoPlugin::ShowToast(const String& text, int duration) {
  if (!OnAndroid()) return Log::DebugLog(text);
  // Call is enough here, without Interrupt: the toast is queued and drawn later, so the frames are
  // not held.
  Call([&](Plugin&) { Panels().ShowToast(Units(text), duration); });
}

void VelmoPlugin::ShowDetailsSettings() { Tell(std::mem_fn(&Plugin::ShowDetailsSettings)); }

void VelmoPlugin::LaunchSetting() { Tell(std::mem_fn(&Plugin::LaunchSetting)); }

// --- Text entry

String VelmoPlugin::ImeOnBlock(const String& text, int displayMode, int inputMode) {
  return Interrupt([&] {
    if (OnAndroid()) return String(Panels().ImeOnBlock(Units(text), displayMode, inputMode));
    if (IsIPhone()) return text;
    const String answer = AsResult(DesktopDialog::ShowDesktopDialog({u"ime", text}))[0];
    // Tests for null, not for empty, so that a player can clear the field. With the text "abc", an
    // answer of "" gives "" and a null answer gives "abc" back.
    return answer.IsNull() ? text : answer;
  });
}

Array<String> VelmoPlugin::ShowFepPanel(const String& title, const String& text, int mode, const String& positive,
                                        const String& negative, int maxLength) {
  const InputRequest request{Units(title), Units(text), mode, Units(positive), Units(negative), maxLength};
  return Interrupt([&] {
    // The built-in panel needs the frames to go on, so it can only be started and polled.
    if (Config::GUI_INPUTPANEL) throw Exception(u"\t\t<<< DA ME DEATH >>>\tCustom Keyboard Change! [A]\t\t");
    if (OnAndroid()) return FromListText(Panels().ShowInputPanel(request));
    // The iPhone branch shows nothing and answers as if the player had accepted the text
    // unchanged. Entry 0 is the accepted text; entry 1 is the text as it stood.
    return IsIPhone() ? Array<String>{text, text} : AskInDesktopWindow(request);
  });
}

void VelmoPlugin::StartFepPanel(const String& title, const String& text, int mode, const String& positive,
                                const String& negative, int maxLength) {
  Interrupt([&] {
    // Stored on every platform, because on the desktop nothing opens at this point:
    // GetFepPanelResult shows the dialog from this request.
    lastFepRequest = {Units(title), Units(text), mode, Units(positive), Units(negative), maxLength};
    if (Config::GUI_INPUTPANEL) {
      IApplication::GetCurrentApp().StartGUI_Input(title, text, mode, positive, negative);
    } else if (OnAndroid()) {
      Panels().StartInputPanel(lastFepRequest);
    }
  });
}

bool VelmoPlugin::IsFepPanelFinish() {
  return Interrupt([] {
    if (Config::GUI_INPUTPANEL) return IApplication::GetCurrentApp().IsEndGUI();
    // Off Android the entry counts as finished at once, which sends the caller on to
    // GetFepPanelResult, where the desktop dialog is opened.
    return !OnAndroid() || Panels().IsInputPanelFinish();
  });
}

Array<String> VelmoPlugin::GetFepPanelResult() {
  return Interrupt([] {
    if (Config::GUI_INPUTPANEL) {
      const IApplication& app = IApplication::GetCurrentApp();
      // An accepted text fills both entries, in the same shape as the other panels' results.
      return app.GetGUI_Result() == INPUT_IDOK ? Array<String>(2, app.GetGUI_InputText()) : Cancelled();
    }
    // The desktop branch opens a dialog on each call, so read the result once per start and keep
    // it.
    return OnAndroid() ? FromListText(Panels().GetInputPanelResult()) : AskInDesktopWindow(lastFepRequest);
  });
}

// --- The choice of language

namespace {

// The row is added at the end, so the packs keep their indexes and an answer of "1" still means
// the second pack.
Array<String> WithDownloadRow(const Array<String>& languages) {
  List<String> rows;
  for (const String& language : languages) rows.Add(language);
  rows.Add(Language::LT(u"言語パックを入手"));
  return rows.ToArray();
}

bool PicksDownloadRow(const Array<String>& results) {
  // Answers are row numbers written as text. The kNoRow test keeps an answer of "-1" from matching
  // while no row is recorded.
  return packDownload_.row != PackDownload::kNoRow && results[0] == Concat(packDownload_.row);
}

// Opens the address entry once the list has closed on the download row; true while it is open.
bool AskForPackAddress() {
  // The asking flag makes the entry start once. Later polls skip this block and just ask whether
  // the entry has finished. When the list closed on a pack, the flag stays false and so does the
  // result.
  if (!packDownload_.asking && languageDialog_ && PicksDownloadRow(languageDialog_->GetResults())) {
    packDownload_.asking = true;
    VelmoPlugin::StartFepPanel(Language::LT(u"言語パックのアドレス"), packDownload_.location, 0,
                               Language::LT(u"了解"), Language::LT(u"中止"), 0);
  }
  return packDownload_.asking && !VelmoPlugin::IsFepPanelFinish();
}

// The list's answer, or the download with the address entered.
Array<String> PackListAnswer(const Array<String>& results) {
  const PackDownload download = std::exchange(packDownload_, {});
  if (!download.asking) return PicksDownloadRow(results) ? Cancelled() : results;
  const String address = VelmoPlugin::GetFepPanelResult()[0];
  // A null address means the entry was cancelled. One made of blanks is treated the same way, so a
  // download is not reported without an address.
  if (address.IsNull() || address.Trim().IsEmpty()) return Cancelled();
  // Two entries, like a pack's answer: "-1" in place of the row number, then the address without
  // the blanks around it.
  return {Concat(PackDownload::kAnswer), address.Trim()};
}

}  // namespace

void VelmoPlugin::StartLanguagePanel(const Array<String>& languages, int index, const String& customPackLocation,
                                     int mode) {
  Interrupt([&] {
    if (Config::FORM_LANGUAGESELECT) {
      // Replaces all the state of an earlier list. The length is taken before the row is added,
      // which makes it that row's index, and asking falls back to false.
      packDownload_ = {languages.Length(), customPackLocation};
      languageDialog_ = New<LanguageSelectForm>(WithDownloadRow(languages), index, customPackLocation);
      Require(IApplication::FindFormManager()).Push(languageDialog_);
    } else if (OnAndroid()) {
      std::vector<std::u16string> names;
      for (const String& name : languages) names.push_back(Units(name));
      Panels().StartLanguagePanel(names, index, Units(customPackLocation), mode);
    } else {
      // The dialog takes a flat list of strings, so the names travel as one text joined by commas.
      langPanelResult_ = DesktopDialog::ShowDesktopDialog(
          {u"lang", String::Join(u",", languages), Concat(index), customPackLocation, Concat(mode)});
    }
  });
  Language::SaveNewLanguage();
}

// The form needs no polling: its caller does not run while it is open. The address entry after it does.
bool VelmoPlugin::IsLanguagePanelFinish() {
  // This poll is what opens the address entry, so the caller has to go on polling until it gets
  // true. It stays outside Interrupt because the text entry methods it calls do their own.
  if (Config::FORM_LANGUAGESELECT && AskForPackAddress()) return false;
  return Interrupt([] {
    // The order matters: the window panels are asked only when there is no form, the build is not
    // the hatch type and the platform is Android.
    return Config::FORM_LANGUAGESELECT || Config::BUILD_TYPE == Config::BUILDTYPE_HATCH || !OnAndroid() ||
           Panels().IsLanguagePanelFinish();
  });
}

Array<String> VelmoPlugin::GetLanguagePanelResult() {
  const Array<String> results = Interrupt([] {
    if (Config::FORM_LANGUAGESELECT) {
      // Takes the form out of the variable, which lets go of it. A second read finds null and
      // gives a cancelled answer.
      const Ref<LanguageSelectForm> form = std::exchange(languageDialog_, nullptr);
      return form ? form->GetResults() : Cancelled();
    }
    return OnAndroid() ? FromListText(Panels().GetLanguagePanelResult()) : AsResult(langPanelResult_);
  });
  return Config::FORM_LANGUAGESELECT ? PackListAnswer(results) : results;
}

// --- Text drawn by the device

Ref<Image> VelmoPlugin::MakeFontTexture(const String& text, int color, int size) {
  return MakeFontTexture(
      AskTextRenderer([&](Plugin& plugin) { return plugin.MakeFontTexture(Units(text), color, size); }));
}

Ref<Image> VelmoPlugin::MakeFontTextureBold(const String& text, int color, int size, int outlineWidth,
                                            int outlineQuality) {
  return MakeFontTexture(AskTextRenderer([&](Plugin& plugin) {
    return plugin.MakeFontTextureBold(Units(text), color, size, outlineWidth, outlineQuality);
  }));
}

// Decodes the renderer's reply: the width, the height, then one ARGB int for each pixel. A 2 by 3
// image takes 8 + 24 = 32 bytes.
Ref<Image> VelmoPlugin::MakeFontTexture(const Bytes& data) {
  if (data.IsNullOrEmpty()) return nullptr;
  ByteArrayInputStream in(data);
  const int width = StreamUtil::ReadInt(in);
  const int height = StreamUtil::ReadInt(in);
  // Checked before the array is allocated, so a damaged header cannot ask for a huge one. The
  // product is taken in 64 bits because 65536 * 65536 would not fit in an int. A 2 by 3 image with
  // 23 bytes left fails, as 23 / 4 = 5 is less than 6.
  if (width < 0 || height < 0 || int64_t{width} * height > in.Available() / 4) throw EOFException();
  const Array<int> pixels(width * height);
  for (int& argb : pixels) argb = StreamUtil::ReadInt(in);
  const Ref<Image> image = Image::CreateImage(width, height, Image::Format::ARGB32);
  image->SetARGBPixels(0, 0, width, height, pixels);
  return image;
}

std::array<float, 2> VelmoPlugin::GetFontTextureSize(const String& text, int size) {
  const Bytes answer = AskTextRenderer([&](Plugin& plugin) { return plugin.GetFontTextureSize(Units(text), size); });
  if (answer.IsNullOrEmpty()) return {};
  ByteArrayInputStream in(answer);
  // The elements of a braced list are evaluated from left to right, so the first float read is the
  // first element. Function arguments would not promise that order.
  return {StreamUtil::ReadFloat(in), StreamUtil::ReadFloat(in)};
}

}  // namespace velmo
