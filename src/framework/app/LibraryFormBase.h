#pragma once

#include <cstdint>

#include "framework/app/FormBase.h"

namespace velmo {

class Canvas;
class IApplication;
class SurfaceBase;
class TouchComponent;
class TouchEvent;
class TouchOption;

// The base of the framework's own forms. The game's surface knows nothing of them, so they hook into its touch events.
class LibraryFormBase : public FormBase {
 public:
  // Ids of touch regions.
  static constexpr int ID_DLGCMD = 2;
  static constexpr int ID_ARROW = 18;
  static constexpr int ID_SWITCH = 31;
  // Types of touch values. A region's value holds one in its upper half and a number in its lower.
  static constexpr int VALUE_KEY = 0x10000;
  static constexpr int VALUE_SELECT = 0x20000;
  static constexpr int VALUE_SELMENU = 0x30000;
  static constexpr int VALUE_BOOL = 0x50000;

  explicit LibraryFormBase(int id) : FormBase(id) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  // False keeps the event from the surface's own handler.
  virtual bool OnTouchEvent(TouchEvent& e);

  // --- Touch values. Without an accessor they are the top form's.

  static constexpr int Tv(int type, int value) { return type | (value & kValueMask); }
  // `type` may be given shifted or not.
  static int Join(int type, int v);
  static TouchValueAccessor& GetTouchValueAccessor();
  static int Get(TouchValueAccessor& va, int type) { return va.GetTouchValue(type & ~kValueMask, 0); }
  static int Get(int type) { return Get(GetTouchValueAccessor(), type); }
  // These also set the extra values of the region's option.
  static void Set(TouchValueAccessor& va, int type, int value, const TouchComponent& c);
  static void Set(TouchValueAccessor& va, int typeAndValue, const TouchComponent& c);
  static void Set(int type, int value, const TouchComponent& c) { Set(GetTouchValueAccessor(), type, value, c); }
  static void Set(int typeAndValue, const TouchComponent& c) { Set(GetTouchValueAccessor(), typeAndValue, c); }
  // The first key of the region's option.
  static int GetKey(const TouchComponent& c, int defaultKey);

  // --- Touch regions, which only the top form can register. With a context, they are relative to its origin.

  static void AddTouch(int id, int x, int y, int w, int h, int value, Ref<TouchOption> option = nullptr);
  static void AddTouch(int id, int x, int y, int w, int h, Ref<TouchOption> option);
  static void AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value, Ref<TouchOption> option = nullptr);
  static void AddTouch(Graphics& g, int id, int x, int y, int w, int h, Ref<TouchOption> option);
  // The whole screen.
  static void AddTouch(int id, Ref<TouchOption> option);

  // The soft key that shows the label was pressed in this frame, or `key` was.
  static bool IsPushSoftLabel(const String& softlabel, int key = 0);

  // --- Texts. `arg` fills "<0>", "<1>" and so on with its tab-separated parts.

  static String LT(const String& text);
  static String LT(const String& text, const String& arg);
  static String LT(const String& text, int64_t arg) { return LT(text, Concat(arg)); }
  static String Replace(const String& text, const String& arg);
  static String Replace(const String& text, const String& oldStr, const String& newStr);

 protected:
  void OnTouchArrow(int type, int v, TouchEvent& e);
  void OnTouchDlgCmd(int type, int v, TouchEvent& e);

  IApplication* app_ = nullptr;
  Canvas* canvas_ = nullptr;
  // The game's main surface.
  Ref<SurfaceBase> view_;
  // Updates and draws since Init.
  int update_ = 0;
  int draw_ = 0;
  int select_ = 0;

 private:
  static constexpr int kValueMask = 0xFFFF;
};

}  // namespace velmo
