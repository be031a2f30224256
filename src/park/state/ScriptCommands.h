#pragma once

#include "framework/app/FormBase.h"
#include "park/state/ScriptCodes.h"

namespace merrow {

class AppData;

// Carries out one command line for AppData::ExecuteScript. An unknown code, a line that is too short, and an id that
// names no row all do nothing.
class ScriptCommands {
 public:
  ScriptCommands(AppData& park, ScriptLine scr, String arg, int charaIndex)
      : park_(park), scr_(std::move(scr)), arg_(std::move(arg)), charaIndex_(charaIndex) {}

  // The screen that now waits for the player, for the commands that hand theirs back.
  Ref<FormBase> Execute();

 private:
  struct Entry {
    ScriptCommand code;
    int valueCount;
    void (ScriptCommands::*run)();
  };
  static const Entry kCommands[];

  // Talks and messages
  void ExecuteScriptTalk();
  void TalkWithoutBlur();
  void ExecuteScriptDialog();
  void ExecuteScriptToast();
  void ExecuteScriptEventMsg();
  void ExecuteScriptNews();
  void DeliverMail();
  void PostWishText();
  void NoticeReview();

  // Flow and tags
  void ExecuteScriptEvent();
  void ExecuteScriptRandomPickupBegin();
  void ExecuteScriptRandomPickupEnd();
  void ExecuteScriptVariable();
  void ExecuteScriptString();
  void NameArea();
  void ExecuteCustom();

  // Gifts
  void GiveMoney();
  void GiveEmotion();
  void GivePoints();
  void MoneyReward();
  void GoodsReward();
  void ExecuteFacilityStock();
  void ExecuteSkipTimer();
  void GivePromotionTickets();
  void GiveConstructionCards();
  void ExecuteVipTicket();
  void ExecuteRecommendTicket();

  // Discoveries
  void FindResearch();
  void FindFacility();
  void AnnounceFacility();
  void UnlockArea();
  void FindAreaCategory();
  void UnlockMenu();
  void FindPower();
  void NewCustomer();
  void FindCast();
  void FindReviewer();
  void FindParadeFloat();
  void FindSeasonEvent();

  // The camera
  void CameraToFacility();
  void CameraToFlag();
  void CameraToMark();
  void CameraToPoint();
  void ExecuteScriptMoveCamera(int facilityDataId, int frameLength);
  void ExecuteTempCharaShow();
  // A scripted move of the view to a place, which is the look for a talk that the script shows next, if any.
  void LookAt(const PointF& place, int frames);
  // Makes the look under way the one for the talk that the running script shows next, and leaves room in the view
  // about that place for it where a building stands there.
  void LeaveRoomForTalk(const PointF& place);
  void NoteTalkComing();

  // Screens
  void ExecuteScriptSubForm();
  void OpenStaffHouse();
  void StartBuilding();
  void EditName();
  void ShowHighScore();

  // The park's course
  void StartClock();
  void StopClock();
  void SetFlag();
  void ClearFlag();
  void ExecuteScriptFever();
  void SecondVisit();
  void ReleaseWish();
  void UpdateGeneralWish();
  void PresentRank();
  void ExecuteCreateLapSaveData();

  void ShowMessage(int messageId, const String& arg, std::function<void()> onClose = nullptr);

  AppData& park_;
  const ScriptLine scr_;
  const String arg_;
  const int charaIndex_;
  Ref<FormBase> screen_;
};

}  // namespace merrow
