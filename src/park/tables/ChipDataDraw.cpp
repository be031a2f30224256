/*
 * Draws a chip by running the hooks that ChooseDrawHooks picked, so a chip whose NewGame has not
 * run draws nothing. The hooks call back into DrawSimple for the body and DrawLight for the night
 * picture, and DrawLight itself goes through DrawSimple. DrawSimple settles which pack, sheet and
 * image to use, and DrawSeb places the result on the screen.
 */
#include "R/Building.h"
#include "framework/base/Log.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/tables/ChipData.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Brightness.h"
#include "park/world/MapChip.h"
#include "park/world/ScopedDrawing.h"

namespace merrow {

const ChipData::DrawingOption ChipData::DrawingOption::Default{};

int ChipData::SubFormLayerNo() const {
  if (sebId == kFrontedSheet) return ResourceManagerExtension::kAllLayers;
  // A building of one cell shows its face on the layer of the direction Right.
  return sebId == R::Building::SEB_OBJ_1_1 ? Direction::Right.Value() : 0;
}

// Goes by the row's own res, not by the pack in the options, so a chip in a season's pictures
// keeps the same night pack.
int ChipData::NightResId() const { return res == R::Res::CHIP ? R::Res::CHIP_NIGHT : R::Res::BUILDING_NIGHT; }

void ChipData::Draw(Graphics& g, const PointF& position, int frame, int layer, const DrawingOption& option) const {
  // The hooks then get -3, -2 and -1, so all three depths stay below zero.
  constexpr int kPictureDepth = -2;
  Draw(g, position, kPictureDepth, frame, layer, option);
}

void ChipData::Draw(Graphics& g, const PointF& position, int depth, int frame, int layer, const DrawingOption& option,
                    int imgId) const {
  // The debug switch replaces only the request for lights; it still has to be night.
  const bool isLit = (option.IsLighting || DebugAlwaysLightup) && AppData::GetInstance().IsNight();
  const auto call = [&](DrawCallback hook, int hookDepth) {
    if (hook) hook(*this, g, position, hookDepth, frame, layer, option, imgId);
  };

  {
    const ScopedTint tint(g, option.Grayscale, option.Brightness);
    // A hook counts its own offsets from the depth it is handed: for a chip at 40 these are 39, 40
    // and 41.
    call(OnPreDraw, depth - 1);
    call(OnDraw, depth);
    call(OnPostDraw, depth + 1);
  }
  // The tint's scope has ended by now, so the lights keep their full colours. A grey chip shows
  // none.
  if (isLit && !option.Grayscale) {
    const ScopedLightsInFront overBody(g);
    call(OnDrawLight, depth);
  }
}

void ChipData::DrawSimple(Graphics& g, const ChipData& chipData, const PointF& position, int depth, int frame,
                          int layer, const DrawingOption& option, int imgId) {
  // The sheet's pack is derived from the image's pack, so overriding ResId changes both.
  const int imagePack = option.ResId == -1 ? chipData.res : option.ResId;
  const int sheetPack = R::Res::GetSheetResourceId(imagePack);

  DrawSeb(g, *R::Res::Resources()[sheetPack], position, depth, option.SebId == -1 ? chipData.sebId : option.SebId,
          frame, imgId == kOwnImage ? chipData.imgId : imgId, layer, imagePack, option.SrcRect);
}

void ChipData::DrawSeb(Graphics& g, ResourceManager& resMan, const PointF& position, int depth, int sebId, int frame,
                       int imgId, int layer, int imgResId, const Rect& srcRect) {
  // H is the height above the ground and lifts the picture: with Y 100 and H 30 it is drawn at 70
  // plus Step.Y.
  const PointF point(position.X, position.Y + MapChip::Step.Y - position.H);
  ResourceManagerExtension::Render(resMan, g, point, static_cast<float>(depth), sebId, frame, imgId, layer, 100,
                                   ResourceManagerExtension::kTopLeft, imgResId, srcRect);
}

void ChipData::DrawLight(Graphics& g, const ChipData& chipData, const PointF& position, int depth, int frame, int layer,
                         const DrawingOption& option, int imgId) const {
  // Only the listed options carry over; the pack is replaced and the others return to their
  // defaults.
  const DrawingOption night{.StepsNum = option.StepsNum,
                            .IsLighting = option.IsLighting,
                            .IsPreview = option.IsPreview,
                            .ResId = NightResId(),
                            .CustomDraw = option.CustomDraw,
                            .SrcRect = option.SrcRect,
                            .SebId = option.SebId};
  // Only an Exception is caught here; anything else thrown still reaches the caller.
  try {
    DrawSimple(g, *this, position, depth, frame, layer, night, imgId);
  } catch (const Exception& error) {
    Log::Info(Concat(u"[ライト描画エラー] チップデータ ID: ", chipData.id, u", チップ名: ", chipData.Name(), u", ",
                     error.ToString()));
  }
}

}  // namespace merrow
