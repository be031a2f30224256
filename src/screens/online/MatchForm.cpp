/*
 * Offers a few other players' parks to visit and shows a ranking of parks, with the service calls
 * kept off the main thread. A command, a confirmed visit or Init calls ThreadStart, which marks
 * the form as running; Run then does the job on the worker and stores how it ended in
 * threadState_. Update, on the main thread, handles none of this page's keys until then, clears
 * the end state and reacts to it once. Results are handed over through RunOnUiThread, so the lists
 * that the layout reads change on the main thread.
 */
#include "screens/online/MatchForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/TouchOption.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/Property.h"
#include "framework/data/RecordStore.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/GameDataRecord.h"
#include "framework/services/Http.h"
#include "park/online/VelmoService.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/SeasonImageChangeSystem.h"
#include "park/util/Random.h"
#include "screens/online/MatchFormLayout.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"
#include "ui/widgets/Colors.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

struct PageConfig {
  int leftLabel, rightLabel, offsetY;
};
// Indexed by type_, so the entries must stay in the order of TYPE_MATCHING, 0, and TYPE_RANKING,
// 1.
constexpr PageConfig configData_[] = {{AppData::SOFT_NONE, AppData::SOFT_MODORU, 13},
                                      {AppData::SOFT_NONE, AppData::SOFT_MODORU, 13}};
// Both commands share one position after the rows: with USER_MAX 3, select_ is 0 to 2 on the
// players and 3 on the commands, where command_ tells the two apart.
constexpr int kCommandRow = MatchForm::USER_MAX;
constexpr int kRefreshCommand = 0, kRankingCommand = 1;
// A touch number carries its kind in the upper bits and an index in the lower 16: kCommandRow |
// kSelectType is 0x20003, which masks to kind 0x20000 and index 3.
constexpr int kSelectType = 0x20000, kCommandType = 0x30000, kTypeMask = 0x7FFF0000, kIndexMask = 0xFFFF;
constexpr int kYearRange = 5;
constexpr int kPickWeight = 100;
constexpr int kSearchLogic = 2;
constexpr char16_t kSearchCount[] = u"50,50";
// The answer is the index of the choice.
constexpr char16_t kYesNo[] = u"はい\tいいえ";
// はい stands first in kYesNo; another order of the choices would change this index.
constexpr int kVisitYes = 0;

String Padded(int value) { return Concat(value).PadLeft(2, u' '); }

String Where(bool friendsOnly) {
  return Concat(u"pid=", Config::PID, u", ban=0, is_alive=1", friendsOnly ? u", reg_friend=1" : u"");
}

MatchForm::UserRecord UserOf(const GameDataRecord& row) {
  MatchForm::UserRecord user;
  user.friendId_ = row.GetFriendId();
  user.number_ = row.GetNumber();
  return user;
}

}  // namespace

MatchForm::MatchForm(int type) : MyFormBase(FORMID_MATCH), type_(type) {}

MatchForm::~MatchForm() = default;

// The ranking loads as soon as its page opens, while the matching page starts with empty rows and
// searches when the refresh command is chosen. The labels are set after ThreadStart, so that they
// go blank for a job that is running.
bool MatchForm::Init() {
  MyFormBase::Init();
  layout_ = New<MatchFormLayout>(*this);
  if (type_ == TYPE_RANKING) ThreadStart(THTYPE_RANKING);
  SetSoftlabel();
  return true;
}

void MatchForm::SetSoftlabel() {
  if (threadState_ == THSTATE_RUN) return SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  SetSoftLabel(configData_[type_].leftLabel, configData_[type_].rightLabel);
}

void MatchForm::ThreadStart(int type) {
  threadType_ = type;
  error_ = nullptr;
  // Set before the worker starts: set afterwards, it could overwrite the end state of a quick job,
  // and Update would wait for good.
  threadState_ = THSTATE_RUN;
  worker_.Start(this, [this] { Run(); });
}

