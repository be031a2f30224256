#pragma once

#include <optional>

#include "ui/widgets/ScriptObject.h"

namespace merrow {

class SubFormEx;

// Plays a small scene on a canvas inside a screen. The scene is a row of frames; in each, every object follows its
// script, and the next begins when all are done and the frame's event allows it.
//
// Fill in the members below and call Init. A subclass changes the scripts from frame to frame in InitFrame.
class ScriptEx : public Object {
 public:
  // An object under this key keeps its first script.
  static constexpr int kFixedKey = -1;

  // Makes an object for each script, at the script's position.
  virtual void Init(int canvasWidth, int canvasHeight);
  void Init() { Init(CanvasWidth, CanvasHeight); }
  // Puts the objects at their scripts' positions and plays on from frame 1.
  void GotoFirstFrame();
  // True in the update that ends the last frame.
  virtual bool Update();
  virtual void Draw(Graphics& g, float canvasX, float canvasY, int canvasWidth, int canvasHeight,
                    bool isEnableFukidashi);

  // As a frame is entered, before the objects are given their scripts.
  virtual void InitFrame() {}
  // For a subclass to hand to the objects that it draws itself.
  virtual void DrawObject(const editor::ScriptObjectDrawArg& arg) {}

  int FrameNum() const { return frameNum_; }

  int MaxFrameNum = 0;
  List<std::optional<editor::ScriptEvent>> scriptEvents_;  // An entry for every frame.
  Dictionary<int, editor::Script> scripts_;                // By the objects' keys.
  Dictionary<int, Ref<editor::ScriptObject>> allScriptObjects_;
  List<Ref<editor::ScriptObject>> rootScriptObjects_;  // Those to draw, back to front.
  int CanvasWidth = -1, CanvasHeight = -1;             // Nothing happens while the width is -1.

  // The scene waits while this screen types a text and, if so set, while its timeline plays.
  WeakRef<SubFormEx> subForm_;
  bool isWaitForStopFormTimeLine_ = false;
  bool IsDrawForm = true;  // Whether the screen is to draw its own elements around the scene.

 private:
  void EnterFrame();
  bool IsScreenBusy() const;
  bool UpdateObjects();
  void JumpTo(int eventId);

  int frameNum_ = 0;
  int counter_ = 0;  // Updates spent in the frame.
};

}  // namespace merrow
