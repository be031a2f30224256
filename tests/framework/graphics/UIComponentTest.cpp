/*
 * Probes write their updates and draws into one shared log, so a test can compare the exact order
 * of calls in a small tree of components. Other tests check what must be left behind after a
 * failed draw, a lookup or a removal.
 */
#include "framework/graphics/UIComponent.h"
#include "support/GpuFixture.h"

namespace velmo {
namespace {

using Mode = UIComponent::DisplayModes;

// Writes its name to a log: after '+' when it is updated, and after '@' when it is drawn.
class Probe : public UIComponent {
 public:
  Probe(String name, std::string& log) : UIComponent(std::move(name)), log_(log) { SetEnable(true); }

 private:
  void OnUpdate() override { log_ += "+" + Name().ToUtf8(); }
  void OnDraw(Graphics&, float, float, float, float) override { log_ += "@" + Name().ToUtf8(); }

  std::string& log_;
};

class SpecialProbe : public Probe {
  using Probe::Probe;
};

class UIComponentTest : public GraphicsFixture {
 protected:
  Ref<Probe> Add(const String& name, Mode mode) { return root_->AddComponent(New<Probe>(name, log_), mode, 0); }
  // Empties the log as it reads it, so an expectation sees only what happened since the previous
  // one.
  std::string Log() { return std::exchange(log_, ""); }

  // Declared before root_, which keeps a reference to it and so must be destroyed first.
  std::string log_;
  Ref<Probe> root_ = New<Probe>(u"r", log_);
};

TEST_F(UIComponentTest, DisplayModeDecidesWhoUpdatesAndDrawsAChild) {
  Add(u"f", Mode::Form);
  const std::array byOwner{Add(u"m", Mode::Manual), Add(u"o", Mode::Float)};
  root_->Update();
  EXPECT_EQ(Log(), "") << "nothing is updated before its first draw";
  root_->Draw(*g);
  for (const Ref<Probe>& child : byOwner) child->Draw(*g);
  // A component's first draw updates it beforehand.
  EXPECT_EQ(Log(), "+r@r+f@f+m@m+o@o");
  root_->Update();
  root_->Draw(*g);
  // The parent updates and draws a Form child, updates a Manual one but leaves its drawing to the
  // owner, and leaves a Float one alone entirely.
  EXPECT_EQ(Log(), "+r+f+m@r@f");
}

TEST_F(UIComponentTest, DrawingStateIsRestoredWhenAHookFails) {
  const Ref<Probe> child = Add(u"c", Mode::Form);
  root_->SetAlpha(128);
  root_->SetEnable(false);
  child->SetOrigin(false);
  child->PreDraw = [](UIComponent&, Graphics& target, SurfaceBase*) {
    // The root's alpha of 128 reaches the child as a destination ratio of 255 - 128 = 127.
    EXPECT_EQ(target.GetRenderModeDstRatio(), 127);
    // With its origin switched off, the child draws from 0 and not from the 5 set on the target.
    EXPECT_EQ(target.GetOriginX(), 0);
    throw Exception(u"broken");
  };
  g->SetOrigin(5, 5);
  EXPECT_THROW(root_->Draw(*g), Exception);
  EXPECT_EQ(g->GetOriginX(), 5);
  EXPECT_EQ(g->GetRenderModeOperator(), Graphics::OP_REPL);
  EXPECT_EQ(UIComponent::Current(), nullptr);
}

TEST_F(UIComponentTest, LookUpByTypeIsExactAndByTemplateIsNot) {
  const Ref<SpecialProbe> special = root_->AddComponent(New<SpecialProbe>(u"s", log_));
  // The template also finds a derived class, while a typeid must match the component's own class.
  EXPECT_EQ(root_->GetComponent<Probe>(u"s"), special);
  EXPECT_EQ(root_->GetComponent(typeid(Probe)), nullptr);
  EXPECT_EQ(root_->GetComponent(typeid(SpecialProbe), u"s"), special);
}

TEST_F(UIComponentTest, RemovalEndsTheTargetAndSparesAKeptComponent) {
  const Ref<Probe> child = Add(u"c", Mode::Form);
  child->Offscreen().SetEnable(true);
  child->SetKeep(true);
  EXPECT_EQ(Offscreen::OffscreenList().Count(), 1);
  root_->RemoveComponent(*child);
  // The offscreen target goes on removal, even though the kept component itself lives until
  // RemoveKeepComponents.
  EXPECT_TRUE(Offscreen::OffscreenList().IsEmpty());
  EXPECT_TRUE(root_->Components().IsEmpty());
  EXPECT_FALSE(child->IsDispose());
  UIComponent::RemoveKeepComponents();
  EXPECT_TRUE(child->IsDispose());
}

}  // namespace
}  // namespace velmo
