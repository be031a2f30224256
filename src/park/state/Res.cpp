/*
 * Copies the geometry of loaded sheets into one table, so that lookups by number need not touch
 * the packs. Init fills it and Dispose empties it; the queries fold a season's id to its base and
 * check each index before they read. Of these, CanHaveImage alone asks the loaded pack itself, so
 * it does not depend on Init.
 */
#include "park/state/Res.h"

#include <array>

#include "framework/data/JarInflater.h"
#include "framework/graphics/ResourceManager.h"

namespace merrow::R {
namespace {

struct SheetGeometry {
  int frames = 0;
  int layers = 0;
  List<Sprite> sprites;  // Frame by frame.
};

// By package and sheet. Walking visitors look it up in every step, so it is indexed and not hashed.
std::array<List<SheetGeometry>, Res::ALL_SIZE> geometry;

constexpr int Fold(int resId) {
  return Res::IsBuilding(resId) ? Res::BUILDING : Res::IsChip(resId) ? Res::CHIP : resId;
}

constexpr bool IsWithin(int index, int count) { return index >= 0 && index < count; }

const SheetGeometry* FindSheet(int resId, int sebId) {
  if (!IsWithin(resId, Res::ALL_SIZE)) return nullptr;
  const List<SheetGeometry>& sheets = geometry[Fold(resId)];
  return IsWithin(sebId, sheets.Count()) ? &sheets[sebId] : nullptr;
}

SheetGeometry Measure(const Seb& sheet) {
  SheetGeometry measured{sheet.GetMaxFrame(), sheet.GetLayersNum(), {}};
  measured.sprites.Reserve(measured.frames * measured.layers);
  for (int frame = 0; frame < measured.frames; ++frame) {
    for (int layer = 0; layer < measured.layers; ++layer)
      measured.sprites.Add(Sprite(sheet.GetSpriteLocal(frame, layer)));
  }
  return measured;
}

}  // namespace

// An absent layer still takes its kind as TexId; the rest keeps the zero defaults.
Sprite::Sprite(const velmo::Sprite& record) : TexId(record.Kind()) {
  if (!record) return;
  U = record.U();
  V = record.V();
  W = record.W();
  H = record.H();
  TransX = record.TransX();
  TransY = record.TransY();
  ReverseU = record.ReverseU() == 1;
  ReverseV = record.ReverseV() == 1;
}

Ref<JarInflater> Res::CreateJarInflater(int resId) { return New<JarInflater>(FOLDER_LIST[resId]); }

void Res::Init() {
  // Add appends below, so without this a second Init would put each sheet in twice.
  Dispose();
  for (int resId = 0; resId < ALL_SIZE; ++resId) {
    const Ref<ResourceManager>& pack = PackageAt(resId);
    if (!pack || !pack->seb || Fold(resId) != resId) continue;
    // A null sheet gets an empty entry, so that those after it keep their sebId as index.
    for (const Ref<Seb>& sheet : pack->seb) geometry[resId].Add(sheet ? Measure(*sheet) : SheetGeometry());
  }
}

void Res::Dispose() { geometry = {}; }

bool Res::CanHaveSheet(int resId, int sebId) {
  if (!IsWithin(resId, ALL_SIZE)) return false;
  const List<SheetGeometry>& sheets = geometry[Fold(resId)];
  // An empty list means that nothing was measured, so any sebId passes.
  return sheets.IsEmpty() || IsWithin(sebId, sheets.Count());
}

bool Res::CanHaveImage(int resId, int imgId) {
  if (!IsWithin(resId, ALL_SIZE) || imgId < 0) return false;
  const Ref<ResourceManager>& pack = PackageAt(resId);
  return !pack || !pack->img || pack->img.Length() == 0 || imgId < pack->img.Length();
}

int Res::GetMaxFrame(int resId, int sebId) {
  const SheetGeometry* sheet = FindSheet(resId, sebId);
  return sheet ? sheet->frames : 0;
}

const Sprite& Res::GetSprite(int resId, int sebId, int frame, int layer) {
  static constexpr Sprite kEmpty;
  const SheetGeometry* sheet = FindSheet(resId, sebId);
  if (!sheet || !IsWithin(frame, sheet->frames) || !IsWithin(layer, sheet->layers)) return kEmpty;
  // The layers of a frame lie together: with 3 layers, layer 1 of frame 2 is at 2 * 3 + 1 = 7.
  return sheet->sprites[frame * sheet->layers + layer];
}

}  // namespace merrow::R
