/*
 * Passes a label, a text box and two buttons to the plug-in's input dialog and brings the answer
 * back. Show waits for that answer; Start makes the panel the current one, and repeated calls of
 * Update collect the result. Both routes end in Deliver, which stores the text before it reports a
 * button.
 */
#include "framework/text/FepPanel.h"

#include <mutex>

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"
#include "framework/text/Markup.h"

namespace velmo {
namespace {

constexpr int kFullWidth = 240;
constexpr int kButtonWidth = 60;
constexpr int kEditorDelayFrames = 2;

std::mutex currentMutex;
Ref<FepPanel> current_;

// The swap leaves the old panel in the parameter, which outlives the lock, so a destructor it
// triggers runs with the mutex free.
void SetCurrent(Ref<FepPanel> panel) {
  const std::lock_guard lock(currentMutex);
  std::swap(current_, panel);
}

}  // namespace

panel::Label::Label(const String& text) : Component(kFullWidth), text_(Language::TranslateText(text)) {}

panel::Button::Button(const String& text)
    : Component(kButtonWidth), label_(Language::TranslateSoftLabel(Language::TranslateText(text))) {}

panel::TextBox::TextBox(const String& text, int columns)
    : Component(kFullWidth),
      text_(markup::Keep(text, [](char16_t c) { return c != Language::kKeepMark; })),
      columns_(columns) {}

Ref<FepPanel> FepPanel::Current() {
  const std::lock_guard lock(currentMutex);
  return current_;
}

bool FepPanel::IsSimpleChara(char16_t c) { return (c >= u' ' && c <= u'~') || (c >= u'｡' && c <= u'ﾟ'); }

int FepPanel::GetStringLength(const String& s) {
  int length = 0;
  // "Aｱあ" gives 1 + 1 + 2 = 4.
  for (const char16_t c : s) length += IsSimpleChara(c) ? 1 : 2;
  return length;
}

void FepPanel::Add(const Ref<panel::Component>& component) {
  if (const auto label = As<panel::Label>(component)) label_ = label;
  if (const auto box = As<panel::TextBox>(component)) text_ = box;
  // A third button replaces the second.
  if (const auto button = As<panel::Button>(component)) (btn1_ ? btn2_ : btn1_) = button;
}

void FepPanel::Show() {
  Log::Info(
      u"入力パネルはiPhone対応に向けて処理をブロックさせず、tbx.paenl.MainPanel.Show() "
      u"の第二引数にイベントハンドラを指定する方式に書き換えてください。");
  // The label, the box and both buttons must have been added by now.
  Deliver(VelmoPlugin::ShowFepPanel(label_->text_, text_->text_, text_->mode_, btn1_->label_, btn2_->label_,
                                    text_->maxLength_));
}

void FepPanel::Start() {
  SetCurrent(this);
  delay_ = kEditorDelayFrames;
  VelmoPlugin::StartFepPanel(label_->text_, text_->text_, text_->mode_, btn1_->label_, btn2_->label_,
                             text_->maxLength_);
}

bool FepPanel::Update() {
  // With a delay of 2, the first call after Start answers false and the second asks the plug-in.
  if (Config::ENGINE_EDITOR && --delay_ > 0) return false;
  if (!VelmoPlugin::IsFepPanelFinish()) return false;
  // Clearing the current panel may drop the last other reference, and Deliver still needs this
  // object.
  const Ref<FepPanel> keepAlive = this;
  // Cleared before Deliver, so that a panel started from within ComponentAction stays current.
  SetCurrent(nullptr);
  Deliver(VelmoPlugin::GetFepPanelResult());
  return true;
}

// The first entry is null after a cancel; the second is the text, null when the box is empty.
void FepPanel::Deliver(const Array<String>& result) {
  text_->text_ = result[1].IsNull() ? String(u"") : result[1];
  ComponentAction(result[0].IsNull() ? *btn2_ : *btn1_, BUTTON_PRESSED, 0);
}

}  // namespace velmo
