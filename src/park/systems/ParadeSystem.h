#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

class ParadeElementData;

// Sends a parade round its course on the hour, makes it scatter and dance, and knows which grandstands it has yet to
// pass.
class ParadeSystem : public SystemBase {
 public:
  static constexpr int DanceAndFireworkFrameLength = 30;

  bool IsAvailableGrandstand(const Entity& grandstand) const { return availableGrandstands_.Contains(&grandstand); }
  // After its closing hour the parade still walks and dances, but throws and fires nothing.
  static bool IsClosed();

  void OnCreate() override;
  void OnLoad() override { shouldRebuildGrandstands_ = true; }
  void OnInit() override;
  void OnUpdate(int frameCount) override;
  void OnDynamicRender(Graphics& g) override;
  void OnDestroy() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  // An element that waits at the gate.
  struct ParadeElementCommand {
    void Serialize(OutputStream& stream) const;
    void Deserialize(InputStream& stream);

    int ParadeElementDataId = 0;
    PointF Position;
  };

  Entity* FindParadeGate() const;
  CourseComponent* FindCourse() const;
  void CreateParadeElement();
  void SetupParadeElementActions(const Entity& element) const;
  void UpdateParadeElement(const Entity& element);
  void FireScatter(const Entity& element, const ParadeElementData& row) const;
  void DanceAndFirework(const Entity& element, const ParadeElementData& row);

  void OpenGrandstand(const Location& cell);
  void CloseGrandstand(const Location& cell);
  // The two cells that flank a grandstand piece on this one, if any.
  List<Location> GrandstandSides(const Location& cell) const;

  void DrawNoPerformerSettingBalloon(Graphics& g) const;

  void OnHourChanged(const HourChangedEvent& ev);
  void OnParadeCellChanged(const ParadeCellChangedEvent& ev);
  void OnParadeElementReturned(const ParadeElementReturnedEvent& ev);

  List<ParadeElementCommand> creationQueue_;
  int countdownToCreation_ = 0;
  int fireworkDelay_ = 0;  // Of the next firework within this stop.
  int loopCounter_ = 0;
  HashSet<Location> passedLocations_;
  HashSet<Ref<const Entity>> availableGrandstands_;
  bool stopAndDance_ = false;
  bool shouldRebuildGrandstands_ = false;
};

}  // namespace merrow
