/*
 * Works out what the information page shows for the current entry and answers its buttons, slots
 * and keys. UpdateFacility starts afresh for an entry: it finds the type, makes the cells and
 * buttons and picks the frame, and UpdateInfo then fills in the figures that can change while the
 * page is open. Choosing a slot pushes the goods list, whose answer changes the shop and leads to
 * Apply, which runs the old figures to the new ones. During that run isRegularMode_ keeps closing
 * time and empty stock out of the popularity and the fee.
 */
#include "screens/shops/SubFormObjInfoSub.h"

#include "R/Num.h"
#include "framework/data/Config.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/CharacterComponent.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/StaffComponent.h"
#include "park/components/StaffSlotComponent.h"
#include "park/rules/Shopping.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/GoodsSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MascotData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ParadeData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ShopData.h"
#include "park/tables/StaffData.h"
#include "park/util/Define.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/util/SoundDefine.h"
#include "park/world/Camera.h"
#include "park/world/Entity.h"
#include "park/world/Toast.h"
#include "park/world/World.h"
#include "screens/attractions/Parts_BonusInfoSub.h"
#include "screens/attractions/Parts_LevelGaugeSub.h"
#include "screens/attractions/Parts_SpecialsSub.h"
#include "screens/mascots/MascotScreens.h"
#include "screens/research/ResearchScreens.h"
#include "screens/shops/SubFormGoodsListSub.h"
#include "screens/staff/StaffScreens.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {
namespace {

using Type = SubFormObjInfoSub::Type;

// The order of the tests decides between kinds that overlap: a shop whose chip has a fee is SHOP,
// and a mascot's building with a fee is FEE. Whatever fits no test is ENVIRONMENT.
Type TypeOf(const FormUtil::RankingEntry& entry) {
  const ChipData& chip = *entry.chip_;
  if (chip.type == ChipType::ParadeCourseGate || chip.IsParade()) return Type::PARADE;
  if (entry.IsShop()) return Type::SHOP;
  if (chip.HasFee()) return Type::FEE;
  if (entry.facility_->mascotId >= 0) return Type::MASCOT;
  return chip.type == ChipType::StaffHouse ? Type::STAFF : Type::ENVIRONMENT;
}

// A mascot id without a row puts an empty name into the text; a negative id leaves the text as it
// stands.
String Explain(const FacilityData& facility) {
  if (facility.mascotId < 0) return facility.explain;
  const MascotData* mascot = Data::Mascot.Find(facility.mascotId);
  return Replace(facility.explain, u"<m>", mascot ? mascot->Name : u"");
}

// The slots that a shop really has overrule its row.
int CountSlots(const FormUtil::RankingEntry& entry) {
  constexpr int kDefaultSlots = 5;
  ShopData* shop = entry.facility_->GetShopData();
  const auto* slots = entry.facilityEntity_ ? entry.facilityEntity_->GetComponent<GoodsSlotComponent>() : nullptr;
  // Without a building to count on, the shop's row gives the number, and without shop data it is
  // 5.
  if (!slots) return shop ? shop->GoodsSlotNum() : kDefaultSlots;
  // If the row says 5 and the building has 6, the row is set to 6, and 6 is returned.
  if (shop && shop->GoodsSlotNum() != slots->Length()) {
    shop->SetGoodsSlotNum(slots->Length());
    if (Config::DEBUG) Toast::Add(u"グッズ枠＋のエラーが起こりました");
  }
  return slots->Length();
}

}  // namespace

SubFormObjInfoSub::SubFormObjInfoSub(Entries entries, int index)
    : SubFormObjInfo(std::move(entries), index), orgPageNum_(index) {}

// A delegating constructor can initialize no members itself, so the mode is set in the body.
SubFormObjInfoSub::SubFormObjInfoSub(const Ref<FormUtil::RankingEntry>& entry) : SubFormObjInfoSub({entry}, 0) {
  mode_ = Mode::MenuSetting;
}

