#pragma once

#include <memory>
#include <optional>

#include "framework/graphics/Offscreen.h"
#include "park/world/Entity.h"
#include "ui/forms/MyFormBase.h"

namespace merrow {

class Control;
class GameState;
class ParkStepper;
class PhoneButton;
class World;

// The screen on which the park is played. It steps the park, draws it through an offscreen map image with the overlays
// around it, and hands the player's input to its current state. One exists for the whole run, as AppData::frmGame_.
class GameForm : public MyFormBase {
 public:
  // Only STATE_MAIN runs the clock and the world.
  enum : int {
    STATE_MAIN,
    STATE_BUILD,
    STATE_BUILD_ROAD,
    STATE_DESTRUCT,
    STATE_REPLACE,
    STATE_DEVELOP,
    STATE_MOVE_CAMERA,
    STATE_VIP,
    STATE_BUILD_FACILITY,
    STATE_HEAT_MAP,
    STATE_INFO_CHANGE,
  };
  static constexpr int MapWidth = 110, MapHeight = 110;
  static constexpr int ChipStep = 24;

  // Where the game view shows the map. While the map image renders, the size is in world pixels.
  static constexpr int VIEW_X = 0, VIEW_Y = 0;
  static inline int VIEW_W = 240, VIEW_H = 240;

  // AppData's; the first throws when there is none.
  static GameForm& GetInstance() { return Require(TryGetInstance()); }
  static GameForm* TryGetInstance();

  GameForm();
  ~GameForm() override;

  // --- The form. Init runs anew for each park.
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  BackKeyUse ProcessBackKey() override;
  String ToString() const override;

  World& GetWorld() const;
  // Whether the screen has been started for this world.
  bool IsShowing(const World* world) const;
  // The part of the world that shows, in world pixels.
  int GetGameWidth() const override;
  int GetGameHeight() const override;
  // A desktop window has no notch.
  int GetSafeAreaPixel(int id, bool update) const { return 0; }
  int SensorHousing() const { return 0; }

  // --- States. The one that is left stays alive until the frame ends, so it may call these itself.
  void ChangeState(int state, std::optional<int> arg = std::nullopt);
  void ChangeToBuildState(int chipDataId) { ChangeState(STATE_BUILD, chipDataId); }
  void ChangeToReplaceState(int chipDataId) { ChangeState(STATE_REPLACE, chipDataId); }
  void ChangeToVipState(int vipDataId) { ChangeState(STATE_VIP, vipDataId); }
  void SetStateSoftLabel(int state);
  int CurrentState() const { return state_; }
  // The building guide opens in the step that the build state's count of steps passes this.
  static constexpr int kStepsBeforeBuildingGuide = 60;
  int StepsInBuild() const { return frame_; }
  // The build runs toward its guide, which will speak when it comes due, or the guide that came is still over the
  // park: until the park is on top again the build offers no Confirm.
  bool IsBuildingGuideToCome() const;
  const Ref<GameState>& GetState() const { return currentState_; }

  // --- The map image
  // Redraws its static layer at the next render, or at once.
  void Refresh() { isUpdateStaticRender_ = true; }
  // Redraws only the map chip and the map chips around it, which a change of it may reshape, at the next render.
  void RefreshChip(Entity& chip) { chipsToRedraw_.Add(&chip); }
  void UpdateOffscreen();
  bool Blur() const;
  // Whether the park's picture was blurred when it was last drawn.
  bool IsPictureBlurred() const { return lastRenderBlurred_; }
  void SetBlur(bool blur);

  // The top of the buttons down the right edge of a game screen of this height, which stand centred on it.
  static int SideMenuTop(int gameHeight);
  // What the buttons down the right edge cover in view units, their faces and the badges that they wore when last
  // drawn, while this frame draws them; nothing while it does not.
  List<Rect> SideMenuCovers() const;

  // --- Input
  bool OnTouchEvent(TouchEvent& e) override;
  // Whether an event of the map belongs to a press that the screens over the park took.
  bool IsTheScreensPressOnTheMap(const TouchEvent& e);
  void SetTouchEnable(bool enabled) { enableTouchEvent_ = enabled; }
  void SetTouchValue(int type, int value) override;
  int GetMouseWheelMode() const override;
  // The click beside a notice over the park that closed it, at a window pixel from the top left: once the park has
  // drawn its buttons again, a button of the park there is clicked as the player meant, and the bare map is left
  // alone.
  void PassOnTap(float x, float y);

