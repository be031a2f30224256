#pragma once

#include <optional>

#include "framework/data/PointF.h"
#include "framework/graphics/RectangleF.h"
#include "park/components/FloatingTexts.h"
#include "park/tables/BalloonData.h"
#include "park/world/Component.h"

namespace merrow {

class MultilayerSpriteRendererComponent;

// A character's speech balloon.
class BalloonComponent : public Component {
 public:
  // As a length: until another balloon replaces it.
  static constexpr int kEndless = -1;

  // Shows a random row with that flag. Both forms hide the balloon when there is no row.
  void Show(BalloonData::BalloonFlags flag, int length, int delay);
  void Show(const BalloonData* balloonData, int length, int delay);
  // The length is not saved, so a load needs this to keep an endless balloon up.
  void MakeEndless() { length_ = kEndless; }
  bool Visible() const { return frame_ >= 0 && delay_ < 1; }
  int ShownSteps() const { return frame_; }
  // Where it is drawn now, before it rises clear of the others; none while it is not drawn. Asked of every balloon in
  // each drawing, most of them hidden: that is told without a call.
  std::optional<RectangleF> DrawnArea(Graphics& g) const {
    if (!Visible()) return std::nullopt;
    return ShownArea(g);
  }

  // How far above its speaker's point the top of a balloon, drawn unshifted, stands.
  static int Reach();
  // Where a balloon of that row for a speaker at `position` stands, before it moves clear of anything.
  static RectangleF FukidashiArea(Graphics& g, const BalloonData& balloonData, const PointF& position);
  // Drawn `shift` away from where it stands, its tail still at the speaker.
  static void DrawFukidashi(Graphics& g, const BalloonData& balloonData, const PointF& position, bool checkCamera,
                            bool shake, FloatingTexts::Shift shift = {});

  void Update() override;
  void OnDynamicRender(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  static constexpr int kHidden = -1;

  // The row that is drawn now, when one is; told without a call for a hidden balloon, as DrawnArea is.
  const BalloonData* DrawnRow() const { return Visible() ? ShownRow() : nullptr; }
  // DrawnRow and DrawnArea of a balloon that is not hidden.
  const BalloonData* ShownRow() const;
  std::optional<RectangleF> ShownArea(Graphics& g) const;
  bool IsSpeakerUnderABar(const MultilayerSpriteRendererComponent* figure) const;

  int balloonDataId_ = -1;
  int frame_ = kHidden;
  int length_ = 0;  // Not saved.
  int delay_ = 0;
};

}  // namespace merrow