bool SubFormObjInfoSub::Init() {
  constexpr int kMenuSettingTitle = 5;
  // On an error the screen closes without running the base's Init, so no page is built for an
  // entry that cannot be shown.
  if (const String error = FindError(); !error.IsNull()) {
    apdat_.AddErrorLog(Concat(u"ObjInfo.", error));
    Close();
    return true;
  }
  pageNumberVisible_ = mode_ == Mode::Normal;
  title_ = DialogData::Get(DialogData::TitleObjInfo, mode_ == Mode::Normal ? 0 : kMenuSettingTitle);
  // The active tab is shared through FormUtil and could still be the detail tab, which would open
  // this page on the BONUS frame.
  if (mode_ == Mode::MenuSetting) FormUtil::SetActiveTabNo(kTopTab);
  IsCloseBySoftKeyModoru = false;
  isChangePageByKeyFocusOut_ = true;
  return SubFormObjInfo::Init();
}

// A null string means that the starting entry can be shown. The index is tested first, as the
// later tests read the entry itself.
String SubFormObjInfoSub::FindError() const {
  if (orgPageNum_ < 0 || orgPageNum_ >= entries_.Count() || !entries_[orgPageNum_])
    return Concat(u"WrongIndex(", orgPageNum_, u")");
  if (!CurrentEntry().facility_) return u"NoFacility";
  if (!CurrentEntry().chip_) return u"NoChip";
  return nullptr;
}

// --- What is shown

void SubFormObjInfoSub::UpdateFacility() {
  const FormUtil::RankingEntry& entry = CurrentEntry();
  const FacilityData& facility = Require(entry.facility_);
  currentChip_ = entry.chip_;
  type_ = TypeOf(entry);
  name_ = entry.GetName(/*withSerialNo=*/true);
  explain_ = Explain(facility);
  // These are the row's own figures. For a shop or a parade, UpdateInfo replaces them further
  // down.
  popularity_ = facility.Popularity;
  upkeep_ = currentChip_->CalcUpkeep();
  fee_ = currentChip_->CalcPrice();
  staffVisible_ = false;
  MakeCells();
  // For a parade this replaces currentChip_ and currentResearch_, so the thumbnail and the level
  // gauge are read after it.
  PrepareKind();
  thumbnailImgId_ = currentChip_->thumbnailImgId();

  InitScrollList();
  parts_LevelGauge_->Start(currentResearch_ ? currentResearch_->id : -1, /*flip=*/true);
  parts_BonusInfo_->Start(facility.id, entry.facilityEntity_.Get());
  // The drop effect holds an index into the cells that were just rebuilt, so it must not run on.
  // Apply starts its effects after this method for the same reason.
  fluctuation_.Stop();
  dropItem_.Stop();
  SetTimeLineFrame();
  UpdateInfo();
  // The focus is chosen from the buttons and the type set above, so this comes last.
  if (Config::IsConsole()) PlaceFocus();
}

// With 5 slots and some items held there are 6 cells, and the items cell has index 5, which equals
// slotNum_. OnSelectedScrollList tells it from the slots by that. Pictures, levels and marks of
// the slots are left to UpdateShop.
void SubFormObjInfoSub::MakeCells() {
  slotNum_ = CountSlots(CurrentEntry());
  itemNum_ = Shopping::HeldItems().Count();
  cells_.Clear();
  for (int slot = 0; slot < slotNum_; ++slot) {
    cells_.Add({.goodsId = GoodsSystem::TryGetGoodsDataId(CurrentEntry().facilityEntity_.Get(), slot).value_or(-1)});
  }
  if (itemNum_ > 0) cells_.Add({.background = GoodsCell::kItems});
}