// A visit that the service has counted replaces the slot's park through the main thread's queue, so a job that still
// runs goes on after the screen has closed, and the game waits for it before it quits: the visit is kept, and the
// game form that shows it is made anew, though no update of this screen will come to do it.
bool MatchForm::Finish() {
  // A search or a ranking leaves parkReplaced_ false, so for those jobs this step does nothing.
  worker_.RunOnAfterClosing([this] { ReinitialiseGameForm(); });
  return MyFormBase::Finish();
}

// Once for each park that a visit brought in.
void MatchForm::ReinitialiseGameForm() {
  // The flag is cleared as it is read. Update, the step queued by RunDownload and the closing step
  // all come here, and whichever is first does the work while the later ones find false.
  if (std::exchange(parkReplaced_, false)) apdat_.frmGame_->Init();
}

bool MatchForm::Update() {
  MyFormBase::Update();
  // Starts true and makes Draw return early, so the page's content stays hidden until its first
  // update.
  untilActiveHide_ = false;
  // Read once, because the worker may change it between two tests, and the branches below must
  // judge the same value.
  const int state = threadState_;
  if (state == THSTATE_RUN) return true;
  if (state == THSTATE_SUCCESS) {
    threadState_ = THSTATE_NONE;
    if (threadType_ == THTYPE_DOWNLOAD) {
      ReinitialiseGameForm();
      Pop();
      return true;
    }
  } else if (state == THSTATE_FAILURE) {
    // A failed search leaves userList_ as it was, and the player can try again. A failed ranking
    // has no lists to show, so its page closes too.
    threadState_ = THSTATE_NONE;
    if (Config::PRINT) Log::Info(error_);
    Push(SubForm::MakeDialog(error_));
    if (type_ == TYPE_RANKING) {
      Pop();
      return true;
    }
  }
  loopCounter_ = NextCount(loopCounter_);
  AdvanceFingerCursors();
  if (type_ == TYPE_MATCHING) UpdateMatching();
  if (apdat_.IsPushSoftLabel(AppData::SOFT_MODORU)) Pop();
  SetSoftlabel();
  return true;
}

void MatchForm::UpdateMatching() {
  constexpr int kPositions = USER_MAX + 1;
  if (canvas_.CheckKeyRepeat(Canvas::KEY_UP)) {
    // Adding kPositions first keeps the remainder from turning negative: from 0, (0 + 4 - 1) % 4
    // is 3, so up from the first row lands on the commands.
    select_ = (select_ + kPositions - 1) % kPositions;
  } else if (canvas_.CheckKeyRepeat(Canvas::KEY_DOWN)) {
    select_ = (select_ + 1) % kPositions;
  }
  if (!canvas_.CheckKeyPulse(Canvas::KEY_SELECT)) return;
  if (select_ == kCommandRow) {
    if (command_ == kRankingCommand) {
      Push(New<MatchForm>(TYPE_RANKING));
    } else {
      ThreadStart(THTYPE_MATCHING);
    }
  } else if (select_ < userList_.Count()) {
    // A row without a player, left when fewer than USER_MAX were found, can be selected, but
    // choosing it does nothing.
    AskToVisit(select_);
  }
}

// A visit replaces the park of the open slot, so the player says so first.
void MatchForm::AskToVisit(int row) {
  const UserRecord chosen = userList_[row];
  const String question =
      StringUtil::Replace(LT(u"「<0>」を訪問しますか？<br>今のスロットのパークは上書きされます"), chosen.parkName_);
  Push(Ref<MyFormBase>(SubForm::MakeDialog(question, kYesNo)),
       [self = WeakRef(this), chosen](int answer) {
         // The answer comes later, perhaps after the form is gone, hence the weak reference. The
         // record is a copy, so the visit goes to the park named in the question even if the list
         // has changed.
         const Ref<MatchForm> form = self.Lock();
         if (!form || answer != kVisitYes) return;
         // Must come before ThreadStart, since RunDownload reads it on the worker.
         form->dlUser_ = chosen;
         form->ThreadStart(THTYPE_DOWNLOAD);
       });
}

