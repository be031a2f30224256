/*
 * Draws a ranking button and turns its release into a chain of server requests that ends in a
 * browser page or a stored answer. DrawButton keeps the button's flow, type and value in statics,
 * which OnButtonTouchEvent passes to DoProcRanking. Each request goes through Ask, which steps it
 * once a frame and then calls the continuation, often the start of the next request. RunningFlows
 * holds the object meanwhile, so callers may drop theirs at once. msg_ and ret_ are shared by all
 * flows and keep the last value written.
 */
#include "screens/online/RankingForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/ServerRequest.h"
#include "framework/app/TouchEvent.h"
#include "framework/base/Log.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/Seb.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/VelmoAccount.h"
#include "park/online/VelmoText.h"
#include "park/state/AppData.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

// The modes of the encryption request.
constexpr char16_t kModePagePid[] = u"1", kModeRegisterPid[] = u"2", kModeUser[] = u"3", kModeResult[] = u"4";
constexpr float kHeldScale = 1.1f, kIconScale = 0.5f;
constexpr int kHeldAlpha = 128;

// Null, empty and exactly "0" all mean that there is nothing to register.
bool HasValue(const String& value) { return !value.IsNullOrEmpty() && value != u"0"; }

String Encoded(const String& text) { return URLEncoder::Encode(text); }

// Keeps each flow's object alive until its last step.
List<Ref<RankingForm>>& RunningFlows() {
  static List<Ref<RankingForm>> flows;
  return flows;
}

}  // namespace

RankingForm::RankingForm() : MyFormBase(FORMID_RANKING) {}

// The statics hold one button's data, so with several drawn, a release starts the flow of the last
// one.
void RankingForm::DrawButton(Graphics& g, int x, int y, int type, const String& value, int proc) {
  value_ = value;
  type_ = Concat(type);
  proc_ = proc;
  GameView& view = GameView::GetInstance();
  Seb& icon = Velmolib::Ranking();
  g.PushOrigin(0, 0);
  const ScopeGuard popOrigin([&g] { g.PopOrigin(); });
  const bool held = view.CheckTouch(GameView::ID_DLGSEL, kButtonValue);
  // The blend and matrix pushes below have no pops of their own and rely on EndState.
  g.BeginState();
  if (held) {
    g.PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, kHeldAlpha);
    g.PushMatrix(Matrix::Scale(kHeldScale, kHeldScale));
  }
  g.PushMatrix(Matrix::Scale(kIconScale, kIconScale));
  icon.Draw(g, static_cast<float>(x), static_cast<float>(y));
  g.EndState();
  // GetBRect measures the icon at full size, so its offset and size are halved to match
  // kIconScale: a layer 120 wide gives a region 60 wide. Changing that scale means changing these
  // divisions.
  const Rect layer = icon.GetBRect(0, 0);
  GameView::AddTouch(g, GameView::ID_DLGSEL, x + layer.X / 2, y + layer.Y / 2, layer.Width / 2, layer.Height / 2,
                     kButtonValue);
}

// Every event on the button is consumed with false, but only the release starts a flow; events
// elsewhere return true for others to handle.
bool RankingForm::OnButtonTouchEvent(TouchEvent& e) {
  if (!e.component || e.component->id != GameView::ID_DLGSEL || e.component->value != kButtonValue) return true;
  if (e.type == TouchEvent::TYPE_UP) DoProcRanking(proc_, type_, value_);
  return false;
}

void RankingForm::DoProcRanking(int proc, const String& type, const String& value) {
  // This reference ends with the call; a flow that has sent a request lives on through
  // RunningFlows. A proc without a case does nothing.
  const Ref<RankingForm> flows = New<RankingForm>();
  const String pid = Concat(Config::PID);
  switch (proc) {
    case PROC_TYPE_OPEN:
      return flows->OpenRankPage(type, pid);
    case PROC_TYPE_SET:
      return flows->SetRankData(value, type, pid);
    case PROC_TYPE_SET_VIEW:
      return flows->SetAndViewRankData(value, type, pid);
    case PROC_TYPE_SET_OPEN:
      return flows->SetAndOpenRankData(value, type, pid);
    default:
      break;
  }
}

void RankingForm::Ask(const String& url, const Array<String>& keys, Answer next) {
  const Ref<ServerRequest> request = IApplication::GetCurrentApp().DoProcOnSrv(url, keys);
  RunningFlows().Add(Ref<RankingForm>(this));
  // One subscription a request, dropped with its last frame.
  const auto step = std::make_shared<Subscription>();
  *step = IApplication::AddUpdatedEvent([this, request, step, next = std::move(next)] {
    if (request->Step()) return;
    // Keeps the object alive through next, after the list has let go of it. The removal comes
    // before next, which may call Ask and add the object again; removing afterwards could drop
    // that new entry.
    const Ref<RankingForm> self(this);
    step->Cancel();
    RunningFlows().Remove(self);
    const String answer = IApplication::GetRetOfSrvProc();
    // Null becomes empty, so continuations need to test for only one kind of failure.
    next(answer.IsNull() ? String(u"") : answer);
  });
}