void SubFormObjInfoSub::PrepareKind() {
  const auto offer = [this](ButtonText text) {
    buttons_[0] = {DialogData::Get(DialogData::ButtonObjInfo, text), true};
  };
  // Both buttons are cleared first, or a kind that offers nothing would keep those of the page
  // before. The second one is filled in by UpdateParade.
  buttons_ = {};
  feeName_ = Define::OBJINFO_PRICE_NAMES[type_ == Type::SHOP ? 0 : 1];
  if (type_ == Type::MASCOT) offer(kMascot);
  if (type_ == Type::STAFF) offer(kStaff);
  if (type_ == Type::PARADE) {
    offer(kSetParade);
    // From here on the page shows the parade's own chip instead of the entry's.
    currentChip_ = &Require(ParadeData::GetChipData());
    currentResearch_ = currentChip_->GetResearchData();
    name_ = currentChip_->Name();
  }
}

// The detail tab outranks the type, and MASCOT and STAFF share ENVIRONMENT. Up to 5 cells fill one
// row of the shelves and leave room for the shop's explanation; a sixth needs the second row and
// hides it.
void SubFormObjInfoSub::SetTimeLineFrame() {
  const TimeLineEventId state = FormUtil::ActiveTabNo() == kDetailTab ? BONUS
                                : type_ == Type::FEE                  ? FEE
                                : type_ == Type::SHOP                 ? SHOP
                                : type_ == Type::PARADE               ? PARADE
                                                                      : ENVIRONMENT;
  GotoTimeLineFrame(state);
  // It takes the place of the second row of slots.
  shopExplainVisible_ = state == SHOP && cells_.Count() <= kGoodsColumns;
}

// Runs for a new entry, after a change of goods, and when OpenOver has marked the page as dirty.
// The sold-out flag is cleared here, and Update works it out again.
void SubFormObjInfoSub::UpdateInfo() {
  isDirty_ = false;
  goodsOutOfStock_ = false;
  stockNum_ = CurrentEntry().facility_->GetObjStock();
  // A negative stock means that there is no count to show. A parade shows its count in the strip
  // of the portrait instead of the corner.
  stockVisible_ = type_ != Type::PARADE && stockNum_ >= 0;
  if (type_ == Type::PARADE) UpdateParade();
  if (type_ == Type::SHOP) UpdateShop();
  if (type_ == Type::STAFF && CurrentEntry().facilityEntity_) UpdateStaffHouse();
}

void SubFormObjInfoSub::UpdateParade() {
  const ChipData& chip = *currentChip_;
  level_ = chip.Level();
  popularity_ = chip.Popularity();
  upkeep_ = chip.CalcUpkeep();
  fee_ = chip.CalcPrice();
  stockNum_ = chip.Stock();
  courseLength_ = ParadeData::GetCourseLength();
  capacity_ = ParadeData::GetCapacity(courseLength_);
  parts_Specials_->Show(currentResearch_);

  // The button stays hidden unless the parade's facility exists and can be researched. A locked
  // menu outranks finished research, and both show the button without letting it be pressed; just
  // kResearch enables it.
  buttons_[1] = {};
  const FacilityData* facility = currentResearch_ ? currentResearch_->GetFacilityData() : nullptr;
  if (!facility || !facility->IsExist() || !facility->CanResearch()) return;
  const ButtonText text = Data::Menu[MenuData::ID_RESEARCH].isLocked() ? kResearchLocked
                          : facility->IsResearchCompleted()            ? kResearchCompleted
                                                                       : kResearch;
  buttons_[1] = {DialogData::Get(DialogData::ButtonObjInfo, text), true, text == kResearch};
}

void SubFormObjInfoSub::UpdateShop() {
  UpdateShopPopularityAndFee();
  upkeep_ = GoodsSystem::CalcUpkeep(CurrentEntity());
  goodsStockNum_ = GoodsSystem::GetStock(CurrentEntity());
  // This is the highest stock, not a difference; Apply compares its values before and after a
  // change.
  goodsStockAdd_ = GoodsSystem::GetMaxStock(CurrentEntity());

  const ShopData* shop = CurrentEntry().facility_->GetShopData();
  // The loop stops at slotNum_, so the items cell keeps what MakeCells gave it. An empty slot
  // finds no goods and gets level 1 and no image.
  for (int slot = 0; slot < slotNum_; ++slot) {
    GoodsCell& cell = cells_[slot];
    const GoodsData* goods = Data::Goods.Find(cell.goodsId);
    cell.background = cell.HasGoods() ? GoodsCell::kFilled : GoodsCell::kEmpty;
    cell.markVisible = cell.HasGoods();
    cell.level = goods ? goods->Level() : 1;
    cell.imgId = goods ? goods->iconImgId : -1;
    cell.affinity = shop ? shop->GetAffinity(goods) : ShopData::kAffinitySuitable;
  }
}

