/*
 * Looks up screen texts in the dialog table and lets a developer preview them one by one. Get
 * finds a row by id, picks one of its texts by index and fills in the arguments. ExecuteTest takes
 * a position in testDatas_ instead, turns it into an id and hands that to the park host with a
 * hint from WhereToSee.
 */
#include "park/tables/DialogData.h"

#include "framework/data/StringUtil.h"
#include "park/state/ParkHost.h"
#include "park/tables/Data.h"
#include "park/util/Extensions.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

namespace {

// The width to which TestEntry brings the names in the list, counted in characters.
constexpr int kTestNameLength = 13;

// Pads first, so that Substring has enough characters to cut from a short name. "GetPower" gets
// five spaces, and "BuildingObjExplain" becomes "BuildingObjEx".
DialogData::TestData TestEntry(int id, const String& name) {
  return {id, name.PadRight(kTestNameLength).Substring(0, kTestNameLength)};
}

// For texts that appear only in some state of the park: where to look. Null for the others.
String WhereToSee(int id) {
  // The hints tell the tester, in order: go back to the game screen, place a cast base, remove the
  // parade, open the details with the left soft key, or choose the details at the top of an unused
  // facility's screen.
  switch (id) {
    case DialogData::PopupNewWish:
    case DialogData::PopupSNSReview:
    case DialogData::PopupSNSReviewNotice:
      return u"ゲーム画面に戻ると表示されます";
    case DialogData::StaffHouseList:
    case DialogData::StaffHouseVacant:
      return u"キャスト拠点を設置すると確認できます";
    case DialogData::ParadeNoCheckConfirm:
      return u"パレードを撤去すると確認できます";
    case DialogData::ButtonParadeElement:
      return u"左ソフトキー「詳細」から確認できます";
    case DialogData::ObjInfoExplain:
      return u"使われない施設の詳細画面で、上部「詳細」を選ぶと現れます";
    default:
      return nullptr;
  }
}

}  // namespace

