#pragma once

#include <functional>
#include <optional>

#include "framework/data/PointF.h"
#include "ui/widgets/EditorRect.h"
#include "ui/widgets/ScriptData.h"

namespace velmo {
class Graphics;
class Image;
}  // namespace velmo

namespace merrow::editor {

// What a screen needs to draw an object of a scene itself.
struct ScriptObjectDrawArg {
  Graphics& G;
  int CustomId;
  float X, Y;  // On the screen.
  int SebId;   // For the way it faces.
  bool IsRight;
  int AnimCounter;
  float Scale = 1;
};

// A character or a picture in a scene. In each step it walks, swings and speaks as its script says.
class ScriptObject : public Object {
 public:
  using OnDrawChara = std::function<void(const ScriptObjectDrawArg&)>;

  // A rectangle placed against the sides of the game view.
  struct Clip {
    Rect rect;
    editor::HorizontalAlignment horizontal = editor::HorizontalAlignment::LEFT;
    editor::VerticalAlignment vertical = editor::VerticalAlignment::TOP;
  };

  ScriptObject(float posX, float posY) : PosX(posX), PosY(posY) {}

  // With `isUseMethodOnDraw` the screen draws the object; else it shows the picture, or without one its sheet. The clip
  // limits the children only.
  void Init(int uid, bool isUseMethodOnDraw, Ref<Image> image, int customId, std::optional<Clip> clip,
            OnDrawChara onDrawChara);
  void SetScript(const Script& script);
  // One frame of the step, which begins at counter 0. True when the object is done with it.
  bool Update(int counter, int canvasWidth, int canvasHeight);
  // With its children.
  void Draw(Graphics& g, float canvasX, float canvasY, int counter, bool isEnableFukidashi) const;

  // Where a script leads on a canvas.
  static PointF GetEndPos(const Script& script, int canvasWidth, int canvasHeight);

  List<Ref<ScriptObject>> ListChildren;
  float PosX, PosY;  // On the canvas.
  bool IsRight = false;
  int Uid = -1;
  int CustomId = 0;
  bool IsUseMethodOnDraw = false;
  // Where the picture is held.
  editor::HorizontalAlignment HorizontalAlignment = editor::HorizontalAlignment::LEFT;
  editor::VerticalAlignment VerticalAlignment = editor::VerticalAlignment::TOP;

 private:
  static constexpr int kNoSheet = -1;

  // Null while the object has no behaviour.
  const ScriptTypeData* Type() const;
  bool UpdateMove(const ScriptTypeData& type, int counter, const PointF& end);
  bool MoveBySpeed(const PointF& end, float speed);
  bool MoveOverFrames(const ScriptTypeData& type, int counter, const PointF& end);
  bool UpdateSwing(const ScriptTypeData& type, int counter);
  bool UpdateFukidashi(const ScriptTypeData& type, int counter);
  bool HasSheetPlayed(const ScriptTypeData& type, int counter) const;
  bool HasSheet() const { return SebId != kNoSheet && Res; }

  void DrawAlone(Graphics& g, float x, float y, int counter, bool isEnableFukidashi) const;
  PointF GetPosByAlingment(const Image& image, float x, float y) const;

  Script script_;
  float FirstPosX = 0, FirstPosY = 0;  // As the step began.
  Ref<ResourceManager> Res;
  int SebId = kNoSheet, SebIdU = kNoSheet;  // From the front and from behind.
  bool isFront_ = false;
  bool isVisible_ = true;
  String fukidashiText_;
  Ref<Image> image_;
  std::optional<Clip> clip_;
  OnDrawChara onDrawChara_;
};

}  // namespace merrow::editor
