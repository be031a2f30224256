#include "framework/app/IApplication.h"
#include "framework/base/HashSet.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MeshManager.h"
#include "park/components/ChipComponent.h"
#include "park/components/FloatingTexts.h"
#include "park/state/AppData.h"
#include "park/state/HudBands.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "screens/park/GameForm.h"
#include "screens/park/GameState.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

void GameForm::InitOffscreen() {
  if (offscreen_) return;
  IApplication::RunOnUiThread([this] {
    const WeakRef self(this);
    offscreen_ = Offscreen::CreateOffscreen(
        [self](Graphics& g, Offscreen& image) { return self && self->DynamicRender(g, image); },
        [self](Graphics& g, Offscreen& image) { return self && self->StaticRender(g, image); },
        [self] { return self ? self->GetLayoutMethod() : Offscreen::Layout(); }, 0, 1);
    offscreen_->SetLayoutOwner(this);
  });
}

// Large enough for the farthest zoom.
Offscreen::Layout GameForm::GetLayoutMethod() const {
  const int scaleMin = world_->GetCamera().GetScaleMin();
  return {.width = Divide(view_.GetGameWidth() * 100, scaleMin) + 1,
          .height = Divide(view_.GetGameHeight() * 100, scaleMin) + 1,
          .format = ImageFormat::ARGB32};
}

void GameForm::UpdateOffscreen() { offscreen_->RenderStatics(); }

bool GameForm::Blur() const { return offscreen_ && offscreen_->Blur(); }

void GameForm::SetBlur(bool blur) {
  if (offscreen_) offscreen_->SetBlur(blur);
}

bool GameForm::DynamicRender(Graphics& g, Offscreen& offscreen) {
  const bool isResized = apdat_.WindowChangeCamera();
  // The map's picture is drawn before the screen over it in each frame: the labels on it keep out of the row of
  // buttons that this frame's update brought up, and of where the row will stand as it slides into place.
  HudBands::Set(HudCovers(g));
  const Ref<FormBase> top = formMan_.GetTopForm();
  // The park stands still under another form, so the picture that is there will do: blurred as the form opened, or
  // sharp once the money over the map has moved out from under the form's panels as they were last drawn.
  const auto same = [](const Rect& a, const Rect& b) {
    return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
  };
  // Money and words that the picture shows go once they have stood as long as they had left to live, or they would read
  // as stuck.
  const bool isStill = !isResized && !shouldDraw_ && !IsTopForm() && lastRenderTopForm_ == top &&
                       (lastRenderBlurred_ || std::ranges::equal(HudBands::Get(), lastRenderBands_, same)) &&
                       !FloatingTexts::HasLabelOutstayed();
  if (isStill && !offscreen.IsEmpty()) return false;
  // The picture that is drawn again under a screen that blurs the park, as the map glides on under it or the money over
  // it goes, or as the screen comes and goes by its effect, is blurred as the one that it opened over was: one screen,
  // and a run of them, keeps one backdrop. The park on top, and under a screen that leaves it sharp, is drawn sharp.
  const Ref<SubForm> over = As<SubForm>(top);
  offscreen.SetBlur(!IsTopForm() && over && over->BlursThePark());
  lastRenderTopForm_ = top;
  lastRenderBands_ = HudBands::Get();
  lastRenderBlurred_ = offscreen.Blur();

  offscreen.Clear(0, 0, 0, 0);
  // What the view shows of the picture (_draw), and a pixel more for the half-pixel that it stretches over.
  offscreen.SetShownArea(Rectangle{VIEW_X, VIEW_Y, VIEW_X + GetGameWidth() + 1, VIEW_Y + GetGameHeight() + 1});
  g.SetClipEnable(false);
  const PointF corner = world_->GetCamera().Position();
  offscreen.SetDynamicsTransform(-corner.X, -corner.Y, 0, 1, 1);
  offscreen.SetStaticsTransform(-corner.X, -corner.Y, 0, 1, 1);
  if (std::exchange(isUpdateStaticRender_, false)) {
    chipsToRedraw_.Clear();
    offscreen.RenderStatics();
  } else if (!chipsToRedraw_.IsEmpty()) {
    RedrawChips(offscreen);
  }

  const ScopedValue width(VIEW_W, GetGameWidth());
  const ScopedValue height(VIEW_H, GetGameHeight());
  try {
    FloatingTexts::SetMark(apdat_.IsTopFormGame() ? currentState_->MarkOnMap() : std::nullopt);
    world_->OnDynamicRender(g);
    g.GetMeshManager().SetDepthLayer(apdat_.maxDepthLayer_ + 1);
    if (apdat_.IsTopFormGame()) currentState_->DynamicRender(g);
    if (Config::DEBUG) world_->OnRenderDebug(g);
  } catch (const std::exception& error) {
    ReportSwallowed("GameForm::DynamicRender", error);
  }
  apdat_.ClearZSortObjects();
  return true;
}

void GameForm::RedrawChips(Offscreen& offscreen) {
  constexpr int kReshapedRing = 1;
  const Map& map = world_->GetMap();
  if (map.HasChipsReturningToStatic()) {
    chipsToRedraw_.Clear();
    return offscreen.RenderStatics();
  }

  List<Ref<Entity>> chips;
  HashSet<const Entity*> listed;
  const auto list = [&](Entity* chip) {
    if (chip && listed.Add(chip)) chips.Add(chip);
  };
  for (const Ref<Entity>& changed : std::exchange(chipsToRedraw_, {})) {
    list(changed.Get());
    const auto* chip = changed->Exists() ? changed->GetComponent<ChipComponent>() : nullptr;
    if (!chip) continue;
    for (const Location& cell : chip->EnumerateLocations()) {
      for (int dy = -kReshapedRing; dy <= kReshapedRing; ++dy) {
        for (int dx = -kReshapedRing; dx <= kReshapedRing; ++dx) list(map.GetMapChip({cell.Xi + dx, cell.Yi + dy}));
      }
    }
  }

  bool isRedrawn = true;
  offscreen.RenderAlterStatics([&](Graphics& g, Offscreen&) {
    ComponentManager& components = world_->GetComponentManager();
    for (const Ref<Entity>& chip : chips) {
      if (!(isRedrawn = components.RedrawStatic(g, *chip))) break;
    }
    return true;
  });
  if (!isRedrawn) offscreen.RenderStatics();
}

// The old layer is gone by now, so this draws even under another form.
bool GameForm::StaticRender(Graphics& g, Offscreen& offscreen) {
  try {
    world_->OnStaticRender(g);
  } catch (const std::exception& error) {
    ReportSwallowed("GameForm::StaticRender", error);
  }
  return true;
}

}  // namespace merrow
