#include <utility>

#include "R/Game.h"
#include "R/Uisozai.h"
#include "framework/app/Canvas.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/state/AppData.h"
#include "park/state/HudBands.h"
#include "park/state/SaveIndex.h"
#include "park/state/WeatherShelters.h"
#include "park/systems/ButtonSystem.h"
#include "park/systems/PopupSystem.h"
#include "park/systems/SeasonPointApplicationService.h"
#include "park/tables/MailData.h"
#include "park/util/MyConfig.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/util/TouchOptionExtension.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "screens/feed/SubFormReviewBarSub.h"
#include "screens/hud/SubFormBottomBarSub.h"
#include "screens/hud/SubFormHeadLineSub.h"
#include "screens/hud/SubFormMenuSub.h"
#include "screens/hud/SubFormStatusBarSub.h"
#include "screens/hud/SubFormTimeBarSub.h"
#include "screens/park/Control.h"
#include "screens/park/GameForm.h"
#include "screens/park/GameState.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/UIFormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

// The four layers of the overlays that the park screen draws itself, from the back.
bool IsOnGround(const Ref<SubFormEx>& form) { return dynamic_cast<IGroundUIForm*>(form.Get()) != nullptr; }
bool IsUnderButtons(const Ref<SubFormEx>& form) { return dynamic_cast<IUnderButtonsUIForm*>(form.Get()) != nullptr; }
bool IsBar(const Ref<SubFormEx>& form) {
  return As<SubFormStatusBarSub>(form) || As<SubFormTimeBarSub>(form) || As<SubFormReviewBarSub>(form);
}
bool IsAboveBars(const Ref<SubFormEx>& form) { return !IsOnGround(form) && !IsUnderButtons(form) && !IsBar(form); }

template <class Draw>
void DrawBatched(Graphics& g, Draw draw) {
  g.BeginGLRender(true);
  const ScopeGuard end([&] { g.EndGLRender(); });
  draw();
}

bool IsConsoleLayout() { return Config::Platform() == Platforms::x86; }

// Whether an element puts something on the screen itself: a picture, a fill or a text, or a figure. A button's face
// holds its badge and count, and still covers the map; a group that only places what it holds covers nothing.
bool PaintsItself(const ElementNode& node) {
  const auto isSet = [](const Bound<int>& id) { return id.IsVariable() || id.At(kNoRow) >= 0; };
  return node.children.IsEmpty() || node.FillsRectangle() || isSet(node.sheet) || isSet(node.image);
}

// Each element that a form drew and that puts something on the screen itself.
void AddDrawnElements(const LayoutForm& form, List<Rect>& bands) {
  for (const ElementNode* node : form.Elements()) {
    if (!node->bounds || !PaintsItself(*node) || node->bounds->width <= 0 || node->bounds->height <= 0) continue;
    bands.Add(Rect(node->bounds->x, node->bounds->y, node->bounds->width, node->bounds->height));
  }
}

template <class Form>
void AddDrawnElements(List<Rect>& bands) {
  if (const Ref<Form> form = UIFormManager::SearchFrontForm<Form>()) AddDrawnElements(*form, bands);
}

// The plates of the corner soft keys that show a label: they stand over the ends of the ticker's strip and rise
// higher than it.
void AddCornerKeys(GameView& view, const Canvas& canvas, List<Rect>& bands) {
  const int reach = view.GetSideSoftKeyReach(), height = view.GetSideSoftHeight();
  if (reach <= 0 || height <= 0) return;
  const int top = view.GetGameHeight() - height;
  if (!canvas.GetSoftLabelL().IsNullOrEmpty()) bands.Add(Rect(0, top, reach, height));
  if (!canvas.GetSoftLabelR().IsNullOrEmpty()) bands.Add(Rect(view.GetGameWidth() - reach, top, reach, height));
}

// What the screens in front of the park cover of it, such as the picker of a build: each element that they drew, and
// the panels round them, less a backdrop or veil that lies over half the view or more.
void AddScreensInFront(const FormManager& forms, const FormBase& park, const Size& view, List<Rect>& bands) {
  const int64_t half = static_cast<int64_t>(view.Width) * view.Height / 2;
  for (int index = forms.Forms().IndexOf(&park) + 1; index > 0 && index < forms.GetFormsNum(); ++index) {
    const Ref<LayoutForm> screen = As<LayoutForm>(forms.GetForm(index));
    if (!screen) continue;
    for (const ElementNode* node : screen->Elements()) {
      if (!node->bounds || node->bounds->width <= 0 || node->bounds->height <= 0) continue;
      if (static_cast<int64_t>(node->bounds->width) * node->bounds->height >= half) continue;
      bands.Add(Rect(node->bounds->x, node->bounds->y, node->bounds->width, node->bounds->height));
    }
  }
}

}  // namespace

int GameForm::GetGameWidth() const { return world_->GetCamera().GetGameWidth(); }
int GameForm::GetGameHeight() const { return world_->GetCamera().GetGameHeight(); }

void GameForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const Ref<SubForm> top = As<SubForm>(formMan_.GetTopForm());
  if (top && top->winType_ == SubForm::kFullScreenWindow) return;

  VIEW_W = view_.GetGameWidth() - VIEW_X;
  VIEW_H = view_.GetGameHeight() - VIEW_Y;
  if (IsTopForm()) AddCameraTouch(g);
  if (passedTap_ && IsTopForm()) passedTap_->isDrawn = true;
  errFunc_ = Phase::Draw;
  world_->GetCamera().UpdateScale();
  // Only an update may note that the form has become active, or the badges would miss that moment.
  oldActive_ = oldActive_ && IsActive();

  _draw(g);
  g.SetOrigin(0, 0);
  errFunc_ = Phase::None;
}

// A drag that began on the map goes on over the buttons and beyond the view.
void GameForm::AddCameraTouch(Graphics& g) {
  constexpr int kReach = 1000;
  if (view_.CheckFirstTouch(GameView::ID_CAMERA)) {
    const int flags = TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT;
    GameView::AddTouch(g, GameView::ID_CAMERA, -kReach, -kReach, 2 * kReach, 2 * kReach, 0,
                       TouchOption::Drag(1.0f, 1.0f, flags));
  } else {
    GameView::AddTouch(g, GameView::ID_CAMERA, VIEW_X, VIEW_Y, VIEW_W, VIEW_H, 0, TouchOption::Drag(1.0f, 1.0f));
  }
}

// What the bars, the corner keys, the side menu, the map's row of buttons with its focus frame and the notices at the
// top left cover, for the balloons, the money and the works' boards over the map to keep out of: the bars as they were
// last drawn, the one at the foot that names what is being placed or chosen with the two figures over it included, and
// the side menu, the row and the notices where this frame draws them.
List<Rect> GameForm::HudCovers(Graphics& g) {
  List<Rect> bands;
  if (const auto bar = UIFormManager::SearchFrontForm<SubFormStatusBarSub>(); bar && bar->visible_)
    bands.AddRange(bar->Bands(view_.GetGameWidth()));
  AddDrawnElements<SubFormTimeBarSub>(bands);
  AddDrawnElements<SubFormReviewBarSub>(bands);
  AddDrawnElements<SubFormHeadLineSub>(bands);
  AddDrawnElements<SubFormBottomBarSub>(bands);
  AddCornerKeys(view_, canvas_, bands);
  // The side menu's buttons and badges, each badge that stands out past its button included, whenever this frame draws
  // them: the map's picture is drawn before them, also in the frame in which the menu comes back from under a screen.
  bands.AddRange(SideMenuCovers());
  if (const ButtonSystem* buttons = world_->GetExistingSystem<ButtonSystem>()) bands.AddRange(buttons->CoveredAreas(g));
  if (currentState_) bands.AddRange(currentState_->CoveredAreas());
  if (const PopupSystem* notices = world_->GetExistingSystem<PopupSystem>()) bands.AddRange(notices->CoveredAreas());
  if (IsPlaying()) {
    for (const Ref<Control>& control : controls_) {
      if (control->Enabled()) bands.Add(control->GetBounds());
    }
  }
  AddScreensInFront(formMan_, *this, Size(view_.GetGameWidth(), view_.GetGameHeight()), bands);
  return bands;
}

// What the weather over the map keeps off in this frame: the bars, the menus and the screens in front, and the buttons,
// prices and tags that the state stands on the map, where the state's buttons are drawn.
List<Rect> GameForm::InterfaceCovers() const {
  List<Rect> covers = HudBands::Get();
  if (currentState_ && (IsTopForm() || !lastRenderBlurred_)) covers.AddRange(currentState_->InterfaceOnMap());
  return covers;
}

void GameForm::_draw(Graphics& g) {
  constexpr int kDimmed = Graphics::GetColorOfRGB(0, 0, 0, 164);
  HudBands::Set(HudCovers(g));

  // The map's texts, such as a popularity tag, come back with its picture, and a batch draws its texts last: the map
  // has a batch of its own, so that what stands over it covers its texts too.
  DrawBatched(g, [&] {
    UIFormManager::DrawBack(g);
    g.DrawScaledImage(offscreen_->Image(), VIEW_X, VIEW_Y, VIEW_W + 0.5f, VIEW_H, VIEW_X, VIEW_Y, GetGameWidth(),
                      GetGameHeight());
  });
  DrawBatched(g, [&] {
    if (state_ == STATE_INFO_CHANGE) g.FillRect(VIEW_X, VIEW_Y, VIEW_W + 1, VIEW_H + 1, kDimmed);
    UIFormManager::DrawHosted(g, IsOnGround);
    world_->OnDraw(g);
    // The state's buttons and prices stand beside its marker on the map, so not over a screen's blurred picture of it.
    if (IsTopForm() || !lastRenderBlurred_) currentState_->Draw(g);
    DrawIndicator(g);
  });
  // A show over the whole view passes under the park's buttons, its texts with it.
  DrawBatched(g, [&] { UIFormManager::DrawHosted(g, IsUnderButtons); });
  // A batch draws its texts last, so those on the map would show through overlays of the same batch.
  DrawBatched(g, [&] {
    DrawSideMenu(g);
    WeatherShelters::Set(InterfaceCovers());
    UIFormManager::DrawFront(g);
    if (IsPlaying()) {
      for (const Ref<Control>& control : controls_) control->Draw(g);
    }
  });
  DrawBatched(g, [&] { apdat_.GetSeasonPointApplicationService().Draw(g); });

  world_->DrawPopup(g);
  UIFormManager::DrawHosted(g, IsBar);
  UIFormManager::DrawHosted(g, IsAboveBars);
  GameView::AddDelayTouches(g);
  DrawDebugInfo(g);
}