// In regular mode a sold-out or closed shop is reckoned as if it were open and stocked, so the
// figures before and after a change can be compared. The mode has to be set before this is called.
void SubFormObjInfoSub::UpdateShopPopularityAndFee() {
  const PopularityFlags flags = isRegularMode_ ? PopularityFlags::IgnoreClosingTime | PopularityFlags::IgnoreOutOfStock
                                               : PopularityFlags::Default;
  popularity_ = GoodsSystem::CalcPopularity(CurrentEntity(), flags);
  fee_ = GoodsSystem::CalcCustomerUnitPrice(CurrentEntity(), flags);
}

void SubFormObjInfoSub::UpdateStaffHouse() {
  constexpr int kVacant = 0, kLivedIn = 1, kNoPointFrame = 4;
  const auto* slot = CurrentEntity().GetComponent<StaffSlotComponent>();
  const Entity* staff = slot ? slot->Staff().Get() : nullptr;
  const String& explain = CurrentEntry().facility_->explain;
  staffVisible_ = staff != nullptr;
  if (!staff) {
    // The text is built from the facility's row and not from explain_, so repeated updates do not
    // add the sentence twice.
    explain_ = Concat(explain, DialogData::Get(DialogData::ObjInfoExplain, kVacant));
    return;
  }
  const CharaData& chara = staff->Require<CharacterComponent>().GetCharaData();
  const int pointGroupId = staff->Require<StaffComponent>().GetStaffData().pointGroupId;
  explain_ = Concat(explain, DialogData::Get(DialogData::ObjInfoExplain, kLivedIn, chara.Name()));
  staffImgId_ = chara.imgId;
  // Groups count from 1 and frames from 0, so group 3 takes frame 2; a group of 0 or less takes
  // frame 4.
  pointFrame_ = pointGroupId > 0 ? pointGroupId - 1 : kNoPointFrame;
}

void SubFormObjInfoSub::OnDrawFacility(Graphics& g, int x, int y) {
  const ChipData& chip = Require(currentChip_);
  g.SetRenderMode(Graphics::OP_ADD, kOpaque);
  // Sets the render mode back on leaving, so that it does not carry over to whatever is drawn
  // next.
  ScopeGuard restore([&] { g.SetRenderMode(); });
  ResourceManagerExtension::DrawSebImg(*AppData::resBuilding_(), g, x, y, chip.sebId, /*frame=*/0, chip.imgId,
                                       chip.SubFormLayerNo());
}

void SubFormObjInfoSub::OnDrawPlus(Graphics& g, int x, int y, Plus figure) {
  // A change of upkeep is plain white, since a rise is no good news.
  fluctuation_.DrawPlus(g, x, y, figure, figure == kUpkeep ? R::Num::IMG_NUM_10X10_W.index : -1,
                        /*isMoney=*/figure == kFee || figure == kUpkeep);
}

// --- Each frame

bool SubFormObjInfoSub::Update() {
  // No entry has been loaded, as after an Init that closed on an error, and the code below needs
  // one.
  if (!currentChip_) return true;
  const int focus = keyFocus_->GetFocusUId();
  // The page may have turned to a frame without the shelves or the specials, and the focus must
  // not stay on a hidden part.
  if ((focus == GOODS_LIST && !IsOnTimeLineFrame(SHOP)) ||
      (focus == Parts_SpecialsSub::kFocusUid && !IsOnTimeLineFrame(PARADE)))
    keyFocus_->ResetFocus();
  if (isDirty_) UpdateInfo();
  UpdateDropEffect();
  UpdateFluctuation();
  // Held back in regular mode, so the sold-out marks return only after the figures have finished
  // running.
  goodsOutOfStock_ = type_ == Type::SHOP && !isRegularMode_ && goodsStockNum_ == 0;
  if (World::Current().GetCamera().IsMoving()) {
    Close();
    return true;
  }
  SubFormObjInfo::Update();
  // This follows the base's Update, so it works with the focus as that call leaves it.
  LetFocusTurnPages();
  return true;
}