// --- The worker

void MatchForm::Run() {
  try {
    VelmoService& service = VelmoService::GetInstance();
    if (!service.IsLogin()) service.ConnectLogin(true, false);
    // Goes ahead of whichever job runs next. If it throws, that job ends before its own request,
    // and upload_, cleared only after a successful send, waits for the next one.
    if (upload_) UploadOwnPark();
    switch (threadType_) {
      case THTYPE_MATCHING:
        RunMatching();
        break;
      case THTYPE_RANKING:
        RunRanking();
        break;
      default:
        RunDownload();
        break;
    }
    threadState_ = THSTATE_SUCCESS;
  } catch (const Exception& error) {
    const String transport = Http::PopErrorText();
    // Text left by the transport wins over the exception's own. error_ is written before
    // threadState_, because Update reads it as soon as it sees THSTATE_FAILURE.
    error_ = transport.IsNullOrEmpty() ? String::FromUtf8(error.what()) : transport;
    threadState_ = THSTATE_FAILURE;
  }
}

// The columns written here are read back elsewhere: RunMatching searches by the year in v0,
// ReadSummary splits s1 in this same order, d0 becomes a row's picture, and d1, the slot's saved
// record, is what RunDownload loads.
void MatchForm::UploadOwnPark() {
  const Ref<GameDataRecord> row = New<GameDataRecord>(0, true);
  const int year = apdat_.GetYear();
  row->Add(u"v0", int64_t{year});
  row->Add(u"s0", S::Text(SAVES_NAME));
  row->Add(u"s1", Concat(year, u",", S::Int(SAVEI_MONTH), u",", S::Int(SAVEI_WEEK), u",",
                         apdat_.GetMoney()));
  row->Add(u"d0", upload_);
  row->Add(u"d1", RecordStore::ReadRecord(RS_SYSTEM, AppData::GetSaveRecordId(AppData::currentSaveSlot_)));
  row->Add(u"is_alive", int64_t{1});
  VelmoService::GetInstance().ConnectGameData(row);
  upload_ = nullptr;
}

// Returns indexes into friendIds, not friend ids. The player's own rows weigh nothing and a drawn
// row loses its weight, so neither can come up; the loop ends early once no weight is left, which
// also covers an empty list.
List<int> MatchForm::PickPlayers(const List<int>& friendIds, int ownFriendId) {
  List<int> weights;
  for (const int id : friendIds) weights.Add(id == ownFriendId ? 0 : kPickWeight);
  List<int> picked;
  while (picked.Count() < USER_MAX) {
    int sum = 0;
    for (const int weight : weights) sum += weight;
    if (sum < 1) break;
    const int r = math::Random::Rand(sum);
    int pick = 0;
    // Walks the running total until it passes r. With weights 0, 100, 100 and r = 100 the totals
    // are 0, 100, 200, so index 2 is drawn; a row of weight 0 never raises the total and cannot be
    // hit.
    for (int total = weights[0]; total <= r; total += weights[++pick]) {
    }
    weights[pick] = 0;
    picked.Add(pick);
  }
  return picked;
}

// Needs four comma-separated fields, in the order in which UploadOwnPark joins them.
void MatchForm::ReadSummary(const String& summary, UserRecord& user) {
  const Array<String> parts = StringUtil::Split(summary, u",", true, false, false);
  user.year_ = JInteger::ParseInt(parts[0]);
  user.month_ = JInteger::ParseInt(parts[1]);
  user.week_ = JInteger::ParseInt(parts[2]);
  user.money_ = JLong::ParseLong(parts[3]);
}

