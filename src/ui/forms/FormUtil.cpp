/*
 * Places windows clear of the status bar, runs the name prompt, finds menu rows and describes
 * placed facilities for lists. The placement functions return an offset from the vertically
 * centred position, not a coordinate. FitsBelowTopBar relies on the same frame and margin as
 * WindowOffsetYBelowTopBar, so the two have to change together. A RankingEntry looks its data up
 * once, in its constructor, and its methods then work from the stored pointers.
 */
#include "ui/forms/FormUtil.h"

#include "framework/app/Canvas.h"
#include "park/components/FacilityComponent.h"
#include "park/state/AppData.h"
#include "park/state/MainPanel.h"
#include "park/state/StatusBarBand.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/FormData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ParadeData.h"
#include "park/util/Define.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

// A square view counts as portrait.
bool FormUtil::IsPortrait() {
  GameView& view = GameView::GetInstance();
  return view.GetGameHeight() >= view.GetGameWidth();
}

// In landscape the offset shrinks as the window grows, and turns negative above a height of 266:
// 200 gives 15, 250 gives 8, and 280 gives -7, which moves the window up.
int FormUtil::WindowOffsetY(int windowHeight) {
  constexpr int kMaxOffset = 15, kHalfLandscapeHeight = 133;
  return IsPortrait() ? 0 : std::min(kMaxOffset, kHalfLandscapeHeight - windowHeight / 2);
}

namespace {

// A window's frame reaches this far beyond its height, and a frame within the margin of the bottom edge seems to meet
// it.
constexpr int kWindowFrame = 2, kBottomMargin = 4;

}  // namespace

int FormUtil::WindowOffsetYBelowTopBar(int windowHeight) {
  const int offset = WindowOffsetY(windowHeight);
  if (IsPortrait()) return offset;
  const int viewHeight = GameView::GetInstance().GetGameHeight();
  const int centredTop = (viewHeight - windowHeight) / 2;
  const int belowBar = std::max(offset, StatusBarBand::Bottom() - centredTop);
  // One that would then reach the bottom edge stands in the middle of the room under the bar, its frame clear of both;
  // where the room is too short for that, it keeps its frame clear of the bottom edge first, and of the bar with what is
  // left.
  if (centredTop + belowBar + windowHeight + kWindowFrame + kBottomMargin <= viewHeight) return belowBar;
  // With a view 266 high and a bar ending at 30, a window of 226 leaves a room of 10 and a spare
  // of min(5, 4) = 4: its top lands at 34 and 6 stay free below it.
  const int room = viewHeight - StatusBarBand::Bottom() - windowHeight;
  const int spare = std::min(room / 2, room - kWindowFrame - kBottomMargin);
  // A negative spare counts as 0, so the top then stays at the bar and the bottom edge gives way.
  // Subtracting centredTop turns the wanted top back into an offset.
  return StatusBarBand::Bottom() + std::max(0, spare) - centredTop;
}

// In landscape this holds exactly when the spare computed above would not be negative.
bool FormUtil::FitsBelowTopBar(int windowHeight) {
  const int room = GameView::GetInstance().GetGameHeight() - StatusBarBand::Bottom() - windowHeight;
  return IsPortrait() || room >= kWindowFrame + kBottomMargin;
}

bool FormUtil::ShouldExcludeKeyInput(const SubFormEx& form, Key::ID key) {
  return key == Key::ID::BACK && form.softId2_ == SOFT::MODORU;
}

// Other event types make no call, so the state stays as last reported.
void FormUtil::UpdateTouchState(const TouchEvent& e, Key::ID key, const std::function<void(bool)>& setState) {
  if (e.component->value != Key::TouchValue(key)) return;
  if (e.type == TouchEvent::TYPE_DOWN) setState(true);
  if (e.type == TouchEvent::TYPE_LOST || e.type == TouchEvent::TYPE_CANCEL) setState(false);
}

void FormUtil::ShowNameInputPanel(const String& title, const String& defaultName, int length,
                                  std::function<void(const String&)> setName) {
  AppData::GetInstance().PlaySe(Se::PanelLow);
  const String limit = MainPanel::IsSupportsLanguage() ? LT(u"(全角<0>文字)", En() ? length : length / 2)
                                                       : merrow::Replace(u"(Max <0> characters)", Concat(length / 2));
  const Ref<MainPanel> panel = New<MainPanel>(Concat(title, limit), defaultName, length);
  panel->Show(Canvas::GetInstance(), [setName = std::move(setName)](const String& entry) {
    // Null is kept away from Trim and then counts as blank: the cancel sound plays and setName is
    // not called.
    const String name = entry.IsNull() ? entry : entry.Trim();
    AppData::GetInstance().PlaySe(name.IsNullOrEmpty() ? Se::Cancel : Se::Stamp);
    if (!name.IsNullOrEmpty()) setName(name);
  });
}

MenuData* FormUtil::GetMenuData(const String& className) {
  const String wanted = className.ToLowerAscii();
  // A row named "Shop" matches the class "SubFormShopSub", in whatever ASCII case either is
  // written.
  const FormData* form = Data::Form.FindFirst(
      [&](const FormData& row) { return Concat(u"SubForm", row.name.Trim(), u"Sub").ToLowerAscii() == wanted; });
  // With no matching form the table's length serves as the id, which lies past the last row if ids
  // count from 0.
  const int formId = form ? form->id : Data::Form.Length();
  return Data::Menu.FindFirst([formId](const MenuData& menu) { return menu.formId == formId; });
}

int FormUtil::GetSoftId1(const RankingEntry& entry) {
  return entry.facilityEntity_ ? AppData::SOFT_ALL_RETURN : AppData::SOFT_NONE;
}

// A parade is looked up by its gate's chip, but chip_ and facility_ still describe the parade
// itself. serialNo_ stays -1 when no facility stands there.
FormUtil::RankingEntry::RankingEntry(const Location& location, int chipDataId)
    : RankingEntry(chipDataId, FacilityData::TryGetEntity(location, ChipOnMap(chipDataId))) {
  location_ = location;
  const auto* placed = facilityEntity_ ? facilityEntity_->GetComponent<FacilityComponent>() : nullptr;
  if (placed) serialNo_ = placed->SerialNumber();
}

FormUtil::RankingEntry::RankingEntry(int chipDataId, Ref<Entity> entity)
    : facility_(Data::Chip[chipDataId].GetFacilityData()),
      chip_(&Data::Chip[chipDataId]),
      facilityEntity_(std::move(entity)),
      location_(Location(0, 0)) {}

int FormUtil::RankingEntry::ChipOnMap(int chipDataId) {
  return Data::Chip[chipDataId].IsParade() ? Define::PARADE_COURSE_GATE_CHIP_DATA_ID : chipDataId;
}

// The zone test comes first, so a souvenir zone needs no facility row; Require is reached only for
// other chips.
bool FormUtil::RankingEntry::IsShop() const {
  return facilityEntity_ &&
         (chip_->type == ChipType::SouvenirZone || Require(facility_).Check(FacilityData::FLAG_GOODS));
}

String FormUtil::RankingEntry::GetName(bool withSerialNo) const {
  if (chip_->type == ChipType::ParadeCourseGate) return Require(ParadeData::GetChipData()).Name();
  const FacilityData& facility = Require(facility_);
  return withSerialNo ? Numbered(facility.Name(), facility.GetSerialName(facilityEntity_.Get())) : facility.Name();
}

}  // namespace merrow
