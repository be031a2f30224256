/*
 * Draws a resting vehicle in additive mode, either from its standing sheet or by stacking the
 * sprites of its ordinary sheet.
 */
#include "screens/attractions/VehiclePicture.h"

#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/state/AppData.h"
#include "park/tables/VehicleData.h"
#include "ui/widgets/Colors.h"
#include "ui/widgets/SebImage.h"

namespace merrow {

void DrawVehicle(Graphics& g, int basex, int basey, const VehicleData& vehicle, int flip) {
  g.SetRenderMode(Graphics::OP_ADD, kOpaque);
  // Puts the render mode back on both ways out, including the early return.
  ScopeGuard restore([&] { g.SetRenderMode(); });

  // A negative id means that there is no standing sheet, and the layers below ignore `flip`.
  if (vehicle.waitingSebId >= 0) {
    SebImage::Draw(*AppData::GetResourceManager(vehicle.waitingSebRes), g, basex, basey, vehicle.waitingSebId, 0,
                   {.imgId = vehicle.imgId, .flipMode = flip});
    return;
  }

  const Pack sheetPack{vehicle.sebRes};
  const List<Sprite> layers = Res::GetSeb({sheetPack, vehicle.sebId})->GetSprites(0);
  for (int i = 0; i < layers.Count(); ++i) {
    const Sprite& layer = layers[i];
    if (!layer || layer.TexId() < 0) continue;
    // The bottom layer takes the vehicle's own picture, cut by the sheet's coordinates.
    const ImgId picture = i == 0 ? ImgId{Pack{vehicle.imgRes}, vehicle.imgId} : ImgId{sheetPack, layer.TexId()};
    g.DrawImage(Res::GetImage(picture), basex + layer.X(), basey + layer.Y(), layer.U(), layer.V(), layer.W(),
                layer.H());
  }
}

}  // namespace merrow