void MatchForm::RunMatching() {
  VelmoService& service = VelmoService::GetInstance();
  const int year = apdat_.GetYear();
  const VelmoBase::Records found =
      service.ConnectGameDataSearch(u"friendid, number, v0", Where(true), nullptr, u"v0", VelmoBase::kNoValue,
                                    year - kYearRange, year + kYearRange, kSearchCount, kSearchLogic);
  // Filled in step with found, so that an index picked from friendIds is also the right one in
  // found.
  List<int> friendIds;
  for (const Ref<GameDataRecord>& row : found) friendIds.Add(row->GetFriendId());
  VelmoBase::Records asked;
  // The search brought a few light columns for many rows; the picture and the texts are asked for
  // in a second request, for at most USER_MAX picked rows.
  for (const int index : PickPlayers(friendIds, service.GetFriendIdInt())) {
    asked.Add(New<GameDataRecord>(found[index]->GetFriendId(), found[index]->GetNumber(),
                                  u"v1,s0,s1,d0,country,t_user.name", false));
  }
  List<UserRecord> users;
  // With nobody picked the second request is left out, and the empty list still replaces the old
  // rows.
  if (!asked.IsEmpty()) {
    for (const Ref<GameDataRecord>& row : service.ConnectGameData(asked)) {
      UserRecord user = UserOf(*row);
      user.visitor_ = row->GetInteger(u"v1");
      user.parkName_ = row->GetString(u"s0");
      user.country_ = row->GetString(u"country");
      user.name_ = row->GetString(u"t_user.name");
      user.image_ = Image::Load(row->GetData(u"d0"));
      ReadSummary(row->GetString(u"s1"), user);
      users.Add(user);
    }
  }
  // The rows are drawn on the main thread, so they are handed over there.
  IApplication::RunOnUiThread([this, &users] { userList_ = std::move(users); });
}

void MatchForm::RunRanking() {
  VelmoService& service = VelmoService::GetInstance();
  const std::array<VelmoBase::Records, 2> lists =
      service.ConnectGameDataRanking(service.GetFriendIdInt(), u"friendid, number, v0, t_user.name, s0", Where(false),
                                     u"v0", Concat(TOPRANK_MAX), true, nullptr);
  // Index 0 fills the rows of the page, and index 1 is the player's own entry, which the layout
  // hides if it is empty.
  std::array<List<UserRecord>, 2> ranked;
  for (int k = 0; k < 2; ++k) {
    for (const Ref<GameDataRecord>& row : lists[k]) {
      UserRecord user = UserOf(*row);
      user.visitor_ = row->GetInteger(u"v0");
      String name;
      user.name_ = row->TryGetString(u"t_user.name", name) && !name.IsNullOrEmpty() ? name : String(u"--");
      user.parkName_ = row->GetString(u"s0");
      user.rank_ = row->GetInteger(u"_rank");
      ranked[k].Add(user);
    }
  }
  // ranked belongs to this function and is captured by reference, so the lambda has to be finished
  // before this call returns.
  IApplication::RunOnUiThread([this, &ranked] { rankList_ = std::move(ranked); });
}

void MatchForm::RunDownload() {
  const Ref<GameDataRecord> row = New<GameDataRecord>(dlUser_.friendId_, dlUser_.number_, u"d1,v1", false);
  // An expression rather than a number: the same request that fetches the park raises the row's v1
  // by one.
  row->Add(u"v1", u"v1+1");
  const Bytes park = VelmoService::GetInstance().ConnectGameData(row)->GetData(u"d1");
  if (park.IsNullOrEmpty()) throw IOException(u"The visited park came without its save.");
  // A trial load into a separate save: if it throws, the job ends before the slot or the park on
  // screen is touched.
  AppData::MakeParkSave()->Load(park);
  // The park on screen is replaced while the world stands still, between frames. The game form, which shows it, is
  // made anew at once when this screen has closed: it is on top, and its next update would find the old park's
  // state.
  IApplication::RunOnUiThread(
      [this, &park] {
        ReplaceSlotPark(park);
        // Reached only if ReplaceSlotPark has returned, so a park that failed to load does not
        // have the game form made anew.
        parkReplaced_ = true;
        // A screen that is still there leaves the flag to its own Update, which makes the game
        // form anew just before it pops.
        if (!CheckUsable()) ReinitialiseGameForm();
      },
      true);
  // The visited park may be at another hour, or in another season, than the player's: the page keeps its connecting
  // indicator up until this worker ends, and the pages that the park's first frame draws are made ready meanwhile.
  SeasonImageChangeSystem::ReadyThePagesOfThePark();
}

