/*
 * Registers frames of the icon pack with TextLayout under text keys, once for each pack manager it
 * meets, so that repeated calls cost little.
 */
#include "ui/forms/FormEditorInitialize.h"

#include "R/Icon.h"
#include "framework/graphics/Pictograph.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/text/TextLayout.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

constexpr int kPointKinds = 4;
constexpr int kReturnReasons = 13;

void Add(const String& key, SebId sheet, int frame, int x, int y) {
  TextLayout::AddPictograph(key, Res::GetSeb(sheet), frame, /*wait=*/0, x, y, /*margin=*/0, /*scale=*/100,
                            /*enableColor=*/false);
}

}  // namespace

void FormEditorInitialize::InitPictograms() {
  // The boot form's loader may still be filling the pack.
  const Ref<FormBase> current = FormManager::GetInstance().GetCurrentForm();
  if (current && current->GetId() == AppData::FORMID_BOOT) return;

  // Held weakly, so that remembering the pack does not keep it alive. A different manager fails
  // the comparison below, and the keys are added again.
  static WeakRef<ResourceManager> takenFrom;
  const Ref<ResourceManager>& icons = Res::GetResManager(Pack::ICON);
  if (!icons || takenFrom == icons) return;
  AddPictograms();
  takenFrom = icons;
}

void FormEditorInitialize::AddPictograms() {
  Add(u"money", R::Icon::SEB_ICO32X32_OKANE, 0, 0, -10);
  Add(u"star", R::Icon::SEB_ICO32X32_STAR, 0, 7, -6);
  // These keys count from 1 but their frames from 0: point1 is frame 0, point4 frame 3. Below, rr0
  // to rr12 match their frames.
  for (int i = 0; i < kPointKinds; ++i) Add(Concat(u"point", i + 1), R::Icon::SEB_ICO16X16_POINT, i, 0, -2);
  for (int i = 0; i < kReturnReasons; ++i) Add(Concat(u"rr", i), R::Icon::SEB_ICO16X16_RETURN_REASON, i, 0, 0);
}

}  // namespace merrow
