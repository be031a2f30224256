#pragma once

#include <array>
#include <climits>

#include "framework/app/AppEvent.h"
#include "framework/app/TouchValueAccessor.h"
#include "framework/base/Vocabulary.h"
#include "framework/graphics/IComponentContainer.h"
#include "platform/KeyCode.h"

namespace velmo {

class FormManagerBase;
class Graphics;

// A screen or an overlay on the form stack. Its component look-ups also find the floating components of other forms.
class FormBase : public Object, public TouchValueAccessor, public IComponentContainer {
 public:
  static constexpr int JOYIDX_A = 0, JOYIDX_B = 1, JOYIDX_X = 2, JOYIDX_Y = 3, JOYIDX_END = 4;
  // The framework's own forms.
  static constexpr int FORMID_CONTROLLER = 200;
  static constexpr int FORMID_LANGUAGESELECT = 201;
  static constexpr int FORMID_GAMEOVER = 202;
  static constexpr int FORMID_DIALOG = 203;
  static constexpr int FORMID_SPLASH = 204;
  static constexpr int FORMID_TROPHY = 205;
  static constexpr int FORMID_SOCIAL = 206;
  static constexpr int FORMID_TROPHY_MANAGER = 207;
  static constexpr int FORMID_GRAPHICS_FONT = 208;
  static constexpr int FORMID_ACCOUNT_DELETE = 209;
  static constexpr int FORMID_REVIEW = 210;

  explicit FormBase(int id) : id_(id) {}

  // --- Hooks. Init, Update, Resume and Finish answer true when they are done, and false to be called again.

  virtual bool Init() { return true; }
  virtual bool Update() { return true; }
  virtual void Draw(Graphics&) {}
  virtual bool Resume() { return true; }
  virtual void Suspend() {}
  virtual bool Finish() { return true; }
  virtual void RefreshSoftLabel() {}
  // True keeps the event from the forms below.
  virtual bool ProcessEvent(const AppEvent&) { return false; }
  // What a form made of the back key: it left it to the forms below, it kept it from them, or it went back a step on
  // itself, letting go of something that it showed, and so kept it too.
  enum class BackKeyUse { Passed, Kept, SteppedBack };
  virtual BackKeyUse ProcessBackKey() { return CheckMainWindow() ? BackKeyUse::Passed : BackKeyUse::Kept; }
  // A screen in its own right, not a window over one.
  virtual bool CheckMainWindow();
  virtual bool IsFilledScreen() { return CheckMainWindow(); }
  virtual bool IsShowLowerForm() { return false; }
  // The form is laid out by the screen declarations. Their base class answers true.
  virtual bool HasFormEditorLayout() const { return false; }
  // False for a form that draws from none of the ready-made atlas pages: while it is on top, they wait in their files
  // rather than in memory or on the GPU (ImageAtlasManager::SetPagesWanted).
  virtual bool DrawsFromAtlasPages() const { return true; }

  int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
  void SetTouchValue(int /*type*/, int /*value*/) override {}
  virtual int DoGetTouchValue(int type, int index) { return GetTouchValue(type, index); }
  virtual void DoSetTouchValue(int type, int value) { SetTouchValue(type, value); }

  // --- The stack

  // Puts the form directly above this one. Neither does anything before this form has been pushed itself.
  bool Push(Ref<FormBase> form);
  bool Pop();
  int GetId() const { return id_; }
  // A MODE_ of FormManagerBase.
  int GetProcessMode() const { return formProcMode_; }
  void SetProcessMode(int mode) { formProcMode_ = mode; }
  // Initialised and not finishing.
  bool IsAlive() const;
  // Pushed and not finishing.
  bool CheckUsable() const;
  // -1 leaves the frame rate to the manager, and makes the update rate follow the frame rate. With `frameSkip` the form
  // gets extra updates after a slow frame.
  void SetFrameRate(int frameRate, int updateFrameRate, bool frameSkip);
  void SetFrameRate(bool frameSkip) { frameSkip_ = frameSkip; }
  // The class name, without and with its namespace.
  const String& GetTypeName() const;
  virtual String ToString() const;
  bool IsSubFormEx() const;

  // --- Soft keys

  // Ignored unless the form is usable.
  void SetSoftLabel(const String& left, const String& right, const String& soft3 = nullptr,
                    const String& soft4 = nullptr);
  const String& GetLeftSoftLabel() const { return leftSoftLabel_; }
  const String& GetRightSoftLabel() const { return rightSoftLabel_; }
  const String& GetSoftLabel3() const { return softLabel3_; }
  const String& GetSoftLabel4() const { return softLabel4_; }

  // --- The keys that the pad's buttons stand for, by JOYIDX_

  KeyCode GetJoystickKeycode(int index) const;
  void SetJoystickKeycode(int index, KeyCode key);
  KeyCode JoystickAKeycode() const { return GetJoystickKeycode(JOYIDX_A); }
  KeyCode JoystickBKeycode() const { return GetJoystickKeycode(JOYIDX_B); }
  KeyCode JoystickXKeycode() const { return GetJoystickKeycode(JOYIDX_X); }
  KeyCode JoystickYKeycode() const { return GetJoystickKeycode(JOYIDX_Y); }
  void SetJoystickAKeycode(KeyCode key) { SetJoystickKeycode(JOYIDX_A, key); }
  void SetJoystickBKeycode(KeyCode key) { SetJoystickKeycode(JOYIDX_B, key); }
  void SetJoystickXKeycode(KeyCode key) { SetJoystickKeycode(JOYIDX_X, key); }
  void SetJoystickYKeycode(KeyCode key) { SetJoystickKeycode(JOYIDX_Y, key); }
  // A hint has given the button another meaning, so its default key lapses for a few frames.
  void SetAutoCancelJoystick(int button);

  // --- Components

  List<Ref<UIComponent>>& Components() override { return components_; }
  void SetComponents(List<Ref<UIComponent>> components) { components_ = std::move(components); }
  void UpdateComponents();
  // Those in display mode Form: all, one layer, or the layers from one to another.
  void DrawComponents(Graphics& g) { DrawComponents(g, INT_MIN, INT_MAX); }
  void DrawComponents(Graphics& g, int layer) { DrawComponents(g, layer, layer); }
  void DrawComponents(Graphics& g, int beginLayer, int lastLayer);

  int id_;
  String leftSoftLabel_ = u"";
  String rightSoftLabel_ = u"";
  String softLabel3_;
  String softLabel4_;
  int formProcMode_ = 0;
  // Null until the form is pushed; it stays set afterwards.
  FormManagerBase* formManager_ = nullptr;
  // Update passes in a row as the top form.
  int continuousUpdate_ = 0;
  int frameRate_ = -1;
  int updateFrameRate_ = -1;
  bool frameSkip_ = false;
  // Update has been called at least once.
  bool updated_ = false;

 protected:
  void AttachComponent(UIComponent& component, ComponentDisplayMode mode, int layer) override;
  List<Ref<UIComponent>> SearchedComponents() override;

 private:
  struct PadButton {
    KeyCode key;
    bool assigned = false;
    int cancelFrame = 0;
  };

  List<Ref<UIComponent>> components_;
  std::array<PadButton, JOYIDX_END> padButtons_{
      {{KeyCode::KeypadEnter}, {KeyCode::Backspace}, {KeyCode::M}, {KeyCode::KeypadEnter}}};
  mutable String typeName_;
};

}  // namespace velmo