// Another player's bytes become the slot's record only once they have loaded as a whole park; otherwise the
// player's own park is loaded again from the slot, which is unchanged.
void MatchForm::ReplaceSlotPark(const Bytes& park) {
  const int slot = AppData::currentSaveSlot_;
  try {
    apdat_.InitGameData();
    apdat_.LoadGame(slot, park);
  } catch (const Exception&) {
    apdat_.InitGameData();
    apdat_.LoadGame(slot);
    apdat_.OnGameLoaded();
    // Passed on so that the caller does not go on to mark the park as replaced.
    throw;
  }
  // Must follow the load: written earlier, the visited bytes would be what the reload above finds
  // in the slot.
  RecordStore::WriteRecord(RS_SYSTEM, AppData::GetSaveRecordId(slot), park);
  apdat_.OnGameLoaded();
}

// --- Touch values

int MatchForm::GetTouchValue(int type, int index) {
  switch (type & kTypeMask) {
    case kCommandType:
      return command_;
    case kSelectType:
      return select_;
    default:
      return MyFormBase::GetTouchValue(type, index);
  }
}

void MatchForm::SetTouchValue(int type, int value) {
  switch (type & kTypeMask) {
    case kCommandType:
      command_ = value & kIndexMask;
      break;
    case kSelectType:
      select_ = value & kIndexMask;
      break;
    default:
      MyFormBase::SetTouchValue(type, value);
  }
}

// --- Drawing

void MatchForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  SetPageOrigin(g, x_, y_, configData_[type_].offsetY);
  // Runs on every way out, including the early return below, so that later drawing does not
  // inherit this page's origin.
  const ScopeGuard resetOrigin([&g] { g.SetOrigin(0, 0); });
  if (untilActiveHide_ || !IsActive()) return;
  const bool running = threadState_ == THSTATE_RUN;
  // Never goes back to false. The ranking page thus stays blank under the connecting animation
  // until its first job ends, while a refresh keeps the old rows in view.
  if (!running) draw_ = true;
  try {
    if (draw_ && layout_) layout_->Draw(g);
  } catch (const Exception& error) {
    Log::Info(error);
  }
  if (running) Velmolib::DrawConnectingAnim(g, false);
}

void MatchForm::DrawCommand(Graphics& g, const String& text, int x, int y, bool active) {
  const AppData::Area area = apdat_.DrawCommand(g, text, x, y, Graphics::ANCHOR_CENTER, active, 10, this);
  if (threadState_ == THSTATE_RUN) return;
  // The command is recognised by its text after LT, so the caller must pass the result of LT; a
  // text other than the refresh one counts as the ranking.
  const int index = text == LT(u"リストを更新") ? kRefreshCommand : kRankingCommand;
  // One touch carries two numbers: the command row for select_ and the command's index for
  // command_.
  GameView::AddTouch(g, GameView::ID_DLGCMD, area[0], area[1], area[2], area[3], kCommandRow | kSelectType,
                     TouchOption::Create()->ExtendValues({kCommandType + index}));
}

void MatchForm::AddRowTouch(Graphics& g, int x, int y, int width, int height, int row) {
  GameView::AddTouch(g, GameView::ID_LIST, x, y, width, height, row | kSelectType,
                     TouchOption::Create(TouchOption::FLAG_MARKER));
}

// Year and month are stored from zero: a summary of "3,5,2,120000" gives " 4年 6月", each number
// padded to two places.
String MatchForm::PlayedDate(const UserRecord& user) {
  return Concat(Padded(user.year_ + 1), LT(u"年"), Padded(user.month_ + 1), LT(u"月"));
}

}  // namespace merrow
