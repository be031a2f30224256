#include "framework/app/Dialog.h"
#include "framework/app/DialogForm.h"
#include "framework/app/ReviewManager.h"
#include "framework/app/SplashForm.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Velmolib.h"
#include "support/AppFixture.h"
#include "support/CapturedConsole.h"
#include "support/PackBuilder.h"

namespace velmo {
namespace {

using enum KeyCode;

// Shows how many updates it has had since Init.
class CountedSplash : public SplashForm {
 public:
  int Updates() const { return update_; }
};

// The framework's own forms over the main form, with a framework pack whose sheets are plain squares and whose
// review window is a plain picture.
class FrameworkFormTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app->SetScaleRatio(100);
    const std::vector<SheetKey> layer{{.frame = 0, .tex = Seb::TEXID_FRECT, .w = 8, .h = 8},
                                      {.frame = 2, .tex = Seb::TEXID_FRECT, .w = 8, .h = 8}};
    std::string sheets;
    for (const int sheet : {Velmolib::CONNECTING_BG, Velmolib::CONNECTING_ANIM, Velmolib::BALLOON, Velmolib::WINDOW,
                            Velmolib::MASCOT_PICTURE, Velmolib::REVIEW}) {
      sheets += std::to_string(sheet) + "\tw.seb\n";
    }
    Velmolib::resource = New<ResourceManager>();
    Velmolib::resource->Load(PackBuilder()
                                 .AddText(u"seb.inf", sheets)
                                 .Add(u"w.seb", MakeSheet(3, std::vector(16, layer)))
                                 .AddText(u"img.inf", "34\tframe.png")
                                 .Add(u"frame.png", MakePng(48, 68, Graphics::WHITE))
                                 .Build());
  }

  void TearDown() override {
    AppFixture::TearDown();
    Velmolib::resource = nullptr;
  }

  bool OnTop(int id) const { return forms->GetTopForm()->GetId() == id; }
};

class SplashFormTest : public FrameworkFormTest {
 protected:
  void SetUp() override {
    FrameworkFormTest::SetUp();
    splash->nextForm_ = next;
  }
  // The splash sets the game's text outline for good as it hands over.
  void TearDown() override {
    FrameworkFormTest::TearDown();
    Graphics::SetOutlineWidth(outlineWidth_);
  }

  // Pushes the splash and lets it start in `state`.
  void Start(SplashForm::State state) {
    forms->Push(splash);
    while (splash->Updates() == 0) Step();
    splash->ChangeState(state);
  }

  String State() const { return splash->ToString(); }
  bool Asks() const { return OnTop(FormBase::FORMID_DIALOG); }

  const float outlineWidth_ = Graphics::GetOutlineWidth();
  Ref<CountedSplash> splash = New<CountedSplash>();
  Ref<TraceForm> next = MakeForm("next");
};

TEST_F(SplashFormTest, WaitsSixtyOneUpdatesAndThenHandsOver) {
  forms->Push(splash);
  while (splash->Updates() < 60) Step();
  EXPECT_EQ(State(), u"SplashForm:0");
  Step();
  EXPECT_EQ(splash->Updates(), 61);
  EXPECT_EQ(State(), u"SplashForm:9");
  StepUntil([&] { return forms->GetCurrentForm() == next; });
  EXPECT_FALSE(forms->Forms().Contains(splash));
}

TEST_F(SplashFormTest, ADeclinedRestartAsksToEndTheGameAndThenAsksAgain) {
  Start(SplashForm::STATE_RESTART);
  StepUntil([&] { return Asks(); });
  window.Stroke(Escape);
  StepUntil([&] { return !Asks(); });
  StepUntil([&] { return Asks(); });
  EXPECT_EQ(State(), u"SplashForm:10");
  window.Stroke(Return);
  StepUntil([&] { return !Asks(); });
  StepUntil([&] { return Asks(); });
  EXPECT_EQ(State(), u"SplashForm:6");
}

TEST_F(SplashFormTest, LogsTheTrophyStartAndTheResumeCheck) {
  Config::PRINT = true;
  const CapturedConsole console;
  const auto logged = [&](const String& line) { return console.Lines().Contains(line); };

  Start(SplashForm::STATE_FADEIN);
  while (State() != u"SplashForm:2") Step();
  EXPECT_TRUE(logged(u"trophySkip_(False)"));
  EXPECT_TRUE(logged(u"VelmoPlugin.TrophyInitialise[Start]") && logged(u"VelmoPlugin.TrophyInitialise[End]"));

  // With no check running and no change found elsewhere, the form closes.
  splash->ChangeState(SplashForm::STATE_RESUMECHECK);
  StepUntil([&] { return !forms->Forms().Contains(splash); });
  EXPECT_TRUE(logged(u"STATE_RESUMECHECK    No Change Pop"));
}

// The request counts its updates, fades in, and is finished for good by a refusal; without a wait it shows at once.
TEST_F(FrameworkFormTest, TheReviewRequestWaitsFadesInAndIsFinishedByBack) {
  ReviewManager::Reset();
  ReviewManager::Start(120);
  for (int i = 1; i < 120; ++i) ASSERT_FALSE(ReviewManager::Update()) << i;
  EXPECT_TRUE(ReviewManager::Update());
  EXPECT_FALSE(ReviewManager::Update());
  StepUntil([&] { return OnTop(FormBase::FORMID_REVIEW); });
  // Back is offered once the shade has faded in, and a moment later it is heard.
  Step(30);
  window.Stroke(Escape);
  StepUntil([&] { return !OnTop(FormBase::FORMID_REVIEW); });
  EXPECT_TRUE(ReviewManager::IsFinish());
  ReviewManager::Start(120);
  EXPECT_FALSE(ReviewManager::Update());

  ReviewManager::Reset();
  ReviewManager::Start(ReviewManager::kAtOnce);
  EXPECT_TRUE(ReviewManager::IsFinish());
  Step(2);
  EXPECT_TRUE(OnTop(FormBase::FORMID_REVIEW));
  window.Stroke(Escape);
  StepUntil([&] { return !OnTop(FormBase::FORMID_REVIEW); });
  ReviewManager::Reset();
}

}  // namespace
}  // namespace velmo
