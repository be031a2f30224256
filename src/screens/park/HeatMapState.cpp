/*
 * Turns the park grey and tints cells by how many visitors gave up there for one chosen reason.
 * The constructor takes the daily and yearly totals once; the panel picks a reason by its index in
 * them and flips between the two spans. DynamicRender reads the cells for that choice afresh in
 * each frame. The grey flags are static and outlive the state, so they must be cleared when it
 * ends.
 */
#include "screens/park/HeatMapState.h"

#include "R/Num.h"
#include "framework/app/Canvas.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/ChipComponent.h"
#include "park/components/WallComponent.h"
#include "park/state/AppData.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/ConstructionBase.h"
#include "park/world/MapChip.h"
#include "screens/guests/GuestScreens.h"
#include "screens/hud/SubFormStatusBarSub.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {
namespace {

void SetGrayscale(bool isGray) {
  ChipComponent::Grayscale = WallComponent::Grayscale = ConstructionBase::Grayscale = isGray;
}

void ShowStatusBar(bool visible) {
  if (const auto bar = UIFormManager::SearchFrontForm<SubFormStatusBarSub>()) bar->SetVisible(visible);
}

// From blue for none to red for a hundred.
int HeatColor(int count) {
  // A count of 0 gives red 0, green 128, blue 255; a count of 100 gives 255, 0, 0.
  constexpr int kHottest = 100, kAlpha = 192;
  const auto channel = [count](int cold, int hot) { return Graph::Easing(cold, hot, kHottest, count, 0); };
  return Graphics::GetColorOfRGB(channel(0, 255), channel(128, 0), channel(255, 0), kAlpha);
}

}  // namespace

HeatMapState::HeatMapState(GameForm& form) : GameState(form) {
  const HeatMapManager& heatMaps = apdat_.GetHeatMapManager();
  List<int> reasons;
  for (const auto& [reason, count] : heatMaps.EnumerateYearlyNumsEachAllReason()) {
    // A reason with no count this year is not asked for in the daily list either.
    if (count > 0) reasons.Add(reason);
  }
  // Elements() indexes this array by the mode's ordinal, so the daily totals must stay first.
  elements_ = {heatMaps.EnumerateDailyNumsEachReason(reasons), heatMaps.EnumerateYearlyNumsEachReason(reasons)};
  OnChangeIndex(0);
}

HeatMapState::~HeatMapState() { SetGrayscale(false); }

void HeatMapState::OnCreated(std::optional<int> arg) {
  ShowStatusBar(false);
  if (const auto panel = GuestScreen::HeatMap(Ref(this))) {
    heatMapForm_ = UIFormManager::AddFrontForm(panel);
  }
}

// Init calls this before it makes the fresh static layer, so the flags are set by then.
void HeatMapState::OnInitializing() { SetGrayscale(true); }

void HeatMapState::OnChangeIndex(int index) {
  // An index outside the list, as 0 is when the list is empty, selects no reason, and
  // DynamicRender then paints nothing.
  const HeatMapManager::Totals& totals = Elements(mode_);
  returnReasonDataId_ = index >= 0 && index < totals.Count() ? totals[index].first : kNoReason;
}

// The chosen reason carries over, since it is kept by id and not by index.
void HeatMapState::OnSwitch() { mode_ = mode_ == Mode::Daily ? Mode::Yearly : Mode::Daily; }

void HeatMapState::Update() {
  if (!canvas_.CheckKeyPulse(Canvas::KEY_SOFT2)) return;
  apdat_.PlaySe(Se::Cancel);
  form_.ChangeState(GameForm::STATE_MAIN);
}

void HeatMapState::DynamicRender(Graphics& g) {
  if (returnReasonDataId_ == kNoReason) return;
  g.GetMeshManager().SetDepthLayer(1);
  const ScopeGuard restore([&] { g.GetMeshManager().SetDepthLayer(0); });

  const HeatMapManager& heatMaps = apdat_.GetHeatMapManager();
  const HeatMap::Pairs cells = mode_ == Mode::Yearly ? heatMaps.EnumerateYearlyPairs(returnReasonDataId_)
                                                     : heatMaps.EnumerateDailyPairs(returnReasonDataId_);
  for (const auto& [cell, count] : cells) DrawCell(g, cell, count);
}

void HeatMapState::DrawCell(Graphics& g, const Location& cell, int count) const {
  constexpr int kSide = 30;
  const PointF p = MapChip::ToIsometricView(cell);
  if (!GetCamera().Contains(p.X - kSide / 2, p.Y - kSide / 2, kSide, kSide)) return;
  {
    // A square, turned and flattened into the cell's diamond.
    g.PushMatrix(Matrix::Rotate(45).PostScale(1, 0.5f));
    // The matrix must be popped before the number is drawn, or the digits would be turned and
    // flattened too. A side of 30 makes a diamond about 42 wide and 21 high.
    const ScopeGuard restore([&] { g.PopMatrix(); });
    g.FillRect(p.X, p.Y, kSide, kSide, HeatColor(count));
  }
  ResourceManagerExtension::DrawNum(*R::Num::Res(), g, count, ToInt(p.X), ToInt(p.Y), R::Num::SEB_NUM_10X12,
                                    R::Num::IMG_NUM_10X12_O, Graphics::kCentered, 0, 100, 0, false);
}

void HeatMapState::Finish() {
  SetGrayscale(false);
  ShowStatusBar(true);
  UIFormManager::RemoveForm(heatMapForm_.Get());
}

}  // namespace merrow
