/*
 * Fills the card's fields from a mascot's data row and answers its keys, as the mode demands. Init
 * checks the rows, loads the first page and, in Plus, starts the rise; after that UpdatePage
 * reloads the fields at each turn. In Plus the points are stored at once, and only the shown
 * numbers climb. Questions are pushed on top and answer through callbacks that hold weak
 * references; an answer that ends the screen sets isLeaving_, and Update does the closing.
 */
#include "screens/mascots/SubFormMascotInfoSub.h"

#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/util/SoundDefine.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "screens/mascots/QuitQuestion.h"
#include "screens/mascots/SubFormMascotConfirmationSub.h"
#include "ui/forms/OnDrawData.h"

namespace merrow {
namespace {

// Passed to DialogData::Get as the index of the text, so the order of these names matters.
enum TitleText { kPagedTitle, kPlainTitle };

// Init runs this over the whole list once, which is why later page turns may index Data::Mascot
// directly and demand the character's row.
bool LacksRows(int mascotId) {
  const MascotData* mascot = Data::Mascot.Find(mascotId);
  return !mascot || !mascot->GetCharaData();
}

}  // namespace

SubFormMascotInfoSub::SubFormMascotInfoSub(List<int> mascotIds, int index, Mode mode, bool isSecondBid)
    : mascotIds_(std::move(mascotIds)), mode_(mode), isSecondBid_(isSecondBid) {
  // A negative index, such as the -1 of a failed search, opens the first page. There is no upper
  // limit, so the caller must pass an index within the list.
  pageNum_ = std::max(0, index);
  maxPage_ = mascotIds_.Count();
}

SubFormMascotInfoSub::SubFormMascotInfoSub(int mascotId, const MascotParams& points)
    : SubFormMascotInfoSub(mascotId, Mode::Plus) {
  plusNums_ = points;
}

bool SubFormMascotInfoSub::Init() {
  // Emptiness needs its own test: Any finds nothing in an empty list, and PageMascot would then
  // index into it.
  if (mascotIds_.IsEmpty() || mascotIds_.Any(LacksRows)) {
    Close();
    return true;
  }
  // Must come before StartRise, which needs name_ for the remark and oldParams_ as it was before
  // the points are added.
  UpdateMascotInfo();
  if (mode_ == Mode::Plus) StartRise();
  defaultSoftId2_ = mode_ == Mode::Free ? SOFT::SYURYOU : mode_ == Mode::Contracted ? SOFT::MODORU : SOFT::NONE;
  return SubFormMascotInfo::Init();
}

// Hands out the table's own row, not a copy, so a write through it changes the mascot itself.
MascotData& SubFormMascotInfoSub::PageMascot() const { return Data::Mascot[mascotIds_[pageNum_]]; }

void SubFormMascotInfoSub::UpdateMascotInfo() {
  constexpr int kNoZoneFrame = 16;
  const MascotData& mascot = PageMascot();
  const MascotData& parent = Require(mascot.ParentData());
  const CharaData& chara = Require(mascot.GetCharaData());

  // Pages are counted from 0 but shown from 1, with a tab between the two arguments: page 0 of 3
  // passes "1\t3".
  title_ = maxPage_ > 1
               ? DialogData::Get(DialogData::TitleMascotInfo, kPagedTitle, Concat(pageNum_ + 1, "\t", maxPage_))
               : DialogData::Get(DialogData::TitleMascotInfo, kPlainTitle);
  name_ = mascot.Name;
  charaImgId_ = chara.imgId;
  explain_ = chara.explain.IsNull() ? String(u"") : chara.explain.Replace(u"<p>", parent.Name);
  popularity_ = mascot.Popularity;
  salary_ = mascot.salary;
  contractMoney_ = mascot.CalcContractMoney();
  stockNum_ = mascot.Stock;
  rivalNum_ = mascot.RivalNum;
  level_ = mascot.Level;
  gauge_ = mascot.GetLevelGauge();
  // Both arrays start equal, so a card shows no gain until StartRise and UpdateRise move params_
  // away from oldParams_.
  for (int i = 0; i < MascotData::PARAM_NUM; ++i) oldParams_[i] = params_[i] = parent.Params[i];

  isSubMascot_ = mascot.IsSub();
  parentName_ = parent.Name;
  parentImgId_ = Require(parent.GetCharaData()).imgId;
  parentButtonVisible_ = isSubMascot_ && mode_ == Mode::Free;

  const ZoneData* zone = mascot.GetZone();
  zoneName_ = zone ? zone->GetName() : String(u"");
  zoneFrame_ = zone ? zone->iconFrame : kNoZoneFrame;

  // Free is tested first, so a candidate gets the poster even if it is a sub mascot.
  GotoTimeLineFrame(mode_ == Mode::Free ? Free : isSubMascot_ ? SubMascot : Contracted);
}

void SubFormMascotInfoSub::UpdatePage() {
  // Reloading in Plus would copy the raised values into oldParams_ and wipe out the gain on
  // display.
  if (mode_ != Mode::Plus) {
    apdat_.PlaySe(SoundDefine::ChangePage);
    UpdateMascotInfo();
  }
  SubFormMascotInfo::UpdatePage();
}

void SubFormMascotInfoSub::StartRise() {
  constexpr int kAssistantImgId = 0, kRemarkSpan = 45;
  MascotData& parent = Require(PageMascot().ParentData());
  AddParamPoints(parent, plusNums_);
  List<FormUtil::Fluctuation::Change> changes;
  // The targets are read back from the row after AddParamPoints, not summed here, so the numbers
  // end on what was really stored.
  for (int i = 0; i < MascotData::PARAM_NUM; ++i) changes.Add({oldParams_[i], parent.Params[i]});
  fluctuation_.Start(std::move(changes), /*delay=*/0, SoundDefine::MascotParameterPlus);

  dialogVisible_ = true;
  parts_Dialogue_->Start(kAssistantImgId, DialogData::Get(DialogData::MascotParameterPlus, 0, name_), kRemarkSpan);
}

// The numbers wait for the remark to fade, and the way out for the numbers.
void SubFormMascotInfoSub::UpdateRise() {
  if (!parts_Dialogue_ || parts_Dialogue_->Alpha() == 0) fluctuation_.Update();
  for (int i = 0; i < fluctuation_.ValueLength(); ++i) params_[i] = fluctuation_.CurrentValues()[i];
  defaultSoftId2_ = fluctuation_.Count() == 0 ? SOFT::SYURYOU : SOFT::NONE;
}

void SubFormMascotInfoSub::OnDrawPlus(const OnDrawData& at, int param) {
  fluctuation_.DrawPlus(at.g, at.x, at.y, param);
}

bool SubFormMascotInfoSub::Update() {
  if (mode_ == Mode::Plus) UpdateRise();
  // The flag is cleared as it is read, so one answer closes the screen once.
  if (std::exchange(isLeaving_, false)) Close();
  SubFormMascotInfo::Update();
  return true;
}

void SubFormMascotInfoSub::Draw(Graphics& g) {
  // Set at each draw because a form pushed on top, such as the confirmation, takes the button away
  // until it is gone.
  buttonEnable_ = mode_ == Mode::Free && IsTopForm();
  SubFormMascotInfo::Draw(g);
}

// A card has one button at most, so left and right are free to turn the pages.
bool SubFormMascotInfoSub::SetKeyFocus(Key::ID key) {
  if (!Key::IsSideways(key)) return SubFormMascotInfo::SetKeyFocus(key);
  // While the counter runs the press is dropped. False is returned in either case, as the focus
  // has not moved.
  if (waitSelectCounter_ == 0) key == Key::ID::LEFT ? MinusPage() : PlusPage();
  return false;
}

bool SubFormMascotInfoSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == kNominateKey) {
    AskNomination();
  } else if (key == kNameKey) {
    AskName();
  } else if (key == kParentKey) {
    apdat_.PlaySe(SoundDefine::ClickAndOpen);
    // The parent's card opens in Contracted, where parentButtonVisible_ is false, so the cards
    // can't be stacked any further.
    Push(New<SubFormMascotInfoSub>(PageMascot().parentId, Mode::Contracted));
  } else if ((key == Key::ID::SOFT2 || key == Key::ID::BACK) && defaultSoftId2_ == SOFT::SYURYOU) {
    // Asks only while the key reads SYURYOU. In Plus that is after the numbers have come to rest;
    // before it, BACK does nothing here and goes on to the base class.
    AskQuit();
  }
  return SubFormMascotInfo::OnTouch(key);
}