void SubFormObjInfoSub::UpdateDropEffect() {
  constexpr int kEffectFrames = 3, kMarkPhase = 12;
  dropItem_.Update();
  if (dropItem_.Count() <= 0) return;
  GoodsCell& cell = cells_[dropItem_.Index()];
  cell.effectFrame = dropItem_.Frame();
  // Frames 0 to 2 are drawn, and from 3 on the effect is hidden. A filled cell looks empty for as
  // long as the effect shows, then gets its background back, and its mark appears once the phase
  // is past 12.
  cell.effectVisible = cell.effectFrame < kEffectFrames;
  if (!cell.HasGoods()) return;
  cell.markVisible = dropItem_.Phase() > kMarkPhase;
  cell.background = cell.effectVisible ? GoodsCell::kEmpty : GoodsCell::kFilled;
}

void SubFormObjInfoSub::UpdateFluctuation() {
  if (fluctuation_.Count() <= 0) return;
  fluctuation_.Update();
  // The values stand in the order of Plus, and a count above kMaxStock, which is 3, ensures that
  // all four are there.
  if (const List<int>& values = fluctuation_.CurrentValues(); values.Count() > kMaxStock) {
    popularity_ = values[kPopularity];
    fee_ = values[kFee];
    upkeep_ = values[kUpkeep];
    goodsStockAdd_ = values[kMaxStock];
  }
  // Reached just in the call in which the run ends, since later calls return at the top. The
  // popularity and the fee then go back to the shop's actual state.
  if (fluctuation_.Count() == 0) SetRegularMode(false);
}

// --- Goods and items

bool SubFormObjInfoSub::OnSelectedScrollList(int id) {
  // The key cursor also reaches the blank cells that fill up a row.
  if (id >= cells_.Count()) return false;
  // The goods list answers with a goods id alone, so the slot is remembered here for
  // OnSelectedGoods.
  slotNo_ = id;
  // The first slot cannot be changed: it gets a message instead of the list.
  if (id == 0) {
    Toast::Clear();
    Toast::Add(DialogData::Get(DialogData::GoodsListExplain, SubFormGoodsListSub::kCannotRemove));
    return false;
  }

  // Wraps either handler for the goods list. The weak reference drops the answer if this page is
  // gone by then.
  const auto answerTo = [weak = WeakRef(this)](void (SubFormObjInfoSub::*handler)(int)) {
    return [weak, handler](int goodsId) {
      if (const auto self = weak.Lock()) std::invoke(handler, *self, goodsId);
    };
  };
  const FormUtil::RankingEntry& entry = CurrentEntry();
  apdat_.PlaySe(SoundDefine::ClickAndOpen);
  // With 5 slots, ids 1 to 4 open the goods for a slot and id 5 opens the items.
  if (id >= slotNum_) {
    Push(New<SubFormGoodsListSub>(SubFormGoodsListSub::Mode::Item, entry.facility_->id,
                                  answerTo(&SubFormObjInfoSub::OnUsedItem)));
  } else {
    Push(New<SubFormGoodsListSub>(entry.facility_->id, /*removable=*/true, entry.facilityEntity_, cells_[id].goodsId,
                                  answerTo(&SubFormObjInfoSub::OnSelectedGoods)));
  }
  return false;
}

