/*
 * Registers the local high score, if above zero, when the form is initialised, then shows a
 * ranking one page at a time. Connect starts a worker on Run, which leaves the reply in recv_;
 * Update polls running_ and connected_ and has Connected parse it, so the ranking fields never
 * change on the worker. The parser is chosen by state_ at that moment, so the state must be set
 * before a request is sent. Keys are not read while a request runs. RankFormLayout reads the
 * fields directly as it draws.
 */
#include "screens/online/RankForm.h"

#include "framework/app/Canvas.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/Log.h"
#include "framework/data/Base64.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/services/Http.h"
#include "framework/text/Language.h"
#include "park/online/VelmoText.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "screens/online/OnlineLayout.h"
#include "screens/online/RankFormLayout.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"

namespace merrow {
namespace {

constexpr int kFormId = 2;
// The high bits of a touch type hold its kind and the low 16 an index: 0x20001 masked with
// 0x7FFF0000 gives 0x20000, a match.
constexpr int kTouchType = 0x20000, kTouchTypeMask = 0x7FFF0000, kTouchIndexMask = 0xFFFF;
constexpr char16_t kPlaces[] = u"<0>位/<1>位";
constexpr char16_t kUnknownPlace[] = u"---";
constexpr int kRangeCount = 3;
// Positions among the places in the registration reply, equal to MYRANK_WEEK and MYRANK_ALL, so
// the reply needs at least four entries.
constexpr int kWeeklyEntry = 1, kAllTimeEntry = 3;
// Soft labels by state, left and right.
constexpr std::array<std::array<int, 2>, 4> softLabels_{{{AppData::SOFT_NONE, AppData::SOFT_MODORU},
                                                         {AppData::SOFT_NONE, AppData::SOFT_MODORU},
                                                         {AppData::SOFT_REKIDAI, AppData::SOFT_MODORU},
                                                         {AppData::SOFT_NONE, AppData::SOFT_MODORU}}};

// Both values travel as one string with a tab between them: 12 and 345 turn the Japanese template
// into 12位/345位.
String Places(const String& a, const String& b) { return StringUtil::Replace(LT(kPlaces), Concat(a, u"\t", b)); }

// A null reply, as after a failed request, counts as empty text.
Array<String> Lines(const Bytes& reply) {
  const String text = reply ? String::FromUtf8(std::string(reply.begin(), reply.end())) : u"";
  return StringUtil::Split(text, u"\n", false, false, false);
}

Array<String> Parts(const String& text, const String& separator) {
  return StringUtil::Split(text, separator, false, false, false);
}

// The Base64 alphabet has no comma or bar, so a name containing either survives the splitting of
// the rows.
String TextOfBase64(const String& encoded) {
  const Bytes bytes = Base64::Decode(encoded);
  return String::FromUtf8(std::string(bytes.begin(), bytes.end()));
}

}  // namespace

const Array<String> RankForm::TOP_MENU = {u"自分の順位を表示", u"ランキングを表示"};
const Array<String> RankForm::RANK_MENU = {u"1週間", u"歴代"};

RankForm::RankForm() : MyFormBase(kFormId) {}

RankForm::~RankForm() = default;

bool RankForm::Init() {
  MyFormBase::Init();
  layout_ = New<RankFormLayout>(*this);
  topMenuSelect_ = rankMenuSelect_ = 0;
  connected_ = registered_ = rankUp_ = false;
  myRank_ = {Places(kUnknownPlace, kUnknownPlace), Places(kUnknownPlace, kUnknownPlace),
             Places(kUnknownPlace, kUnknownPlace)};
  rankChanges_ = {0, 0};
  // Comes before Connect, since Connected takes a reply for a registration only in STATE_TOP.
  ChangeState(STATE_TOP);
  if (apdat_.GetHighScore() > 0) {
    Connect(AppData::CgiRegistScoreURL(Concat(page_), Concat(apdat_.GetHighScore()), u"0"));
  }
  return true;
}

void RankForm::ChangeState(int state) {
  state_ = state;
  SetSoftLabel();
}

// In the ranking state the left label offers the range that is not shown: with the week selected
// (0) it is SOFT_REKIDAI. Other states index softLabels_, so state_ must stay within 0 to 3.
void RankForm::SetSoftLabel() {
  if (state_ == STATE_RANK) {
    const int left = rankFocus_ == RANKFOCUS_MY ? AppData::SOFT_HIGH_RANK
                     : rankMenuSelect_ == 0      ? AppData::SOFT_REKIDAI
                                                 : AppData::SOFT_WEEK;
    return MyFormBase::SetSoftLabel(left, AppData::SOFT_MODORU);
  }
  MyFormBase::SetSoftLabel(softLabels_[state_][0], softLabels_[state_][1]);
}

void RankForm::Connect(const String& url) {
  url_ = url;
  connected_ = false;
  MyFormBase::SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  // Set before the worker starts, so that the next Update already waits; set inside Run, it would
  // let keys through until the worker began.
  running_ = true;
  // The reply only fills the page, so a page closed meanwhile lets its worker end on its own.
  worker_.Start(this, [this] { Run(); });
}

void RankForm::Run() {
  Bytes reply;
  try {
    // The service's header tells a refusal from a reply, whose lines follow it.
    reply = Http::Connect(url_, nullptr, true);
  } catch (const Exception& error) {
    Log::Info(error);
  }
  // Handed over even when null, so that Connected can report the failure, and before running_ is
  // cleared, because Update reads recv_ from then on.
  TakeReply(reply);
  running_ = false;
}

void RankForm::TakeReply(const Bytes& reply) {
  recv_ = reply;
  connected_ = true;
}

// The page numbers and rows stay as they are until ParseRanking succeeds, so a failed request
// leaves the old ones in place.
void RankForm::RequestRanking(int range, int page) {
  rankFocus_ = RANKFOCUS_HIGH;
  Connect(AppData::CgiRankingURL(Concat(page_), Concat(range), Concat(page)));
}

bool RankForm::Update() {
  ++update_;
  if (running_) return true;
  // The reply takes up a whole update, without key handling. Connected must not start another
  // request, because the flag and reply cleared after it could be the new ones.
  if (connected_) {
    Connected();
    recv_ = nullptr;
    connected_ = false;
    return true;
  }
  errorDialog_ = nullptr;
  frame_ = NextCount(frame_);
  // Cleared before the state's update, which may set it again; the early returns above keep the
  // veil up while a request runs.
  darken_ = false;
  if (state_ == STATE_TOP) {
    AdvanceFingerCursors(/*leftOnly=*/true);
    UpdateStateTop();
  } else if (state_ == STATE_RANK) {
    UpdateStateRank();
  }
  return true;
}

void RankForm::UpdateStateTop() {
  const int count = TOP_MENU.Length();
  if (canvas_.CheckKeyRepeat(Canvas::KEY_UP)) {
    // Adding count keeps the remainder from going negative: from 0 of 2 entries, (0 + 2 - 1) % 2
    // selects 1.
    topMenuSelect_ = (topMenuSelect_ + count - 1) % count;
  } else if (canvas_.CheckKeyRepeat(Canvas::KEY_DOWN)) {
    topMenuSelect_ = (topMenuSelect_ + 1) % count;
  }
  if (canvas_.CheckKeyPulse(Canvas::KEY_SELECT)) {
    rankMenuSelect_ = 0;
    darken_ = true;
    nextRankFocus_ = RANKFOCUS_HIGH;
    // The state changes before the request, or the reply would be parsed as a registration.
    ChangeState(STATE_RANK);
    RequestRanking(MYRANK_WEEK, 0);
  } else if (apdat_.IsPushSoftLabel(AppData::SOFT_MODORU)) {
    Pop();
  }
}

// A single chain, so one update sends at most one request. Pages count from 0, and the next page's
// number comes from the server, with -1 for none: on page 0 with next 1, up does nothing and down
// asks for 1.
void RankForm::UpdateStateRank() {
  if (canvas_.CheckKeyPulse(Canvas::KEY_UP) && rankPage_ > 0) {
    RequestRanking(ShownRange(), rankPage_ - 1);
  } else if (canvas_.CheckKeyPulse(Canvas::KEY_DOWN) && rankPageNext_ != -1) {
    RequestRanking(ShownRange(), rankPageNext_);
  } else if (apdat_.IsPushSoftLabel(AppData::SOFT_REKIDAI)) {
    rankMenuSelect_ = 1;
    MyFormBase::SetSoftLabel(AppData::SOFT_WEEK, AppData::SOFT_MODORU);
    RequestRanking(MYRANK_ALL, 0);
  } else if (apdat_.IsPushSoftLabel(AppData::SOFT_WEEK)) {
    rankMenuSelect_ = 0;
    MyFormBase::SetSoftLabel(AppData::SOFT_REKIDAI, AppData::SOFT_MODORU);
    RequestRanking(MYRANK_WEEK, 0);
  } else if (apdat_.IsPushSoftLabel(AppData::SOFT_MODORU)) {
    formMan_.DrawAllForms();
    // No request is sent here; the top page shows the places kept from the registration.
    ChangeState(STATE_TOP);
  }
}

void RankForm::Connected() {
  // Brings back the labels that Connect blanked, on failure as well as success.
  SetSoftLabel();
  // Popped, so that the next reply is not taken for this failure.
  if (Http::GetErrorCode() != 0) {
    const String message = Http::PopErrorText();
    Http::PopErrorCode();
    Push(message);
    return;
  }
  try {
    const Array<String> lines = Lines(recv_);
    if (state_ == STATE_TOP) {
      ParseRegistration(lines);
    } else {
      ParseRanking(lines);
    }
  } catch (const Exception& error) {
    Log::Info(error);
    errorDialog_ = SubForm::MakeDialog(u"エラーが発生しました");
    Push(errorDialog_);
  }
}

// The first line holds places as "a|b" entries and the second the server's score. From
// "5|90,12|300,40|900,77|5000", entry 1 gives the week's 12 of 300 and entry 3 the all-time 77 of
// 5000.
void RankForm::ParseRegistration(const Array<String>& lines) {
  List<String> places;
  const Array<String> entries = Parts(lines[0], u",");
  for (const String& entry : entries) {
    const Array<String> ab = Parts(entry, u"|");
    places.Add(Places(ab[0], ab[1]));
  }
  const int64_t serverScore = JLong::ParseLong(lines[1]);
  Property& system = *apdat_.sysSave_;
  const int net = page_ == 0 ? SYSSAVEL_NET_HIGHSCORE : SYSSAVEL_MONEY_NET_HIGHSCORE;
  const int local = page_ == 0 ? SYSSAVEL_HIGHSCORE : SYSSAVEL_MONEY_HIGHSCORE;
  const int name = page_ == 0 ? SYSSAVES_HIGHSCORE_NAME : SYSSAVES_MONEY_HIGHSCORE_NAME;
  // Starts from the present changes, so a range whose place has not moved keeps its value.
  List<int64_t> changes = List<int64_t>::From(rankChanges_);
  const std::array<std::pair<int, int>, 2> tracked{{{kWeeklyEntry, SYSSAVEL_WEEK_RANK}, {kAllTimeEntry, SYSSAVEL_ALL_RANK}}};
  // Everything is read before anything is kept, so a short reply changes nothing.
  std::array<int64_t, 2> newPlaces{};
  for (int i = 0; i < 2; ++i) newPlaces[i] = JLong::ParseLong(Parts(entries[tracked[i].first], u"|")[0]);

  myRank_ = places.ToArray();
  system.lngs[net] = serverScore;
  // The local score only ever rises here: 500 against a server score of 800 becomes 800 and takes
  // the placeholder name, while a higher local score stays.
  if (system.lngs[local] < serverScore) {
    system.lngs[local] = serverScore;
    system.strs[name] = u"[以前のスコア]";
  }
  for (int i = 0; i < 2; ++i) {
    int64_t& stored = system.lngs[tracked[i].second];
    const int64_t place = newPlaces[i];
    // Zero means that no place is known yet, so the first one is stored without counting as a
    // change.
    if (stored == 0) {
      stored = place;
    } else if (place != stored) {
      // A smaller place is better: from 20 to 12 gives 8, a rise, and from 20 to 30 gives -10,
      // which the layout shows as a fall.
      const int64_t change = stored - place;
      changes[i] = change;
      if (change > 0) rankUp_ = true;
      Log::Info(Concat(u"ランク変動 = ", change));
      stored = place;
    }
  }
  rankChanges_ = changes.ToArray();
  registered_ = true;
  apdat_.SaveSystem();
}

// The first line is "page,next" and the second the rows, each "place|score|name". Everything is
// parsed into locals first, so an exception leaves the shown page whole.
void RankForm::ParseRanking(const Array<String>& lines) {
  const Array<String> pages = Parts(lines[0], u",");
  const int page = JInteger::ParseInt(pages[0]), next = JInteger::ParseInt(pages[1]);
  List<Array<String>> rows;
  for (const String& row : Parts(lines[1], u",")) {
    const Array<String> fields = Parts(row, u"|");
    rows.Add({fields[0], Comma(JLong::ParseLong(fields[1])), TextOfBase64(fields[2])});
  }
  rankPage_ = page;
  rankPageNext_ = next;
  rankData_ = rows;
  rankFocus_ = nextRankFocus_;
  // Sets the labels again, now that rankFocus_ has its new value.
  ChangeState(STATE_RANK);
}

int RankForm::GetTouchValue(int type, int index) {
  if ((type & kTouchTypeMask) != kTouchType) return MyFormBase::GetTouchValue(type, index);
  return state_ == STATE_TOP ? topMenuSelect_ : rankMenuSelect_;
}

void RankForm::SetTouchValue(int type, int value) {
  if ((type & kTouchTypeMask) != kTouchType) return MyFormBase::SetTouchValue(type, value);
  (state_ == STATE_TOP ? topMenuSelect_ : rankMenuSelect_) = value & kTouchIndexMask;
}

// --- Drawing

// The page stands in the middle of the view, as the other online forms' pages do, clear of the park's status bar
// above it on a tall screen.
void RankForm::Draw(Graphics& g) {
  online_layout::CentreLayout(g, *this);
  // Made before the early return, so that the origin is reset on that path too.
  const ScopeGuard resetOrigin([&g] { g.SetOrigin(0, 0); });
  if (errorDialog_ || !layout_) return;
  layout_->Draw(g);
}

int64_t RankForm::HighScore() const { return page_ == 0 ? apdat_.GetHighScore() : apdat_.GetMoneyHighScore(); }

String RankForm::HighScoreName() const {
  const int64_t net = page_ == 0 ? apdat_.GetNetHighScore() : apdat_.GetMoneyNetHighScore();
  const String name = LT(apdat_.sysSave_->strs[page_ == 0 ? SYSSAVES_HIGHSCORE_NAME : SYSSAVES_MONEY_HIGHSCORE_NAME]);
  // A service score below the local one marks the name: 500 there against 800 here adds the
  // suffix, with a space before it outside Japanese.
  return net < HighScore() ? Concat(name, Language::Japanese() ? u"" : u" ", LT(u"(未登録)")) : name;
}

String RankForm::Score(int64_t score) const {
  return page_ == 0 ? StringUtil::Replace(LT(u"<0>pt"), Comma(score)) : YEN(score);
}

// Undoes the grouping that ParseRanking put in for display: "12,000" gives 12000.
int64_t RankForm::ScoreOf(const Array<String>& row) { return JLong::ParseLong(row[1].Replace(u",", u"")); }

// Range 0 reads entry 1 and any other range entry 3. Init fills just three entries, so entry 3
// falls back to dashes until a registration is parsed.
String RankForm::ShownPlaces(int range) const {
  const int entry = range == 0 ? kWeeklyEntry : kAllTimeEntry;
  return entry < myRank_.Length() ? myRank_[entry] : Places(kUnknownPlace, kUnknownPlace);
}

}  // namespace merrow