// Makes the entry from the constant's own name, so that id and label cannot drift apart. The empty
// u"" joins with the stringized name into one UTF-16 literal. The bare names resolve because the
// initializer of a static member is in the scope of its class.
#define NAMED(id) TestEntry(id, u"" #id)
// ExecuteTest counts positions in this list, which are not ids: FanText stands at position 18 but
// has id 19. Removing or inserting an entry shifts the positions of those after it, which is why
// retired texts keep an entry with -1. Those entries skip TestEntry, as their names are already 13
// characters long.
const Array<DialogData::TestData> DialogData::testDatas_ = {
    NAMED(BuildingObjExplain),
    NAMED(BuildNG_Place),
    NAMED(BuildNG_Stock),
    NAMED(BuildSelect),
    NAMED(ButtonBuildSelect),
    NAMED(ButtonEventInfo),
    NAMED(ButtonObjInfo),
    NAMED(ButtonParadeElement),
    NAMED(ButtonStaffInfo),
    NAMED(ButtonZoneInfo),
    NAMED(ConstructionExplain),
    NAMED(DialogButtonDraft),
    NAMED(DialogButtonResearch),
    NAMED(DialogButtonYesNo),
    NAMED(DialogTitleConfirm),
    {-1, u"Event(unused)"},
    NAMED(EventListEmpty),
    NAMED(EventNoConfirm),
    NAMED(FanText),
    NAMED(GetFacility),
    NAMED(GetPower),
    NAMED(GetReward),
    NAMED(GetShow),
    NAMED(GetSubject),
    NAMED(GoodsListExplain),
    NAMED(GoodsListRemove),
    NAMED(InfraEmpty),
    NAMED(MascotCancelConfirm),
    NAMED(MascotHaggleComment),
    NAMED(MascotHaggleQ1),
    NAMED(MascotHaggleQ2),
    NAMED(MascotHaggleResult),
    NAMED(MascotHaggleStart),
    NAMED(MascotNoSelectConfirm1),
    NAMED(MascotNoSelectConfirm2),
    NAMED(MascotRaffleMessage),
    NAMED(MascotSelect),
    NAMED(MascotSelectConfirm),
    NAMED(NewCustomerText),
    NAMED(NoContractMoney),
    NAMED(ObjInfoExplain),
    NAMED(ParadeNoCheckConfirm),
    NAMED(ParadeSetting),
    NAMED(PopupNewWish),
    NAMED(PopupSNSReview),
    NAMED(PopupSNSReviewNotice),
    NAMED(RankUpEvent),
    NAMED(RecruitBusy),
    NAMED(RecruitConfirm),
    NAMED(ResearchConfirm),
    NAMED(ResearchEmpty),
    NAMED(ResearchEvent),
    NAMED(ResearchList),
    NAMED(SettingExplain),
    NAMED(ShowSetting),
    NAMED(SNSReview),
    NAMED(SpecialEmpty),
    NAMED(StaffChangeConfirm),
    NAMED(StaffDismissConfirm),
    NAMED(StaffExitConfirm),
    NAMED(StaffHouseList),
    NAMED(StaffHouseVacant),
    NAMED(StaffList),
    NAMED(StaffSelect),
    NAMED(TitleAggregate),
    {-1, u"Title(unused)"},
    NAMED(TitleEventInfo),
    NAMED(TitleEventList),
    NAMED(TitleGet),
    {-1, u"Title(unused)"},
    NAMED(TitleGetReward),
    NAMED(TitleGetShow),
    NAMED(TitleInfraList),
    NAMED(TitleMascotInfo),
    NAMED(TitleCustomerInfo),
    NAMED(WishInfo),
    NAMED(TitleObjInfo),
    NAMED(TitleRankingList),
    NAMED(TitleRankUpEvent),
    NAMED(TitleResearchResult),
    NAMED(TitleReviewerInfo),
    NAMED(TitleSNSWish),
    NAMED(TodaysInfoHishoMessage),
    NAMED(WorkerContract),
    NAMED(WorkerNoContract),
    NAMED(CantEditName),
    NAMED(CompanyInfoRanking),
    NAMED(CompanyInfoRankingEmpty),
    NAMED(TodaysInfoRanking),
    NAMED(TodaysInfoRankingEmpty),
    NAMED(MailBoxTitle),
    NAMED(MailDeleteConfirm),
    NAMED(MascotParameterPlus),
    NAMED(ResearchDisable),
    NAMED(SNSWishVacant),
    NAMED(ButtonAttractionInfo),
    NAMED(ReviewerComplete),
    NAMED(HighScoreItem),
    NAMED(ButtonSNSWish),
    NAMED(TitleFacilityList),
    NAMED(FacilityListFooter),
    NAMED(ToastPromotionPoint),
    NAMED(ToastLevelMax),
    NAMED(RankUpInfo),
    NAMED(ConstructionSpeedUpConfirm),
    NAMED(ResetHeightConfirm),
    NAMED(NewCastText),
    NAMED(HighScoreText),
    NAMED(AttractionBonusNames),
    NAMED(TitleGoodsList),
    NAMED(FacilityBonusInfo),
    NAMED(DestroyConfirm),
    NAMED(AttractionSetting),
    NAMED(SettingExplain2),
    NAMED(OverwriteSaveDataConfirm),
    NAMED(TakeDataConfirm),
    NAMED(ButtonRankUpInfo),
    NAMED(StartGameFailed),
    NAMED(LoadGameFailed),
    NAMED(VipResult),
    NAMED(CompanyInfo),
};
#undef NAMED

// The cells come one after another, so these reads must follow the order of the columns.
void DialogData::ReadColumns(StringArrayStream& cells) {
  texts = cells.GetStringArray();
  flag = cells.GetInt();
}

String DialogData::Get(int id, int index, const String& args) {
  const DialogData* row = Data::Dialog.Find(id);
  // The row is tested first because the count is taken from its texts. With three texts, the
  // indexes 0 to 2 pass and 3 gets the notice.
  if (!row || index < 0 || index >= IListExtension::CountOf(row->texts)) {
    return u"<co=ff0000>（「ﾀﾞｲｱﾛｸﾞ」に該当の文字列がありません。）</co>";
  }
  return StringUtil::Replace(row->texts[index], args);
}

void DialogData::ExecuteTest(int no) {
  // A position outside the list is ignored, as is a retired entry below.
  if (no < 0 || no >= testDatas_.Length()) return;
  const int id = testDatas_[no].id;
  // The hint is null for a text that needs no special state of the park.
  if (id != -1) ParkHost::Current().PreviewDialogText(id, WhereToSee(id));
}

}  // namespace merrow
