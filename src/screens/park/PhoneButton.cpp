#include "screens/park/PhoneButton.h"

#include <algorithm>

#include "R/Chara.h"
#include "R/Charapart.h"
#include "R/Game.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/util/ResourceManagerExtension.h"
#include "screens/build/SubFormConstructionSub.h"
#include "screens/hud/SubFormMenuSub.h"
#include "screens/park/GameForm.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/FormUtil.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

constexpr int kSlideSpan = 20, kSlideEdging = 80;
constexpr int kRecountInterval = 30;

void DrawLayer(Graphics& g, const Ref<Image>& image, const Sprite& layer, int x, int y) {
  if (!layer || layer.TexId() == Sprite::TEXID_NONE) return;
  g.SetFlipMode(layer.ReverseU() ? Graphics::FLIP_HORIZONTAL : Graphics::FLIP_NONE);
  const ScopeGuard restore([&] { g.SetFlipMode(Graphics::FLIP_NONE); });
  g.DrawImage(image, x + layer.X(), y + layer.Y(), layer.U(), layer.V(), layer.W(), layer.H());
}

}  // namespace

Rect PhoneButton::GetBounds() const {
  const Rect face = R::Game::PhoneButton()->GetBRect();
  return {Position().X + face.X, Position().Y + face.Y, face.Width, face.Height};
}

void PhoneButton::Place() {
  // Standing, the button hangs a few columns past the right edge; its picture leaves them plain, so that its face
  // closes inside the window with the worker whole.
  constexpr int kPortraitRise = 74, kLandscapeRise = 62, kRightSafeArea = 2, kPortraitOverhang = 4;
  GameView& view = GameView::GetInstance();
  const bool isPortrait = FormUtil::IsPortrait();
  const int inset = isPortrait ? -kPortraitOverhang : GameForm::GetInstance().GetSafeAreaPixel(kRightSafeArea, false);
  const int shown = GetBounds().Width + inset;
  const int rise = isPortrait ? view.BottomSafeAreaHeight() + kPortraitRise : kLandscapeRise;
  const int slide = Graph::Easing(shown, 0, kSlideSpan, frame_, kSlideEdging);
  SetPosition({view.GetGameWidth() - shown + slide, view.GetGameHeight() - rise});
}

void PhoneButton::OnUpdate() {
  Place();
  if (frame_ % kRecountInterval == 0) workerNum_ = AppData::GetInstance().GetRemainingWorkersNum();
  frame_ = NextCount(frame_);
}

// The face holds, from the left, the ringing telephone, the count of free workers on its round plate and the worker
// with his telephone, each clear of the others. The count used to stand at the worker's feet, and its plate on his
// legs.
void PhoneButton::OnDraw(Graphics& g) {
  constexpr int kReadyFace = 0, kEmptyFace = 1;
  const int x = Position().X, y = Position().Y;
  const bool hasWorker = workerNum_ > 0;

  ResourceManagerExtension::DrawTouchButton(
      *R::Game::Res(), g, GameView::ID_BUTTON, x, y, R::Game::SEB_PHONE_BUTTON, GameView::VALUE_PHONE_BUTTON,
      {.frame = hasWorker ? kReadyFace : kEmptyFace, .alignment = Graphics::kCentered, .resize = true}, false,
      TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY));
  if (hasWorker) R::Game::Res()->DrawSeb(g, x + kPhoneIconX, y + kPhoneIconY, R::Game::SEB_PHONE_ICON, frame_);
  DrawWorker(g, x + 43, y + 27);
  DrawCount(g, x, y);
  // The new mark stands a column of the face in from its outline, as on the side buttons, clear of the telephone.
  constexpr int kNewMarkLeft = 2, kNewMarkReach = 32;
  if (isNew_ && hasWorker) SubFormMenuSub::DrawNew(g, x + kNewMarkLeft + kNewMarkReach, y);
}

// In the room between the telephone and the worker, level with the telephone's middle. A count too wide for the
// plate's whole rim there keeps as much of it as fits.
void PhoneButton::DrawCount(Graphics& g, int x, int y) const {
  // The digits stand six columns apart, each inked in the first five, and seven rows high.
  constexpr int kDigitStep = 6, kDigitHeight = 7, kRim = 3, kGap = 1, kSourceSize = 30;
  constexpr int kRoomLeft = kPhoneIconX + kPhoneIconInkRight, kRoomRight = kWorkerInkLeft;
  const int width = kDigitStep * Concat(workerNum_).Length() - 1;
  const int rim = std::clamp((kRoomRight - kRoomLeft - 2 * kGap - std::max(width, kDigitHeight)) / 2, 0, kRim);
  const int size = std::max(width, kDigitHeight) + 2 * rim;
  const int middleX = x + (kRoomLeft + kRoomRight) / 2, middleY = y + kPhoneIconY + kPhoneIconInkMiddle;
  g.SetRenderMode();
  g.DrawScaledImage(Res::GetImage(R::Uisozai::IMG_NUMBER_BG), middleX - size / 2, middleY - size / 2, size, size, 0, 0,
                    kSourceSize, kSourceSize);
  // The figures' lower right corner.
  const int right = middleX - width / 2 + width + 1, foot = middleY - kDigitHeight / 2 + kDigitHeight;
  ResourceManagerExtension::DrawNum(*R::Num::Res(), g, workerNum_, right, foot, R::Num::SEB_NUM_5X7,
                                    R::Num::IMG_NUM_5X7_O, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM, 0, 100, 0,
                                    false);
}

void PhoneButton::DrawWorker(Graphics& g, int x, int y) const {
  constexpr int kUpdatesPerPose = 24, kBodyLayer = 0, kHeldLayer = 2;
  Seb& sheet = *R::Chara::GiveDown();
  const int pose = frame_ / kUpdatesPerPose;
  const List<Sprite> layers = sheet.GetSprites(sheet.GetMaxFrame() > 0 ? pose % sheet.GetMaxFrame() : pose);
  if (layers.Count() > kBodyLayer) DrawLayer(g, R::Chara::ImgWorker00(), layers[kBodyLayer], x, y);
  if (layers.Count() > kHeldLayer) DrawLayer(g, R::Charapart::ImgPhone00(), layers[kHeldLayer], x, y);
}

bool PhoneButton::OnTouchEvent(TouchEvent& e) {
  if (e.component->id != GameView::ID_BUTTON || e.component->value != GameView::VALUE_PHONE_BUTTON) return true;
  if (e.type == TouchEvent::TYPE_CLICK) {
    AppData::GetInstance().PlaySe(Se::Click);
    FormManager::GetInstance().Push(New<SubFormConstructionSub>());
  }
  return false;
}

}  // namespace merrow