void SubFormObjInfoSub::OnSelectedGoods(int goodsId) {
  apdat_.SetSaveFlag(GameFlag::GoodsSettingDone, true);
  // This comes before the change, since Apply takes popularity_ and fee_ as the old figures and
  // both sides must be reckoned in the same mode.
  SetRegularMode(true);
  GoodsCell& cell = cells_[slotNo_];
  // Emptying a slot needs at least two cells with goods, so that one is left.
  const int before = cell.goodsId;
  // A shop keeps its last goods.
  const bool allowed =
      goodsId >= 0 || (cell.HasGoods() && std::ranges::count_if(cells_.Span(), &GoodsCell::HasGoods) >= 2);
  // The cell follows just a change that GoodsSystem accepts. Comparing it with the former id
  // therefore covers a refusal as well as the same goods chosen again.
  if (allowed && GoodsSystem::SetGoodsDataId(CurrentEntity(), slotNo_, goodsId)) cell.goodsId = goodsId;
  if (cell.goodsId != before) {
    Apply(/*useItem=*/false);
  } else {
    SetRegularMode(false);
  }
}

void SubFormObjInfoSub::OnUsedItem(int goodsId) {
  SetRegularMode(true);
  GoodsData* item = Data::Goods.Find(goodsId);
  ShopData* shop = CurrentEntry().facility_->GetShopData();
  // UseItem is reached only when both rows are found, and its false counts as no change.
  if (item && shop && Shopping::UseItem(*shop, *item)) {
    Apply(/*useItem=*/true);
  } else {
    SetRegularMode(false);
  }
}

void SubFormObjInfoSub::SetRegularMode(bool regular) {
  isRegularMode_ = regular;
  UpdateShopPopularityAndFee();
}

void SubFormObjInfoSub::Apply(bool useItem) {
  using Option = FormUtil::Fluctuation::OptionFlags;
  FormUtil::NeedsUpdateList = true;
  // Copies of the old figures, taken before the updates below overwrite the fields.
  const int popularity = popularity_, fee = fee_, upkeep = upkeep_, maxStock = goodsStockAdd_, slotNum = slotNum_;
  if (useItem) {
    // An item can change the number of slots or be the last one held, so the cells are made anew.
    // New goods leave the cells in place, and their figures are enough.
    UpdateFacility();
  } else {
    UpdateInfo();
    if (cells_[slotNo_].HasGoods()) dropItem_.Start(slotNo_);
  }
  // If the slots went from 5 to 6, the effect falls on index 5, the new slot.
  if (slotNum_ != slotNum) dropItem_.Start(slotNum_ - 1);
  // The pairs go from old to new in the order of Plus, by which UpdateFluctuation and OnDrawPlus
  // pick them.
  fluctuation_.Start({{popularity, popularity_}, {fee, fee_}, {upkeep, upkeep_}, {maxStock, goodsStockAdd_}},
                     /*delay=*/0, SoundDefine::Fluctuation, useItem ? Option::Yellow : Option::None);
}

// --- Pages and keys

void SubFormObjInfoSub::UpdatePage() {
  // The cursor comes in at the side of the slots opposite the one that it left by.
  if (oldPage_ >= 0 && oldPage_ != pageNum_ && keyFocus_->GetFocusUId() == GOODS_LIST) {
    // Coming to page 0 from page 2 or later counts as wrapping forward, while from page 1 it is a
    // step back. From 4 to 0 the cursor enters at column 0, from 3 to 2 at column 4.
    const bool isForward = pageNum_ > oldPage_ || (pageNum_ == 0 && oldPage_ >= 2);
    ListAt(GOODS_LIST).selectedId_ = isForward ? 0 : kGoodsColumns - 1;
  }
  // Turning the page can cut a run short, and then its end would not clear the mode.
  isRegularMode_ = false;
  oldPage_ = pageNum_;
  SubFormObjInfo::UpdatePage();
}

