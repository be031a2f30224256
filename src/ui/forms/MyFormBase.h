#pragma once

#include <functional>

#include "framework/app/FormBase.h"
#include "park/util/Format.h"
#include "park/util/Merrow.h"

namespace velmo {
class Canvas;
class TextFormat;
class TouchEvent;
}  // namespace velmo

namespace merrow {

class AppData;
class FormManager;
class GamePad;
class GameView;
class SubForm;

// The base of every form of the game. It counts updates and draws, hands a result to whoever opened it, and answers the
// touch values that stand for the player's settings. Text and number formats (LT, Comma, YEN) are in Format.h.
class MyFormBase : public FormBase {
 public:
  using OnPopMethod = std::function<void(int result)>;

  static constexpr int TITLE_HEIGHT = 16;
  static constexpr int WNDFLAG_LEFT_ARW = 1;
  static constexpr int WNDFLAG_RIGHT_ARW = 2;
  static constexpr int WNDFLAG_BOX = 4;

  explicit MyFormBase(int id);
  ~MyFormBase() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  // False keeps the event from the game view's own handling.
  virtual bool OnTouchEvent(TouchEvent& e) { return true; }
  // Whether the form counts as covering those below it.
  virtual bool CheckDraw() const { return true; }

  // What the mouse wheel does while the form is on top: a kWheel... of Canvas, or 0 for no preference. A list that only
  // scrolls up and down answers kWheelVertical, and pages side by side kWheelHorizontal.
  static constexpr int kWheelHorizontal = 2;
  virtual int GetMouseWheelMode() const { return 0; }
  virtual int GetMouseWheelOrientation() const { return 0; }

  // Whether the form will soon put its way on, Next, on the right soft key, which it leaves blank until then: the key
  // shows that it is coming.
  virtual bool IsWayOnComing() const { return false; }

  // The type is one of GameView's VALUE_ kinds.
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  // Steps the animation of the common pack's pointing hands, the finger cursors, once it is loaded: the left one, and
  // the right one unless `leftOnly`.
  static void AdvanceFingerCursors(bool leftOnly = false);

  bool IsTopForm() const;
  // On top, in a window that has the focus.
  bool IsActive() const;
  virtual int GetGameWidth() const;
  virtual int GetGameHeight() const;

  // --- Opening and closing

  // `onPop` is called with the form's result when that form pops.
  bool Push(Ref<FormBase> form) { return FormBase::Push(std::move(form)); }
  bool Push(const Ref<MyFormBase>& form, OnPopMethod onPop);
  // A question whose answers are separated by commas; `dialog_` gives 1 for the first and 0 for the second.
  bool Push(const String& text, const String& cmds);
  // A notice, and a question whose answers are separated by tabs; `dialog_` gives the index of the answer.
  bool Push(const String& text);
  bool Push(const String& text, const String& cmds, int defaultSelect);
  virtual bool Pop();
  bool PopWithResult(int result);
  int GetResult() const { return result_; }

  // Indices into AppData's soft labels; -1 is no label.
  using FormBase::SetSoftLabel;
  void SetSoftLabel(int left, int right, int soft3 = -1, int soft4 = -1);

  // --- The plain window of the system forms

  // The system forms lay their pages out in a square of this side.
  static constexpr int kPageSide = 240;
  // Sets the drawing origin of such a page that stands at (x, y): lowered by `overParkY` when the park lies beneath the
  // form, and centred in a game view that is larger than the square.
  void SetPageOrigin(Graphics& g, int x, int y, int overParkY) const;

  struct Edges {
    int top, right, bottom, left;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
  };
  struct WindowEdges {
    Edges window;
    Edges box;  // Inside it by the spaces.
  };
  WindowEdges DrawWindow(Graphics& g, int width, int height, String title, int sideSpace, int topSpace, int bottomSpace,
                         int flag, int page = 0, int pageMax = -1);
  static int GetBoxHeaderY(int boxTop) { return boxTop - TITLE_HEIGHT; }
  static int GetBoxFooterY(int boxBottom) { return boxBottom + 4; }

  AppData& apdat_;
  Canvas& canvas_;
  FormManager& formMan_;
  GameView& view_;
  GamePad& pad_;

  int update_ = 0;
  int draw_ = 0;
  int result_ = -1;
  Ref<SubForm> dialog_;
  int arwFrame_ = 0;
  bool shouldDraw_ = false;
  OnPopMethod OnPop;
};

// Sets the volume of the music or the effects to one of the levels 0 to 5.
void ApplySoundLevel(int type, int level);

// The next value of a counter that runs for ever.
constexpr int NextCount(int count) { return (count + 1) % INT32_MAX; }

}  // namespace merrow