// After an empty answer next is never called, so the rest of the chain is skipped and the player
// sees the error code.
void RankingForm::Post(const String& url, const Array<String>& keys, const String& errorCode, Answer next) {
  Ask(url, keys, [this, errorCode, next = std::move(next)](const String& answer) {
    if (answer.IsEmpty()) return Fail(errorCode);
    next(answer);
  });
}

// No cipher runs here: the server gets the text and its mode, and its answer is passed on as it
// came.
void RankingForm::Encrypt(const String& text, const String& mode, const String& errorCode, Answer next) {
  Post(Config::NUMB_SERVER + u"getEncKeyOpenSSL.php", {text, mode}, errorCode, std::move(next));
}

void RankingForm::Fail(const String& errorCode) {
  msg_ = VelmoText::LT(u"サーバーエラーが発生しました。") + VelmoText::LT(u"\n(<0>)", errorCode);
  FormManager::GetInstance().Push(SubForm::MakeDialog(msg_));
}

void RankingForm::OpenPage(const String& url) { Canvas::OpenBrowser(url); }

// Encrypts the product id, then the user id if an account is linked; without one, keyword2 stays
// empty and the page still opens. The lambdas capture by value because they run frames after this
// call has returned.
void RankingForm::OpenRankPage(const String& type, const String& pid) {
  Encrypt(pid, kModePagePid, ENC_PID_ERR_02, [this, type](const String& productPart) {
    const auto open = [type, productPart](const String& userPart) {
      OpenPage(Concat(Config::VELMO_ACOUNT_SERVER, u"ranking.php?keyword1=", Encoded(productPart), u"&keyword2=",
                      Encoded(userPart), u"&keyword3=", type));
    };
    if (!VelmoAccount::IsLogined()) return open(u"");
    Encrypt(VelmoAccount::UserObjectId(), kModeUser, ENC_USRID_ERR_02, open);
  });
}

// Runs then only after a non-empty registration answer; a missing login or value, or any failed
// step, ends the flow without it.
void RankingForm::SetRankData(const String& value, const String& type, const String& pid, std::function<void()> then) {
  if (!VelmoAccount::IsLogined()) {
    Log::Info(u"ランキング登録にはヴェルモアカウント連携が必要です。");
    return;
  }
  if (!HasValue(value)) {
    Log::Info(u"登録するランキングデータがありません。");
    return;
  }
  // The server gets bare digits: "12,000" is sent as "12000".
  const String plain = value.Replace(u",", u"");
  Encrypt(pid, kModeRegisterPid, ENC_PID_ERR_01, [this, plain, type, then](const String& productPart) {
    Encrypt(VelmoAccount::UserObjectId(), kModeUser, ENC_USRID_ERR_01,
            [this, plain, type, productPart, then](const String& userPart) {
              // A failed registration leaves no answer behind for a result page.
              Ask(Config::NUMB_SERVER + u"ranking/accessRankData.php", {productPart, userPart, type, plain},
                  [this, then](const String& answer) {
                    ret_ = answer;
                    Log::Info(answer);
                    if (answer.IsEmpty()) return Fail(ENC_RET_ERR_01);
                    if (then) then();
                  });
            });
  });
}

void RankingForm::SetAndViewRankData(const String& value, const String& type, const String& pid) {
  if (!VelmoAccount::IsLogined()) return;
  // Joins the registration's answer and the value as given, commas included: "A" and "1,200"
  // become "A#1,200".
  const auto view = [this, value] {
    if (ret_.IsNullOrEmpty()) return;
    Encrypt(Concat(ret_, u"#", value), kModeResult, ENC_RET_ERR_02, [](const String& answer) {
      OpenPage(Concat(Config::VELMO_ACOUNT_SERVER, u"retSetRanking.php?keyword=", Encoded(answer)));
      // Cleared once the page is opened, so one answer is shown once. If the encryption fails,
      // ret_ stays and a later call can still show it.
      ret_ = u"";
    });
  };
  if (HasValue(value)) return SetRankData(value, type, pid, view);
  // With no new value, an answer left from an earlier registration is shown, if there is one.
  view();
}

void RankingForm::SetAndOpenRankData(const String& value, const String& type, const String& pid) {
  // Registers on an object of its own, so the two flows run side by side and the page does not
  // wait for the registration.
  if (VelmoAccount::IsLogined() && HasValue(value)) New<RankingForm>()->SetRankData(value, type, pid);
  OpenRankPage(type, pid);
}

// Only the user id needs encrypting, and without a login the page opens at once with an empty
// keyword.
void RankingForm::OpenAllRankPage() {
  const auto open = [](const String& keyword) {
    OpenPage(Concat(Config::VELMO_ACOUNT_SERVER, u"scoreRanking.php?keyword=", Encoded(keyword)));
  };
  if (!VelmoAccount::IsLogined()) return open(u"");
  Encrypt(VelmoAccount::UserObjectId(), kModeUser, ENC_USRID_ERR_03, open);
}

}  // namespace merrow
