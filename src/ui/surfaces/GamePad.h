#pragma once

#include "framework/app/SurfaceBase.h"
#include "ui/surfaces/TextureTable.h"

namespace velmo {
class Font;
}  // namespace velmo

namespace merrow {

// The surface in front of the game view. It carries the soft keys and, in developer builds, a few tools. Its design is
// 320 units wide.
class GamePad : public SurfaceBase {
 public:
  // Below the view in a band of its own, or over the view's bottom corners.
  enum : int { MODE_FULL, MODE_PLAIN, MODE_OVERLAP };
  enum : int {
    ID_SOFT1,
    ID_SOFT2,
    ID_SOFT3,
    ID_SOFT4,
    ID_SOFTM,
    ID_WEB,
    ID_DEBUG,
    ID_SKIP,
    ID_DIALOG,
    ID_HITTEST,
    ID_SLOW,
    ID_OPTION,
    ID_LAYOUT,
    ID_PAUSE,
    ID_CAPTCHA,
    ID_HIDE,
    ID_TEXTRECT,
    ID_PAD_ON,
    ID_PAD_OFF,
    ID_SAVE,
    ID_HIGH_SKIP,
    ID_PROFILER
  };
  // Those ending in _L are pressed, in _H disabled.
  enum : int {
    TEX_BG_HIDE1,
    TEX_BG_HIDE2_TOP,
    TEX_BG_HIDE2_BOTTOM,
    TEX_BUTTON,
    TEX_BUTTON_L,
    TEX_BUTTON_H,
    TEX_SBUTTON,
    TEX_SBUTTON_L,
    TEX_SBUTTON_H,
    TEX_VELMO1,
    TEX_VELMO2,
    TEX_COPYLIGHT,
    TEX_COPYLIGHT_EN,
    TEX_PAD_ON,
    TEX_PAD_OFF,
    TEX_SOFT1_FRAME,
    TEX_SOFT2_FRAME
  };
  static constexpr int kDesignWidth = 320;
  static constexpr int kOptionPages = 2;  // Of developer buttons.
  // How far each corner soft key's picture reaches in from its side of the pad while the keys overlap the view.
  static constexpr int kOverlapKeyReach = 68;
  // How far the plate itself reaches: the picture keeps a margin of soft shadow beside the plate.
  static constexpr int kOverlapPlateReach = kOverlapKeyReach - 12;
  // Heights of the band.
  static constexpr int SIZE_FULL = 160, SIZE_PLAIN = 90, SIZE_PLAIN_MIN = 40;

  struct Division {
    float left, right, center;
  };

  // Made on first use.
  static GamePad& GetInstance();
  static void DestroyInstance();
  static void Load(const JarInflater& jar) { Textures().Load(jar); }

  GamePad();
  ~GamePad() override;

  // Draws a button and, if it is enabled, registers it. The value is the key that it presses.
  // A button that is shown but takes no press, while `takesPress` is false, keeps its look.
  void AddTouch(Graphics& g, float x, float y, int id, int value = 0, bool enable = true, bool takesPress = true);
  static void DrawImage(Graphics& g, float x, float y, int imgId) { Textures().Draw(g, x, y, imgId); }
  static void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) {
    Textures().DrawScaled(g, x, y, w, h, imgId);
  }
  // One of `max` equal cells between two edges.
  static Division GetDivisionArea(float left, float right, float gap, int index, int max);

  int GetMode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  int GetLayoutMode() const { return layoutMode_; }
  void SetLayoutMode(int mode);
  int GetOptionPage() const { return optionPage_; }
  void SetOptionPage(int page) { optionPage_ = page; }
  bool IsHide() const { return hide_; }
  bool IsTouchRangeVisible() const { return visibleTouchRange_; }

  // The pad's pictures, and the pieces that its buttons are drawn from.
  static TextureTable& Textures();

  void Draw(Graphics& g) override;
  void OnTouchEvent(TouchEvent& e) override;
  bool IsGameSurface() override { return false; }
  void RotateClear() override {}

 private:
  struct Label {
    String text;
    int color = 0, fill = 0;  // 0 for none.
  };

  String LabelOf(int id) const;
  const Label& Parse(const String& label);
  void DrawButton(Graphics& g, float x, float y, int id);
  void DrawDisabledButton(Graphics& g, float x, float y, int id) const;
  static void DrawWaitingDots(Graphics& g, float x, float y, const TextureTable::Texture& face);
  void Register(float x, float y, int id, int value);
  void AddSoftKey(Graphics& g, float x, float y, int id, int softKey);
  void AddDeveloperButton(Graphics& g, float x, float y, int id);
  bool ShowsDeveloperButtons() const;
  // How far the keys' tops stand over the pad's foot when they lie over the view, in the pad's design units.
  static constexpr int kOverlapKeysRise = 47;
  int DrawBackgrounds(Graphics& g);
  void DrawOverlapping(Graphics& g, int width, int height);
  void DrawBand(Graphics& g, int width, int height, int bandHeight);
  void DrawDeveloperRow(Graphics& g, int width, int y);

  void OnTouchWeb(const TouchEvent& e);
  void OnTouchHeldKey(const TouchEvent& e);
  void OnTouchPadMode(const TouchEvent& e);
  void OnClick(const TouchComponent& c);
  void AddEffect(const TouchComponent& c);

  static inline Ref<GamePad> instance_;

  Ref<Font> font_;
  int mode_ = MODE_OVERLAP;
  int layoutMode_ = 0;
  int optionPage_ = 0;
  bool visibleTouchRange_ = false;
  bool hideDebugButton_ = false;
  bool hide_ = false;
  // When the press began; 0 while there is none.
  int64_t webTouchBegin_ = 0;
  int64_t padTouchBegin_ = 0;
  Dictionary<String, Label> dicLabels_;
};

}  // namespace merrow
