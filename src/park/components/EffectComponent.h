#pragma once

#include <limits>
#include <optional>

#include "framework/data/PointF.h"
#include "framework/graphics/RectangleF.h"
#include "park/components/EffectType.h"
#include "park/world/Component.h"

namespace merrow {

// Runs one visual effect and ends it. Money and Text draw themselves; the others have a sprite renderer.
class EffectComponent : public Component {
 public:
  EffectComponent() = default;
  // For Money, option1 is the amount.
  EffectComponent(EffectType type, int life, int frame, int option1, int option2, EffectEndProcess endProcess,
                  const PointF& trackOffset)
      : type_(type),
        life_(life),
        frame_(frame),
        option1_(option1),
        option2_(option2),
        endProcess_(endProcess),
        trackOffset_(trackOffset) {}

  EffectType Type() const { return type_; }
  int Frame() const { return frame_; }
  // Where the money or the words that it shows are drawn now, before they move clear of the balloons and the other
  // money and words; none for another kind of effect, or while it is not drawn.
  std::optional<RectangleF> DrawnArea() const;
  // Where the icon of a person's mood is drawn now, while it is drawn (it waits while it would meet a bar over the
  // map); none for another kind of effect, or while it is not drawn.
  std::optional<RectangleF> MoodArea() const;
  // Money or words stand still on the screen while the park waits; they go once they have stood for as many frames as
  // they had steps left to live, as they would have gone had the park run on, and do not come back when it runs on
  // before they have lived out their life. The frame of the application's count at which that comes, or none for
  // another kind.
  // A puff that plays its sheet once by itself, such as the dust over a new path or the burst of a firework, plays on
  // over the screen's frames in the same way while the park stands still under the build screens, and is gone once it
  // has played out: the player who goes on laying path sees what was laid.
  std::optional<int> LeavesStandingAt() const;
  bool HasOutstayed() const;
  // The frame of its sheet drawn now: its own, or, for such a puff, as far on as the frames that it has stood.
  int DrawnSheetFrame() const;
  // How far a firework, rising or burst, is drawn down from where it flies, in map pixels, so that its burst opens
  // whole in the park's sky, under the bars across the top of the view; 0 for another effect and for a firework
  // launched out of the view.
  float SkyDrop(const PointF& at) const;

  void Update() override;
  void OnDynamicRender(Graphics& g) override;
  // Whether it may be drawn: a mark that follows somebody, or is drawn over them, shows only while they do, and the
  // icons of a person's mood never show while people are hidden.
  bool IsSeen() const;
  // How opaque it is drawn, from its own `alpha`: no more than the person whom it follows or is drawn over, so that it
  // fades out with somebody who vanishes at the gate, nor than the map under it while that is faded (AlphaOverTheMap).
  int DrawnAlpha(int alpha) const;
  // Draws a mark made where somebody stood over them as they move on, `offset` from their feet, and only while they
  // show. Only the drawing follows them: the mark stays where it was made, and is not saved with that link, so one read
  // back from a save is drawn where it stands.
  void DrawOver(Ref<Entity> person, const PointF& offset);
  // Where its sprite is drawn now.
  PointF DrawnPosition() const;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  void Burst();
  void DrawMoney(Graphics& g);
  // The middle of the top edge of the money's figures, as it rises.
  PointF MoneyTop() const;
  // The size of the money's figures on the map, in percent.
  int MoneyScale() const;
  // The top of the words, as they rise.
  float TextTop() const;
  void DrawText(Graphics& g);
  // Whom it follows or is drawn over: null for nobody, and possibly somebody who has gone since.
  const Entity* Owner() const;
  // The face or the reason for going home that floats over a person.
  bool IsMoodIcon() const;
  // Notes the frame from which it has been drawn at one step, as when the park stands still under the build screens.
  void NoteDrawnStep();
  // Plays its sheet once where it was made, following nobody, and is then destroyed.
  bool PlaysOnItsOwn() const;
  bool IsFirework() const;
  // The screen's frames for which it has been drawn at the step that it stands at.
  int StandingFrames() const;

  EffectType type_ = EffectType::Default;
  int life_ = 0;
  int frame_ = 0;
  int option1_ = 0;
  int option2_ = 0;
  EffectEndProcess endProcess_ = EffectEndProcess::None;
  PointF trackOffset_;  // From the parent's position.
  Ref<Entity> drawnOver_;
  PointF drawnOffset_;
  // Only the drawing counts these; they are not saved.
  // A puff is made at frame -1, before its first step.
  static constexpr int kNeverDrawn = std::numeric_limits<int>::min();
  int lastDrawnFrame_ = kNeverDrawn;
  int stillSince_ = 0;
  bool hasGone_ = false;
};

}  // namespace merrow
