/*
 * Plays one step of a script on an object of a scene. SetScript takes the step and picks its
 * sheets, Update moves the object and tells whether the step is over, and Draw shows the object
 * and then its children. Each step needs an Update with counter 0, which records the start
 * position, the direction of a move and the balloon's text for the later frames. Positions are
 * kept relative to the canvas, whose offset is added only in drawing.
 */
#include "ui/widgets/ScriptObject.h"

#include <cmath>
#include <numbers>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "ui/widgets/MyBalloon.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/View.h"

namespace merrow::editor {
namespace {

using Across = editor::HorizontalAlignment;
using Down = editor::VerticalAlignment;
using MOVE_TYPE = ScriptTypeData::MOVE_TYPE;

// Moves along one axis without passing the end. True once it is there.
bool Approach(float& position, float step, float end, bool forwards) {
  // From 98, a step of 5 towards 100 gives 103, which is set back to 100. `forwards` must tell the
  // side the end lies on, as the wrong value would count as arrived and jump there.
  position += step;
  const bool arrived = forwards ? position >= end : position <= end;
  if (arrived) position = end;
  return arrived;
}

void PushClip(Graphics& g, const ScriptObject::Clip& clip) {
  const Rect& rect = clip.rect;
  // The room is what the rectangle leaves free on the screen. On a screen 240 wide, a rectangle
  // 100 wide with x = 10 starts at 10 from the left, at 140 - 10 = 130 for RIGHT and at 10 + 70 =
  // 80 for CENTER.
  const int roomX = View::Width() - rect.width, roomY = View::Height() - rect.height;
  float x = rect.x, y = rect.y;
  if (clip.horizontal == Across::RIGHT) x = roomX - x;
  if (clip.horizontal == Across::CENTER) x += roomX * 0.5f;
  if (clip.vertical == Down::BOTTOM) y = roomY - y;
  if (clip.vertical == Down::MIDDLE) y += roomY * 0.5f;
  g.PushClip(x, y, rect.width, rect.height);
}

void DrawBalloon(Graphics& g, const String& text, float x, float y) {
  MyBalloon balloon;
  balloon.SetText(text);
  balloon.Update();
  balloon.Draw(g, x, y, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM);
}

}  // namespace

void ScriptObject::Init(int uid, bool isUseMethodOnDraw, Ref<Image> image, int customId, std::optional<Clip> clip,
                        OnDrawChara onDrawChara) {
  Uid = uid;
  IsUseMethodOnDraw = isUseMethodOnDraw;
  image_ = std::move(image);
  CustomId = customId;
  clip_ = clip;
  onDrawChara_ = std::move(onDrawChara);
}

// Null means the step has no behaviour: Update then reports it over at once, and DrawAlone shows
// nothing.
const ScriptTypeData* ScriptObject::Type() const {
  if (script_.ScriptTypeId == TYPE_ID::NONE) return nullptr;
  return &ScriptData::GetInstance().ScriptTypeData[script_.ScriptTypeId];
}

void ScriptObject::SetScript(const Script& script) {
  script_ = script;
  if (const ScriptTypeData* type = Type()) {
    const auto& sheets = ScriptData::GetInstance().SebAnimData;
    // A behaviour without a front sheet leaves the sheet of the step before in place. One without
    // a back sheet uses the front's from behind too.
    if (type->SebAnimId != SEB_ID::NONE) {
      SebId = sheets[type->SebAnimId].SebId;
      Res = sheets[type->SebAnimId].Res;
    }
    SebIdU = type->SebAnimIdU != SEB_ID::NONE ? sheets[type->SebAnimIdU].SebId : SebId;
  }
  if (script.HorizontalAlignment != Across::NONE) HorizontalAlignment = script.HorizontalAlignment;
  if (script.VerticalAlignment != Down::NONE) VerticalAlignment = script.VerticalAlignment;
  IsRight = !script.IsFlipX;
}

// On a canvas 240 wide, a PosX of 30 gives 210 for RIGHT and 150 for CENTER. The alignment is the
// script's own, so NONE measures from the left or top even while the object keeps an earlier
// alignment.
PointF ScriptObject::GetEndPos(const Script& script, int canvasWidth, int canvasHeight) {
  PointF end(script.PosX, script.PosY);
  if (script.HorizontalAlignment == Across::RIGHT) end.X = canvasWidth - end.X;
  if (script.HorizontalAlignment == Across::CENTER) end.X += canvasWidth / 2;
  if (script.VerticalAlignment == Down::BOTTOM) end.Y = canvasHeight - end.Y;
  if (script.VerticalAlignment == Down::MIDDLE) end.Y += canvasHeight / 2;
  return end;
}

bool ScriptObject::Update(int counter, int canvasWidth, int canvasHeight) {
  const ScriptTypeData* type = Type();
  if (!type) return true;

  // Frame 0 cannot end a step that has a behaviour, so even a hidden one lasts until the next
  // frame.
  bool done = counter != 0;
  if (counter == 0) {
    FirstPosX = PosX;
    FirstPosY = PosY;
  }
  isVisible_ = type->IsVisible;
  if (!isVisible_) return done;

  // Each of these runs in every frame, whatever the others answer.
  if (type->IsMove) done &= UpdateMove(*type, counter, GetEndPos(script_, canvasWidth, canvasHeight));
  // The swing comes after the move because it sets the position outright: on an axis with a
  // radius, it replaces what the move has just given.
  done &= UpdateSwing(*type, counter);
  if (type->IsShowFukidashi) done &= UpdateFukidashi(*type, counter);
  return done && HasSheetPlayed(*type, counter);
}

bool ScriptObject::UpdateMove(const ScriptTypeData& type, int counter, const PointF& end) {
  // The direction is settled once, before the first movement, and MoveBySpeed needs it to
  // recognise passing the end. It also overrides the facing that SetScript took from the script.
  if (counter == 0) {
    IsRight = end.X >= PosX;
    isFront_ = PosY <= end.Y;
  }
  return type.MoveType == MOVE_TYPE::BySpeed ? MoveBySpeed(end, type.MoveSpeed) : MoveOverFrames(type, counter, end);
}

// The speed is split by the angle, so a slanted move is no faster than a straight one: from (0, 0)
// to (30, 40) at speed 5, each frame adds about 3 and 4.
bool ScriptObject::MoveBySpeed(const PointF& end, float speed) {
  // An axis that has arrived stays put: at the end the angle is meaningless and could lead away again.
  const float angle = std::atan2(end.Y - PosY, end.X - PosX);
  const bool arrivedX = PosX == end.X || Approach(PosX, std::cos(angle) * speed, end.X, IsRight);
  const bool arrivedY = PosY == end.Y || Approach(PosY, std::sin(angle) * speed, end.Y, isFront_);
  return arrivedX && arrivedY;
}

// Each position is worked out from the start, so no rounding error builds up. Going evenly from 10
// to 50 in 20 frames, frame 5 gives 10 + 40 * 5 / 20 = 20; a MaxFrame of 0 goes straight to the
// end without dividing.
bool ScriptObject::MoveOverFrames(const ScriptTypeData& type, int counter, const PointF& end) {
  const auto between = [&](float from, float to) {
    if (type.MoveType == MOVE_TYPE::OverFramesSmoothly) return MyMath::GetPosByCos(type.MaxFrame, counter, from, to);
    return counter < type.MaxFrame ? from + (to - from) * counter / type.MaxFrame : to;
  };
  PosX = between(FirstPosX, end.X);
  PosY = between(FirstPosY, end.Y);
  return counter >= type.MaxFrame;
}

// Both axes follow the same cosine, so the object swings along a line.
bool ScriptObject::UpdateSwing(const ScriptTypeData& type, int counter) {
  // With 1 swing of 20 frames, the object is busy in frames 0 to 19. A SpinFrameNum of 0 also
  // returns here, ahead of the division below.
  if (type.SpinNum <= 0 || counter >= type.SpinNum * type.SpinFrameNum) return true;
  // The cosine starts at 1, so a radius of 10 puts the object 10 past its start in frame 0 and 10
  // before it halfway through.
  const float swing = std::cos(2 * std::numbers::pi_v<float> / type.SpinFrameNum * counter);
  if (type.SpinRadiusX > 0) PosX = FirstPosX + swing * type.SpinRadiusX;
  if (type.SpinRadiusY > 0) PosY = FirstPosY + swing * type.SpinRadiusY;
  return false;
}

bool ScriptObject::UpdateFukidashi(const ScriptTypeData& type, int counter) {
  if (counter == 0) fukidashiText_ = script_.Text;
  // A length of 20 shows the text in frames 0 to 19; clearing it to null is what hides the
  // balloon.
  if (counter < type.FrameNumFukidashi) return false;
  fukidashiText_ = nullptr;
  return true;
}

bool ScriptObject::HasSheetPlayed(const ScriptTypeData& type, int counter) const {
  if (!HasSheet()) return true;
  const int frames = Res->seb[SebId]->GetMaxFrame();
  // For a sheet of 30 frames, waiting for 2 loops holds the step until counter 60, and without the
  // wait until 30.
  return type.IsWaitSebLoop ? DivideOrZero(counter, frames) >= type.MaxSebLoopNumForWait : counter >= frames;
}

void ScriptObject::Draw(Graphics& g, float canvasX, float canvasY, int counter, bool isEnableFukidashi) const {
  if (!isVisible_) return;
  DrawAlone(g, canvasX + PosX, canvasY + PosY, counter, isEnableFukidashi);

  // The clip is set after the object has drawn itself, so it cuts only the children. They are
  // placed from the canvas's origin, not from this object.
  if (clip_) PushClip(g, *clip_);
  const ScopeGuard popClip([&] {
    if (clip_) g.PopClip();
  });
  for (const Ref<ScriptObject>& child : ListChildren) child->Draw(g, canvasX, canvasY, counter, isEnableFukidashi);
}

void ScriptObject::DrawAlone(Graphics& g, float x, float y, int counter, bool isEnableFukidashi) const {
  const ScriptTypeData* type = Type();
  if (!type) return;

  // The callback comes before the image, and the image before the sheet. Only the callback is
  // given the back sheet; the plain drawing below uses the front one.
  if (IsUseMethodOnDraw) {
    if (const OnDrawChara draw = onDrawChara_) draw({g, CustomId, x, y, isFront_ ? SebId : SebIdU, IsRight, counter});
  } else if (image_) {
    const PointF corner = GetPosByAlingment(*image_, x, y);
    g.DrawImage(image_, corner.X, corner.Y);
  } else if (type->SebAnimId != SEB_ID::NONE && HasSheet()) {
    const ScopedValue facing(g.flipmode_, IsRight ? Graphics::FLIP_NONE : Graphics::FLIP_HORIZONTAL);
    Res->DrawSeb(g, x, y, SebId);
  }
  if (isEnableFukidashi && !fukidashiText_.IsNull()) {
    DrawBalloon(g, fukidashiText_, x + type->FukidashiPlusX, y + type->FukidashiPlusY);
  }
}

// Turns the aligned point into the image's top left corner: for RIGHT, an image 40 wide at x = 200
// is drawn from 160.
PointF ScriptObject::GetPosByAlingment(const Image& image, float x, float y) const {
  if (HorizontalAlignment == Across::RIGHT) x -= image.GetWidth();
  if (HorizontalAlignment == Across::CENTER) x -= image.GetWidth() / 2;
  if (VerticalAlignment == Down::BOTTOM) y -= image.GetHeight();
  if (VerticalAlignment == Down::MIDDLE) y -= image.GetHeight() / 2;
  return {x, y};
}

}  // namespace merrow::editor
