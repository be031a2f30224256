#pragma once

#include <functional>
#include <optional>

#include "framework/app/SurfaceBase.h"
#include "framework/app/TouchComponent.h"
#include "framework/app/TouchEvent.h"
#include "framework/app/TouchOption.h"
#include "framework/data/Padding.h"
#include "framework/data/Rect.h"
#include "ui/surfaces/TextureTable.h"
#include "ui/surfaces/TouchKinds.h"

namespace velmo {
class Font;
class Seb;
class TouchValueAccessor;
}  // namespace velmo

namespace merrow {

class TouchEffect;

// The surface that every form draws on, and the registry of their touch regions. A touch goes first to the top form,
// and then to the standard handling of its region's kind: a key press, a value written into the form, or the marker.
class GameView : public SurfaceBase, public TouchKinds {
 public:
  enum : int {
    TEX_LEFT_ARW,
    TEX_RIGHT_ARW,
    TEX_LEFT_ARW_L,
    TEX_RIGHT_ARW_L,
    TEX_MINUS,
    TEX_PLUS,
    TEX_MINUS_L,
    TEX_PLUS_L,
    TEX_MARKER_LEFT,
    TEX_MARKER_CENTER,
    TEX_MARKER_RIGHT,
    TEX_TRACK_BAR,
    TEX_NOTES,
    TEX_TOUCH,
    kNoTexture = -1
  };

  using Region = Ref<TouchComponent>;
  using Option = Ref<TouchOption>;
  struct Margins {
    int left, right, top, bottom;
  };
  // A sheet frame of a resource pack, which a button flashes when it is pressed.
  struct ButtonPicture {
    int res, seb, frame, layer;
  };

  // Made on first use.
  static GameView& GetInstance();
  // Whether a press on the region presses something, rather than taking hold of the map.
  static bool IsButton(const TouchComponent& region) { return region.id != ID_CAMERA; }
  static void DestroyInstance();
  static void Load(const JarInflater& jar) { Textures().Load(jar); }

  GameView();
  ~GameView() override;

  // --- Registering regions, while drawing. Some kinds also draw their look. Null when nothing was registered.

  // The whole view.
  static Region AddTouch(int id, int value = 0, Option opt = nullptr);
  static Region AddTouch(int id, Option opt) { return AddTouch(id, 0, std::move(opt)); }
  static Region AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value = 0, Option opt = nullptr);
  // Draws the piece of the picture first.
  static Region AddTouch(Graphics& g, int id, const Ref<Image>& img, int x, int y, int u, int v, int w, int h,
                         int value = 0, Option opt = nullptr);
  // The bounds of a sheet's frame.
  static Region AddTouch(Graphics& g, int id, int x, int y, const Seb& seb, int frame, int value = 0,
                         Option opt = nullptr);
  static Region AddButton(Graphics& g, int button, int x, int y, int w, int h, const ButtonPicture& picture, int key,
                          Margins margin = kButtonMargins, Array<int> args = nullptr, int anchor = 0);
  static Region AddButtonPress(Graphics& g, int button, int x, int y, int w, int h, const ButtonPicture& picture,
                               int key, Margins margin = kButtonMargins);
  // Called with the region's index when an ID_BUTTON_MSG is clicked.
  void AddMsgCallback(const TouchComponent& c, std::function<void(int)> callback);

  // Regions of things on the map, which wait for AddDelayTouches and are then scaled by the camera's zoom.
  static void AddTouchDelay(Graphics* g, int id, int x, int y, int w, int h, int value, Option opt);
  static void AddTouchDelay(Graphics* g, int id, int x, int y, const Seb& seb, int frame, int value, Option opt);
  // The same at a position in the park.
  static void AddTouchDyanamic(Graphics* g, int id, int x, int y, int width, int height, int value, Option option);
  static void AddDelayTouches(Graphics& g);

  // --- Queries

  bool CanRegistComponent() override;
  bool CanRegistComponent(FormBase& form) override;
  using SurfaceBase::CheckTouch;
  using SurfaceBase::GetComponent;
  Region GetComponent(int id, int value, int optionKey) const;
  bool CheckTouch(const std::function<bool(const TouchComponent&)>& predicate) const;
  // Touching edges count.
  static bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
  static int GetKey(const TouchComponent& c, int defaultKey);

  // The part of the view that the corner soft keys cover.
  int GetSideSoftWidth() const;
  int GetSideSoftHeight() const;
  // How far in from each side the corner soft keys' pictures reach, which is less than the part they cover.
  int GetSideSoftKeyReach() const;
  // How far in from each side the corner soft keys' plates reach, less their pictures' shadow, in view units.
  float GetSideSoftPlateReach() const;
  int BottomSafeAreaHeight() const { return bottomSafeAreaHeight_; }
  void SetBottomSafeAreaHeight(int height) { bottomSafeAreaHeight_ = height; }

  // --- The marker: a region with FLAG_MARKER is marked by the first tap and acts on the second

  static bool CheckMarker(int id, int value) { return CheckMarker(TouchComponent::GetKey(id, value)); }
  static bool CheckMarker(int64_t key);
  static void ClearMarker();

  // --- Touch values; without an accessor, the top form's. Setting also writes the region's extend values.