// Points the way back when the view has left the map. Each side has its own frame.
void GameForm::DrawIndicator(Graphics& g) {
  constexpr int kSlackInCellPercent = 700;
  const Camera& camera = world_->GetCamera();
  const Map& map = world_->GetMap();
  const Location center = MapChip::ToCellLocation(camera.Position() + PointF(GetGameWidth() / 2, GetGameHeight() / 2));
  const int slack = Divide(kSlackInCellPercent, camera.Scale());
  const List<bool> isBeyond{center.Xi < -slack, center.Yi < -slack, center.Yi >= map.Height() + slack,
                            center.Xi >= map.Width() + slack};
  if (const int side = isBeyond.IndexOf(true); side >= 0) {
    R::Game::MagnifyingGlass00()->DrawAnchor(g, view_.GetGameWidth() / 2, view_.GetGameHeight() / 2, side,
                                             Graphics::kCentered);
  }
}

int GameForm::SideMenuTop(int gameHeight) {
  constexpr int kConsoleLift = 24;
  const int height = R::Uisozai::MainButton()->GetBRect().Height;
  return (gameHeight - kSideMenuEntries * height) / 2 - (IsConsoleLayout() ? kConsoleLift : 0);
}

bool GameForm::IsSideMenuShown() const {
  const bool isPointing = !IsConsoleLayout() || canvas_.GetCurrentInputDevice() == Canvas::InputDevices::Mouse;
  return isPointing && state_ == STATE_MAIN && IsTopForm();
}

Rect GameForm::SideMenuFace(int entry) const {
  // The column stands clear of the view's right edge, so that the buttons' rims close inside the window in either
  // orientation rather than on its last column.
  constexpr int kEdgeRoom = 2;
  const Rect face = R::Uisozai::MainButton()->GetBRect();
  const int right = view_.GetGameWidth() - kEdgeRoom;
  return {right - face.Width, SideMenuTop(view_.GetGameHeight()) + entry * face.Height, face.Width, face.Height};
}

List<Rect> GameForm::SideMenuCovers() const {
  List<Rect> covers;
  if (!IsSideMenuShown()) return covers;
  for (int entry = 0; entry < kSideMenuEntries; ++entry) covers.Add(SideMenuFace(entry));
  covers.AddRange(sideMenuBadges_);
  return covers;
}

void GameForm::DrawSideMenu(Graphics& g) {
  if (!IsSideMenuShown()) return;

  sideMenuBadges_.Clear();
  for (int entry = 0; entry < kSideMenuEntries; ++entry) {
    const Rect face = SideMenuFace(entry);
    const int x = face.Right(), y = face.Y;
    ResourceManagerExtension::DrawTouchButton(*R::Uisozai::Res(), g, GameView::ID_LIST, x, y,
                                              R::Uisozai::SEB_MAIN_BUTTON, GameView::VALUE_SIDE_MENU + entry,
                                              {.frame = entry,
                                               .anchor = Graphics::ANCHOR_RIGHT,
                                               .alignment = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE,
                                               .resize = true,
                                               .layer = 0},
                                              false, TouchOptionExtension::Margin(TouchOption::Create(), 0));
    DrawSideMenuBadges(g, entry, x, y);
  }
}

void GameForm::DrawSideMenuBadges(Graphics& g, int entry, int x, int y) {
  if (entry == kSideInformation) {
    if (apdat_.CheckSaveFlag(GameFlag::MailArrived)) {
      apdat_.SetSaveFlag(GameFlag::MailArrived, false);
      mailNum_ = MailData::GetUnreadNum();
    }
    if (mailNum_ > 0) sideMenuBadges_.Add(SubFormMenuSub::DrawMailNum(g, mailNum_, x, y));
    return;
  }
  if (entry < menuStates_.Count() && menuStates_[entry] == kMenuHasNews)
    sideMenuBadges_.Add(SubFormMenuSub::DrawNew(g, x, y));
  if (entry != kSideManage) return;
  if (wishNum_ > 0) sideMenuBadges_.Add(SubFormMenuSub::DrawWishNum(g, wishNum_, x, y));
  if (canRankUp_) sideMenuBadges_.Add(SubFormMenuSub::DrawRankUp(g, x, y));
}

void GameForm::DrawDebugInfo(Graphics& g) {
  if (Config::DEBUG && !MyConfig::PTW) world_->GetCamera().DrawPinchScaleForDebug(g);
}

}  // namespace merrow