bool SubFormObjInfoSub::OnTouch(Key::ID key) {
  // A value means that the back key has been dealt with, and it is the answer to return. The two
  // keys below go on to the base even after they have opened a screen.
  if (const std::optional<bool> taken = TakeBackKey(key)) return *taken;
  if (key == kSettingKey) OpenSetting();
  if (key == kResearchKey && type_ == Type::PARADE)
    OpenOver(ResearchScreen::ResearchList(Array<int>{currentChip_->facilityId}, 0));
  return SubFormObjInfo::OnTouch(key);
}

// type_ has one value, so at most one screen opens, and kinds without a setting open none.
void SubFormObjInfoSub::OpenSetting() {
  const FormUtil::RankingEntry& entry = CurrentEntry();
  const int mascotId = entry.facility_->mascotId;
  if (type_ == Type::MASCOT) OpenOver(MascotScreen::ContractedMascotInfo(List<int>{mascotId}, 0));
  if (type_ == Type::STAFF) OpenOver(StaffScreen::StaffList(entry.serialNo_));
  if (type_ == Type::PARADE) OpenOver(ScreenRegistry::Make(u"ParadeSetting"));
}

void SubFormObjInfoSub::OpenOver(const Ref<MyFormBase>& screen) {
  apdat_.PlaySe(SoundDefine::ClickAndOpen);
  Push(screen);
  // The screen on top may change what this page shows, so the next Update reads the figures again.
  isDirty_ = true;
}

// --- The key focus

InformationScreen::Focus SubFormObjInfoSub::CurrentFocus() const {
  switch (keyFocus_->GetFocusUId()) {
    case BUTTON0:
      return Focus::Button0;
    case BUTTON1:
      return Focus::Button1;
    // The shelves and the specials never share a frame, so both can stand for the panel.
    case GOODS_LIST:
    case Parts_SpecialsSub::kFocusUid:
      return Focus::Panel;
    default:
      return Focus::None;
  }
}

void SubFormObjInfoSub::PlaceFocus() {
  constexpr int kNone = KeyFocusRect::kNone;
  const int first = buttons_[0].visible ? BUTTON0 : kNone;
  const int second = buttons_[1].visible ? BUTTON1 : kNone;
  const int panel = type_ == Type::SHOP ? GOODS_LIST : type_ == Type::PARADE ? Parts_SpecialsSub::kFocusUid : kNone;
  const auto focusFirstShown = [this](const List<int>& uids) {
    // Parts that are not shown are listed as kNone, so this finds the first one in the list that
    // can take the focus.
    const int index = uids.FindIndex([](int uid) { return uid != kNone; });
    if (index >= 0) keyFocus_->ResetFocus(uids[index]);
    return index >= 0;
  };

  const List<int> shown{first, second, panel};
  const bool isOnHidden = CurrentFocus() != Focus::None && !shown.Contains(keyFocus_->GetFocusUId());
  // The exchange stands first in the test, so the starting flag is used up whether or not the
  // focus was on a hidden part. With nothing to focus, the focus is cleared.
  if ((std::exchange(FormUtil::IsStartingInfo, false) || isOnHidden) && !focusFirstShown(shown))
    keyFocus_->ResetFocus();

  // A request is used once and overrides the choice above. A button that is not shown falls back
  // on the other one; the panel has no fallback.
  const Focus request = std::exchange(requestInitialFocus_, Focus::None);
  if (request == Focus::Button0) focusFirstShown({first, second});
  if (request == Focus::Button1) focusFirstShown({second, first});
  if (request == Focus::Panel) focusFirstShown({panel});
}

// Moving towards a button that is not there turns the page instead.
void SubFormObjInfoSub::LetFocusTurnPages() {
  // The rules belong to the part in focus, hence the check of which button that is. The first
  // button just has to be visible to be reached, while the second must also be enabled, so moving
  // right towards a disabled research button turns the page.
  if (CurrentFocus() == Focus::Button1) keyFocus_->rectFocus_->rules.IsForceNextPageOnTouchLeft = !buttons_[0].visible;
  if (CurrentFocus() == Focus::Button0)
    keyFocus_->rectFocus_->rules.IsForcedNextPageOnTouchRight = !buttons_[1].IsUsable();
}

}  // namespace merrow
