/*
 * Draws a spray of particles, each shown through one of the emitter's children. The first draw
 * creates the particle list, and from then on Update gives birth to particles and ages them. Draws
 * remove the finished ones, give newcomers a starting place and paint the rest, so births and
 * removal happen on different calls. Hiding the emitter drops the list, which stops Update until
 * the next draw.
 */
#include <cmath>
#include <numbers>

#include "ui/forms/FormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/Elements.h"
#include "ui/layout/LayoutForm.h"
#include "ui/widgets/EditorRandom.h"
#include "ui/widgets/MyMath.h"

namespace merrow {
namespace {

using layout::EmitterOptions;

class EmitterElement : public ElementNode {
 public:
  explicit EmitterElement(EmitterOptions options) : options_(std::move(options)) {}

  // Nothing is born until the emitter has been drawn.
  void Update() override {
    if (!particles_) return;
    // Births fall on multiples of the interval counted from zero, not from the delay: with a delay
    // of 10 and an interval of 4 the first comes at 12. The clamp to 1 keeps an interval of 0 from
    // dividing by zero.
    const bool due = counter_ >= options_.delay && counter_ % std::max(1, options_.interval) == 0;
    Advance(due, options_.limit);
    counter_ = NextCount(counter_);
  }

 private:
  void Advance(bool isBirthDue, int limit) {
    // The test runs before the birth, so a limit of 70 lets the list reach 71. Finished particles
    // still count until a draw removes them, and a newborn gets its first Update right here.
    if (isBirthDue && particles_->Count() <= limit) particles_->Add(Spawn());
    for (Particle& particle : *particles_) particle.Update();
  }

  Particle Spawn() {
    const int id = std::exchange(particleNum_, NextCount(particleNum_));
    if (options_.spawn) return options_.spawn(id);
    return Particle(id, {.life = options_.life, .childId = editor::Random::Get(children.Count())});
  }

  // The counters survive, so a delay that has already run out is not waited for again.
  void OnHidden(int) override { particles_.reset(); }

  DrawResult DrawTree(const DrawContext& parent, const Look& look) override {
    const EmitterOptions::Flurry& flurry = options_.flurry;
    // A flurry adds to what Update does, with its own interval and limit. It needs the list of an
    // earlier draw, so the first draw after hiding skips it.
    if (particles_ && flurry.on.At(kNoRow)) Advance(Form().loopCounterEx_ % flurry.interval == 0, flurry.limit);
    // On an existing list emplace() puts an empty one in its place, so a change of screen size or
    // a pause clears the spray.
    if (!particles_ || Form().IsChangedScreenSize || Form().formMan_.IsPause()) particles_.emplace();
    particles_->RemoveAll([](const Particle& particle) { return particle.IsFinished(); });
    for (Particle& particle : *particles_) {
      // Placing waits for the draw because only the Look knows the emitter's position and size.
      if (!particle.IsPlaced()) Scatter(particle, look);
      DrawParticle(parent.g, particle, look);
    }
    return DrawResult::Done;
  }

  void Scatter(Particle& particle, const Look& look) const {
    const int x = options_.scatter == EmitterOptions::Scatter::None ? 0 : editor::Random::Get(0, look.width);
    const int y = options_.scatter == EmitterOptions::Scatter::Area ? editor::Random::Get(0, look.height) : 0;
    particle.SetStartPos(ToInt(look.x), ToInt(look.y), x, y);
  }

  // Particles follow the emitter, should it move.
  void DrawParticle(Graphics& g, const Particle& particle, const Look& look) const {
    // A custom spawn may choose any child id; one out of range draws nothing.
    if (particle.ChildId() < 0 || particle.ChildId() >= children.Count()) return;
    const PointF moved = options_.motion ? options_.motion(particle, look.width, look.height) : PointF(0, 0);
    const List<int>& pictures = options_.randomImages;
    ElementNode& child = children[particle.ChildId()].Node();
    // The child's own step wins over sheetStep. With a step of 5, a particle aged 12 shows frame
    // 12 / 5 = 2.
    const int step = child.stepEvery > 0 ? child.stepEvery : options_.sheetStep;
    child.DrawAsParticle(g, look.x + particle.StartPlusX() + moved.X, look.y + particle.StartPlusY() + moved.Y,
                         particle, particle.PassageFrame() / std::max(1, step),
                         pictures.IsEmpty() ? -1 : pictures[particle.RandomForImageId() % pictures.Count()],
                         options_.hides);
  }

  EmitterOptions options_;
  std::optional<List<Particle>> particles_;  // None while the emitter is hidden.
  int counter_ = 0;
  int particleNum_ = 0;
};

}  // namespace

namespace layout {

Element Emitter(EmitterOptions options) { return Element(New<EmitterElement>(std::move(options))); }

// The sway makes a full turn every swayPeriod updates. With a period of 40 it adds (0, swayY) at
// age 0 and (swayX, 0) at age 10. Rising runs from height to 0, falling from 0 to height.
std::function<PointF(const Particle&, int, int)> Drift(bool rises, int swayPeriod, int swayX, int swayY) {
  return [=](const Particle& particle, int, int height) {
    const int age = particle.PassageFrame();
    const double angle = age * 2 * std::numbers::pi / swayPeriod;
    const int travelled = MyMath::GetPosConstSpeed(particle.Life(), age, rises ? height : 0, rises ? 0 : height);
    return PointF(ToInt(swayX * std::sin(angle)), travelled + ToInt(swayY * std::cos(angle)));
  };
}

}  // namespace layout
}  // namespace merrow
