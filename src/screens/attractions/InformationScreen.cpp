/*
 * Runs the paging, the tab switching, the left soft key and the change of screen that the
 * information screens share. Init fills the screen through UpdateFacility. After that Update keeps
 * the soft key in step with the current entry, and UpdatePage either refills this screen or, when
 * the entry belongs to another form type, opens that form at the same index. The active tab is
 * kept in FormUtil and not here, so it outlasts the screen.
 */
#include "screens/attractions/InformationScreen.h"

#include "R/Window.h"
#include "framework/app/Canvas.h"
#include "park/state/AppData.h"
#include "park/tables/FacilityData.h"
#include "park/util/SoundDefine.h"
#include "park/world/Camera.h"
#include "park/world/Entity.h"
#include "park/world/World.h"
#include "ui/layout/Elements.h"

namespace merrow {

InformationScreen::InformationScreen(InformationForms::Type type, Entries entries, int index)
    : entries_(std::move(entries)),
      infoType_(type),
      prevKeypadState_(canvas_.GetKeypadState() & (Canvas::KEY_LEFT | Canvas::KEY_RIGHT)) {
  pageNum_ = index;
  maxPage_ = entries_.Count();
}

int InformationScreen::WindowOffsetY() {
  constexpr int kTabsHeight = 22;
  // The tabs count as part of the height, so the window is placed as if it were 22 pixels taller.
  return FormUtil::WindowOffsetY(layout::kScreenWindowHeight + kTabsHeight);
}

int InformationScreen::TabImage(int tab) {
  return tab == FormUtil::ActiveTabNo() ? R::Window::IMG_NINE_SLICE_14B : R::Window::IMG_NINE_SLICE_14C;
}

bool InformationScreen::Init() {
  UpdateFacility();
  UpdateSoftKey();
  return LayoutForm::Init();
}

bool InformationScreen::Update() {
  UpdateSoftKey();
  // The held direction is sent once: the exchange zeroes the member, so later updates send
  // nothing.
  if (prevKeypadState_ != 0) canvas_.KeyDown(std::exchange(prevKeypadState_, 0), /*pulse=*/true);
  LayoutForm::Update();
  return true;
}

// A layout made on its own has no entries, and keeps the soft key that it was made with.
void InformationScreen::UpdateSoftKey() {
  if (entries_.Count() > 0) defaultSoftId1_ = SOFT{FormUtil::GetSoftId1(CurrentEntry())};
}

void InformationScreen::UpdatePage() {
  apdat_.PlaySe(SoundDefine::ChangePage);
  if (InformationForms::GetInfoFormType(CurrentEntry()) != infoType_) return HandOver();
  UpdateFacility();
  LayoutForm::UpdatePage();
}

void InformationScreen::HandOver() {
  Close();
  // The entries, the page number and the focus are read after Close, so they must still describe
  // the page being left.
  const Ref<MyFormBase> opened = InformationForms::ShowInformationForm(entries_, pageNum_);
  if (const Ref<InformationScreen> next = As<InformationScreen>(opened)) next->requestInitialFocus_ = CurrentFocus();
}

bool InformationScreen::OnTouch(Key::ID key) {
  if (key == kTopTabKey) SelectTab(kTopTab);
  if (key == kDetailTabKey) SelectTab(kDetailTab);
  if (key == Key::ID::SOFT1 && softId1_ == SOFT::BUILDING) GoToFacility();
  return LayoutForm::OnTouch(key);
}

std::optional<bool> InformationScreen::TakeBackKey(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == Key::ID::SOFT2 && softId2_ == SOFT::MODORU) {
    apdat_.PlaySe(SoundDefine::CloseSubForm);
    return true;
  }
  return std::nullopt;
}

void InformationScreen::SelectTab(int tab) {
  // A touch on the tab that is already active changes nothing and makes no sound.
  if (tab == FormUtil::ActiveTabNo()) return;
  apdat_.PlaySe(SoundDefine::ChangeTab);
  // Set before SetTimeLineFrame, which picks its state by the active tab.
  FormUtil::SetActiveTabNo(tab);
  SetTimeLineFrame();
}

void InformationScreen::GoToFacility() {
  const FormUtil::RankingEntry& entry = CurrentEntry();
  apdat_.PlaySe(SoundDefine::CloseSubForm);
  const int facilityId = Require(entry.facility_).id;
  // The entry needs its entity here as well as its facility, since the entity is dereferenced.
  const PointF place = FacilityData::GetCameraPositionIsometric(facilityId, *entry.facilityEntity_);
  World::Current().GetCamera().StartMoveToShow(place, FacilityData::GetCameraExtentIsometric(facilityId), kCameraFrames,
                                               /*keepGameFormState=*/false);
  Close();
}

}  // namespace merrow