  static TouchValueAccessor& GetTouchValueAccessor();
  static int Get(int type) { return Get(GetTouchValueAccessor(), type); }
  static int Get(TouchValueAccessor& va, int type);
  static void Set(int value, const TouchComponent& c) { Set(value, IndexOf(value), c); }
  static void Set(int type, int value, const TouchComponent& c) { Set(GetTouchValueAccessor(), type, value, c); }
  static void Set(TouchValueAccessor& va, int value, const TouchComponent& c) { Set(va, value, IndexOf(value), c); }
  static void Set(TouchValueAccessor& va, int type, int value, const TouchComponent& c);

  // --- Drawing

  static void DrawImage(Graphics& g, float x, float y, int imgId) { Textures().Draw(g, x, y, imgId); }
  static void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) {
    Textures().DrawScaled(g, x, y, w, h, imgId);
  }
  static RectF GetImageRect(int imgId) { return Textures().Bounds(imgId); }

  struct Knob {
    int top, length;
  };
  // Type 0 is the narrow green bar, 1 the wooden one. Nothing when the knob would be too short to draw.
  static std::optional<Knob> DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                                int largeChange, bool touch, int type);
  void DrawDebugInfo(Graphics& g, const String& text, int x, int y);

  TouchEffect& AddEffect(int id, int x, int y, int imgId, const TouchComponent* c);
  // Null when the layer has no picture.
  TouchEffect* AddButtonEffect(const TouchComponent& c, Seb& seb, int frame, int layer);

  // --- The surface

  void Draw(Graphics& g) override;
  void OnTouchEvent(TouchEvent& e) override;
  void BeginTouchRegist(Graphics& g) override;
  void EndTouchRegist(Graphics& g) override;
  bool IsGameSurface() override { return true; }
  void RotateClear() override { ClearMarker(); }
  using SurfaceBase::OnKeyDown;
  void OnKeyDown(int key) override { ClearMarker(); }
  int GetMouseWheelMode() override;
  int GetMouseWheelOrientation() override;

 private:
  static constexpr Margins kButtonMargins{10, 10, 10, 10};
  static constexpr int64_t kNoMarker = -1;

  // A length of the pad's while its corner keys overlap the view, in the view's units; nothing when they do not.
  std::optional<int> OverlappingKeysToView(int padUnits) const;

  struct DelayedTouch {
    Ref<Graphics> g;
    int id;
    Rect area;
    int value;
    Option option;
  };
  struct MarkerPaint {
    Rect area;
    float scale;
  };
  // What a list's scroll bar carries in its option.
  struct ScrollArguments {
    explicit ScrollArguments(const TouchOption& option);
    int rows, visibleRows;
    int cursor;  // The touch value of the list's cursor, or -1.
  };

  static TextureTable& Textures();

  Region _addTouch(Graphics* g, int id, Rect area, int value, Option opt);
  Rect WithMargins(int id, const Rect& area, int value, Option& opt);
  void ClampToScreen(Rect& area, float scale) const;
  void SeparateFromOthers(TouchComponent& added);
  void ExtendListEnds();

  void DrawLook(Graphics& g, int id, Rect& area, int value, const Option& opt);
  void DrawTrackBar(Graphics& g, Rect& area, int value, const TouchOption& opt);
  void DrawScrollBar(Graphics& g, int id, Rect& area, int value, TouchOption& opt);
  Rect DrawArrow(Graphics& g, int id, Point& at, const Rect& bounds, int frame, int value);
  void DrawHighlights(Graphics& g, int id, const Rect& area, Point origin, int value, const TouchOption& opt);
  void AddDelayPaintBuffer(Graphics& g, const Rect& area);
  void PaintMarkers(Graphics& g);
  void DrawDeveloperAids(Graphics& g);

  bool MarkFirst(const TouchComponent& c);
  void OnTouchTitleMenu(TouchEvent& e);
  void OnTouchDlgPage(TouchEvent& e);
  void OnTouchSelect(TouchEvent& e, bool marks);
  void OnTouchKey(TouchEvent& e);
  void OnTouchMainMenu(TouchEvent& e);
  void OnTouchVScrollBar(TouchEvent& e);
  void OnTouchVScrollButton(TouchEvent& e);
  void OnTouchUnMarker(TouchEvent& e);
  void OnTouchArrowPress(TouchEvent& e);
  void OnTouchTab(TouchEvent& e);
  void OnTouchPlusMinus(TouchEvent& e);
  void OnTouchButton(TouchEvent& e);
  void OnTouchButtonPress(TouchEvent& e);
  void OnTouchListRepeat(TouchEvent& e);
  void OnTouchButtonMsg(TouchEvent& e);
  void AddArrowEffect(const TouchComponent& c, bool pointsLeft, bool driftsLeft);
  void FlashButton(const TouchComponent& c);

  static inline Ref<GameView> instance_;

  Ref<Font> font_;
  int64_t markComponentKey_ = kNoMarker;
  int markComponentFrame_ = 0;
  bool addScrollMargin_ = false;
  int bottomSafeAreaHeight_ = 0;
  int loopFrame_ = 0;
  List<DelayedTouch> delayTouches_;
  List<MarkerPaint> delayPaintBuffer_;
  Dictionary<int64_t, std::function<void(int)>> msgCallbackTable_;
};

// Pixels to whole units at a scale in percent, and back, forgiving the rounding of the scale.
inline int ToUnits(float pixels, float scale) { return ToWholeInt(pixels * 100 / scale); }
inline int ToPixels(float units, float scale) { return ToWholeInt(scale * units / 100); }

}  // namespace merrow