  // --- Badges and music
  void UpdateMenuStates();
  void UpdateWishNum();
  void UpdateTimelineNum();
  void UpdatePromotionButton();
  void UpdatePhone();
  Ref<PhoneButton> GetPhoneButton() const;
  void PlayBgm();

  int state_ = STATE_MAIN;
  // The focused item of the information bars, in STATE_INFO_CHANGE.
  int infoFocus_ = 0;
  // Pushed at the start of the next update.
  List<Ref<FormBase>> delayForms_;

 private:
  enum class Phase { None = -1, Update = 1, Draw = 2 };
  enum SideMenuEntry { kSideBuild, kSideManage, kSideInformation, kSideMenuEntries };
  static constexpr int kMenuHasNews = 2;

  void OpenOverlays();
  void AddEvents();
  void UpdateTimeBarImg(int season);
  void RefreshBadges();
  void OnActiveForm();
  bool IsPlaying() const;

  void UpdateFrame();
  void GivePassedTap();
  void MapPadButtons();
  int StepsPerFrame() const;
  bool _update(int frameCount);
  void CountBuildSteps();
  // A press under way, or a hand that has not rested on the build's buttons for long, keeps the guide back.
  bool IsBuildingGuideHeldByTheHand();

  Ref<GameState> CreateState(int state);

  void OnTouchCamera(int type, int v, TouchEvent& e);
  void OnTouchSideMenu(int entry);

  void InitOffscreen();
  Offscreen::Layout GetLayoutMethod() const;
  bool DynamicRender(Graphics& g, Offscreen& offscreen);
  bool StaticRender(Graphics& g, Offscreen& offscreen);
  void RedrawChips(Offscreen& offscreen);
  void AddCameraTouch(Graphics& g);
  void _draw(Graphics& g);
  List<Rect> HudCovers(Graphics& g);
  List<Rect> InterfaceCovers() const;
  void DrawIndicator(Graphics& g);
  // Whether the buttons down the right edge are drawn in this frame: only over the park in its main state.
  bool IsSideMenuShown() const;
  // Where the entry's button face stands on the screen.
  Rect SideMenuFace(int entry) const;
  void DrawSideMenu(Graphics& g);
  // Adds the rectangles of the entry's badges that it draws to sideMenuBadges_.
  void DrawSideMenuBadges(Graphics& g, int entry, int x, int y);
  void DrawDebugInfo(Graphics& g);

  Ref<World> world_;
  std::unique_ptr<ParkStepper> stepper_;
  Ref<GameState> currentState_;
  List<Ref<Control>> controls_;
  List<Subscription> subscriptions_;
  int frame_ = 0;                              // Steps spent in the build state.
  std::optional<int64_t> buildingGuideDueAt_;  // On the clock that paces the frames, once the guide has come due.
  bool isBuildingGuideOver_ = false;           // It opened a screen over the park, which is not on top again since.
  Phase errFunc_ = Phase::None;
  bool oldActive_ = false;
  bool enableTouchEvent_ = true;
  // The map's gesture under way began as a press that screens over the park took; the map lets it pass unheeded.
  bool isMapPressTheScreens_ = false;
  struct PassedTap {
    float x, y;
    int passedAt;          // The form manager's frame.
    bool isDrawn = false;  // The park has drawn its buttons since.
  };
  std::optional<PassedTap> passedTap_;

  Ref<Offscreen> offscreen_;
  bool isUpdateStaticRender_ = false;
  List<Ref<Entity>> chipsToRedraw_;  // Unless the whole layer is redrawn.
  WeakRef<FormBase> lastRenderTopForm_;
  List<Rect> lastRenderBands_;  // HudBands when the picture was last drawn.
  bool lastRenderBlurred_ = false;

  List<int> menuStates_;
  bool canRankUp_ = false;
  int wishNum_ = 0;
  int mailNum_ = 0;
  // What the side menu's badges covered when they were last drawn, on the screen. They are kept while the menu is away,
  // so that the money drawn in the frame that brings it back already keeps out of them.
  List<Rect> sideMenuBadges_;
};

}  // namespace merrow
