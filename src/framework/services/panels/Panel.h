#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/services/panels/PanelPainter.h"
#include "platform/Input.h"

namespace velmo {

// A window in the middle of the screen: a title bar, a body that a subclass fills, and a row of buttons.
//
// A button is chosen by a click or a tap, or by the arrows or Tab and then Enter. Escape chooses the cancelling one,
// which is the last unless the panel names another.
class Panel {
 public:
  Panel(std::u16string title, const PanelRamp& titleColor, std::vector<std::u16string> labels);
  virtual ~Panel() = default;

  void Update(const Input& input);
  void Draw();

  const std::u16string& Title() const { return title_; }
  const std::vector<std::u16string>& Labels() const { return labels_; }
  // In screen pixels from the top left, once the panel has been drawn.
  std::array<float, 2> ButtonCenter(int index) const;

  bool IsClosed() const { return choice_.has_value(); }
  // The index of the button that closed it.
  int Choice() const { return choice_.value_or(CancelButton()); }
  void Cancel() { Close(CancelButton()); }
  // Makes the button the one that Escape chooses, and puts the focus on it, so that a question is never answered yes
  // by Enter alone.
  void FocusCancel(int button) { focus_ = *(cancel_ = button); }

 protected:
  static constexpr int kNoButton = -1;

  // Fits the content to the width, and returns the height that it takes, which is at most `room`.
  virtual int LayOutBody(const PanelPainter& painter, int width, int room) = 0;
  // `press` is where a button or finger went down in this frame. False keeps the frame's keys from the buttons.
  virtual bool UpdateBody(const PanelPainter& painter, const Input& input, const std::optional<ScreenPoint>& press) = 0;
  virtual void DrawBody(const PanelPainter& painter) const = 0;
  virtual void OnClosed() {}
  // How far above the middle of the screen it stands, where the screen has room.
  virtual int Raise() const { return 0; }

  // 1 when the second key was pressed in this frame, and -1 for the first.
  static int KeyStep(const Input& input, KeyCode back, KeyCode forward);
  // Rows that the wheel has scrolled down by.
  static int WheelStep(const Input& input);
  // Beside the body, when it shows only some of its rows.
  void DrawScrollBar(const PanelPainter& painter, int first, int shown, int total) const;

  PanelBox body_;
  // The button that Enter chooses. With none in focus, that is the first.
  int focus_ = 0;

 private:
  int LastButton() const { return static_cast<int>(labels_.size()) - 1; }
  int CancelButton() const { return cancel_.value_or(LastButton()); }
  void Close(int button);
  void LayOut(const PanelPainter& painter);
  PanelBox ButtonBox(int index) const;
  int ButtonAt(const PanelPainter& painter, const ScreenPoint& point) const;
  void HandlePointer(const PanelPainter& painter, const Input& input);
  void HandleKeys(const Input& input);
  void DrawButton(const PanelPainter& painter, int index) const;

  std::u16string title_;
  PanelRamp titleColor_;
  std::vector<std::u16string> labels_;
  std::vector<std::u16string> titleLines_;
  PanelBox frame_;
  std::optional<int> choice_;
  std::optional<int> cancel_;
  // The button on which the pointer went down, and the one that it is over now.
  int pressed_ = kNoButton;
  int hovered_ = kNoButton;
};

}  // namespace velmo
