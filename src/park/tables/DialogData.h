/*
 * Names the rows of the dialog table, so that callers ask for a text by constant and index instead
 * of a bare number. Get reads the loaded table, while testDatas_ is a separate list of ids and
 * labels that only serves the preview in ExecuteTest. A constant, its table row and its entry in
 * that list are tied together by the id alone, so a change to one must be carried to the others.
 */
#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// The fixed texts of the screens. A text is addressed by one of the named ids and an index within that row.
class DialogData : public BaseData {
 public:
  // An entry of the developer's list of texts to look at.
  struct TestData {
    // ExecuteTest does nothing for such an entry.
    int id;  // -1 holds the place of a retired text.
    // Cut or padded to 13 characters, so it can be shorter than the constant's name and is no key
    // to look up by.
    String name;
  };

  // The values are row ids in Data::Dialog, not positions, so changing one makes its callers show
  // another row's text. As constexpr members they can also serve as case labels, which WhereToSee
  // relies on. A new constant needs a NAMED entry in testDatas_ before ExecuteTest can show it.
  static constexpr int BuildingObjExplain = 0;
  static constexpr int BuildNG_Place = 1;
  static constexpr int BuildNG_Stock = 2;
  static constexpr int BuildSelect = 3;
  static constexpr int ButtonBuildSelect = 4;
  static constexpr int ButtonEventInfo = 5;
  static constexpr int ButtonObjInfo = 6;
  // Previewed with a hint to open the details with the left soft key.
  static constexpr int ButtonParadeElement = 7;
  static constexpr int ButtonStaffInfo = 8;
  static constexpr int ButtonZoneInfo = 9;
  static constexpr int ConstructionExplain = 10;
  static constexpr int DialogButtonDraft = 11;
  static constexpr int DialogButtonResearch = 12;
  static constexpr int DialogButtonYesNo = 13;
  static constexpr int DialogTitleConfirm = 14;
  // Id 15 has no constant here, and testDatas_ holds its place with a -1 entry. The same goes for
  // 76 and 80.
  static constexpr int EventListEmpty = 16;
  static constexpr int EventNoConfirm = 17;
  // Id 18 is left out without an entry in testDatas_, so from here on ids and list positions
  // differ.
  static constexpr int FanText = 19;
  static constexpr int GetFacility = 20;
  static constexpr int GetPower = 21;
  static constexpr int GetReward = 22;
  static constexpr int GetShow = 23;
  static constexpr int GetSubject = 24;
  static constexpr int GoodsListExplain = 25;
  static constexpr int GoodsListRemove = 26;
  static constexpr int InfraEmpty = 27;
  static constexpr int MascotCancelConfirm = 28;
  // Ids 29 and 30 have no constant, so the numbering jumps from 28 to 31.
  static constexpr int MascotHaggleComment = 31;
  static constexpr int MascotHaggleQ1 = 32;
  static constexpr int MascotHaggleQ2 = 33;
  static constexpr int MascotHaggleResult = 34;
  static constexpr int MascotHaggleStart = 35;
  static constexpr int MascotNoSelectConfirm1 = 36;
  static constexpr int MascotNoSelectConfirm2 = 37;
  static constexpr int MascotRaffleMessage = 38;
  static constexpr int MascotSelect = 39;
  static constexpr int MascotSelectConfirm = 40;
  static constexpr int NewCustomerText = 41;
  static constexpr int NoContractMoney = 43;
  // Its preview hint leads to the details screen of a facility that is not in use.
  static constexpr int ObjInfoExplain = 45;
  // Its hint asks for the parade to be removed first.
  static constexpr int ParadeNoCheckConfirm = 46;
  static constexpr int ParadeSetting = 47;
  static constexpr int PopupGoodsStock = 48;
  // This id and the next two share one preview hint, as their texts show up on the game screen.
  static constexpr int PopupNewWish = 49;
  static constexpr int PopupSNSReview = 50;
  static constexpr int PopupSNSReviewNotice = 51;
  static constexpr int RankUpEvent = 52;
  static constexpr int RecruitBusy = 53;
  static constexpr int RecruitConfirm = 54;
  static constexpr int ResearchConfirm = 56;
  static constexpr int ResearchEmpty = 57;
  static constexpr int ResearchEvent = 58;
  static constexpr int ResearchList = 59;
  static constexpr int SettingExplain = 60;
  static constexpr int ShowSetting = 61;
  static constexpr int SNSReview = 62;
  // Ids 63 and 64 are skipped before this one, and 67 and 68 after the next.
  static constexpr int SpecialEmpty = 65;
  static constexpr int StaffChangeConfirm = 66;
  static constexpr int StaffDismissConfirm = 69;
  static constexpr int StaffExitConfirm = 70;
  // This text and StaffHouseVacant can be seen only once a cast base has been placed, as their
  // shared hint says.
  static constexpr int StaffHouseList = 71;
  static constexpr int StaffHouseVacant = 72;
  static constexpr int StaffList = 73;
  static constexpr int StaffSelect = 74;
  static constexpr int TitleAggregate = 75;
  static constexpr int TitleEventInfo = 77;
  static constexpr int TitleEventList = 78;
  static constexpr int TitleGet = 79;
  static constexpr int TitleGetReward = 81;
  static constexpr int TitleGetShow = 82;
  static constexpr int TitleInfraList = 84;
  static constexpr int TitleMascotInfo = 85;
  static constexpr int TitleCustomerInfo = 86;
  static constexpr int WishInfo = 87;
  static constexpr int TitleObjInfo = 88;
  static constexpr int TitleRankingList = 89;
  static constexpr int TitleRankUpEvent = 90;
  static constexpr int TitleResearchResult = 91;
  static constexpr int TitleReviewerInfo = 92;
  static constexpr int TitleSNSWish = 93;
  static constexpr int TodaysInfoHishoMessage = 94;
  // From here to 133 the ids run on without a gap.
  static constexpr int WorkerContract = 96;
  static constexpr int WorkerNoContract = 97;
  static constexpr int CantEditName = 98;
  static constexpr int CompanyInfoRanking = 99;
  static constexpr int CompanyInfoRankingEmpty = 100;
  static constexpr int TodaysInfoRanking = 101;
  static constexpr int TodaysInfoRankingEmpty = 102;
  static constexpr int MailBoxTitle = 103;
  static constexpr int MailDeleteConfirm = 104;
  static constexpr int MascotParameterPlus = 105;
  static constexpr int ResearchDisable = 106;
  static constexpr int SNSWishVacant = 107;
  static constexpr int ButtonAttractionInfo = 108;
  static constexpr int ReviewerComplete = 109;
  static constexpr int HighScoreItem = 110;
  static constexpr int ButtonSNSWish = 111;
  static constexpr int TitleFacilityList = 112;
  static constexpr int FacilityListFooter = 113;
  static constexpr int ToastPromotionPoint = 114;
  static constexpr int ToastLevelMax = 115;
  static constexpr int RankUpInfo = 116;
  static constexpr int ConstructionSpeedUpConfirm = 117;
  static constexpr int ResetHeightConfirm = 118;
  static constexpr int NewCastText = 119;
  static constexpr int HighScoreText = 120;
  static constexpr int AttractionBonusNames = 121;
  static constexpr int TitleGoodsList = 122;
  static constexpr int FacilityBonusInfo = 123;
  static constexpr int DestroyConfirm = 124;
  static constexpr int AttractionSetting = 125;
  static constexpr int SettingExplain2 = 126;
  static constexpr int OverwriteSaveDataConfirm = 127;
  static constexpr int TakeDataConfirm = 128;
  static constexpr int ButtonRankUpInfo = 129;
  static constexpr int StartGameFailed = 130;
  static constexpr int LoadGameFailed = 131;
  static constexpr int VipResult = 132;
  static constexpr int CompanyInfo = 133;

  // Filled at run time in DialogData.cpp, so the initializers of globals in other source files
  // cannot count on it being ready.
  static const Array<TestData> testDatas_;
  static inline int testCount_ = 0;

  // Columns
  Array<String> texts;

  // The text with the tab-separated `args` in its placeholders. A red notice stands in for a missing text.
  static String Get(int id, int index = 0, const String& args = u"");
  // Shows the text of an entry of `testDatas_` where it is used.
  static void ExecuteTest(int no);

 protected:
  // Reads texts and then flag, a field that this class inherits.
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