void SubFormMascotInfoSub::AskNomination() {
  using Answer = SubFormMascotConfirmationSub::Result;
  apdat_.PlaySe(SoundDefine::ClickAndOpen);
  Push(New<SubFormMascotConfirmationSub>(PageMascot().id, [weak = WeakRef(this)](Answer answer) {
    const auto self = weak.Lock();
    if (!self || answer != Answer::Yes) return;
    self->result_ = self->PageMascot().id;
    self->isLeaving_ = true;
  }));
}

void SubFormMascotInfoSub::AskName() {
  FormUtil::ShowNameInputPanel(LT(u"マスコットの名前"), name_, Define::MAX_MASCOT_NAME_LENGTH,
                               [weak = WeakRef(this)](const String& name) {
                                 if (const auto self = weak.Lock()) self->name_ = self->PageMascot().Name = name;
                               });
}

void SubFormMascotInfoSub::AskQuit() {
  if (mode_ == Mode::Plus) {
    isLeaving_ = true;
    return;
  }
  const int question = isSecondBid_ ? DialogData::MascotNoSelectConfirm2 : DialogData::MascotNoSelectConfirm1;
  ShowQuitQuestion(question, [weak = WeakRef(this)] {
    if (const auto self = weak.Lock()) self->isLeaving_ = true;
  });
}

}  // namespace merrow
