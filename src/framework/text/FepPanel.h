#pragma once

#include "framework/base/Array.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"

// The parts of a text-entry panel. They only carry texts: the plug-in's input dialog decides how it all looks.
namespace velmo::panel {

class Component : public Object {
 public:
  int GetWidth() const { return width_; }
  int GetHeight() const { return kHeight; }

 protected:
  explicit Component(int width) : width_(width) {}

 private:
  static constexpr int kHeight = 12;
  int width_;
};

class Label : public Component {
 public:
  explicit Label(const String& text = u"");

  String text_;  // translated
};

class Button : public Component {
 public:
  explicit Button(const String& text);

  String label_;  // translated
};

class TextBox : public Component {
 public:
  static constexpr int DISPLAY_ANY = 0;
  static constexpr int DISPLAY_PASSWORD = 0;
  static constexpr int NUMBER = 0;
  static constexpr int ALPHA = 1;
  static constexpr int KANA = 2;

  // The text loses its do-not-translate marks.
  TextBox(const String& text, int columns);

  void SetInputMode(int mode) { mode_ = mode; }
  void SetMaxLength(int length) { maxLength_ = length; }
  const String& GetText() const { return text_; }

  String text_;
  int columns_;
  int mode_ = KANA;
  int maxLength_ = 0;
};

}  // namespace velmo::panel

namespace velmo {

// Asks for one line of text through the plug-in's input dialog and reports the button that closed it.
class FepPanel : public Object {
 public:
  static constexpr int SOFT_KEY_1 = 0;
  static constexpr int SOFT_KEY_2 = 1;
  static constexpr int BUTTON_PRESSED = 1;
  static constexpr int SELECTION_CHANGED = 2;
  static constexpr int TEXT_CHANGED = 3;

  // The panel that waits for its result, or null. The form manager updates it once a frame.
  static Ref<FepPanel> Current();

  // The width in half-width units: printable ASCII and half-width kana count 1, everything else 2.
  static int GetStringLength(const String& s);
  static bool IsSimpleChara(char16_t c);

  int GetWidth() const { return kSize; }
  int GetHeight() const { return kSize; }

  // The first button confirms, the last one after it cancels.
  void Add(const Ref<panel::Component>& component);

  // Blocks until the dialog is closed.
  void Show();
  // Opens the dialog and returns; Update answers true once it has closed.
  void Start();
  bool Update();

  virtual void ComponentAction(panel::Component& c, int type, int param) = 0;

 protected:
  static constexpr int kSize = 240;

 private:
  void Deliver(const Array<String>& result);

  Ref<panel::Label> label_;
  Ref<panel::TextBox> text_;
  Ref<panel::Button> btn1_;
  Ref<panel::Button> btn2_;
  int delay_ = 0;
};

}  // namespace velmo
