#pragma once

#include "ui/widgets/Pos.h"

namespace merrow {

// One particle of an emitter. Over its life it goes from full size and its child's alpha to the final values.
class Particle {
 public:
  struct Settings {
    int life = 20;
    int childId = 0;
    float radian = 0;
    int maxRotate = 0;
    int maxScale = 100;
    int maxAlpha = 255;
    Pos end;
    bool isRandomReverse = false;
  };

  Particle(int id, const Settings& settings);

  void Update() { ++passageFrame_; }
  int PassageFrame() const { return passageFrame_; }
  int Life() const { return settings_.life; }
  bool IsFinished() const { return passageFrame_ >= settings_.life; }

  // A particle is placed at its first draw; until then its start is (-1, -1).
  bool IsPlaced() const { return placed_; }
  void SetStartPos(int startX, int startY, int plusX = 0, int plusY = 0);
  int StartX() const { return start_.x + startPlus_.x; }
  int StartY() const { return start_.y + startPlus_.y; }
  int StartPlusX() const { return startPlus_.x; }
  int StartPlusY() const { return startPlus_.y; }
  int EndX() const { return settings_.end.x; }
  int EndY() const { return settings_.end.y; }
  float Radian() const { return settings_.radian; }
  int ChildId() const { return settings_.childId; }
  int RandomForImageId() const { return randomForImageId_; }

  int Scale() const;
  // From 0 to 1.
  float Alpha() const { return GetAlpha(1); }
  float GetAlpha(float startAlpha) const;
  int Rotate() const;

  int Id;
  bool IsMoveReverse = false;

 private:
  Settings settings_;
  int passageFrame_ = 0;
  bool placed_ = false;
  Pos start_{-1, -1};
  Pos startPlus_;
  int randomForImageId_;
};

}  // namespace merrow
