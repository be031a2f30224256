// Boxes, gradients, lines, circles and what a screen draws itself.
#include "framework/graphics/Graphics.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/Elements.h"
#include "ui/layout/LayoutForm.h"
#include "ui/widgets/ButtonEffect.h"
#include "ui/widgets/EditorShape.h"
#include "ui/widgets/MyMath.h"

namespace merrow {
namespace {

constexpr int kCircleVertices = 32;

// An element that a function paints.
class PaintedElement : public ElementNode {
 public:
  using Painter = std::function<void(Graphics& g, const Look& look)>;

  // The ink is assigned in the body because it belongs to ElementNode, and a constructor can't
  // initialise a base class's member in its own initialiser list.
  PaintedElement(Ink defaultInk, Painter painter, bool fills = false, int bandHeight = 0)
      : painter_(std::move(painter)), fills_(fills), bandHeight_(bandHeight) {
    ink = defaultInk;
  }

  bool FillsRectangle() const override { return fills_; }
  int GradientBandHeight() const override { return bandHeight_; }

 private:
  void Paint(Graphics& g, const Look& look) override { painter_(g, look); }

  // The rectangle is captured by copy, so a flash played later still covers the place where the
  // element stood when it was registered.
  void RegisterFlash(const Look&, const editor::Rect& onScreen, int touchValue) override {
    Form().SetButtonFlash(touchValue, [onScreen] { MyEffect::AddButtonEffect(onScreen, kWhite); });
  }

  Painter painter_;
  bool fills_;
  int bandHeight_;
};

Element Painted(ElementNode::Ink ink, PaintedElement::Painter painter) {
  // With the defaults left alone, the element reports that it doesn't fill its rectangle and has a
  // gradient band height of 0.
  return Element(New<PaintedElement>(ink, std::move(painter)));
}

// One that covers its whole rectangle.
Element Filled(ElementNode::Ink ink, PaintedElement::Painter painter) {
  return Element(New<PaintedElement>(ink, std::move(painter), /*fills=*/true));
}

}  // namespace

namespace layout {

Element Box(std::initializer_list<Bound<int>> colors) {
  // The colours are copied into a List because an initializer_list's storage ends with the call,
  // while the painter lives on in the element. They are resolved at paint time, so bound colours
  // may differ from row to row.
  return Filled(ElementNode::Ink::InColor, [colors = List<Bound<int>>(colors)](Graphics& g, const Look& look) {
    List<int> shown;
    for (const Bound<int>& color : colors) shown.Add(WithAlpha(color.At(look.row), look.alpha));
    editor::Shape::DrawBox(g, look.x, look.y, look.width, look.height, shown.Span());
  });
}

Element Ring(Bound<int> color) {
  // The painter captures nothing: the colour goes in through Color() below and comes back resolved
  // as look.color.
  return Painted(ElementNode::Ink::InColor,
                 [](Graphics& g, const Look& look) {
                   const int shown[] = {WithAlpha(look.color, look.alpha)};
                   editor::Shape::DrawRect(g, look.x, look.y, look.width, look.height, shown);
                 })
      .Color(std::move(color));
}

Element Gradient(int topColor, int bottomColor, int step) {
  // The numbers are captured by value, since the painter runs long after this function has
  // returned.
  const auto paint = [=](Graphics& g, const Look& look) {
    editor::Shape::FillGradationRectV(g, look.x, look.y, look.width, look.height, topColor, bottomColor, step);
  };
  // The same step goes to the painter and to the element as its band height, so
  // GradientBandHeight() agrees with what is drawn.
  return Element(New<PaintedElement>(ElementNode::Ink::Blend, paint, /*fills=*/true, step));
}

Element Line(int color) {
  return Painted(ElementNode::Ink::InColor,
                 [](Graphics& g, const Look& look) {
                   // Width and height are the distance to the end point, not a box to fill: at 10,
                   // 20 with width 50 and height 0 the line runs from 10, 20 to 60, 20.
                   g.DrawLine(look.x, look.y, look.x + look.width, look.y + look.height, 1,
                              WithAlpha(look.color, look.alpha));
                 })
      .Color(color);
}

Element Circle(int color) {
  return Painted(ElementNode::Ink::InColor,
                 [](Graphics& g, const Look& look) {
                   g.SetColor(WithAlpha(look.color, look.alpha));
                   // The radius comes from the width alone, and the height merely places the
                   // centre. With width 20 and height 30 the centre lies 10 right and 15 down, and
                   // the radius is 10.
                   MyMath::DrawCircle(g, look.x + look.width / 2, look.y + look.height / 2, look.width / 2,
                                      kCircleVertices, 0);
                 })
      .Color(color);
}

Element Custom(std::function<void(const OnDrawData& data)> draw) {
  // The position is cut to whole numbers and the percentage scale becomes a factor, so 150 arrives
  // as 1.5. Alpha is handed on, not applied: the callback has to use it itself.
  return Painted(ElementNode::Ink::Blend, [draw = std::move(draw)](Graphics& g, const Look& look) {
    draw({.g = g,
          .x = ToInt(look.x),
          .y = ToInt(look.y),
          .width = look.width,
          .height = look.height,
          .id = look.row,
          .frame = look.frame,
          .alpha = look.alpha,
          .flipMode = look.flip,
          .scale = look.scale / 100.0f});
  });
}

}  // namespace layout
}  // namespace merrow
